// One run of the fantasy rating engine (season bounds, league bounds and main query with the
// default panel over a full season) against the same figures computed by hand-written SQLite
// statements prepared once. Prints the ratio engine/hand (goal at most 1.5) and the engine's
// time per run (goal under 30 ms). Run by hand:
//   build/bench/fantasy_rating_bench
#include "BestTimeReporter.h"
#include "data/Connection.h"
#include "demo/DemoGenerator.h"
#include "models/FantasyRatingEngine.h"

#include <QDir>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>
#include <sqlite3.h>

#include <cmath>
#include <cstdio>
#include <map>
#include <string>
#include <vector>

namespace zorvex {
namespace {

// The newest season of the demo league, played to its end.
struct League {
    // The temporary folder holds the generated league files; it lives as long as this struct does.
    QTemporaryDir root;
    QString file;
    SeasonContext season;
};

// The league is built on the first call and kept for the whole run, so no benchmark round pays for
// the build.
League& league()
{
    static League* made = [] {
        auto* l = new League;
        DemoGenerator::buildLeague(l->root.path(), QStringLiteral("NBA"), QDate(2027, 6, 30));
        // The database file sits in the league's data folder under the root.
        l->file = QDir(l->root.path()).filePath(QStringLiteral("Data [NBA]/league.sqlite"));
        Connection read(l->file, Connection::Mode::ReadOnly);
        // The seasons are ordered by SInDEX, so the last row names the newest season's player
        // table.
        const ResultSet seasons = read.query(QStringLiteral("Select SPB from db2 Order by SInDEX"));
        l->season.SeasonPlayerTable = seasons.value(seasons.rowCount() - 1, 0).toString();
        // The team table's name is the player table's name with its first two characters replaced
        // by "ts", so a name such as "ps07" gives "ts07".
        l->season.SeasonTeamTable = "ts" + l->season.SeasonPlayerTable.mid(2);
        return l;
    }();
    return *made;
}

// The connection and the engine are made outside the timed loop, so only `runPass` is measured.
void engineRun(benchmark::State& state)
{
    Connection read(league().file, Connection::Mode::ReadOnly);
    FantasyRatingEngine engine(read, league().season);
    int rows = 0;
    // Each pass starts from a default panel state. The row count of the last pass is reported as a
    // counter.
    for (auto _ : state) rows = engine.runPass(FantasyPanelState{}, {}, 824)->rows.rowCount();
    state.counters["rows"] = rows;
}

// The default panel's nine rated figures (FG%, 3PM, FT%, Reb, Ast, TO, Stl, Blk, Pts) as
// SQLite writes them.
const char* const kRated[] = {
    "avg(FGA)*(100*(avg(FGM)/avg(FGA+0.001))-45)", "avg(TGM)",
    "avg(FTA)*(100*(avg(FTM)/avg(FTA+0.001))-75)", "avg(TREB)",
    "avg(AST)", "-avg(\"TO\")", "avg(STL)", "avg(BLK)", "avg(PTS)",
};

// Holds one read-only handle and the three statements prepared on it; `handWritten` finalizes the
// statements and closes the handle.
struct HandStatements {
    sqlite3* db = nullptr;
    sqlite3_stmt* dates = nullptr;
    sqlite3_stmt* bounds = nullptr;
    sqlite3_stmt* main = nullptr;
};

HandStatements prepareHand(const std::string& file, const std::string& table, int season)
{
    HandStatements h;
    sqlite3_open_v2(file.c_str(), &h.db, SQLITE_OPEN_READONLY, nullptr);
    const std::string s = std::to_string(season);
    // Selects the first and last game dates of the season among games with STD > 0, taken in GKey
    // order.
    const std::string dates = "SELECT (SELECT GDate FROM sched WHERE STD > 0 AND Season = " + s +
                              " ORDER BY GKey LIMIT 1), (SELECT GDate FROM sched WHERE STD > 0 AND Season = " + s +
                              " ORDER BY GKey DESC LIMIT 1)";
    std::string inner, outer;
    // The inner select computes x0..x8, one per rated figure for each player. The outer select
    // turns each figure into four columns (min, max, mean, mean of squares), so figure k sits at
    // columns 4k to 4k+3 of the 36.
    for (int k = 0; k < 9; ++k) {
        const std::string x = "x" + std::to_string(k);
        inner += std::string(kRated[k]) + " AS " + x + ",";
        outer += std::string(k ? "," : "") + "min(" + x + "),max(" + x + "),avg(" + x + "),avg(" + x + "*" + x + ")";
    }
    const std::string bounds = "SELECT " + outer + " FROM (SELECT " + inner + "PADR FROM " + table +
                               " GROUP BY PADR HAVING count(*) >= 3)";
    std::string pfm = "(0", z = "(0";
    for (int k = 0; k < 9; ++k) {
        // The parameters of figure k are ?(4k+3) to ?(4k+6): figure 0 uses ?3..?6, and figure 8
        // uses ?35..?38. ?1 and ?2 are the dates.
        const std::string p = std::to_string(4 * k + 3);  // ?3.. : min, max, mean, deviation
        const std::string min = "?" + p, max = "?" + std::to_string(4 * k + 4);
        const std::string mean = "?" + std::to_string(4 * k + 5), dev = "?" + std::to_string(4 * k + 6);
        // PFM adds each figure scaled to its min–max range, and Z adds each figure's distance from
        // the mean in deviations. Both strings start with "(0" and are closed in the main text.
        pfm += "+(" + std::string(kRated[k]) + "-" + min + ")/(" + max + "-" + min + ")";
        z += "+(" + std::string(kRated[k]) + "-" + mean + ")/" + dev;
    }
    const std::string main =
        "SELECT PADR, BPlayer, TNAME, BPS, count(*) AS GMS, avg(Mins) AS MNS, avg(FGA), "
        "100*(avg(FGM)/avg(FGA+0.001)), avg(TGM), avg(FTA), 100*(avg(FTM)/avg(FTA+0.001)), avg(TREB), avg(AST), "
        "avg(\"TO\"), avg(STL), avg(BLK), avg(PTS), " +
        pfm + ")*100/9 AS PFM, " + z + ") AS Z FROM sched JOIN " + table + " ON GKey = PGKey JOIN plb ON PADR = BADR " +
        "JOIN db1 ON PTADR = BTADR JOIN plpos ON BPS = PPS WHERE sched.Season = " + s +
        " AND GDate BETWEEN ?1 AND ?2 AND (P1 = 1 OR P2 = 1 OR P3 = 1 OR P4 = 1 OR P5 = 1)"
        " GROUP BY PADR, BPlayer, TNAME, BPS HAVING count(*) >= 0";
    // `SQLITE_PREPARE_PERSISTENT` fits statements that are reset and reused on every round. A
    // failed prepare prints the error with the text and ends the process.
    for (auto [text, statement] : {std::pair{&dates, &h.dates}, {&bounds, &h.bounds}, {&main, &h.main}}) {
        if (sqlite3_prepare_v3(h.db, text->c_str(), -1, SQLITE_PREPARE_PERSISTENT, statement, nullptr) != SQLITE_OK) {
            std::fprintf(stderr, "%s\n%s\n", sqlite3_errmsg(h.db), text->c_str());
            std::exit(1);
        }
    }
    return h;
}

// One run by hand: the dates, the bounds, then the rows read into memory.
int handRun(HandStatements& h)
{
    // The date texts are copied into strings before the reset, because the column pointers do not
    // outlive it.
    sqlite3_step(h.dates);
    const std::string first = reinterpret_cast<const char*>(sqlite3_column_text(h.dates, 0));
    const std::string last = reinterpret_cast<const char*>(sqlite3_column_text(h.dates, 1));
    sqlite3_reset(h.dates);
    sqlite3_step(h.bounds);
    double figures[36];
    // The 36 bounds are read in the column order of the bounds text.
    for (int i = 0; i < 36; ++i) figures[i] = sqlite3_column_double(h.bounds, i);
    sqlite3_reset(h.bounds);
    // `SQLITE_TRANSIENT` makes SQLite copy the dates, because `first` and `last` die when this
    // call returns.
    sqlite3_bind_text(h.main, 1, first.c_str(), -1, SQLITE_TRANSIENT);
    sqlite3_bind_text(h.main, 2, last.c_str(), -1, SQLITE_TRANSIENT);
    for (int k = 0; k < 9; ++k) {
        const double mean = figures[4 * k + 2];
        sqlite3_bind_double(h.main, 4 * k + 3, figures[4 * k]);
        sqlite3_bind_double(h.main, 4 * k + 4, figures[4 * k + 1]);
        sqlite3_bind_double(h.main, 4 * k + 5, mean);
        // The deviation is the square root of the mean of squares minus the squared mean. For
        // example, a mean of 2 with a mean of squares of 5 gives 1.
        sqlite3_bind_double(h.main, 4 * k + 6, std::sqrt(figures[4 * k + 3] - mean * mean));
    }
    std::vector<std::vector<double>> rows;
    while (sqlite3_step(h.main) == SQLITE_ROW) {
        // The 19 columns match the select list of the main text, through PFM and Z; every column,
        // text included, is read as a double.
        std::vector<double> row(19);
        for (int c = 0; c < 19; ++c) row[c] = sqlite3_column_double(h.main, c);
        rows.push_back(std::move(row));
    }
    sqlite3_reset(h.main);
    return int(rows.size());
}

void handWritten(benchmark::State& state)
{
    // The season number is the player table's name after its first two characters.
    HandStatements h = prepareHand(league().file.toStdString(), league().season.SeasonPlayerTable.toStdString(),
                                   league().season.SeasonPlayerTable.mid(2).toInt());
    int rows = 0;
    for (auto _ : state) rows = handRun(h);
    state.counters["rows"] = rows;
    // The statements are finalized once the loop ends, and then the handle is closed.
    for (sqlite3_stmt* s : {h.dates, h.bounds, h.main}) sqlite3_finalize(s);
    sqlite3_close(h.db);
}


} // namespace
} // namespace zorvex

int main(int argc, char** argv)
{
    using namespace zorvex;
    benchmark::Initialize(&argc, argv);
    // Building the league before registering keeps its cost out of every timed round.
    league();
    // Interleaved rounds: a burst of other work spoils one round of both sides; the best counts.
    for (int round = 1; round <= 3; ++round) {
        const std::string suffix = "#" + std::to_string(round);
        // The rounds alternate engine and hand. The "#n" suffix is stripped by the reporter, so
        // the best of the three rounds is kept under "engine" and "hand".
        benchmark::RegisterBenchmark(("engine" + suffix).c_str(), engineRun)->Unit(benchmark::kMillisecond)->UseRealTime();
        benchmark::RegisterBenchmark(("hand" + suffix).c_str(), handWritten)->Unit(benchmark::kMillisecond)->UseRealTime();
    }
    // The real clock is used because both sides spend their time inside SQLite on the same
    // machine; times are in the milliseconds set by `Unit`.
    BestTimeReporter reporter(BestTimeReporter::Clock::Real);
    benchmark::RunSpecifiedBenchmarks(&reporter);
    const double engine = reporter.times["engine"], hand = reporter.times["hand"];
    std::printf("\nengine %.2f ms, hand-written %.2f ms, ratio %.3f (goal <= 1.5, engine under 30 ms)\n", engine, hand,
                engine / hand);
    benchmark::Shutdown();
    return 0;
}
