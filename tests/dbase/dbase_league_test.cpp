// A league to a folder of dBase tables and back: the round trip, damaged folders, kept fields.
#include "league/LeagueSession.h"
#include "cli/Commands.h"
#include "data/DatabaseError.h"
#include "data/LeagueDatabase.h"
#include "dbase/DbfError.h"
#include "dbase/DbfLeagueExporter.h"
#include "dbase/DbfLeagueImporter.h"
#include "dbase/DbfReader.h"
#include "dbase/DbfWriter.h"
#include "league/ProfileQueries.h"
#include "league/GameQueries.h"
#include "league/PlayerQueries.h"
#include "league/RosterQueries.h"
#include "support/DemoLeagues.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

using namespace zorvex;

namespace {

const QDate kToday(2026, 12, 12);

// Every table of a league file: its columns with their declared types, then its rows in
// order, each value with its storage class.
QStringList everything(const QString& file)
{
    // Reads the league file through the test support's SQLite wrapper.
    const testdemo::SqliteFile db(file);
    QStringList lines;
    // Tables are sorted by name, so both files list them in one order; sqlite_stat1 is among them.
    for (const QStringList& table : db.rows("SELECT name FROM sqlite_master WHERE type = 'table' ORDER BY name")) {
        QStringList columns, selected;
        for (const QStringList& column : db.rows("SELECT name, type FROM pragma_table_info('" + table[0] + "')")) {
            columns << column[0] + " " + column[1];
            // quote() and typeof() side by side, so an integer 1 and a text '1' give different
            // lines even though they print alike.
            selected << "quote(\"" + column[0] + "\")" << "typeof(\"" + column[0] + "\")";
        }
        lines << table[0] + ": " + columns.join(", ");
        // The planner's statistics are one row per table and index, in no order of their own.
        const QString order = table[0] == QLatin1String("sqlite_stat1") ? QStringLiteral("tbl, idx") : QStringLiteral("rowid");
        // Names are put in double quotes so any table or column name works as an identifier.
        for (const QStringList& row : db.rows("SELECT " + selected.join(", ") + " FROM \"" + table[0] + "\" ORDER BY " + order))
            lines << row.join(QLatin1Char('|'));
    }
    // Index definitions are compared by their SQL text as well.
    for (const QStringList& index : db.rows("SELECT name, tbl_name, sql FROM sqlite_master WHERE type = 'index' ORDER BY name"))
        lines << index.join(QLatin1Char(' '));
    return lines;
}

// Names the first line where the lists differ, with both texts. Lists that agree up to the shorter
// one's end give their lengths, for example "5 lines against 4"; equal lists give an empty string.
QString firstDifference(const QStringList& a, const QStringList& b)
{
    for (qsizetype i = 0; i < qMin(a.size(), b.size()); ++i)
        if (a[i] != b[i]) return QStringLiteral("line %1:\n  %2\n  %3").arg(i).arg(a[i], b[i]);
    return a.size() == b.size() ? QString() : QStringLiteral("%1 lines against %2").arg(a.size()).arg(b.size());
}

// Overwrites bytes in place at a given offset, so a table can be damaged without rewriting it.
void patchFile(const QString& path, qint64 at, const QByteArray& bytes)
{
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::ReadWrite));
    ASSERT_TRUE(f.seek(at));
    ASSERT_EQ(f.write(bytes), bytes.size());
}

class DbaseLeagueTest : public ::testing::Test {
protected:
    void SetUp() override { ASSERT_TRUE(dir.isValid()); }

    // The demo league written as a dBase folder under the temporary folder.
    QString exported(const QString& name = "dbase")
    {
        // Opens the demo league anew for each export.
        LeagueDatabase league(demo.root, "NBA");
        const QString folder = dir.filePath(name);
        DbfLeagueExporter::run(league, folder, false, kToday);
        return folder;
    }
    // The league file under root, by default the folder back that the tests import into.
    QString leagueFile(const QString& root = "back") const { return LeagueDatabase::filePath(dir.filePath(root), "NBA"); }

    const testdemo::BuiltDemo& demo = testdemo::demoFor(kToday, 2);
    QTemporaryDir dir;
};

} // namespace

TEST_F(DbaseLeagueTest, RoundTripKeepsEveryTableColumnRowAndType)
{
    const QString folder = exported();
    EXPECT_TRUE(QFileInfo::exists(folder + "/db1.dbf"));
    EXPECT_TRUE(QFileInfo::exists(folder + "/ps02.dbf"));
    const DbfImportReport report = DbfLeagueImporter::run(folder, leagueFile(), false);
    // Seven fixed tables and three per season, so two seasons would give 13.
    EXPECT_EQ(report.tables, 7 + 3 * demo.league("NBA").seasons);
    EXPECT_TRUE(report.notes.isEmpty()) << report.notes.join("\n").toStdString();
    const QStringList before = everything(demo.file("NBA")), after = everything(leagueFile());
    // More than 1000 lines, so an empty or near-empty dump cannot pass the comparison.
    EXPECT_GT(before.size(), 1000);
    // The lists are compared whole; firstDifference only shapes the failure message.
    EXPECT_TRUE(before == after) << firstDifference(before, after).toStdString();
}

TEST_F(DbaseLeagueTest, RoundTripGivesTheViewsTheSameResults)
{
    DbfLeagueImporter::run(exported(), leagueFile(), false);
    LeagueDatabase original(demo.root, "NBA"), back(dir.filePath("back"), "NBA");
    // Queries from the session, player, roster, game and profile code, each run on both files; the
    // season tables named are those of season 1.
    const std::vector<QStringList> queries = {
        LeagueSession::seasonListQuery(), LeagueSession::teamsInTableOrderQuery(), LeagueSession::allSettingsQuery(),
        LeagueSession::fantasyTeamsQuery(), PlayerQueries::playerTable("ps01"), RosterQueries::standings("ts01", 1),
        GameQueries::calendar("1"), GameQueries::seasonResults("1", "ts01"), ProfileQueries::gameLog("ps01", "ts01", 1001),
    };
    for (const QStringList& query : queries) {
        const ResultSet a = original.read().query(query), b = back.read().query(query);
        SCOPED_TRACE(query.join(' ').left(120).toStdString());
        // Each query must return rows, so two empty results do not count as a match.
        EXPECT_GT(a.rowCount(), 0);
        // A difference in shape stops the test before values are compared by position.
        ASSERT_EQ(a.fieldNames(), b.fieldNames());
        ASSERT_EQ(a.rowCount(), b.rowCount());
        for (int r = 0; r < a.rowCount(); ++r)
            for (int f = 0; f < a.fieldCount(); ++f)
                ASSERT_TRUE(a.value(r, f) == b.value(r, f))
                    << "row " << r << " field " << f << ": " << a.value(r, f).toString().toStdString() << " against "
                    << b.value(r, f).toString().toStdString();
    }
}

TEST_F(DbaseLeagueTest, CyrillicTextsAreWindows1251InTheFilesAndUtf8Again)
{
    const QString folder = exported();
    QFile db2(folder + "/db2.dbf");
    ASSERT_TRUE(db2.open(QIODevice::ReadOnly));
    // The whole exported db2.dbf, read as raw bytes.
    const QByteArray bytes = db2.readAll();
    EXPECT_TRUE(bytes.contains("\xD1\xE5\xE7\xEE\xED")) << "Сезон in Windows-1251";
    // The same word in UTF-8 must not be in the file at all.
    EXPECT_FALSE(bytes.contains(QStringLiteral("Сезон").toUtf8()));
    EXPECT_EQ(quint8(bytes.at(29)), 0xC9);

    // Imports the folder back, then compares all SNAME values joined by '|' with the demo's values
    // and looks for the Cyrillic word among them.
    DbfLeagueImporter::run(folder, leagueFile(), false);
    const QString names = "SELECT group_concat(SNAME, '|') FROM db2";
    const QString after = testdemo::SqliteFile(leagueFile()).text(names);
    EXPECT_EQ(after, testdemo::SqliteFile(demo.file("NBA")).text(names));
    EXPECT_TRUE(after.contains("Сезон")) << after.toStdString();
}

TEST_F(DbaseLeagueTest, DamagedFoldersAreRefusedByNameAndLeaveNoLeague)
{
    // Each case holds one kind of damage, then the file, part of the message and the record that
    // the DbfError must carry; the record is 0 when no record is named.
    struct Case {
        const char* what;
        std::function<void(const QString& folder)> damage;
        const char* file;
        const char* message;
        qint64 record;
    };
    const Case cases[] = {
        {"truncated table", [](const QString& f) { QFile(f + "/ps02.dbf").resize(QFileInfo(f + "/ps02.dbf").size() - 50); },
         "ps02.dbf", "truncated", 0},
        {"fixed table missing", [](const QString& f) { QFile::remove(f + "/sched.dbf"); }, "sched.dbf",
         "is missing: every league has this table", 0},
        {"season table that db2 names missing", [](const QString& f) { QFile::remove(f + "/ls01.dbf"); }, "ls01.dbf",
         "db2 names it for season 1", 0},
        {"letters in a number of record 3",
         [](const QString& f) {
             // Reaches record 3 of ts01. The header is a 32-byte file header, 32 bytes per field
             // descriptor and one end byte; each record is one deletion-flag byte plus the lengths
             // of its fields.
             const DbfReader r = DbfReader::fromFile(f + "/ts01.dbf");
             const qint64 header = 32 + 32 * qint64(r.fields().size()) + 1;
             int recordLength = 1;
             for (const DbfField& field : r.fields()) recordLength += field.length;
             // Skipping two records lands on record 3, and the ninth field's offset lands on SFNL,
             // the field the message names; for example, 10 fields give a header of 353 bytes.
             patchFile(f + "/ts01.dbf", header + 2 * recordLength + r.fields()[8].offset, "x");
         },
         "ts01.dbf", "field SFNL holds", 3},
        {"unknown field type", [](const QString& f) { patchFile(f + "/plb.dbf", 32 + 32 + 11, "M"); }, "plb.dbf",
         "type 'M'", 0},
    };
    // Numbers the folders damagedN and the roots rootN, one pair per case.
    int n = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const QString folder = exported(QStringLiteral("damaged%1").arg(++n));
        c.damage(folder);
        const QString file = leagueFile(QStringLiteral("root%1").arg(n));
        try {
            DbfLeagueImporter::run(folder, file, false);
            ADD_FAILURE() << "imported";
        } catch (const DbfError& e) {
            EXPECT_EQ(QFileInfo(e.file()).fileName(), c.file) << e.what();
            EXPECT_TRUE(e.message().contains(QLatin1String(c.message))) << e.what();
            EXPECT_EQ(e.record(), c.record) << e.what();
        }
        // A refused import leaves neither the league file nor a .building file behind.
        EXPECT_FALSE(QFileInfo::exists(file));
        EXPECT_FALSE(QFileInfo::exists(file + ".building"));
    }

    // The command says the same and fails.
    QString outText, errText;
    QTextStream out(&outText), err(&errText);
    // damaged1 is the truncated ps02 case, still on disk, now run through the command.
    const int status = runImportDbfCommand({"--from", dir.filePath("damaged1"), "--data-dir", dir.filePath("cli")}, out, err);
    // Only the error stream is read, so only it is flushed.
    err.flush();
    EXPECT_EQ(status, 1);
    EXPECT_TRUE(errText.contains("ps02.dbf: the file is truncated")) << errText.toStdString();
    EXPECT_TRUE(errText.contains("No league file was written")) << errText.toStdString();
    EXPECT_FALSE(QFileInfo::exists(LeagueDatabase::filePath(dir.filePath("cli"), "NBA")));
}

TEST_F(DbaseLeagueTest, FieldsAndTablesTheLeagueDoesNotKnowAreKept)
{
    const QString folder = exported();
    // plb gains a field; a table of the user's own joins the folder; one file name is in upper case.
    const DbfReader plb = DbfReader::fromFile(folder + "/plb.dbf");
    std::vector<DbfField> fields = plb.fields();
    DbfField nick;
    nick.name = "NICK";
    nick.length = 12;
    fields.push_back(nick);
    DbfWriter widened("plb", fields);
    // Each original field is copied by its index in the unwidened list. NICK is filled in the
    // first record only and left empty in the others.
    for (qint64 r = 0; r < plb.recordCount(); ++r) {
        std::vector<Value> row;
        for (int f = 0; f < int(plb.fields().size()); ++f) row.push_back(plb.value(r, f));
        row.push_back(r == 0 ? Value(QStringLiteral("Кирилл")) : Value());
        widened.append(row);
    }
    widened.save(folder + "/plb.dbf", kToday);
    DbfField note;
    note.name = "Remark";
    note.length = 20;
    // A table of the user's own, saved under a file name in mixed case.
    DbfWriter notes("notes", {note});
    notes.append({QStringLiteral("first")});
    notes.save(folder + "/Notes.dbf", kToday);
    // The schedule's file name goes to upper case; the import must still take it as sched, as the
    // row count below checks.
    ASSERT_TRUE(QFile::rename(folder + "/sched.dbf", folder + "/SCHED.DBF"));

    const DbfImportReport report = DbfLeagueImporter::run(folder, leagueFile(), false);
    // The report names each thing it kept that the league does not know.
    EXPECT_TRUE(report.notes.contains("plb.dbf: field NICK kept as a new column")) << report.notes.join('\n').toStdString();
    EXPECT_TRUE(report.notes.contains("Notes.dbf: not a league table; kept as it is")) << report.notes.join('\n').toStdString();
    const testdemo::SqliteFile back(leagueFile());
    // NICK comes after the eight columns plb already had.
    EXPECT_EQ(back.text("SELECT group_concat(name, ',') FROM pragma_table_info('plb')"),
              "BADR,BPlayer,PTADR,BPS,BH,BW,BNumber,BDOF,NICK");
    EXPECT_EQ(back.text("SELECT NICK FROM plb ORDER BY rowid LIMIT 1"), "Кирилл");
    // The user's table becomes a table of its own in the league file.
    EXPECT_EQ(back.text("SELECT Remark FROM notes"), "first");
    EXPECT_EQ(back.number("SELECT count(*) FROM sched"), testdemo::SqliteFile(demo.file("NBA")).number("SELECT count(*) FROM sched"));
}

TEST_F(DbaseLeagueTest, NothingIsOverwrittenUnlessAskedTo)
{
    const QString folder = exported();
    // The first import writes the league file.
    DbfLeagueImporter::run(folder, leagueFile(), false);
    // A second import without overwrite is refused with DatabaseError; with overwrite it passes.
    EXPECT_THROW(DbfLeagueImporter::run(folder, leagueFile(), false), DatabaseError);
    EXPECT_NO_THROW(DbfLeagueImporter::run(folder, leagueFile(), true));
    // The overwritten file still opens as a league.
    EXPECT_NO_THROW(LeagueDatabase(dir.filePath("back"), "NBA"));

    LeagueDatabase league(demo.root, "NBA");
    try {
        // An export into a folder that already holds the tables fails with DbfError unless
        // overwrite is given.
        DbfLeagueExporter::run(league, folder, false);
        ADD_FAILURE() << "overwrote the folder";
    } catch (const DbfError& e) {
        EXPECT_TRUE(e.message().contains("already exists")) << e.what();
    }
    EXPECT_NO_THROW(DbfLeagueExporter::run(league, folder, true));
}

TEST_F(DbaseLeagueTest, ExportRefusesATextWindows1251CannotHoldAndLeavesNoFiles)
{
    const QString root = dir.filePath("copy");
    ASSERT_TRUE(QDir().mkpath(LeagueDatabase::folderPath(root, "NBA")));
    // Works on a copy, so the shared demo file stays as built.
    ASSERT_TRUE(QFile::copy(demo.file("NBA"), LeagueDatabase::filePath(root, "NBA")));
    testdemo::SqliteFile(LeagueDatabase::filePath(root, "NBA"), true)
        .exec("UPDATE plb SET BPlayer = 'Luka Dončić' WHERE rowid = 3");
    LeagueDatabase league(root, "NBA");
    try {
        DbfLeagueExporter::run(league, dir.filePath("out"), false);
        ADD_FAILURE() << "exported";
    } catch (const DbfError& e) {
        // The error names the table rather than a file, gives record 3 (the row changed above),
        // and gives the field in upper case.
        EXPECT_EQ(e.file(), "plb");
        EXPECT_EQ(e.record(), 3);
        EXPECT_TRUE(e.message().contains("field BPLAYER")) << e.what();
    }
    // The refused export leaves no files in the out folder.
    EXPECT_TRUE(QDir(dir.filePath("out")).entryList(QDir::Files).isEmpty());
}

TEST_F(DbaseLeagueTest, LeaguesWaitingAreFoldersWithTablesButNoLeagueFile)
{
    const QString root = dir.filePath("root");
    // The tables are exported into the Data [NBA] folder, which is the same folder
    // LeagueDatabase::folderPath(root, "NBA") names below.
    exported("root/Data [NBA]");
    ASSERT_TRUE(QDir().mkpath(root + "/Data [WNBA]"));           // empty
    ASSERT_TRUE(QDir().mkpath(root + "/Data [ABA]"));
    QFile(root + "/Data [ABA]/readme.txt").open(QIODevice::WriteOnly); // no tables
    // Only a folder that holds tables and has no league file counts as waiting.
    EXPECT_EQ(DbfLeagueImporter::leaguesWaiting(root), QStringList({"NBA"}));
    DbfLeagueImporter::run(LeagueDatabase::folderPath(root, "NBA"), LeagueDatabase::filePath(root, "NBA"), false);
    // Once the league file exists, no league is waiting.
    EXPECT_TRUE(DbfLeagueImporter::leaguesWaiting(root).isEmpty());
    EXPECT_TRUE(QFileInfo::exists(root + "/Data [NBA]/db1.dbf")) << "the dBase files stay";
}
