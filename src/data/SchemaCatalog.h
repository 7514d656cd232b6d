#pragma once

#include "data/Value.h"

#include <optional>
#include <string>
#include <unordered_map>
#include <vector>

struct sqlite3;
struct sqlite3_stmt;

namespace zorvex {

struct CatalogColumn {
    std::string name;
    ColumnKind kind = ColumnKind::Unknown;
};

// What the query translator knows of the tables: their columns in order, with kinds.
class SchemaCatalog {
public:
    virtual ~SchemaCatalog() = default;
    // Columns of the table (name matched without regard to case); nullopt when there is no such table.
    virtual std::optional<std::vector<CatalogColumn>> tableColumns(const std::string& table) const = 0;
    // The column lists that no two rows of the table share (its UNIQUE indexes); none known
    // unless the file says so.
    virtual std::vector<std::vector<std::string>> uniqueKeys(const std::string& table) const;
};

// Catalog read from a live SQLite connection (declared types: INTEGER, REAL, TEXT, DATE).
// A table's columns are read once and kept while the schema stays as it was: every change of
// the schema, by this connection or any other, moves the file's schema version on, and the
// kept columns are then read again. Holds prepared statements of the connection: destroy it
// before the connection closes.
class SqliteCatalog : public SchemaCatalog {
public:
    explicit SqliteCatalog(sqlite3* db) : db_(db) {}
    ~SqliteCatalog() override;
    SqliteCatalog(const SqliteCatalog&) = delete;
    SqliteCatalog& operator=(const SqliteCatalog&) = delete;

    std::optional<std::vector<CatalogColumn>> tableColumns(const std::string& table) const override;
    std::vector<std::vector<std::string>> uniqueKeys(const std::string& table) const override;
    static ColumnKind kindFromDeclaredType(const std::string& declared);

private:
    using Columns = std::optional<std::vector<CatalogColumn>>;
    Columns readColumns(const std::string& table) const;
    // The file's schema version as this connection sees it; nullopt when it cannot be read.
    std::optional<long long> schemaVersion() const;

    sqlite3* db_;
    mutable sqlite3_stmt* versionQuery_ = nullptr;
    mutable sqlite3_stmt* columnsQuery_ = nullptr;
    mutable std::optional<long long> keptVersion_;
    mutable std::unordered_map<std::string, Columns> kept_;  // by the table's name in lower case
};

} // namespace zorvex
