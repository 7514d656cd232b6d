/*
 * Builds the SQL texts behind the player profile as lists of lines, one clause per element. Ids go
 * in through SqlText::number and names through SqlText::quote, while table names are joined in as
 * given. Each function only returns text; running the query and reading its columns by position is
 * up to the caller.
 */
#include "league/ProfileQueries.h"

#include "data/SqlText.h"

namespace zorvex {

using SqlText::number;
using SqlText::quote;

// The team name TNAME comes from db1 through the PTADR = BTADR join with the player's row.
QStringList ProfileQueries::biography(qint64 playerId)
{
    return {
        QStringLiteral("Select BPlayer, TNAME, BPS, BH, BW, BNumber, BDOF from plb,db1"),
        QStringLiteral("Where BAdr =") + number(playerId),
        QStringLiteral("And PTADR = BTADR"),
    };
}

QStringList ProfileQueries::teamKey(const QString& team)
{
    return {QStringLiteral("Select BTADR from db1"), QStringLiteral("Where TNAME = ") + quote(team)};
}

QStringList ProfileQueries::seasonLines(const QString& playerTable, qint64 playerId)
{
    // Each percentage divides by the average attempts plus 0.001, so zero attempts give 0 instead
    // of a division by zero. The made-attempted pairs are rounded to one decimal, e.g. 4.26
    // becomes 4.3. Season = SIndex names each game's season, and grouping by SName_s gives one row
    // per season.
    return {
        QStringLiteral("Select SName_s,'all',Count(*),Avg(Mins),STR(Round(Avg(FGM)*10)/10)+' -'+STR(Round(Avg(FGA)*10)/10),"
                       "100*Avg(FGM)/(Avg(FGA)+0.001),STR(Round(Avg(TGM)*10)/10)+' -'+STR(Round(Avg(TGA)*10)/10),"
                       "100*Avg(TGM)/(Avg(TGA)+0.001),STR(Round(Avg(FTM)*10)/10)+' -'+STR(Round(Avg(FTA)*10)/10),"
                       "100*Avg(FTM)/(Avg(FTA)+0.001),Avg(TReb), Avg(Ast), Avg(To), Avg(Stl), Avg(Blk), Avg(Pf), Avg(Pts) "
                       "from sched,db2,")
            + playerTable,
        QStringLiteral("Where PAdr = ") + number(playerId),
        QStringLiteral("And Gkey = PGkey"),
        QStringLiteral("And Season = SIndex"),
        QStringLiteral("Group by Padr, SName_s"),
    };
}

QStringList ProfileQueries::gameLog(const QString& playerTable, const QString& teamTable, qint64 playerId)
{
    // The team table is joined twice for the same game. i is the player's team row (STEAMADR =
    // PTEAMADR) and j the opponent's (WTEAMADR), which gives the two final scores. Abs turns the
    // away test into 1 when the player's team was the away side and 0 otherwise.
    return {
        QStringLiteral("Select GDate,TName,Mins,STR(FGM)+' -'+STR(FGA),100*FGM/(FGA+1/1000),STR(TGM)+' -'+STR(TGA),"
                       "100*TGM/(TGA+1/1000),STR(FTM)+' -'+STR(FTA),100*FTM/(FTA+1/1000),TReb, Ast, To, Stl, Blk, Pf, Pts, GKey, "
                       "i.sFnl, j.sFnl, Abs(ATEAMADR = PTEAMADR) from sched,db1, ")
            + playerTable + QStringLiteral(",") + teamTable + QStringLiteral(" i,") + teamTable + QStringLiteral(" j"),
        QStringLiteral("Where Gkey = PGkey"),
        QStringLiteral("And BTADR = WTEAMADR"),
        QStringLiteral("And PAdr = ") + number(playerId),
        QStringLiteral("And i.TGkey = Gkey"),
        QStringLiteral("And j.TGkey = Gkey"),
        QStringLiteral("And i.STEAMADR = PTEAMADR"),
        QStringLiteral("And j.STEAMADR = WTEAMADR"),
        QStringLiteral("Order by GKey"),
    };
}

QStringList ProfileQueries::lastGames(const QString& playerTable, qint64 playerId, qint64 lowerKey, qint64 upperKey)
{
    // The same averages as seasonLines, over one key range and with no season split. between
    // includes both bounds, so 1200 and 1210 cover games keyed 1200 through 1210. The two blank
    // leading columns take the place of the season name and count.
    return {
        QStringLiteral("Select ' ',' ',Avg(Mins),STR(Round(Avg(FGM)*10)/10)+' -'+STR(Round(Avg(FGA)*10)/10),"
                       "100*Avg(FGM)/(Avg(FGA)+0.001),STR(Round(Avg(TGM)*10)/10)+' -'+STR(Round(Avg(TGA)*10)/10),"
                       "100*Avg(TGM)/(Avg(TGA)+0.001),STR(Round(Avg(FTM)*10)/10)+' -'+STR(Round(Avg(FTA)*10)/10),"
                       "100*Avg(FTM)/(Avg(FTA)+0.001),Avg(TReb), Avg(Ast), Avg(To), Avg(Stl), Avg(Blk), Avg(Pf), Avg(Pts) from ")
            + playerTable,
        QStringLiteral("Where PAdr = ") + number(playerId),
        QStringLiteral("And PGkey between ") + number(lowerKey) + QStringLiteral(" and ") + number(upperKey),
        QStringLiteral("Group by Padr"),
    };
}

} // namespace zorvex
