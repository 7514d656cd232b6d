/*
 * Builds SQL statements as lists of lines. Team names and numbers go through SqlText, and table
 * names are inserted as given. roster() gives per-player averages under the aliases c1..c17 and
 * p1..p5, which RosterRows reads. playoffTable() reads the STB of a season entry. standings()
 * gives each team's record in one conference.
 */
#include "teams/RosterQueries.h"

#include "data/SqlText.h"

namespace zorvex {

QStringList RosterQueries::roster(const QString& playerTable, const QString& team, Kind kind)
{
    // Kind::History joins the team on PTEAMADR; any other kind joins on PTADR.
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
        QStringLiteral("(Abs(Count(*)>2))*(Avg(Pts)+Avg(TReb)+Avg(Ast)+Avg(Stl)+Avg(BLK)-(Avg(FGA)-Avg(FGM))-(Avg(FTA)-"
                       "Avg(FTM))-Avg(To)) as c14,"),
        QStringLiteral("BH as c15, BW as c16, BDof as c17, Padr, p1,p2,p3,p4,p5,BTADR"),
        QStringLiteral("from plb, plpos, db1, ") + playerTable,
        QStringLiteral("Where BADR = PADR"),
        QStringLiteral("And BPS = PPS"),
        kind == Kind::History ? QStringLiteral("And BTADR = PTEAMADR") : QStringLiteral("And BTADR = PTADR"),
        QStringLiteral("And TNAME =") + SqlText::quote(team),
        QStringLiteral("Group by PADR, BPlayer, TNAME, BDOF, BH, BW, BNumber, BPS,p1,p2,p3,p4,p5,BTADR"),
    };
}

QStringList RosterQueries::playoffTable(int selectedEntryIndex)
{
    return {QStringLiteral("Select STB from db2"), QStringLiteral("Where SIndex = ") + SqlText::number(selectedEntryIndex)};
}

QStringList RosterQueries::standings(const QString& teamTable, int conference)
{
    const QString own = QStringLiteral("i.sFnl"), other = QStringLiteral("j.sFnl");
    // Counts the games where i's final score beats j's; ties count as neither a win nor a loss.
    const QString wins = "Sum(Abs(" + own + ">" + other + "))";
    const QString losses = "Sum(Abs(" + own + "<" + other + "))";
    // The percentage column is 100 * wins / (wins + losses), and the rows are sorted by the same
    // ratio, highest first.
    return {
        QStringLiteral("Select"),
        "'          '+TNAME as Team,Count(*)," + wins + "," + losses + ",100*" + wins + "/(" + wins + "+" + losses + ")"
            + ",Avg(" + own + ")" + ",Avg(" + other + "),BTADR",
        "from db1,sched," + teamTable + " i," + teamTable + " j",
        QStringLiteral("Where Gkey = i.TGkey"),
        QStringLiteral("And Gkey = j.TGkey"),
        QStringLiteral("And BTADR = i.STEAMADR"),
        QStringLiteral("And BTADR = j.VTEAMADR"),
        "And Conference = " + SqlText::number(conference),
        QStringLiteral("Group by TNAME,BTADR"),
        "Order by " + wins + "/(" + wins + "+" + losses + ")" + " Desc",
    };
}

} // namespace zorvex
