// League folders of dBase tables made by a careless user or a damaged disk: FIFOs, devices,
// loops of links and sparse giants among the tables, a table of 2,040 fields, a season table
// name of 254 characters. The import refuses each by the file's name with a short message,
// waits on nothing, and leaves no league file behind.
#include "cli/Commands.h"
#include "data/LeagueDatabase.h"
#include "dbase/DbfError.h"
#include "dbase/DbfLeagueExporter.h"
#include "dbase/DbfLeagueImporter.h"
#include "dbase/DbfReader.h"
#include "dbase/DbfWriter.h"
#include "support/DemoLeagues.h"
#include "support/HandDbfTable.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <functional>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

using namespace zorvex;

namespace {

// A fixed date handed to the demo builder and to every export and save, so no test reads the
// clock.
const QDate kToday(2026, 12, 12);

void link(const QString& target, const QString& path)
{
    // An ASSERT in a void helper ends only the helper; the damage lambda and the test go on.
    ASSERT_EQ(::symlink(QFile::encodeName(target).constData(), QFile::encodeName(path).constData()), 0) << path.toStdString();
}

// Makes a named pipe that only the owner can read and write (mode 0600).
void fifo(const QString& path) { ASSERT_EQ(::mkfifo(QFile::encodeName(path).constData(), 0600), 0) << path.toStdString(); }

// A table of `count` one-character fields and one record, put together byte by byte.
QByteArray wideTable(int count)
{
    // The field descriptors keep const char* pointers into these names, so the storage is static
    // and outlives the call. Each call clears the names of the call before.
    static std::vector<QByteArray> names;
    names.clear();
    // reserve stops the vector from reallocating while pointers into its elements are being taken.
    names.reserve(size_t(count));
    testdbf::HandTable t;
    for (int i = 0; i < count; ++i) {
        // The names run F1, F2 and so on up to F<count>, for example F2040 for the wide tables
        // below.
        names.push_back("F" + QByteArray::number(i + 1));
        t.fields.push_back({names.back().constData(), 'C', 1});
    }
    // One record: a leading blank, which is the dBase deletion flag marking the record live, then
    // one 'x' per field, so 2040 fields give 2041 bytes.
    t.records = {" " + QByteArray(count, 'x')};
    return t.bytes();
}

void write(const QString& path, const QByteArray& bytes)
{
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
    ASSERT_EQ(f.write(bytes), bytes.size());
}

// db2 again, with the player table of its first season named by a text of 254 characters.
void longSeasonTableName(const QString& folder)
{
    // Reads the db2.dbf the export wrote, so it can be rewritten record by record.
    const DbfReader db2 = DbfReader::fromFile(folder + "/db2.dbf");
    std::vector<DbfField> fields = db2.fields();
    int spb = -1;
    // Finds the SPB field regardless of case and widens it to 254 characters so the long name
    // fits. If several fields match, the last one wins.
    for (int f = 0; f < int(fields.size()); ++f)
        if (fields[size_t(f)].displayName().compare("SPB", Qt::CaseInsensitive) == 0) {
            spb = f;
            fields[size_t(f)].length = 254;
        }
    // Without an SPB field the damage cannot be made, so the helper stops here.
    ASSERT_GE(spb, 0);
    DbfWriter writer("db2", fields);
    for (qint64 r = 0; r < db2.recordCount(); ++r) {
        std::vector<Value> row;
        for (int f = 0; f < int(fields.size()); ++f) row.push_back(db2.value(r, f));
        // Only record 0, the first season, gets the long name; the error is expected to name it as
        // record 1.
        if (r == 0) row[size_t(spb)] = QString(254, QLatin1Char('p'));
        writer.append(row);
    }
    // Overwrites the exported db2.dbf in place.
    writer.save(folder + "/db2.dbf", kToday);
}

class DbaseHostileFolderTest : public ::testing::Test {
protected:
    void SetUp() override { ASSERT_TRUE(dir.isValid()); }

    // Exports the demo league to a new folder under the temporary folder, so each case damages its
    // own copy.
    QString exported(const QString& name)
    {
        LeagueDatabase league(demo.root, "NBA");
        const QString folder = dir.filePath(name);
        DbfLeagueExporter::run(league, folder, false, kToday);
        return folder;
    }

    const testdemo::BuiltDemo& demo = testdemo::demoFor(kToday, 2);
    QTemporaryDir dir;
};

} // namespace

TEST_F(DbaseHostileFolderTest, FilesThatAreNoSaneTablesAreRefusedByNameAndLeaveNoLeague)
{
    // One kind of damage and the error it must raise: the file's name, part of the message, and
    // the record. The record is 0 for a fault of the whole file and 1 for the first record.
    struct Case {
        const char* what;
        std::function<void(const QString& folder)> damage;
        const char* file;
        const char* message;
        qint64 record;
    };
    const Case cases[] = {
        {"a table that is a link to a FIFO",
         [&](const QString& f) {
             // The pipe sits beside the folder, not in it, and is named after the folder; only the
             // link to it is inside the folder.
             fifo(f + "/../pipe-" + QFileInfo(f).fileName());
             link(f + "/../pipe-" + QFileInfo(f).fileName(), f + "/zz.dbf");
         },
         "zz.dbf", "is a FIFO (named pipe), not a regular file", 0},
        {"a season table that is a FIFO",
         [](const QString& f) {
             QFile::remove(f + "/ps02.dbf");
             fifo(f + "/ps02.dbf");
         },
         "ps02.dbf", "is a FIFO", 0},
        {"a table that is a link to /dev/zero", [](const QString& f) { link("/dev/zero", f + "/zz.dbf"); }, "zz.dbf",
         "is a character device, not a regular file", 0},
        {"a league table that is a loop of links",
         [](const QString& f) {
             QFile::remove(f + "/fan.dbf");
             // A link to its own path, so resolving it never ends.
             link(f + "/fan.dbf", f + "/fan.dbf");
         },
         "fan.dbf", "is a loop of symbolic links", 0},
        {"a sparse table of 3 GB",
         [](const QString& f) {
             // Creates an empty zz.dbf. truncate then stretches it to 3 << 30 = 3221225472 bytes
             // without writing them, which is the number the message must give.
             QFile(f + "/zz.dbf").open(QIODevice::WriteOnly);
             ASSERT_EQ(::truncate(QFile::encodeName(f + "/zz.dbf").constData(), off_t(3) << 30), 0);
         },
         "zz.dbf", "is 3221225472 bytes, more than the 2 GB", 0},
        {"a table of 2,040 fields", [](const QString& f) { write(f + "/zz.dbf", wideTable(2040)); }, "zz.dbf",
         "has 2040 fields, more than the 2000 columns a table of the league file may have", 0},
        {"a league table widened to 2,040 fields", [](const QString& f) { write(f + "/fan.dbf", wideTable(2040)); },
         "fan.dbf", "has 2040 fields, which would give the table fan", 0},
        {"a season table name of 254 characters", [](const QString& f) { longSeasonTableName(f); }, "db2.dbf",
         "names the season table \"pppp", 1},
    };
    // Numbers the folders hostileN and the roots rootN, so no case sees another case's files.
    int n = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const QString folder = exported(QStringLiteral("hostile%1").arg(++n));
        c.damage(folder);
        const QString file = LeagueDatabase::filePath(dir.filePath(QStringLiteral("root%1").arg(n)), "NBA");
        try {
            DbfLeagueImporter::run(folder, file, false);
            // Reached only when the import returned without throwing.
            ADD_FAILURE() << "imported";
        } catch (const DbfError& e) {
            const QString text = QString::fromStdString(e.what());
            EXPECT_EQ(QFileInfo(e.file()).fileName(), c.file) << e.what();
            EXPECT_TRUE(e.message().contains(QLatin1String(c.message))) << e.what();
            EXPECT_EQ(e.record(), c.record) << e.what();
            // what() joins the file and the message, and the file must appear in it just once.
            EXPECT_EQ(text.count(QLatin1String(c.file)), 1) << "the file is named once: " << e.what();
            // The text may be at most 300 characters longer than the path it names.
            EXPECT_LT(text.size(), e.file().size() + 300) << e.what();
        }
        // Neither the league file nor its .building sibling may remain after a refused import.
        EXPECT_FALSE(QFileInfo::exists(file));
        EXPECT_FALSE(QFileInfo::exists(file + ".building"));
    }
}

TEST_F(DbaseHostileFolderTest, TheCommandSaysWhatAndWhereOnce)
{
    const QString folder = exported("wide");
    write(folder + "/zz.dbf", wideTable(2040));
    struct Run {
        int status;
        QString out, err;
    };
    // Runs the import command with its output and errors written into strings. The streams are
    // flushed so any text they hold back reaches the strings before they are read.
    auto import = [&](const QString& from) {
        Run run;
        QTextStream out(&run.out), err(&run.err);
        run.status = runImportDbfCommand({"--from", from, "--data-dir", dir.filePath("cli")}, out, err);
        out.flush();
        err.flush();
        return run;
    };
    const Run wide = import(folder);
    EXPECT_EQ(wide.status, 1);
    // The error gives the full path, then the fault after a colon.
    EXPECT_TRUE(wide.err.contains(folder + "/zz.dbf: has 2040 fields")) << wide.err.toStdString();
    EXPECT_EQ(wide.err.count("zz.dbf"), 1) << wide.err.toStdString();
    // The whole error stays under 400 characters.
    EXPECT_LT(wide.err.size(), 400) << wide.err.toStdString();

    QFile::remove(folder + "/zz.dbf");
    // With the wide table gone, the same folder imports with status 0.
    ASSERT_EQ(import(folder).status, 0);
    // A second import into the same data folder fails because the league file now exists, and the
    // error names its path once.
    const Run again = import(folder);
    const QString league = LeagueDatabase::filePath(dir.filePath("cli"), "NBA");
    EXPECT_EQ(again.status, 1);
    EXPECT_TRUE(again.err.contains("League database already exists: " + league)) << again.err.toStdString();
    EXPECT_EQ(again.err.count(league), 1) << again.err.toStdString();
}

