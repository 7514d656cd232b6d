/*
 * Tests DbfReader on tables built in memory with HandTable: how each field type decodes, how
 * blanks read, how the code page mark picks the text encoding, Visual FoxPro integers and null
 * flags, damaged tables, a missing end mark and a missing file. The second constructor argument is
 * only the name that errors carry. Most tests loop over a table of cases under SCOPED_TRACE, so a
 * failure shows which case it was. Errors are checked through DbfError's file(), message(),
 * record() and what().
 */
#include "dbase/DbfError.h"
#include "dbase/DbfReader.h"
#include "support/HandDbfTable.h"

#include <gtest/gtest.h>
#include <functional>

using namespace zorvex;

namespace {

using testdbf::HandTable;

// Six fields give 39-byte records (1 + 10 + 5 + 6 + 8 + 8 + 1). Record 0 fills every field, record
// 1 has negative numbers, a blank date and a '?' logical, and record 2 is deleted with '*'.
HandTable everyType()
{
    HandTable t;
    t.fields = {{"NAME", 'C', 10}, {"N", 'N', 5}, {"R", 'N', 6, 2}, {"F", 'F', 8, 3}, {"D", 'D', 8}, {"L", 'L', 1}};
    // "Сезон" in Windows-1251, then blanks everywhere.
    t.records = {QByteArray(" \xD1\xE5\xE7\xEE\xED     ") + "   12" + "  3.25" + "   1.500" + "20040506" + "T",
                 QByteArray(" ") + "  lead    " + "  -7 " + "-12.50" + "-0.125  " + "        " + "?",
                 QByteArray("*") + "gone      " + "    1" + "  1.00" + "   1.000" + "19991231" + "n"};
    return t;
}

} // namespace

TEST(DbfReader, ReadsEveryFieldType)
{
    // Any name will do here; it only shows up in error text.
    const DbfReader r(everyType().bytes(), "every.dbf");
    ASSERT_EQ(r.fields().size(), 6u);
    EXPECT_EQ(r.fields()[2].decimals, 2);
    // The offset counts the one-byte deletion mark: 1 + 10 + 5 + 6 + 8 = 30.
    EXPECT_EQ(r.fields()[4].offset, 1 + 10 + 5 + 6 + 8);
    ASSERT_EQ(r.recordCount(), 3);
    EXPECT_EQ(r.value(0, 0), Value(QStringLiteral("Сезон")));
    // N with no decimals reads as an integer, but R with 2 decimals reads as a real even though
    // its value is exact.
    EXPECT_TRUE(r.value(0, 1).isInteger());
    EXPECT_EQ(r.value(0, 1).toInt(), 12);
    EXPECT_TRUE(r.value(0, 2).isReal());
    EXPECT_DOUBLE_EQ(r.value(0, 2).toDouble(), 3.25);
    EXPECT_DOUBLE_EQ(r.value(0, 3).toDouble(), 1.5);
    EXPECT_EQ(r.value(0, 4).toDate(), QDate(2004, 5, 6));
    // 'T' reads as 1. In record 2 the lowercase 'n' reads as 0, so case is ignored.
    EXPECT_EQ(r.value(0, 5).toInt(), 1);

    EXPECT_EQ(r.value(1, 0).toString(), "  lead") << "leading blanks stay, trailing ones go";
    EXPECT_EQ(r.value(1, 1).toInt(), -7);
    EXPECT_DOUBLE_EQ(r.value(1, 2).toDouble(), -12.5);
    EXPECT_DOUBLE_EQ(r.value(1, 3).toDouble(), -0.125);
    // A date of eight blanks and a '?' logical both read as null, not as an error.
    EXPECT_TRUE(r.value(1, 4).isNull()) << "a blank date";
    EXPECT_TRUE(r.value(1, 5).isNull()) << "an unknown logical";
    EXPECT_EQ(r.value(2, 5).toInt(), 0);

    EXPECT_FALSE(r.isDeleted(0));
    EXPECT_FALSE(r.isDeleted(1));
    EXPECT_TRUE(r.isDeleted(2));
}

// Record 0 is all blanks and record 1 is all zero bytes. Both must give an empty text, which is
// still text rather than null, and a null number.
TEST(DbfReader, BlankNumbersAreNullAndBlankTextsEmpty)
{
    HandTable t;
    t.fields = {{"T", 'C', 3}, {"N", 'N', 4}};
    t.records = {QByteArray("    ") + "    ", QByteArray(" ") + QByteArray("\0\0\0", 3) + QByteArray("\0\0\0\0", 4)};
    const DbfReader r(t.bytes(), "blank.dbf");
    for (int rec = 0; rec < 2; ++rec) {
        EXPECT_TRUE(r.value(rec, 0).isText());
        EXPECT_EQ(r.value(rec, 0).toString(), "");
        EXPECT_TRUE(r.value(rec, 1).isNull());
    }
}

// Each case writes one 8-byte text field under a different mark in the header's code page byte.
// The blank padding is trimmed, so only the decoded bytes are compared.
TEST(DbfReader, TextsFollowTheCodePageMark)
{
    struct Case {
        quint8 mark;
        QByteArray bytes;
        QString text;
    };
    const Case cases[] = {
        {0xC9, "\xD1\xE5\xE7\xEE\xED", "Сезон"},        // Windows-1251
        {0x00, "\xD1\xE5\xE7\xEE\xED", "Сезон"},        // no mark: this program's Windows-1251
        {0x65, "\x91\xA5\xA7\xAE\xAD", "Сезон"},        // DOS 866
        {0x26, "\xF0\xF1", "Ёё"},                       // 866 under its other mark
        {0x03, "Pe\xF1" "a \x80", "Peña €"},            // Windows-1252
        {0xC9, "\xB9 \x98", QStringLiteral("№ \u0098")}, // a byte 1251 leaves undefined reads back as itself
    };
    for (const Case& c : cases) {
        HandTable t;
        t.codePage = c.mark;
        t.fields = {{"T", 'C', 8}};
        t.records = {" " + c.bytes.leftJustified(8, ' ')};
        const DbfReader r(t.bytes(), "cp.dbf");
        EXPECT_EQ(r.value(0, 0).toString(), c.text) << "mark " << int(c.mark);
    }
}

// Version 0x30 with a 263-byte backlink makes a Visual FoxPro header. The fifth element of each
// field is its flag byte, and the '0' field carries the null bits, one per nullable field in field
// order.
TEST(DbfReader, VisualFoxProIntegersAndNullFlags)
{
    HandTable t;
    t.version = 0x30;
    t.backlink = 263;
    t.fields = {{"A", 'I', 4}, {"B", 'C', 4, 0, 0x02}, {"C", 'N', 3, 0, 0x02}, {"_NullFlags", '0', 1, 0, 0x05}};
    // 'I' is a 4-byte little-endian signed integer: F9 FF FF FF is -7 and 00 00 00 80 is
    // INT32_MIN. Flag byte 0x01 nulls B in record 0, and 0x02 nulls C in record 1.
    t.records = {QByteArray(" \xF9\xFF\xFF\xFF", 5) + "ab  " + "  5" + QByteArray("\x01", 1),
                 QByteArray(" \x00\x00\x00\x80", 5) + "cd  " + "  6" + QByteArray("\x02", 1)};
    const DbfReader r(t.bytes(), "fox.dbf");
    ASSERT_EQ(r.fields().size(), 3u) << "the null flags are not a field of their own";
    EXPECT_EQ(r.value(0, 0).toInt(), -7);
    EXPECT_TRUE(r.value(0, 1).isNull()) << "bit 0 marks B";
    EXPECT_EQ(r.value(0, 2).toInt(), 5);
    EXPECT_EQ(r.value(1, 0).toInt(), std::int64_t(INT32_MIN));
    EXPECT_EQ(r.value(1, 1).toString(), "cd");
    EXPECT_TRUE(r.value(1, 2).isNull()) << "bit 1 marks C";
}

// Each case corrupts the good table at a byte offset. Offset 4 is the record count, 8 the header
// length, 10 the record length, 29 the code page mark, 32 the first field's name and 32 + 11 its
// type. Eager cases must fail in the constructor with record 0. Lazy ones fail on reading, with
// the 1-based record: the number patched at headerLength + recordLength is record 2.
TEST(DbfReader, DamagedTablesAreRefusedWithTheirNameAndRecord)
{
    const QByteArray good = everyType().bytes();
    const int headerLength = 32 + 6 * 32 + 1;
    const int recordLength = 1 + 10 + 5 + 6 + 8 + 8 + 1;
    struct Case {
        const char* what;
        std::function<QByteArray()> bytes;
        const char* message;
        bool lazy; // found when the value is read, not when the table is opened
        qint64 record;
    };
    auto patched = [&](int at, const QByteArray& with) {
        QByteArray b = good;
        b.replace(at, with.size(), with);
        return b;
    };
    const Case cases[] = {
        {"truncated", [&] { return good.left(good.size() - 1 - 20); }, "ends inside record 3", false, 0},
        {"more records than the header counts", [&] { return patched(4, QByteArray("\x02", 1)); },
         "counts 2 records, but the file size", false, 0},
        {"fewer records than the header counts", [&] { return patched(4, QByteArray("\x04", 1)); }, "truncated", false, 0},
        {"unknown field type", [&] { return patched(32 + 11, "M"); }, "type 'M'", false, 0},
        {"header length past the end", [&] { return patched(8, QByteArray("\xFF\x7F", 2)); }, "header length", false, 0},
        {"record length that the fields do not add up to", [&] { return patched(10, QByteArray("\x30", 1)); },
         "records of 48 bytes, but the fields take 39", false, 0},
        {"no end of the field list", [&] { return patched(headerLength - 1, "X"); }, "field list", false, 0},
        {"unreadable field name", [&] { return patched(32, "N-M"); }, "no valid name", false, 0},
        {"code page of another language", [&] { return patched(29, QByteArray("\x64", 1)); }, "code page mark 0x64", false, 0},
        {"dBase 7", [&] { return patched(0, QByteArray("\x04", 1)); }, "dBase 7", false, 0},
        {"not a table at all", [&] { return QByteArray("hello"); }, "too short", false, 0},
        {"letters in a number",
         [&] { return patched(headerLength + recordLength + 1 + 10, "  1x3"); }, "field N holds \"1x3\"", true, 2},
        {"impossible date",
         [&] { return patched(headerLength + 1 + 10 + 5 + 6 + 8, "20231341"); }, "not a date", true, 1},
        {"odd deletion mark", [&] { return patched(headerLength + recordLength, "#"); }, "deletion mark", true, 2},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        try {
            const DbfReader r(c.bytes(), "Data [NBA]/ps07.dbf");
            // A lazy case gets past the constructor and must then throw somewhere in the full read
            // loop below.
            ASSERT_TRUE(c.lazy) << "opened without complaint";
            for (qint64 rec = 0; rec < r.recordCount(); ++rec)
                if (!r.isDeleted(rec))
                    for (int f = 0; f < int(r.fields().size()); ++f) r.value(rec, f);
            FAIL() << "read without complaint";
        } catch (const DbfError& e) {
            // The name has a space and brackets, and it must come back unchanged as both file()
            // and the prefix of what().
            EXPECT_EQ(e.file(), "Data [NBA]/ps07.dbf");
            EXPECT_TRUE(e.message().contains(QLatin1String(c.message))) << e.what();
            EXPECT_EQ(e.record(), c.record) << e.what();
            EXPECT_TRUE(QString::fromStdString(e.what()).startsWith("Data [NBA]/ps07.dbf: ")) << e.what();
        }
    }
}

TEST(DbfReader, AFileWithoutTheEndMarkIsWhole)
{
    QByteArray bytes = everyType().bytes();
    // chop drops the trailing end-mark byte, and the three records still count.
    bytes.chop(1);
    EXPECT_EQ(DbfReader(bytes, "x.dbf").recordCount(), 3);
}

TEST(DbfReader, AMissingFileIsNamed)
{
    try {
        DbfReader::fromFile("/nonexistent/db1.dbf");
        FAIL();
    } catch (const DbfError& e) {
        EXPECT_EQ(e.file(), "/nonexistent/db1.dbf");
        // The message is compared whole, so nothing is added to "does not exist" besides the file
        // name kept in file().
        EXPECT_EQ(e.message(), "does not exist") << e.what();
    }
}
