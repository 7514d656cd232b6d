#include "league/StandingsQueries.h"

#include "data/SqlText.h"

namespace zorvex {

QStringList StandingsQueries::teamGames(const QString& teamTable, int conference)
{
    // The same games and rows as the standings: i the team's own row, j its opponent's.
    return {
        QStringLiteral("Select BTADR,GKey,Abs(BTADR=HTEAMADR) as Home,Abs(i.sFnl>j.sFnl) as Won,"
                       "Abs(i.sFnl<j.sFnl) as Lost"),
        "from db1,sched," + teamTable + " i," + teamTable + " j",
        QStringLiteral("Where Gkey = i.TGkey"),
        QStringLiteral("And Gkey = j.TGkey"),
        QStringLiteral("And BTADR = i.STEAMADR"),
        QStringLiteral("And BTADR = j.VTEAMADR"),
        "And Conference = " + SqlText::number(conference),
        QStringLiteral("Order by BTADR,GKey"),
    };
}

} // namespace zorvex
