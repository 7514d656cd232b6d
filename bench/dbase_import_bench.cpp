// Time to bring a league folder of dBase tables in, and to write one: the 20-season demo league
// (about 550,000 player rows in 120 tables), exported once, then imported and exported again.
#include "data/LeagueDatabase.h"
#include "dbase/DbfLeagueExporter.h"
#include "dbase/DbfLeagueImporter.h"
#include "demo/DemoGenerator.h"

#include <QTemporaryDir>
#include <benchmark/benchmark.h>

namespace {

struct Folder {
    QTemporaryDir dir;
    QString dataRoot() const { return dir.filePath("demo"); }
    QString tables() const { return dir.filePath("dbase"); }
};

// The demo league and its dBase folder, made once for every benchmark of the run.
const Folder& folder()
{
    static const Folder* made = [] {
        auto* f = new Folder;
        zorvex::DemoGenerator::buildLeague(f->dataRoot(), "NBA", QDate(2026, 12, 12), zorvex::DemoOptions::kDefaultSeed, 20);
        zorvex::LeagueDatabase league(f->dataRoot(), "NBA");
        zorvex::DbfLeagueExporter::run(league, f->tables(), false);
        return f;
    }();
    return *made;
}

void importFolder(benchmark::State& state)
{
    const Folder& f = folder();
    qint64 records = 0;
    for (auto _ : state) {
        QTemporaryDir root;
        records = zorvex::DbfLeagueImporter::run(f.tables(), zorvex::LeagueDatabase::filePath(root.path(), "NBA"), false).records;
    }
    state.counters["records"] = double(records);
    state.counters["records_per_s"] = benchmark::Counter(double(records) * double(state.iterations()), benchmark::Counter::kIsRate);
}

void exportFolder(benchmark::State& state)
{
    const Folder& f = folder();
    zorvex::LeagueDatabase league(f.dataRoot(), "NBA");
    for (auto _ : state) {
        QTemporaryDir out;
        zorvex::DbfLeagueExporter::run(league, out.path(), false);
    }
}

} // namespace

BENCHMARK(importFolder)->Iterations(3)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(exportFolder)->Iterations(1)->Unit(benchmark::kMillisecond)->UseRealTime();

BENCHMARK_MAIN();
