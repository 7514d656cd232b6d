#pragma once

#include <QString>
#include <QStringList>

namespace zorvex {

// The query texts of the box score window. The team and player box-score tables are chosen by
// the game's own season: "ts"/"ps" followed by the season index in two digits.
class BoxScoreQueries {
public:
    enum class Side { Home, Away };

    // Season, Gkey, GDate, home TNAME, away TNAME of the game.
    static QStringList header(qint64 gameKey);
    // The two digits of a season's table names: "7" -> "07", "12" -> "12"; empty stays empty.
    static QString seasonDigits(const QString& seasonIndex);
    // Points by quarter, home row (nbr 1) then away row (nbr 2).
    static QStringList quarters(const QString& digits, qint64 gameKey, const QString& home, const QString& away);
    // The players of one team in box-score order (PSB); PAdr and PSB are the last two fields.
    static QStringList players(const QString& digits, qint64 gameKey, const QString& team, Side side);
    // One row of sums of one team, then its three shooting percentages.
    static QStringList totals(const QString& digits, qint64 gameKey, const QString& team, Side side);
};

} // namespace zorvex
