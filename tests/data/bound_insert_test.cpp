// INSERTs of plain values: one prepared statement per table and fields with the values bound,
// stored exactly as the text gives them, under the outside rules where those are set, and with
// the columns read again when the tables change.
#include "data/Connection.h"
#include "data/DatabaseError.h"
#include "data/LeagueDatabase.h"
#include "data/OutsideStatementRules.h"
#include "data/Schema.h"
#include "support/DatabaseMessage.h"

#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <sqlite3.h>

#include <charconv>
#include <cstring>
#include <functional>
#include <string>

using namespace zorvex;
using zorvex::testsupport::databaseMessageOf;

namespace {

class BoundInsertTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(dir.isValid());
        file = LeagueDatabase::filePath(dir.path(), "NBA");
        LeagueDatabase::createFile(file);
        ASSERT_EQ(sqlite3_open(file.toUtf8().constData(), &other), SQLITE_OK);
        Schema::createSeasonTables(other, 1);
        run("CREATE TABLE vals (Txt TEXT, Num INTEGER, Amount REAL, Day DATE)");
        write = std::make_unique<Connection>(file, Connection::Mode::ReadWrite);
    }
    void TearDown() override
    {
        write.reset();
        sqlite3_close(other);
    }

    // Runs SQLite text on a connection of its own, as another program would.
    void run(const char* sql)
    {
        char* error = nullptr;
        const int rc = sqlite3_exec(other, sql, nullptr, nullptr, &error);
        const std::string message = error ? error : "";
        sqlite3_free(error);
        ASSERT_EQ(rc, SQLITE_OK) << sql << ": " << message;
    }

    // The statements the connection holds prepared whose text begins so.
    int preparedStatements(const char* begin) const
    {
        int count = 0;
        for (sqlite3_stmt* s = sqlite3_next_stmt(write->handle(), nullptr); s; s = sqlite3_next_stmt(write->handle(), s))
            if (std::strncmp(sqlite3_sql(s), begin, std::strlen(begin)) == 0) ++count;
        return count;
    }


    QTemporaryDir dir;
    QString file;
    sqlite3* other = nullptr;
    std::unique_ptr<Connection> write;
};

// A stored value as SQLite holds it: its storage class and its exact value.
struct Stored {
    std::string type;
    std::string text;  // texts and integers as they are; reals in the fewest digits that read back the same
    double real = 0;

    bool operator==(const Stored& o) const
    {
        if (type != o.type) return false;
        if (type == "real") return std::memcmp(&real, &o.real, sizeof real) == 0;
        return text == o.text;
    }
};

Stored stored(sqlite3* db, const std::string& column, sqlite3_int64 rowid)
{
    const std::string sql = "SELECT typeof(\"" + column + "\"), \"" + column + "\" FROM vals WHERE rowid = " + std::to_string(rowid);
    sqlite3_stmt* stmt = nullptr;
    Stored s;
    if (sqlite3_prepare_v2(db, sql.c_str(), -1, &stmt, nullptr) == SQLITE_OK && sqlite3_step(stmt) == SQLITE_ROW) {
        s.type = reinterpret_cast<const char*>(sqlite3_column_text(stmt, 0));
        if (s.type == "real") {
            s.real = sqlite3_column_double(stmt, 1);
            char digits[32];
            s.text.assign(digits, std::to_chars(digits, digits + sizeof digits, s.real).ptr);
        } else if (s.type != "null") {
            s.text.assign(reinterpret_cast<const char*>(sqlite3_column_text(stmt, 1)), size_t(sqlite3_column_bytes(stmt, 1)));
        }
    }
    sqlite3_finalize(stmt);
    return s;
}

struct ValueCase {
    const char* literal;  // as a page writes it
    const char* column;   // of vals: Txt TEXT, Num INTEGER, Amount REAL, Day DATE
    const char* type;     // the storage class it ends up in
    const char* text;     // what it reads back as
};

const ValueCase kValues[] = {
    {"'O''Brien'", "Txt", "text", "O'Brien"},
    {"'Д''Артаньян \"Шарль\" ёЁ'", "Txt", "text", "Д'Артаньян \"Шарль\" ёЁ"},
    {"''", "Txt", "text", ""},
    {"'  12 '", "Txt", "text", "  12 "},
    {"'12'", "Num", "integer", "12"},
    {"'I.Irons'", "Num", "text", "I.Irons"},
    {"24.5", "Amount", "real", "24.5"},
    {"0.1", "Amount", "real", "0.1"},
    {"-0.125", "Amount", "real", "-0.125"},
    {"(-(3.75))", "Amount", "real", "-3.75"},
    {"1e3", "Amount", "real", "1000"},
    {"12.", "Amount", "real", "12"},
    {".5", "Amount", "real", "0.5"},
    {"3", "Amount", "real", "3"},
    {"24.5", "Txt", "text", "24.5"},
    {"24.0", "Num", "integer", "24"},
    {"-45", "Num", "integer", "-45"},
    {"+7", "Num", "integer", "7"},
    {"- -2", "Num", "integer", "2"},
    {"9223372036854775807", "Num", "integer", "9223372036854775807"},
    {"9223372036854775808", "Num", "real", "9223372036854775808"},
    {"-9223372036854775808", "Num", "integer", "-9223372036854775808"},
    {"- (-9223372036854775808)", "Num", "real", "9223372036854775808"},
    {"Null", "Num", "null", ""},
    {"Null", "Txt", "null", ""},
    {"True", "Num", "integer", "-1"},
    {"False", "Num", "integer", "0"},
    {"{d'2008-01-12'}", "Day", "text", "2008-01-12"},
    {"{d '2008-02-29'}", "Day", "text", "2008-02-29"},
    {"#1/12/2008#", "Day", "text", "2008-01-12"},
    {"#2008-01-12#", "Day", "text", "2008-01-12"},
    {"'2008-01-12'", "Day", "text", "2008-01-12"},
    {"20080112", "Day", "integer", "20080112"},
};

TEST_F(BoundInsertTest, ValuesArriveExactlyAsTheTextWithThemInsideWouldStoreThem)
{
    const SqliteCatalog catalog(write->handle());
    const JetTranslator translator(catalog);
    for (const ValueCase& c : kValues) {
        SCOPED_TRACE(std::string(c.literal) + " into " + c.column);
        const QString text = QStringLiteral("Insert into vals (%1) Values (%2)").arg(c.column, QString::fromUtf8(c.literal));
        const JetTranslation bound = translator.translate(text, JetTranslator::Values::Bound);
        ASSERT_EQ(bound.parameters.size(), 1u) << bound.sql;
        EXPECT_EQ(bound.sql, "INSERT INTO \"vals\" (\"" + std::string(c.column) + "\") VALUES (?1)");

        ASSERT_EQ(write->execute(text), 1);
        const sqlite3_int64 boundRow = sqlite3_last_insert_rowid(write->handle());
        const JetTranslation inText = translator.translate(text);
        ASSERT_TRUE(inText.parameters.empty());
        ASSERT_EQ(sqlite3_exec(write->handle(), inText.sql.c_str(), nullptr, nullptr, nullptr), SQLITE_OK) << inText.sql;
        const sqlite3_int64 textRow = sqlite3_last_insert_rowid(write->handle());

        const Stored viaParameter = stored(write->handle(), c.column, boundRow);
        EXPECT_EQ(viaParameter.type, c.type);
        EXPECT_EQ(viaParameter.text, c.text);
        EXPECT_TRUE(viaParameter == stored(write->handle(), c.column, textRow))
            << "in the text: " << stored(write->handle(), c.column, textRow).text;
    }
}

TEST_F(BoundInsertTest, ADecimalIsStoredAsTheDoubleNearestToIt)
{
    // SQLite's own reading of a literal can miss the nearest double by one unit in the last
    // place for long decimals; a bound value does not.
    const struct {
        const char* literal;
        double nearest;
    } decimals[] = {{"70.691157702820", 70.691157702820}, {"92305.988609", 92305.988609}, {"24.5", 24.5}};
    for (const auto& d : decimals) {
        write->execute(QStringLiteral("Insert into vals (Amount) Values (%1)").arg(QString::fromUtf8(d.literal)));
        const Stored s = stored(write->handle(), "Amount", sqlite3_last_insert_rowid(write->handle()));
        EXPECT_EQ(s.type, "real");
        EXPECT_EQ(s.real, d.nearest) << d.literal;
    }
}

TEST_F(BoundInsertTest, OneStatementServesEveryRowOfATableAndItsFields)
{
    auto insertRows = [&](OutsideStatementRules* rules) {
        write->setOutsideRules(rules);
        for (int key = 1; key <= 3; ++key) {
            EXPECT_EQ(write->execute(QStringLiteral("Insert into ls01 Values (%1, 4, -%1, 2105)").arg(key)), 1);
            EXPECT_EQ(write->execute(QStringLiteral("Insert into ls01 (LGkey, GFora) Values (%1, 'x''%1')").arg(key)), 1);
        }
        EXPECT_EQ(preparedStatements("INSERT INTO \"ls01\" VALUES (?1, ?2, ?3, ?4)"), 1);
        EXPECT_EQ(preparedStatements("INSERT INTO \"ls01\" (\"LGkey\", \"GFora\") VALUES (?1, ?2)"), 1);
        // A value that is not plain keeps its text; from outside such a statement is not kept.
        EXPECT_EQ(write->execute("Insert into ls01 Values (9, 4, (Select Count(*) from ls01), 2105)"), 1);
        EXPECT_EQ(preparedStatements("INSERT INTO \"ls01\" VALUES (9"), rules ? 0 : 1);
        write->setOutsideRules(nullptr);
        write->clearCaches();
    };
    {
        SCOPED_TRACE("the program's own");
        insertRows(nullptr);
    }
    {
        SCOPED_TRACE("from outside");
        OutsideStatementRules rules({"ps01", "ts01", "ls01"});
        insertRows(&rules);
    }
    sqlite3_stmt* stmt = nullptr;
    ASSERT_EQ(sqlite3_prepare_v2(other, "SELECT count(*), sum(GFora = -2), sum(GFora = 'x''3') FROM ls01", -1, &stmt, nullptr),
              SQLITE_OK);
    ASSERT_EQ(sqlite3_step(stmt), SQLITE_ROW);
    EXPECT_EQ(sqlite3_column_int(stmt, 0), 14);
    EXPECT_EQ(sqlite3_column_int(stmt, 1), 2);
    EXPECT_EQ(sqlite3_column_int(stmt, 2), 2);
    sqlite3_finalize(stmt);
}

TEST_F(BoundInsertTest, AKeptOutsideStatementIsCheckedAgainWhenTheTablesChange)
{
    OutsideStatementRules rules({"ps01", "ts01", "ls01"});
    write->setOutsideRules(&rules);
    EXPECT_EQ(write->execute("Insert into plpos Values ('C', 1, 2, 3, 4, 5)"), 1);
    // Another program adds a trigger that a page may not set off: it clears the planner's
    // statistics whenever a position row goes in.
    run("ANALYZE; CREATE TRIGGER clear_stats AFTER INSERT ON plpos BEGIN DELETE FROM sqlite_stat1; END;");
    const QString why = databaseMessageOf([&] { write->execute("Insert into plpos Values ('F', 1, 2, 3, 4, 5)"); });
    EXPECT_TRUE(why.contains("not authorized")) << why.toStdString();
    EXPECT_TRUE(why.contains("deletes from sqlite_stat1")) << why.toStdString();
    // Again, now that the statement was prepared anew and refused.
    EXPECT_FALSE(databaseMessageOf([&] { write->execute("Insert into plpos Values ('G', 1, 2, 3, 4, 5)"); }).isEmpty());
    write->setOutsideRules(nullptr);
    EXPECT_EQ(write->execute("Insert into plpos Values ('PG', 1, 2, 3, 4, 5)"), 1);
    EXPECT_EQ(write->query("Select Count(*) from plpos").value(0, 0).toInt(), 2);
}

TEST_F(BoundInsertTest, ColumnsAreReadAgainWhenAnotherConnectionChangesTheTable)
{
    run("CREATE TABLE extra (a INTEGER)");
    EXPECT_EQ(write->execute("Insert into extra Values (1)"), 1);
    run("DROP TABLE extra; CREATE TABLE extra (a INTEGER, b TEXT)");
    EXPECT_EQ(write->execute("Insert into extra Values (2, 'two')"), 1);
    EXPECT_TRUE(databaseMessageOf([&] { write->execute("Insert into extra Values (3)"); }).contains("1 values for 2 fields"));
    run("DROP TABLE extra");
    EXPECT_TRUE(databaseMessageOf([&] { write->execute("Insert into extra Values (4, 'four')"); }).contains("unknown table extra"));
}

} // namespace
