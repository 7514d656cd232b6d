/*
 * Builds SQL query texts as lists of lines. Table names are joined into the text as given, while
 * ids and names go in through SqlText's number and quote. averageColumns is the shared head of the
 * player table query, which adds height, weight, birth and keys and groups per player.
 */
#include "players/PlayerQueries.h"

#include "data/SqlText.h"

namespace zorvex {

using SqlText::number;
using SqlText::quote;

QStringList PlayerQueries::averageColumns()
{
    // The shooting percentages are multiplied by Abs of a comparison, which is 1 when more than 30
    // attempts were summed and 0 otherwise, so small samples show 0; the added 0.001 keeps the
    // divisor above zero. Efficiency (c14) likewise shows only for more than two games.
    return {
        QStringLiteral("Select BPlayer +' ['+BPS+'] 'as c1, '       '+TNAME as c2,"),
        QStringLiteral("Count(*) as c3, Avg(Mins) as c4,"),
        QStringLiteral("(Abs(Sum(FGA)>30))*Avg(FGM)/Avg(FGA+0.001)*100 as c5,"),
        QStringLiteral("Avg(TGM) as c6,"),
        QStringLiteral("(Abs(Sum(FTA)>30))*Avg(FTM)/Avg(FTA+0.001)*100 as c7,"),
        QStringLiteral("Avg(TReb) as c8,"),
        QStringLiteral("Avg(Ast) as c9,"),
        QStringLiteral("Avg(To) as c10,"),
        QStringLiteral("Avg(Stl) as c11, Avg(BLk) as c12,"),
        QStringLiteral("Avg(Pts) as c13,"),
        QStringLiteral("(Abs(Count(*)>2))*(Avg(Pts)+Avg(TReb)+Avg(Ast)+Avg(Stl)+Avg(BLK)-(Avg(FGA)-Avg(FGM))-(Avg(FTA)-Avg(FTM))-Avg(To)) as c14,"),
    };
}

QStringList PlayerQueries::playerTable(const QString& playerTable)
{
    // Joins the box scores to plb and db1 by player and team address and groups per player, so
    // each player gets one row of averages.
    return averageColumns() + QStringList{
        QStringLiteral("BH, BW, BDof, Padr, BTADR"),
        QStringLiteral("from plb,db1, ") + playerTable,
        QStringLiteral("Where BADR = PADR"),
        QStringLiteral("And PTADR = BTADR"),
        QStringLiteral("Group by PADR, BPlayer, TNAME, BDOF, BH, BW, BNumber, BPS, BTADR"),
    };
}

QStringList PlayerQueries::biography(qint64 playerId)
{
    // Only the id is bound; the team name comes through the join on BTADR.
    return {
        QStringLiteral("Select BPlayer, TNAME, BPS, BH, BW, BNumber, BDOF from plb,db1"),
        QStringLiteral("Where BAdr =") + number(playerId),
        QStringLiteral("And PTADR = BTADR"),
    };
}

QStringList PlayerQueries::teamKey(const QString& team)
{
    // quote puts the team name into the text as a literal.
    return {QStringLiteral("Select BTADR from db1"), QStringLiteral("Where TNAME = ") + quote(team)};
}

QStringList PlayerQueries::seasonLines(const QString& playerTable, qint64 playerId)
{
    // Made and tried are shown as one text, each average rounded to a tenth by Round(x*10)/10;
    // Count(*) gives the games of each season name.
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

QStringList PlayerQueries::gameLog(const QString& playerTable, qint64 playerId)
{
    // TName comes through WTEAMADR matched to BTADR; the rows are ordered by GKey, oldest first.
    return {
        QStringLiteral("Select GDate,TName,Mins,STR(FGM)+' -'+STR(FGA),100*FGM/(FGA+1/1000),STR(TGM)+' -'+STR(TGA),"
                       "100*TGM/(TGA+1/1000),STR(FTM)+' -'+STR(FTA),100*FTM/(FTA+1/1000),TReb, Ast, To, Stl, Blk, Pf, Pts, GKey "
                       "from sched,db1, ")
            + playerTable,
        QStringLiteral("Where Gkey = PGkey"),
        QStringLiteral("And BTADR = WTEAMADR"),
        QStringLiteral("And PAdr = ") + number(playerId),
        QStringLiteral("Order by GKey"),
    };
}

QStringList PlayerQueries::lastGames(const QString& playerTable, qint64 playerId, qint64 lowerKey, qint64 upperKey)
{
    // between includes both bounds; grouping by the one player gives a single row of averages,
    // opened by two blank columns.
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
