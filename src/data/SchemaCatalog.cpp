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

std::optional<std::vector<CatalogColumn>> SqliteCatalog::tableColumns(const std::string& table) const
{
    sqlite3_stmt* stmt = nullptr;
    if (sqlite3_prepare_v2(db_, "SELECT name, type FROM pragma_table_info(?1)", -1, &stmt, nullptr) != SQLITE_OK)
        return std::nullopt;
    sqlite3_bind_text(stmt, 1, table.c_str(), int(table.size()), SQLITE_TRANSIENT);
    std::vector<CatalogColumn> columns;
    while (sqlite3_step(stmt) == SQLITE_ROW) {
        CatalogColumn c;
        c.name = reinterpret_cast<const char*>(sqlite3_column_text(stmt, 0));
        const auto* type = sqlite3_column_text(stmt, 1);
        c.kind = kindFromDeclaredType(type ? reinterpret_cast<const char*>(type) : "");
        columns.push_back(std::move(c));
    }
    sqlite3_finalize(stmt);
    if (columns.empty()) return std::nullopt;
    return columns;
}

} // namespace zorvex
