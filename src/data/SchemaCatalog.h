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

    // While one lives, the catalog answers from the schema as it was when the first one began:
    // one translation asks it many times, and the schema cannot change in between.
    class Snapshot {
    public:
        explicit Snapshot(const SchemaCatalog& catalog) : catalog_(catalog) { catalog_.pin(); }
        ~Snapshot() { catalog_.unpin(); }
        Snapshot(const Snapshot&) = delete;
        Snapshot& operator=(const Snapshot&) = delete;

    private:
        const SchemaCatalog& catalog_;
    };

protected:
    virtual void pin() const {}
    virtual void unpin() const {}
};

// Catalog read from a live SQLite connection (declared types: INTEGER, REAL, TEXT, DATE).
// A table's columns and unique keys are read once and kept while the schema stays as it was:
// every change of the schema, by this connection or any other, moves the file's schema version
// on, and the kept ones are then read again. The version is looked at on each question, or once
// for the life of a snapshot. Holds prepared statements of the connection: destroy it before
// the connection closes.
class SqliteCatalog : public SchemaCatalog {
public:
    explicit SqliteCatalog(sqlite3* db) : db_(db) {}
    ~SqliteCatalog() override;
    SqliteCatalog(const SqliteCatalog&) = delete;
    SqliteCatalog& operator=(const SqliteCatalog&) = delete;

    std::optional<std::vector<CatalogColumn>> tableColumns(const std::string& table) const override;
    std::vector<std::vector<std::string>> uniqueKeys(const std::string& table) const override;
    static ColumnKind kindFromDeclaredType(const std::string& declared);

protected:
    void pin() const override;
    void unpin() const override { --pins_; }

private:
    using Columns = std::optional<std::vector<CatalogColumn>>;
    using Keys = std::vector<std::vector<std::string>>;
    Columns readColumns(const std::string& table) const;
    Keys readUniqueKeys(const std::string& table) const;
    // The file's schema version as this connection sees it; nullopt when it cannot be read.
    std::optional<long long> schemaVersion() const;
    // Whether what is kept may be used: the schema is the one it was read from (the kept
    // answers are dropped when it is not); false when the version cannot be read.
    bool keptIsCurrent() const;
    // The kept answer for the table, read and kept first when there is none; read each time
    // while nothing may be kept.
    template <typename Answer, typename Read>
    Answer keptOr(std::unordered_map<std::string, Answer>& kept, const std::string& table, Read read) const;

    sqlite3* db_;
    mutable sqlite3_stmt* versionQuery_ = nullptr;
    mutable sqlite3_stmt* columnsQuery_ = nullptr;
    mutable sqlite3_stmt* keysQuery_ = nullptr;
    mutable std::optional<long long> keptVersion_;
    mutable int pins_ = 0;
    mutable bool pinnedCurrent_ = false;  // keptIsCurrent() when the first snapshot began
    mutable std::unordered_map<std::string, Columns> kept_;  // by the table's name in lower case
    mutable std::unordered_map<std::string, Keys> keptKeys_;  // likewise
};

} // namespace zorvex
