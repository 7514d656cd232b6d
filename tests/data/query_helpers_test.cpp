/*
 * Tests for the text helpers used when building SQL: ODBC date literals, the capitals taken out of
 * a name, replacing every occurrence of a substring, and quoting values and numbers into SQL text.
 * Each test is a table of inputs and expected texts.
 */
#include "data/QueryHelpers.h"
#include "data/SqlText.h"

#include <gtest/gtest.h>

using namespace zorvex;

TEST(QueryHelpers, DateToODBCIgnoresTheTimeOfDay)
{
    EXPECT_EQ(DateToODBC(QDate(2009, 1, 31)), "{d'2009-01-31'}");
    EXPECT_EQ(DateToODBC(QDateTime(QDate(2009, 1, 31), QTime(23, 59, 58))), "{d'2009-01-31'}");
    // The year is padded to four digits, so 812 comes out as 0812.
    EXPECT_EQ(DateToODBC(QDate(812, 3, 4)), "{d'0812-03-04'}");
}

TEST(QueryHelpers, UpperOUTKeepsTheCapitals)
{
    const std::pair<QString, QString> cases[] = {
        {"Los Angeles Lakers", "LAL"},
        {"NYK", "NYK"},
        {"www.example.com/nba", ""},
        {"", ""},
        {QString::fromUtf8("Спорт Экспресс"), QString::fromUtf8("СЭ")},
        {"ESPN 2 Injuries", "ESPNI"},
        // Lower-cased, "İ" takes two characters: the letters after it still line up.
        {QString::fromUtf8("İzmir Spor"), QString::fromUtf8("İS")},
        {QString::fromUtf8("Ünye İstanbul Ankara"), QString::fromUtf8("ÜİA")},
        {QString::fromUtf8("\U00010400bc"), QString::fromUtf8("\U00010400")},  // outside the basic plane
    };
    // Only capital letters are kept, so digits, spaces and lower-case letters go; text with no
    // capitals, such as a web address, gives an empty result.
    for (const auto& [text, expected] : cases) EXPECT_EQ(UpperOUT(text), expected) << text.toStdString();
}

TEST(QueryHelpers, ReplaceEveryOccurrenceOnce)
{
    struct Case { const char* text; const char* search; const char* replacement; const char* expected; };
    // Replacement is case-sensitive and goes left to right without overlapping: "aaa" with "aa"
    // becomes "ba". Replaced text is not searched again, so "banana" with "a" to "aa" doubles each
    // a only once.
    const Case cases[] = {
        {"Player<<<", "<<<", "", "Player"},
        {"a<<<b<<<c", "<<<", "", "abc"},
        {"1,5", ",", ".", "1.5"},
        {"banana", "a", "aa", "baanaanaa"},
        {"Avg(Pts)+Avg(Ast)", "Avg", "Sum", "Sum(Pts)+Sum(Ast)"},
        {"", "x", "y", ""},
        {"abc", "ABC", "z", "abc"},
        {"aaa", "aa", "b", "ba"},
    };
    for (const auto& c : cases) EXPECT_EQ(Replace(c.text, c.search, c.replacement), c.expected) << c.text;
}

TEST(SqlText, ValuesNeverEnterRaw)
{
    // Each single quote in a value is doubled inside the outer quotes, so two quotes come out as
    // six characters.
    EXPECT_EQ(SqlText::quote("Boston"), "'Boston'");
    EXPECT_EQ(SqlText::quote("O'Brien"), "'O''Brien'");
    EXPECT_EQ(SqlText::quote("''"), "''''''");
    EXPECT_EQ(SqlText::number(1.5), "1.5");
    // Numbers are written without trailing zeros, so -3.0 comes out as -3.
    EXPECT_EQ(SqlText::number(-3.0), "-3");
    EXPECT_EQ(SqlText::number(0.001), "0.001");
    EXPECT_EQ(SqlText::number(qint64(1230)), "1230");
    EXPECT_EQ(SqlText::date(QDate(2026, 12, 12)), "{d'2026-12-12'}");
}
