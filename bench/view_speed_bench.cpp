// Each view's query text run as the program runs it (Connection::query: translation, the
// league's indexes, fetching into a ResultSet) against the best form of the same question
// written for SQLite by hand (stepped and every value read), on two generated leagues: one of
// three seasons and one of twenty (the views read their fullest season). The rows of the two
// are checked equal first (as sets: the views sort in the grid where the text does not).
// Prints, per league and view, the best time of both and their ratio; the goal is at most 1.5.
// Run by hand:
//   build/bench/view_speed_bench [--benchmark_filter=...]
// Then a season reload of the whole window (offscreen, every view's step) in CPU ms, on the
// fullest season of the three-season league; the goal is at most 60 ms.
// Set ZORVEX_BENCH_NO_REWRITES=1 to run the texts without the translator's rewrites.
// Then every text that reads of the program's list of query texts, on the same picks, with the
// translator's rewrites against without them: a new query is timed as soon as it is listed.
#include "BenchLeague.h"
#include "BestTimeReporter.h"
#include "league/LeagueSession.h"
#include "program/MainWindow.h"
#include "app/Notifier.h"
#include "app/Shell.h"
#include "cli/Commands.h"
#include "data/JetTranslator.h"
#include "data/SqlText.h"
#include "league/BoxScoreQueries.h"
#include "league/QueryTextList.h"
#include "league/ProfileQueries.h"
#include "league/GameQueries.h"
#include "league/LineQueries.h"
#include "league/PlayerQueries.h"
#include "league/RosterQueries.h"
#include "web/WebEngineSetup.h"

#include <QApplication>
#include <QDate>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>
#include <sqlite3.h>

#include <algorithm>
#include <cstdio>
#include <ctime>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace zorvex {
namespace {

// main joins jet's lines with newlines and runs them through Connection::query. It prepares hand's
// text on the league's own SQLite handle, and the two must give the same rows.
struct ViewCase {
    const char* name;
    std::function<QStringList(const Picks&)> jet;
    std::function<std::string(const Picks&)> hand;
};


// The aggregates of the player table and the rosters, per player, over the rows given.
std::string playerAverages(const std::string& rows)
{
    // rows follows FROM, so it may be a bare table name or a table followed by a WHERE clause.
    // sum(FGA) > 30 and sum(FTA) > 30 give 0 or 1, which averageColumns multiplies into the
    // percentages. Adding 0.001 to FGA and FTA keeps the divisor from being zero and makes the
    // division real.
    return "SELECT PADR, count(*) AS n, avg(Mins) AS mins, sum(FGA) > 30 AS manyFG, avg(FGM) AS fgm,"
           " avg(FGA + 0.001) AS fga1, avg(TGM) AS tgm, sum(FTA) > 30 AS manyFT, avg(FTM) AS ftm,"
           " avg(FTA + 0.001) AS fta1, avg(TReb) AS treb, avg(Ast) AS ast, avg(\"To\") AS tov, avg(Stl) AS stl,"
           " avg(Blk) AS blk, avg(Pts) AS pts, avg(FGA) AS fga, avg(FTA) AS fta FROM " + rows + " GROUP BY PADR";
}

// This needs the aliases p (plb), d (db1) and g (playerAverages). The last column is 0 unless the
// player has more than 2 games. With n = 3, pts 20, treb 5, ast 4, stl 1, blk 1, fga 15, fgm 7,
// fta 4, ftm 3 and tov 2, it gives 20 + 5 + 4 + 1 + 1 - 8 - 1 - 2 = 20.
std::string averageColumns()
{
    return "p.BPlayer || ' [' || p.BPS || '] ', '       ' || d.TNAME, g.n, g.mins,"
           " g.manyFG * g.fgm / g.fga1 * 100, g.tgm, g.manyFT * g.ftm / g.fta1 * 100, g.treb, g.ast, g.tov, g.stl, g.blk,"
           " g.pts, (g.n > 2) * (g.pts + g.treb + g.ast + g.stl + g.blk - (g.fga - g.fgm) - (g.fta - g.ftm) - g.tov)";
}

// teams is appended to the WHERE clause, so it must be empty or start with " AND". The season team
// table is joined twice, as the home row i and the away row j, matched by STEAMADR. The last
// column adds both sides' overtime.
std::string gameListing(const Picks& p, const std::string& teams)
{
    const std::string ts = text(p.season.SeasonTeamTable);
    return "SELECT s.Season, s.GKey, s.GDate, a.TNAME, b.TNAME, i.sFnl, j.sFnl, i.sOT + j.sOT FROM sched s"
           " JOIN " + ts + " i ON i.TGKEY = s.GKey AND i.STEAMADR = s.HTEAMADR"
           " JOIN " + ts + " j ON j.TGKEY = s.GKey AND j.STEAMADR = s.ATEAMADR"
           " JOIN db1 a ON a.BTADR = s.HTEAMADR JOIN db1 b ON b.BTADR = s.ATEAMADR"
           " WHERE s.Season = " + text(p.season.SeasonIndex) + teams + " ORDER BY s.GKey";
}

// A subquery for the team's key by name. If no name matches, it gives NULL and the view's hand
// form finds no rows, which main treats as a failure.
std::string keyOf(const QString& team) { return "(SELECT BTADR FROM db1 WHERE TNAME = " + quoted(team) + ")"; }

const ViewCase kViews[] = {
    {"league player table", [](const Picks& p) { return PlayerQueries::playerTable(p.season.SeasonPlayerTable); },
     [](const Picks& p) {
         return "SELECT " + averageColumns() + ", p.BH, p.BW, p.BDOF, g.PADR, d.BTADR FROM ("
                + playerAverages(text(p.season.SeasonPlayerTable)) + ") g JOIN plb p ON p.BADR = g.PADR"
                + " JOIN db1 d ON d.BTADR = p.PTADR";
     }},
    {"season results",
     [](const Picks& p) { return GameQueries::seasonResults(p.season.SeasonIndex, p.season.SeasonTeamTable); },
     [](const Picks& p) { return gameListing(p, ""); }},
    {"team games",
     [](const Picks& p) { return GameQueries::teamGames(p.season.SeasonIndex, p.season.SeasonTeamTable, p.team); },
     [](const Picks& p) {
         // This keeps games where the team is either side.
         return gameListing(p, " AND (s.HTEAMADR = " + keyOf(p.team) + " OR s.ATEAMADR = " + keyOf(p.team) + ")");
     }},
    {"head-to-head",
     [](const Picks& p) {
         return GameQueries::headToHead(p.season.SeasonIndex, p.season.SeasonTeamTable, p.team, p.opponent);
     },
     [](const Picks& p) {
         // Both sides must be one of the two teams. Since a game has two different teams, only
         // games between the pair remain.
         return gameListing(p, " AND s.HTEAMADR IN (" + keyOf(p.team) + ", " + keyOf(p.opponent) + ") AND s.ATEAMADR IN ("
                                   + keyOf(p.team) + ", " + keyOf(p.opponent) + ")");
     }},
    {"roster current",
     [](const Picks& p) { return RosterQueries::roster(p.season.SeasonPlayerTable, p.team, RosterQueries::Kind::Current); },
     [](const Picks& p) {
         // The players are those whose current team (plb.PTADR) is this one. Their averages cover
         // all their rows in the season table, whatever team those rows were for.
         const std::string ps = text(p.season.SeasonPlayerTable);
         return "SELECT " + averageColumns()
                + ", p.BH, p.BW, p.BDOF, g.PADR, q.P1, q.P2, q.P3, q.P4, q.P5, d.BTADR FROM db1 d"
                  " JOIN plb p ON p.PTADR = d.BTADR JOIN plpos q ON q.PPS = p.BPS JOIN ("
                + playerAverages(ps + " WHERE PADR IN (SELECT BADR FROM plb WHERE PTADR = " + keyOf(p.team) + ")")
                + ") g ON g.PADR = p.BADR WHERE d.TNAME = " + quoted(p.team);
     }},
    {"roster history",
     [](const Picks& p) { return RosterQueries::roster(p.season.SeasonPlayerTable, p.team, RosterQueries::Kind::History); },
     [](const Picks& p) {
         // The averages cover only the rows a player played for this team (PTEAMADR), whatever
         // their current team. db1 is joined by name to give the team columns.
         const std::string ps = text(p.season.SeasonPlayerTable);
         return "SELECT " + averageColumns()
                + ", p.BH, p.BW, p.BDOF, g.PADR, q.P1, q.P2, q.P3, q.P4, q.P5, d.BTADR FROM ("
                + playerAverages(ps + " WHERE PTEAMADR = " + keyOf(p.team))
                + ") g JOIN plb p ON p.BADR = g.PADR JOIN plpos q ON q.PPS = p.BPS JOIN db1 d ON d.TNAME = "
                + quoted(p.team);
     }},
    {"box score quarters",
     [](const Picks& p) {
         return BoxScoreQueries::quarters(BoxScoreQueries::seasonDigits(p.season.SeasonIndex), p.game, p.home, p.away);
     },
     [](const Picks& p) {
         const std::string ts = text(p.season.SeasonTeamTable);
         auto part = [&](const QString& team, int nbr) {
             return "SELECT TNAME, sQ1, sQ2, sQ3, sQ4, sOT, sFnl, " + num(nbr) + ", BTADR FROM " + ts
                    + " JOIN db1 ON BTADR = STEAMADR WHERE TGKEY = " + num(p.game) + " AND TNAME = " + quoted(team);
         };
         // The home part carries 1 and the away part 2 in the eighth column, so ORDER BY 8 puts
         // home first.
         return part(p.home, 1) + " UNION ALL " + part(p.away, 2) + " ORDER BY 8";
     }},
    {"box score players",
     [](const Picks& p) {
         return BoxScoreQueries::players(BoxScoreQueries::seasonDigits(p.season.SeasonIndex), p.game, p.home,
                                         BoxScoreQueries::Side::Home);
     },
     [](const Picks& p) {
         // jet_str must be a function known to the league's SQLite handle. If it is not, the
         // prepare in main fails and the program stops.
         return "SELECT Player, Mins, jet_str(FGM) || ' -' || jet_str(FGA), jet_str(TGM) || ' -' || jet_str(TGA),"
                " jet_str(FTM) || ' -' || jet_str(FTA), TReb, Ast, \"To\", Stl, Blk, Pf, Pts, PADR, PSB FROM "
                + text(p.season.SeasonPlayerTable) + " WHERE PGKey = " + num(p.game) + " AND PTEAMADR = " + keyOf(p.home)
                + " ORDER BY PSB";
     }},
    {"standings east", [](const Picks& p) { return RosterQueries::standings(p.season.SeasonTeamTable, 1); },
     [](const Picks& p) {
         const std::string ts = text(p.season.SeasonTeamTable);
         // i is the team's own row in a game, and j is the row of the same game whose opponent is
         // this team. The percentage is computed as real: 30 wins and 20 losses give 100 * 30 / 50
         // = 60.0. With no decided games, the integer zero divisor gives NULL in SQLite. Rows sort
         // by that percentage, highest first.
         return "SELECT '          ' || TNAME, count(*), sum(i.sFnl > j.sFnl), sum(i.sFnl < j.sFnl),"
                " 100 * CAST(sum(i.sFnl > j.sFnl) AS REAL) / (sum(i.sFnl > j.sFnl) + sum(i.sFnl < j.sFnl)),"
                " avg(i.sFnl), avg(j.sFnl), BTADR FROM db1 JOIN " + ts + " i ON i.STEAMADR = BTADR JOIN " + ts
                + " j ON j.TGKEY = i.TGKEY AND j.VTEAMADR = BTADR JOIN sched ON GKey = i.TGKEY WHERE CONFERENCE = 1"
                  " GROUP BY BTADR ORDER BY 5 DESC";
     }},
    {"calendar", [](const Picks& p) { return GameQueries::calendar(p.season.SeasonIndex); },
     [](const Picks& p) {
         return "SELECT GKey, GDate, a.TNAME, b.TNAME FROM sched JOIN db1 a ON a.BTADR = HTEAMADR JOIN db1 b ON b.BTADR = ATEAMADR"
                " WHERE Season = " + text(p.season.SeasonIndex) + " ORDER BY GKey";
     }},
    {"profile game log", [](const Picks& p) { return ProfileQueries::gameLog(p.season.SeasonPlayerTable, p.season.SeasonTeamTable, p.player); },
     [](const Picks& p) {
         // Adding 0.001 keeps 0 of 0 at a percentage of 0 rather than a zero divisor. Rows join
         // db1 on WTEAMADR.
         return "SELECT GDate, TNAME, Mins, jet_str(FGM) || ' -' || jet_str(FGA), 100 * FGM / (FGA + 0.001),"
                " jet_str(TGM) || ' -' || jet_str(TGA), 100 * TGM / (TGA + 0.001), jet_str(FTM) || ' -' || jet_str(FTA),"
                " 100 * FTM / (FTA + 0.001), TReb, Ast, \"To\", Stl, Blk, Pf, Pts, GKey FROM "
                + text(p.season.SeasonPlayerTable) + " JOIN sched ON GKey = PGKey JOIN db1 ON BTADR = WTEAMADR WHERE PADR = "
                + num(p.player) + " ORDER BY GKey";
     }},
    {"day list", [](const Picks& p) { return GameQueries::dayList(p.day, GameQueries::DayStep::Open); },
     [](const Picks& p) {
         // GDate is compared with the day as an ISO text 'YYYY-MM-DD'.
         return "SELECT GKey, GDate, a.TNAME, b.TNAME FROM sched JOIN db1 a ON a.BTADR = HTEAMADR JOIN db1 b ON b.BTADR = ATEAMADR"
                " WHERE GDate = '" + text(p.day.toString(Qt::ISODate)) + "' ORDER BY GKey";
     }},
    {"head-to-head all seasons",
     [](const Picks& p) { return allSeasonHeadToHead(p.season.AllSeasonTeamTables, p.team, p.opponent); },
     [](const Picks& p) {
         // There is one SELECT per comma-separated season team table. sched is not filtered by
         // season, and the join on TGKEY keeps only the games in that table. ORDER BY 2 sorts the
         // union by GKey.
         std::string sql;
         for (const QString& ts : p.season.AllSeasonTeamTables.split(QLatin1Char(','))) {
             if (!sql.empty()) sql += " UNION ALL ";
             sql += "SELECT s.Season, s.GKey, s.GDate, a.TNAME, b.TNAME, i.sFnl, j.sFnl FROM sched s"
                    " JOIN " + text(ts) + " i ON i.TGKEY = s.GKey AND i.STEAMADR = s.HTEAMADR"
                    " JOIN " + text(ts) + " j ON j.TGKEY = s.GKey AND j.STEAMADR = s.ATEAMADR"
                    " JOIN db1 a ON a.BTADR = s.HTEAMADR JOIN db1 b ON b.BTADR = s.ATEAMADR"
                    " WHERE s.HTEAMADR IN (" + keyOf(p.team) + ", " + keyOf(p.opponent) + ") AND s.ATEAMADR IN ("
                    + keyOf(p.team) + ", " + keyOf(p.opponent) + ")";
         }
         return sql + " ORDER BY 2";
     }},
};

// This is the process's CPU time, so time spent waiting is not counted.
double cpuMs()
{
    timespec t{};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &t);
    return double(t.tv_sec) * 1000.0 + double(t.tv_nsec) / 1.0e6;
}

// The window started on the league and turned to the season (its SInDEX), then that season
// reloaded again and again: the best of the rounds' CPU time per reload.
void measureSeasonReload(const QString& root, int season, bool rewrites)
{
    LeagueSession session(root);
    RecordingNotifier notifier;
    MainWindow window(session, notifier);
    // On a failed start-up, only the message is printed and no reload line appears.
    if (!window.startUp(QStringLiteral("NBA"), QDate(2026, 12, 13))) {
        std::fprintf(stderr, "season reload: the start-up failed\n");
        return;
    }
    // The rewrites setting is applied after start-up, so start-up itself runs with the
    // connections' default.
    session.database().read().setRewrites(rewrites);
    session.database().write().setRewrites(rewrites);
    // The index passed is one less than the season's SeasonIndex.
    window.shell().selectSeason(season - 1);  // translations and statements made once, as after a start-up
    double best = 1e9;
    // This runs 5 rounds of 5 reloads and keeps the best average: 5 reloads taking 250 ms give 50
    // ms.
    for (int round = 0; round < 5; ++round) {
        const int reloads = 5;
        const double start = cpuMs();
        for (int k = 0; k < reloads; ++k) window.shell().seasonReload();
        best = std::min(best, (cpuMs() - start) / reloads);
    }
    std::printf("\nseason reload, 3 seasons (%s): %.1f ms CPU (goal <= 60)\n", text(session.context().SeasonName).c_str(),
                best);
}

} // namespace
} // namespace zorvex

int main(int argc, char** argv)
{
    using namespace zorvex;
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    WebEngineSetup::beforeApplication();
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    // Rewrites stay on unless the variable holds a non-empty value.
    const bool rewrites = qEnvironmentVariableIsEmpty("ZORVEX_BENCH_NO_REWRITES");
    // Both leagues live in this folder until main returns. measureSeasonReload reopens "three"
    // before then.
    QTemporaryDir dir;
    std::vector<League> leagues;
    leagues.push_back(openLeague("3 seasons", buildLeague(dir.filePath("three"), 3)));
    leagues.push_back(openLeague("20 seasons", buildLeague(dir.filePath("twenty"), 20)));
    std::vector<sqlite3_stmt*> statements;
    struct Pair {
        std::string name;
        Connection* connection;
        QString jet;
        sqlite3_stmt* hand;
    };
    // The lambdas below capture references to the elements of this vector. It is filled completely
    // before any registration, so those references do not move.
    std::vector<Pair> pairs;
    for (League& league : leagues) {
        Connection& read = league.session->database().read();
        // Both the row check and the timed program runs use this read connection, so both follow
        // the rewrites setting.
        read.setRewrites(rewrites);
        for (const ViewCase& view : kViews) {
            const QString jet = view.jet(league.picks).join(QLatin1Char('\n'));
            const std::string hand = view.hand(league.picks);
            sqlite3_stmt* stmt = nullptr;
            if (sqlite3_prepare_v2(league.hand, hand.c_str(), -1, &stmt, nullptr) != SQLITE_OK) {
                std::fprintf(stderr, "%s: %s\n%s\n", view.name, sqlite3_errmsg(league.hand), hand.c_str());
                return 1;
            }
            statements.push_back(stmt);
            // Rows are compared as sorted sets. An empty result fails too, since a match of no
            // rows proves nothing.
            std::vector<std::string> viaJet = jetRows(read.query(jet)), viaHand;
            stepAll(stmt, &viaHand);
            std::sort(viaJet.begin(), viaJet.end());
            std::sort(viaHand.begin(), viaHand.end());
            if (viaJet != viaHand || viaJet.empty()) {
                std::fprintf(stderr, "%s, %s: the two give different rows (%zu and %zu)\n", league.name.c_str(), view.name,
                             viaJet.size(), viaHand.size());
                // This prints up to the first three rows of each sorted list, with "-" once one of
                // them runs out.
                for (size_t r = 0; r < std::min<size_t>(3, std::max(viaJet.size(), viaHand.size())); ++r)
                    std::fprintf(stderr, "  jet  %s\n  hand %s\n", r < viaJet.size() ? viaJet[r].c_str() : "-",
                                 r < viaHand.size() ? viaHand[r].c_str() : "-");
                return 1;
            }
            pairs.push_back({league.name + " / " + view.name, &read, jet, stmt});
        }
    }
    // Every text that reads of the program's list, with the rewrites and without them.
    struct Listed {
        std::string name;
        Connection* rewritten;
        // This is a connection of its own with rewrites off. rewritten shares the league's read
        // connection, so with ZORVEX_BENCH_NO_REWRITES set, both sides run without rewrites.
        std::unique_ptr<Connection> plain;
        QString jet;
    };
    // The entries are held by pointer so the address each lambda captures stays fixed while the
    // vector grows.
    std::vector<std::unique_ptr<Listed>> listed;
    for (League& league : leagues) {
        const QuerySubjects subjects = subjectsOf(league);
        Connection& read = league.session->database().read();
        for (const QueryText& text : everyQueryText(league.picks.season, subjects)) {
            if (text.kind != QueryText::Kind::Read) continue;
            auto entry = std::make_unique<Listed>();
            entry->name = league.name + " / " + text.name;
            entry->rewritten = &read;
            entry->plain = std::make_unique<Connection>(league.session->database().file(), Connection::Mode::ReadOnly);
            entry->plain->setRewrites(false);
            entry->jet = text.lines.join(QLatin1Char('\n'));
            listed.push_back(std::move(entry));
        }
    }
    // These are registered before the view pairs, so they run first.
    for (const auto& entry : listed) {
        const Listed* e = entry.get();
        benchmark::RegisterBenchmark((e->name + "/rewritten").c_str(), [e](benchmark::State& state) {
            for (auto _ : state) benchmark::DoNotOptimize(e->rewritten->query(e->jet).rowCount());
        })->MinTime(0.02)->Unit(benchmark::kMillisecond);
        benchmark::RegisterBenchmark((e->name + "/as written").c_str(), [e](benchmark::State& state) {
            for (auto _ : state) benchmark::DoNotOptimize(e->plain->query(e->jet).rowCount());
        })->MinTime(0.02)->Unit(benchmark::kMillisecond);
    }
    // A program run and its hand form take turns for three rounds. The lookups below use each name
    // without its #round suffix.
    for (int round = 1; round <= 3; ++round) {
        for (const Pair& pair : pairs) {
            const std::string suffix = "#" + std::to_string(round);
            benchmark::RegisterBenchmark((pair.name + "/program" + suffix).c_str(), [&pair](benchmark::State& state) {
                for (auto _ : state) benchmark::DoNotOptimize(pair.connection->query(pair.jet).rowCount());
            })->MinTime(0.05)->Unit(benchmark::kMillisecond);
            benchmark::RegisterBenchmark((pair.name + "/hand" + suffix).c_str(), [&pair](benchmark::State& state) {
                for (auto _ : state) stepAll(pair.hand, nullptr);
            })->MinTime(0.05)->Unit(benchmark::kMillisecond);
        }
    }
    BestTimeReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    std::printf("\n%-42s %10s %10s %8s   (goal <= 1.5; rewrites %s)\n", "league / view", "program ms", "hand ms", "ratio",
                rewrites ? "on" : "off");
    for (const Pair& pair : pairs) {
        const auto program = reporter.times.find(pair.name + "/program");
        const auto hand = reporter.times.find(pair.name + "/hand");
        // A view is left out of the table when either time is missing, as when --benchmark_filter
        // skipped it.
        if (program == reporter.times.end() || hand == reporter.times.end()) continue;
        // The ratio is program time over hand time: 3.0 ms against 2.0 ms gives 1.50, the goal's
        // edge.
        std::printf("%-42s %10.3f %10.3f %8.2f\n", pair.name.c_str(), program->second, hand->second,
                    program->second / hand->second);
    }
    std::printf("\n%-60s %10s %10s %8s\n", "league / listed text", "rewritten", "as written", "ratio");
    for (const auto& entry : listed) {
        const auto rewritten = reporter.times.find(entry->name + "/rewritten");
        const auto plain = reporter.times.find(entry->name + "/as written");
        if (rewritten == reporter.times.end() || plain == reporter.times.end()) continue;
        std::printf("%-60s %10.3f %10.3f %8.2f\n", entry->name.c_str(), rewritten->second, plain->second,
                    rewritten->second / plain->second);
    }
    // The statements are finalized before the handles they were prepared on are closed.
    for (sqlite3_stmt* s : statements) sqlite3_finalize(s);
    for (League& league : leagues) sqlite3_close(league.hand);
    // The reload runs last, after the tables, on the three-season league's fullest season.
    measureSeasonReload(dir.filePath("three"), leagues.front().picks.season.SeasonIndex.toInt(), rewrites);
    benchmark::Shutdown();
    return 0;
}
