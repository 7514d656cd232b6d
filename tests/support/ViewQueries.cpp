#include "support/ViewQueries.h"

#include "data/QueryHelpers.h"
#include "data/SqlText.h"
#include "players/BoxScoreQueries.h"
#include "players/PlayerQueries.h"

#include <cmath>

namespace zorvex::testviews {

using SqlText::number;
using SqlText::quote;

QStringList splitTableList(const QString& list)
{
    QStringList names;
    QString rest = list;
    const int count = int(std::lround((list.size() + 1) / 5.0));
    for (int i = 0; i < count; ++i) {
        names << rest.left(4);
        rest = rest.mid(5);
    }
    return names;
}

// ---- Start-up lookups ------------------------------------------------------------------

QStringList seasonList() { return {"Select SInDEX, SNAME, SPB, STB, SLB from db2"}; }

QStringList teamTiles() { return {"SELECT TNAME as TEAM", "FROM db1", "Where CONFERENCE <> -1", "ORDER BY DIVISION"}; }

QStringList teamList() { return {"SELECT TNAME as TEAM", "FROM db1", "Where CONFERENCE <> -1"}; }

QStringList fantasyTeamNames() { return {"Select Distinct TName from fan", "Order by TName"}; }

QStringList favouriteTeam() { return {"Select A1 from settings", "Where Name ='fteam'"}; }

QStringList favouriteTeamIndex() { return {"Select A2 from settings", "Where Name ='fteam'"}; }

QStringList allSettings() { return {"Select * from settings"}; }

// ---- League player table ---------------------------------------------------------------
// The players area builds these texts itself; the tests read them from its builders.

QStringList playerTable(const SeasonContext& season) { return PlayerQueries::playerTable(season.playerTable); }

// ---- Player profile --------------------------------------------------------------------

QStringList profileBiography(qint64 playerId) { return PlayerQueries::biography(playerId); }

QStringList teamKey(const QString& team) { return PlayerQueries::teamKey(team); }

QStringList profileSeasonLines(const SeasonContext& season, qint64 playerId)
{
    return PlayerQueries::seasonLines(season.playerTable, playerId);
}

QStringList profileGameLog(const SeasonContext& season, qint64 playerId)
{
    return PlayerQueries::gameLog(season.playerTable, playerId);
}

QStringList profileLastGames(const SeasonContext& season, qint64 playerId, qint64 lowerKey, qint64 upperKey)
{
    return PlayerQueries::lastGames(season.playerTable, playerId, lowerKey, upperKey);
}

// ---- Box score -------------------------------------------------------------------------

namespace {
BoxScoreQueries::Side sideOf(BoxSide side)
{
    return side == BoxSide::Home ? BoxScoreQueries::Side::Home : BoxScoreQueries::Side::Away;
}
} // namespace

QStringList boxScoreHeader(qint64 gameKey) { return BoxScoreQueries::header(gameKey); }

QString boxScoreSeasonDigits(const QString& seasonIndex) { return BoxScoreQueries::seasonDigits(seasonIndex); }

QStringList boxScoreQuarters(const QString& digits, qint64 gameKey, const QString& home, const QString& away)
{
    return BoxScoreQueries::quarters(digits, gameKey, home, away);
}

QStringList boxScorePlayers(const QString& digits, qint64 gameKey, const QString& team, BoxSide side)
{
    return BoxScoreQueries::players(digits, gameKey, team, sideOf(side));
}

QStringList boxScoreTotals(const QString& digits, qint64 gameKey, const QString& team, BoxSide side)
{
    return BoxScoreQueries::totals(digits, gameKey, team, sideOf(side));
}

// ---- Team roster -----------------------------------------------------------------------

QStringList roster(const SeasonContext& season, const QString& team, RosterKind kind)
{
    return {
        "Select BPlayer +' ['+BPS+'] 'as c1, '       '+TNAME as c2,",
        "Count(*) as c3, Avg(Mins) as c4,",
        "(Abs(Sum(FGA)>30))*Avg(FGM)/Avg(FGA+0.001)*100 as c5,",
        "Avg(TGM) as c6,",
        "(Abs(Sum(FTA)>30))*Avg(FTM)/Avg(FTA+0.001)*100 as c7,",
        "Avg(TReb) as c8,",
        "Avg(Ast) as c9,",
        "Avg(To) as c10,",
        "Avg(Stl) as c11, Avg(BLk) as c12,",
        "Avg(Pts) as c13,",
        "(Abs(Count(*)>2))*(Avg(Pts)+Avg(TReb)+Avg(Ast)+Avg(Stl)+Avg(BLK)-(Avg(FGA)-Avg(FGM))-(Avg(FTA)-Avg(FTM))-Avg(To)) as c14,",
        "BH as c15, BW as c16, BDof as c17, Padr, p1,p2,p3,p4,p5,BTADR",
        "from plb, plpos, db1, " + season.playerTable,
        "Where BADR = PADR",
        "And BPS = PPS",
        kind == RosterKind::History ? QStringLiteral("And BTADR = PTEAMADR") : QStringLiteral("And BTADR = PTADR"),
        "And TNAME =" + quote(team),
        "Group by PADR, BPlayer, TNAME, BDOF, BH, BW, BNumber, BPS,p1,p2,p3,p4,p5,BTADR",
    };
}

// ---- Conference standings --------------------------------------------------------------

QStringList standingsPlayoffTable(int selectedEntryIndex)
{
    return {"Select STB from db2", "Where SIndex = " + number(selectedEntryIndex)};
}

QStringList standings(const QString& teamTable, int conference)
{
    const QString own = QStringLiteral("i.sFnl"), other = QStringLiteral("j.sFnl");
    const QString wins = "Sum(Abs(" + own + ">" + other + "))";
    const QString losses = "Sum(Abs(" + own + "<" + other + "))";
    return {
        "Select",
        "'          '+TNAME as Team,Count(*)," + wins + "," + losses + ",100*" + wins + "/(" + wins + "+" + losses + ")"
            + ",Avg(" + own + ")" + ",Avg(" + other + "),BTADR",
        "from db1,sched," + teamTable + " i," + teamTable + " j",
        "Where Gkey = i.TGkey",
        "And Gkey = j.TGkey",
        "And BTADR = i.STEAMADR",
        "And BTADR = j.VTEAMADR",
        "And Conference = " + number(conference),
        "Group by TNAME,BTADR",
        "Order by " + wins + "/(" + wins + "+" + losses + ")" + " Desc",
    };
}

// ---- Calendar, results, head-to-head, team games, day list ------------------------------

QStringList calendar(const SeasonContext& season)
{
    return {
        "Select GKey, GDATE,a.TNAME as HTEAM,b.TNAME as ATEAM from sched, db1 a, db1 b",
        "Where sched.Season = " + season.seasonIndex,
        "And a.BTADR = HTEAMADR",
        "And b.BTADR = ATEAMADR",
        "Order by GKey",
    };
}

QStringList calendarForTeam(const SeasonContext& season, const QString& team)
{
    QStringList lines{
        "Select GKey, GDATE,a.TNAME as HTEAM,b.TNAME as ATEAM from db1 a, db1 b,sched",
        "Where sched.Season = " + season.seasonIndex,
        "And a.BTADR = HTEAMADR",
        "And b.BTADR = ATEAMADR",
    };
    if (!team.isEmpty()) {
        lines << "And (a.TNAME =" + quote(team);
        lines << "or b.TNAME =" + quote(team) + ")";
    }
    lines << "Order by Gkey";
    return lines;
}

QStringList seasonResults(const SeasonContext& season)
{
    return {
        "Select Season, GKEY,GDATE,a.TNAME,b.TNAME,i.SFNL,j.SFNL,i.sOT+j.sOT as OT from sched,db1 a,db1 b,"
            + season.teamTable + " i," + season.teamTable + " j",
        "Where GKEY = i.TGKEY",
        "And GKEY = j.TGKEY",
        "And i.STeamADR = HTEAMADR",
        "And j.STeamADR = ATEAMADR",
        "And a.BTADR = HTEAMADR",
        "And b.BTADR = ATEAMADR",
        "AND Season = " + season.seasonIndex,
        "Order by Gkey",
    };
}

namespace {

QStringList gameListing(const SeasonContext& season, const QString& whereLine, const QString& andLine)
{
    return {
        "Select season,GKEY,GDATE,a.TNAME as HTEAM,b.TNAME as ATEAM,i.SFNL,j.SFNL,i.sOT+j.sOT as OT "
        "from sched,db1 a,db1 b,"
            + season.teamTable + " i," + season.teamTable + " j",
        whereLine,
        andLine,
        "AND GKEY = i.TGKEY",
        "AND GKEY = j.TGKEY",
        "AND a.BTADR = i.STEAMADR",
        "AND b.BTADR = j.STEAMADR",
        "And a.BTADR = HTEAMADR",
        "And b.BTADR = ATEAMADR",
        "AND sched.Season = " + season.seasonIndex,
        "Order by Gkey",
    };
}

} // namespace

QStringList headToHead(const SeasonContext& season, const QString& first, const QString& second)
{
    return gameListing(season, "Where (a.TNAME =" + quote(first) + " OR a.TNAME =" + quote(second) + ")",
                       "AND (b.TNAME =" + quote(second) + " OR b.TNAME =" + quote(first) + ")");
}

QStringList teamGames(const SeasonContext& season, const QString& team)
{
    return gameListing(season, "Where (a.TNAME =" + quote(team), "Or b.TNAME =" + quote(team) + ")");
}

QStringList latestSeason() { return {"Select SInDEX from db2"}; }

QStringList dayList(const QDate& day, DayListStep step)
{
    QString first;
    switch (step) {
    case DayListStep::Open: first = "Select GKey,GDATE,a.TNAME,b.TNAME from sched,db1 a,db1 b"; break;
    case DayListStep::Prev: first = "Select Gkey,GDATE,a.TNAME,b.TNAME from sched,db1 a,db1 b"; break;
    case DayListStep::Next: first = "Select Gkey, GDATE,a.TNAME,b.TNAME from sched,db1 a,db1 b"; break;
    }
    return {
        first,
        "Where sched.GDate =" + DateToODBC(day),
        "And a.BTADR = HTEAMADR",
        "And b.BTADR = ATEAMADR",
        "Order by GKey",
    };
}

} // namespace zorvex::testviews
