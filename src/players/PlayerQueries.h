#pragma once

#include <QString>
#include <QStringList>

namespace zorvex {

// The query texts of the league player table and of the player profile, line by line, as the
// views add them. Table names come from the season list; ids go in through SqlText.
class PlayerQueries {
public:
    // The league player table of a season's player box-score table (19 columns, c1..c14,
    // BH, BW, BDof, Padr, BTADR).
    static QStringList playerTable(const QString& playerTable);
    // The first lines of the player table: a player's name, team and season averages, c1 to c14.
    // The team roster starts with the same lines.
    static QStringList averageColumns();

    // Profile: the biography row (BPlayer, TNAME, BPS, BH, BW, BNumber, BDOF).
    static QStringList biography(qint64 playerId);
    // The key of a team by its name.
    static QStringList teamKey(const QString& team);
    // One row per season name of the games in the player box-score table.
    static QStringList seasonLines(const QString& playerTable, qint64 playerId);
    // One row per game of the player, oldest first; the last field is GKey.
    static QStringList gameLog(const QString& playerTable, qint64 playerId);
    // The averages of the games whose keys lie between the bounds (both included).
    static QStringList lastGames(const QString& playerTable, qint64 playerId, qint64 lowerKey, qint64 upperKey);
};

} // namespace zorvex
