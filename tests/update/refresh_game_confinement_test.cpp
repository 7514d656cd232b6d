// A refresh page changes its own game and nothing else, and what it writes is bounded: pages
// from a real web server on 127.0.0.1 that reach for other games, the season list, the
// league's own tables or the disk are rolled back naming the record, and every other row of
// the league file stays as it was.
#include "support/RefreshLoaderTest.h"
#include "refresh/GameConfinement.h"

#include <utility>
#include <vector>

using namespace zorvex;
using namespace zorvex::testrefresh;

namespace {

using Records = std::vector<std::pair<char, const char*>>;

// Keeps the pairs in order, so a record's place in the vector, counted from 1, is the record
// number the loader names in its messages.
QStringList recordsOf(const Records& records)
{
    QStringList out;
    for (const auto& [kind, payload] : records) out << refreshRecord(QChar(kind), QString::fromUtf8(payload));
    return out;
}

// Adds to the loader fixture a full text dump of the league file and a check that game 9's page is
// refused. The tests compare dumps taken before and after runs to show that a refused page left
// nothing behind.
class RefreshGameConfinementTest : public RefreshLoaderTest {
protected:
    // Every row of every table of the file, in order, as one text; with the file's own check.
    QString everything(const char* leaveOut = nullptr)
    {
        // Opens a fresh connection for each dump, so the dump sees what was committed to the file
        // and not anything a loader connection still holds open.
        LeagueDatabase database(league.root(), "NBA");
        sqlite3* db = database.read().handle();
        // The integrity line comes first, so a damaged file makes two dumps differ even when every
        // row reads the same.
        QString out = QStringLiteral("integrity %1\n").arg(sqliteValue("PRAGMA integrity_check"));
        QStringList tables;
        sqlite3_stmt* stmt = nullptr;
        // Tables are listed by name so that two dumps of the same file line up. sqlite_stat1 is
        // listed too when it exists, which is why the own-game test drops its line.
        sqlite3_prepare_v2(db, "SELECT name FROM sqlite_master WHERE type = 'table' ORDER BY name", -1, &stmt, nullptr);
        while (sqlite3_step(stmt) == SQLITE_ROW) tables << QString::fromUtf8(reinterpret_cast<const char*>(sqlite3_column_text(stmt, 0)));
        sqlite3_finalize(stmt);
        for (const QString& table : tables) {
            QString sql = QStringLiteral("SELECT * FROM \"%1\"").arg(table);
            // An empty column means the table has no game key, and all its rows are dumped. sched
            // keys its games by GKey and gets its own filter below.
            const QString column = GameConfinement::gameColumn(table);
            // leaveOut is pasted in as SQL text. IS NOT keeps rows whose key is NULL, where <>
            // would drop them. With leaveOut "9" and a column PGKey, this appends " WHERE PGKey IS
            // NOT 9".
            if (leaveOut && !column.isEmpty()) sql += QStringLiteral(" WHERE %1 IS NOT %2").arg(column, leaveOut);
            if (leaveOut && table == "sched") sql += QStringLiteral(" WHERE GKey IS NOT %1").arg(leaveOut);
            // Rows come in rowid order, so the same rows give the same text however the planner
            // would have read them.
            sqlite3_prepare_v2(db, (sql + " ORDER BY rowid").toUtf8().constData(), -1, &stmt, nullptr);
            out += table + ":";
            while (sqlite3_step(stmt) == SQLITE_ROW) {
                // Each value is read as text and closed by "|", and each row by ";". A NULL value
                // gives a null pointer, which becomes an empty string, so NULL and '' print alike.
                for (int c = 0; c < sqlite3_column_count(stmt); ++c)
                    out += QString::fromUtf8(reinterpret_cast<const char*>(sqlite3_column_text(stmt, c))) + "|";
                out += ";";
            }
            sqlite3_finalize(stmt);
            out += "\n";
        }
        return out;
    }
    // Adds the main file and its write-ahead log; a log file that does not exist counts as 0
    // bytes.
    qint64 fileSize() { return QFileInfo(league.file()).size() + QFileInfo(league.file() + "-wal").size(); }

    // Runs game 9's page; expects it refused at the record named, saying what.
    void expectRefused(const Records& records, int record, const char* said)
    {
        // page() puts game 9's page on the test server, and load() runs the loader over it once.
        page("9", recordsOf(records));
        const Run run = load();
        EXPECT_EQ(run.result.outcome, RefreshLoader::Outcome::Failed);
        // Expects the opening progress line and then the failure. On a mismatch, all events are
        // printed to show what the run said instead.
        ASSERT_EQ(run.events.size(), 2) << run.events.join('\n').toStdString();
        // record counts from 1, so its kind is read from records[record - 1]. For a page of a team
        // row and then a statement, record 2 gives kind "0".
        const QString start = QStringLiteral("failed: Record %1 of game 9 (kind \"%2\") was rejected: ")
                                  .arg(record)
                                  .arg(QChar(records[size_t(record - 1)].first));
        EXPECT_TRUE(run.events[1].startsWith(start)) << run.events[1].toStdString();
        EXPECT_TRUE(run.events[1].contains(QString::fromUtf8(said))) << run.events[1].toStdString();
    }
};

// Both rows lead with 9, the page's own game. The cases make rows of another game by putting 8
// there instead.
const char* const kTeam = "9,4,2,25,25,25,25,0,100,38,80,8,20,16,20,10,44,22,12,8,5,20";
const char* const kPlayer = "9,401,'I.Irons',4,2,4,1,30,5,10,0,0,4,6,4,12,1,2,0,3,3,14";

// name labels the case in failure output; said is a piece of text the failure message must
// contain.
struct ReachCase {
    const char* name;
    Records records;  // the page of game 9
    int record;       // the one refused
    const char* said;
};

// In each case the refused record is the last on its page, so earlier allowed records, such as
// game 9's team row, must be rolled back with it.
const ReachCase kReach[] = {
    {"the season list pointed at the league's own tables",
     {{'2', kTeam}, {'0', "Update db2 Set SPB = 'fan', STB = 'plb', SLB = 'db1' Where SInDEX = 2"}}, 2,
     "changes the season list db2"},
    {"a player row of another, loaded game", {{'2', kTeam}, {'1', "8,101,'A.Archer',1,5,1,1,30,4,8,2,2,1,2,1,5,7,2,1,0,2,11"}},
     2, "writes a row of ps02 for another game (PGKey is not the page's game)"},
    {"a team row of another game", {{'1', kPlayer}, {'2', "8,1,5,25,25,25,25,0,100,38,80,8,20,16,20,10,44,22,12,8,5,20"}}, 2,
     "writes a row of ts02 for another game"},
    {"a line row of another game", {{'2', kTeam}, {'3', "8,1,-5,2000"}}, 2, "writes a row of ls02 for another game"},
    {"another game's box score deleted", {{'2', kTeam}, {'0', "Delete from ps02 Where PGKey = 8"}}, 2,
     "deletes a row of ps02 of another game"},
    {"the season's team rows emptied", {{'0', "Delete from ts02"}}, 1, "deletes a row of ts02 of another game"},
    {"another game's row changed", {{'2', kTeam}, {'0', "Update ps02 Set PADR = 999 Where PGKey = 3"}}, 2,
     "writes a row of ps02 for another game"},
    {"its own row moved to another game", {{'1', kPlayer}, {'2', kTeam}, {'0', "Update ps02 Set PGKey = 8 Where PGKey = 9"}},
     3, "writes a row of ps02 for another game"},
    {"another game in the schedule", {{'0', "Update sched Set GDate = {d'2008-01-01'} Where GKey = 8"}}, 1,
     "changes another game in sched"},
    {"its own game's key", {{'0', "Update sched Set GKey = 99 Where GKey = 9"}}, 1, "changes another game in sched"},
    {"a game added", {{'0', "Insert into sched Values (99, 2, {d'2008-01-20'}, 1, 2, 0, 1, 2)"}}, 1, "adds a game to sched"},
    {"a season of tables that were there", {{'0', "Insert into db2 Values (3, 'S3', 'S3', 'ps01', 'ts01', 'ls01')"}}, 1,
     "adds a season to db2 that does not name three season tables"},
    {"a season of the league's own tables", {{'0', "Insert into db2 Values (3, 'S3', 'S3', 'fan', 'plb', 'db1')"}}, 1,
     "adds a season to db2 that does not name three season tables"},
    {"a season of one made table and two that were there",
     {{'0', "Create table ps03 (PGKey INTEGER)"}, {'0', "Insert into db2 Values (3, 'S3', 'S3', 'ps03', 'ts02', 'ls02')"}}, 2,
     "adds a season to db2 that does not name three season tables"},
    {"a made table filled with another game",
     {{'0', "Create table ps03 (PGKey INTEGER, PADR INTEGER)"}, {'0', "Insert into ps03 Values (8, 101)"}}, 2,
     "writes 1 row(s) of another game into ps03"},
    {"a player deleted", {{'0', "Delete from plb Where BADR = 403"}}, 1, "players are added and corrected, never deleted"},
    {"a team renamed", {{'0', "Update db1 Set TNAME = 'Evil' Where BTADR = 1"}}, 1, "writes db1"},
    {"the fantasy teams emptied", {{'0', "Delete from fan"}}, 1, "deletes from fan"},
    {"an older season changed", {{'0', "Update ps01 Set PADR = 1"}}, 1, "writes ps01"},
};

// One dump is taken before all cases and compared after each, so a case that left anything behind
// also shows in the cases after it.
TEST_F(RefreshGameConfinementTest, APageThatReachesBeyondItsGameIsRolledBackNamingTheRecord)
{
    const QString before = everything();
    for (const ReachCase& c : kReach) {
        SCOPED_TRACE(c.name);
        expectRefused(c.records, c.record, c.said);
        EXPECT_EQ(everything(), before);
    }
}

// Loads a page that changes game 9, the player list and a new season, then compares everything
// else with a dump taken before.
TEST_F(RefreshGameConfinementTest, APageCorrectsItsOwnGameAndPlayersAndMayAddASeasonOfItsOwn)
{
    // Game 9's rows are left out of both dumps, so the comparison covers only what the page must
    // not touch.
    const QString others = everything("9");
    page("9", recordsOf({{'2', kTeam},
                         {'1', kPlayer},
                         {'3', "9,4,-35,2005"},
                         // its own rows corrected: taken out and written again
                         {'0', "Delete from ps02 Where PGKey = 9"},
                         {'1', kPlayer},
                         {'0', "Update ts02 Set sQ1 = 26 Where TGKEY = 9"},
                         {'0', "Update sched Set GDate = {d'2008-01-11'} Where GKey = 9"},
                         // a new player and a trade
                         {'0', "Insert into plb Values (404, 'Neil New', 4, 'C', 210, 110, 12, {d'1990-01-01'})"},
                         {'0', "Update plb Set PTADR = 1 Where BADR = 403"},
                         // a new season with the tables it made
                         {'0', "Create table ps03 (PGKey INTEGER, PADR INTEGER)"},
                         {'0', "Create table ts03 (TGKEY INTEGER, STEAMADR INTEGER)"},
                         {'0', "Create table ls03 (LGkey INTEGER, LSTEAMADR INTEGER)"},
                         {'0', "Insert into db2 Values (3, 'Season 2008-09', '2008-09', 'ps03', 'ts03', 'ls03')"},
                         {'0', "Insert into ps03 Values (9, 401)"}}));
    const Run run = load();
    // ASSERT rather than EXPECT, because after a failed load the checks below would only repeat
    // the failure.
    ASSERT_EQ(run.result.outcome, RefreshLoader::Outcome::Finished) << run.events.join('\n').toStdString();
    // Two player records were sent, but the delete of game 9's ps02 rows came between them, so one
    // player row remains.
    EXPECT_EQ(gameNine(), QStringLiteral("ps 1, ts 1, ls 1, STD 1"));
    EXPECT_EQ(number("Select sQ1 from ts02 Where TGKEY = 9"), 26);
    EXPECT_EQ(text("Select GDate from sched Where GKey = 9"), QStringLiteral("2008-01-11"));
    EXPECT_EQ(number("Select PTADR from plb Where BADR = 403"), 1);
    // The 12 players the league held, plus the one the page inserted; the trade only changed a
    // column.
    EXPECT_EQ(number("Select Count(*) from plb"), 13);
    EXPECT_EQ(text("Select SPB from db2 Where SInDEX = 3"), QStringLiteral("ps03"));
    EXPECT_EQ(number("Select Count(*) from ps03"), 1);
    // Every other game's rows and the league's own tables are as they were, but for plb and
    // db2, whose changes are counted above.
    auto withoutPlayersAndSeasons = [](QString dump) {
        QStringList lines = dump.split('\n');
        // The integrity line and every other table's line stay for the comparison.
        lines.erase(std::remove_if(lines.begin(), lines.end(),
                                   [](const QString& l) {
                                       return l.startsWith("plb:") || l.startsWith("db2:") || l.startsWith("sqlite_stat1:") || l.startsWith("ps03:")
                                              || l.startsWith("ts03:") || l.startsWith("ls03:");
                                   }),
                    lines.end());
        return lines.join('\n');
    };
    EXPECT_EQ(withoutPlayersAndSeasons(everything("9")), withoutPlayersAndSeasons(others));
}

// The target's three tables, named in messages as the player box-score, team box-score and
// betting-line tables, are checked before any page is loaded. The cases put in league tables, the
// schedule, an older season, or a table that does not exist.
TEST_F(RefreshGameConfinementTest, TheRunsSeasonTablesMustBeSeasonTablesOfTheFile)
{
    const QString before = everything();
    // This page would load, so each refusal below comes from the target alone.
    page("9", recordsOf({{'2', kTeam}, {'0', "Delete from ps02 Where PGKey = 9"}}));
    const struct {
        RefreshTarget target;
        const char* said;
    } cases[] = {
        {{"NBA", server.baseUrl(), "fan", "plb", "db1", QDate(2008, 1, 13)}, "names \"fan\" as its player box-score table"},
        {{"NBA", server.baseUrl(), "ps02", "sched", "ls02", QDate(2008, 1, 13)}, "names \"sched\" as its team box-score table"},
        {{"NBA", server.baseUrl(), "ps02", "ts02", "ps01", QDate(2008, 1, 13)}, "names \"ps01\" as its betting-line table"},
        {{"NBA", server.baseUrl(), "ps02", "ts02", "ls09", QDate(2008, 1, 13)}, "names \"ls09\" as its betting-line table"},
    };
    // Each case opens its own connection, fetcher and loader, and record() gathers the loader's
    // events into run.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.said);
        LeagueDatabase database(league.root(), "NBA");
        RefreshPageFetcher fetcher;
        RefreshLoader loader(fetcher);
        Run run;
        record(loader, run);
        run.result = loader.run(database, c.target);
        EXPECT_EQ(run.result.outcome, RefreshLoader::Outcome::Failed);
        // Only one event: the run fails before it gives even the opening progress line.
        ASSERT_EQ(run.events.size(), 1) << run.events.join('\n').toStdString();
        EXPECT_TRUE(run.events[0].contains(QString::fromUtf8(c.said))) << run.events[0].toStdString();
        EXPECT_TRUE(run.events[0].endsWith("the refresh loads nothing into it.")) << run.events[0].toStdString();
        EXPECT_EQ(everything(), before);
    }
    // Nothing of the run is left on the connection: the same one loads the page afterwards.
    LeagueDatabase database(league.root(), "NBA");
    RefreshPageFetcher fetcher;
    RefreshLoader loader(fetcher);
    // The page set up above loads: its team row goes in and its delete finds no player rows,
    // leaving ps 0 and ts 1.
    EXPECT_EQ(load(database, loader).result.outcome, RefreshLoader::Outcome::Finished);
    EXPECT_EQ(gameNine(), QStringLiteral("ps 0, ts 1, ls 0, STD 1"));
    EXPECT_EQ(sqliteValue("SELECT count(*) FROM sqlite_temp_master"), QStringLiteral("0"));
}

// Each record sets BPlayer to itself joined with itself, so after n records a name is 2^n times
// its length. where limits the rows; an empty one makes each record double every player's name.
QStringList doublings(const char* where, int times)
{
    QStringList records;
    for (int i = 0; i < times; ++i)
        records << refreshRecord('0', QStringLiteral("Update plb Set BPlayer = BPlayer & BPlayer%1").arg(QString::fromUtf8(where)));
    return records;
}

// Checks the default page bounds, then runs three pages that each cross one bound on a loader
// whose bounds are narrowed for that case.
TEST_F(RefreshGameConfinementTest, WhatAPageWritesIsBoundedInLengthGrowthAndMemory)
{
    RefreshPageFetcher defaults;
    // 1 << 20 is 1 MiB; growth and memory default to 64 and 256 times that.
    EXPECT_EQ(RefreshLoader(defaults).pageBounds().valueBytes, 1 << 20);
    EXPECT_EQ(RefreshLoader(defaults).pageBounds().growthBytes, 64 << 20);
    EXPECT_EQ(RefreshLoader(defaults).pageBounds().memoryBytes, 256 << 20);

    const QString before = everything();
    const qint64 sizeBefore = fileSize();
    // Bounds are given in the order value length, file growth, memory, and {} keeps the defaults.
    // A record of 0 leaves the record number unchecked, where the doubling that crosses the limit
    // is not pinned down.
    const struct {
        const char* name;
        QStringList records;
        WriteBounds::Limits bounds;
        int record;
        const char* said;
    } cases[] = {
        // "Ivan Irons" doubled 17 times is 1.3 MB.
        {"a name doubled 25 times", doublings(" Where BADR = 401", 25), {}, 17,
         "it wrote a value longer than 1 MB (the page's limit)"},
        // Every name doubled 15 times: 12 names of 300 KB and more.
        {"every name doubled", doublings("", 15), {1 << 20, 1 << 20, 256 << 20}, 0,
         "it grew the league file by more than 1 MB (the page's limit), or the disk is full"},
        {"a name doubled in little memory", doublings(" Where BADR = 401", 20), {8 << 20, 64 << 20, 2 << 20}, 0,
         "it needed more than 2 MB of memory (the page's limit)"},
    };
    // One connection and one loader serve every case, so limits or an open transaction left by one
    // case would show in later cases and in the final load.
    LeagueDatabase database(league.root(), "NBA");
    RefreshPageFetcher fetcher;
    RefreshLoader loader(fetcher);
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // The page text is built here because the records are already record lines; the team row
        // comes first, as record 1.
        server.writePage("NBA", "9", refreshPage("Qorb", QStringList{refreshRecord('2', kTeam)} + c.records));
        // The bounds apply to every later run until they are set again, as they are after the
        // loop.
        loader.setPageBounds(c.bounds);
        const Run run = load(database, loader);
        EXPECT_EQ(run.result.outcome, RefreshLoader::Outcome::Failed);
        ASSERT_EQ(run.events.size(), 2) << run.events.join('\n').toStdString();
        EXPECT_TRUE(run.events[1].startsWith("failed: Record ")) << run.events[1].toStdString();
        // The team record is record 1, so doubling n is record n + 1. "Ivan Irons" has 10
        // characters: 16 doublings give 655,360, under 1,048,576, and 17 give 1,310,720, so the
        // refused record is 18.
        if (c.record > 0)
            EXPECT_TRUE(run.events[1].startsWith(QStringLiteral("failed: Record %1 of game 9").arg(c.record + 1)))
                << run.events[1].left(200).toStdString();
        EXPECT_TRUE(run.events[1].contains(QString::fromUtf8(c.said))) << run.events[1].left(300).toStdString();
        // The refused values run to megabytes, yet the message stays under 2000 characters; the
        // output is cut with left() for the same reason.
        EXPECT_LT(run.events[1].size(), 2000);
        EXPECT_EQ(everything(), before);
    }
    // The rolled-back cases wrote megabytes of values, yet the file and its log grew by less than
    // 4 MiB.
    EXPECT_LT(fileSize(), sizeBefore + (4 << 20));
    // The connection is whole afterwards, its limits are its own again, and the page goes in.
    loader.setPageBounds({});
    server.writePage("NBA", "9", refreshPage("Qorb", {refreshRecord('2', kTeam), refreshRecord('1', kPlayer)}));
    // With the defaults back, a page with a team row and a player row loads: ps 1 and ts 1.
    EXPECT_EQ(load(database, loader).result.outcome, RefreshLoader::Outcome::Finished);
    EXPECT_EQ(gameNine(), QStringLiteral("ps 1, ts 1, ls 0, STD 1"));
    // sqlite3_limit with -1 only reads the current length limit. A value above 1 MiB shows the
    // connection is back at its own limit rather than a page's.
    EXPECT_GT(sqlite3_limit(database.write().handle(), SQLITE_LIMIT_LENGTH, -1), 1 << 20);
    // -1 reads the process-wide hard heap limit without changing it; 0 means none is set, so the 2
    // MB memory bound did not outlast its run.
    EXPECT_EQ(sqlite3_hard_heap_limit64(-1), 0);
}

} // namespace
