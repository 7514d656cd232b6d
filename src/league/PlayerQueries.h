#pragma once

#include <QString>
#include <QStringList>

namespace zorvex {

// The query texts of the league player table, line by line, as the view adds them. Table names
// come from the season list.
class PlayerQueries {
public:
    // The league player table of a season's player box-score table (19 columns, c1..c14,
    // BH, BW, BDof, Padr, BTADR).
    static QStringList playerTable(const QString& playerTable);
    // The first lines of the player table: a player's name, team and season averages, c1 to c14.
    // The team roster starts with the same lines.
    static QStringList averageColumns();
};

} // namespace zorvex
