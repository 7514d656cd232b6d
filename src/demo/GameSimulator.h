#pragma once

#include "demo/BoxScore.h"
#include "demo/DemoPlayer.h"
#include "demo/DemoRandom.h"
#include "demo/LeagueRules.h"

#include <vector>

namespace zorvex {

// A team as it comes to a game: its roster and its coaching edge.
struct TeamInGame {
    int team = 0;
    std::vector<const DemoPlayer*> roster;
    double factor = 0.0;
};

// What the game should give on average: the basis of the betting line and of the play.
struct GameExpectation {
    double homePoints = 0.0;
    double awayPoints = 0.0;
    double margin() const { return homePoints - awayPoints; }
    double total() const { return homePoints + awayPoints; }
};

// Plays a game into box scores that add up: quarter scores first (overtime until the tie
// is broken), then each team's points broken into threes, twos and free throws, then every
// count shared among the players who got minutes, by their minutes and tendencies.
class GameSimulator {
public:
    explicit GameSimulator(const LeagueRules& rules) : rules_(rules) {}

    // Level of a team: its best nine players weighted by their expected role, plus its edge.
    double strength(const TeamInGame& team) const;
    GameExpectation expect(const TeamInGame& home, const TeamInGame& away) const;
    // Fills the teams, players and overtimes of `game`; its key, date and teams are the caller's.
    void play(const TeamInGame& home, const TeamInGame& away, const GameExpectation& expected, DemoRandom& random,
              GameRecord& game) const;

private:
    struct Side;
    void chooseLineup(const TeamInGame& team, DemoRandom& random, Side& side) const;
    void shareMinutes(Side& side, int overtimes, DemoRandom& random) const;
    void shoot(Side& side, int points, DemoRandom& random) const;
    void ownEnd(Side& side, DemoRandom& random) const;
    void otherEnd(Side& side, const Side& other, DemoRandom& random) const;
    enum class Stat { Offensive, Defensive, Assist, Turnover, Steal, Block, Foul };
    static std::vector<double> weightsOf(const Side& side, Stat stat);

    LeagueRules rules_;
};

} // namespace zorvex
