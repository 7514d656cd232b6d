// The catalog the translator reads: columns and unique keys kept while the schema stays as it
// was, read again once another connection changes it, and held still while a snapshot lives.
#include "data/SchemaCatalog.h"

#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <sqlite3.h>

using namespace zorvex;

namespace {

// ASSERT inside a void helper ends only the helper, so a failed statement is reported but the test
// goes on.
void exec(sqlite3* db, const char* sql) { ASSERT_EQ(sqlite3_exec(db, sql, nullptr, nullptr, nullptr), SQLITE_OK) << sql; }

// A table the catalog does not know comes back without a value and gives an empty list.
std::vector<std::string> names(const std::optional<std::vector<CatalogColumn>>& columns)
{
    std::vector<std::string> found;
    if (columns)
        for (const CatalogColumn& c : *columns) found.push_back(c.name);
    return found;
}

// Two connections to one file: the catalog reads through reader_, so changes made by writer_ come
// from another connection.
class SchemaCatalogTest : public testing::Test {
protected:
    void SetUp() override
    {
        const std::string file = dir_.filePath("league.sqlite").toStdString();
        ASSERT_EQ(sqlite3_open(file.c_str(), &reader_), SQLITE_OK);
        ASSERT_EQ(sqlite3_open(file.c_str(), &writer_), SQLITE_OK);
        exec(writer_, "CREATE TABLE db1 (BTADR INTEGER, TNAME TEXT)");
        catalog_ = std::make_unique<SqliteCatalog>(reader_);
    }
    void TearDown() override
    {
        // The catalog is dropped before the handle it was given is closed.
        catalog_.reset();
        sqlite3_close(reader_);
        sqlite3_close(writer_);
    }

    QTemporaryDir dir_;
    sqlite3* reader_ = nullptr;
    sqlite3* writer_ = nullptr;
    std::unique_ptr<SqliteCatalog> catalog_;
};

TEST_F(SchemaCatalogTest, AChangeByAnotherConnectionIsSeenAtTheNextQuestion)
{
    // Table names are looked up in any case; a table that does not exist yet gives no columns.
    EXPECT_EQ(names(catalog_->tableColumns("DB1")), (std::vector<std::string>{"BTADR", "TNAME"}));
    EXPECT_TRUE(catalog_->uniqueKeys("db1").empty());
    EXPECT_FALSE(catalog_->tableColumns("ts01"));

    exec(writer_, "ALTER TABLE db1 ADD COLUMN CONFERENCE INTEGER");
    exec(writer_, "CREATE UNIQUE INDEX db1_BTADR_key ON db1 (BTADR)");
    exec(writer_, "CREATE TABLE ts01 (TGKEY INTEGER)");
    // The next questions after the writer's changes see the new column, the new unique index as a
    // one-column key, and the new table.
    EXPECT_EQ(names(catalog_->tableColumns("db1")), (std::vector<std::string>{"BTADR", "TNAME", "CONFERENCE"}));
    EXPECT_EQ(catalog_->uniqueKeys("db1"), (std::vector<std::vector<std::string>>{{"BTADR"}}));
    EXPECT_EQ(names(catalog_->tableColumns("ts01")), (std::vector<std::string>{"TGKEY"}));
}

TEST_F(SchemaCatalogTest, ASnapshotAnswersFromTheSchemaItBeganWith)
{
    {
        // While a snapshot lives the catalog keeps answering from the schema it had when the
        // snapshot began, even after the writer adds a unique index.
        const SchemaCatalog::Snapshot snapshot(*catalog_);
        EXPECT_TRUE(catalog_->uniqueKeys("db1").empty());
        exec(writer_, "CREATE UNIQUE INDEX db1_BTADR_key ON db1 (BTADR)");
        {
            // A nested snapshot does not read the schema again; it keeps the outer one's view.
            const SchemaCatalog::Snapshot inner(*catalog_);
            EXPECT_TRUE(catalog_->uniqueKeys("db1").empty());
        }
        // The inner snapshot has ended but the outer one still lives, so the index stays unseen.
        EXPECT_TRUE(catalog_->uniqueKeys("db1").empty());
    }
    // Once the last snapshot ends, the change is seen.
    EXPECT_EQ(catalog_->uniqueKeys("db1"), (std::vector<std::vector<std::string>>{{"BTADR"}}));
}

} // namespace
