// dBase tables that are no regular files of a sane size: FIFOs, devices, loops of links,
// sparse files of gigabytes. Each is refused by name before it is read, nothing waits on it,
// and records are read without holding the file.
#include "dbase/DbfError.h"
#include "dbase/DbfReader.h"
#include "support/HandDbfTable.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <functional>
#include <gtest/gtest.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

using namespace zorvex;
using testdbf::HandTable;

namespace {

// Each record is a blank deletion mark, then "row r" padded to 12 bytes, then r right-aligned in
// 6, for 19 bytes in all. For r = 2 that is " " + "row 2" + 7 blanks + 5 blanks + "2".
HandTable smallTable(int records)
{
    HandTable t;
    t.fields = {{"NAME", 'C', 12}, {"N", 'N', 6}};
    for (int r = 0; r < records; ++r)
        t.records.push_back(" " + QByteArray("row ").append(QByteArray::number(r)).leftJustified(12, ' ')
                            + QByteArray::number(r).rightJustified(6, ' '));
    return t;
}

void write(const QString& path, const QByteArray& bytes)
{
    // An ASSERT failing in this void helper returns only from the helper. The test is marked
    // failed but its caller carries on.
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
    ASSERT_EQ(f.write(bytes), bytes.size());
}

// A file of `size` bytes that holds `head` and then a hole: no disk and no memory taken.
void sparse(const QString& path, const QByteArray& head, qint64 size)
{
    // truncate extends the file past head with a hole. size must not be smaller than head, or the
    // header itself is cut.
    write(path, head);
    ASSERT_EQ(::truncate(QFile::encodeName(path).constData(), off_t(size)), 0);
}

void link(const QString& target, const QString& path)
{
    // The target comes first and the new link's path second. It fails if path already exists, and
    // the path is streamed so a failure shows which one.
    ASSERT_EQ(::symlink(QFile::encodeName(target).constData(), QFile::encodeName(path).constData()), 0) << path.toStdString();
}

// Making the FIFO does not block, but opening it for reading would wait for a writer. That is why
// the reader must refuse it from its file kind alone.
void fifo(const QString& path) { ASSERT_EQ(::mkfifo(QFile::encodeName(path).constData(), 0600), 0) << path.toStdString(); }

// The process's resident memory now, in bytes.
qint64 residentBytes()
{
    // The second field of /proc/self/statm is resident pages, multiplied by the page size. It
    // returns -1 if the file cannot be read.
    QFile statm("/proc/self/statm");
    if (!statm.open(QIODevice::ReadOnly)) return -1;
    const QList<QByteArray> parts = statm.readAll().split(' ');
    return parts.size() > 1 ? parts[1].toLongLong() * ::sysconf(_SC_PAGESIZE) : -1;
}

// The address space the process takes now, in bytes.
qint64 addressSpace()
{
    // The first field of statm is the whole address space in pages.
    QFile statm("/proc/self/statm");
    if (!statm.open(QIODevice::ReadOnly)) return -1;
    return statm.readAll().split(' ').value(0).toLongLong() * ::sysconf(_SC_PAGESIZE);
}

} // namespace

// Each case makes a different kind of path in a shared temporary folder, then opens it with
// fromFile. A null message means the table must open and read like good.dbf. Otherwise fromFile or
// the read must throw a DbfError whose message contains the case's text.
TEST(DbfFileKinds, OnlyRegularFilesOfASaneSizeAreOpened)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString good = dir.filePath("good.dbf");
    write(good, smallTable(3).bytes());
    // This is the first 32 + 2 * 32 + 1 = 97 bytes: the header and two field descriptors of a
    // table that still counts 3 records, so a sparse file can claim records it has no bytes for.
    const QByteArray header = smallTable(3).bytes().left(32 + 2 * 32 + 1);

    struct Case {
        const char* what;
        std::function<void(const QString& path)> make;
        const char* message; // nullptr: the table opens and reads
    };
    const Case cases[] = {
        {"a regular file", [&](const QString& p) { write(p, smallTable(3).bytes()); }, nullptr},
        {"a symbolic link to a regular file", [&](const QString& p) { link(good, p); }, nullptr},
        {"a FIFO", [](const QString& p) { fifo(p); }, "is a FIFO (named pipe), not a regular file"},
        {"a link to a FIFO",
         [&](const QString& p) {
             // The pipe gets a fixed name. That works because this case runs only once in the
             // folder.
             fifo(dir.filePath("pipe"));
             link(dir.filePath("pipe"), p);
         },
         "is a FIFO"},
        {"a link to /dev/zero", [](const QString& p) { link("/dev/zero", p); }, "is a character device, not a regular file"},
        {"a loop of links",
         [&](const QString& p) {
             // loop-a and loop-b point at each other, so resolving p through loop-a never ends in
             // a file.
             link(dir.filePath("loop-b"), dir.filePath("loop-a"));
             link(dir.filePath("loop-a"), dir.filePath("loop-b"));
             link(dir.filePath("loop-a"), p);
         },
         "is a loop of symbolic links"},
        {"a link to nothing", [&](const QString& p) { link(dir.filePath("gone"), p); }, "symbolic link to a file that does not exist"},
        {"a folder", [](const QString& p) { ASSERT_TRUE(QDir().mkpath(p)); }, "is a folder"},
        {"a sparse file of 3 GB", [&](const QString& p) { sparse(p, header, qint64(3) << 30); }, "more than the 2 GB"},
        {"a sparse file of 1 GB behind a header of 3 records", [&](const QString& p) { sparse(p, header, qint64(1) << 30); },
         "the header counts 3 records, but the file size (1073741824 bytes)"},
    };
    int n = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // A counter gives each case a fresh name, case1.dbf and so on, so cases do not disturb one
        // another or good.dbf, which the link case points at.
        const QString path = dir.filePath(QStringLiteral("case%1.dbf").arg(++n));
        c.make(path);
        // This is measured after make, so only what opening and reading take is counted against
        // the 16 MiB bound below.
        const qint64 before = residentBytes();
        try {
            const DbfReader table = DbfReader::fromFile(path);
            ASSERT_EQ(c.message, nullptr) << "opened";
            ASSERT_EQ(table.recordCount(), 3);
            // Trailing blanks of "row 2" are dropped, and N reads 2 as an integer.
            EXPECT_EQ(table.value(2, 0).toString(), "row 2");
            EXPECT_EQ(table.value(2, 1).toInt(), 2);
        } catch (const DbfError& e) {
            ASSERT_NE(c.message, nullptr) << e.what();
            EXPECT_EQ(e.file(), path);
            EXPECT_TRUE(e.message().contains(QLatin1String(c.message))) << e.what();
            const QString text = QString::fromStdString(e.what());
            // The path must appear exactly once, and the whole text must stay within 200
            // characters beyond it, so no file contents or repeated names are dumped.
            EXPECT_EQ(text.count(path), 1) << "the file is named once: " << e.what();
            EXPECT_LT(text.size(), path.size() + 200) << e.what();
        }
        EXPECT_LT(residentBytes() - before, 16 << 20) << "nothing of the size the file claims is held";
    }
}

TEST(DbfFileKinds, RecordsAreReadAWindowAtATimeAndAgreeWithTheWholeFile)
{
    QTemporaryDir dir;
    // About 48 MB of records: many windows, and far more than a window's memory.
    HandTable t;
    // Each record takes 1 + 200 + 10 + 8 = 219 bytes. 230000 of them come to 50,370,000 bytes,
    // about 48 MiB.
    t.fields = {{"NAME", 'C', 200}, {"N", 'N', 10}, {"D", 'D', 8}};
    const int records = 230000;
    QByteArray blank = " " + QByteArray(200, ' ') + QByteArray(10, ' ') + QByteArray(8, ' ');
    t.records.assign(size_t(records), blank);
    // Only these records get a name, number and date, and all the others stay blank.
    for (int r : {0, 1, 1201, 1202, 1203, records / 2, records - 2, records - 1}) {
        QByteArray rec = blank;
        // Byte 0 is the deletion mark, NAME spans 1 to 200, N spans 201 to 210 and D spans 211 to
        // 218. Record 1201 gets "record 1201" in NAME and "1201" right-aligned in N.
        rec.replace(1, 20, QByteArray("record ").append(QByteArray::number(r)).leftJustified(20, ' '));
        rec.replace(201, 10, QByteArray::number(r).rightJustified(10, ' '));
        rec.replace(211, 8, "20240229");
        t.records[size_t(r)] = rec;
    }
    t.records[5][0] = '*';
    const QByteArray bytes = t.bytes();
    // The record strings are freed before measuring, while bytes and whole keep the full table as
    // an in-memory reference.
    t.records.clear();
    const QString path = dir.filePath("big.dbf");
    write(path, bytes);
    const DbfReader whole(bytes, path);

    // This is measured after whole is built, so only fromFile's memory counts against the 8 MiB
    // bound.
    const qint64 before = residentBytes();
    const DbfReader table = DbfReader::fromFile(path);
    ASSERT_EQ(table.recordCount(), records);
    // Every record in order, then some out of order across windows.
    for (qint64 r = 0; r < records; ++r) {
        ASSERT_EQ(table.isDeleted(r), whole.isDeleted(r)) << r;
        if (table.isDeleted(r)) continue;
        for (int f = 0; f < 3; ++f) ASSERT_TRUE(table.value(r, f) == whole.value(r, f)) << r << " " << f;
    }
    EXPECT_LT(residentBytes() - before, 8 << 20) << "the reader holds a window, not the file";
    // These reads jump from the last record to the first, the middle and back, so the reader must
    // reach parts of the file away from the last read. The date 2024-02-29 also checks a leap day.
    for (qint64 r : {qint64(records - 1), qint64(0), qint64(1202), qint64(records / 2), qint64(1201)}) {
        EXPECT_EQ(table.value(r, 0).toString(), QStringLiteral("record %1").arg(r));
        EXPECT_EQ(table.value(r, 1).toInt(), r);
        EXPECT_EQ(table.value(r, 2).toDate(), QDate(2024, 2, 29));
    }
    EXPECT_TRUE(table.isDeleted(5));
}

TEST(DbfFileKinds, AFileShortenedWhileItIsReadIsNamedWithTheRecord)
{
    QTemporaryDir dir;
    const QString path = dir.filePath("ps03.dbf");
    // 40000 records of 19 bytes follow a 97-byte header.
    write(path, smallTable(40000).bytes());
    const DbfReader table = DbfReader::fromFile(path);
    // A record is read before the file shrinks, so the reader is already working from that file.
    EXPECT_EQ(table.value(0, 0).toString(), "row 0");
    const qint64 header = 32 + 2 * 32 + 1;
    // This leaves 20000 whole records and 7 bytes of the next, so the file now ends inside record
    // 20001, counting from 1.
    ASSERT_TRUE(QFile::resize(path, header + 20000 * 19 + 7));
    try {
        table.value(39999, 0);
        FAIL() << "read a record the file no longer holds";
    } catch (const DbfError& e) {
        EXPECT_EQ(e.file(), path);
        EXPECT_TRUE(e.message().contains("the file ends inside record 20001: it was shortened while it was read")) << e.what();
        // Index 39999 is reported as record 40000, since record numbers in errors count from 1.
        EXPECT_EQ(e.record(), 40000) << e.what();
    }
}

// The fuzz target starts from these: each must be a table the reader reads to its end, or the
// fuzzer would start from nothing but refusals.
TEST(DbfFileKinds, TheFuzzSeedsAreSoundTables)
{
    // The folder is found from the ZORVEX_TESTS_DIR macro. There must be at least 10 seeds, each
    // of 4096 bytes or less, and each must open with records and read every value of every live
    // record. An exception other than DbfError is not caught here, so it fails the test too.
    const QDir seeds(QStringLiteral(ZORVEX_TESTS_DIR "/../fuzz/corpus/dbf_reader"));
    const QStringList files = seeds.entryList(QDir::Files, QDir::Name);
    EXPECT_GE(files.size(), 10);
    for (const QString& name : files) {
        SCOPED_TRACE(name.toStdString());
        EXPECT_LE(QFileInfo(seeds.filePath(name)).size(), 4096) << "seeds stay small";
        try {
            const DbfReader table = DbfReader::fromFile(seeds.filePath(name));
            EXPECT_GT(table.recordCount(), 0);
            for (qint64 r = 0; r < table.recordCount(); ++r)
                if (!table.isDeleted(r))
                    for (int f = 0; f < int(table.fields().size()); ++f) table.value(r, f);
        } catch (const DbfError& e) {
            ADD_FAILURE() << e.what();
        }
    }
}

// Memory that runs out while records are read: the error names the file and the record, it
// is no bare std::bad_alloc.
TEST(DbfFileKinds, NoMemoryForTheRecordsNamesTheFileAndRecord)
{
    QTemporaryDir dir;
    const QString path = dir.filePath("ps09.dbf");
    // 256 MB of records without a byte on disk, read in one window of that size.
    const int recordLength = 1 + 254;
    // (256 << 20) / 255 = 1,052,688 records, which is 0x101010.
    const qint64 records = (qint64(256) << 20) / recordLength;
    HandTable t;
    t.fields = {{"T", 'C', 254}};
    // This keeps the 65-byte header of a one-field table, then writes the count into bytes 4 to 7,
    // least significant first.
    QByteArray header = t.bytes().left(32 + 32 + 1);
    for (int i = 0; i < 4; ++i) header[4 + i] = char((records >> (8 * i)) & 0xFF);
    // The file is 65 + 1,052,688 * 255 = 268,435,505 bytes, and everything after the header is a
    // hole.
    sparse(path, header, header.size() + records * recordLength);
    const DbfReader table = DbfReader::fromFile(path, qint64(1) << 30);
    ASSERT_EQ(table.recordCount(), records);

    rlimit saved {};
    ASSERT_EQ(::getrlimit(RLIMIT_AS, &saved), 0);
    rlimit tight = saved;
    // This caps the address space at its current size plus 32 MiB, so reserving memory for the 256
    // MB of records cannot succeed.
    tight.rlim_cur = rlim_t(addressSpace() + (qint64(32) << 20));
    ASSERT_EQ(::setrlimit(RLIMIT_AS, &tight), 0);
    // error starts as "read", so a read that throws nothing shows up as that word in the
    // comparison. bad_alloc is caught on its own so it shows up by name.
    QString error = "read";
    try {
        table.isDeleted(0);
    } catch (const DbfError& e) {
        error = QString::fromStdString(e.what());
    } catch (const std::bad_alloc&) {
        error = "std::bad_alloc";
    }
    // The old limit comes back before the check, so gtest can allocate while it reports.
    ASSERT_EQ(::setrlimit(RLIMIT_AS, &saved), 0);
    // Index 0 is reported as record 1 in the exact text that is expected.
    EXPECT_EQ(error, path + ": record 1: there is not enough memory to read it");
}
