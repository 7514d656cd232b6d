#pragma once

#include "demo/BoxScore.h"
#include "demo/DemoRandom.h"
#include "demo/GameSimulator.h"

namespace zorvex {

// The betting line of a game, set before it from what the teams should score: the home
// handicap is minus the expected margin and the total the expected sum, both to the half
// point, stored in tenths. Now and then a game gets no line at all.
class LineMaker {
public:
    explicit LineMaker(double noLineChance = 0.015) : noLineChance_(noLineChance) {}

    // Sets hasLine and lines of `game` (home and away already set).
    void make(const GameExpectation& expected, DemoRandom& random, GameRecord& game) const;
    // A number of points to the nearest half point, in tenths: 7.3 -> 75, -2.2 -> -20.
    static int halfPointTenths(double points);

private:
    double noLineChance_;
};

} // namespace zorvex
