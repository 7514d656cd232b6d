#pragma once

// The best forms written for SQLite by hand of the texts whose speed is held against them: the
// rest situations of the line standings and of their game list, the fantasy rating's default
// panel and its per-minute rating of the last month, and the player chart over every season.
// Each gives the rows of the program's text (compared as sets before any timing).
#include "BenchLeague.h"

#include <iterator>
#include <map>
#include <string>

namespace zorvex {

namespace floors {

inline std::string ts(const Picks& p) { return text(p.season.SeasonTeamTable); }
inline std::string exhibitionLeftOut(const std::string& s)
{
    return " AND " + s + ".HTEAMADR IN (SELECT BTADR FROM db1 WHERE CONFERENCE <> -1) AND " + s
           + ".ATEAMADR IN (SELECT BTADR FROM db1 WHERE CONFERENCE <> -1)";
}

// The day of the team's previous game of the season: the later of its last home and last away
// game before this one, each one step down its index.
inline std::string previousDay(const std::string& team, const std::string& s)
{
    auto last = [&](const char* side) {
        return std::string("ifnull((SELECT max(p.GDate) FROM sched p WHERE p.") + side + " = " + team + " AND p.Season = " + s
               + ".Season AND p.GDate < " + s + ".GDate), '')";
    };
    return "nullif(max(" + last("HTEAMADR") + ", " + last("ATEAMADR") + "), '')";
}

inline std::string rest(const std::string& team, const std::string& s, int kind)
{
    return " AND julianday(" + s + ".GDate) - julianday(" + previousDay(team, s) + ")" + (kind == 1 ? " = 1" : " >= 4");
}

inline std::string restStandings(const Picks& p, int kind)
{
    return "SELECT d.TNAME, count(*), sum(i.sFnl > j.sFnl), sum(i.sFnl < j.sFnl), sum(i.sFnl = j.sFnl),"
           " 100.0 * sum(i.sFnl > j.sFnl) / (sum(i.sFnl > j.sFnl) + sum(i.sFnl < j.sFnl)), avg(i.sFnl - j.sFnl),"
           " avg(i.sFnl), avg(j.sFnl)"
           " FROM db1 d JOIN " + ts(p) + " i ON i.STEAMADR = d.BTADR JOIN sched s ON s.GKey = i.TGKEY JOIN " + ts(p)
           + " j ON j.TGKEY = i.TGKEY AND j.VTEAMADR = d.BTADR WHERE 1" + exhibitionLeftOut("s") + rest("d.BTADR", "s", kind)
           + " GROUP BY d.TNAME";
}

inline std::string restGameList(const Picks& p, const QuerySubjects& x, int kind)
{
    const std::string t = ts(p);
    return "SELECT s.Season, s.GKey, s.GDate, a.TNAME, b.TNAME, i.sFnl, j.sFnl, l.GFora / 10.0, m.sFnl - n.sFnl,"
           " l.GTotal / 10.0, m.sFnl + n.sFnl FROM db1 c JOIN " + text(p.season.SeasonLineTable)
           + " l ON l.LSTEAMADR = c.BTADR JOIN sched s ON s.GKey = l.LGkey JOIN db1 a ON a.BTADR = s.HTEAMADR"
             " JOIN db1 b ON b.BTADR = s.ATEAMADR JOIN " + t + " i ON i.TGKEY = s.GKey AND i.STEAMADR = a.BTADR JOIN " + t
           + " j ON j.TGKEY = s.GKey AND j.STEAMADR = b.BTADR JOIN " + t + " m ON m.TGKEY = s.GKey AND m.STEAMADR = c.BTADR JOIN "
           + t + " n ON n.TGKEY = s.GKey AND n.VTEAMADR = c.BTADR WHERE c.TNAME = " + quoted(x.team)
           + " AND (c.BTADR = a.BTADR OR c.BTADR = b.BTADR)" + exhibitionLeftOut("s") + rest("c.BTADR", "s", kind);
}

// The default panel's columns and rating over the player's rows (per game or per minute), each
// player's rows grouped first and then joined to the player, his position and his team.
inline std::string fantasy(const Picks& p, const std::string& period, bool perMinute)
{
    const std::string fgp = "100 * (avg(FGM) / avg(FGA + 0.001))", ftp = "100 * (avg(FTM) / avg(FTA + 0.001))";
    auto per = [&](const std::string& e) { return perMinute ? "48 * (" + e + ") / (-(avg(Mins) = 0) + avg(Mins))" : e; };
    const std::string rated[] = {"avg(FGA) * (" + fgp + " - 45)", "avg(TGM)", "avg(FTA) * (" + ftp + " - 75)", "avg(TReb)",
                                 "avg(Ast)", "-avg(\"To\")", "avg(Stl)", "avg(Blk)", "avg(Pts)"};
    std::string pfm = "(0";
    for (const std::string& r : rated) pfm += " + (" + r + " + 2.5) / 6.0";
    pfm += ") * 100 / 9.0";
    const std::string columns[] = {"count(*)", "avg(Mins)", per("avg(FGA)"), fgp, per("avg(TGM)"), per("avg(FTA)"), ftp,
                                   per("avg(TReb)"), per("avg(Ast)"), per("avg(\"To\")"), per("avg(Stl)"), per("avg(Blk)"),
                                   per("avg(Pts)"), pfm};
    std::string inner, outer;
    for (size_t c = 0; c < std::size(columns); ++c) {
        inner += ", " + columns[c] + " AS c" + std::to_string(c);
        outer += ", g.c" + std::to_string(c);
    }
    return "SELECT g.PADR, b.BPlayer, d.TNAME, b.BPS" + outer + " FROM (SELECT PADR" + inner + " FROM "
           + text(p.season.SeasonPlayerTable) + " WHERE PGKey IN (SELECT GKey FROM sched WHERE Season = "
           + text(p.season.SeasonIndex) + period + ") GROUP BY PADR) g JOIN plb b ON b.BADR = g.PADR"
           " JOIN plpos q ON q.PPS = b.BPS JOIN db1 d ON d.BTADR = b.PTADR"
           " WHERE b.BW < 0 OR q.P1 = 1 OR q.P2 = 1 OR q.P3 = 1 OR q.P4 = 1 OR q.P5 = 1";
}

inline std::string chartAllSeasons(const Picks& p, const QuerySubjects& x)
{
    const QStringList players = p.season.AllSeasonPlayerTables.split(QLatin1Char(','));
    const QStringList teams = p.season.AllSeasonTeamTables.split(QLatin1Char(','));
    std::string sql;
    for (int k = 0; k < players.size(); ++k) {
        if (!sql.empty()) sql += " UNION ALL ";
        sql += "SELECT Player, Pts, b.TNAME, GDate, TReb, Ast, GKey, FGM, Mins, i.sFnl, j.sFnl, FGA, OReb, \"To\" FROM "
               + text(players[k]) + " JOIN sched ON GKey = PGKey JOIN " + text(teams[k]) + " i ON i.TGKEY = PGKey AND i.STEAMADR = PTEAMADR JOIN "
               + text(teams[k]) + " j ON j.TGKEY = PGKey AND j.STEAMADR = WTEAMADR JOIN db1 b ON b.BTADR = WTEAMADR"
               " WHERE PADR = " + num(x.otherPlayer) + " AND PTEAMADR IN (SELECT BTADR FROM db1) AND b.TNAME = " + quoted(x.otherTeam);
    }
    return sql;
}

} // namespace floors

// The floors by the name of the text in the program's list.
inline std::map<std::string, std::string> queryFloors(const Picks& p, const QuerySubjects& x)
{
    const QDate last = x.lastDay;
    const std::string month = " AND GDate BETWEEN '" + text(last.addMonths(-1).addDays(1).toString(Qt::ISODate)) + "' AND '"
                              + text(last.toString(Qt::ISODate)) + "'";
    std::map<std::string, std::string> f;
    for (int kind : {1, 2}) {
        f["line standings measure 0 rest " + std::to_string(kind) + " arena 0"] = floors::restStandings(p, kind);
        f["standings game list rest " + std::to_string(kind) + " arena 0"] = floors::restGameList(p, x, kind);
    }
    f["fantasy main base 1 arena 0 period none"] = floors::fantasy(p, "", false);
    f["fantasy main base 0 arena 0 period month"] = floors::fantasy(p, month, true);
    f["player chart all seasons arena 0"] = floors::chartAllSeasons(p, x);
    return f;
}

} // namespace zorvex
