// The refresh loader against a real web server on 127.0.0.1 (python3 -m http.server):
// 1000 generated game pages, each with 2 team rows, 24 player rows and 2 line rows, like a
// played game. Prints games per second; the goal is at least 200.
// Run by hand:
//   build-*/bench/refresh_loader_bench
// Each round marks the games unloaded again and removes their rows (not timed).
#include "data/Connection.h"
#include "data/LeagueDatabase.h"
#include "data/Schema.h"
#include "refresh/RefreshLoader.h"
#include "refresh/RefreshPageFetcher.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QHostAddress>
#include <QProcess>
#include <QTcpServer>
#include <QTcpSocket>
#include <QTemporaryDir>
#include <QThread>
#include <benchmark/benchmark.h>

#include <cstdio>
#include <cstdlib>

namespace zorvex {
namespace {

// Number of games put in sched and of pages written, and the count both benchmarks expect back;
// the per-second counters divide it by each iteration's time.
constexpr int kGames = 1000;

// Used only where the setup cannot be built, so the process ends with status 1 before any
// benchmark runs on a half-made fixture.
[[noreturn]] void die(const QString& why)
{
    std::fprintf(stderr, "refresh_loader_bench: %s\n", qPrintable(why));
    std::exit(1);
}

// Home and away come from the same formulas the fixture uses for its sched rows, so each page's
// rows name the teams of the scheduled game with that key: key 1 gives home 2 and away 9, key 23
// gives home 24 and away 1.
QString page(int key)
{
    QString html = QStringLiteral("<!DOCTYPE html>\n<html><head><meta charset=\"utf-8\"><title>Qorb</title></head>\n"
                                  "<body><h1>Game %1</h1>\n<pre>\n")
                       .arg(key);
    const int home = 1 + key % 30, away = 1 + (key + 7) % 30;
    // Two team rows: the first has home then away, the second has the two swapped.
    for (int side = 0; side < 2; ++side)
        html += QStringLiteral("2:###(%1,%2,%3,25,26,24,27,0,102,40,85,9,25,13,17,11,44,23,14,8,5,19)###\n")
                    .arg(key)
                    .arg(side ? away : home)
                    .arg(side ? home : away);
    // The first 12 player rows go to the home team and the next 12 to the away team. Player keys
    // are 1000 + team * 20 + slot, where the slot runs from 0 to 11, so no two teams share a key:
    // team 2 gets 1040 to 1051. The name holds non-ASCII letters and a doubled single quote.
    for (int p = 0; p < 24; ++p) {
        const int team = p < 12 ? home : away;
        html += QStringLiteral("1:###(%1,%2,'Игрок O''%2',%3,%4,%3,%5,24.5,4,9,1,3,2,2,1,5,3,2,1,0,2,11)###\n")
                    .arg(key)
                    .arg(1000 + team * 20 + p % 12)
                    .arg(team)
                    .arg(team == home ? away : home)
                    .arg(p % 12 + 1);
    }
    // One line row per team, one with -45 and the other with 45.
    html += QStringLiteral("3:###(%1,%2,-45,2105)###\n3:###(%1,%3,45,2105)###\n").arg(key).arg(home).arg(away);
    return html + QStringLiteral("</pre></body></html>\n");
}

class Fixture {
public:
    Fixture()
    {
        if (!dir_.isValid()) die("no temporary folder");
        const QString file = LeagueDatabase::filePath(dir_.path(), "NBA");
        // The file and its season-1 tables are made through a short-lived connection whose scope
        // closes it before LeagueDatabase opens the same file.
        LeagueDatabase::createFile(file);
        {
            Connection write(file, Connection::Mode::ReadWrite);
            Schema::createSeasonTables(write.handle(), 1);
            write.clearCaches();
        }
        database_ = std::make_unique<LeagueDatabase>(dir_.path(), "NBA");
        Connection& write = database_->write();
        // The season row names the three season tables that target() and reset() use.
        write.execute("Insert into db2 Values (1, 'Season 2026-27', '2026-27', 'ps01', 'ts01', 'ls01')");
        write.beginTransaction();
        for (int key = 1; key <= kGames; ++key)
            write.execute(QStringLiteral("Insert into sched Values (%1, 1, {d'2026-11-%2'}, %3, %4, 0, %3, %4)")
                              .arg(key)
                              .arg(1 + key % 28, 2, 10, QLatin1Char('0'))
                              .arg(1 + key % 30)
                              .arg(1 + (key + 7) % 30));
        write.commit();
        const QString folder = QDir(dir_.path()).filePath("pages/Refresh/NBA");
        QDir().mkpath(folder);
        for (int key = 1; key <= kGames; ++key) {
            QFile f(QDir(folder).filePath(QStringLiteral("%1.html").arg(key)));
            if (!f.open(QIODevice::WriteOnly)) die("cannot write the pages");
            f.write(page(key).toUtf8());
        }
        // The server's root is the pages folder, so Refresh/NBA stays part of every page's path.
        startServer(QDir(dir_.path()).filePath("pages"));
    }
    ~Fixture()
    {
        server_.terminate();
        server_.waitForFinished(5000);
    }

    // Undoes a run outside the timed part. It sets every game back to not loaded and empties the
    // three season tables in one transaction.
    void reset()
    {
        Connection& write = database_->write();
        write.beginTransaction();
        write.execute("Update sched Set STD = 0");
        write.execute("Delete from ps01");
        write.execute("Delete from ts01");
        write.execute("Delete from ls01");
        write.commit();
    }
    LeagueDatabase& database() { return *database_; }
    // The date lies after every scheduled game date, all of which fall in November 2026.
    RefreshTarget target() const { return {"NBA", base_, "ps01", "ts01", "ls01", QDate(2026, 12, 12)}; }
    qint64 loaded() { return database_->read().query("Select Count(*) from sched Where STD = 1").value(0, 0).toInt(); }

private:
    void startServer(const QString& folder)
    {
        // Listening on port 0 lets the system pick a free port. The probe is closed so python3 can
        // bind that number.
        QTcpServer probe;
        probe.listen(QHostAddress::LocalHost, 0);
        const quint16 port = probe.serverPort();
        probe.close();
        server_.setStandardOutputFile(QProcess::nullDevice());
        server_.setStandardErrorFile(QProcess::nullDevice());
        server_.start("python3", {"-m", "http.server", "--bind", "127.0.0.1", QString::number(port), "--directory", folder});
        if (!server_.waitForStarted(10000)) die("python3 does not start");
        // This tries up to 300 times, each a 100 ms connect wait plus a 20 ms pause. base_ is set
        // only once a connection succeeds.
        for (int attempt = 0; attempt < 300; ++attempt) {
            QTcpSocket s;
            s.connectToHost(QHostAddress::LocalHost, port);
            if (s.waitForConnected(100)) {
                base_ = QStringLiteral("http://127.0.0.1:%1").arg(port);
                return;
            }
            QThread::msleep(20);
        }
        die("the page server does not take connections");
    }

    // Members are destroyed in reverse order, so the database closes before the temporary folder
    // is removed.
    QTemporaryDir dir_;
    std::unique_ptr<LeagueDatabase> database_;
    QProcess server_;
    QString base_;
};

// The fixture is built on the first call, before the timed loop of whichever benchmark runs first.
// Both benchmarks then share it until exit.
Fixture& fixture()
{
    static Fixture f;
    return f;
}

void BM_RefreshThousandGames(benchmark::State& state)
{
    Fixture& f = fixture();
    RefreshPageFetcher fetcher;
    RefreshLoader loader(fetcher);
    for (auto _ : state) {
        state.PauseTiming();
        f.reset();
        state.ResumeTiming();
        const RefreshLoader::Result result = loader.run(f.database(), f.target());
        // The result must say Finished and must count every game, or the run is marked failed.
        if (result.outcome != RefreshLoader::Outcome::Finished || result.loaded != kGames)
            state.SkipWithError("the run did not load every game");
    }
    // The loader's own count is checked against the STD flags in the database.
    if (f.loaded() != kGames) state.SkipWithError("not every game is marked loaded");
    state.counters["games_per_s"] = benchmark::Counter(double(kGames), benchmark::Counter::kIsIterationInvariantRate);
}
// Real time is used because the work waits on the server process, and this process's CPU time
// would leave that wait out.
BENCHMARK(BM_RefreshThousandGames)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(3);

// The fetches alone, for the share of the web server and the network in the run.
void BM_FetchThousandPages(benchmark::State& state)
{
    Fixture& f = fixture();
    RefreshPageFetcher fetcher;
    for (auto _ : state) {
        for (int key = 1; key <= kGames; ++key) {
            const RefreshPage page = fetcher.fetch(RefreshPageFetcher::pageAddress(f.target().serverBase, "NBA", QString::number(key)));
            // Only the fetcher and the server are timed here. No database is touched.
            if (!page.hasData()) state.SkipWithError("a page did not come");
        }
    }
    state.counters["pages_per_s"] = benchmark::Counter(double(kGames), benchmark::Counter::kIsIterationInvariantRate);
}
BENCHMARK(BM_FetchThousandPages)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(3);

} // namespace
} // namespace zorvex

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
