#pragma once

#include <QStringList>

namespace zorvex {

// The query texts behind the standings' record columns (games behind, home and road records,
// last ten, streak). Values go in through SqlText.
class StandingsQueries {
public:
    // Every game of a conference's teams (1 East, 0 West) in a team box-score table, team by
    // team and in game order: BTADR, GKey, Home (1 when the team was at home), Won, Lost (1 or 0;
    // a game whose scores are level counts as neither, as in the standings).
    static QStringList teamGames(const QString& teamTable, int conference);
};

} // namespace zorvex
