#include "data/SchemaCatalog.h"

#include <sqlite3.h>

#include <algorithm>
#include <cctype>

namespace zorvex {

// Substrings of the upper-cased type are tested in order and the first fit wins: "DATETIME" gives
// Date, "BIGINT" Integer, "VARCHAR(20)" Text, "DECIMAL(10,2)" Real, and "BLOB" or an empty type
// Unknown.
ColumnKind SqliteCatalog::kindFromDeclaredType(const std::string& declared)
{
    std::string t = declared;
    std::transform(t.begin(), t.end(), t.begin(), [](unsigned char c) { return char(std::toupper(c)); });
    if (t.find("DATE") != std::string::npos) return ColumnKind::Date;
    if (t.find("INT") != std::string::npos) return ColumnKind::Integer;
    if (t.find("CHAR") != std::string::npos || t.find("TEXT") != std::string::npos || t.find("CLOB") != std::string::npos)
        return ColumnKind::Text;
    if (t.find("REAL") != std::string::npos || t.find("FLOA") != std::string::npos || t.find("DOUB") != std::string::npos
        || t.find("NUM") != std::string::npos || t.find("DEC") != std::string::npos)
        return ColumnKind::Real;
    return ColumnKind::Unknown;
}

namespace {

// Prepares the statement once; false when it cannot be (the statement stays null).
bool prepared(sqlite3* db, const char* sql, sqlite3_stmt*& stmt)
{
    // A prepared statement is reused as it is; a failed prepare leaves it null, so the next call
    // tries again.
    if (!stmt && sqlite3_prepare_v2(db, sql, -1, &stmt, nullptr) != SQLITE_OK) {
        sqlite3_finalize(stmt);
        stmt = nullptr;
    }
    return stmt != nullptr;
}

std::string lowerAscii(std::string s)
{
    // Only A-Z are lowered, so kept answers for "PS07" and "ps07" share one entry.
    std::transform(s.begin(), s.end(), s.begin(), [](unsigned char c) { return char(c >= 'A' && c <= 'Z' ? c + 32 : c); });
    return s;
}

} // namespace

SqliteCatalog::~SqliteCatalog()
{
    sqlite3_finalize(versionQuery_);
    sqlite3_finalize(columnsQuery_);
    sqlite3_finalize(keysQuery_);
}

std::optional<long long> SqliteCatalog::schemaVersion() const
{
    if (!prepared(db_, "PRAGMA schema_version", versionQuery_)) return std::nullopt;
    std::optional<long long> version;
    // No row leaves the version empty; the reset readies the statement for the next call.
    if (sqlite3_step(versionQuery_) == SQLITE_ROW) version = sqlite3_column_int64(versionQuery_, 0);
    sqlite3_reset(versionQuery_);
    return version;
}

bool SqliteCatalog::keptIsCurrent() const
{
    // While pinned, the first pin's answer stands and the version is not read again.
    if (pins_ > 0) return pinnedCurrent_;
    const std::optional<long long> version = schemaVersion();
    if (!version) return false;  // nothing is kept without a version to check it by
    if (version != keptVersion_) {
        kept_.clear();
        keptKeys_.clear();
        keptVersion_ = version;
    }
    return true;
}

void SqliteCatalog::pin() const
{
    // Only the outermost pin checks; nested snapshots share its answer.
    if (pins_ == 0) pinnedCurrent_ = keptIsCurrent();
    ++pins_;
}

template <typename Answer, typename Read>
Answer SqliteCatalog::keptOr(std::unordered_map<std::string, Answer>& kept, const std::string& table, Read read) const
{
    // Without a readable version, each question is read afresh and nothing is stored.
    if (!keptIsCurrent()) return (this->*read)(table);
    const std::string key = lowerAscii(table);
    auto it = kept.find(key);
    // An absent table's nullopt is kept too; creating the table moves the schema version, which
    // clears it.
    if (it == kept.end()) it = kept.emplace(key, (this->*read)(table)).first;
    return it->second;
}

std::optional<std::vector<CatalogColumn>> SqliteCatalog::tableColumns(const std::string& table) const
{
    return keptOr(kept_, table, &SqliteCatalog::readColumns);
}

SqliteCatalog::Columns SqliteCatalog::readColumns(const std::string& table) const
{
    if (!prepared(db_, "SELECT name, type FROM pragma_table_info(?1)", columnsQuery_)) return std::nullopt;
    sqlite3_bind_text(columnsQuery_, 1, table.c_str(), int(table.size()), SQLITE_TRANSIENT);
    std::vector<CatalogColumn> columns;
    while (sqlite3_step(columnsQuery_) == SQLITE_ROW) {
        CatalogColumn c;
        c.name = reinterpret_cast<const char*>(sqlite3_column_text(columnsQuery_, 0));
        const auto* type = sqlite3_column_text(columnsQuery_, 1);
        c.kind = kindFromDeclaredType(type ? reinterpret_cast<const char*>(type) : "");
        columns.push_back(std::move(c));
    }
    sqlite3_reset(columnsQuery_);
    sqlite3_clear_bindings(columnsQuery_);
    if (columns.empty()) return std::nullopt;
    return columns;
}

std::vector<std::vector<std::string>> SchemaCatalog::uniqueKeys(const std::string&) const { return {}; }

std::vector<std::vector<std::string>> SqliteCatalog::uniqueKeys(const std::string& table) const
{
    return keptOr(keptKeys_, table, &SqliteCatalog::readUniqueKeys);
}

SqliteCatalog::Keys SqliteCatalog::readUniqueKeys(const std::string& table) const
{
    // Unique indexes without a WHERE clause and over plain columns only.
    static const char* const sql =
        "SELECT il.name, ii.name FROM pragma_index_list(?1) AS il, pragma_index_info(il.name) AS ii"
        " WHERE il.\"unique\" = 1 AND il.partial = 0 ORDER BY il.name, ii.seqno";
    if (!prepared(db_, sql, keysQuery_)) return {};
    sqlite3_bind_text(keysQuery_, 1, table.c_str(), int(table.size()), SQLITE_TRANSIENT);
    Keys keys;
    std::string current;
    bool usable = true;
    auto close = [&] {
        if (!usable && !keys.empty()) keys.pop_back();
    };
    while (sqlite3_step(keysQuery_) == SQLITE_ROW) {
        const std::string index = reinterpret_cast<const char*>(sqlite3_column_text(keysQuery_, 0));
        const auto* column = sqlite3_column_text(keysQuery_, 1);
        // Rows come ordered by index name, then column position, so each index's columns arrive
        // together and a new name starts a new key. Rows (i1, team), (i1, season), (i2, NULL) give
        // {{team, season}}: the NULL marks an expression column, and close drops that key.
        if (keys.empty() || index != current) {
            close();
            keys.emplace_back();
            current = index;
            usable = true;
        }
        if (column) keys.back().push_back(reinterpret_cast<const char*>(column));
        else usable = false;  // an expression
    }
    close();
    sqlite3_reset(keysQuery_);
    sqlite3_clear_bindings(keysQuery_);
    return keys;
}

} // namespace zorvex
