// The refresh loader against pages that are hostile or broken, from a real web server on
// 127.0.0.1 that misbehaves on request: every run ends, says why, and leaves the league
// file with nothing lost, doubled or changed outside what a data server may change.
#include "support/LeagueFileHolder.h"
#include "support/RefreshLoaderTest.h"

using namespace zorvex;
using namespace zorvex::testrefresh;

namespace {

// A page for game 9 with its 19 box-score rows: 2 team rows, 17 player rows.
QStringList fullGame()
{
    // Builds two team rows and 17 player rows for game 9; the drip case at the end expects them
    // back as ps 17, ts 2.
    QStringList records = {refreshRecord('2', kTeamRow),
                           refreshRecord('2', "9,2,4,20,20,20,20,0,80,30,70,5,15,15,20,10,40,20,12,8,5,20")};
    // Player keys run from 600 to 616. The seventh value cycles from 1 to 12, so p = 12 gives 1
    // again.
    for (int p = 0; p < 17; ++p)
        records << refreshRecord('1', QStringLiteral("9,%1,'Player %1',4,2,4,%2,20,3,6,0,1,2,2,1,3,1,1,0,0,2,8")
                                          .arg(600 + p)
                                          .arg(p % 12 + 1));
    return records;
}

// Adds a one-line summary of the league file and a way to tell the test server how to misbehave
// for game 9.
class RefreshHostilePagesTest : public RefreshLoaderTest {
protected:
    // Everything a page may not change, and what it may, as one text.
    QString leagueState()
    {
        // Counts rows rather than dumping them. Rows added or lost show up, as do games marked
        // loaded in sched, the srv setting and any new schema object.
        return QStringLiteral("sched %1 loaded %2 | ps01 %3 ps02 %4 ts02 %5 ls02 %6 | plb %7 fan %8 | settings %9 | tables %10")
            .arg(number("Select Count(*) from sched"))
            .arg(number("Select Count(*) from sched Where STD = 1"))
            .arg(number("Select Count(*) from ps01"))
            .arg(number("Select Count(*) from ps02"))
            .arg(number("Select Count(*) from ts02"))
            .arg(number("Select Count(*) from ls02"))
            .arg(number("Select Count(*) from plb"))
            .arg(number("Select Count(*) from fan"))
            .arg(text("Select A1 from settings Where Name = 'srv'"))
            .arg(tableCount());
    }
    // sqlite_master lists indexes, triggers and views as well as tables, so any new schema object
    // changes the count.
    qint64 tableCount()
    {
        LeagueDatabase database(league.root(), "NBA");
        sqlite3_stmt* stmt = nullptr;
        sqlite3_prepare_v2(database.read().handle(), "SELECT count(*) FROM sqlite_master", -1, &stmt, nullptr);
        sqlite3_step(stmt);
        const qint64 count = sqlite3_column_int64(stmt, 0);
        sqlite3_finalize(stmt);
        return count;
    }
    // The JSON tells the server how to send game 9's NBA page; the cases below use keys such as
    // cut, declared and status.
    void how(const QByteArray& json) { server.writeHow("NBA", "9", json); }
};

// budget is {milliseconds, steps}. The cases pair 60000 ms with 2000000 steps, or 300 ms with a
// step count too large to reach, so only one limit can end each statement.
struct BudgetCase {
    const char* name;
    char kind;
    const char* payload;
    WorkBudget::Limits budget;
    const char* said;  // how the message names the limit
};

// Work without end: every row of ps02 against every other, five times over.
const BudgetCase kBudget[] = {
    {"a statement past the steps", '0', "Select Count(*) from ps02 a, ps02 b, ps02 c, ps02 d, ps02 e",
     {60000, 2'000'000}, "more than 2000000 steps of database work"},
    {"a statement past the time", '0', "Select Count(*) from ps02 a, ps02 b, ps02 c, ps02 d, ps02 e, ps02 f",
     {300, 1'000'000'000'000}, "more than 0.3 s of database work"},
    {"a sub-select inside a player row", '1',
     "9,401,'I.Irons',4,2,4,1,30,5,10,0,0,4,6,4,12,1,2,0,3,3,(Select Count(*) from ps02 a, ps02 b, ps02 c, ps02 d, ps02 e)",
     {60000, 2'000'000}, "more than 2000000 steps of database work"},
    {"rows written without end", '0', "Insert into ps02 (PGKey, PADR) Select 9, a.PADR from ps02 a, ps02 b, ps02 c, ps02 d",
     {60000, 2'000'000}, "more than 2000000 steps of database work"},
};

// Each heavy statement is record 2, after a team row, so the rollback must undo the team row too.
TEST_F(RefreshHostilePagesTest, AStatementPastThePageBudgetEndsTheRunAndRollsThePageBack)
{
    const QString before = leagueState();
    for (const BudgetCase& c : kBudget) {
        SCOPED_TRACE(c.name);
        page("9", {refreshRecord('2', kTeamRow), refreshRecord(QChar(c.kind), c.payload)});
        // Uses the default fetch timeout; only the work budget differs between cases.
        const Run run = load(QString(), RefreshPageFetcher::kDefaultTimeoutMs, c.budget);
        EXPECT_EQ(run.result.outcome, RefreshLoader::Outcome::Failed);
        ASSERT_EQ(run.events.size(), 2) << run.events.join('\n').toStdString();
        // The message reads "it needed " and then the limit, for example "more than 0.3 s of
        // database work" for a 300 ms budget.
        EXPECT_TRUE(run.events[1].startsWith(QStringLiteral("failed: Record 2 of game 9 (kind \"%1\") was rejected: it needed %2")
                                                 .arg(QChar(c.kind))
                                                 .arg(c.said)))
            << run.events[1].toStdString();
        EXPECT_EQ(leagueState(), before);
    }
    // Ten seconds of work is what a page gets unless told otherwise.
    RefreshPageFetcher fetcher;
    // Checks the default budget's milliseconds only; its step count is not checked here.
    EXPECT_EQ(RefreshLoader(fetcher).pageBudget().milliseconds, 10000);
}

// With more than 10 rows, the three-way join yields over 1000 result rows. The statement runs to
// its end, and the team row that follows still goes in.
TEST_F(RefreshHostilePagesTest, RowsOfAStatementThatSelectsAreCountedNotKept)
{
    // Every row of ps02 against every other twice over: within the page's work, and never held.
    const qint64 rows = number("Select Count(*) from ps02");
    page("9", {refreshRecord('0', "Select a.Player, b.Player, c.Pts from ps02 a, ps02 b, ps02 c"), refreshRecord('2', kTeamRow)});
    const Run run = load();
    EXPECT_EQ(run.result.outcome, RefreshLoader::Outcome::Finished) << run.events.join('\n').toStdString();
    EXPECT_GT(rows, 10);
    EXPECT_EQ(gameNine(), QStringLiteral("ps 0, ts 1, ls 0, STD 1"));
}

TEST_F(RefreshHostilePagesTest, ARejectedPageAndThenTheMendedPageOnTheSameConnection)
{
    // One connection for both runs: the first page's rows must have been rolled back, not
    // merely dropped when a connection closed.
    LeagueDatabase database(league.root(), "NBA");
    RefreshPageFetcher fetcher;
    RefreshLoader loader(fetcher);
    // The third record's player row has only three values, so the loader rejects it after the
    // first two records ran.
    page("9", {refreshRecord('2', kTeamRow), refreshRecord('1', kPlayerRow), refreshRecord('1', "9,402,'J.Jones'")});
    const Run rejected = load(database, loader);
    EXPECT_EQ(rejected.result.outcome, RefreshLoader::Outcome::Failed);
    // Neither the team row nor the player row of the rejected page stays, and game 9 is still
    // unmarked.
    EXPECT_EQ(gameNine(), QStringLiteral("ps 0, ts 0, ls 0, STD 0"));
    page("9", {refreshRecord('2', kTeamRow), refreshRecord('1', kPlayerRow), refreshRecord('3', kLineRow)});
    const Run mended = load(database, loader);
    EXPECT_EQ(mended.result.outcome, RefreshLoader::Outcome::Finished) << mended.events.join('\n').toStdString();
    EXPECT_EQ(gameNine(), QStringLiteral("ps 1, ts 1, ls 1, STD 1"));
    // Read through the same database object: game 9 has one player row, not two, so the first
    // page's row is gone.
    EXPECT_EQ(database.read().query("Select Count(*) from ps02 Where PGKey = 9").value(0, 0).toInt(), 1);
}

struct OutsideScopeCase {
    const char* name;
    const char* statement;
    const char* said;
};

// Each statement runs as record 2 after a team row. Writing the settings and reading them into fan
// are both refused with a message naming settings.
const OutsideScopeCase kOutsideScope[] = {
    {"future games marked loaded", "Update sched Set STD = 1 Where GDate > {d'2008-01-13'}", "writes sched.STD"},
    {"every game marked loaded", "Update sched Set STD = 1", "writes sched.STD"},
    {"the schedule emptied", "Delete from sched", "deletes from sched"},
    {"an older season emptied", "Delete from ps01", "deletes from ps01"},
    {"the players emptied", "Delete from plb", "deletes from plb"},
    {"the refresh server rewritten", "Update settings Set A1 = 'evil.example.com' Where Name = 'srv'", "settings"},
    {"the settings read out", "Insert into fan Select A1, 1, 'C' from settings", "settings"},
    {"a table of its own", "Create table evil (a INTEGER)", "creates the table evil"},
};

TEST_F(RefreshHostilePagesTest, PagesChangeOnlyWhatADataServerMayChange)
{
    const QString before = leagueState();
    for (const OutsideScopeCase& c : kOutsideScope) {
        SCOPED_TRACE(c.name);
        page("9", {refreshRecord('2', kTeamRow), refreshRecord('0', c.statement)});
        const Run run = load();
        EXPECT_EQ(run.result.outcome, RefreshLoader::Outcome::Failed);
        ASSERT_EQ(run.events.size(), 2) << run.events.join('\n').toStdString();
        EXPECT_TRUE(run.events[1].startsWith("failed: Record 2 of game 9 (kind \"0\") was rejected: "))
            << run.events[1].toStdString();
        EXPECT_TRUE(run.events[1].contains(c.said)) << run.events[1].toStdString();
        EXPECT_EQ(leagueState(), before);
    }
    // What a server may do: correct the newest season's rows, add a season's table.
    page("9", {refreshRecord('2', kTeamRow), refreshRecord('0', "Delete from ts02 Where TGKEY = 9"),
               refreshRecord('2', kTeamRow), refreshRecord('0', "Create table ps03 (PGKey INTEGER, PADR INTEGER)"),
               refreshRecord('0', "Update plb Set PTADR = 4 Where BADR = 201")});
    const Run run = load();
    EXPECT_EQ(run.result.outcome, RefreshLoader::Outcome::Finished) << run.events.join('\n').toStdString();
    // The team row went in, was deleted, and went in again, leaving one; STD 1 marks the game
    // loaded.
    EXPECT_EQ(gameNine(), QStringLiteral("ps 0, ts 1, ls 0, STD 1"));
    // The table was created empty; a count of 0 shows it exists, since the query fails on a
    // missing table.
    EXPECT_EQ(number("Select Count(*) from ps03"), 0);
    EXPECT_EQ(number("Select PTADR from plb Where BADR = 201"), 4);
}

// failure is what the run's stop field must report; said is looked for in the run's second event.
struct BrokenPageCase {
    const char* name;
    const char* how;
    RefreshPage::Failure failure;
    const char* said;  // a part of the message after "Больше данных на сервере нет!"
};

const BrokenPageCase kBroken[] = {
    {"connection closed mid-page, no length", R"({"cut": 700, "length": false})", RefreshPage::Failure::Incomplete,
     "broke off after 700 bytes: its markup never closed"},
    {"connection closed mid-page, with its length", R"({"cut": 700})", RefreshPage::Failure::Incomplete, "broke off"},
    {"a longer length declared than sent", R"({"declared": 5000})", RefreshPage::Failure::Incomplete, "broke off"},
    {"a gigabyte without a length", R"({"endless": 1000000000, "length": false})", RefreshPage::Failure::TooLarge,
     "is larger than 8 MB; it was refused without being read"},
    {"a gigabyte announced", R"({"endless": 1000000000, "declared": 1000000000})", RefreshPage::Failure::TooLarge,
     "is larger than 8 MB"},
    {"half a page, then silence", R"({"cut": 700, "stall": true})", RefreshPage::Failure::TimedOut, "No whole answer within 2 s"},
    {"a page that drips slower than the limit", R"({"drip": [100, 300]})", RefreshPage::Failure::TimedOut,
     "No whole answer within 2 s"},
    {"a server error", R"({"status": 500})", RefreshPage::Failure::HttpStatus, "with HTTP 500 Internal Server Error"},
};

// A page that breaks off, is too large, stalls or comes with an error status does not fail the
// run. The run ends Finished, records the failure in stop, and gives the reason after the
// no-more-data line.
TEST_F(RefreshHostilePagesTest, APageThatDoesNotArriveWholeLeavesItsGameWaitingAndSaysWhy)
{
    const QString before = leagueState();
    page("9", fullGame());
    for (const BrokenPageCase& c : kBroken) {
        SCOPED_TRACE(c.name);
        how(c.how);
        // The 2000 ms timeout is why the time-out messages read "within 2 s".
        const Run run = load(QString(), 2000);
        EXPECT_EQ(run.result.outcome, RefreshLoader::Outcome::Finished);
        EXPECT_EQ(run.result.stop, c.failure);
        // The four events are the opening progress line, the reason, reload and done.
        ASSERT_EQ(run.events.size(), 4) << run.events.join('\n').toStdString();
        EXPECT_TRUE(run.events[1].startsWith(kNoMore + "\n")) << run.events[1].toStdString();
        EXPECT_TRUE(run.events[1].contains(c.said)) << run.events[1].toStdString();
        EXPECT_EQ(run.events[3], kDone);
        EXPECT_EQ(leagueState(), before);
    }
    // The oversized answers were given up near the cap, not read to their end.
    for (const QString& line : server.requestLog()) {
        // The second field of each log line is the count of bytes the server sent. The endless
        // cases offered a gigabyte, so a count below 200 MiB shows the loader stopped reading long
        // before the end.
        const qint64 sent = line.section(' ', 1, 1).toLongLong();
        EXPECT_LT(sent, 200 * 1024 * 1024) << line.toStdString();
    }
    // A page that drips in within the limit is whole, and goes in.
    how(R"({"drip": [500, 20]})");
    // With a 20000 ms timeout the dripping page arrives whole, and all 19 rows of the full game go
    // in.
    const Run run = load(QString(), 20000);
    EXPECT_EQ(run.result.outcome, RefreshLoader::Outcome::Finished) << run.events.join('\n').toStdString();
    EXPECT_EQ(gameNine(), QStringLiteral("ps 17, ts 2, ls 0, STD 1"));
}

struct UnreadableCase {
    const char* name;
    // The page is kept as raw bytes, so bytes that are not valid UTF-8 reach the server unchanged.
    QByteArray page;
    const char* said;
};

TEST_F(RefreshHostilePagesTest, TextNotValidInItsEncodingOrANulIsRefusedNamingTheRecord)
{
    // The head declares UTF-8, so every byte after it is judged against that encoding.
    const QByteArray head = "<html><head><meta charset=\"utf-8\"><title>Qorb</title></head><body><pre>\n";
    const QByteArray team = refreshRecord('2', kTeamRow).toUtf8() + "\n";
    // 0xFF is never valid in UTF-8, and 0xD0 begins a two-byte sequence that the newline cuts off.
    // The NUL is added through QByteArray(1, '\0') because a string literal would end at it.
    const UnreadableCase cases[] = {
        {"a broken byte in a name", head + team + "1:###(9,401,'I.Ir\xff" "ons',4,2,4,1,30,5,10,0,0,4,6,4,12,1,2,0,3,3,14)###\n</pre></body></html>",
         "record 2 (kind \"1\") holds bytes that are not valid UTF-8"},
        {"a cut sequence between records", head + team + "\xd0\n" + team + "</pre></body></html>",
         "the text before record 2 (kind \"2\") holds bytes that are not valid UTF-8"},
        {"a NUL in a statement",
         head + team + "0:###(Update plb Set BPS = 'C" + QByteArray(1, '\0') + "' Where BADR = 101)###\n</pre></body></html>",
         "record 2 (kind \"0\") holds a NUL character"},
    };
    const QString before = leagueState();
    for (const UnreadableCase& c : cases) {
        SCOPED_TRACE(c.name);
        server.writePageBytes("NBA", "9", c.page);
        const Run run = load();
        EXPECT_EQ(run.result.outcome, RefreshLoader::Outcome::Failed);
        ASSERT_EQ(run.events.size(), 2) << run.events.join('\n').toStdString();
        // The whole page is refused before any record runs, and the message names the record where
        // the bad text sits.
        EXPECT_TRUE(run.events[1].startsWith("failed: The page of game 9 was refused: ")) << run.events[1].toStdString();
        EXPECT_TRUE(run.events[1].contains(c.said)) << run.events[1].toStdString();
        EXPECT_EQ(leagueState(), before);
    }
}

TEST_F(RefreshHostilePagesTest, AFileThatAnotherProgramHoldsForWritingIsSaid)
{
    page("9", {refreshRecord('2', kTeamRow)});
    // A second holder takes the league file for writing, so the run cannot begin its transaction.
    LeagueFileHolder holder(league.file(), LeagueFileHolder::Hold::Writing);
    QString why;
    // start() gives its reason through why when it cannot hold the file.
    ASSERT_TRUE(holder.start(&why)) << why.toStdString();
    const Run run = load();
    // The holder is released only after the run, so the lock lasted through the whole load.
    holder.stop();
    EXPECT_EQ(run.result.outcome, RefreshLoader::Outcome::Failed);
    ASSERT_EQ(run.events.size(), 2) << run.events.join('\n').toStdString();
    // The message quotes the statement that could not run, BEGIN IMMEDIATE, and says the page was
    // rolled back.
    EXPECT_EQ(run.events[1], "failed: Game 9 could not be loaded: The league database " + league.file()
                                 + " is locked: another program holds it for writing\n\nBEGIN IMMEDIATE\n\n"
                                   "The game's page was rolled back.");
    // Nothing was written, not even the mark on game 9.
    EXPECT_EQ(gameNine(), QStringLiteral("ps 0, ts 0, ls 0, STD 0"));
}

TEST_F(RefreshHostilePagesTest, AGameLoadedByAnotherRunMeanwhileIsNotLoadedAgain)
{
    // Game 10 waits with game 9 and has a line row on its page; a second connection marks it
    // loaded during the run.
    addGame(10, "2008-01-12");
    page("9", {refreshRecord('2', kTeamRow)});
    page("10", {refreshRecord('3', "10,1,-10,2000")});
    // Another writer marks game 10 loaded once this run has read the games that wait.
    LeagueDatabase database(league.root(), "NBA");
    RefreshPageFetcher fetcher;
    RefreshLoader loader(fetcher);
    QObject::connect(&loader, &RefreshLoader::progress, &loader, [this](int done, int) {
        // The first progress event, with done 0, triggers the mark. It is written through the
        // fixture's execute, outside the loader's connection.
        if (done == 0) execute("Update sched Set STD = 1 Where GKey = 10");
    });
    const Run run = load(database, loader);
    EXPECT_EQ(run.result.outcome, RefreshLoader::Outcome::Finished) << run.events.join('\n').toStdString();
    // Game 9 loads, game 10 counts as skipped, and game 10's line row is not written.
    EXPECT_EQ(run.result.loaded, 1);
    EXPECT_EQ(run.result.skipped, 1);
    EXPECT_EQ(gameNine(), QStringLiteral("ps 0, ts 1, ls 0, STD 1"));
    EXPECT_EQ(number("Select Count(*) from ls02 Where LGkey = 10"), 0);
}

} // namespace
