#pragma once

#include "data/JetAst.h"
#include "data/JetScope.h"
#include "data/JetTranslator.h"

#include <optional>
#include <string>
#include <unordered_map>
#include <vector>

namespace zorvex {

class SchemaCatalog;

// Turns a parsed Jet statement into SQLite text, deciding operand types from literals, the
// catalog and function results. It writes the tree it is given: the rewrites are passes that
// come before it (JetPasses). Expressions live in JetEmitterExpressions.cpp.
class JetEmitter {
public:
    JetEmitter(const SchemaCatalog& catalog, const std::string& text) : catalog_(catalog), text_(text) {}

    JetTranslation translate(const JetStatement& statement);
    // The names a SELECT sees: its FROM list, then those around it. Throws JetError.
    JetScope scopeOf(const JetSelectCore& core, const JetScope* outer);
    // The SQLite text of a value. Throws JetError.
    std::string valueSql(const JetExpr& e, const JetScope& scope) { return emitExpr(e, scope, Context::Value).sql; }
    // An INSERT of one row of plain values leaves them out of the text as parameters.
    void setValuesBound(bool bound) { valuesBound_ = bound; }

    // Where a value stands: a condition (WHERE, HAVING, ON, operands of AND/OR/NOT there)
    // keeps comparisons plain; a value turns them into -1/0.
    enum class Context { Value, Condition };
    struct Sql {
        std::string sql;
        JetType type = JetType::Unknown;
    };

    struct QueryOut {
        std::string sql;
        std::vector<JetResultColumn> columns;
    };

private:
    // Statements and queries (JetEmitter.cpp).
    QueryOut emitQuery(const JetQuery& query, const JetScope* outer);
    // withOrderBy: the SELECT's own ORDER BY is written (not that of a part of a UNION).
    QueryOut emitCore(const JetSelectCore& core, const JetScope* outer, bool withOrderBy);
    std::string emitWhere(const JetSelectCore& core, const JetScope& scope);
    void collectSources(const JetSource& source, const JetScope* outer, JetScope& scope);
    std::string emitSource(const JetSource& source, const JetScope& scope);
    std::vector<JetResultColumn> emitItems(const JetSelectCore& core, const JetScope& scope);
    std::string emitOrderBy(const std::vector<JetOrderItem>& items, const JetScope& scope);
    std::string emitUnionOrderBy(const JetSelectCore& part, const std::vector<JetResultColumn>& partColumns,
                                 const std::vector<JetResultColumn>& unionColumns);
    std::vector<JetColumnInfo> tableColumns(const std::string& table, int offset) const;
    JetTranslation emitInsert(const JetStatement& s);
    JetTranslation emitUpdate(const JetStatement& s);
    JetTranslation emitDelete(const JetStatement& s);
    JetTranslation emitCreateTable(const JetStatement& s);

    // Expressions (JetEmitterExpressions.cpp).
    Sql emitExpr(const JetExpr& e, const JetScope& scope, Context context);
    Sql emitColumn(const JetExpr& e, const JetScope& scope);
    Sql emitBinary(const JetExpr& e, const JetScope& scope, Context context);
    Sql emitArithmetic(const std::string& op, const Sql& a, const Sql& b, const JetExpr& e);
    Sql emitUnary(const JetExpr& e, const JetScope& scope, Context context);
    Sql emitFunction(const JetExpr& e, const JetScope& scope);
    // The conditions the rewrite passes write.
    Sql emitPassCondition(const JetExpr& e, const JetScope& scope, Context context);
    Sql asContext(Sql predicate, Context context) const;

    [[noreturn]] void fail(int offset, const std::string& what) const;

    const SchemaCatalog& catalog_;
    const std::string& text_;
    bool valuesBound_ = false;
    std::unordered_map<const JetSource*, std::string> subquerySql_;
};

// True when the expression is a comparison or another predicate (AND/OR/NOT of predicates,
// BETWEEN, IN, LIKE, IS NULL, EXISTS).
bool jetIsPredicate(const JetExpr& e);
// The expression inside any parentheses.
const JetExpr& jetUnwrap(const JetExpr& e);
// The text in lower case (ASCII).
std::string jetLower(std::string s);
// Structural equality, names compared without regard to case.
bool jetSameExpr(const JetExpr& a, const JetExpr& b);
ColumnKind jetColumnKind(JetType type);
// The value a plain literal stands for (a number, text, date, Null, True/False, a sign before a
// number, in parentheses or not), exactly as SQLite would read it from the text; nullopt for
// any other expression.
std::optional<Value> jetPlainValue(const JetExpr& e);
// The type of a value that is one of two (IIf, the parts of a UNION).
JetType jetCommonType(JetType a, JetType b);

} // namespace zorvex
