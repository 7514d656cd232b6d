// Time to build the demo leagues: the default demo (3 seasons of each league) and the large
// one used for performance work (20 seasons, about 600,000 player rows). One run each.
#include "demo/DemoGenerator.h"

#include <QTemporaryDir>
#include <benchmark/benchmark.h>

namespace {

void buildDemo(benchmark::State& state)
{
    const int seasons = int(state.range(0));
    qint64 rows = 0;
    for (auto _ : state) {
        QTemporaryDir root;
        const zorvex::DemoSummary summary = zorvex::DemoGenerator::buildAll(root.path(), QDate(2026, 12, 12),
                                                                            zorvex::DemoOptions::kDefaultSeed, seasons);
        rows = 0;
        for (const auto& league : summary.leagues) rows += league.playerRows;
    }
    state.counters["player_rows"] = double(rows);
}

} // namespace

BENCHMARK(buildDemo)->Arg(3)->Arg(20)->Iterations(1)->Unit(benchmark::kMillisecond)->UseRealTime();

BENCHMARK_MAIN();
