#pragma once

#include "demo/LeagueRules.h"
#include "demo/ScheduledGame.h"

#include <functional>
#include <vector>

namespace zorvex {

// A team's regular-season record, for seeding.
struct StandingRow {
    int team = 0;
    int conference = 0;
    int wins = 0, losses = 0;
    int pointsFor = 0, pointsAgainst = 0;
};

// The playoffs after a regular season: the best eight of each conference (or of the whole
// league), seeded 1-8, 4-5, 3-6, 2-7, series of the lengths of the rules, home court to the
// better record, game days two apart.
class PlayoffBracket {
public:
    // Plays one game and returns the key of its winner.
    using PlayGame = std::function<int(const ScheduledGame&)>;

    explicit PlayoffBracket(const LeagueRules& rules) : rules_(rules) {}

    // Plays every series; the games come to `play` in date order. Returns the champion.
    int play(const std::vector<StandingRow>& table, const QDate& firstDay, const PlayGame& play) const;
    // Teams of one conference (or all, with conference -2) best first.
    static std::vector<StandingRow> ranked(const std::vector<StandingRow>& table, int conference);
    // True when `a` had the better season than `b`.
    static bool better(const StandingRow& a, const StandingRow& b);

private:
    LeagueRules rules_;
};

} // namespace zorvex
