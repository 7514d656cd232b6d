#include "support/ViewQueries.h"

#include "data/QueryHelpers.h"
#include "data/SqlText.h"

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

QStringList playerTable(const SeasonContext& season)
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
        "BH, BW, BDof, Padr, BTADR",
        "from plb,db1, " + season.playerTable,
        "Where BADR = PADR",
        "And PTADR = BTADR",
        "Group by PADR, BPlayer, TNAME, BDOF, BH, BW, BNumber, BPS, BTADR",
    };
}

// ---- Player profile --------------------------------------------------------------------

QStringList profileBiography(qint64 playerId)
{
    return {
        "Select BPlayer, TNAME, BPS, BH, BW, BNumber, BDOF from plb,db1",
        "Where BAdr =" + number(playerId),
        "And PTADR = BTADR",
    };
}

QStringList teamKey(const QString& team) { return {"Select BTADR from db1", "Where TNAME = " + quote(team)}; }

QStringList profileSeasonLines(const SeasonContext& season, qint64 playerId)
{
    return {
        "Select SName_s,'all',Count(*),Avg(Mins),STR(Round(Avg(FGM)*10)/10)+' -'+STR(Round(Avg(FGA)*10)/10),"
        "100*Avg(FGM)/(Avg(FGA)+0.001),STR(Round(Avg(TGM)*10)/10)+' -'+STR(Round(Avg(TGA)*10)/10),"
        "100*Avg(TGM)/(Avg(TGA)+0.001),STR(Round(Avg(FTM)*10)/10)+' -'+STR(Round(Avg(FTA)*10)/10),"
        "100*Avg(FTM)/(Avg(FTA)+0.001),Avg(TReb), Avg(Ast), Avg(To), Avg(Stl), Avg(Blk), Avg(Pf), Avg(Pts) "
        "from sched,db2,"
            + season.playerTable,
        "Where PAdr = " + number(playerId),
        "And Gkey = PGkey",
        "And Season = SIndex",
        "Group by Padr, SName_s",
    };
}

QStringList profileGameLog(const SeasonContext& season, qint64 playerId)
{
    return {
        "Select GDate,TName,Mins,STR(FGM)+' -'+STR(FGA),100*FGM/(FGA+1/1000),STR(TGM)+' -'+STR(TGA),"
        "100*TGM/(TGA+1/1000),STR(FTM)+' -'+STR(FTA),100*FTM/(FTA+1/1000),TReb, Ast, To, Stl, Blk, Pf, Pts, GKey "
        "from sched,db1, "
            + season.playerTable,
        "Where Gkey = PGkey",
        "And BTADR = WTEAMADR",
        "And PAdr = " + number(playerId),
        "Order by GKey",
    };
}

QStringList profileLastGames(const SeasonContext& season, qint64 playerId, qint64 lowerKey, qint64 upperKey)
{
    return {
        "Select ' ',' ',Avg(Mins),STR(Round(Avg(FGM)*10)/10)+' -'+STR(Round(Avg(FGA)*10)/10),"
        "100*Avg(FGM)/(Avg(FGA)+0.001),STR(Round(Avg(TGM)*10)/10)+' -'+STR(Round(Avg(TGA)*10)/10),"
        "100*Avg(TGM)/(Avg(TGA)+0.001),STR(Round(Avg(FTM)*10)/10)+' -'+STR(Round(Avg(FTA)*10)/10),"
        "100*Avg(FTM)/(Avg(FTA)+0.001),Avg(TReb), Avg(Ast), Avg(To), Avg(Stl), Avg(Blk), Avg(Pf), Avg(Pts) from "
            + season.playerTable,
        "Where PAdr = " + number(playerId),
        "And PGkey between " + number(lowerKey) + " and " + number(upperKey),
        "Group by Padr",
    };
}

// ---- Box score -------------------------------------------------------------------------

QStringList boxScoreHeader(qint64 gameKey)
{
    return {
        "Select Season, Gkey, GDate, a.TNAME, b.TNAME from db1 a, db1 b,sched",
        "Where Gkey =" + number(gameKey),
        "And a.BTADR = HTEAMADR",
        "And b.BTADR = ATEAMADR",
    };
}

QString boxScoreSeasonDigits(const QString& seasonIndex)
{
    return seasonIndex.size() == 1 ? QStringLiteral("0") + seasonIndex : seasonIndex;
}

QStringList boxScoreQuarters(const QString& digits, qint64 gameKey, const QString& home, const QString& away)
{
    return {
        "Select TNAME, sQ1, sQ2, sQ3, sQ4, sOT, sFnl, 1 as nbr, BTADR from sched,db1, ts" + digits,
        "Where TGKEY =" + number(gameKey),
        "And TNAME = " + quote(home),
        "And BTADR = STEAMADR",
        "Union",
        "Select TNAME, sQ1, sQ2, sQ3, sQ4, sOT, sFnl, 2 as nbr, BTADR from sched,db1, ts" + digits,
        "Where TGKEY =" + number(gameKey),
        "And TNAME = " + quote(away),
        "And BTADR = STEAMADR",
        "Order by nbr",
    };
}

QStringList boxScorePlayers(const QString& digits, qint64 gameKey, const QString& team, BoxSide side)
{
    const QString from = side == BoxSide::Home ? QStringLiteral("from db1,ps") : QStringLiteral("from db1, ps");
    return {
        "Select Player, Mins, STR(FGM)+' -'+STR(FGA),STR(TGM)+' -'+STR(TGA), STR(FTM)+' -'+STR(FTA), TReb, Ast, To, "
        "Stl, Blk, Pf, Pts, PAdr, PSB "
            + from + digits,
        "Where PGKey =" + number(gameKey),
        "And TNAME =" + quote(team),
        "And PTEAMADR = BTADR",
        "Order by PSB",
    };
}

QStringList boxScoreTotals(const QString& digits, qint64 gameKey, const QString& team, BoxSide side)
{
    const QString from = side == BoxSide::Home ? QStringLiteral("from db1,ps") : QStringLiteral("from db1, ps");
    return {
        "Select Sum(Mins), STR(Sum(FGM))+' -'+STR(Sum(FGA)),STR(Sum(TGM))+' -'+STR(Sum(TGA)), "
        "STR(Sum(FTM))+' -'+STR(Sum(FTA)), Sum(TReb), Sum(Ast), Sum(To), Sum(Stl), Sum(Blk), Sum(Pf), Sum(Pts),"
        "100*Sum(FGM)/(Sum(FGA)+0.001), 100*Sum(TGM)/(Sum(TGA)+0.001), 100*Sum(FTM)/(Sum(FTA)+0.001) "
            + from + digits,
        "Where PGKey =" + number(gameKey),
        "And TNAME =" + quote(team),
        "And PTEAMADR = BTADR",
    };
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
