#pragma once

#include "data/Value.h"

#include <optional>
#include <string>
#include <vector>

struct sqlite3;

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
};

// Catalog read from a live SQLite connection (declared types: INTEGER, REAL, TEXT, DATE).
class SqliteCatalog : public SchemaCatalog {
public:
    explicit SqliteCatalog(sqlite3* db) : db_(db) {}
    std::optional<std::vector<CatalogColumn>> tableColumns(const std::string& table) const override;
    static ColumnKind kindFromDeclaredType(const std::string& declared);

private:
    sqlite3* db_;
};

} // namespace zorvex
