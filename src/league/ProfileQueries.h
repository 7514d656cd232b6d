#pragma once

#include <QString>
#include <QStringList>

namespace zorvex {

// The query texts of the player profile, line by line, as the window adds them. Table names
// come from the season list; ids and names go in through SqlText.
class ProfileQueries {
public:
    // Profile: the biography row (BPlayer, TNAME, BPS, BH, BW, BNumber, BDOF).
    static QStringList biography(qint64 playerId);
    // The key of a team by its name.
    static QStringList teamKey(const QString& team);
    // One row per season name of the games in the player box-score table.
    static QStringList seasonLines(const QString& playerTable, qint64 playerId);
    // One row per game of the player, oldest first: his line, GKey, then his team's final
    // points, the opponent's and 1 when he was away (0 at home).
    static QStringList gameLog(const QString& playerTable, const QString& teamTable, qint64 playerId);
    // The averages of the games whose keys lie between the bounds (both included).
    static QStringList lastGames(const QString& playerTable, qint64 playerId, qint64 lowerKey, qint64 upperKey);
};

} // namespace zorvex
