#include "data/SchemaCatalog.h"

#include <sqlite3.h>

#include <algorithm>
#include <cctype>

namespace zorvex {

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
    if (!stmt && sqlite3_prepare_v2(db, sql, -1, &stmt, nullptr) != SQLITE_OK) {
        sqlite3_finalize(stmt);
        stmt = nullptr;
    }
    return stmt != nullptr;
}

std::string lowerAscii(std::string s)
{
    std::transform(s.begin(), s.end(), s.begin(), [](unsigned char c) { return char(c >= 'A' && c <= 'Z' ? c + 32 : c); });
    return s;
}

} // namespace

SqliteCatalog::~SqliteCatalog()
{
    sqlite3_finalize(versionQuery_);
    sqlite3_finalize(columnsQuery_);
}

std::optional<long long> SqliteCatalog::schemaVersion() const
{
    if (!prepared(db_, "PRAGMA schema_version", versionQuery_)) return std::nullopt;
    std::optional<long long> version;
    if (sqlite3_step(versionQuery_) == SQLITE_ROW) version = sqlite3_column_int64(versionQuery_, 0);
    sqlite3_reset(versionQuery_);
    return version;
}

std::optional<std::vector<CatalogColumn>> SqliteCatalog::tableColumns(const std::string& table) const
{
    const std::optional<long long> version = schemaVersion();
    if (!version) return readColumns(table);  // nothing is kept without a version to check it by
    if (version != keptVersion_) {
        kept_.clear();
        keptVersion_ = version;
    }
    const std::string key = lowerAscii(table);
    auto it = kept_.find(key);
    if (it == kept_.end()) it = kept_.emplace(key, readColumns(table)).first;
    return it->second;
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

} // namespace zorvex
