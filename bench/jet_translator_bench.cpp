// Translated view queries against the same queries written for SQLite by hand, on a
// generated season of 30 teams (1230 games). Prints the ratio jet/hand of each pair (best CPU
// time of interleaved rounds) and of SQLite's virtual machine steps; the goal is at most 1.05.
// Run by hand:
//   build-*/bench/jet_translator_bench
// On a machine shared with other work the times scatter by several per cent either way; the
// step counts do not. For exact instruction counts of one statement, run it under
// valgrind --tool=callgrind with collection toggled on a function that steps it.
#include "BestTimeReporter.h"
#include "data/JetTranslator.h"
#include "data/Schema.h"

#include <benchmark/benchmark.h>
#include <sqlite3.h>

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <map>
#include <string>
#include <vector>

namespace zorvex {
namespace {

// A fixed-seed linear congruential generator, so every run builds the same season.
class Random {
public:
    // The high bits of the state are taken (shifted by 33) before the modulo, giving values
    // 0..n-1.
    int below(int n) { return int((next() >> 33) % std::uint64_t(n)); }
    // Both ends are included, so between(1, 29) gives 1 to 29.
    int between(int low, int high) { return low + below(high - low + 1); }

private:
    // Each call advances the 64-bit state with wraparound and returns the new state.
    std::uint64_t next() { return state_ = state_ * 6364136223846793005ULL + 1442695040888963407ULL; }
    std::uint64_t state_ = 20090131;
};

// Any failure prints SQLite's message, or "?" when there is none, with the text, then ends the
// process.
void exec(sqlite3* db, const std::string& sql)
{
    char* error = nullptr;
    if (sqlite3_exec(db, sql.c_str(), nullptr, nullptr, &error) != SQLITE_OK) {
        std::fprintf(stderr, "%s\n%s\n", error ? error : "?", sql.c_str());
        sqlite3_free(error);
        std::exit(1);
    }
}

std::string isoDay(int dayOfSeason)
{
    // Days from 2008-10-28; months of 30 days are enough for distinct, ordered dates.
    const int month = 10 + (27 + dayOfSeason) / 30, day = 1 + (27 + dayOfSeason) % 30;
    char buffer[16];
    std::snprintf(buffer, sizeof buffer, "%04d-%02d-%02d", 2008 + (month - 1) / 12, (month - 1) % 12 + 1, day);
    return buffer;
}

// One season of a league of 30 teams with 15 players each.
void buildSeason(sqlite3* db)
{
    // Tables for seasons 1 and 2 are both made, because the all-season texts read ts02 beside
    // ts01.
    Schema::createLeagueTables(db);
    Schema::createSeasonTables(db, 1);
    Schema::createSeasonTables(db, 2);
    Random r;
    exec(db, "BEGIN");
    // The two db2 rows name each season's player, team and line tables.
    exec(db, "INSERT INTO db2 VALUES (1, 'Season 1', 'S1', 'ps01', 'ts01', 'ls01'), (2, 'Season 2', 'S2', 'ps02', 'ts02', 'ls02')");
    const char* positions[] = {"PG", "SG", "SF", "PF", "C", "G", "F", "GF", "FC"};
    // Each position gets five flags in the order P1..P5. Single positions set one flag, and
    // combined ones such as "G" set two.
    const int flags[][5] = {{1, 0, 0, 0, 0}, {0, 1, 0, 0, 0}, {0, 0, 1, 0, 0}, {0, 0, 0, 1, 0}, {0, 0, 0, 0, 1},
                            {1, 1, 0, 0, 0}, {0, 0, 1, 1, 0}, {0, 1, 1, 0, 0}, {0, 0, 0, 1, 1}};
    for (int p = 0; p < 9; ++p)
        exec(db, "INSERT INTO plpos VALUES ('" + std::string(positions[p]) + "', " + std::to_string(flags[p][0]) + ", "
                     + std::to_string(flags[p][1]) + ", " + std::to_string(flags[p][2]) + ", " + std::to_string(flags[p][3])
                     + ", " + std::to_string(flags[p][4]) + ")");
    // Each team's first values are t % 2 and (t - 1) / 5, so odd teams get 1 and each block of
    // five teams shares the second value.
    for (int t = 1; t <= 30; ++t) {
        exec(db, "INSERT INTO db1 VALUES (" + std::to_string(t) + ", 'Team " + std::to_string(t) + "', " + std::to_string(t % 2)
                     + ", " + std::to_string((t - 1) / 5) + ")");
        for (int k = 0; k < 15; ++k) {
            // Player ids are t * 100 + k with k below 15, so team 7's players are 700 to 714 and
            // no two teams share an id.
            const int id = t * 100 + k;
            exec(db, "INSERT INTO plb VALUES (" + std::to_string(id) + ", 'Player " + std::to_string(id) + "', " + std::to_string(t)
                         + ", '" + positions[k % 9] + "', " + std::to_string(r.between(180, 220)) + ", "
                         + std::to_string(r.between(75, 130)) + ", " + std::to_string(k) + ", '19"
                         + std::to_string(r.between(75, 89)) + "-0" + std::to_string(r.between(1, 9)) + "-1"
                         + std::to_string(r.between(0, 9)) + "')");
        }
    }
    sqlite3_stmt *game, *team, *line, *player;
    // The game's home and away (?4, ?5) are written twice, into the fifth to eighth columns, with
    // 1 fixed between them.
    sqlite3_prepare_v2(db, "INSERT INTO sched VALUES (?1, ?2, ?3, ?4, ?5, 1, ?4, ?5)", -1, &game, nullptr);
    sqlite3_prepare_v2(db, "INSERT INTO ts01 VALUES (?1, ?2, ?3, ?4, ?5, ?6, ?7, ?8, ?9, ?10, ?11, ?12, ?13, ?14, ?15, ?16, ?17, ?18,"
                           " ?19, ?20, ?21, ?22)", -1, &team, nullptr);
    sqlite3_prepare_v2(db, "INSERT INTO ls01 VALUES (?1, ?2, ?3, ?4)", -1, &line, nullptr);
    // The player's team (?4) is written twice, into the fourth and sixth columns.
    sqlite3_prepare_v2(db, "INSERT INTO ps01 VALUES (?1, ?2, ?3, ?4, ?5, ?4, ?6, ?7, ?8, ?9, ?10, ?11, ?12, ?13, ?14, ?15, ?16,"
                           " ?17, ?18, ?19, ?20, ?21)", -1, &player, nullptr);
    // Each insert statement is stepped once and reset so it can be bound and stepped again.
    auto step = [](sqlite3_stmt* s) {
        sqlite3_step(s);
        sqlite3_reset(s);
    };
    for (int g = 1; g <= 1230; ++g) {
        const int home = r.between(1, 30);
        int away = r.between(1, 29);
        // Skipping over `home` gives a uniform away team among the other 29. With home 5, a draw
        // of 5 becomes 6, while a draw of 4 stays 4.
        if (away >= home) ++away;
        sqlite3_bind_int(game, 1, g);
        sqlite3_bind_int(game, 2, 1);
        // g / 8 puts about eight games on each day: games 1 to 7 fall on day 0, and game 8 on day
        // 1.
        const std::string day = isoDay(g / 8);
        sqlite3_bind_text(game, 3, day.c_str(), -1, SQLITE_TRANSIENT);
        sqlite3_bind_int(game, 4, home);
        sqlite3_bind_int(game, 5, away);
        step(game);
        // Total and spread are drawn once per game and shared by the two sides' line rows.
        const int total = r.between(1800, 2200), spread = r.between(-120, 120);
        for (int side = 0; side < 2; ++side) {
            const int self = side ? away : home, other = side ? home : away;
            // Each team row holds the game, the side's team, the other team, four quarters,
            // overtime at index 7, the final at index 8, and thirteen random figures.
            int values[22] = {g, self, other};
            int final = 0;
            for (int q = 0; q < 4; ++q) final += values[3 + q] = r.between(15, 35);
            // About one row in ten gets 5 to 15 overtime points, which are added into the final.
            values[7] = r.below(10) == 0 ? r.between(5, 15) : 0;
            values[8] = final + values[7];
            for (int k = 9; k < 22; ++k) values[k] = r.between(5, 90);
            for (int k = 0; k < 22; ++k) sqlite3_bind_int(team, k + 1, values[k]);
            step(team);
            sqlite3_bind_int(line, 1, g);
            sqlite3_bind_int(line, 2, self);
            // The away side's spread is negated, so the two line rows of a game mirror each other.
            sqlite3_bind_int(line, 3, side ? -spread : spread);
            sqlite3_bind_int(line, 4, total);
            step(line);
            for (int k = 0; k < 10; ++k) {
                // (k + g) % 15 rotates the ten players through the 15 roster spots: game 1 uses
                // spots 1 to 10, and game 2 uses spots 2 to 11.
                const int id = self * 100 + (k + g) % 15;
                sqlite3_bind_int(player, 1, g);
                sqlite3_bind_int(player, 2, id);
                const std::string name = "P." + std::to_string(id);
                sqlite3_bind_text(player, 3, name.c_str(), -1, SQLITE_TRANSIENT);
                sqlite3_bind_int(player, 4, self);
                sqlite3_bind_int(player, 5, other);
                sqlite3_bind_int(player, 6, k + 1);
                // Minutes run from 5.0 to 48.0 in steps of a tenth.
                sqlite3_bind_double(player, 7, r.between(50, 480) / 10.0);
                for (int c = 8; c <= 21; ++c) sqlite3_bind_int(player, c, r.between(0, 12));
                step(player);
            }
        }
    }
    for (sqlite3_stmt* s : {game, team, line, player}) sqlite3_finalize(s);
    // A second season of team rows for the all-season lists: a copy of the first.
    exec(db, "INSERT INTO ts02 SELECT * FROM ts01");
    exec(db, "INSERT INTO ps02 SELECT * FROM ps01");
    exec(db, "COMMIT");
    // ANALYZE gives the planner statistics before any statement is prepared, so both texts of a
    // pair are planned on the same data.
    exec(db, "ANALYZE");
}

// `jet` is a text in the program's query dialect, translated at start-up. `hand` is the same query
// written directly for SQLite.
struct QueryPair {
    const char* name;
    const char* jet;
    const char* hand;
};

// The dialect texts use `+` to join strings, `Abs()` around comparisons, `{d'...'}` date literals,
// and `STR`, `Right` and `Len`. Their hand forms use `||`, bare comparisons, plain date strings,
// `jet_str` and `substr`.
const QueryPair kPairs[] = {
    {"player table",
     "Select BPlayer +' ['+BPS+'] 'as c1, '       '+TNAME as c2,\nCount(*) as c3, Avg(Mins) as c4,\n"
     "(Abs(Sum(FGA)>30))*Avg(FGM)/Avg(FGA+0.001)*100 as c5,\nAvg(TGM) as c6,\n"
     "(Abs(Sum(FTA)>30))*Avg(FTM)/Avg(FTA+0.001)*100 as c7,\nAvg(TReb) as c8,\nAvg(Ast) as c9,\nAvg(To) as c10,\n"
     "Avg(Stl) as c11, Avg(BLk) as c12,\nAvg(Pts) as c13,\n"
     "(Abs(Count(*)>2))*(Avg(Pts)+Avg(TReb)+Avg(Ast)+Avg(Stl)+Avg(BLK)-(Avg(FGA)-Avg(FGM))-(Avg(FTA)-Avg(FTM))-Avg(To)) as c14,\n"
     "BH, BW, BDof, Padr, BTADR\nfrom plb,db1, ps01\nWhere BADR = PADR\nAnd PTADR = BTADR\n"
     "Group by PADR, BPlayer, TNAME, BDOF, BH, BW, BNumber, BPS, BTADR",
     "SELECT BPlayer || ' [' || BPS || '] ' AS c1, '       ' || TNAME AS c2, count(*) AS c3, avg(Mins) AS c4,"
     " (sum(FGA) > 30) * avg(FGM) / avg(FGA + 0.001) * 100 AS c5, avg(TGM) AS c6,"
     " (sum(FTA) > 30) * avg(FTM) / avg(FTA + 0.001) * 100 AS c7, avg(TReb) AS c8, avg(Ast) AS c9, avg(\"To\") AS c10,"
     " avg(Stl) AS c11, avg(Blk) AS c12, avg(Pts) AS c13,"
     " (count(*) > 2) * (avg(Pts) + avg(TReb) + avg(Ast) + avg(Stl) + avg(Blk) - (avg(FGA) - avg(FGM)) - (avg(FTA) - avg(FTM))"
     " - avg(\"To\")) AS c14, BH, BW, BDOF, PADR, BTADR FROM plb, db1, ps01 WHERE BADR = PADR AND PTADR = BTADR"
     " GROUP BY PADR, BPlayer, TNAME, BDOF, BH, BW, BNumber, BPS, BTADR"},
    {"conference standings",
     "Select\n'          '+TNAME as Team,Count(*),Sum(Abs(i.sFnl>j.sFnl)),Sum(Abs(i.sFnl<j.sFnl)),"
     "100*Sum(Abs(i.sFnl>j.sFnl))/(Sum(Abs(i.sFnl>j.sFnl))+Sum(Abs(i.sFnl<j.sFnl))),Avg(i.sFnl),Avg(j.sFnl),BTADR\n"
     "from db1,sched,ts01 i,ts01 j\nWhere Gkey = i.TGkey\nAnd Gkey = j.TGkey\nAnd BTADR = i.STEAMADR\nAnd BTADR = j.VTEAMADR\n"
     "And Conference = 1\nGroup by TNAME,BTADR\n"
     "Order by Sum(Abs(i.sFnl>j.sFnl))/(Sum(Abs(i.sFnl>j.sFnl))+Sum(Abs(i.sFnl<j.sFnl))) Desc",
     "SELECT '          ' || TNAME AS Team, count(*), sum(i.sFnl > j.sFnl), sum(i.sFnl < j.sFnl),"
     " 100.0 * sum(i.sFnl > j.sFnl) / (sum(i.sFnl > j.sFnl) + sum(i.sFnl < j.sFnl)), avg(i.sFnl), avg(j.sFnl), BTADR"
     " FROM db1, sched, ts01 i, ts01 j WHERE GKey = i.TGKEY AND GKey = j.TGKEY AND BTADR = i.STEAMADR AND BTADR = j.VTEAMADR"
     " AND CONFERENCE = 1 GROUP BY TNAME, BTADR"
     " ORDER BY 1.0 * sum(i.sFnl > j.sFnl) / (sum(i.sFnl > j.sFnl) + sum(i.sFnl < j.sFnl)) DESC"},
    {"season results",
     "Select Season, GKEY,GDATE,a.TNAME,b.TNAME,i.SFNL,j.SFNL,i.sOT+j.sOT as OT from sched,db1 a,db1 b,ts01 i,ts01 j\n"
     "Where GKEY = i.TGKEY\nAnd GKEY = j.TGKEY\nAnd i.STeamADR = HTEAMADR\nAnd j.STeamADR = ATEAMADR\n"
     "And a.BTADR = HTEAMADR\nAnd b.BTADR = ATEAMADR\nAND Season = 1\nOrder by Gkey",
     "SELECT Season, GKey, GDate, a.TNAME, b.TNAME, i.sFnl, j.sFnl, i.sOT + j.sOT AS OT FROM sched, db1 a, db1 b, ts01 i, ts01 j"
     " WHERE GKey = i.TGKEY AND GKey = j.TGKEY AND i.STEAMADR = HTEAMADR AND j.STEAMADR = ATEAMADR AND a.BTADR = HTEAMADR"
     " AND b.BTADR = ATEAMADR AND Season = 1 ORDER BY GKey"},
    {"fantasy rating",
     "SELECT PADR,\nBPlayer,\nTNAME,\nBPS,\nCount(*) as GMS,\nAvg(Mins) as MNS,\nAvg(FGA),\n100*(Avg(FGM)/Avg(FGA+0.001)),\n"
     "Avg(TGM),\nAvg(TREB),\nAvg(AST),\nAvg(TO),\nAvg(PTS),\n(0\n"
     "+((Avg(FGA)*(100*(Avg(FGM)/Avg(FGA+0.001))-45))--20.5)/(30.25--20.5)\n+(Avg(TGM)-0)/(4.5-0)\n"
     "+((-1*Avg(TO))--9.5)/(0--9.5)\n+(Avg(PTS)-1.5)/(30-1.5)\n)*100/4\n as PFM\nfrom sched,plb,plpos,db1, ps01\n"
     "Where Gkey = PGkey\nAnd PADR = BADR\nAnd PTADR = BTADR\nAnd BPS = PPS\nAnd sched.Season =01\n"
     "And GDate between{d'2008-10-28'} and {d'2009-04-30'}\nAnd(\n(plb.BW < 0)\nOR (plpos.P1 = 1)\nOR (plpos.P2 = 1)\n"
     "OR (plpos.P3 = 1)\nOR (plpos.P4 = 1)\nOR (plpos.P5 = 1)\n)\nGroup By PADR, BPlayer, TNAME, BPS\nHaving Count(*) >= 0\n"
     "And Avg(Mins)>0\nAND Avg(PTS)>=5",
     "SELECT PADR, BPlayer, TNAME, BPS, count(*) AS GMS, avg(Mins) AS MNS, avg(FGA), 100 * (avg(FGM) / avg(FGA + 0.001)),"
     " avg(TGM), avg(TReb), avg(Ast), avg(\"To\"), avg(Pts),"
     " (0 + ((avg(FGA) * (100 * (avg(FGM) / avg(FGA + 0.001)) - 45)) + 20.5) / (30.25 + 20.5) + (avg(TGM) - 0) / (4.5 - 0)"
     " + ((-1 * avg(\"To\")) + 9.5) / (0 + 9.5) + (avg(Pts) - 1.5) / (30 - 1.5)) * 100 / 4 AS PFM"
     " FROM sched, plb, plpos, db1, ps01 WHERE GKey = PGKey AND PADR = BADR AND PTADR = BTADR AND BPS = PPS AND sched.Season = 1"
     " AND GDate BETWEEN '2008-10-28' AND '2009-04-30' AND (plb.BW < 0 OR plpos.P1 = 1 OR plpos.P2 = 1 OR plpos.P3 = 1"
     " OR plpos.P4 = 1 OR plpos.P5 = 1) GROUP BY PADR, BPlayer, TNAME, BPS"
     " HAVING count(*) >= 0 AND avg(Mins) > 0 AND avg(Pts) >= 5"},
    {"line standings against the spread",
     "Select\nTNAME as Team,Count(*) as ___G,Sum(Abs(i.sFnl+GFora/10>j.sFnl)) as ___W,Sum(Abs(i.sFnl+GFora/10<j.sFnl)) as ___L,"
     "100*Sum(Abs(i.sFnl+GFora/10>j.sFnl))/(Sum(Abs(i.sFnl+GFora/10>j.sFnl))+Sum(Abs(i.sFnl+GFora/10<j.sFnl))) as __ATS,"
     "Avg(i.sFnl+GFora/10) as __SPL,Avg(j.sFnl) as _oScr\nfrom db1,sched,ts01 i,ts01 j,ls01\nWhere Gkey = i.TGkey\n"
     "And Gkey = j.TGkey\nAnd BTADR = i.STEAMADR\nAnd BTADR = j.VTEAMADR\nAnd Gkey = LGkey\nAnd BTADR = LSTEAMADR\n"
     "And sched.HteamADR = BTADR\nGroup by TNAME\n"
     "Order by Sum(Abs(i.sFnl+GFora/10>j.sFnl))/(Sum(Abs(i.sFnl+GFora/10>j.sFnl))+Sum(Abs(i.sFnl+GFora/10<j.sFnl))) Desc",
     "SELECT TNAME AS Team, count(*) AS ___G, sum(i.sFnl + GFora / 10.0 > j.sFnl) AS ___W, sum(i.sFnl + GFora / 10.0 < j.sFnl) AS ___L,"
     " 100.0 * sum(i.sFnl + GFora / 10.0 > j.sFnl) / (sum(i.sFnl + GFora / 10.0 > j.sFnl) + sum(i.sFnl + GFora / 10.0 < j.sFnl))"
     " AS __ATS, avg(i.sFnl + GFora / 10.0) AS __SPL, avg(j.sFnl) AS _oScr FROM db1, sched, ts01 i, ts01 j, ls01"
     " WHERE GKey = i.TGKEY AND GKey = j.TGKEY AND BTADR = i.STEAMADR AND BTADR = j.VTEAMADR AND GKey = LGkey"
     " AND BTADR = LSTEAMADR AND sched.HTEAMADR = BTADR GROUP BY TNAME"
     " ORDER BY 1.0 * sum(i.sFnl + GFora / 10.0 > j.sFnl) / (sum(i.sFnl + GFora / 10.0 > j.sFnl)"
     " + sum(i.sFnl + GFora / 10.0 < j.sFnl)) DESC"},
    {"all-season head-to-head",
     "Select SEASON,GKEY,GDATE,a.TNAME as HTEAM,b.TNAME as ATEAM,i.SFNL,j.SFNL from sched,db1 a,db1 b,ts01 i,ts01 j\n"
     "Where (a.TNAME ='Team 3' OR a.TNAME ='Team 8')\nAND (b.TNAME ='Team 8' OR b.TNAME ='Team 3')\nAND GKEY = i.TGKEY\n"
     "AND GKEY = j.TGKEY\nAnd a.BTADR = i.STEAMADR\nAnd b.BTADR = j.STEAMADR\nAnd a.BTADR = HTEAMADR\nAnd b.BTADR = ATEAMADR\n"
     "Order By GKEY\nUnion\n"
     "Select SEASON,GKEY,GDATE,a.TNAME as HTEAM,b.TNAME as ATEAM,i.SFNL,j.SFNL from sched,db1 a,db1 b,ts02 i,ts02 j\n"
     "Where (a.TNAME ='Team 3' OR a.TNAME ='Team 8')\nAND (b.TNAME ='Team 8' OR b.TNAME ='Team 3')\nAND GKEY = i.TGKEY\n"
     "AND GKEY = j.TGKEY\nAnd a.BTADR = i.STEAMADR\nAnd b.BTADR = j.STEAMADR\nAnd a.BTADR = HTEAMADR\nAnd b.BTADR = ATEAMADR\n"
     "Order By GKEY",
     "SELECT Season, GKey, GDate, a.TNAME AS HTEAM, b.TNAME AS ATEAM, i.sFnl, j.sFnl FROM sched, db1 a, db1 b, ts01 i, ts01 j"
     " WHERE (a.TNAME = 'Team 3' OR a.TNAME = 'Team 8') AND (b.TNAME = 'Team 8' OR b.TNAME = 'Team 3') AND GKey = i.TGKEY"
     " AND GKey = j.TGKEY AND a.BTADR = i.STEAMADR AND b.BTADR = j.STEAMADR AND a.BTADR = HTEAMADR AND b.BTADR = ATEAMADR"
     " UNION SELECT Season, GKey, GDate, a.TNAME, b.TNAME, i.sFnl, j.sFnl FROM sched, db1 a, db1 b, ts02 i, ts02 j"
     " WHERE (a.TNAME = 'Team 3' OR a.TNAME = 'Team 8') AND (b.TNAME = 'Team 8' OR b.TNAME = 'Team 3') AND GKey = i.TGKEY"
     " AND GKey = j.TGKEY AND a.BTADR = i.STEAMADR AND b.BTADR = j.STEAMADR AND a.BTADR = HTEAMADR AND b.BTADR = ATEAMADR"
     " ORDER BY 2"},
    {"box score players",
     "Select Player, Mins, STR(FGM)+' -'+STR(FGA),STR(TGM)+' -'+STR(TGA), STR(FTM)+' -'+STR(FTA), TReb, Ast, To, Stl, Blk, Pf,"
     " Pts, PAdr, PSB from db1,ps01\nWhere PGKey =600\nAnd TNAME ='Team 5'\nAnd PTEAMADR = BTADR\nOrder by PSB",
     "SELECT Player, Mins, jet_str(FGM) || ' -' || jet_str(FGA), jet_str(TGM) || ' -' || jet_str(TGA),"
     " jet_str(FTM) || ' -' || jet_str(FTA), TReb, Ast, \"To\", Stl, Blk, Pf, Pts, PADR, PSB FROM db1, ps01"
     " WHERE PGKey = 600 AND TNAME = 'Team 5' AND PTEAMADR = BTADR ORDER BY PSB"},
    {"chart player list",
     "Select Distinct Player, TName, Right(Player,Len(Player)-2) from db1,ps01\nWhere TName ='Team 7'\nAnd BTADR = PTEAMADR\n"
     "Order by Right(Player,Len(Player)-2)",
     "SELECT DISTINCT Player, TNAME, substr(Player, 3) FROM db1, ps01 WHERE TNAME = 'Team 7' AND BTADR = PTEAMADR"
     " ORDER BY substr(Player, 3)"},
    {"fantasy period with date literals",
     "Select GKey, GDate from sched\nWhere GDate between{d'2009-01-01'} and {d'2009-01-31'}\nOrder by GKey",
     "SELECT GKey, GDate FROM sched WHERE GDate BETWEEN '2009-01-01' AND '2009-01-31' ORDER BY GKey"},
};

// The single in-memory database shared by `prepare`, `planOf` and `main`.
sqlite3* gDb = nullptr;
// Each pair is registered this many times, and the reporter keeps the best round.
constexpr int kRounds = 7;

// Runs a statement to its end; the rows' values are read as a view would read them.
void runAll(benchmark::State& state, sqlite3_stmt* stmt)
{
    // Every iteration resets the statement, so each one runs the query in full.
    for (auto _ : state) {
        sqlite3_reset(stmt);
        std::int64_t cells = 0;
        while (sqlite3_step(stmt) == SQLITE_ROW) {
            for (int c = 0; c < sqlite3_column_count(stmt); ++c) {
                // Text columns add their byte count and all other columns add their integer value.
                // The sum goes to `DoNotOptimize`, so the reading cannot be dropped.
                if (sqlite3_column_type(stmt, c) == SQLITE_TEXT) cells += sqlite3_column_bytes(stmt, c);
                else cells += sqlite3_column_int64(stmt, c);
            }
        }
        benchmark::DoNotOptimize(cells);
    }
}

sqlite3_stmt* prepare(const std::string& sql)
{
    sqlite3_stmt* stmt = nullptr;
    // A text that fails to prepare ends the process with SQLite's message and the text.
    if (sqlite3_prepare_v2(gDb, sql.c_str(), -1, &stmt, nullptr) != SQLITE_OK) {
        std::fprintf(stderr, "prepare failed: %s\n%s\n", sqlite3_errmsg(gDb), sql.c_str());
        std::exit(1);
    }
    return stmt;
}

std::vector<std::string> rowsText(sqlite3_stmt* stmt)
{
    std::vector<std::string> rows;
    sqlite3_reset(stmt);
    while (sqlite3_step(stmt) == SQLITE_ROW) {
        std::string row;
        for (int c = 0; c < sqlite3_column_count(stmt); ++c) {
            char cell[64];
            // Integers and reals both print as doubles with `%.9g`, so a count of 3 on one side
            // matches 3.0 on the other.
            if (sqlite3_column_type(stmt, c) == SQLITE_FLOAT || sqlite3_column_type(stmt, c) == SQLITE_INTEGER) {
                std::snprintf(cell, sizeof cell, "%.9g|", sqlite3_column_double(stmt, c));
                row += cell;
            } else {
                const unsigned char* text = sqlite3_column_text(stmt, c);
                // A null text pointer, as for a NULL column, prints as "NULL".
                row += std::string(text ? reinterpret_cast<const char*>(text) : "NULL") + "|";
            }
        }
        rows.push_back(row);
    }
    return rows;
}

std::string planOf(sqlite3_stmt* stmt)
{
    // Column 3 of each EXPLAIN QUERY PLAN row is its detail text; the lines are joined only to
    // compare the two plans.
    sqlite3_stmt* explain = prepare(std::string("EXPLAIN QUERY PLAN ") + sqlite3_sql(stmt));
    std::string plan;
    while (sqlite3_step(explain) == SQLITE_ROW) plan += std::string(reinterpret_cast<const char*>(sqlite3_column_text(explain, 3))) + "\n";
    sqlite3_finalize(explain);
    return plan;
}

// SQLite's count of virtual machine steps for one full run: a measure of the work that other
// load on the machine does not disturb (work inside a function call counts as one step).
long virtualMachineSteps(sqlite3_stmt* stmt)
{
    sqlite3_reset(stmt);
    // Passing 1 for the reset flag zeroes the counter before the run, and the second call reads
    // the counter and zeroes it again.
    sqlite3_stmt_status(stmt, SQLITE_STMTSTATUS_VM_STEP, 1);
    while (sqlite3_step(stmt) == SQLITE_ROW) {
    }
    // The result is never below 1, so the jet/hand ratio in `main` never divides by zero.
    return std::max(1, sqlite3_stmt_status(stmt, SQLITE_STMTSTATUS_VM_STEP, 1));
}


} // namespace
} // namespace zorvex

int main(int argc, char** argv)
{
    using namespace zorvex;
    benchmark::Initialize(&argc, argv);
    // The season is built in memory, so disk speed does not enter the timings.
    sqlite3_open(":memory:", &gDb);
    buildSeason(gDb);
    // The functions must be registered before any pair is prepared, because the hand texts call
    // `jet_str`.
    JetTranslator::registerFunctions(gDb);
    // The catalog reads the database's schema, and the translator uses it to write the dialect
    // texts for SQLite.
    SqliteCatalog catalog(gDb);
    JetTranslator translator(catalog);
    std::vector<sqlite3_stmt*> statements;
    std::vector<std::pair<sqlite3_stmt*, sqlite3_stmt*>> pairs;
    std::vector<double> vmSteps;
    for (const QueryPair& pair : kPairs) {
        sqlite3_stmt* jet = prepare(translator.translate(QString::fromUtf8(pair.jet)).sql);
        sqlite3_stmt* hand = prepare(pair.hand);
        // The rows are compared as text in row order. A mismatch only warns, and the pair is still
        // timed.
        const auto jetRows = rowsText(jet), handRows = rowsText(hand);
        if (jetRows != handRows)
            std::fprintf(stderr, "warning: %s: the two texts give different rows (%zu and %zu)\n", pair.name, jetRows.size(),
                         handRows.size());
        if (planOf(jet) != planOf(hand)) std::fprintf(stderr, "note: %s: the query plans differ\n", pair.name);
        // The step ratio is measured once per pair before any timing; it is the figure that other
        // load on the machine does not move.
        vmSteps.push_back(double(virtualMachineSteps(jet)) / double(virtualMachineSteps(hand)));
        pairs.emplace_back(jet, hand);
        statements.push_back(jet);
        statements.push_back(hand);
    }
    // The pairs run in interleaved rounds, so that a burst of other work on the machine
    // spoils one round of both sides rather than one side; the best round counts.
    for (int round = 1; round <= kRounds; ++round) {
        for (size_t k = 0; k < pairs.size(); ++k) {
            const std::string name = kPairs[k].name, suffix = "#" + std::to_string(round);
            // Names take the form "name/jet#r" and "name/hand#r". The reporter strips "#r", so the
            // best time of each side is found below under "name/jet" and "name/hand".
            benchmark::RegisterBenchmark((name + "/jet" + suffix).c_str(), runAll, pairs[k].first)->MinTime(0.05);
            benchmark::RegisterBenchmark((name + "/hand" + suffix).c_str(), runAll, pairs[k].second)->MinTime(0.05);
        }
    }
    // Times translation alone of the first pair's dialect text. Its name has no "#", so the
    // reporter keeps it whole.
    benchmark::RegisterBenchmark("translate player table", [&](benchmark::State& state) {
        const QString text = QString::fromUtf8(kPairs[0].jet);
        for (auto _ : state) benchmark::DoNotOptimize(translator.translate(text).sql.size());
    });
    // The default clock is CPU time, which is the figure the ratios below are taken from.
    BestTimeReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    std::printf("\nratio jet/hand (goal <= 1.05)          time    VM steps\n");
    for (size_t k = 0; k < std::size(kPairs); ++k) {
        const QueryPair& pair = kPairs[k];
        const auto jet = reporter.times.find(std::string(pair.name) + "/jet");
        const auto hand = reporter.times.find(std::string(pair.name) + "/hand");
        // A pair is skipped when either side has no time, for example when a benchmark filter left
        // it out.
        if (jet == reporter.times.end() || hand == reporter.times.end()) continue;
        std::printf("  %-36s %.3f   %.3f\n", pair.name, jet->second / hand->second, vmSteps[k]);
    }
    for (sqlite3_stmt* s : statements) sqlite3_finalize(s);
    sqlite3_close(gDb);
    benchmark::Shutdown();
    return 0;
}
