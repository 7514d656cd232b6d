// The functions of the Jet dialect: directly, and as the SQLite functions the translated
// texts call.
#include "data/JetFunctions.h"
#include "data/JetTranslator.h"

#include <gtest/gtest.h>
#include <sqlite3.h>

#include <cmath>
#include <string>

namespace zorvex {
namespace {

// A value and the exact text Str must give for it, leading blank or minus sign included.
struct StrCase {
    double value;
    const char* text;
};

// Str puts a blank where a minus sign would go, drops the zero before the point (0.24 gives "
// .24") and keeps at most 15 significant digits: 2/3 ends in a rounded-up 7 and 99.99999999999999
// becomes " 100". From 1e15 up and below 0.0001 it switches to exponent form, while
// 123456789012345, one digit shorter, still prints in full.
TEST(JetFunctions, StrWritesNumbersAsJet)
{
    const StrCase cases[] = {
        {12, " 12"},           {4.5, " 4.5"},          {-459.65, "-459.65"},       {0.24, " .24"},
        {0.1 + 0.2, " .3"},    {0, " 0"},              {-0.5, "-.5"},              {100, " 100"},
        {2.0 / 3, " .666666666666667"},                {123456789012345.0, " 123456789012345"},
        {1e15, " 1E+15"},      {1.5e20, " 1.5E+20"},   {0.0001, " .0001"},         {0.00001, " 1E-05"},
        {-1234.5678, "-1234.5678"},                    {99.99999999999999, " 100"}};
    for (const StrCase& c : cases) EXPECT_EQ(JetFunctions::str(c.value), c.text) << c.value;
    // The integer overload keeps the same sign rule: a blank before zero and before positives.
    EXPECT_EQ(JetFunctions::str(std::int64_t(12)), " 12");
    EXPECT_EQ(JetFunctions::str(std::int64_t(-7)), "-7");
    EXPECT_EQ(JetFunctions::str(std::int64_t(0)), " 0");
    // text drops Str's leading blank and keeps the zero before the point, but writes large values
    // in the same exponent form.
    EXPECT_EQ(JetFunctions::text(0.24), "0.24");
    EXPECT_EQ(JetFunctions::text(-0.5), "-0.5");
    EXPECT_EQ(JetFunctions::text(1e20), "1E+20");
}

// A value, the number of decimals to round to, and the result expected.
struct RoundCase {
    double value;
    int decimals;
    double expected;
};

TEST(JetFunctions, RoundsHalfToEvenOnTheScaledDouble)
{
    const RoundCase cases[] = {{2.5, 0, 2},       {3.5, 0, 4},     {-2.5, 0, -2},     {102.5, 0, 102},
                               {103.5, 0, 104},   {0.125, 2, 0.12}, {2.345, 2, 2.35}, {1.005, 2, 1.0},
                               {2.6, 0, 3},       {-2.6, 0, -3},   {12.3456, 3, 12.346}, {7, 2, 7}};
    for (const RoundCase& c : cases) EXPECT_DOUBLE_EQ(JetFunctions::round(c.value, c.decimals), c.expected) << c.value;
    // std::signbit tells -0.0 from 0.0, which compare equal, so only this check sees a negative
    // zero.
    EXPECT_FALSE(std::signbit(JetFunctions::round(-0.4))) << "no negative zero";
}

// Counts are in characters, not UTF-8 bytes: two from the right of "Пётр" are "тр". A count past
// the length gives the whole text and a zero count an empty one.
TEST(JetFunctions, RightCountsCharacters)
{
    EXPECT_EQ(JetFunctions::right("Boston", 3), "ton");
    EXPECT_EQ(JetFunctions::right("Boston", 0), "");
    EXPECT_EQ(JetFunctions::right("Boston", 6), "Boston");
    EXPECT_EQ(JetFunctions::right("Boston", 99), "Boston");
    EXPECT_EQ(JetFunctions::right("", 2), "");
    EXPECT_EQ(JetFunctions::right("Пётр", 2), "тр");
}

// parseNumber accepts blanks around a number and exponent form, and gives no value for an empty
// text, for letters and for a number followed by other words.
TEST(JetFunctions, ParsesNumericTextsOnly)
{
    EXPECT_EQ(JetFunctions::parseNumber(" 3 "), 3.0);
    EXPECT_EQ(JetFunctions::parseNumber("-1.5e2"), -150.0);
    EXPECT_FALSE(JetFunctions::parseNumber("abc"));
    EXPECT_FALSE(JetFunctions::parseNumber(""));
    EXPECT_FALSE(JetFunctions::parseNumber("3 apples"));
}

// Each test gets a fresh in-memory database with the dialect's SQL functions registered, so every
// case is a plain SELECT text.
class JetSqlFunctions : public ::testing::Test {
protected:
    void SetUp() override
    {
        sqlite3_open(":memory:", &db_);
        JetTranslator::registerFunctions(db_);
    }
    void TearDown() override { sqlite3_close(db_); }

    // The single value of a SELECT as text ("NULL" for a null), or "error: ..." when it fails.
    std::string value(const std::string& sql)
    {
        sqlite3_stmt* stmt = nullptr;
        // A failure to prepare comes back as text beginning "error: " instead of failing the test,
        // so a case can search the message.
        if (sqlite3_prepare_v2(db_, sql.c_str(), -1, &stmt, nullptr) != SQLITE_OK)
            return std::string("error: ") + sqlite3_errmsg(db_);
        std::string out;
        // A function that raises an error makes the step fail; the message is then read from the
        // connection, again behind "error: ".
        if (sqlite3_step(stmt) == SQLITE_ROW) {
            const unsigned char* text = sqlite3_column_text(stmt, 0);
            // "NULL" marks a null so that it differs from an empty text such as the result of
            // jet_right('Boston', 0).
            out = sqlite3_column_type(stmt, 0) == SQLITE_NULL ? "NULL" : reinterpret_cast<const char*>(text);
        } else {
            out = std::string("error: ") + sqlite3_errmsg(db_);
        }
        sqlite3_finalize(stmt);
        return out;
    }

    sqlite3* db_ = nullptr;
};

// Each expected text is SQLite's text of the result: jet_round returns a real ("2.0") but keeps an
// integer argument an integer ("7"), and 400 decimals leave 2.5 as it is; jet_add adds when both
// sides read as numbers (' 3.5' included), joins two texts and gives a real past the largest
// integer; a null argument gives null except in jet_amp, which treats it as empty; jet_left cuts a
// count of 2.5 to 2 and reads '4' as 4.
TEST_F(JetSqlFunctions, GiveJetResults)
{
    const std::pair<const char*, const char*> cases[] = {
        {"SELECT jet_str(12)", " 12"},
        {"SELECT jet_str(-459.65)", "-459.65"},
        {"SELECT jet_str('0.24')", " .24"},
        {"SELECT jet_str(NULL)", "NULL"},
        {"SELECT jet_round(2.5)", "2.0"},
        {"SELECT jet_round(2.345, 2)", "2.35"},
        {"SELECT jet_round(7, 1)", "7"},
        {"SELECT jet_round(NULL, 1)", "NULL"},
        {"SELECT jet_round(2.5, NULL)", "NULL"},
        {"SELECT jet_right('Boston', 0)", ""},
        {"SELECT jet_right('Boston', 10)", "Boston"},
        {"SELECT jet_right(NULL, 2)", "NULL"},
        {"SELECT jet_right(12345, 2)", "45"},
        {"SELECT jet_right('Boston', 2147483647)", "Boston"},
        {"SELECT jet_left('Boston', 3)", "Bos"},
        {"SELECT jet_left('Бостон', 2)", "Бо"},
        {"SELECT jet_left('Boston', 0)", ""},
        {"SELECT jet_left('Boston', 2.5)", "Bo"},
        {"SELECT jet_left('Boston', '4')", "Bost"},
        {"SELECT jet_left(12345, 2)", "12"},
        {"SELECT jet_left(NULL, 2)", "NULL"},
        {"SELECT jet_round(2.5, 400)", "2.5"},
        {"SELECT jet_add('3', 4)", "7"},
        {"SELECT jet_add(4, ' 3.5')", "7.5"},
        {"SELECT jet_add('ab', 'cd')", "abcd"},
        {"SELECT jet_add(NULL, 'cd')", "NULL"},
        {"SELECT jet_add(9223372036854775807, 1)", "9.22337203685478e+18"},
        {"SELECT jet_amp(NULL, 'x')", "x"},
        {"SELECT jet_amp(0.1 + 0.2, '')", "0.3"},
        {"SELECT jet_pow(2, 10)", "1024.0"},
        {"SELECT jet_int(-2.5)", "-3.0"},
    };
    for (const auto& [sql, expected] : cases) EXPECT_EQ(value(sql), expected) << sql;
}

// What the dialect refuses raises an SQL error with its message: a text that is not numeric where
// a number is needed is a data type mismatch, a negative count or number of decimals an invalid
// argument.
TEST_F(JetSqlFunctions, RefuseWhatJetRefuses)
{
    EXPECT_NE(value("SELECT jet_add('abc', 1)").find("data type mismatch"), std::string::npos);
    EXPECT_NE(value("SELECT jet_str('abc')").find("data type mismatch"), std::string::npos);
    EXPECT_NE(value("SELECT jet_round(2.5, -1)").find("invalid argument"), std::string::npos);
    EXPECT_NE(value("SELECT jet_right('abc', -1)").find("invalid argument"), std::string::npos);
    EXPECT_NE(value("SELECT jet_left('abc', -1)").find("invalid argument"), std::string::npos);
    EXPECT_NE(value("SELECT jet_left('abc', 'x')").find("data type mismatch"), std::string::npos);
}

// Each text runs once for the check and again for the message, so a failure shows what came back.
// The counts lie just past 2147483647 or -2147483648, or far beyond, given as reals, integers and
// numeric texts.
TEST_F(JetSqlFunctions, CountsOutsideTheRangeOfALongAreErrors)
{
    // The dialect's functions take their counts as Longs: anything beyond is an overflow, never
    // a conversion the machine does not define.
    for (const char* sql : {"SELECT jet_round(1.25, 1e300)", "SELECT jet_round(1.25, -1e300)", "SELECT jet_round(1.25, 2147483648)",
                            "SELECT jet_right('abc', 1e30)", "SELECT jet_right('abc', -2147483649)",
                            "SELECT jet_right('abc', 9223372036854775807)", "SELECT jet_left('abc', 1e300)",
                            "SELECT jet_left('abc', '1e20')", "SELECT jet_left('abc', 9.3e18)"})
        EXPECT_NE(value(sql).find("overflow: an argument of"), std::string::npos) << sql << ": " << value(sql);
    // NaN and infinities are not counts either.
    EXPECT_NE(value("SELECT jet_left('abc', 1e999)").find("overflow"), std::string::npos);
}

// One index per function, eight in all, so a function registered without the deterministic flag
// fails on its own index, named in the message.
TEST_F(JetSqlFunctions, AreDeterministic)
{
    // SQLite accepts only deterministic functions in index expressions.
    ASSERT_EQ(sqlite3_exec(db_, "CREATE TABLE t (x REAL, s TEXT)", nullptr, nullptr, nullptr), SQLITE_OK);
    for (const char* index : {"CREATE INDEX i1 ON t (jet_str(x))", "CREATE INDEX i2 ON t (jet_round(x, 1))",
                              "CREATE INDEX i3 ON t (jet_right(s, 2))", "CREATE INDEX i4 ON t (jet_add(x, s))",
                              "CREATE INDEX i5 ON t (jet_amp(x, s))", "CREATE INDEX i6 ON t (jet_pow(x, 2))",
                              "CREATE INDEX i7 ON t (jet_int(x))", "CREATE INDEX i8 ON t (jet_left(s, 2))"})
        EXPECT_EQ(sqlite3_exec(db_, index, nullptr, nullptr, nullptr), SQLITE_OK) << index << ": " << sqlite3_errmsg(db_);
}

} // namespace
} // namespace zorvex
