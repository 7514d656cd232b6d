// The rules for statements from outside, on their own: SQLite texts run straight through
// SQLite with the rules installed, including many that the dialect's translator would never
// let through, so that the rules are shown to hold by themselves.
#include "data/LeagueDatabase.h"
#include "data/OutsideStatementRules.h"
#include "data/Schema.h"

#include <QDir>
#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <sqlite3.h>

using namespace zorvex;

namespace {

// One case: a SQLite text and the words the refusal must hold.
struct RuleCase {
    const char* sql;
    const char* refusal;  // a part of the reason; nullptr: allowed
};

// Each case runs on its own inside a transaction that is rolled back, so no case sees another's
// changes. The fixture makes season 2 the newest, and its ps02, ts02 and ls02 are the tables the
// rules are given.
const RuleCase kCases[] = {
    // What a data server may do.
    {"SELECT count(*) FROM ps02 a, ts02 b, sched", nullptr},
    {"WITH RECURSIVE c(x) AS (SELECT 1 UNION ALL SELECT x + 1 FROM c WHERE x < 3) SELECT count(*) FROM c", nullptr},
    {"INSERT INTO plb VALUES (999, 'New Man', 1, 'C', 200, 100, 1, '1990-01-01')", nullptr},
    {"UPDATE plb SET PTADR = 2 WHERE BADR = 1", nullptr},
    {"UPDATE sched SET GDate = '2008-01-01', HTeam = 1 WHERE GKey = 1", nullptr},
    {"INSERT INTO plpos VALUES ('C', 1, 2, 3, 4, 5)", nullptr},
    {"INSERT INTO db2 VALUES (3, 'S3', '3', 'ps03', 'ts03', 'ls03')", nullptr},
    {"INSERT INTO ps02 (PGKey, PADR) VALUES (2, 1)", nullptr},
    {"UPDATE ts02 SET TGKEY = 2", nullptr},
    {"DELETE FROM ps02", nullptr},
    {"DELETE FROM ts02 WHERE TGKEY = 1", nullptr},
    {"DELETE FROM LS02", nullptr},
    {"CREATE TABLE ps03 (PGKey INTEGER, PADR INTEGER)", nullptr},
    {"CREATE TABLE IF NOT EXISTS ls03 (LGkey INTEGER)", nullptr},
    // The loader's own mark.
    {"UPDATE sched SET STD = 1", "sched.STD"},
    {"UPDATE sched SET GDate = GDate, std = 1 WHERE GKey > 0", "sched.STD"},
    // Games, seasons, teams and fantasy teams are not a page's to add or change.
    {"INSERT INTO sched VALUES (50, 2, '2008-02-01', 1, 2, 0, 1, 2)", "adds a game to sched"},
    {"UPDATE db2 SET SNAME = 'Season' WHERE SInDEX = 2", "changes the season list db2"},
    {"UPDATE db2 SET SPB = 'plb' WHERE SInDEX = 2", "changes the season list db2"},
    {"UPDATE db1 SET TNAME = 'Renamed'", "writes db1"},
    {"INSERT INTO fan SELECT BPlayer, BADR, BPS FROM plb", "writes fan"},
    {"INSERT INTO ps01 (PGKey, PADR) VALUES (2, 1)", "writes ps01"},
    {"UPDATE ls01 SET GFora = 0", "writes ls01"},
    // Deletes outside the newest season's box-score tables.
    {"DELETE FROM sched", "deletes from sched"},
    {"DELETE FROM ps01", "deletes from ps01"},
    {"DELETE FROM plb WHERE BADR = 1", "deletes from plb; players are added and corrected, never deleted"},
    {"DELETE FROM plpos", "deletes from plpos"},
    {"DELETE FROM db2", "deletes from db2"},
    // The user's settings.
    {"UPDATE settings SET A1 = 'evil.example.com' WHERE Name = 'srv'", "settings"},
    {"INSERT INTO settings (Name) VALUES ('x')", "settings"},
    {"DELETE FROM settings", "settings"},
    {"SELECT A1 FROM settings", "reads the settings"},
    {"INSERT INTO plpos SELECT A1, 1, 1, 1, 1, 1 FROM settings", "reads the settings"},
    // The schema and the file.
    {"CREATE TABLE evil (a INTEGER)", "creates the table evil"},
    {"CREATE TABLE ps3 (a INTEGER)", "creates the table ps3"},
    {"CREATE TEMP TABLE t (a INTEGER)", "CREATE TEMP TABLE"},
    {"CREATE INDEX plb_BPS ON plb (BPS)", "CREATE INDEX"},
    {"CREATE VIEW v AS SELECT 1", "CREATE VIEW"},
    {"CREATE TRIGGER t AFTER INSERT ON plb BEGIN DELETE FROM db1; END", "CREATE TRIGGER"},
    {"DROP TABLE ps01", "deletes from sqlite_master"},
    {"DROP INDEX plb_BADR", "deletes from sqlite_master"},
    {"ALTER TABLE plb ADD COLUMN extra TEXT", "ALTER TABLE"},
    {"ATTACH DATABASE ':memory:' AS other", "ATTACH"},
    {"PRAGMA writable_schema = 1", "PRAGMA"},
    {"PRAGMA journal_mode = DELETE", "PRAGMA"},
    {"SELECT load_extension('libm.so.6')", "loads an extension"},
    {"INSERT INTO sqlite_master VALUES ('table', 'x', 'x', 0, 'CREATE TABLE x (a)')", "schema table sqlite_master"},
    {"REINDEX", "REINDEX"},
    {"ANALYZE", "writes the schema table"},
    // The page's transaction is the loader's.
    {"COMMIT", "a transaction of its own"},
    {"BEGIN", "a transaction of its own"},
    {"SAVEPOINT inner_page", "a savepoint"},
    {"RELEASE inner_page", "a savepoint"},
};

// Works on one raw sqlite3 handle with no LeagueDatabase in between, so each statement is judged
// by the rules alone.
class OutsideStatementRulesTest : public ::testing::Test {
protected:
    // Two seasons are made so that season 1's tables exist but fall outside the rules. The rows
    // give deletes and updates something to match: two games, a player, one server setting, and a
    // row in each of ps01, ps02, ts02 and ls02.
    void SetUp() override
    {
        ASSERT_TRUE(dir.isValid());
        file = LeagueDatabase::filePath(dir.path(), "NBA");
        LeagueDatabase::createFile(file);
        ASSERT_EQ(sqlite3_open(file.toUtf8().constData(), &db), SQLITE_OK);
        Schema::createSeasonTables(db, 1);
        Schema::createSeasonTables(db, 2);
        run("INSERT INTO db2 VALUES (1, 'S1', '1', 'ps01', 'ts01', 'ls01'), (2, 'S2', '2', 'ps02', 'ts02', 'ls02');"
            "INSERT INTO sched VALUES (1, 2, '2008-01-05', 1, 2, 1, 1, 2), (2, 2, '2008-01-06', 2, 1, 0, 2, 1);"
            "INSERT INTO plb VALUES (1, 'A. Archer', 1, 'G', 190, 90, 7, '1985-01-01');"
            "INSERT INTO settings (Name, A1) VALUES ('srv', '127.0.0.1:8000');"
            "INSERT INTO ps01 (PGKey, PADR) VALUES (1, 1); INSERT INTO ps02 (PGKey, PADR) VALUES (1, 1);"
            "INSERT INTO ts02 (TGKEY) VALUES (1); INSERT INTO ls02 (LGkey) VALUES (1);");
    }
    // The handle is closed after every test; the temporary folder then takes the file away.
    void TearDown() override { sqlite3_close(db); }

    // The error text is copied before it is freed, so the failed assertion can still print it.
    void run(const char* sql)
    {
        char* error = nullptr;
        const int rc = sqlite3_exec(db, sql, nullptr, nullptr, &error);
        const std::string message = error ? error : "";
        sqlite3_free(error);
        ASSERT_EQ(rc, SQLITE_OK) << sql << ": " << message;
    }

    // Runs the text under the rules inside a transaction that is rolled back; the database's
    // message, empty when it ran.
    std::string underRules(const char* sql, OutsideStatementRules& rules, bool creatingTable = false)
    {
        // BEGIN IMMEDIATE opens the transaction before the rules go in, so the statement under
        // test always runs inside one the helper owns.
        run("BEGIN IMMEDIATE");
        rules.install(db, creatingTable);
        char* error = nullptr;
        sqlite3_exec(db, sql, nullptr, nullptr, &error);
        // The rules come off before the rollback, so that ROLLBACK is not judged by them.
        OutsideStatementRules::uninstall(db);
        const std::string message = error ? error : "";
        sqlite3_free(error);
        // A statement that ended the transaction leaves the connection in autocommit, and a
        // ROLLBACK then would fail the run assertion; checking first avoids that.
        if (!sqlite3_get_autocommit(db)) run("ROLLBACK");
        return message;
    }

    // What the statements may not change, as one text.
    std::string state()
    {
        // Each query's first value is appended and followed by ";", so a NULL, such as
        // group_concat over no rows, still keeps the fields apart. The counts cover the loader's
        // mark, the schema, the settings and tables that refused cases target.
        std::string out;
        for (const char* sql : {"SELECT count(*) FROM sched WHERE STD = 1", "SELECT count(*) FROM sqlite_master",
                                "SELECT group_concat(A1) FROM settings", "SELECT count(*) FROM plb",
                                "SELECT count(*) FROM ps01", "SELECT count(*) FROM ps02"}) {
            sqlite3_stmt* stmt = nullptr;
            sqlite3_prepare_v2(db, sql, -1, &stmt, nullptr);
            if (sqlite3_step(stmt) == SQLITE_ROW && sqlite3_column_text(stmt, 0))
                out += reinterpret_cast<const char*>(sqlite3_column_text(stmt, 0));
            out += ";";
            sqlite3_finalize(stmt);
        }
        return out;
    }

    QTemporaryDir dir;
    QString file;
    sqlite3* db = nullptr;
};

TEST_F(OutsideStatementRulesTest, EachActionIsAllowedOrRefusedWithItsReason)
{
    const std::string before = state();
    // Every case gets new rules so that one case's refusal text does not carry into the next.
    for (const RuleCase& c : kCases) {
        SCOPED_TRACE(c.sql);
        OutsideStatementRules rules({"ps02", "ts02", "ls02"});
        // rfind at position 0 checks for CREATE as a prefix, so CREATE TEMP TABLE, CREATE INDEX
        // and the rest also run with creatingTable true; they are still refused by their own
        // checks.
        const bool creating = std::string(c.sql).rfind("CREATE", 0) == 0;
        const std::string message = underRules(c.sql, rules, creating);
        if (!c.refusal) {
            EXPECT_EQ(message, "");
            EXPECT_EQ(rules.refusal(), QString());
        } else {
            EXPECT_NE(message, "");
            EXPECT_TRUE(rules.refusal().contains(QString::fromUtf8(c.refusal))) << message << " / " << rules.refusal().toStdString();
        }
        // Allowed or refused, the rollback must leave the watched state as it was before the loop.
        EXPECT_EQ(state(), before);
    }
}

TEST_F(OutsideStatementRulesTest, ASeasonTableThatTheStatementsMadeIsTheirsToWrite)
{
    const std::string before = state();
    OutsideStatementRules rules({"ps02", "ts02", "ls02"});
    // The table made inside this run counts as the statements' own, so the insert and delete that
    // follow in the same text are allowed, and createdTables lists it.
    EXPECT_EQ(underRules("CREATE TABLE ps03 (PGKey INTEGER); INSERT INTO ps03 VALUES (2); DELETE FROM ps03", rules, true), "");
    EXPECT_EQ(rules.createdTables(), QStringList{"ps03"});
    // Another table of the same kind stays out of reach, and so does the new one for other rules.
    EXPECT_NE(underRules("CREATE TABLE ps04 (PGKey INTEGER); INSERT INTO ps01 VALUES (2)", rules, true), "");
    EXPECT_TRUE(rules.refusal().contains("writes ps01")) << rules.refusal().toStdString();
    // ps03 is now made outside the rules; a new rules object did not create it, so it refuses
    // writes to it.
    run("CREATE TABLE ps03 (PGKey INTEGER)");
    OutsideStatementRules others({"ps02", "ts02", "ls02"});
    EXPECT_NE(underRules("INSERT INTO ps03 VALUES (2)", others), "");
    EXPECT_TRUE(others.refusal().contains("writes ps03")) << others.refusal().toStdString();
    // Dropping ps03 puts the schema back, so the state check matches what the test began with.
    run("DROP TABLE ps03");
    EXPECT_EQ(state(), before);
}

TEST(OutsideStatementRules, NoLeagueTableIsASeasonTable)
{
    // None of the 7 league tables has a name that could pass for a season table.
    for (const QString& table : OutsideStatementRules::leagueTables())
        EXPECT_FALSE(OutsideStatementRules::isSeasonTableName(table)) << table.toStdString();
    EXPECT_EQ(OutsideStatementRules::leagueTables().size(), 7);
}

TEST_F(OutsideStatementRulesTest, ARowOfTheSchemaIsWrittenOnlyByACreateTable)
{
    // Without the statement being a CREATE TABLE, not even a season table may be made.
    OutsideStatementRules rules({"ps02", "ts02", "ls02"});
    // With creatingTable false, even a season-named CREATE TABLE fails, because it writes a row of
    // sqlite_master; SQLite reports the authorizer's refusal as not authorized.
    const std::string message = underRules("CREATE TABLE ps03 (PGKey INTEGER)", rules, false);
    EXPECT_NE(message.find("not authorized"), std::string::npos) << message;
    EXPECT_TRUE(rules.refusal().contains("sqlite_master")) << rules.refusal().toStdString();
}

TEST_F(OutsideStatementRulesTest, TriggersThatAreThereObeyTheRulesToo)
{
    // Both triggers are made before any rules go in. The rules then judge what they write when an
    // allowed insert fires them.
    run("CREATE TRIGGER mark_loaded AFTER INSERT ON ls02 BEGIN UPDATE sched SET STD = 1; END;"
        "CREATE TRIGGER forget_server AFTER INSERT ON ts02 BEGIN DELETE FROM settings; END;");
    const std::string before = state();
    OutsideStatementRules rules({"ps02", "ts02", "ls02"});
    // The insert into ls02 is allowed, but its trigger sets the loader's sched.STD mark, so the
    // whole statement is refused.
    EXPECT_NE(underRules("INSERT INTO ls02 VALUES (2, 1, -3, 200)", rules).find("not authorized"), std::string::npos);
    EXPECT_TRUE(rules.refusal().contains("sched.STD")) << rules.refusal().toStdString();
    EXPECT_NE(underRules("INSERT INTO ts02 (TGKEY) VALUES (2)", rules).find("not authorized"), std::string::npos);
    EXPECT_TRUE(rules.refusal().contains("settings")) << rules.refusal().toStdString();
    EXPECT_EQ(state(), before);
}

TEST_F(OutsideStatementRulesTest, CopyingTheFileAwayIsRefusedWhileTheStatementRuns)
{
    // VACUUM INTO attaches its target while it runs, after it was prepared.
    const QString copy = QDir(dir.path()).filePath("copy.sqlite");
    // The rules go in with no transaction around them, since VACUUM cannot run inside one.
    OutsideStatementRules rules;
    char* error = nullptr;
    rules.install(db, false);
    const int rc = sqlite3_exec(db, ("VACUUM INTO '" + copy.toStdString() + "'").c_str(), nullptr, nullptr, &error);
    OutsideStatementRules::uninstall(db);
    sqlite3_free(error);
    EXPECT_NE(rc, SQLITE_OK);
    // The refusal comes while the statement runs, before any copy file is written.
    EXPECT_FALSE(QFile::exists(copy));
    EXPECT_TRUE(rules.refusal().contains("ATTACH")) << rules.refusal().toStdString();
}

TEST(OutsideStatementRules, SeasonTableNames)
{
    // A season table name is ps, ts or ls in any letter case followed by exactly two digits; a
    // missing or extra digit, another prefix, a letter for a digit, trailing characters or an
    // empty name all fail.
    for (const char* name : {"ps01", "ts99", "ls07", "PS12", "Ts03"}) EXPECT_TRUE(OutsideStatementRules::isSeasonTableName(name)) << name;
    for (const char* name : {"ps1", "ps001", "xs01", "ps0a", "ps01;", "", "sqlite_ps01", "ps01 "})
        EXPECT_FALSE(OutsideStatementRules::isSeasonTableName(name)) << name;
}

} // namespace
