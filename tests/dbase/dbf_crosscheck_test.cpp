// The dBase import and export checked against an independent implementation: Debian's
// python3-dbf reads the folders the export writes and writes a folder the import reads.
#include "data/LeagueDatabase.h"
#include "dbase/DbfLeagueExporter.h"
#include "dbase/DbfLeagueImporter.h"
#include "support/DemoLeagues.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <sqlite3.h>

using namespace zorvex;

namespace {

// Debian's interpreter, where python3-dbf is installed (another python3 may come first on PATH).
const QString kPython = QStringLiteral("/usr/bin/python3");
// The script's path is built from ZORVEX_TESTS_DIR, a macro the build has to define.
const QString kScript = QStringLiteral(ZORVEX_TESTS_DIR "/dbase/dbf_crosscheck.py");

// Runs the script; fails the test with what it printed when it does not succeed.
QByteArray crosscheck(const QStringList& args)
{
    // Waits up to 120000 ms, which is two minutes. A timeout, a crash or a non-zero exit counts as
    // a failure, and the message carries the script's stderr.
    QProcess python;
    python.start(kPython, QStringList{kScript} + args);
    if (!python.waitForFinished(120000) || python.exitStatus() != QProcess::NormalExit || python.exitCode() != 0) {
        ADD_FAILURE() << "dbf_crosscheck.py " << args.join(' ').toStdString() << " failed (python3-dbf is installed by "
                      << "scripts/install-deps.sh):\n" << python.readAllStandardError().toStdString();
        // An empty result parses to an empty JSON object, so the caller's checks then fail as
        // well.
        return {};
    }
    return python.readAllStandardOutput();
}

// A value of the league file and one python3-dbf read, compared as the same datum.
bool sameValue(sqlite3_stmt* row, int column, const QJsonValue& theirs)
{
    // A NULL matches a JSON null or an empty text. Integers and reals are compared as doubles, so
    // 45 matches 45.0. Anything else is compared as UTF-8 text.
    switch (sqlite3_column_type(row, column)) {
    case SQLITE_NULL: return theirs.isNull() || theirs.toString() == QString();
    case SQLITE_INTEGER:
    case SQLITE_FLOAT: return theirs.isDouble() && theirs.toDouble() == sqlite3_column_double(row, column);
    default:
        return theirs.isString()
               && theirs.toString() == QString::fromUtf8(reinterpret_cast<const char*>(sqlite3_column_text(row, column)));
    }
}

// Every table python3-dbf read (records not marked deleted, in file order) must be the
// table of the league file, field by field: by name, in settings by position.
void expectSameTables(const QJsonObject& tables, const QString& leagueFile)
{
    // Opens the league file read-only, since the comparison changes nothing.
    sqlite3* db = nullptr;
    ASSERT_EQ(sqlite3_open_v2(leagueFile.toUtf8().constData(), &db, SQLITE_OPEN_READONLY, nullptr), SQLITE_OK);
    for (auto table = tables.begin(); table != tables.end(); ++table) {
        SCOPED_TRACE(table.key().toStdString());
        const QJsonArray fields = table->toObject().value("fields").toArray();
        // settings is compared by position with SELECT *; every other table is compared by the
        // field names the script reported, in the script's order.
        const bool byPosition = table.key() == "settings";
        QStringList selected;
        for (const QJsonValue& field : fields) selected << "\"" + field.toArray()[0].toString() + "\"";
        const QString sql = "SELECT " + (byPosition ? QStringLiteral("*") : selected.join(',')) + " FROM \"" + table.key()
                            + "\" ORDER BY rowid";
        sqlite3_stmt* row = nullptr;
        ASSERT_EQ(sqlite3_prepare_v2(db, sql.toUtf8().constData(), -1, &row, nullptr), SQLITE_OK) << sqlite3_errmsg(db);
        // The query must give exactly as many columns as the script reported fields.
        ASSERT_EQ(sqlite3_column_count(row), fields.size());
        int compared = 0;
        for (const QJsonValue& record : table->toObject().value("records").toArray()) {
            // Deleted records have no row in the league file, so they are skipped and not counted.
            if (record.toObject().value("deleted").toBool()) continue;
            // A record with no row left for it fails the table at once.
            ASSERT_EQ(sqlite3_step(row), SQLITE_ROW) << "fewer rows than records";
            const QJsonArray values = record.toObject().value("values").toArray();
            ASSERT_EQ(values.size(), fields.size());
            for (int f = 0; f < values.size(); ++f)
                EXPECT_TRUE(sameValue(row, f, values[f]))
                    << "record " << compared + 1 << " field " << fields[f].toArray()[0].toString().toStdString() << ": "
                    << QJsonDocument(QJsonArray{values[f]}).toJson(QJsonDocument::Compact).toStdString() << " against "
                    << (sqlite3_column_text(row, f) ? reinterpret_cast<const char*>(sqlite3_column_text(row, f)) : "NULL");
            ++compared;
        }
        // Rows left after the last record mean the league file holds more rows than the folder.
        EXPECT_EQ(sqlite3_step(row), SQLITE_DONE) << "more rows than records";
        sqlite3_finalize(row);
    }
    sqlite3_close(db);
}

} // namespace

TEST(DbfCrosscheck, PythonDbfReadsTheExportedFolderAsTheLeagueHoldsIt)
{
    const testdemo::BuiltDemo& demo = testdemo::demoFor(QDate(2026, 12, 12), 2);
    QTemporaryDir dir;
    {
        LeagueDatabase league(demo.root, "NBA");
        // Exports straight into the temporary folder; the block closes the league before the
        // script reads the tables.
        DbfLeagueExporter::run(league, dir.path(), false);
    }
    // The fixed tables and one season's three (python3-dbf is slow on the large ones).
    const QStringList tables = {"db1", "db2", "sched", "plb", "plpos", "fan", "settings", "ps02", "ts02", "ls02"};
    // The dump command reads the named tables from the folder and prints them as JSON, with one
    // key per table.
    const QJsonObject read = QJsonDocument::fromJson(crosscheck(QStringList{"dump", dir.path()} + tables)).object();
    ASSERT_EQ(read.keys().size(), tables.size());
    // Each field is a pair of name and type, and db2's second field must be a character field.
    EXPECT_EQ(read.value("db2").toObject().value("fields").toArray()[1].toArray()[1].toString(), "C");
    EXPECT_EQ(read.value("plb").toObject().value("fields").toArray()[7].toArray()[1].toString(), "D") << "BDOF is a date";
    expectSameTables(read, demo.file("NBA"));
}

TEST(DbfCrosscheck, TheImportReadsAFolderPythonDbfWrote)
{
    QTemporaryDir dir;
    const QString folder = dir.filePath("Data [NBA]");
    // The script writes a whole league folder of its own.
    crosscheck({"write", folder});
    const QString file = LeagueDatabase::filePath(dir.path(), "NBA");
    const DbfImportReport report = DbfLeagueImporter::run(folder, file, false);
    // The script marked one record deleted; a later check confirms that record did not arrive.
    EXPECT_EQ(report.deletedRecords, 1);
    EXPECT_TRUE(report.notes.contains("plb.dbf: field NOTE kept as a new column")) << report.notes.join('\n').toStdString();

    // The script then reads its own folder back, and every live record must equal the imported
    // rows.
    expectSameTables(QJsonDocument::fromJson(crosscheck({"dump", folder})).object(), file);

    const testdemo::SqliteFile db(file);
    EXPECT_EQ(db.text("SELECT TNAME FROM db1 WHERE BTADR = 1"), "Динамо");
    // cid 2 is the third column of sched.
    EXPECT_EQ(db.text("SELECT name FROM pragma_table_info('sched') WHERE cid = 2"), "GDate") << "the column keeps its place";
    // GDate comes back as ISO dates, in the order of GKey.
    EXPECT_EQ(db.rows("SELECT GDate, STD FROM sched ORDER BY GKey"),
              QVector<QStringList>({{"2008-10-28", "1"}, {"2008-10-30", "0"}}));
    EXPECT_EQ(db.rows("SELECT GFora, typeof(GFora) FROM ls01 ORDER BY LSTEAMADR"),
              QVector<QStringList>({{"-45", "integer"}, {"45", "integer"}}));
    // BDOF of player 101 reads as a date, and player 102's BDOF is NULL.
    EXPECT_EQ(db.text("SELECT BDOF FROM plb WHERE BADR = 101"), "1981-02-18");
    EXPECT_EQ(db.text("SELECT typeof(BDOF) FROM plb WHERE BADR = 102"), "null");
    EXPECT_EQ(db.rows("SELECT Name, A1, Sel FROM settings WHERE Name = 'thm'"), QVector<QStringList>({{"thm", "Тема", "0"}}));
    EXPECT_EQ(db.number("SELECT Sel FROM settings WHERE Name = 'portal'"), 2) << "the selection is the last field, whatever its name";
    EXPECT_EQ(db.number("SELECT count(*) FROM ps01 WHERE PADR = 999"), 0) << "the deleted record stays out";
    EXPECT_EQ(db.text("SELECT TName FROM fan LIMIT 1"), "[NBA] Мои звёзды");
}
