// The pass that groups the table the aggregates read on its own first.
#include "data/JetPasses.h"

#include "data/JetEmitter.h"
#include "data/JetRewrites.h"
#include "data/JetTree.h"

#include <algorithm>
#include <map>
#include <unordered_map>

namespace zorvex {

namespace {

// A copy in which each aggregate is the field of the groups that holds it.
class AggregateFields {
public:
    AggregateFields(std::string table) : table_(std::move(table)) {}

    void add(const JetExpr* aggregate, const std::string& field) { fields_[aggregate] = field; }

    JetExprPtr copy(const JetExpr& e) const
    {
        if (const auto it = fields_.find(&e); it != fields_.end()) {
            JetExprPtr field = JetTree::column(table_, it->second);
            field->offset = e.offset;
            return field;
        }
        JetExprPtr out = JetTree::node(e.kind);
        out->text = e.text;
        out->qualifier = e.qualifier;
        out->negated = e.negated;
        out->distinct = e.distinct;
        for (const JetExprPtr& arg : e.args) out->args.push_back(copy(*arg));
        if (e.query) out->query = JetTree::copy(*e.query);
        out->offset = e.offset;
        out->depth = e.depth;
        return out;
    }

    // A select item keeps the name Jet gives it: an aggregate of its own is no field's name.
    JetExprPtr copyItem(const JetExpr& e) const
    {
        if (!fields_.count(&e)) return copy(e);
        std::vector<JetExprPtr> field;
        field.push_back(copy(e));
        return JetTree::node(JetExpr::Kind::Paren, std::move(field));
    }

private:
    std::string table_;
    std::unordered_map<const JetExpr*, std::string> fields_;
};

JetExprPtr allOf(std::vector<JetExprPtr> conditions)
{
    if (conditions.empty()) return nullptr;
    return JetTree::node(JetExpr::Kind::AllOf, std::move(conditions));
}

std::shared_ptr<JetQuery> madeQuery(JetSelectCore core)
{
    auto query = std::make_shared<JetQuery>();
    query->parts.push_back(std::move(core));
    query->made = true;
    return query;
}

} // namespace

// The table the aggregates read is grouped on its own, under its own name, by the fields the
// rest of the SELECT reads of it; each aggregate becomes a field of those groups, and the other
// tables are joined to the groups:
//
//   SELECT ... FROM (SELECT PADR, avg(Pts) AS zorvex_a1 ... FROM ps05 WHERE <its own terms>
//                    GROUP BY PADR) AS ps05, plb, db1 WHERE <the other terms> ORDER BY <groups>
//
// The groups come out in the order the GROUP BY gave them (after any ORDER BY of the text).
std::optional<JetSelectCore> JetPasses::aggregateFirst(const JetSelectCore& core, const Place& place) const
{
    if (!place.alone || core.groupBy.empty()) return std::nullopt;
    const auto plan = JetRewrites::aggregateFirst(core, place.scope, catalog_);
    if (!plan) return std::nullopt;
    const JetSource& table = *core.from[plan->table];
    const std::string name = table.alias.empty() ? table.table : table.alias;

    JetSelectCore grouped;
    for (const std::string& key : plan->keys) {
        grouped.items.push_back(JetTree::item(JetTree::column(name, key), key));
        grouped.groupBy.push_back(JetTree::column(name, key));
    }
    // Each aggregate once, however often the text writes it: the same SQLite text is the same value.
    JetEmitter printer(catalog_, text_);
    AggregateFields fields(name);
    std::map<std::string, std::string> printed;
    for (const JetExpr* aggregate : plan->aggregates) {
        std::string& field = printed[printer.valueSql(*aggregate, place.scope)];
        if (field.empty()) {
            field = "zorvex_a" + std::to_string(printed.size());
            grouped.items.push_back(JetTree::item(JetTree::copy(*aggregate), field));
        }
        fields.add(aggregate, field);
    }
    std::vector<JetExprPtr> groupWhere;
    for (const JetExpr* c : plan->ownConditions) groupWhere.push_back(JetTree::copy(*c));
    // key IN (SELECT the field it equals FROM the tables that narrow it WHERE their conditions)
    auto among = [&](const JetRewrites::AggregateFirst::Narrowing& narrowing) {
        JetSelectCore values;
        values.items.push_back(JetTree::item(JetTree::column(narrowing.source, narrowing.column)));
        for (size_t i : narrowing.tables) values.from.push_back(JetTree::copy(*core.from[i]));
        std::vector<JetExprPtr> conditions;
        for (const JetExpr* c : narrowing.conditions) conditions.push_back(JetTree::copy(*c));
        values.where = allOf(std::move(conditions));
        std::vector<JetExprPtr> key;
        key.push_back(JetTree::column(name, narrowing.key));
        JetExprPtr term = JetTree::node(JetExpr::Kind::Among, std::move(key));
        term->query = madeQuery(std::move(values));
        return term;
    };
    for (const auto& semiJoin : plan->semiJoins) groupWhere.push_back(among(semiJoin));
    for (const auto& narrowing : plan->narrowings) groupWhere.push_back(among(narrowing));
    grouped.where = allOf(std::move(groupWhere));
    grouped.from.push_back(JetTree::copy(table));

    JetSelectCore out;
    out.distinct = core.distinct;
    out.offset = core.offset;
    for (const JetSelectItem& item : core.items) out.items.push_back(JetTree::item(fields.copyItem(*item.expr), item.alias));
    for (size_t i = 0; i < core.from.size(); ++i) {
        if (std::find(plan->dropped.begin(), plan->dropped.end(), i) != plan->dropped.end()) continue;
        if (i != plan->table) {
            out.from.push_back(JetTree::copy(*core.from[i]));
            continue;
        }
        auto groups = std::make_unique<JetSource>();
        groups->kind = JetSource::Kind::Query;
        groups->alias = name;
        groups->query = madeQuery(std::move(grouped));
        groups->offset = table.offset;
        out.from.push_back(std::move(groups));
    }
    // Each row is one group now: the HAVING is one more condition of the WHERE.
    std::vector<JetExprPtr> where;
    for (const JetExpr* c : plan->otherConditions) where.push_back(fields.copy(*c));
    if (core.having) where.push_back(fields.copy(*core.having));
    out.where = allOf(std::move(where));
    // The order of the groups: after the text's own ORDER BY, the terms that told the groups apart.
    for (const JetOrderItem& item : core.orderBy) out.orderBy.push_back({fields.copy(*item.expr), item.descending});
    const size_t needed = JetRewrites::neededGroupTerms(core, place.scope, catalog_);
    for (size_t i = 0; i < needed; ++i) out.orderBy.push_back({JetTree::copy(*core.groupBy[i]), false});
    return out;
}

} // namespace zorvex
