/*
 * Tests the write side of dBase tables. DbfWriter's output is read back by DbfReader and must
 * match what went in, and values that do not fit are refused with the table name and 1-based
 * record. DbfFieldPlanner picks type, length and decimals from the values it sees, and refuses
 * column names and texts dBase cannot hold. DbfColumnMatch maps a table's fields onto target
 * column names, either by name ignoring case or by position. The first string given to the writer,
 * planner or matcher is the name that opens every error message.
 */
#include "dbase/DbfColumnMatch.h"
#include "dbase/DbfError.h"
#include "dbase/DbfFieldPlanner.h"
#include "dbase/DbfReader.h"
#include "dbase/DbfWriter.h"

#include <gtest/gtest.h>

using namespace zorvex;

namespace {

// Builds a bare DbfField. Any member not set here keeps its default.
DbfField field(const char* name, char type, int length, int decimals = 0)
{
    DbfField f;
    f.name = name;
    f.type = type;
    f.length = length;
    f.decimals = decimals;
    return f;
}

// Returns what() of the DbfError that step throws, or an empty string if it finishes. Any other
// exception passes through.
QString refusal(const std::function<void()>& step)
{
    try {
        step();
    } catch (const DbfError& e) {
        return QString::fromStdString(e.what());
    }
    return {};
}

} // namespace

TEST(DbfWriter, WhatItWritesReadsBackTheSame)
{
    // The table is named "t", and the bytes() call below takes the date to stamp in the header.
    DbfWriter w("t", {field("NAME", 'C', 20), field("N", 'N', 6), field("R", 'N', 8, 3), field("D", 'D', 8),
                      field("L", 'L', 1), field("I", 'I', 4)});
    const std::vector<std::vector<Value>> rows = {
        {QStringLiteral("Сезон «Ёлки» №1"), std::int64_t(-12345), 3.125, QDate(2009, 1, 31), 1, std::int64_t(-7)},
        {QStringLiteral("O'Brien"), std::int64_t(0), -0.5, Value("2010-02-28"), 0, std::int64_t(INT32_MAX)},
        {Value(), Value(), Value(), Value(), Value(), Value()},
    };
    for (const auto& row : rows) w.append(row);
    const QByteArray bytes = w.bytes(QDate(2024, 3, 1));
    // 0x03 is the version byte, 0xC9 in byte 29 marks the code page, and 0x1A is the end mark.
    EXPECT_EQ(bytes.at(0), 0x03);
    EXPECT_EQ(quint8(bytes.at(29)), 0xC9) << "marked as Windows-1251";
    EXPECT_TRUE(bytes.contains("\xD1\xE5\xE7\xEE\xED")) << "the texts are Windows-1251 bytes";
    EXPECT_EQ(bytes.back(), 0x1A);

    const DbfReader r(bytes, "t.dbf");
    ASSERT_EQ(r.recordCount(), 3);
    EXPECT_EQ(r.value(0, 0).toString(), "Сезон «Ёлки» №1");
    EXPECT_EQ(r.value(0, 1).toInt(), -12345);
    EXPECT_DOUBLE_EQ(r.value(0, 2).toDouble(), 3.125);
    EXPECT_EQ(r.value(0, 3).toDate(), QDate(2009, 1, 31));
    EXPECT_EQ(r.value(0, 4).toInt(), 1);
    EXPECT_EQ(r.value(0, 5).toInt(), -7);
    EXPECT_EQ(r.value(1, 0).toString(), "O'Brien");
    EXPECT_DOUBLE_EQ(r.value(1, 2).toDouble(), -0.5);
    EXPECT_EQ(r.value(1, 3).toDate(), QDate(2010, 2, 28));
    EXPECT_EQ(r.value(1, 5).toInt(), INT32_MAX);
    // The all-null row reads back null for number, real, date and logical, but as an empty text
    // for the C field.
    for (int f : {1, 2, 3, 4}) EXPECT_TRUE(r.value(2, f).isNull()) << f;
    EXPECT_EQ(r.value(2, 0).toString(), "");
}

// Each writer takes a first row with a null in the tested field, then fails on the second. The
// message must name record 2 and the field's displayName after the table name "plb".
TEST(DbfWriter, RefusesValuesThatDoNotFitAndNamesTheRecord)
{
    struct Case {
        DbfField field;
        Value value;
        const char* message;
    };
    const Case cases[] = {
        {field("T", 'C', 3), QStringLiteral("four"), "takes 4 bytes"},
        {field("T", 'C', 10), QStringLiteral("Dončić"), "character č (U+010D), which Windows-1251 cannot hold"},
        {field("N", 'N', 3), std::int64_t(1234), "1234 does not fit 3"},
        {field("N", 'N', 5), QStringLiteral("abc"), "not a number"},
        {field("D", 'D', 8), QStringLiteral("yesterday"), "not a date"},
        {field("I", 'I', 4), std::int64_t(1) << 40, "not a 32-bit integer"},
    };
    for (const Case& c : cases) {
        DbfWriter w("plb", {field("K", 'N', 3), c.field});
        w.append({1, Value()});
        const QString message = refusal([&] { w.append({2, c.value}); });
        EXPECT_TRUE(message.startsWith("plb: record 2: field " + c.field.displayName() + ": ")) << message.toStdString();
        EXPECT_TRUE(message.contains(QString::fromUtf8(c.message))) << message.toStdString();
    }
}

// The planner upper-cases the column name, so "Mins" becomes MINS. For integers it adds two places
// to the widest value: 26294 takes 5 + 2 = 7, and -450 takes 4 + 2 = 6. The value 1 would take 3
// but is raised to 4. Texts get at least 32 bytes. The 40 Cyrillic letters count 40 since each is
// one byte in Windows-1251. Mixing numbers with texts gives text, and with no values the declared
// kind gives N 6, C 32 or D 8.
TEST(DbfFieldPlanner, ChoosesAFieldEveryValueFits)
{
    struct Case {
        const char* what;
        ColumnKind declared;
        std::vector<Value> values;
        char type;
        int length;
        int decimals;
    };
    const Case cases[] = {
        {"whole numbers: two digits of room", ColumnKind::Integer, {std::int64_t(7), std::int64_t(26294), Value()}, 'N', 7, 0},
        {"negative numbers count the sign", ColumnKind::Integer, {std::int64_t(-450)}, 'N', 6, 0},
        {"narrow numbers still get four", ColumnKind::Integer, {std::int64_t(1)}, 'N', 4, 0},
        {"fractions: the longest one", ColumnKind::Real, {34.5, 12.25, 3.0}, 'N', 7, 2},
        {"declared real keeps a decimal", ColumnKind::Real, {198.0, 201.0}, 'N', 7, 1},
        {"whole values of an integer column written as reals", ColumnKind::Integer, {std::int64_t(3), 0.125}, 'N', 8, 3},
        {"iso dates of a date column", ColumnKind::Date, {Value("2009-01-31"), Value()}, 'D', 8, 0},
        {"other texts of a date column", ColumnKind::Date, {Value("2009-01-31"), Value("soon")}, 'C', 32, 0},
        {"dates of a text column stay texts", ColumnKind::Text, {Value("2009-01-31")}, 'C', 32, 0},
        {"texts: at least 32", ColumnKind::Text, {Value("LA Lakers")}, 'C', 32, 0},
        {"texts: Windows-1251 bytes", ColumnKind::Text, {QString(40, QChar(0x0416))}, 'C', 40, 0},
        {"numbers among texts", ColumnKind::Integer, {std::int64_t(12), Value("LAL")}, 'C', 32, 0},
        {"no values: the declared kind", ColumnKind::Date, {Value()}, 'D', 8, 0},
        {"no values of a number column", ColumnKind::Integer, {}, 'N', 6, 0},
        {"no values of a text column", ColumnKind::Text, {}, 'C', 32, 0},
    };
    for (const Case& c : cases) {
        DbfFieldPlanner planner("t", "Mins", c.declared);
        for (const Value& v : c.values) planner.add(v);
        const DbfField f = planner.field();
        EXPECT_EQ(f.name, "MINS") << c.what;
        EXPECT_EQ(f.type, c.type) << c.what;
        EXPECT_EQ(f.length, c.length) << c.what;
        EXPECT_EQ(f.decimals, c.decimals) << c.what;
    }
}

TEST(DbfFieldPlanner, PlannedFieldsHoldTheirValuesExactly)
{
    // EXPECT_EQ, not EXPECT_DOUBLE_EQ, is used, so the planned decimals must write 0.1 + 0.2 and
    // 1e-7 in digits that parse back to the same double.
    const std::vector<Value> values = {0.1 + 0.2, 1e-7, -0.75, 4.0};
    DbfFieldPlanner planner("t", "X", ColumnKind::Real);
    for (const Value& v : values) planner.add(v);
    DbfWriter w("t", {planner.field()});
    for (const Value& v : values) w.append({v});
    const DbfReader r(w.bytes(QDate(2024, 1, 1)), "t.dbf");
    for (int i = 0; i < int(values.size()); ++i) EXPECT_EQ(r.value(i, 0).toDouble(), values[size_t(i)].toDouble()) << i;
}

TEST(DbfFieldPlanner, RefusesWhatDBaseCannotHold)
{
    const struct {
        QString column;
        Value value;
        const char* message;
    } cases[] = {
        {"ConferenceName", Value(), "at most 10"},
        {"3PM", Value(), "starts with a letter"},
        {"Note", QString(255, QChar('x')), "255 bytes is longer"},
        {"Big", std::int64_t(1) << 62, ""},
    };
    for (const auto& c : cases) {
        DbfFieldPlanner planner("plb", c.column, ColumnKind::Text);
        planner.add(c.value);
        const QString message = refusal([&] { planner.field(); });
        if (c.column == "Big") {
            EXPECT_TRUE(message.isEmpty()) << "19 digits still fit a dBase number: " << message.toStdString();
            continue;
        }
        // Planner errors name the column as given, not upper-cased, after the table name.
        EXPECT_TRUE(message.startsWith("plb: column " + c.column + ": ")) << message.toStdString();
        EXPECT_TRUE(message.contains(QString::fromUtf8(c.message))) << message.toStdString();
    }
}

TEST(DbfColumnMatch, MatchesNamesWithoutCaseAndKeepsTheRest)
{
    const std::vector<DbfField> fields = {field("GDATE", 'D', 8), field("gkey", 'N', 6), field("LOGO", 'C', 20),
                                          field("WEIGHT", 'N', 6, 1)};
    // With the last argument false, fields match targets by name ignoring case. targets() lists
    // each field's column in field order, so GDATE becomes GDate and gkey becomes GKey. Unmatched
    // fields keep their own name and are added with an SQL type: C gives TEXT and N with one
    // decimal gives REAL. A target no field matched, here Season, is reported as unfilled.
    const DbfColumnMatch m = DbfColumnMatch::match("sched.dbf", fields, {"GKey", "Season", "GDate"}, false);
    EXPECT_EQ(m.targets(), QStringList({"GDate", "GKey", "LOGO", "WEIGHT"}));
    ASSERT_EQ(m.added().size(), 2u);
    EXPECT_EQ(m.added()[0].name, "LOGO");
    EXPECT_EQ(m.added()[0].sqlType, "TEXT");
    EXPECT_EQ(m.added()[1].sqlType, "REAL");
    EXPECT_EQ(m.unfilled(), QStringList({"Season"}));
}

TEST(DbfColumnMatch, SettingsGoByPosition)
{
    const std::vector<DbfField> fields = {field("NAME", 'C', 10), field("URL1", 'C', 60), field("PICK", 'N', 2),
                                          field("MORE", 'C', 5)};
    // With true, the first fields take the targets in order whatever their names, and the extra
    // field MORE keeps its own.
    const DbfColumnMatch m = DbfColumnMatch::match("settings.dbf", fields, {"Name", "A1", "Sel"}, true);
    EXPECT_EQ(m.targets(), QStringList({"Name", "A1", "Sel", "MORE"}));
    EXPECT_TRUE(m.unfilled().isEmpty());

    // By position X becomes A1, so the third field's own name A1 clashes with it. The error names
    // that field with its 1-based number, 3.
    const std::vector<DbfField> clash = {field("NAME", 'C', 10), field("X", 'C', 5), field("A1", 'C', 5)};
    const QString message = refusal([&] { DbfColumnMatch::match("settings.dbf", clash, {"Name", "A1"}, true); });
    EXPECT_TRUE(message.startsWith("settings.dbf: field A1 (number 3)")) << message.toStdString();
}
