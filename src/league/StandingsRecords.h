#pragma once

#include "data/ResultSet.h"

#include <QString>
#include <QStringList>

#include <vector>

namespace zorvex {

// What the standings show of a team beyond its totals: home and road records, the last ten
// games, the streak.
struct TeamRecord {
    int homeWins = 0, homeLosses = 0;
    int roadWins = 0, roadLosses = 0;
    int lastWins = 0, lastLosses = 0;  // of the last ten games
    int streak = 0;                     // games won (> 0) or lost (< 0) in a row up to the last game
};

// Shapes the standings' record columns from a conference's games: games behind the leader,
// home, road, last ten, streak. Plain arithmetic on rows already read.
class StandingsRecords {
public:
    static constexpr int kLastGames = 10;

    // One game of a team, in game order.
    struct Game {
        bool home = false;
        int result = 0;  // 1 won, -1 lost, 0 neither (level scores)
    };

    // The names of the added fields, in their order after the standings' own.
    static QStringList fieldNames();
    static TeamRecord recordOf(const std::vector<Game>& games);
    // "W3", "L1"; empty before a first result.
    static QString streakText(int streak);
    // "7-3".
    static QString recordText(int wins, int losses);
    // Games behind a leader: ((leader W - W) + (L - leader L)) / 2, a half game for an odd sum.
    static double gamesBehind(int leaderWins, int leaderLosses, int wins, int losses);

    // The standings rows (the standings query's eight fields, best team first) with GB, Home,
    // Road, L10 and Strk after them; games are the rows of StandingsQueries::teamGames. The
    // leader is the first row. A team without games in `games` gets empty records.
    static ResultSet withRecords(const ResultSet& standings, const ResultSet& games);
};

} // namespace zorvex
