// A league file that cannot be written or is held by another program, and a season list
// that cannot be used: each is said plainly, and what can still be done works.
#include "league/LeagueSession.h"
#include "cli/Commands.h"
#include "data/DatabaseError.h"
#include "data/LeagueDatabase.h"
#include "support/DatabaseMessage.h"
#include "support/DemoLeagues.h"
#include "support/HandFixture.h"
#include "support/LeagueFileHolder.h"
#include "support/PageServer.h"
#include "support/QtPrinters.h"
#include "refresh/RefreshStatus.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QStandardPaths>
#include <QTextStream>
#include <gtest/gtest.h>
#include <unistd.h>

using namespace zorvex;
using zorvex::testsupport::databaseMessageOf;
using namespace zorvex::testrefresh;

namespace {

// The command-line program's path comes from the build's binary folder macro.
const QString kProgram = QStringLiteral(ZORVEX_BINARY_DIR "/zorvex-league");


struct Output {
    // The status stays -1 when the process does not finish in time.
    int status = -1;
    QString out;
    QString err;
};

// zorvex-league as a user to whom the read-only folder is read-only: as the test's own user,
// or, when the test runs as root (whom no permission stops), as nobody.
Output runAsReader(const QStringList& args)
{
    QString program = kProgram;
    QStringList arguments = args;
    if (geteuid() == 0) {
        // As root the program runs through setpriv under user and group 65534, with no extra
        // groups, so that the read-only permissions apply to it.
        program = QStandardPaths::findExecutable(QStringLiteral("setpriv"));
        arguments = QStringList{"--reuid=65534", "--regid=65534", "--clear-groups", kProgram} + args;
    }
    QProcess process;
    process.start(program, arguments);
    Output o;
    // After 60 seconds without an end, the empty Output makes every expectation on it fail.
    if (!process.waitForFinished(60000)) return o;
    o.status = process.exitCode();
    o.out = QString::fromUtf8(process.readAllStandardOutput());
    o.err = QString::fromUtf8(process.readAllStandardError());
    return o;
}

TEST(LeagueOpenFaults, AReadOnlyFolderOpensForReadingAndTheRefreshSaysWhy)
{
    // The test is skipped rather than failed when the binary or a way to drop root is missing.
    if (!QFileInfo::exists(kProgram)) GTEST_SKIP() << "zorvex-league is not built";
    if (geteuid() == 0 && QStandardPaths::findExecutable(QStringLiteral("setpriv")).isEmpty())
        GTEST_SKIP() << "running as root without setpriv: no user for whom a folder is read-only";
    testviews::HandFixture league;
    const QString folder = LeagueDatabase::folderPath(league.root(), "NBA");
    // Readable by everyone, writable by nobody.
    ASSERT_TRUE(QFile::setPermissions(league.root(), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner | QFile::ReadGroup
                                                         | QFile::ExeGroup | QFile::ReadOther | QFile::ExeOther));
    // The league file becomes read-only for everyone, while its folder below loses every write
    // bit.
    ASSERT_TRUE(QFile::setPermissions(league.file(), QFile::ReadOwner | QFile::ReadGroup | QFile::ReadOther));
    ASSERT_TRUE(QFile::setPermissions(folder, QFile::ReadOwner | QFile::ExeOwner | QFile::ReadGroup | QFile::ExeGroup
                                                  | QFile::ReadOther | QFile::ExeOther));
    // Reading must still work through the read-only folder.
    const Output query = runAsReader({"query", "--data-dir", league.root(), "--league", "NBA", "Select Count(*) as n from sched"});
    const Output refresh = runAsReader({"refresh", "--data-dir", league.root(), "--league", "NBA", "--server",
                                        "http://127.0.0.1:9", "--today", "2008-01-13"});
    // Write permission is restored before the checks so that the fixture can remove its files
    // afterwards.
    QFile::setPermissions(folder, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    QFile::setPermissions(league.file(), QFile::ReadOwner | QFile::WriteOwner);

    EXPECT_EQ(query.status, 0) << query.err.toStdString();
    // The query prints a header line and the count: 9 rows in sched.
    EXPECT_EQ(query.out, QStringLiteral("n\n9\n")) << query.err.toStdString();
    EXPECT_EQ(refresh.status, kRefreshFailed);
    EXPECT_TRUE(refresh.err.contains("The league folder " + folder + " is read-only")) << refresh.err.toStdString();
    EXPECT_TRUE(refresh.err.contains("The refresh cannot load games into it.")) << refresh.err.toStdString();
    // No write-ahead log file was created, so nothing was opened for writing.
    EXPECT_FALSE(QFileInfo::exists(league.file() + "-wal"));
    LeagueDatabase database(league.root(), "NBA");
    // Game 9's STD is still 0: the refresh wrote nothing.
    EXPECT_EQ(database.read().query("Select STD from sched Where GKey = 9").value(0, 0).toInt(), 0);
}

TEST(LeagueOpenFaults, AFileHeldByAnotherProgramSaysSo)
{
    testviews::HandFixture league;
    // The holder keeps the file held until stop.
    LeagueFileHolder holder(league.file(), LeagueFileHolder::Hold::Everything);
    QString why;
    ASSERT_TRUE(holder.start(&why)) << why.toStdString();
    // databaseMessageOf gives the message of the DatabaseError thrown by the opening, and an empty
    // string when none is thrown.
    const QString said = databaseMessageOf([&] { LeagueDatabase(league.root(), "NBA"); });
    // Stopped before the checks so that the second opening below finds the file free.
    holder.stop();
    EXPECT_EQ(said, "The league database " + league.file()
                        + " is locked: another program holds it. Close that program and try again.");
    // Once it lets go, the league opens.
    EXPECT_EQ(databaseMessageOf([&] { LeagueDatabase(league.root(), "NBA"); }), QString());
}

TEST(LeagueOpenFaults, AFileHeldForWritingOpensAtOnceWithoutItsNewIndexes)
{
    testviews::HandFixture league;
    {
        // The file as an older version left it: without the indexes of its first season.
        testdemo::SqliteFile older(league.file(), true);
        // Done in its own scope so that the file is closed before the holder takes it.
        older.exec("DROP INDEX ps01_PGKey; DROP INDEX ts01_STEAMADR");
    }
    {
        LeagueFileHolder holder(league.file(), LeagueFileHolder::Hold::Writing);
        QString why;
        ASSERT_TRUE(holder.start(&why)) << why.toStdString();
        QElapsedTimer clock;
        clock.start();
        LeagueDatabase held(league.root(), "NBA");
        // The opening must return within 2 seconds even though another program holds the file for
        // writing.
        EXPECT_LT(clock.elapsed(), 2000) << "the indexes wait for no other program";
        EXPECT_TRUE(held.maintenanceNote().startsWith("The league database could not be given its indexes"))
            << held.maintenanceNote().toStdString();
        // The data stays readable: db1 still has its 5 rows.
        EXPECT_EQ(held.read().query("Select Count(*) from db1").value(0, 0).toInt(), 5);
    }
    // The holder's scope has ended, so this opening can add the indexes.
    LeagueDatabase freed(league.root(), "NBA");
    EXPECT_TRUE(freed.maintenanceNote().startsWith("The league database was given")) << freed.maintenanceNote().toStdString();
}

TEST(LeagueOpenFaults, SeasonRowsThatCannotBeUsedAreLeftOutAndSaid)
{
    // What a refresh page once could write into db2, or another program still can: a season
    // whose table name is a query, or whose tables are the league's own.
    const struct {
        const char* update;
        const char* said;
    } cases[] = {
        {"Update db2 Set SPB = '(Select a.* from ps02 a, ps02 b, ps02 c)' Where SInDEX = 2",
         "\"(Select a.* from ps02 a, ps02 b, ps02 c)\" is not a plain table name (letters and digits)."},
        {"Update db2 Set SPB = 'fan', STB = 'plb', SLB = 'db1' Where SInDEX = 2",
         "fan is one of the league's own tables, not a season table."},
        {"Update db2 Set SLB = 'Sched' Where SInDEX = 2", "Sched is one of the league's own tables, not a season table."},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.update);
        // Each case starts from a fresh fixture, so the cases do not affect one another.
        testviews::HandFixture league;
        {
            LeagueDatabase database(league.root(), "NBA");
            // The writing connection closes at the end of the scope, before the session connects.
            database.write().execute(c.update);
        }
        LeagueSession session(league.root());
        session.connect("NBA");
        // Only the first season remains, with ps01 as its player table in both the list and the
        // context.
        ASSERT_EQ(session.seasons().size(), 1);
        EXPECT_EQ(session.seasons().first().playerTable, QStringLiteral("ps01"));
        EXPECT_EQ(session.context().AllSeasonPlayerTables, QStringLiteral("ps01"));
        EXPECT_TRUE(session.newestSeasonSkipped());
        EXPECT_EQ(session.seasonProblems(),
                  QStringList({"The season \"Season 2007-08\" (SInDEX 2) of the season list db2 is left out: "
                               + QString::fromUtf8(c.said)}));
        // The session also refuses selectSeason(1).
        EXPECT_FALSE(session.selectSeason(1));

        // The refresh will not load into an older season instead.
        ensureCoreApplication();
        QString out, err;
        QTextStream outStream(&out), errStream(&err);
        const int status = runRefreshCommand({"--data-dir", league.root(), "--league", "NBA", "--server",
                                              "http://127.0.0.1:9", "--today", "2008-01-13"},
                                             outStream, errStream);
        // Flushed so that err holds everything the command wrote.
        errStream.flush();
        EXPECT_EQ(status, kRefreshFailed);
        EXPECT_TRUE(err.contains(QString::fromUtf8(c.said))) << err.toStdString();
        EXPECT_TRUE(err.contains("has no newest season to load into")) << err.toStdString();
    }
}

TEST(LeagueOpenFaults, AnEmptySeasonListIsSaid)
{
    testviews::HandFixture league;
    // The season list is emptied before the session connects.
    LeagueDatabase(league.root(), "NBA").write().execute("Delete from db2");
    LeagueSession session(league.root());
    session.connect("NBA");
    EXPECT_TRUE(session.seasons().isEmpty());
    EXPECT_EQ(session.seasonProblems(),
              QStringList({"The league NBA has no seasons: its season list (db2) holds no usable row."}));
}

} // namespace
