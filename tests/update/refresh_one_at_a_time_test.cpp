// Refresh runs on one league file go one at a time: two zorvex-league processes started
// together, a second loader in the same program, and a run that was killed half-way.
#include "support/HeldPageServer.h"
#include "support/RefreshLoaderTest.h"
#include "refresh/RefreshLock.h"
#include "refresh/RefreshStatus.h"

#include <QFileInfo>
#include <QProcess>
#include <QThread>

using namespace zorvex;
using namespace zorvex::testrefresh;

namespace {

const QString kProgram = QStringLiteral(ZORVEX_BINARY_DIR "/zorvex-league");

class RefreshOneAtATimeTest : public RefreshLoaderTest {
protected:
    // Games 9 to 14 wait; each page brings one team row and comes slowly.
    void sixSlowGames()
    {
        for (int key = 10; key <= 14; ++key) addGame(key, "2008-01-12");
        for (int key = 9; key <= 14; ++key) {
            page(QString::number(key), {refreshRecord('2', QStringLiteral("%1,4,2,25,25,25,25,0,100,38,80,8,20,16,20,10,44,22,12,8,5,20").arg(key))});
            // Each page comes slower than the one before, so that the pages asked for together
            // still arrive one after another.
            server.writeHow("NBA", QString::number(key), QStringLiteral(R"({"drip": [100, %1]})").arg(60 * (key - 8)).toUtf8());
        }
    }
    QProcess* startRun(QObject* owner)
    {
        auto* process = new QProcess(owner);
        process->start(kProgram, {"refresh", "--data-dir", league.root(), "--league", "NBA", "--server", server.baseUrl(),
                                  "--today", "2008-01-13"});
        return process;
    }
    // Each game's rows, "key:rows" in key order, and how many games are marked loaded.
    QString loadedGames()
    {
        QStringList out;
        for (int key = 9; key <= 14; ++key)
            out << QStringLiteral("%1:%2").arg(key).arg(number(QStringLiteral("Select Count(*) from ts02 Where TGKEY = %1").arg(key)));
        return out.join(' ') + QStringLiteral(" marked %1").arg(number("Select Count(*) from sched Where GKey >= 9 AND STD = 1"));
    }
};

TEST_F(RefreshOneAtATimeTest, TwoProcessesAtOnceLoadEachGameOnce)
{
    if (!QFileInfo::exists(kProgram)) GTEST_SKIP() << "zorvex-league is not built";
    sixSlowGames();
    QObject owner;
    QProcess* first = startRun(&owner);
    QProcess* second = startRun(&owner);
    ASSERT_TRUE(first->waitForFinished(120000));
    ASSERT_TRUE(second->waitForFinished(120000));
    const QList<int> statuses = {first->exitCode(), second->exitCode()};
    const QString outputs = QString::fromUtf8(first->readAllStandardOutput() + second->readAllStandardOutput());
    // One run loaded every game; the other was told that a refresh was running and wrote nothing.
    EXPECT_TRUE(statuses.contains(kRefreshDone)) << outputs.toStdString();
    EXPECT_TRUE(statuses.contains(kRefreshAlreadyRunning)) << outputs.toStdString();
    EXPECT_TRUE(outputs.contains("A refresh of this league is already running")) << outputs.toStdString();
    EXPECT_EQ(loadedGames(), QStringLiteral("9:1 10:1 11:1 12:1 13:1 14:1 marked 6"));
}

TEST_F(RefreshOneAtATimeTest, ASecondLoaderInTheSameProgramIsTurnedAway)
{
    HeldPageServer held;
    LeagueDatabase database(league.root(), "NBA");
    RefreshPageFetcher fetcher, otherFetcher;
    RefreshLoader loader(fetcher), other(otherFetcher);
    Run second;
    record(other, second);
    QObject::connect(&held, &HeldPageServer::requestReceived, &held, [&] {
        LeagueDatabase otherDatabase(league.root(), "NBA");
        second.result = other.run(otherDatabase, target(held.baseUrl()));
        held.answer(refreshPage("Qorb", {refreshRecord('2', kTeamRow)}));
    });
    const Run first = load(database, loader, held.baseUrl());
    EXPECT_EQ(first.result.outcome, RefreshLoader::Outcome::Finished);
    EXPECT_EQ(second.result.outcome, RefreshLoader::Outcome::AlreadyRunning);
    ASSERT_EQ(second.events.size(), 1);
    EXPECT_TRUE(second.events[0].startsWith("A refresh of this league is already running")) << second.events[0].toStdString();
    EXPECT_EQ(held.paths().size(), 1);
    EXPECT_EQ(gameNine(), QStringLiteral("ps 0, ts 1, ls 0, STD 1"));
    // Once the first run is over, the lock is free again.
    RefreshLock lock(league.file());
    EXPECT_TRUE(lock.tryLock());
}

TEST_F(RefreshOneAtATimeTest, ARunKilledHalfWayLeavesWholePagesAndNoLock)
{
    if (!QFileInfo::exists(kProgram)) GTEST_SKIP() << "zorvex-league is not built";
    sixSlowGames();
    QObject owner;
    QProcess* killed = startRun(&owner);
    // Kill it once it has loaded a game or two.
    for (int wait = 0; wait < 600 && number("Select Count(*) from sched Where GKey >= 9 AND STD = 1") < 2; ++wait)
        QThread::msleep(50);
    killed->kill();
    ASSERT_TRUE(killed->waitForFinished(30000));
    // Every game marked loaded has its row, and no game has its row without the mark.
    for (int key = 9; key <= 14; ++key)
        EXPECT_EQ(number(QStringLiteral("Select Count(*) from ts02 Where TGKEY = %1").arg(key)), stdOf(key)) << key;
    // The lock of the dead run does not keep the next run out; it loads the rest.
    EXPECT_TRUE(QFileInfo::exists(RefreshLock::lockPath(league.file())));
    QProcess* next = startRun(&owner);
    ASSERT_TRUE(next->waitForFinished(120000));
    EXPECT_EQ(next->exitCode(), kRefreshDone) << next->readAllStandardError().toStdString();
    EXPECT_EQ(loadedGames(), QStringLiteral("9:1 10:1 11:1 12:1 13:1 14:1 marked 6"));
}

} // namespace
