// The refresh loader against a real web server on 127.0.0.1 and the hand-made league:
// game 9 (2008-01-12, Utah - O'Brien City) waits with STD 0; the run's today is 2008-01-13.
#include "support/HeldPageServer.h"
#include "support/RefreshLoaderTest.h"

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QElapsedTimer>
#include <QTcpServer>

using namespace zorvex;
using namespace zorvex::testrefresh;

namespace {

TEST_F(RefreshLoaderTest, APageWithoutRecordsStillMarksItsGame)
{
    page("9", {});
    const Run run = load();
    EXPECT_EQ(run.result.outcome, RefreshLoader::Outcome::Finished);
    EXPECT_EQ(run.events, QStringList({"progress 0/1", "progress 1/1 100%", "reload", kDone}));
    EXPECT_EQ(gameNine(), QStringLiteral("ps 0, ts 0, ls 0, STD 1"));
    // Loaded games are not asked for again.
    EXPECT_EQ(load().events, QStringList({kNothing}));
}

TEST_F(RefreshLoaderTest, RecordsRunInPageOrderIntoTheNewestSeasonTables)
{
    // Each insert writes down how many rows of game 9 the other table holds at that moment, in
    // a table that a page may write (the positions).
    sqlite("CREATE TRIGGER team_first AFTER INSERT ON ts02 BEGIN INSERT INTO plpos (PPS, P1)"
           " SELECT 'team', count(*) FROM ps02 WHERE PGKey = 9; END;"
           "CREATE TRIGGER player_next AFTER INSERT ON ps02 BEGIN INSERT INTO plpos (PPS, P1)"
           " SELECT 'player', count(*) FROM ts02 WHERE TGKEY = 9; END;");
    page("9", {refreshRecord('2', kTeamRow), refreshRecord('1', kPlayerRow), refreshRecord('3', kLineRow)});
    const Run run = load();
    EXPECT_EQ(run.result.outcome, RefreshLoader::Outcome::Finished);
    EXPECT_EQ(gameNine(), QStringLiteral("ps 1, ts 1, ls 1, STD 1"));
    // The team row went in first (no player row yet), then the player row (one team row).
    LeagueDatabase database(league.root(), "NBA");
    const ResultSet order = database.read().query("Select PPS, P1 from plpos Where PPS In ('team', 'player') Order by P1");
    ASSERT_EQ(order.rowCount(), 2);
    EXPECT_EQ(order.value(0, 0).toString(), "team");
    EXPECT_EQ(order.value(0, 1).toInt(), 0);
    EXPECT_EQ(order.value(1, 0).toString(), "player");
    EXPECT_EQ(order.value(1, 1).toInt(), 1);
    EXPECT_EQ(text("Select Player from ps02 Where PGKey = 9"), QStringLiteral("I.Irons"));
    EXPECT_EQ(number("Select sFnl from ts02 Where TGKEY = 9"), 100);
    EXPECT_EQ(number("Select GTotal from ls02 Where LGkey = 9"), 2005);
    EXPECT_EQ(number("Select Count(*) from ps01 Where PGKey = 9"), 0);
}

TEST_F(RefreshLoaderTest, UnknownKindsAreSkippedAndTheNextRecordRuns)
{
    page("9", {refreshRecord('7', "this is not a statement"), refreshRecord('1', kPlayerRow),
               refreshRecord('x', "Drop table ps02"), refreshRecord('2', kTeamRow)});
    const Run run = load();
    EXPECT_EQ(run.result.outcome, RefreshLoader::Outcome::Finished);
    EXPECT_EQ(gameNine(), QStringLiteral("ps 1, ts 1, ls 0, STD 1"));
}

TEST_F(RefreshLoaderTest, StatementRecordsRunAsTheyStand)
{
    page("9", {refreshRecord('0', "Update plb Set PTADR = 2 Where BADR = 403"),
               refreshRecord('0', "Select Count(*) from plb"),
               refreshRecord('0', "Insert into plb Values (404, 'Mike O''Malley', 2, 'PF', 205, 100, 4, {d'1990-02-03'})")});
    const Run run = load();
    EXPECT_EQ(run.result.outcome, RefreshLoader::Outcome::Finished) << run.events.join('\n').toStdString();
    EXPECT_EQ(number("Select PTADR from plb Where BADR = 403"), 2);
    EXPECT_EQ(text("Select BPlayer from plb Where BADR = 404"), QStringLiteral("Mike O'Malley"));
    EXPECT_EQ(stdOf(9), 1);
}

TEST_F(RefreshLoaderTest, ATableAPageCreatesTakesRowsOnThatPageOnly)
{
    // The new table has three fields where the line table has four: its rows go in by its own
    // columns, read after it was made; the line rows of the next page still go in by theirs.
    // The next page may not write the new table: the tables a run writes are fixed at its start.
    addGame(10, "2008-01-12");
    page("9", {refreshRecord('3', kLineRow),
               refreshRecord('0', "Create table ls03 (LGkey INTEGER, LSTEAMADR INTEGER, GFora INTEGER)"),
               refreshRecord('0', "Insert into ls03 Values (9, 4, -35)"),
               refreshRecord('0', "Insert into ls03 (LGkey, GFora) Values (9, 7)")});
    page("10", {refreshRecord('3', "10,2,12,2010"), refreshRecord('0', "Insert into ls03 Values (10, 2, 12)")});
    const Run run = load();
    EXPECT_EQ(run.result.outcome, RefreshLoader::Outcome::Failed) << run.events.join('\n').toStdString();
    EXPECT_EQ(run.result.loaded, 1);
    ASSERT_EQ(run.events.size(), 3) << run.events.join('\n').toStdString();
    EXPECT_TRUE(run.events[2].startsWith("failed: Record 2 of game 10 (kind \"0\") was rejected: "))
        << run.events[2].toStdString();
    EXPECT_TRUE(run.events[2].contains("writes ls03")) << run.events[2].toStdString();
    EXPECT_EQ(number("Select Count(*) from ls02 Where LGkey In (9, 10)"), 1);
    EXPECT_EQ(number("Select Count(*) from ls03"), 2);
    EXPECT_EQ(number("Select Sum(GFora) from ls03"), -28);
    EXPECT_EQ(number("Select Count(*) from ls03 Where LSTEAMADR Is Null"), 1);
    EXPECT_EQ(stdOf(10), 0);
    // Once the run is over the planner knows the new table's rows, as it knows the others'.
    EXPECT_EQ(sqliteValue("SELECT stat FROM sqlite_stat1 WHERE tbl = 'ls03' AND idx IS NOT NULL").section(' ', 0, 0), "2");
}

TEST_F(RefreshLoaderTest, CommitsWaitForTheDiskAgainOnceARunIsOver)
{
    // During a run a page's commit need not wait for the disk; after it, every commit does,
    // whether the run ended well or not.
    LeagueDatabase database(league.root(), "NBA");
    auto synchronous = [&] {
        sqlite3_stmt* stmt = nullptr;
        sqlite3_prepare_v2(database.write().handle(), "PRAGMA synchronous", -1, &stmt, nullptr);
        const int level = sqlite3_step(stmt) == SQLITE_ROW ? sqlite3_column_int(stmt, 0) : -1;
        sqlite3_finalize(stmt);
        return level;
    };
    const int full = 2;
    ASSERT_EQ(synchronous(), full);
    for (const QString& record : {refreshRecord('0', "Delete from plb"), refreshRecord('2', kTeamRow)}) {
        page("9", {record});
        RefreshPageFetcher fetcher;
        RefreshLoader loader(fetcher);
        int duringThePage = -1;
        QObject::connect(&loader, &RefreshLoader::progress, &loader, [&](int done) {
            if (done == 0) duringThePage = synchronous();
        });
        load(database, loader);
        EXPECT_EQ(duringThePage, 1) << record.toStdString();
        EXPECT_EQ(synchronous(), full) << record.toStdString();
    }
    EXPECT_EQ(gameNine(), QStringLiteral("ps 0, ts 1, ls 0, STD 1"));
}

TEST_F(RefreshLoaderTest, PagesAreAskedForAFewGamesAhead)
{
    // Qt opens at most six connections to one host; pages asked beyond wait in its queue.
    const int inFlight = std::min(RefreshLoader::kPagesAhead, 6);
    const int games = RefreshLoader::kPagesAhead + 1;
    for (int key = 10; key < 9 + games; ++key) addGame(key, "2008-01-12");
    // The server answers nothing until it holds as many requests as can be on their way at once.
    HeldPageServer held;
    QStringList askedBeforeAnyAnswer;
    QObject::connect(&held, &HeldPageServer::requestReceived, &held, [&] {
        if (held.paths().size() < inFlight) return;
        if (askedBeforeAnyAnswer.isEmpty()) askedBeforeAnyAnswer = held.paths();
        while (held.answer(refreshPage("Qorb", {}))) {
        }
    });
    const Run run = load(held.baseUrl(), 5000);
    EXPECT_EQ(run.result.outcome, RefreshLoader::Outcome::Finished) << run.events.join('\n').toStdString();
    EXPECT_EQ(run.result.loaded, games);
    QStringList firstGames;
    for (int key = 9; key < 9 + inFlight; ++key) firstGames << QStringLiteral("/Refresh/NBA/%1.html").arg(key);
    askedBeforeAnyAnswer.sort();
    firstGames.sort();
    EXPECT_EQ(askedBeforeAnyAnswer, firstGames);
    EXPECT_EQ(held.paths().size(), games);
}

TEST_F(RefreshLoaderTest, ThreeGamesWithPagesForTheFirstTwo)
{
    addGame(10, "2008-01-12");
    addGame(11, "2008-01-12");
    addGame(12, "2008-01-13");  // today: not played yet
    page("9", {refreshRecord('2', kTeamRow)});
    page("10", {});
    const Run run = load();
    EXPECT_EQ(run.result.outcome, RefreshLoader::Outcome::Finished);
    EXPECT_EQ(run.result.total, 3);
    EXPECT_EQ(run.result.loaded, 2);
    // The server has no page for game 11: the message says so after its first line.
    EXPECT_EQ(run.events, QStringList({"progress 0/3", "progress 1/3 33%", "progress 2/3 67%",
                                       kNoMore + "\nThe server answered " + server.baseUrl()
                                           + "/Refresh/NBA/11.html with HTTP 404 Not Found",
                                       "reload", kDone}));
    EXPECT_EQ(run.result.stop, RefreshPage::Failure::HttpStatus);
    EXPECT_EQ(run.result.httpStatus, 404);
    EXPECT_EQ(stdOf(9), 1);
    EXPECT_EQ(stdOf(10), 1);
    EXPECT_EQ(stdOf(11), 0);
    EXPECT_EQ(stdOf(12), 0);
    EXPECT_EQ(RefreshLoader::progressText(2, 3), QStringLiteral("Обновлено  :   2    из  3  игр."));
}

TEST_F(RefreshLoaderTest, APageWithAnotherTitleMeansNoMoreData)
{
    addGame(10, "2008-01-12");
    page("9", {refreshRecord('2', kTeamRow)}, QStringLiteral("qorb"));  // titles compare exactly
    page("10", {});
    const Run run = load();
    EXPECT_EQ(run.events, QStringList({"progress 0/2", kNoMore, "reload", kDone}));
    EXPECT_EQ(gameNine(), QStringLiteral("ps 0, ts 0, ls 0, STD 0"));
    EXPECT_EQ(stdOf(10), 0);
    // Entities and blanks around the title are what a browser makes of them.
    page("9", {refreshRecord('2', kTeamRow)}, QStringLiteral("\n  &#81;o&#x72;b  "));
    EXPECT_EQ(load().events, QStringList({"progress 0/2", "progress 1/2 50%", "progress 2/2 100%", "reload", kDone}));
    EXPECT_EQ(gameNine(), QStringLiteral("ps 0, ts 1, ls 0, STD 1"));
}

struct RejectedCase {
    const char* name;
    char kind;
    const char* payload;
};

// Each one is the third record of game 9's page, after a team row and a player row.
const RejectedCase kRejected[] = {
    {"too few values", '1', "9,401,'I.Irons'"},
    {"statement with a typo", '0', "Updte sched Set STD = 1"},
    {"drop table", '0', "Drop table ps02"},
    {"attach", '0', "Attach database ':memory:' as other"},
    {"pragma", '0', "PRAGMA writable_schema = 1"},
    {"extension loading", '0', "Select load_extension('libm')"},
    {"schema table write", '0', "Delete from sqlite_master"},
    {"unknown table", '0', "Insert into nosuch Values (1)"},
    {"a second statement in a row", '2', "9,4,2,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0); Drop table ps02; --"},
    {"a second statement", '0', "Update sched Set STD = 1 Where GKey = 9; Drop table ps02"},
};

TEST_F(RefreshLoaderTest, ARejectedRecordRollsItsPageBackAndEndsTheRun)
{
    addGame(10, "2008-01-12");
    page("10", {refreshRecord('3', "10,1,-10,2000")});
    for (const RejectedCase& c : kRejected) {
        SCOPED_TRACE(c.name);
        const QString before = gameNine();
        const qint64 teamRows = number("Select Count(*) from ts02");
        page("9", {refreshRecord('2', kTeamRow), refreshRecord('1', kPlayerRow), refreshRecord(QChar(c.kind), c.payload),
                   refreshRecord('3', kLineRow)});
        const Run run = load();
        EXPECT_EQ(run.result.outcome, RefreshLoader::Outcome::Failed);
        ASSERT_EQ(run.events.size(), 2) << run.events.join('\n').toStdString();
        EXPECT_EQ(run.events[0], "progress 0/2");
        // The error names the record, its kind and text, and what the database said.
        const QString error = run.events[1];
        EXPECT_TRUE(error.startsWith("failed: Record 3 of game 9 (kind \"" + QString(QChar(c.kind)) + "\") was rejected: "))
            << error.toStdString();
        EXPECT_TRUE(error.contains(QString(QChar(c.kind)) + ":###(" + c.payload + ")###")) << error.toStdString();
        // Nothing of the page stays, the game stays unloaded, and the run stopped there.
        EXPECT_EQ(gameNine(), before);
        EXPECT_EQ(number("Select Count(*) from ts02"), teamRows);
        EXPECT_EQ(stdOf(10), 0);
        EXPECT_EQ(number("Select Count(*) from ls02 Where LGkey = 10"), 0);
    }
    // Once the page is right, the next run loads each row once.
    page("9", {refreshRecord('2', kTeamRow), refreshRecord('1', kPlayerRow), refreshRecord('3', kLineRow)});
    const Run run = load();
    EXPECT_EQ(run.result.outcome, RefreshLoader::Outcome::Finished);
    EXPECT_EQ(gameNine(), QStringLiteral("ps 1, ts 1, ls 1, STD 1"));
    EXPECT_EQ(stdOf(10), 1);
}

TEST_F(RefreshLoaderTest, RecordsOfEveryKindRunUnderTheOutsideStatementGuard)
{
    // A trigger on the player table that clears the planner's statistics: harmless for the
    // program's own statements, refused when the statement comes from outside, because it
    // writes a schema table.
    sqlite("ANALYZE; CREATE TRIGGER clear_stats AFTER INSERT ON ps02 BEGIN DELETE FROM sqlite_stat1; END;");
    for (const QString& record :
         {refreshRecord('1', kPlayerRow), refreshRecord('0', "Insert into ps02 Values (" + kPlayerRow + ")")}) {
        page("9", {refreshRecord('2', kTeamRow), record});
        const Run run = load();
        EXPECT_EQ(run.result.outcome, RefreshLoader::Outcome::Failed) << record.toStdString();
        ASSERT_EQ(run.events.size(), 2);
        EXPECT_TRUE(run.events[1].contains("not authorized")) << run.events[1].toStdString();
        EXPECT_EQ(gameNine(), QStringLiteral("ps 0, ts 0, ls 0, STD 0"));
    }
    // The same row from the program itself goes in.
    execute("Insert into ps02 Values (" + kPlayerRow + ")");
    EXPECT_EQ(number("Select Count(*) from ps02 Where PGKey = 9"), 1);
}

TEST_F(RefreshLoaderTest, AServerThatIsDownChangesNothing)
{
    const Run run = load(QStringLiteral("http://127.0.0.1:%1").arg(PageServer::freePort()));
    EXPECT_EQ(run.result.outcome, RefreshLoader::Outcome::Finished);
    EXPECT_EQ(run.result.stop, RefreshPage::Failure::Unreachable);
    EXPECT_EQ(run.events, QStringList({"progress 0/1", kNoMore + "\nThe refresh server cannot be reached: Connection refused",
                                       "reload", kDone}));
    EXPECT_EQ(gameNine(), QStringLiteral("ps 0, ts 0, ls 0, STD 0"));
}

TEST_F(RefreshLoaderTest, AServerThatNeverAnswersIsGivenUpAfterTheTimeLimit)
{
    HeldPageServer silent;
    QElapsedTimer clock;
    clock.start();
    const Run run = load(silent.baseUrl(), 1000);
    const qint64 waited = clock.elapsed();
    // The loader waited out the limit (a coarse timer may fire up to 5% early) for a page the
    // server did receive. On a busy machine the server may read the request only after the
    // loader gave up, so it gets the time to read it.
    EXPECT_GE(waited, 950);
    QDeadlineTimer deadline(10000);
    while (silent.paths().isEmpty() && !deadline.hasExpired()) QCoreApplication::processEvents(QEventLoop::AllEvents, 50);
    EXPECT_EQ(silent.paths(), QStringList({"/Refresh/NBA/9.html"}));
    EXPECT_EQ(run.result.stop, RefreshPage::Failure::TimedOut);
    EXPECT_EQ(run.events, QStringList({"progress 0/1",
                                       kNoMore + "\nNo whole answer within 1 s from " + silent.baseUrl()
                                           + "/Refresh/NBA/9.html",
                                       "reload", kDone}));
    EXPECT_EQ(gameNine(), QStringLiteral("ps 0, ts 0, ls 0, STD 0"));
}

TEST_F(RefreshLoaderTest, OnlyTheFirstThousandRecordsOfAPageRun)
{
    QStringList records;
    for (int i = 0; i < 1500; ++i) records << refreshRecord('3', QStringLiteral("9,4,%1,2005").arg(i));
    page("9", records);
    const Run run = load();
    EXPECT_EQ(run.result.outcome, RefreshLoader::Outcome::Finished);
    EXPECT_EQ(number("Select Count(*) from ls02 Where LGkey = 9"), 1000);
    EXPECT_EQ(number("Select Max(GFora) from ls02 Where LGkey = 9"), 999);
    EXPECT_EQ(stdOf(9), 1);
}

TEST_F(RefreshLoaderTest, QuotesAndCyrillicArriveIntact)
{
    const QString name = QStringLiteral("Д'Артаньян \"Шарль\" ёЁ");
    QString literal = name;
    literal.replace("'", "''");
    const QString row = QStringLiteral("9,999,'%1',4,2,4,1,30,5,10,0,0,4,6,4,12,1,2,0,3,3,14").arg(literal);
    // Once with the charset in the page, once with none (the server names none either).
    server.writePageBytes("NBA", "9",
                          ("<html><head><title>Qorb</title></head><body>" + refreshRecord('1', row) + "</body></html>").toUtf8());
    EXPECT_EQ(load().result.outcome, RefreshLoader::Outcome::Finished);
    EXPECT_EQ(text("Select Player from ps02 Where PADR = 999"), name);
    execute("Update sched Set STD = 0 Where GKey = 9");
    execute("Delete from ps02 Where PADR = 999");
    page("9", {refreshRecord('1', row)});
    EXPECT_EQ(load().result.outcome, RefreshLoader::Outcome::Finished);
    EXPECT_EQ(text("Select Player from ps02 Where PADR = 999"), name);
}

TEST_F(RefreshLoaderTest, HttpErrorPagesAreNotData)
{
    // A missing page gives the server's 404 page; even one titled "Qorb" does not count.
    HeldPageServer held;
    QObject::connect(&held, &HeldPageServer::requestReceived,
                     [&held] { held.answer(refreshPage("Qorb", {refreshRecord('2', kTeamRow)}), 404); });
    const Run run = load(held.baseUrl());
    EXPECT_EQ(run.events, QStringList({"progress 0/1",
                                       kNoMore + "\nThe server answered " + held.baseUrl()
                                           + "/Refresh/NBA/9.html with HTTP 404 Error",
                                       "reload", kDone}));
    EXPECT_EQ(gameNine(), QStringLiteral("ps 0, ts 0, ls 0, STD 0"));
}

TEST_F(RefreshLoaderTest, ASecondRunCannotStartWhileOneWaits)
{
    HeldPageServer held;
    LeagueDatabase database(league.root(), "NBA");
    RefreshPageFetcher fetcher;
    RefreshLoader loader(fetcher);
    RefreshLoader::Result inner;
    bool wasRunning = false;
    QObject::connect(&held, &HeldPageServer::requestReceived, [&] {
        wasRunning = loader.isRunning();
        inner = loader.run(database, target(held.baseUrl()));
        held.answer(refreshPage("Qorb", {}));
    });
    const RefreshLoader::Result outer = loader.run(database, target(held.baseUrl()));
    EXPECT_TRUE(wasRunning);
    EXPECT_EQ(inner.outcome, RefreshLoader::Outcome::Busy);
    EXPECT_EQ(outer.outcome, RefreshLoader::Outcome::Finished);
    EXPECT_EQ(held.paths().size(), 1);
    EXPECT_FALSE(loader.isRunning());
    EXPECT_EQ(stdOf(9), 1);
}

TEST_F(RefreshLoaderTest, ACancelledWaitWritesNothingMore)
{
    HeldPageServer held;
    LeagueDatabase database(league.root(), "NBA");
    RefreshPageFetcher fetcher;
    RefreshLoader loader(fetcher);
    QStringList messages;
    QObject::connect(&loader, &RefreshLoader::message, [&](const QString& m) { messages << m; });
    QObject::connect(&held, &HeldPageServer::requestReceived, [&] { loader.cancel(); });
    EXPECT_EQ(loader.run(database, target(held.baseUrl())).outcome, RefreshLoader::Outcome::Cancelled);
    EXPECT_TRUE(messages.isEmpty());
    EXPECT_EQ(stdOf(9), 0);
}

TEST(RefreshLoaderGauge, PercentRoundsHalvesToEven)
{
    struct Case {
        int done, total, percent;
    };
    const Case cases[] = {{0, 3, 0},  {1, 3, 33},  {2, 3, 67},   {3, 3, 100}, {1, 8, 12}, {3, 8, 38},
                          {5, 8, 62}, {1, 200, 0}, {3, 200, 2},  {5, 200, 2}, {1, 1, 100}, {7, 40, 18},
                          {1, 0, 0}};
    for (const Case& c : cases)
        EXPECT_EQ(RefreshLoader::gaugePercent(c.done, c.total), c.percent) << c.done << "/" << c.total;
}

} // namespace
