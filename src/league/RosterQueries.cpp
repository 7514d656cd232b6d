/*
 * Assembles the teams area's query texts line by line. A roster extends PlayerQueries' average
 * columns, a season entry's team box-score table is looked up by index, and conference standings
 * pair the two team rows of each game. Team names and numbers enter through SqlText.
 */
#include "league/RosterQueries.h"

#include "league/PlayerQueries.h"

#include "data/SqlText.h"

namespace zorvex {

QStringList RosterQueries::roster(const QString& playerTable, const QString& team, Kind kind)
{
    // The Kind only changes one join line: History matches the player row's team to PTEAMADR,
    // Current matches it to PTADR.
    return PlayerQueries::averageColumns() + QStringList{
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
    // For each game, i is the row with STEAMADR equal to the team and j the row with VTEAMADR
    // equal to it. Their sFnl values are compared as own score against the other's.
    const QString own = QStringLiteral("i.sFnl"), other = QStringLiteral("j.sFnl");
    // Abs makes each comparison count 1 or 0 whatever sign the database gives true. A game with
    // level scores falls in Count(*) but in neither wins nor losses.
    const QString wins = "Sum(Abs(" + own + ">" + other + "))";
    const QString losses = "Sum(Abs(" + own + "<" + other + "))";
    // The percentage is 100*wins/(wins+losses), e.g. 30 and 20 give 60. The order uses the same
    // fraction, so the best record comes first.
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
