#pragma once

#include "demo/DemoRandom.h"
#include "demo/LeagueRules.h"
#include "demo/ScheduledGame.h"
#include "demo/TeamCatalog.h"

#include <utility>
#include <vector>

namespace zorvex {

// The calendar of one regular season: who meets whom how often and at whose home, then
// the days, a few games a day, no team twice a day, rarely three days in a row; and the
// exhibition games of the team outside the conferences just before opening day.
class ScheduleMaker {
public:
    ScheduleMaker(const LeagueRules& rules, const QVector<DemoTeam>& teams);

    // (home, away) pairs: gamesPerTeam games for every league team, half of them at home.
    std::vector<std::pair<int, int>> matchups() const;
    // The season opening in `year`, exhibition games first, in date order.
    std::vector<ScheduledGame> season(int year, DemoRandom& random) const;

private:
    std::vector<std::pair<int, int>> nbaMatchups() const;
    std::vector<std::pair<int, int>> roundRobinMatchups() const;
    std::vector<ScheduledGame> spread(std::vector<std::pair<int, int>> games, const QDate& opening,
                                      DemoRandom& random) const;

    LeagueRules rules_;
    QVector<DemoTeam> league_; // teams of the conferences
    int guest_ = 0;            // the team outside them, 0 when none
};

} // namespace zorvex
