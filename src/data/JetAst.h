#pragma once

#include <memory>
#include <string>
#include <vector>

namespace zorvex {

struct JetQuery;

// An expression of the Jet dialect as parsed, before any type is known.
struct JetExpr {
    enum class Kind {
        Number,     // text: as written
        String,     // text: the value
        Date,       // text: yyyy-mm-dd
        Null,
        Boolean,    // text: "true" / "false"
        Column,     // qualifier (may be empty), text: the name as written
        Star,       // "*" as the argument of Count
        Unary,      // text: "-", "+", "NOT"; args[0]
        Binary,     // text: operator as written upper-cased (+ - * / \ ^ & MOD AND OR = <> < > <= >=); args[0], args[1]
        Function,   // text: name as written; args; distinct for Count(DISTINCT x)
        Between,    // args: value, low, high; negated
        InList,     // args: value, items...; negated
        InQuery,    // args: value; query; negated
        IsNull,     // args[0]; negated for IS NOT NULL
        Like,       // args: value, pattern; negated
        Exists,     // query
        Subquery,   // query (a scalar value)
        Paren,      // args[0]; kept for naming only
        // Written by the rewrite passes, never by the parser:
        AnyRows,    // text: a table; true when it has rows
        Among,      // args[0] the value; query: one SELECT of one field, whose values it is among
        AllOf,      // args: conditions that all hold
        AnyOf       // args: conditions of which one holds
    };
    Kind kind = Kind::Null;
    std::string text;
    std::string qualifier;
    bool negated = false;
    bool distinct = false;
    std::vector<std::unique_ptr<JetExpr>> args;
    std::shared_ptr<JetQuery> query;
    int offset = 0;
    int depth = 1;  // levels of the tree below and including this node
};
using JetExprPtr = std::unique_ptr<JetExpr>;

struct JetSelectItem {
    JetExprPtr expr;             // null for a star
    std::string alias;           // empty when none
    bool star = false;           // * or q.*
    std::string starQualifier;
};

// One element of a FROM list: a table, a sub-select or a join of two elements.
struct JetSource {
    enum class Kind { Table, Query, Join };
    enum class JoinType { Inner, Left, Right };
    Kind kind = Kind::Table;
    std::string table;            // Table
    std::string alias;            // Table, Query
    std::shared_ptr<JetQuery> query;
    JoinType joinType = JoinType::Inner;
    std::unique_ptr<JetSource> left, right;
    JetExprPtr on;
    bool parenthesized = false;
    int offset = 0;
};

struct JetOrderItem {
    JetExprPtr expr;
    bool descending = false;
};

struct JetSelectCore {
    bool distinct = false;
    std::vector<JetSelectItem> items;
    std::vector<std::unique_ptr<JetSource>> from;
    JetExprPtr where;
    std::vector<JetExprPtr> groupBy;
    JetExprPtr having;
    std::vector<JetOrderItem> orderBy;  // as written in this part
    int offset = 0;
    // Conditions the rewrite passes add: those that stand before the WHERE (tables whose rows
    // only need to exist) and those that the WHERE implies, after it.
    std::vector<JetExprPtr> required, implied;
};

// A SELECT or a UNION of SELECTs.
struct JetQuery {
    std::vector<JetSelectCore> parts;
    std::vector<bool> unionAll;  // between part k and k+1
    bool made = false;           // made by a rewrite pass, which the passes leave as it is
};

struct JetColumnDef {
    std::string name;
    std::string type;       // as written: TEXT, INTEGER, DOUBLE, DATE ...
    bool notNull = false;
    bool primaryKey = false;
    bool unique = false;
};

struct JetStatement {
    enum class Kind { Select, Insert, Update, Delete, CreateTable };
    Kind kind = Kind::Select;
    std::shared_ptr<JetQuery> query;                  // Select; Insert ... SELECT
    std::string table;                                // Insert, Update, Delete, CreateTable
    std::vector<std::string> columns;                 // Insert column list
    std::vector<std::vector<JetExprPtr>> values;      // Insert ... VALUES rows
    std::vector<std::pair<std::string, JetExprPtr>> assignments;  // Update
    JetExprPtr where;                                 // Update, Delete
    std::vector<JetColumnDef> columnDefs;             // CreateTable
    std::vector<std::vector<std::string>> primaryKeys, uniqueKeys;  // CreateTable table constraints
};

} // namespace zorvex
