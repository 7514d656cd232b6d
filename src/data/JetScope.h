#pragma once

#include <optional>
#include <string>
#include <vector>

namespace zorvex {

struct JetExpr;

// What the translator knows of a value's type in SQLite, from literals, the schema and
// function results. Bool is a comparison result written as a value (-1 or 0).
enum class JetType { Null, Integer, Real, Bool, Text, Date, Unknown };

struct JetColumnInfo {
    std::string name;
    JetType type = JetType::Unknown;
};

// One table, alias or sub-select that a FROM list makes visible.
struct JetScopeSource {
    std::string name;  // the qualifier written on output; empty for an unnamed sub-select
    std::vector<JetColumnInfo> columns;
};

// A result column of a SELECT as the translator builds it.
struct JetResultColumn {
    std::string name;        // the name Jet gives it
    std::string sql;         // its SQLite expression
    JetType type = JetType::Unknown;
    bool bare = false;       // a plain field, named after the field
    std::string field;       // for a plain field: the field's name as written
    std::string qualifier;   // for a plain field: the alias or table it comes from
    bool aliased = false;
    const JetExpr* expr = nullptr;  // the select item; null for fields of a *
};

// The names visible at one level of a statement, with the enclosing level for correlated
// sub-selects.
class JetScope {
public:
    struct Resolved {
        std::string sql;     // "i"."SFNL"
        JetType type = JetType::Unknown;
        std::string source;  // alias or table name it belongs to
        std::string column;  // the field's name as the table spells it
    };

    std::vector<JetScopeSource> sources;
    const JetScope* outer = nullptr;
    // Result columns visible by name (ORDER BY and HAVING may name them); null elsewhere.
    const std::vector<JetResultColumn>* results = nullptr;

    // Finds a field, first here, then in the enclosing levels. Throws JetError for an unknown
    // qualifier, an unknown field of a known qualifier, or a name that two sources share;
    // nullopt when an unqualified name is nowhere.
    std::optional<Resolved> resolve(const std::string& qualifier, const std::string& name) const;
    // A result column named so (alias or Jet name), or -1.
    int resultIndex(const std::string& name) const;
};

std::string jetQuoteName(const std::string& name);
std::string jetQuoteText(const std::string& text);
bool jetSameName(const std::string& a, const std::string& b);

} // namespace zorvex
