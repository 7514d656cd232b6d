#include "data/JetEmitter.h"

#include <map>
#include <string>

namespace zorvex {

// Rewrites that restructure a SELECT: grouping first, conditions implied by joins.

// The table the aggregates read is grouped on its own, under its own name, by the fields the
// rest of the SELECT reads of it; each aggregate becomes a field of those groups, and the other
// tables are joined to the groups:
//
//   SELECT ... FROM (SELECT PADR, avg(Pts) AS zorvex_a1 ... FROM ps05 WHERE <its own terms>
//                    GROUP BY PADR) AS ps05, plb, db1 WHERE <the other terms> ORDER BY <groups>
//
// The groups come out in the order the GROUP BY gave them (after any ORDER BY of the text).
JetEmitter::QueryOut JetEmitter::emitAggregateFirst(const JetSelectCore& core, JetScope& scope,
                                                     const JetRewrites::AggregateFirst& plan)
{
    const JetSource& table = *core.from[plan.table];
    const std::string name = jetQuoteName(table.alias.empty() ? table.table : table.alias);

    std::string keys, group;
    for (const std::string& key : plan.keys) {
        keys += (keys.empty() ? "" : ", ") + name + "." + jetQuoteName(key);
        group += (group.empty() ? "" : ", ") + name + "." + jetQuoteName(key) + " AS " + jetQuoteName(key);
    }
    std::map<std::string, std::string> fields;  // each aggregate once, however often the text writes it
    for (const JetExpr* aggregate : plan.aggregates) {
        const Sql value = emitExpr(*aggregate, scope, Context::Value);
        std::string& field = fields[value.sql];
        if (field.empty()) {
            field = jetQuoteName("zorvex_a" + std::to_string(fields.size()));
            group += ", " + value.sql + " AS " + field;
        }
        substitutes_[aggregate] = {name + "." + field, value.type};
    }
    std::string groupWhere = emitConditions(plan.ownConditions, scope);
    for (const auto& narrowing : plan.narrowings) {
        std::string from;
        for (size_t i : narrowing.tables) from += (from.empty() ? "" : ", ") + emitSource(*core.from[i], scope);
        const auto field = scope.resolve(narrowing.source, narrowing.column);
        const std::string in = name + "." + jetQuoteName(narrowing.key) + " IN (SELECT " + field->sql + " FROM " + from
                               + " WHERE " + emitConditions(narrowing.conditions, scope) + ")";
        groupWhere += (groupWhere.empty() ? "" : " AND ") + in;
    }
    sourceSubstitutes_[&table] = "(SELECT " + group + " FROM " + emitSource(table, scope)
                                 + (groupWhere.empty() ? "" : " WHERE " + groupWhere) + " GROUP BY " + keys + ") AS " + name;

    QueryOut out;
    out.columns = emitItems(core, scope);
    std::string sql = core.distinct ? "SELECT DISTINCT " : "SELECT ";
    for (size_t i = 0; i < out.columns.size(); ++i)
        sql += (i ? ", " : "") + out.columns[i].sql + " AS " + jetQuoteName(out.columns[i].name);
    std::string from;
    for (const auto& source : core.from) from += (from.empty() ? "" : ", ") + emitSource(*source, scope);
    sql += " FROM " + from;
    sourceSubstitutes_.erase(&table);

    std::string where = emitConditions(plan.otherConditions, scope);
    scope.results = &out.columns;
    if (core.having) {
        const std::string having = emitExpr(*core.having, scope, Context::Condition).sql;
        where += where.empty() ? having : " AND " + having;
    }
    if (!where.empty()) sql += " WHERE " + where;
    // The order of the groups: after the text's own ORDER BY, the terms that told the groups apart.
    std::string order = core.orderBy.empty() ? std::string(" ORDER BY ") : emitOrderBy(core.orderBy, scope) + ", ";
    const size_t needed = JetRewrites::neededGroupTerms(core, scope, catalog_);
    for (size_t i = 0; i < needed; ++i)
        order += (i ? ", " : "") + emitExpr(*core.groupBy[i], scope, Context::Value).sql;
    sql += order;
    scope.results = nullptr;
    for (const JetExpr* aggregate : plan.aggregates) substitutes_.erase(aggregate);
    out.sql = std::move(sql);
    return out;
}

std::string JetEmitter::emitImplied(const JetSelectCore& core, const JetRewrites::Implied& implied, const JetScope& scope)
{
    std::string sql;
    for (const JetRewrites::ImpliedTerm& term : implied) {
        const JetSource& table = *core.from[term.table];
        const std::string name = jetQuoteName(table.alias.empty() ? table.table : table.alias);
        sql += (sql.empty() ? "(" : " OR ") + scope.resolve(term.source, term.column)->sql + " IN (SELECT " + name + "."
               + jetQuoteName(term.key) + " FROM " + emitSource(table, scope) + " WHERE "
               + emitExpr(*term.condition, scope, Context::Condition).sql + ")";
    }
    return sql + ")";
}

std::string JetEmitter::emitConditions(const std::vector<const JetExpr*>& conditions, const JetScope& scope)
{
    std::string sql;
    for (const JetExpr* c : conditions) {
        const std::string term = emitExpr(*c, scope, Context::Condition).sql;
        sql += sql.empty() ? term : " AND " + term;
    }
    return sql;
}

} // namespace zorvex
