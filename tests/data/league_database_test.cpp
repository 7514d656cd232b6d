/*
 * Tests for LeagueDatabase: how league names map to folder and file paths, the read and write
 * connections over one league file, and the error texts for missing, damaged or already-made
 * files. They also cover failed queries, the rules for outside statements fitted to the write
 * connection, rollback, and indexes on a season table made from outside. Each test gets a fresh
 * temporary folder in which SetUp makes the NBA league file, season 1's tables and two teams. The
 * LeagueDatabase in SetUp is gone when SetUp returns, so each test opens its own and sees those
 * rows only through the file.
 */
#include "data/DatabaseError.h"
#include "data/LeagueDatabase.h"
#include "data/OutsideStatementRules.h"
#include "data/Schema.h"
#include "support/DatabaseMessage.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <sqlite3.h>

using namespace zorvex;
using zorvex::testsupport::databaseMessageOf;

namespace {

// A league with two teams and one season, written through the read-write connection.
class LeagueDatabaseTest : public ::testing::Test {
protected:
    // createFile has to come before the LeagueDatabase is built, since building one on a folder
    // without a league file throws (see BadInputIsAClearError). The season number 1 gives the
    // tables ps01, ts01 and ls01 that later tests write to.
    void SetUp() override
    {
        ASSERT_TRUE(dir.isValid());
        LeagueDatabase::createFile(LeagueDatabase::filePath(dir.path(), "NBA"));
        LeagueDatabase db(dir.path(), "NBA");
        Schema::createSeasonTables(db.write().handle(), 1);
        db.write().execute("Insert into db1 Values (1, 'Boston', 1, 6)");
        // The doubled quote is SQL's escape for one apostrophe, so the stored name is O'Brien
        // City, as ReadsSeeWhatTheWriteConnectionWrote reads it back. The teams get BTADR 1 and 2.
        db.write().execute("Insert into db1 Values (2, 'O''Brien City', 0, 1)");
    }


    // Checking isValid first keeps any test from running on a folder that could not be made; the
    // folder and its league file go when the fixture is destroyed.
    QTemporaryDir dir;
};

} // namespace

// The league name goes into the folder name as "Data [name]", and the file is league.sqlite inside
// it. anyLeagueIn finds the NBA folder that SetUp made, and finds nothing in a new empty folder.
TEST_F(LeagueDatabaseTest, PathsFollowTheLeagueName)
{
    EXPECT_EQ(LeagueDatabase::folderPath("/x", "WNBA"), "/x/Data [WNBA]");
    EXPECT_EQ(LeagueDatabase::filePath("/x", "NBA"), "/x/Data [NBA]/league.sqlite");
    EXPECT_TRUE(LeagueDatabase::anyLeagueIn(dir.path()));
    QTemporaryDir empty;
    EXPECT_FALSE(LeagueDatabase::anyLeagueIn(empty.path()));
}

TEST_F(LeagueDatabaseTest, ReadsSeeWhatTheWriteConnectionWrote)
{
    LeagueDatabase db(dir.path(), "NBA");
    // execute returns the number of rows changed, 1 here because one team has that name. The read
    // below sees the change with no commit by the test.
    EXPECT_EQ(db.write().execute("Update db1 Set CONFERENCE = -1 Where TNAME = 'O''Brien City'"), 1);
    // Ordering by BTADR puts O'Brien City, team 2, at row 1.
    const ResultSet rs = db.read().query("Select TNAME, CONFERENCE from db1 Order by BTADR");
    ASSERT_EQ(rs.rowCount(), 2);
    EXPECT_EQ(rs.value(1, "TNAME").toString(), "O'Brien City");
    EXPECT_EQ(rs.value(1, "CONFERENCE").toInt(), -1);
}

TEST_F(LeagueDatabaseTest, TheReadConnectionChangesNothing)
{
    LeagueDatabase db(dir.path(), "NBA");
    // The read connection refuses the Delete itself, so databaseMessageOf gives back a message
    // that is not empty.
    EXPECT_FALSE(databaseMessageOf([&] { db.read().execute("Delete from db1"); }).isEmpty());
    // Even a statement slipped past the check is refused by the read-only file handle.
    EXPECT_NE(sqlite3_exec(db.read().handle(), "DELETE FROM db1", nullptr, nullptr, nullptr), SQLITE_OK);
    // Both refusals leave both teams in place.
    EXPECT_EQ(db.read().query("Select Count(*) from db1").value(0, 0).toInt(), 2);
}

TEST_F(LeagueDatabaseTest, BadInputIsAClearError)
{
    // With no WNBA folder the error names the folder it looked for.
    EXPECT_TRUE(databaseMessageOf([&] { LeagueDatabase(dir.path(), "WNBA"); }).contains("Data [WNBA]"));
    // The folder now exists but holds no file, so the error names league.sqlite.
    QDir(dir.path()).mkdir("Data [ABA]");
    EXPECT_TRUE(databaseMessageOf([&] { LeagueDatabase(dir.path(), "ABA"); }).contains("league.sqlite"));
    // 4096 bytes of 'x' do not start like an SQLite file, so opening it is reported as not a
    // league database.
    QFile junk(LeagueDatabase::filePath(dir.path(), "ABA"));
    ASSERT_TRUE(junk.open(QIODevice::WriteOnly));
    junk.write(QByteArray(4096, 'x'));
    junk.close();
    EXPECT_TRUE(databaseMessageOf([&] { LeagueDatabase(dir.path(), "ABA"); }).contains("not a league database"));

    // A raw connection drops the plpos table outside LeagueDatabase, so the next open finds a
    // table missing and names it.
    sqlite3* raw = nullptr;
    ASSERT_EQ(sqlite3_open(LeagueDatabase::filePath(dir.path(), "NBA").toUtf8().constData(), &raw), SQLITE_OK);
    sqlite3_exec(raw, "DROP TABLE plpos", nullptr, nullptr, nullptr);
    sqlite3_close(raw);
    EXPECT_TRUE(databaseMessageOf([&] { LeagueDatabase(dir.path(), "NBA"); }).contains("plpos"));

    // A league file made where one is already names it once, wherever the whole error is shown.
    const QString file = LeagueDatabase::filePath(dir.path(), "NBA");
    try {
        LeagueDatabase::createFile(file);
        ADD_FAILURE() << "an existing league file was made again";
    } catch (const DatabaseError& e) {
        EXPECT_EQ(QString::fromUtf8(e.what()).count(file), 1) << e.what();
    }
}

// query also takes a list of lines, which are joined with a newline into the statement text;
// firstLine gives back only the first of them, and databaseMessage holds SQLite's own text.
TEST_F(LeagueDatabaseTest, QueryErrorsCarryTheTextAndTheDatabaseMessage)
{
    LeagueDatabase db(dir.path(), "NBA");
    try {
        db.read().query(QStringList{"Select Nothing", "from nowhere"});
        FAIL() << "expected an error";
    } catch (const DatabaseError& e) {
        EXPECT_EQ(e.statementText(), "Select Nothing\nfrom nowhere");
        EXPECT_EQ(e.firstLine(), "Select Nothing");
        EXPECT_FALSE(e.databaseMessage().isEmpty());
    }
}

// The trigger is made on the raw handle before any rules are set, so nothing fences it. ANALYZE
// comes first so that sqlite_stat1 exists for the trigger's DELETE.
TEST_F(LeagueDatabaseTest, OutsideStatementsTouchOnlyTheLeagueTables)
{
    LeagueDatabase db(dir.path(), "NBA");
    Connection& w = db.write();
    // A trigger, which the dialect cannot write, that clears the planner's statistics whenever
    // a position row goes in: the insert itself is allowed, the trigger's write is not.
    ASSERT_EQ(sqlite3_exec(w.handle(),
                           "ANALYZE; CREATE TRIGGER clear_stats AFTER INSERT ON plpos BEGIN DELETE FROM sqlite_stat1; END;",
                           nullptr, nullptr, nullptr),
              SQLITE_OK);
    // The three tables named here are the ones outside statements may write, so the insert into
    // ls01 goes in and counts one row.
    OutsideStatementRules rules({"ps01", "ts01", "ls01"});
    w.setOutsideRules(&rules);
    EXPECT_EQ(w.execute("Insert into ls01 Values (1, 1, -35, 2105)"), 1);
    // Each text is refused by the fence the message names: the dialect for what it does not
    // accept, the database's authorizer for what an accepted text would do to other tables.
    const struct {
        const char* text;
        const char* fence;
    } refused[] = {
        {"Delete from sqlite_master", "unknown table sqlite_master"},
        {"Select load_extension('libevil.so')", "unknown function load_extension"},
        {"Drop table db1", "statement DROP is not accepted"},
        {"Attach database 'x.db' as x", "statement ATTACH is not accepted"},
        {"Pragma writable_schema = 1", "statement PRAGMA is not accepted"},
        {"Insert into plpos Values ('C', 1, 2, 3, 4, 5)", "deletes from sqlite_stat1"},
        {"Update db1 Set DIVISION = 2 Where BTADR = 1", "writes db1"},
        {"Insert into fan Values ('[NBA] Mine', 1, '')", "writes fan"},
    };
    // Texts that start with Select go through query and the rest through execute; each must fail
    // with a message that holds its fence's words.
    for (const auto& r : refused) {
        const QString text = QString::fromUtf8(r.text);
        const QString why = databaseMessageOf([&] { text.startsWith("Select") ? void(w.query(text)) : void(w.execute(text)); });
        EXPECT_TRUE(why.contains(QString::fromUtf8(r.fence))) << r.text << ": " << why.toStdString();
    }
    // The rules come off before the checks, so the reads and the last insert run without the
    // fence.
    w.setOutsideRules(nullptr);
    // Nothing refused got through: db1 still has two teams, none of them in division 2, and plpos
    // and fan are empty.
    EXPECT_EQ(db.read().query("Select Count(*) from db1").value(0, 0).toInt(), 2);
    EXPECT_EQ(db.read().query("Select Count(*) from db1 Where DIVISION = 2").value(0, 0).toInt(), 0);
    EXPECT_EQ(db.read().query("Select Count(*) from plpos").value(0, 0).toInt(), 0);
    EXPECT_EQ(db.read().query("Select Count(*) from fan").value(0, 0).toInt(), 0);
    // The program's own statement goes in, trigger and all.
    EXPECT_EQ(w.execute("Insert into plpos Values ('C', 1, 2, 3, 4, 5)"), 1);
}

// The insert inside the transaction is undone by rollback, so db1 is back to the two teams from
// SetUp.
TEST_F(LeagueDatabaseTest, TransactionsRollBackAsAWhole)
{
    LeagueDatabase db(dir.path(), "NBA");
    Connection& w = db.write();
    w.beginTransaction();
    w.execute("Insert into db1 Values (3, 'Utah', 0, 2)");
    w.rollback();
    EXPECT_EQ(db.read().query("Select Count(*) from db1").value(0, 0).toInt(), 2);
}

TEST_F(LeagueDatabaseTest, ASeasonTableMadeFromOutsideGetsItsIndexes)
{
    LeagueDatabase db(dir.path(), "NBA");
    Connection& w = db.write();
    // Rules made with no list of tables still let the statements create ls02 and insert into it.
    OutsideStatementRules rules;
    w.setOutsideRules(&rules);
    w.execute("CREATE TABLE ls02 (LGkey INTEGER, LSTEAMADR INTEGER, GFora INTEGER, GTotal INTEGER)");
    w.execute("Insert into ls02 Values (7, 1, -35, 2105)");
    w.setOutsideRules(nullptr);
    sqlite3_stmt* stmt = nullptr;
    // The count is read from sqlite_master on the raw read handle; 2 means the write connection
    // gave the new ls02 two indexes.
    ASSERT_EQ(sqlite3_prepare_v2(db.read().handle(),
                                 "SELECT count(*) FROM sqlite_master WHERE tbl_name = 'ls02' AND type = 'index'", -1,
                                 &stmt, nullptr),
              SQLITE_OK);
    ASSERT_EQ(sqlite3_step(stmt), SQLITE_ROW);
    EXPECT_EQ(sqlite3_column_int(stmt, 0), 2);
    sqlite3_finalize(stmt);
    // The row inserted under the rules can be read back once they are removed.
    EXPECT_EQ(db.read().query("Select GTotal from ls02 Where LGkey = 7").value(0, 0).toInt(), 2105);
}
