/*
 * Totals a team's wins and points over a listing of games and formats them with averages rounded
 * half to even in integer arithmetic. of needs all four named fields and returns an empty balance
 * if any is missing; text turns both point totals into averages through roundedAverage.
 */
#include "games/GameBalance.h"

#include "data/ResultSet.h"

#include <cmath>

namespace zorvex {

GameBalance GameBalance::of(const ResultSet& rows, const QString& team)
{
    // The fields of the head-to-head and team-game listings.
    static const QString kHomeTeam = QStringLiteral("HTEAM"), kAwayTeam = QStringLiteral("ATEAM");
    static const QString kHomeScore = QStringLiteral("i.SFNL"), kAwayScore = QStringLiteral("j.SFNL");
    GameBalance b;
    for (const QString& field : {kHomeTeam, kAwayTeam, kHomeScore, kAwayScore})
        if (rows.fieldIndex(field) < 0) return b;
    b.games = rows.rowCount();
    for (int r = 0; r < rows.rowCount(); ++r) {
        const qint64 home = rows.value(r, kHomeScore).toInt();
        const qint64 away = rows.value(r, kAwayScore).toInt();
        // Equal scores add no win, so through losses() a tied game counts as a loss.
        if (rows.value(r, kHomeTeam).toString() == team) {
            b.scored += home;
            b.allowed += away;
            if (home > away) ++b.wins;
        } else if (rows.value(r, kAwayTeam).toString() == team) {
            b.scored += away;
            b.allowed += home;
            if (away > home) ++b.wins;
        }
    }
    return b;
}

qint64 GameBalance::roundedAverage(qint64 total, int count)
{
    if (count <= 0) return 0;
    // Exact halves: compare twice the remainder with the count instead of a floating quotient.
    const qint64 whole = total / count;
    const qint64 rest = total % count;  // same sign as total
    const qint64 twice = 2 * std::llabs(rest);
    qint64 result = whole;
    const int step = total < 0 ? -1 : 1;
    if (twice > count || (twice == count && (whole % 2 != 0))) result += step;
    return result;
}

QString GameBalance::text() const
{
    // A balance with no games formats as an empty string, not "[0-0, 0-0]".
    if (games <= 0) return {};
    return QStringLiteral("[%1-%2, %3-%4]")
        .arg(wins)
        .arg(losses())
        .arg(roundedAverage(scored, games))
        .arg(roundedAverage(allowed, games));
}

} // namespace zorvex
