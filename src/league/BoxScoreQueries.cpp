/*
 * Builds the box score window's SQL as lists of lines. header reads the game's season and both
 * team names. seasonDigits turns the season index into a two-digit suffix. quarters, players and
 * totals append that suffix to "ts" or "ps" to reach the tables of the game's own season.
 */
#include "league/BoxScoreQueries.h"

#include "data/SqlText.h"

namespace zorvex {

using SqlText::number;
using SqlText::quote;

namespace {

// The away queries were written with a blank after the last comma of their FROM list.
QString fromTables(BoxScoreQueries::Side side)
{
    // Side changes only this spelling; both texts name db1 and ps, and the caller then appends the
    // season digits.
    return side == BoxScoreQueries::Side::Home ? QStringLiteral("from db1,ps") : QStringLiteral("from db1, ps");
}

} // namespace

QStringList BoxScoreQueries::header(qint64 gameKey)
{
    // db1 is joined twice: a by the home team's address and b by the away team's, so the row gives
    // both names.
    return {
        QStringLiteral("Select Season, Gkey, GDate, a.TNAME, b.TNAME from db1 a, db1 b,sched"),
        QStringLiteral("Where Gkey =") + number(gameKey),
        QStringLiteral("And a.BTADR = HTEAMADR"),
        QStringLiteral("And b.BTADR = ATEAMADR"),
    };
}

QString BoxScoreQueries::seasonDigits(const QString& seasonIndex)
{
    // Only a one-character index gets a leading zero: "7" becomes "07", while "12" and "123" stay
    // as given.
    return seasonIndex.size() == 1 ? QStringLiteral("0") + seasonIndex : seasonIndex;
}

QStringList BoxScoreQueries::quarters(const QString& digits, qint64 gameKey, const QString& home, const QString& away)
{
    // The union tags the home row 1 and the away row 2, and "Order by nbr" keeps home first
    // whatever order the union produces.
    return {
        QStringLiteral("Select TNAME, sQ1, sQ2, sQ3, sQ4, sOT, sFnl, 1 as nbr, BTADR from sched,db1, ts") + digits,
        QStringLiteral("Where TGKEY =") + number(gameKey),
        QStringLiteral("And TNAME = ") + quote(home),
        QStringLiteral("And BTADR = STEAMADR"),
        QStringLiteral("Union"),
        QStringLiteral("Select TNAME, sQ1, sQ2, sQ3, sQ4, sOT, sFnl, 2 as nbr, BTADR from sched,db1, ts") + digits,
        QStringLiteral("Where TGKEY =") + number(gameKey),
        QStringLiteral("And TNAME = ") + quote(away),
        QStringLiteral("And BTADR = STEAMADR"),
        QStringLiteral("Order by nbr"),
    };
}

QStringList BoxScoreQueries::players(const QString& digits, qint64 gameKey, const QString& team, Side side)
{
    return {
        QStringLiteral("Select Player, Mins, STR(FGM)+' -'+STR(FGA),STR(TGM)+' -'+STR(TGA), STR(FTM)+' -'+STR(FTA), "
                       "TReb, Ast, To, Stl, Blk, Pf, Pts, PAdr, PSB ")
            + fromTables(side) + digits,
        QStringLiteral("Where PGKey =") + number(gameKey),
        QStringLiteral("And TNAME =") + quote(team),
        QStringLiteral("And PTEAMADR = BTADR"),
        QStringLiteral("Order by PSB"),
    };
}

QStringList BoxScoreQueries::totals(const QString& digits, qint64 gameKey, const QString& team, Side side)
{
    return {
        QStringLiteral("Select Sum(Mins), STR(Sum(FGM))+' -'+STR(Sum(FGA)),STR(Sum(TGM))+' -'+STR(Sum(TGA)), "
                       "STR(Sum(FTM))+' -'+STR(Sum(FTA)), Sum(TReb), Sum(Ast), Sum(To), Sum(Stl), Sum(Blk), Sum(Pf), "
                       "Sum(Pts),100*Sum(FGM)/(Sum(FGA)+0.001), 100*Sum(TGM)/(Sum(TGA)+0.001), "
                       "100*Sum(FTM)/(Sum(FTA)+0.001) ")
            + fromTables(side) + digits,
        QStringLiteral("Where PGKey =") + number(gameKey),
        QStringLiteral("And TNAME =") + quote(team),
        QStringLiteral("And PTEAMADR = BTADR"),
    };
}

} // namespace zorvex
