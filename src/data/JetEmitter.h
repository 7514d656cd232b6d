#pragma once

#include "data/JetAst.h"
#include "data/JetRewrites.h"
#include "data/JetScope.h"
#include "data/JetTranslator.h"

#include <optional>
#include <string>
#include <unordered_map>
#include <vector>

namespace zorvex {

class SchemaCatalog;

// Turns a parsed Jet statement into SQLite text, deciding operand types from literals, the
// catalog and function results. Expressions live in JetEmitterExpressions.cpp.
class JetEmitter {
public:
    // rewrites: see JetTranslator.
    JetEmitter(const SchemaCatalog& catalog, const std::string& text, bool rewrites)
        : catalog_(catalog), text_(text), rewrites_(rewrites) {}

    JetTranslation translate(const JetStatement& statement);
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
    // unionDistinct: a UNION removes the duplicates of the part's rows.
    QueryOut emitCore(const JetSelectCore& core, const JetScope* outer, bool withOrderBy, bool unionDistinct);
    // A grouped SELECT whose aggregates read one table, grouped on that table first
    // (JetEmitterGrouping.cpp).
    QueryOut emitAggregateFirst(const JetSelectCore& core, JetScope& scope, const JetRewrites::AggregateFirst& plan);
    std::string emitConditions(const std::vector<const JetExpr*>& conditions, const JetScope& scope);
    std::string emitImplied(const JetSelectCore& core, const JetRewrites::Implied& implied, const JetScope& scope);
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
    Sql asContext(Sql predicate, Context context) const;

    [[noreturn]] void fail(int offset, const std::string& what) const;

    const SchemaCatalog& catalog_;
    const std::string& text_;
    bool rewrites_;
    bool valuesBound_ = false;
    std::unordered_map<const JetSource*, std::string> subquerySql_;
    // What a rewrite puts in place of an expression or of a table of the FROM list.
    std::unordered_map<const JetExpr*, Sql> substitutes_;
    std::unordered_map<const JetSource*, std::string> sourceSubstitutes_;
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
