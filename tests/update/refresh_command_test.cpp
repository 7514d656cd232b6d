// zorvex-league refresh: the loader without a window, its output and exit status, on the
// hand-made league and on a demo league served by a real web server.
#include "cli/Commands.h"
#include "support/RefreshLoaderTest.h"

#include <QDir>
#include <QFileInfo>
#include <QProcess>
#include <QTemporaryDir>
#include <QTextStream>
#include <gtest/gtest.h>

using namespace zorvex;
using namespace zorvex::testrefresh;

namespace {

struct Output {
    // The status starts at -1, a value none of the cases expects.
    int status = -1;
    QString out;
    QString err;
};

// Runs the refresh command inside the test process, with its standard output and standard error
// written into two strings; both streams are flushed so that buffered text reaches the strings
// before they are returned.
Output refresh(const QStringList& args)
{
    Output o;
    QTextStream out(&o.out), err(&o.err);
    o.status = runRefreshCommand(args, out, err);
    out.flush();
    err.flush();
    return o;
}

// Opens the NBA league under root and returns the first cell of the query as a number; every
// caller asks for a single count or a single value.
qint64 numberIn(const QString& root, const QString& text)
{
    LeagueDatabase database(root, "NBA");
    return database.read().query(text).value(0, 0).toInt();
}

class RefreshCommandTest : public RefreshLoaderTest {
protected:
    // Game 9 is waiting on 2008-01-13, so the default date gives the command work to do; with
    // 2008-01-12 the table shows that nothing waits.
    QStringList args(const QString& today = QStringLiteral("2008-01-13")) const
    {
        return {"--data-dir", league.root(), "--league", "NBA", "--server", server.baseUrl(), "--today", today};
    }
};

struct StatusCase {
    const char* name;
    const char* page;      // records of game 9's page; nullptr: no page
    const char* how;       // how the server sends it (see PageServer::writeHow); nullptr: plainly
    bool serverDown;       // the --server named is a port nothing listens on
    const char* today;
    const char* league;
    QStringList extra;     // more arguments
    // The expected exit status, as the table uses it: 0 finished, 1 a record rejected or a bad
    // row, 2 bad arguments, 3 server unreachable, 4 an HTTP error or a bad page.
    int status;
    const char16_t* out;   // standard output, exactly; %1 stands for the server's address
    qint64 mark;           // STD of game 9 afterwards
};

// The page record used by the cases where game 9 should load; in the loaded case it turns game 9's
// STD from 0 to 1.
const char* const kTeamRecord = "2:###(9,4,2,25,25,25,25,0,100,38,80,8,20,16,20,10,44,22,12,8,5,20)###";

// Every failure reached after the arguments have been read still ends with the completion line on
// standard output, whereas the status 1 and status 2 cases print nothing there.
const StatusCase kStatus[] = {
    {"loaded", kTeamRecord, nullptr, false, "2008-01-13", "NBA", {}, 0, u"Обновление завершено!\n", 1},
    {"nothing waits before today", "", nullptr, false, "2008-01-12", "NBA", {}, 0, u"Обновление не требуется!\n", 0},
    {"no page on the server", nullptr, nullptr, false, "2008-01-13", "NBA", {}, 0,
     u"Больше данных на сервере нет!\nThe server answered %1/Refresh/NBA/9.html with HTTP 404 Not Found\n"
     u"Обновление завершено!\n", 0},
    {"server down", kTeamRecord, nullptr, true, "2008-01-13", "NBA", {}, 3,
     u"Больше данных на сервере нет!\nThe refresh server cannot be reached: Connection refused\nОбновление завершено!\n", 0},
    {"server error", kTeamRecord, R"({"status": 500})", false, "2008-01-13", "NBA", {}, 4,
     u"Больше данных на сервере нет!\nThe server answered %1/Refresh/NBA/9.html with HTTP 500 Internal Server Error\n"
     u"Обновление завершено!\n", 0},
    {"page cut off", kTeamRecord, R"({"cut": 60, "length": false})", false, "2008-01-13", "NBA", {}, 4,
     u"Больше данных на сервере нет!\nThe page %1/Refresh/NBA/9.html broke off after 60 bytes: its markup never closed "
     u"(no </html>)\nОбновление завершено!\n", 0},
    {"page too large", kTeamRecord, R"({"endless": 9000000, "length": false})", false, "2008-01-13", "NBA", {}, 4,
     u"Больше данных на сервере нет!\nThe page %1/Refresh/NBA/9.html is larger than 8 MB; it was refused without being read\n"
     u"Обновление завершено!\n", 0},
    {"rejected record", "0:###(Drop table ps02)###", nullptr, false, "2008-01-13", "NBA", {}, 1, u"", 0},
    {"bad row", "1:###(9,1)###", nullptr, false, "2008-01-13", "NBA", {}, 1, u"", 0},
    {"no such league", "", nullptr, false, "2008-01-13", "WNBA", {}, 2, u"", 0},
    {"no league name", "", nullptr, false, "2008-01-13", "XX!", {}, 2, u"", 0},
    {"a path for a league", "", nullptr, false, "2008-01-13", "../NBA", {}, 2, u"", 0},
    {"bad date", "", nullptr, false, "2008-13-01", "NBA", {}, 2, u"", 0},
    {"stray argument", "", nullptr, false, "2008-01-13", "NBA", {"now"}, 2, u"", 0},
};

TEST_F(RefreshCommandTest, ExitStatusAndOutput)
{
    for (const StatusCase& c : kStatus) {
        SCOPED_TRACE(c.name);
        // A fresh hand fixture for each case, so a game loaded by one case is still waiting in the
        // next one.
        testviews::HandFixture fresh;
        if (c.page) server.writePage("NBA", "9", refreshPage("Qorb", {QString::fromUtf8(c.page)}));
        else server.removePage("NBA", "9");
        // The server's pages are shared by all cases, so the sending mode is reset to "{}" every
        // time; otherwise one case's error or cut would carry over into the next.
        server.writeHow("NBA", "9", c.how ? QByteArray(c.how) : QByteArray("{}"));
        // For serverDown a free port is chosen, one nothing listens on, so the connection is
        // refused.
        const QString base = c.serverDown ? QStringLiteral("http://127.0.0.1:%1").arg(PageServer::freePort()) : server.baseUrl();
        QStringList a = {"--data-dir", fresh.root(), "--league", c.league, "--server", base, "--today", c.today};
        a += c.extra;
        const Output o = refresh(a);
        EXPECT_EQ(o.status, c.status) << o.err.toStdString();
        QString out = QString::fromUtf16(c.out);
        // %1 is filled with the address actually passed, which is the free port's address in the
        // server down case.
        if (out.contains("%1")) out = out.arg(base);
        EXPECT_EQ(o.out, out) << o.err.toStdString();
        // STD is checked in every case, so a failing run must leave game 9 waiting.
        EXPECT_EQ(numberIn(fresh.root(), "Select STD from sched Where GKey = 9"), c.mark);
        // Both status 1 cases with a non-empty page, the rejected record and the bad row, must
        // name the rejection on standard error.
        if (c.status == 1 && c.page && *c.page) EXPECT_TRUE(o.err.contains("was rejected")) << o.err.toStdString();
    }
}

TEST_F(RefreshCommandTest, ProgressGoesToStandardError)
{
    // Adds a second waiting game, key 10, dated the day before --today, so the progress counts up
    // to 2 games.
    LeagueDatabase(league.root(), "NBA")
        .write()
        .execute("Insert into sched Values (10, 2, {d'2008-01-12'}, 1, 3, 0, 1, 3)");
    server.writePage("NBA", "9", refreshPage("Qorb", {refreshRecord('2', kTeamRow)}));
    // Game 10's page carries no records, yet it still counts as updated in the last progress line.
    server.writePage("NBA", "10", refreshPage("Qorb", {}));
    const Output o = refresh(args());
    EXPECT_EQ(o.status, 0);
    // Each progress line goes to standard error; the percentage is printed from the first updated
    // game onward, 1 of 2 giving 50%.
    EXPECT_EQ(o.err, QStringLiteral("Обновлено  :   0    из  2  игр.\n"
                                    "Обновлено  :   1    из  2  игр.  50%\n"
                                    "Обновлено  :   2    из  2  игр.  100%\n"));
}

TEST_F(RefreshCommandTest, TheServerComesFromTheSettingsWhenNotGiven)
{
    LeagueDatabase(league.root(), "NBA")
        .write()
        .execute("Update settings Set A1 = '127.0.0.1:" + QString::number(server.port()) + "' Where Name = 'srv'");
    server.writePage("NBA", "9", refreshPage("Qorb", {refreshRecord('2', kTeamRow)}));
    // No --server argument is given, so the address has to come from the settings row.
    const Output o = refresh({"--data-dir", league.root(), "--league", "NBA", "--today", "2008-01-13"});
    EXPECT_EQ(o.status, 0) << o.err.toStdString();
    // A team row for game 9 in ts02 shows that the server named in the settings was reached.
    EXPECT_EQ(numberIn(league.root(), "Select Count(*) from ts02 Where TGKEY = 9"), 1);
}

TEST_F(RefreshCommandTest, TheProgramReturnsTheStatus)
{
    const QString program = QStringLiteral(ZORVEX_BINARY_DIR "/zorvex-league");
    // This test needs the built program, so it is skipped when the program is missing instead of
    // failing.
    if (!QFileInfo::exists(program)) GTEST_SKIP() << "zorvex-league is not built";
    auto run = [&](const QString& page) {
        server.writePage("NBA", "9", refreshPage("Qorb", {page}));
        QProcess p;
        // The messages pinned below are the Russian ones, whatever the machine's locale.
        p.start(program, QStringList{"--lang", "ru", "refresh"} + args());
        // The wait is capped at 60000 ms, so a hanging program fails the test instead of blocking
        // it.
        EXPECT_TRUE(p.waitForFinished(60000));
        return std::make_pair(p.exitCode(), QString::fromUtf8(p.readAllStandardOutput()));
    };
    const auto rejected = run(refreshRecord('0', "Attach database 'x' as y"));
    // A rejected record ends the real program with exit code 1 and prints nothing on standard
    // output, as runRefreshCommand does in the table.
    EXPECT_EQ(rejected.first, 1);
    EXPECT_EQ(rejected.second, QString());
    const auto loaded = run(refreshRecord('2', kTeamRow));
    EXPECT_EQ(loaded.first, 0);
    EXPECT_EQ(loaded.second, QStringLiteral("Обновление завершено!\n"));
}

TEST(RefreshCommandDemo, LoadsEveryWaitingGameOfADemoLeague)
{
    ensureCoreApplication();
    QTemporaryDir root;
    ASSERT_TRUE(root.isValid());
    QString log;
    QTextStream demoOut(&log), demoErr(&log);
    // The demo command builds a league with one season in a temporary directory and writes its
    // game pages under pages, which the server below serves.
    ASSERT_EQ(runDemoCommand({"--data-dir", root.path(), "--today", "2026-12-12", "--seasons", "1"}, demoOut, demoErr), 0)
        << log.toStdString();
    const QString waiting = "Select Count(*) from sched Where GDate < {d'2026-12-12'} AND STD = 0";
    const qint64 before = numberIn(root.path(), waiting);
    // The demo must leave games waiting, or the refresh below would have nothing to prove.
    ASSERT_GT(before, 0);
    const QString newest = [&] {
        LeagueDatabase database(root.path(), "NBA");
        const ResultSet seasons = database.read().query("Select SPB from db2");
        // The last row of db2 is taken as the newest season, and its SPB field names that season's
        // player table.
        return seasons.value(seasons.rowCount() - 1, 0).toString();
    }();
    const qint64 rowsBefore = numberIn(root.path(), "Select Count(*) from " + newest);

    PageServer server(QDir(root.path()).filePath("pages"));
    QString why;
    ASSERT_TRUE(server.start(&why)) << why.toStdString();
    const QStringList args = {"--data-dir", root.path(), "--league", "NBA", "--server", server.baseUrl(), "--today", "2026-12-12"};
    const Output first = refresh(args);
    EXPECT_EQ(first.status, 0) << first.err.toStdString();
    EXPECT_EQ(first.out, QStringLiteral("Обновление завершено!\n"));
    // After the first run no game dated before today is still waiting.
    EXPECT_EQ(numberIn(root.path(), waiting), 0);
    // Every loaded game of the newest season has its player rows now.
    EXPECT_EQ(numberIn(root.path(), "Select Count(*) from sched Where STD = 1 AND GDate < {d'2026-12-12'} AND GKey NOT IN "
                                  "(Select PGKey from " + newest + ") AND Season = (Select Max(SInDEX) from db2)"),
              0);
    EXPECT_GT(numberIn(root.path(), "Select Count(*) from " + newest), rowsBefore);
    // The second run finds nothing left to load and says that no update is needed.
    const Output second = refresh(args);
    EXPECT_EQ(second.status, 0);
    EXPECT_EQ(second.out, QStringLiteral("Обновление не требуется!\n"));
}

} // namespace
