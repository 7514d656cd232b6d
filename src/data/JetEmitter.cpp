// Statements and SELECTs of the Jet dialect written as SQLite statements.
#include "data/JetEmitter.h"

#include "data/JetError.h"
#include "data/SchemaCatalog.h"

#include <algorithm>
#include <cctype>
#include <cstdio>
#include <cstdlib>
#include <set>

namespace zorvex {

namespace {

// Column kinds that have no matching type give Unknown.
JetType typeOfKind(ColumnKind kind)
{
    switch (kind) {
    case ColumnKind::Integer: return JetType::Integer;
    case ColumnKind::Real: return JetType::Real;
    case ColumnKind::Text: return JetType::Text;
    case ColumnKind::Date: return JetType::Date;
    case ColumnKind::Unknown: break;
    }
    return JetType::Unknown;
}

std::string upper(std::string s)
{
    std::transform(s.begin(), s.end(), s.begin(), [](unsigned char c) { return char(std::toupper(c)); });
    return s;
}

// True when an unqualified name is a field of the FROM list (which wins over a result alias).
bool namesField(const JetScope& scope, const std::string& name)
{
    // The name counts as a field when exactly one source resolves it, or when several do.
    try {
        return scope.resolve({}, name).has_value();
    } catch (const JetError&) {
        return true;  // ambiguous: let the field lookup report it
    }
}

bool isPosition(const JetExpr& e)
{
    // Only an unsigned run of digits is a position; "1.5" or "-1" is not.
    return e.kind == JetExpr::Kind::Number && e.text.find_first_not_of("0123456789") == std::string::npos;
}

// The declared SQLite type for a Jet data type name.
const char* declaredType(const std::string& jetType)
{
    // Looked up upper-cased, so "Double" and "double" both find REAL; any type name not listed
    // gives null, which emitCreateTable reports.
    static const std::pair<const char*, const char*> map[] = {
        {"TEXT", "TEXT"}, {"CHAR", "TEXT"}, {"VARCHAR", "TEXT"}, {"STRING", "TEXT"}, {"MEMO", "TEXT"},
        {"LONGTEXT", "TEXT"}, {"NCHAR", "TEXT"}, {"NVARCHAR", "TEXT"}, {"CHARACTER", "TEXT"},
        {"ALPHANUMERIC", "TEXT"}, {"NTEXT", "TEXT"}, {"LONGCHAR", "TEXT"}, {"NOTE", "TEXT"},
        {"INTEGER", "INTEGER"}, {"INT", "INTEGER"}, {"LONG", "INTEGER"}, {"SHORT", "INTEGER"},
        {"SMALLINT", "INTEGER"}, {"BYTE", "INTEGER"}, {"TINYINT", "INTEGER"}, {"INTEGER1", "INTEGER"},
        {"INTEGER2", "INTEGER"}, {"INTEGER4", "INTEGER"}, {"BIGINT", "INTEGER"}, {"BIT", "INTEGER"},
        {"YESNO", "INTEGER"}, {"LOGICAL", "INTEGER"}, {"LOGICAL1", "INTEGER"}, {"BOOLEAN", "INTEGER"},
        {"COUNTER", "INTEGER"}, {"AUTOINCREMENT", "INTEGER"},
        {"DOUBLE", "REAL"}, {"FLOAT", "REAL"}, {"FLOAT8", "REAL"}, {"FLOAT4", "REAL"}, {"REAL", "REAL"},
        {"SINGLE", "REAL"}, {"NUMERIC", "REAL"}, {"NUMBER", "REAL"}, {"DECIMAL", "REAL"}, {"DEC", "REAL"},
        {"CURRENCY", "REAL"}, {"MONEY", "REAL"}, {"IEEEDOUBLE", "REAL"}, {"IEEESINGLE", "REAL"},
        {"DATE", "DATE"}, {"DATETIME", "DATE"}, {"TIMESTAMP", "DATE"}, {"TIME", "DATE"}};
    const std::string key = upper(jetType);
    for (const auto& [name, declared] : map)
        if (key == name) return declared;
    return nullptr;
}

// The values of a row when every one is plain; empty otherwise.
std::vector<Value> plainValues(const std::vector<JetExprPtr>& row)
{
    // All or nothing: one value that is not plain (for example 1+1) makes the whole row empty, so
    // the row is written inline instead of bound.
    std::vector<Value> values;
    values.reserve(row.size());
    for (const JetExprPtr& e : row) {
        std::optional<Value> v = jetPlainValue(*e);
        if (!v) return {};
        values.push_back(std::move(*v));
    }
    return values;
}

} // namespace

std::string jetLower(std::string s)
{
    std::transform(s.begin(), s.end(), s.begin(), [](unsigned char c) { return char(std::tolower(c)); });
    return s;
}

const JetExpr& jetUnwrap(const JetExpr& e)
{
    // Strips every Paren layer, so ((3)) is judged as the number 3.
    const JetExpr* x = &e;
    while (x->kind == JetExpr::Kind::Paren) x = x->args[0].get();
    return *x;
}

std::vector<JetColumnInfo> JetEmitter::tableColumns(const std::string& table, int offset) const
{
    // SQLite's own tables are no league tables.
    if (jetLower(table).rfind("sqlite_", 0) == 0) fail(offset, "unknown table " + table);
    const auto columns = catalog_.tableColumns(table);
    if (!columns) fail(offset, "unknown table " + table);
    std::vector<JetColumnInfo> out;
    out.reserve(columns->size());
    for (const CatalogColumn& c : *columns) out.push_back({c.name, typeOfKind(c.kind)});
    return out;
}

// ---- SELECT ------------------------------------------------------------------------

JetEmitter::QueryOut JetEmitter::emitQuery(const JetQuery& query, const JetScope* outer)
{
    // A single SELECT keeps its ORDER BY in place; the parts of a UNION are emitted without
    // theirs, which is appended once at the end.
    if (query.parts.size() == 1) return emitCore(query.parts[0], outer, true);
    std::vector<QueryOut> parts;
    for (size_t k = 0; k < query.parts.size(); ++k)
        parts.push_back(emitCore(query.parts[k], outer, false));
    QueryOut out;
    out.columns = parts[0].columns;
    out.sql = parts[0].sql;
    for (size_t k = 1; k < parts.size(); ++k) {
        if (parts[k].columns.size() != out.columns.size())
            fail(query.parts[k].offset, "the SELECTs of a UNION select different numbers of fields ("
                                            + std::to_string(out.columns.size()) + " and "
                                            + std::to_string(parts[k].columns.size()) + ")");
        // Each result column's type is widened part by part with jetCommonType.
        for (size_t c = 0; c < out.columns.size(); ++c)
            out.columns[c].type = jetCommonType(out.columns[c].type, parts[k].columns[c].type);
        // unionAll[k-1] holds the choice written between parts k-1 and k.
        out.sql += query.unionAll[k - 1] ? " UNION ALL " : " UNION ";
        out.sql += parts[k].sql;
    }
    // An ORDER BY of any part sorts the whole result; SQLite wants it after the last part.
    int orderPart = -1;
    // The last part's ORDER BY wins; otherwise the first part that has one, e.g. ORDER BYs on
    // parts 0 and 1 of three parts use part 0's.
    if (!query.parts.back().orderBy.empty()) {
        orderPart = int(query.parts.size()) - 1;
    } else {
        for (size_t k = 0; k < query.parts.size() && orderPart < 0; ++k)
            if (!query.parts[k].orderBy.empty()) orderPart = int(k);
    }
    if (orderPart >= 0)
        out.sql += emitUnionOrderBy(query.parts[size_t(orderPart)], parts[size_t(orderPart)].columns, out.columns);
    return out;
}

JetEmitter::QueryOut JetEmitter::emitCore(const JetSelectCore& core, const JetScope* outer, bool withOrderBy)
{
    // The scope must be built before the items and FROM text: collecting the sources emits each
    // sub-select and stores its SQL, which emitSource reads back.
    JetScope scope = scopeOf(core, outer);
    QueryOut out;
    out.columns = emitItems(core, scope);
    std::string sql = core.distinct ? "SELECT DISTINCT " : "SELECT ";
    for (size_t i = 0; i < out.columns.size(); ++i)
        sql += (i ? ", " : "") + out.columns[i].sql + " AS " + jetQuoteName(out.columns[i].name);
    std::string from;
    for (const auto& source : core.from) from += (from.empty() ? "" : ", ") + emitSource(*source, scope);
    if (!from.empty()) sql += " FROM " + from;
    const std::string where = emitWhere(core, scope);
    if (!where.empty()) sql += " WHERE " + where;
    if (!core.groupBy.empty()) {
        sql += " GROUP BY ";
        // scope.results is still unset while the GROUP BY is emitted; only HAVING and ORDER BY get
        // the result columns.
        for (size_t i = 0; i < core.groupBy.size(); ++i) sql += (i ? ", " : "") + emitExpr(*core.groupBy[i], scope, Context::Value).sql;
    }
    scope.results = &out.columns;
    if (core.having) sql += " HAVING " + emitExpr(*core.having, scope, Context::Condition).sql;
    if (withOrderBy && !core.orderBy.empty()) sql += emitOrderBy(core.orderBy, scope);
    // results points into out.columns, so it is cleared before out is moved into the return value.
    scope.results = nullptr;
    out.sql = std::move(sql);
    return out;
}

JetScope JetEmitter::scopeOf(const JetSelectCore& core, const JetScope* outer)
{
    JetScope scope;
    scope.outer = outer;
    for (const auto& source : core.from) collectSources(*source, outer, scope);
    return scope;
}

// The conditions a pass requires first, the WHERE, then the conditions the WHERE implies.
std::string JetEmitter::emitWhere(const JetSelectCore& core, const JetScope& scope)
{
    // Example: a required condition A and a WHERE W give "A AND (W)", so ORs inside W stay
    // grouped; the implied conditions follow with AND.
    std::string where;
    for (const JetExprPtr& condition : core.required)
        where += (where.empty() ? "" : " AND ") + emitExpr(*condition, scope, Context::Condition).sql;
    if (core.where) {
        const std::string own = emitExpr(*core.where, scope, Context::Condition).sql;
        where += where.empty() ? own : " AND (" + own + ")";
    }
    for (const JetExprPtr& condition : core.implied)
        where += (where.empty() ? "" : " AND ") + emitExpr(*condition, scope, Context::Condition).sql;
    return where;
}

void JetEmitter::collectSources(const JetSource& source, const JetScope* outer, JetScope& scope)
{
    switch (source.kind) {
    case JetSource::Kind::Table:
        // A table is named by its alias when it has one, else by its table name; an unknown table
        // fails here.
        scope.sources.push_back({source.alias.empty() ? source.table : source.alias, tableColumns(source.table, source.offset)});
        break;
    case JetSource::Kind::Query: {
        // The sub-select sees only the enclosing query's scope, not the other sources of this FROM
        // list.
        QueryOut q = emitQuery(*source.query, outer);
        JetScopeSource s;
        s.name = source.alias;
        for (const JetResultColumn& c : q.columns) s.columns.push_back({c.name, c.type});
        // Keyed by the source node's address, so the same JetSource must be passed later to
        // emitSource; at() throws for a node never collected.
        subquerySql_[&source] = std::move(q.sql);
        scope.sources.push_back(std::move(s));
        break;
    }
    case JetSource::Kind::Join:
        // Both sides of a join go into one flat scope, so an ON condition can name fields from any
        // table of the join.
        collectSources(*source.left, outer, scope);
        collectSources(*source.right, outer, scope);
        break;
    }
}

std::string JetEmitter::emitSource(const JetSource& source, const JetScope& scope)
{
    switch (source.kind) {
    case JetSource::Kind::Table:
        return jetQuoteName(source.table) + (source.alias.empty() ? "" : " AS " + jetQuoteName(source.alias));
    case JetSource::Kind::Query:
        return "(" + subquerySql_.at(&source) + ")" + (source.alias.empty() ? "" : " AS " + jetQuoteName(source.alias));
    case JetSource::Kind::Join:
        break;
    }
    // Indexed by JoinType, so this order must follow the enum's Inner, Left, Right.
    static const char* const joins[] = {" INNER JOIN ", " LEFT JOIN ", " RIGHT JOIN "};
    std::string sql = emitSource(*source.left, scope) + joins[int(source.joinType)] + emitSource(*source.right, scope)
                      + " ON " + emitExpr(*source.on, scope, Context::Condition).sql;
    // Parentheses written around a join are kept, so nested joins group as written.
    return source.parenthesized ? "(" + sql + ")" : sql;
}

std::vector<JetResultColumn> JetEmitter::emitItems(const JetSelectCore& core, const JetScope& scope)
{
    std::vector<JetResultColumn> columns;
    for (const JetSelectItem& item : core.items) {
        // An unqualified star takes every source in FROM order; a qualified one only the sources
        // whose name matches it.
        if (item.star) {
            bool found = false;
            for (const JetScopeSource& source : scope.sources) {
                if (!item.starQualifier.empty() && !jetSameName(source.name, item.starQualifier)) continue;
                found = true;
                for (const JetColumnInfo& c : source.columns) {
                    JetResultColumn r;
                    r.name = r.field = c.name;
                    // A sub-select without an alias gives unqualified field names.
                    r.sql = source.name.empty() ? jetQuoteName(c.name) : jetQuoteName(source.name) + "." + jetQuoteName(c.name);
                    r.type = c.type;
                    r.bare = true;
                    r.qualifier = source.name;
                    columns.push_back(std::move(r));
                }
            }
            if (!found) fail(core.offset, item.starQualifier.empty() ? "SELECT * without a FROM list" : "unknown table or alias " + item.starQualifier + " in " + item.starQualifier + ".*");
            continue;
        }
        const Sql v = emitExpr(*item.expr, scope, Context::Value);
        JetResultColumn r;
        r.sql = v.sql;
        r.type = v.type;
        r.expr = item.expr.get();
        // An item is named by its alias, else by a bare column's name, else by its position: the
        // third result column, counting columns from stars, becomes "Expr1002".
        if (!item.alias.empty()) {
            r.name = item.alias;
            r.aliased = true;
        } else if (item.expr->kind == JetExpr::Kind::Column) {
            // An unqualified column takes the qualifier of the source that resolves it, which the
            // clash renaming below needs.
            const auto resolved = scope.resolve(item.expr->qualifier, item.expr->text);
            r.bare = true;
            r.name = r.field = item.expr->text;
            r.qualifier = !item.expr->qualifier.empty() ? item.expr->qualifier : resolved ? resolved->source : std::string();
        } else {
            char name[16];
            std::snprintf(name, sizeof name, "Expr1%03d", int(columns.size()) % 1000);
            r.name = name;
        }
        columns.push_back(std::move(r));
    }
    // Two result columns that would share a field's name are both called alias.field.
    std::vector<bool> clash(columns.size(), false);
    // Clashes are all found before any name changes, so every comparison uses the original names.
    // Example: SELECT a.ID, b.ID names them "a.ID" and "b.ID"; an aliased or expression column in
    // a clash keeps its name.
    for (size_t i = 0; i < columns.size(); ++i)
        for (size_t j = 0; j < columns.size(); ++j)
            if (i != j && columns[i].bare && !columns[i].qualifier.empty() && jetSameName(columns[i].name, columns[j].name))
                clash[i] = true;
    for (size_t i = 0; i < columns.size(); ++i)
        if (clash[i]) columns[i].name = columns[i].qualifier + "." + columns[i].field;
    return columns;
}

std::string JetEmitter::emitOrderBy(const std::vector<JetOrderItem>& items, const JetScope& scope)
{
    // Needs scope.results set, as emitCore does, since positions and result names are checked
    // against it.
    std::string sql = " ORDER BY ";
    for (size_t i = 0; i < items.size(); ++i) {
        const JetExpr& e = jetUnwrap(*items[i].expr);
        std::string term;
        if (isPosition(e)) {
            const long position = std::strtol(e.text.c_str(), nullptr, 10);
            if (position < 1 || size_t(position) > scope.results->size())
                fail(e.offset, "ORDER BY position " + e.text + " is not a selected field");
            term = e.text;
        } else if (e.kind == JetExpr::Kind::Column && e.qualifier.empty() && scope.resultIndex(e.text) >= 0
                   && !namesField(scope, e.text)) {
            term = std::to_string(scope.resultIndex(e.text) + 1);
        } else {
            // Anything else, including a qualified column, is emitted as an expression over the
            // FROM fields.
            term = emitExpr(e, scope, Context::Value).sql;
        }
        sql += (i ? ", " : "") + term + (items[i].descending ? " DESC" : "");
    }
    return sql;
}

// Every term becomes a 1-based position. A term is tried as a position, then as an alias or bare
// field of the part, then as a union column name, then as an expression equal to one the part
// selects; with no match it fails.
std::string JetEmitter::emitUnionOrderBy(const JetSelectCore& part, const std::vector<JetResultColumn>& partColumns,
                                         const std::vector<JetResultColumn>& unionColumns)
{
    std::string sql = " ORDER BY ";
    for (size_t i = 0; i < part.orderBy.size(); ++i) {
        const JetExpr& e = jetUnwrap(*part.orderBy[i].expr);
        int index = -1;
        if (isPosition(e)) {
            const long position = std::strtol(e.text.c_str(), nullptr, 10);
            // A position out of range is not reported here; it falls through and fails as naming
            // no selected field.
            if (position >= 1 && size_t(position) <= partColumns.size()) index = int(position) - 1;
        } else if (e.kind == JetExpr::Kind::Column) {
            const std::string dotted = e.qualifier + "." + e.text;
            auto matches = [&](const JetResultColumn& c) {
                if (e.qualifier.empty()) return (c.aliased && jetSameName(c.name, e.text)) || (c.bare && jetSameName(c.field, e.text));
                return c.bare && jetSameName(c.field, e.text) && jetSameName(c.qualifier, e.qualifier);
            };
            for (size_t k = 0; k < partColumns.size() && index < 0; ++k)
                if (matches(partColumns[k])) index = int(k);
            for (size_t k = 0; k < unionColumns.size() && index < 0; ++k)
                if (jetSameName(unionColumns[k].name, e.qualifier.empty() ? e.text : dotted)) index = int(k);
        }
        if (index < 0) {
            for (size_t k = 0; k < partColumns.size() && index < 0; ++k)
                if (partColumns[k].expr && jetSameExpr(*partColumns[k].expr, e)) index = int(k);
        }
        if (index < 0) fail(e.offset, "ORDER BY of a UNION must name one of the selected fields");
        sql += (i ? ", " : "") + std::to_string(index + 1) + (part.orderBy[i].descending ? " DESC" : "");
    }
    return sql;
}

// ---- Statements ----------------------------------------------------------------------

JetTranslation JetEmitter::translate(const JetStatement& statement)
{
    switch (statement.kind) {
    case JetStatement::Kind::Insert: return emitInsert(statement);
    case JetStatement::Kind::Update: return emitUpdate(statement);
    case JetStatement::Kind::Delete: return emitDelete(statement);
    case JetStatement::Kind::CreateTable: return emitCreateTable(statement);
    case JetStatement::Kind::Select: break;
    }
    // A top-level SELECT has no outer scope.
    const QueryOut q = emitQuery(*statement.query, nullptr);
    JetTranslation t;
    t.kind = JetTranslation::Kind::Select;
    t.sql = q.sql;
    for (const JetResultColumn& c : q.columns) {
        // The result's names and kinds follow the emitted columns, so a renamed clash shows as
        // "a.ID".
        t.columnNames.push_back(QString::fromStdString(c.name));
        t.columnKinds.push_back(jetColumnKind(c.type));
    }
    return t;
}

JetTranslation JetEmitter::emitInsert(const JetStatement& s)
{
    // Statement-level errors carry offset -1, having no single place in the text.
    const std::vector<JetColumnInfo> columns = tableColumns(s.table, -1);
    std::vector<std::string> target;
    for (const std::string& name : s.columns) {
        // Each target field is written in the table's own spelling, and an unknown one fails
        // before any SQL is built.
        auto it = std::find_if(columns.begin(), columns.end(), [&](const JetColumnInfo& c) { return jetSameName(c.name, name); });
        if (it == columns.end()) fail(-1, "unknown field " + name + " of table " + s.table);
        target.push_back(it->name);
    }
    // Without a field list, every row or the SELECT must give one value for each column of the
    // table.
    const size_t count = target.empty() ? columns.size() : target.size();
    JetTranslation t;
    t.kind = JetTranslation::Kind::Insert;
    std::string sql = "INSERT INTO " + jetQuoteName(s.table);
    if (!target.empty()) {
        sql += " (";
        for (size_t i = 0; i < target.size(); ++i) sql += (i ? ", " : "") + jetQuoteName(target[i]);
        sql += ")";
    }
    if (s.query) {
        const QueryOut q = emitQuery(*s.query, nullptr);
        if (q.columns.size() != count)
            fail(-1, "INSERT INTO " + s.table + ": the SELECT gives " + std::to_string(q.columns.size()) + " values for "
                         + std::to_string(count) + " fields");
        sql += " " + q.sql;
    } else {
        const JetScope none;
        sql += " VALUES ";
        for (size_t r = 0; r < s.values.size(); ++r) {
            const auto& row = s.values[r];
            if (row.size() != count)
                fail(row.empty() ? -1 : row.front()->offset, "INSERT INTO " + s.table + ": " + std::to_string(row.size())
                                                                 + " values for " + std::to_string(count) + " fields");
            // Only a single-row VALUES list with value binding on and every value plain is bound.
            // INSERT INTO T VALUES (1, 'a') becomes "VALUES (?1, ?2)" with parameters 1 and 'a';
            // other rows are written inline.
            if (valuesBound_ && s.values.size() == 1) t.parameters = plainValues(row);
            sql += r ? ", (" : "(";
            for (size_t i = 0; i < row.size(); ++i) {
                sql += i ? ", " : "";
                // An empty scope, so a value cannot refer to any field.
                sql += t.parameters.empty() ? emitExpr(*row[i], none, Context::Value).sql : "?" + std::to_string(i + 1);
            }
            sql += ")";
        }
    }
    t.sql = std::move(sql);
    return t;
}

JetTranslation JetEmitter::emitUpdate(const JetStatement& s)
{
    JetScope scope;
    // The one source is named by the table, so SET and WHERE expressions can read the table's
    // fields, as in SET x = x + 1.
    scope.sources.push_back({s.table, tableColumns(s.table, -1)});
    std::string sql = "UPDATE " + jetQuoteName(s.table) + " SET ";
    for (size_t i = 0; i < s.assignments.size(); ++i) {
        const std::string& name = s.assignments[i].first;
        const JetExprPtr& value = s.assignments[i].second;
        const auto& columns = scope.sources.front().columns;
        auto it = std::find_if(columns.begin(), columns.end(), [&](const JetColumnInfo& c) { return jetSameName(c.name, name); });
        if (it == columns.end()) fail(value->offset, "unknown field " + name + " of table " + s.table);
        // The target field is written in the table's spelling; the value is emitted against the
        // table's fields.
        sql += (i ? ", " : "") + jetQuoteName(it->name) + " = " + emitExpr(*value, scope, Context::Value).sql;
    }
    if (s.where) sql += " WHERE " + emitExpr(*s.where, scope, Context::Condition).sql;
    JetTranslation t;
    t.kind = JetTranslation::Kind::Update;
    t.sql = std::move(sql);
    return t;
}

JetTranslation JetEmitter::emitDelete(const JetStatement& s)
{
    JetScope scope;
    scope.sources.push_back({s.table, tableColumns(s.table, -1)});
    std::string sql = "DELETE FROM " + jetQuoteName(s.table);
    if (s.where) sql += " WHERE " + emitExpr(*s.where, scope, Context::Condition).sql;
    JetTranslation t;
    t.kind = JetTranslation::Kind::Delete;
    t.sql = std::move(sql);
    return t;
}

JetTranslation JetEmitter::emitCreateTable(const JetStatement& s)
{
    if (jetLower(s.table).rfind("sqlite_", 0) == 0) fail(-1, "a table name may not begin with sqlite_");
    // Any table the catalog knows counts as existing.
    if (catalog_.tableColumns(s.table)) fail(-1, "table " + s.table + " already exists");
    std::set<std::string> names;
    std::string sql = "CREATE TABLE " + jetQuoteName(s.table) + " (";
    for (size_t i = 0; i < s.columnDefs.size(); ++i) {
        const JetColumnDef& def = s.columnDefs[i];
        // Field names are compared lower-cased, so "Wins" and "WINS" in one table fail.
        if (!names.insert(jetLower(def.name)).second) fail(-1, "field " + def.name + " is named twice in CREATE TABLE " + s.table);
        const char* declared = declaredType(def.type);
        if (!declared) fail(-1, "unknown data type " + def.type + " of field " + def.name);
        sql += (i ? ", " : "") + jetQuoteName(def.name) + " " + declared;
        if (def.notNull) sql += " NOT NULL";
        if (def.primaryKey) sql += " PRIMARY KEY";
        if (def.unique) sql += " UNIQUE";
    }
    // Key fields must be among the defined fields (compared lower-cased) and are written as the
    // key spells them.
    auto keyList = [&](const std::vector<std::string>& keys) {
        std::string list;
        for (size_t i = 0; i < keys.size(); ++i) {
            if (!names.count(jetLower(keys[i]))) fail(-1, "unknown field " + keys[i] + " in a key of " + s.table);
            list += (i ? ", " : "") + jetQuoteName(keys[i]);
        }
        return list;
    };
    for (const auto& keys : s.primaryKeys) sql += ", PRIMARY KEY (" + keyList(keys) + ")";
    for (const auto& keys : s.uniqueKeys) sql += ", UNIQUE (" + keyList(keys) + ")";
    sql += ")";
    JetTranslation t;
    t.kind = JetTranslation::Kind::CreateTable;
    t.sql = std::move(sql);
    // The created table is reported by its lower-cased name.
    t.createdTables.push_back(jetLower(s.table));
    return t;
}

} // namespace zorvex
