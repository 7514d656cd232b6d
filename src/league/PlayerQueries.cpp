/*
 * Builds the league player table's select as lines. averageColumns opens it with c1 to c14, each
 * line ending in a comma, and playerTable appends the remaining columns, the joins and a grouping
 * that also holds those columns.
 */
#include "league/PlayerQueries.h"

namespace zorvex {

QStringList PlayerQueries::averageColumns()
{
    // c5 and c7 are 0 unless the season's attempts exceed 30, and c14 is 0 unless the player has
    // more than two games. The 0.001 keeps a zero attempt count from dividing by zero.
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
    return averageColumns() + QStringList{
        QStringLiteral("BH, BW, BDof, Padr, BTADR"),
        QStringLiteral("from plb,db1, ") + playerTable,
        QStringLiteral("Where BADR = PADR"),
        QStringLiteral("And PTADR = BTADR"),
        QStringLiteral("Group by PADR, BPlayer, TNAME, BDOF, BH, BW, BNumber, BPS, BTADR"),
    };
}

} // namespace zorvex
