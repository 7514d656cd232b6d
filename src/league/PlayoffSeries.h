#pragma once

#include <QString>

#include <algorithm>
#include <vector>

namespace zorvex {

// One played game of a play-off season, as the season results list it.
struct PlayoffGame {
    qint64 key = 0;
    QString home, away;
    int homePoints = 0, awayPoints = 0;
};

// One series of a play-off bracket: the two teams (the first had home court: it hosted the
// series' first game), their wins, their seeds (place in their conference's regular-season
// standings, 0 when not known) and the winner once the games decide it.
struct PlayoffSeries {
    int round = 1;  // 1 is the first round
    QString first, second;
    int firstWins = 0, secondWins = 0;
    int firstSeed = 0, secondSeed = 0;
    QString winner;  // empty while the series is open
    std::vector<qint64> games;  // in game order
};

// The bracket of one play-off season; empty series when the season has no games yet.
struct PlayoffBracketData {
    bool found = false;  // false: the league has no play-off season
    QString seasonIndex;
    QString seasonName;
    QString teamTable;
    std::vector<PlayoffSeries> series;  // round by round, in the order their first games were played
    int rounds() const
    {
        int most = 0;
        for (const PlayoffSeries& s : series) most = std::max(most, s.round);
        return most;
    }
};

} // namespace zorvex
