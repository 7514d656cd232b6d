/*
 * Checks how opening a league file brings its indexes up to the schema. An older file that has
 * only single-column indexes is given the index names of Schema::leagueIndexes and
 * Schema::seasonIndexes, except a unique key whose column already holds a duplicate. The
 * maintenance note reports this on the first opening and is empty on the next. The helpers read
 * sqlite_master through the raw sqlite3 handle of a Connection, so the tests compare the index
 * names actually stored in the file. Further cases check that keys reject duplicates once made,
 * that season tables created under outside statement rules get their indexes, and that planner
 * statistics can be refreshed for chosen tables.
 */
#include "data/Connection.h"
#include "data/DatabaseError.h"
#include "data/LeagueDatabase.h"
#include "data/OutsideStatementRules.h"
#include "data/Schema.h"

#include <QDir>
#include <QSet>
#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <sqlite3.h>

using namespace zorvex;

namespace {

// Returns the first column of each row as text, in the order SQLite yields the rows. EXPECT_EQ is
// used instead of ASSERT_EQ because a fatal assertion cannot sit in a function that returns a
// value.
QStringList column(sqlite3* db, const char* sql)
{
    sqlite3_stmt* stmt = nullptr;
    EXPECT_EQ(sqlite3_prepare_v2(db, sql, -1, &stmt, nullptr), SQLITE_OK) << sqlite3_errmsg(db);
    QStringList values;
    while (sqlite3_step(stmt) == SQLITE_ROW) values << QString::fromUtf8(reinterpret_cast<const char*>(sqlite3_column_text(stmt, 0)));
    sqlite3_finalize(stmt);
    return values;
}

// The sql IS NOT NULL filter drops the automatic indexes SQLite makes for PRIMARY KEY and UNIQUE
// constraints, which have no SQL text, so only indexes made by CREATE INDEX are compared.
QSet<QString> indexNames(sqlite3* db)
{
    const QStringList names = column(db, "SELECT name FROM sqlite_master WHERE type = 'index' AND sql IS NOT NULL");
    // A set, because the tests compare which indexes exist and not the order sqlite_master lists
    // them in.
    return QSet<QString>(names.begin(), names.end());
}

void run(sqlite3* db, const QString& sql)
{
    char* error = nullptr;
    // A fatal failure here only returns from this helper; the calling test carries on after it.
    ASSERT_EQ(sqlite3_exec(db, sql.toUtf8().constData(), nullptr, nullptr, &error), SQLITE_OK) << (error ? error : "");
}

// A league file as older versions wrote it: the tables, the single-column indexes of that
// time, a season, and players whose key is taken twice.
QString writeOlderFile(const QString& root)
{
    const QString file = LeagueDatabase::filePath(root, "NBA");
    // The league folder is made first because sqlite3_open creates the file but not the
    // directories above it.
    QDir().mkpath(LeagueDatabase::folderPath(root, "NBA"));
    sqlite3* db = nullptr;
    EXPECT_EQ(sqlite3_open(file.toUtf8().constData(), &db), SQLITE_OK);
    // Season 1's statements come from the same Schema the opening checks against, so the older
    // file differs from a new one only in its indexes.
    QStringList statements = Schema::leagueTableStatements() + Schema::seasonTableStatements(1);
    // Only CREATE TABLE statements run, which leaves out every index the schema itself would
    // create.
    for (const QString& statement : statements)
        if (statement.startsWith("CREATE TABLE")) run(db, statement);
    // Six single-column indexes standing in for what older files carried.
    for (const char* old : {"CREATE INDEX db1_BTADR ON db1 (BTADR)", "CREATE INDEX sched_Season ON sched (Season)",
                            "CREATE INDEX plb_BADR ON plb (BADR)", "CREATE INDEX ps01_PADR ON ps01 (PADR)",
                            "CREATE INDEX ts01_TGKEY ON ts01 (TGKEY)", "CREATE INDEX ts01_STEAMADR ON ts01 (STEAMADR)"})
        run(db, old);
    // Team keys 1 and 2 differ, so db1 can be given its unique key.
    run(db, "INSERT INTO db1 VALUES (1, 'Boston', 1, 6), (2, 'Denver', 0, 1)");
    // Both rows hold BADR 101, so plb_BADR_key cannot be made, and the first test removes it from
    // the expected set.
    run(db, "INSERT INTO plb VALUES (101, 'A.Archer', 1, 'G', 190, 80, 7, '1980-01-01'), (101, 'A.Archer', 1, 'G', 190, 80, 7, '1980-01-01')");
    // Two rows for player 101 with 20 and 12 points; the first test reads back their sum, 32.
    run(db, "INSERT INTO ps01 (PGKey, PADR, PTEAMADR, Pts) VALUES (1, 101, 1, 20), (2, 101, 1, 12)");
    // The handle is closed before any LeagueDatabase opens the same file.
    sqlite3_close(db);
    return file;
}

// Builds the index names the schema defines: those of the fixed tables plus those of each season
// table named, for example ps01, ts01 and ls01 for season 1.
QSet<QString> schemaIndexNames(const QStringList& tables)
{
    QSet<QString> names;
    for (const Schema::Index& index : Schema::leagueIndexes()) names.insert(index.name());
    for (const QString& table : tables)
        for (const Schema::Index& index : Schema::seasonIndexes(table)) names.insert(index.name());
    return names;
}

} // namespace

TEST(SchemaIndexes, AnOlderFileGetsTheIndexesOnceAndKeysOnlyWhereNoDuplicates)
{
    QTemporaryDir dir;
    writeOlderFile(dir.path());
    {
        // Constructing the object runs the index upkeep on the older file and fills
        // maintenanceNote.
        LeagueDatabase db(dir.path(), "NBA");
        EXPECT_TRUE(db.maintenanceNote().contains("indexes")) << db.maintenanceNote().toStdString();
        QSet<QString> expected = schemaIndexNames({"ps01", "ts01", "ls01"});
        // The players' key is taken twice: no key, the plain index stays.
        expected.remove("plb_BADR_key");
        EXPECT_EQ(indexNames(db.read().handle()), expected);
        // The planner knows the tables that were given indexes.
        EXPECT_FALSE(column(db.read().handle(), "SELECT stat FROM sqlite_stat1 WHERE tbl = 'ps01'").isEmpty());
        // The views read the same rows through the new indexes.
        EXPECT_EQ(db.read().query("Select Sum(Pts) from ps01 Where PADR = 101").value(0, 0).toInt(), 32);
    }
    // The first object is destroyed with its block; a second opening finds nothing left to add and
    // reports nothing.
    LeagueDatabase again(dir.path(), "NBA");
    EXPECT_TRUE(again.maintenanceNote().isEmpty()) << again.maintenanceNote().toStdString();
}

TEST(SchemaIndexes, KeysAreMadeWhereTheRowsAllowThemAndThenHold)
{
    QTemporaryDir dir;
    // A fresh file; its season tables are added below, outside LeagueDatabase's own upkeep.
    LeagueDatabase::createFile(LeagueDatabase::filePath(dir.path(), "NBA"));
    {
        LeagueDatabase db(dir.path(), "NBA");
        // The tables are made through the raw handle during the first opening, so only the second
        // opening can give them and db1 their indexes and keys.
        Schema::createSeasonTables(db.write().handle(), 1);
        db.write().execute("Insert into db1 Values (1, 'Boston', 1, 6)");
    }
    LeagueDatabase db(dir.path(), "NBA");
    // Opening made the keys; the season tables came with their indexes.
    EXPECT_EQ(indexNames(db.read().handle()), schemaIndexNames({"ps01", "ts01", "ls01"}));
    EXPECT_TRUE(Schema::missingIndexes(db.write().handle()).isEmpty());
    // Team key 1 is taken, so the unique key made on opening rejects the row and execute throws
    // DatabaseError.
    EXPECT_THROW(db.write().execute("Insert into db1 Values (1, 'Boston again', 1, 6)"), DatabaseError);
    // A new key is accepted; execute is expected to return 1 for this single-row insert.
    EXPECT_EQ(db.write().execute("Insert into db1 Values (2, 'Denver', 0, 1)"), 1);
}

TEST(SchemaIndexes, SeasonTablesMadeFromOutsideGetTheSchemasIndexes)
{
    QTemporaryDir dir;
    LeagueDatabase::createFile(LeagueDatabase::filePath(dir.path(), "NBA"));
    LeagueDatabase db(dir.path(), "NBA");
    Connection& w = db.write();
    // While these rules are set on the write connection, tables it creates are given the schema's
    // indexes for their season.
    OutsideStatementRules rules;
    w.setOutsideRules(&rules);
    // These are bare tables with only a few columns, yet they must end up with the same index
    // names as the tables Schema makes.
    w.execute("CREATE TABLE ps02 (PGKey INTEGER, PADR INTEGER, PTEAMADR INTEGER)");
    w.execute("CREATE TABLE ts02 (TGKEY INTEGER, STEAMADR INTEGER)");
    w.execute("CREATE TABLE ls02 (LGkey INTEGER, LSTEAMADR INTEGER)");
    // The rules object is destroyed before db, so the connection must stop pointing to it first.
    w.setOutsideRules(nullptr);
    EXPECT_EQ(indexNames(db.read().handle()), schemaIndexNames({"ps02", "ts02", "ls02"}));
}

TEST(SchemaIndexes, StatisticsCanBeBroughtUpToDateForChosenTables)
{
    QTemporaryDir dir;
    LeagueDatabase::createFile(LeagueDatabase::filePath(dir.path(), "NBA"));
    LeagueDatabase db(dir.path(), "NBA");
    Schema::createSeasonTables(db.write().handle(), 3);
    // One row in each of ts03 and ps03 before statistics are gathered.
    db.write().execute("Insert into ts03 (TGKEY, STEAMADR) Values (1, 1)");
    db.write().execute("Insert into ps03 (PGKey, PADR, PTEAMADR) Values (1, 101, 1)");
    const char* analyzed = "SELECT DISTINCT tbl FROM sqlite_stat1";
    // Only the named table is analysed, so sqlite_stat1 gains rows for ts03 but not for ps03.
    db.write().updateStatistics({"ts03"});
    EXPECT_TRUE(column(db.read().handle(), analyzed).contains("ts03"));
    EXPECT_FALSE(column(db.read().handle(), analyzed).contains("ps03"));
    // With no list, every table is analysed, and ps03 then appears.
    db.write().updateStatistics();
    EXPECT_TRUE(column(db.read().handle(), analyzed).contains("ps03"));
}

TEST(SchemaIndexes, ScheduleWithAGameTwiceOpensWithoutItsKeyAndSaysSoOnce)
{
    QTemporaryDir dir;
    writeOlderFile(dir.path());
    {
        // A bare Connection skips LeagueDatabase's upkeep, so the schedule can be given GKey 7
        // twice. The block closes the connection before the league opens the file.
        Connection file(LeagueDatabase::filePath(dir.path(), "NBA"), Connection::Mode::ReadWrite);
        file.execute("Insert into sched Values (7, 1, {d'2008-01-05'}, 1, 2, 1, 1, 2)");
        file.execute("Insert into sched Values (7, 1, {d'2008-01-05'}, 1, 2, 1, 1, 2)");
        file.execute("Insert into sched Values (8, 1, {d'2008-01-06'}, 2, 1, 1, 2, 1)");
    }
    {
        LeagueDatabase db(dir.path(), "NBA");
        const QString note = db.maintenanceNote();
        // Both duplicates, the one in sched and the one in plb, are named in the same note.
        EXPECT_TRUE(note.contains("sched holds the same GKey twice")) << note.toStdString();
        EXPECT_TRUE(note.contains("plb holds the same BADR twice")) << note.toStdString();
        const QSet<QString> made = indexNames(db.read().handle());
        // The unique key on GKey is left out because game 7 appears twice.
        EXPECT_FALSE(made.contains("sched_GKey_key"));
        // The plain index and the teams' indexes by season and day are there all the same.
        for (const char* name : {"sched_GKey", "sched_HTEAMADR_Season_GDate", "sched_ATEAMADR_Season_GDate"})
            EXPECT_TRUE(made.contains(name)) << name;
        // Opening deletes neither of the two GKey 7 rows.
        EXPECT_EQ(db.read().query("Select Count(*) from sched Where GKey = 7").value(0, 0).toInt(), 2);
        // The file still takes a game it already holds.
        EXPECT_EQ(db.write().execute("Insert into sched Values (8, 1, {d'2008-01-06'}, 2, 1, 1, 2, 1)"), 1);
    }
    // The key is still missing, yet a second opening says nothing, so the duplicate is reported
    // only once.
    LeagueDatabase again(dir.path(), "NBA");
    EXPECT_TRUE(again.maintenanceNote().isEmpty()) << again.maintenanceNote().toStdString();
}

TEST(SchemaIndexes, ScheduleKeyHoldsOnceMade)
{
    QTemporaryDir dir;
    writeOlderFile(dir.path());
    LeagueDatabase db(dir.path(), "NBA");
    // Here sched has no duplicate GKey, so sched is absent from the note and its key is made.
    EXPECT_FALSE(db.maintenanceNote().contains("sched")) << db.maintenanceNote().toStdString();
    EXPECT_TRUE(indexNames(db.read().handle()).contains("sched_GKey_key"));
    EXPECT_EQ(db.write().execute("Insert into sched Values (7, 1, {d'2008-01-05'}, 1, 2, 1, 1, 2)"), 1);
    // This row shares GKey 7 with the row before but not its date, and the key still rejects it.
    EXPECT_THROW(db.write().execute("Insert into sched Values (7, 1, {d'2008-01-06'}, 2, 1, 1, 2, 1)"), DatabaseError);
}
