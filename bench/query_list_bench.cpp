// Every read text of the program's list of query texts, run as the program runs it, on generated
// leagues of 3, 20 and 49 seasons (the views read their fullest season; the all-season texts read
// every one). A text held against a form written for SQLite by hand (QueryFloors.h) is timed
// side by side with it in three interleaved rounds, after their rows were found equal; every
// other text (two rounds) is held against its own time on three seasons (flat unless it reads
// every season).
// Prints first the memory the all-season texts take above what the process held before them,
// then one table per league: text, rows, ms, floor ms, ratio (goal <= 1.5).
// Run by hand:
//   build/bench/query_list_bench [--benchmark_filter=...]
// ZORVEX_BENCH_LEAGUES=DIR keeps the leagues in DIR/s3, DIR/s20, DIR/s49 (built there when absent).
// ZORVEX_BENCH_SIZES=20,49 runs those league sizes only; ZORVEX_BENCH_ONLY=WORD only the texts
// whose name holds the word; ZORVEX_BENCH_SHOW=1 prints each such text and its SQLite form.
#include "BenchLeague.h"
#include "BestTimeReporter.h"
#include "QueryFloors.h"

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstdio>
#include <fstream>
#include <map>
#include <memory>
#include <string>
#include <vector>

namespace zorvex {
namespace {

// The league sizes to run: ZORVEX_BENCH_SIZES, else 3, 20 and 49 seasons.
std::vector<int> leagueSizes()
{
    std::vector<int> sizes;
    for (const QString& size : qEnvironmentVariable("ZORVEX_BENCH_SIZES").split(QLatin1Char(','), Qt::SkipEmptyParts))
        if (const int seasons = size.trimmed().toInt(); seasons > 0) sizes.push_back(seasons);
    if (sizes.empty()) sizes = {3, 20, 49};
    return sizes;
}

struct Timed {
    std::string league, name;
    Connection* connection;
    QString jet;
    sqlite3_stmt* floor = nullptr;
    int rows = 0;
};

// A league of so many seasons under root, built there first when it is not.
QString leagueRoot(const QString& root, int seasons)
{
    const QString dir = QDir(root).filePath(QStringLiteral("s%1").arg(seasons));
    const QString file = QDir(dir).filePath(QStringLiteral("Data [NBA]/league.sqlite"));
    if (!QFileInfo::exists(file)) {
        QElapsedTimer timer;
        timer.start();
        buildLeague(dir, seasons);
        std::printf("built %d seasons in %.1f s\n", seasons, double(timer.elapsed()) / 1000.0);
    }
    std::printf("%d seasons: %s, %.1f MB\n", seasons, text(file).c_str(), double(QFileInfo(file).size()) / 1.0e6);
    return dir;
}

// Kilobytes of the process's resident memory: now, and at its peak since the last reset.
long statusKb(const char* field)
{
    std::ifstream status("/proc/self/status");
    std::string line;
    while (std::getline(status, line))
        if (line.rfind(field, 0) == 0) return std::stol(line.substr(std::string(field).size()));
    return -1;
}

void resetPeak() { std::ofstream("/proc/self/clear_refs") << "5"; }

// The peak memory above the resident memory before it that running a text takes, its result held.
void measureMemory(League& league, const std::vector<QueryText>& texts)
{
    Connection& read = league.session->database().read();
    for (const QueryText& t : texts) {
        if (t.name != "all-season head-to-head" && t.name != "player chart all seasons arena 0"
            && t.name != "profile season lines")
            continue;
        const QString jet = t.lines.join(QLatin1Char('\n'));
        read.query(jet);  // translated and prepared once, as in the window
        resetPeak();
        const long before = statusKb("VmRSS:");
        const ResultSet rows = read.query(jet);
        const long peak = statusKb("VmHWM:");
        std::printf("memory %-12s %-36s %6d rows  peak +%ld kB\n", league.name.c_str(), t.name.c_str(), rows.rowCount(),
                    peak - before);
    }
}

} // namespace
} // namespace zorvex

int main(int argc, char** argv)
{
    using namespace zorvex;
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QCoreApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    QTemporaryDir temporary;
    const QString root = qEnvironmentVariableIsEmpty("ZORVEX_BENCH_LEAGUES") ? temporary.path()
                                                                              : qEnvironmentVariable("ZORVEX_BENCH_LEAGUES");
    std::vector<League> leagues;
    for (int seasons : leagueSizes())
        leagues.push_back(openLeague(std::to_string(seasons) + " seasons", leagueRoot(root, seasons)));

    std::vector<std::unique_ptr<Timed>> timed;
    for (League& league : leagues) {
        const QuerySubjects subjects = subjectsOf(league);
        const std::vector<QueryText> texts = everyQueryText(league.picks.season, subjects);
        measureMemory(league, texts);
        const auto floors = queryFloors(league.picks, subjects);
        Connection& read = league.session->database().read();
        const std::string only = qEnvironmentVariable("ZORVEX_BENCH_ONLY").toStdString();
        const bool show = !qEnvironmentVariableIsEmpty("ZORVEX_BENCH_SHOW");
        for (const QueryText& t : texts) {
            if (t.kind != QueryText::Kind::Read || t.name.find(only) == std::string::npos) continue;
            if (show)
                std::printf("---- %s / %s\n%s\n---- SQLite:\n%s\n", league.name.c_str(), t.name.c_str(),
                            text(t.lines.join(QLatin1Char('\n'))).c_str(),
                            read.translation(t.lines.join(QLatin1Char('\n'))).sql.c_str());
            auto entry = std::make_unique<Timed>();
            entry->league = league.name;
            entry->name = t.name;
            entry->connection = &read;
            entry->jet = t.lines.join(QLatin1Char('\n'));
            const ResultSet rows = read.query(entry->jet);
            entry->rows = rows.rowCount();
            if (const auto floor = floors.find(t.name); floor != floors.end()) {
                if (sqlite3_prepare_v2(league.hand, floor->second.c_str(), -1, &entry->floor, nullptr) != SQLITE_OK) {
                    std::fprintf(stderr, "%s: %s\n%s\n", t.name.c_str(), sqlite3_errmsg(league.hand), floor->second.c_str());
                    return 1;
                }
                std::vector<std::string> viaJet = jetRows(rows), viaHand;
                stepAll(entry->floor, &viaHand);
                std::sort(viaJet.begin(), viaJet.end());
                std::sort(viaHand.begin(), viaHand.end());
                if (viaJet != viaHand || viaJet.empty()) {
                    std::fprintf(stderr, "%s, %s: the text and its floor give different rows (%zu and %zu)\n",
                                 league.name.c_str(), t.name.c_str(), viaJet.size(), viaHand.size());
                    for (size_t r = 0; r < std::min<size_t>(3, std::max(viaJet.size(), viaHand.size())); ++r)
                        std::fprintf(stderr, "  jet  %s\n  hand %s\n", r < viaJet.size() ? viaJet[r].c_str() : "-",
                                     r < viaHand.size() ? viaHand[r].c_str() : "-");
                    return 1;
                }
            }
            timed.push_back(std::move(entry));
        }
    }
    // A text with a floor and its floor take turns for three rounds; the others run twice.
    for (int round = 1; round <= 3; ++round) {
        for (const auto& entry : timed) {
            const Timed* e = entry.get();
            if (round > 2 && !e->floor) continue;
            const std::string suffix = "#" + std::to_string(round);
            benchmark::RegisterBenchmark((e->league + " / " + e->name + "/program" + suffix).c_str(), [e](benchmark::State& state) {
                for (auto _ : state) benchmark::DoNotOptimize(e->connection->query(e->jet).rowCount());
            })->MinTime(0.05)->Unit(benchmark::kMillisecond);
            if (!e->floor) continue;
            benchmark::RegisterBenchmark((e->league + " / " + e->name + "/floor" + suffix).c_str(), [e](benchmark::State& state) {
                for (auto _ : state) stepAll(e->floor, nullptr);
            })->MinTime(0.05)->Unit(benchmark::kMillisecond);
        }
    }
    BestTimeReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);

    auto best = [&](const Timed& e, const char* side) {
        const auto it = reporter.times.find(e.league + " / " + e.name + "/" + side);
        return it == reporter.times.end() ? -1.0 : it->second;
    };
    // The smallest league run (3 seasons unless ZORVEX_BENCH_SIZES says otherwise).
    std::map<std::string, double> threeSeasons;
    for (const auto& e : timed)
        if (e->league == leagues.front().name) threeSeasons[e->name] = best(*e, "program");
    int over = 0;
    for (const League& league : leagues) {
        std::printf("\n%s\n%-64s %7s %10s %10s %7s\n", league.name.c_str(), "text", "rows", "ms", "floor ms", "ratio");
        for (const auto& e : timed) {
            if (e->league != league.name) continue;
            const double ms = best(*e, "program");
            if (ms < 0) continue;
            const double floor = e->floor ? best(*e, "floor") : threeSeasons[e->name];
            const double ratio = floor > 0 ? ms / floor : 0;
            if (ratio > 1.5) ++over;
            std::printf("%-64s %7d %10.3f %10.3f%s %6.2f%s\n", e->name.c_str(), e->rows, ms, floor,
                        e->floor ? " " : "*", ratio, ratio > 1.5 ? "  over" : "");
        }
    }
    std::printf("\n* against the text's own time on %s; %d over 1.5\n", leagues.front().name.c_str(), over);
    for (const auto& e : timed)
        if (e->floor) sqlite3_finalize(e->floor);
    for (League& league : leagues) sqlite3_close(league.hand);
    benchmark::Shutdown();
    return 0;
}
