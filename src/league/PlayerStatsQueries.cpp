/*
 * Builds the SQL texts of the player statistics, splits and charts as lists of lines for the
 * caller to join. In the game-level texts, PTEAMADR in the player table is the player's team and
 * WTEAMADR the other team. i and j are those two teams' box-score rows of the same game.
 * splitsPlayerList and chartPlayerList give the names to pick from. splitsPlayerId turns a name
 * and team into the PADR that playerSplitGames and playerChart take.
 */
#include "league/PlayerStatsQueries.h"

#include "data/QueryHelpers.h"
#include "data/SqlText.h"

namespace zorvex {

using SqlText::quote;

// ---- Player statistics and charts ------------------------------------------------------

QStringList playerAverages(const SeasonContext& season, const QString& team, HomeAway homeAway)
{
    // Grouped by player and team, so a player who played for two teams gets one row for each, and
    // an empty team reads every team. Example: 8 of 16 with 2 threes gives _EF (8+1)/16 = 56.25.
    // 20 points on 15 field-goal and 5 free-throw attempts give _TS 20/34.4 = 58.1.
    QStringList lines{
        "Select Player, TNAME,",
        "Avg(Mins) as Min,",
        "Avg(FGM) as FPM, Avg(FGA) as FPA,",
        "Avg(FGM)/Avg(FGA+0.001)*100 as _FG,",
        "Avg(TGM) as 3PM,Avg(TGA) as 3PA,",
        "Avg(TGM)/Avg(TGA+0.001)*100 as _TG,",
        "Avg(FTM) as 1PM,Avg(FTA) as 1PA,",
        "Avg(FTM)/Avg(FTA+0.001)*100 as _FT,",
        "Avg(OReb) as _OR, Avg(TReb) as _TR,",
        "Avg(Ast) as _AT,",
        "Avg(To) as _TO,",
        "Avg(Stl) as _ST, Avg(BLk) as _BL,",
        "Avg(Pf) as _PF,",
        "Avg(Pts) as _PT,",
        // The shooting efficiencies, from the sums: effective field goals and true shooting.
        "(Sum(FGM)+0.5*Sum(TGM))/(Sum(FGA)+0.001)*100 as _EF,",
        "Sum(Pts)/(2*(Sum(FGA)+0.44*Sum(FTA))+0.001)*100 as _TS",
        "from sched,db1, " + season.SeasonPlayerTable,
        "Where Gkey = PGkey",
        "And BTADR = PTEAMADR",
    };
    if (!team.isEmpty()) lines << "And TNAME = " + quote(team);
    if (homeAway == HomeAway::Home) lines << "And HTEAMADR = PTeamADR";
    if (homeAway == HomeAway::Away) lines << "And ATEAMADR = PTeamADR";
    lines << "Group By Player, TNAME";
    return lines;
}

QStringList playerGameLog(const SeasonContext& season, const QString& player, const QString& team, HomeAway homeAway)
{
    const QString& t = season.SeasonTeamTable;
    // b names the opponent, and the test on a keeps only the games the player played for the named
    // team.
    QStringList lines{
        // After the key: the points of his team and of the opponent, and whether he was away.
        "Select GDate,Player,b.TNAME,Mins,FGM,FGA,TGM,TGA,FTM,FTA,OReb,TReb,Ast,To,Stl,Blk,Pf,Pts,Gkey,"
        "i.sFnl,j.sFnl,Abs(ATEAMADR = PTEAMADR)",
        "from db1 a,db1 b,sched," + season.SeasonPlayerTable + "," + t + " i," + t + " j",
        "Where Player =" + quote(player),
        "And Gkey = PGkey",
        "And i.TGkey = Gkey",
        "And j.TGkey = Gkey",
        "And i.STEAMADR = PTEAMADR",
        "And j.STEAMADR = WTEAMADR",
    };
    if (homeAway == HomeAway::Home) lines << "And PTeamADR = HTeamADR";
    if (homeAway == HomeAway::Away) lines << "And PTeamADR = ATeamADR";
    lines << "And a.TNAME =" + quote(team) << "And a.BTADR = PTEAMADR" << "And b.BTADR = WTEAMADR";
    return lines;
}

QStringList splitsPlayerList(const SeasonContext& season)
{
    // Right drops the first two characters of the name for sorting. Distinct with PADR keeps
    // namesakes with different PADR apart.
    return {
        "Select Distinct Player, PADR, Right(Player,Len(Player)-2) from " + season.SeasonPlayerTable,
        "Order by Right(Player,Len(Player)-2), PADR",
    };
}

QStringList splitsPlayerId(const SeasonContext& season, const QString& player, const QString& team)
{
    // Distinct leaves one row for each PADR of that name on that team.
    return {
        "Select Distinct PADR from db1," + season.SeasonPlayerTable,
        "Where Player =" + quote(player),
        "And TNAME =" + quote(team),
        "And BTADR = PTEAMADR",
    };
}

QStringList playerSplitGames(const SeasonContext& season, qint64 player)
{
    const QString& t = season.SeasonTeamTable;
    // TNAME is the opponent's name here, since db1 joins on WTEAMADR. HTEAMADR beside PTEAMADR
    // tells home from away.
    return {
        "Select Gkey, GDate, PTEAMADR, HTEAMADR, TNAME, i.sFnl, j.sFnl,"
        " Mins, FGM, FGA, TGM, TGA, FTM, FTA, TReb, Ast, Stl, Blk, To, Pts",
        "from sched,db1," + season.SeasonPlayerTable + "," + t + " i," + t + " j",
        "Where PADR = " + SqlText::number(player),
        "And Gkey = PGkey",
        "And i.TGkey = Gkey",
        "And j.TGkey = Gkey",
        "And i.STEAMADR = PTEAMADR",
        "And j.STEAMADR = WTEAMADR",
        "And BTADR = WTEAMADR",
        "Order by Gkey",
    };
}

QStringList chartPlayerList(const SeasonContext& season, const QString& team)
{
    return {
        "Select Distinct Player, TName, Right(Player,Len(Player)-2), PADR from db1," + season.SeasonPlayerTable,
        "Where TName =" + quote(team),
        "And BTADR = PTEAMADR",
        "Order by Right(Player,Len(Player)-2)",
    };
}

// Player and team tables are paired by index, one select each, joined by Union with none after the
// last. An empty opponent reads every opponent.
QStringList playerChart(const QString& playerTables, const QString& teamTables, qint64 player, const QString& opponent,
                        HomeAway homeAway)
{
    const QStringList players = splitTableList(playerTables);
    const QStringList teams = splitTableList(teamTables);
    QStringList lines;
    for (int k = 0; k < players.size(); ++k) {
        const QString& p = players[k];
        const QString t = teams.value(k);
        lines << "Select Player, Pts, b.TNAME,GDate,TReb,Ast,Gkey,FGM,Mins,i.sFnl,j.sFnl,FGA, Oreb, To  "
                 "from sched,db1 a,db1 b,"
                     + p + "," + t + " i," + t + " j"
              << "Where Gkey = PGkey"
              << "And Gkey = i.TGkey"
              << "And Gkey = j.TGkey"
              << "And PADR = " + SqlText::number(player)
              << "And i.SteamADR = PTeamADR"
              << "And j.SteamADR = WTeamADR"
              << "And a.BTADR = PTEAMADR"
              << "And b.BTADR = WTEAMADR";
        if (!opponent.isEmpty()) lines << "And b.TNAME = " + quote(opponent);
        if (homeAway == HomeAway::Home) lines << "And HteamADR = PTeamADR";
        if (homeAway == HomeAway::Away) lines << "And AteamADR = PTeamADR";
        lines << "Order by Gkey";
        if (k + 1 < players.size()) lines << "Union";
    }
    return lines;
}

} // namespace zorvex
