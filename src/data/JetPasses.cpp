/*
 * Applies the chosen rewrite passes to a statement or query, one whole pass over the tree at a
 * time in JetPassSet::every() order. A query is deep-copied first. runOn then visits each UNION
 * part, builds its scope through the emitter, and replaces the part when apply() returns a new
 * SELECT. It then descends into the sub-selects of the FROM list, the expressions and the added
 * conditions. A sub-select in an expression gets the enclosing scope as its outer scope, while one
 * in the FROM list gets the SELECT's outer scope. Queries marked made are skipped, and a JetError
 * ends the pass on that part only.
 */
#include "data/JetPasses.h"

#include "data/JetEmitter.h"
#include "data/JetError.h"
#include "data/JetRewrites.h"
#include "data/JetTree.h"
#include "data/SchemaCatalog.h"

#include <algorithm>

namespace zorvex {

JetStatement JetPasses::run(JetStatement statement, JetPassSet passes) const
{
    // The statement's own query is rewritten first, with every chosen pass, through the query
    // overload.
    if (statement.query) statement.query = run(*statement.query, passes);
    // CREATE TABLE has nothing beyond its query to rewrite.
    if (statement.kind == JetStatement::Kind::CreateTable) return statement;
    // The values and conditions of the statements that change data, and their sub-selects.
    JetSelectCore target;
    // UPDATE and DELETE expressions may name fields of their target table, so a SELECT whose FROM
    // holds only that table gives them a scope; for an INSERT the FROM list stays empty.
    if (statement.kind == JetStatement::Kind::Update || statement.kind == JetStatement::Kind::Delete) {
        auto table = std::make_unique<JetSource>();
        table->table = statement.table;
        target.from.push_back(std::move(table));
    }
    // A JetError, such as an unknown target table, skips the passes on the values, assignments and
    // WHERE but keeps the query already rewritten above.
    try {
        const JetScope scope = scopeOf(target, nullptr);
        // Each pass covers all the values, assignments and the WHERE before the next pass starts.
        for (JetPass pass : JetPassSet::every()) {
            if (!passes.has(pass)) continue;
            for (auto& row : statement.values)
                for (JetExprPtr& e : row) descend(pass, *e, scope);
            for (auto& [name, value] : statement.assignments) descend(pass, *value, scope);
            if (statement.where) descend(pass, *statement.where, scope);
        }
    } catch (const JetError&) {
        // An unknown table: the emitter says so.
    }
    return statement;
}

std::shared_ptr<JetQuery> JetPasses::run(const JetQuery& query, JetPassSet passes) const
{
    // Passes change the copy in place, so the caller's query is left as it was.
    std::shared_ptr<JetQuery> out = JetTree::copy(query);
    for (JetPass pass : JetPassSet::every())
        if (passes.has(pass)) runOn(pass, *out, nullptr);
    return out;
}

std::optional<JetSelectCore> JetPasses::apply(JetPass pass, const JetSelectCore& core, const Place& place) const
{
    switch (pass) {
    case JetPass::AggregateFirst: return aggregateFirst(core, place);
    case JetPass::GroupTermsByKey: return groupTermsByKey(core, place);
    case JetPass::UnreadUnionTable: return unreadUnionTable(core, place);
    case JetPass::ImpliedOr: return impliedOr(core, place);
    }
    return std::nullopt;
}

void JetPasses::runOn(JetPass pass, JetQuery& query, const JetScope* outer) const
{
    // A made query was built by a pass, as impliedOr does, so no pass works on another pass's
    // output.
    if (query.made) return;
    for (size_t k = 0; k < query.parts.size(); ++k) {
        JetSelectCore& core = query.parts[k];
        try {
            JetScope scope = scopeOf(core, outer);
            const bool alone = query.parts.size() == 1;
            // For example, with A UNION B UNION ALL C, unionAll is {false, true}: part 0 checks
            // index 0 and finds a UNION, so it is distinct; part 2 checks only index 1, which is
            // UNION ALL, so it is not.
            const Place place{scope, alone, !alone && JetRewrites::unionRemovesDuplicates(query, k)};
            if (std::optional<JetSelectCore> rewritten = apply(pass, core, place)) {
                core = std::move(*rewritten);
                // The scope is rebuilt because the new SELECT may have dropped or added FROM
                // tables, and descend must resolve names against what is there now.
                scope = scopeOf(core, outer);
            }
            // Sub-selects are visited after the rewrite, so those the rewrite added are reached
            // too unless marked made.
            descend(pass, core, scope, outer);
        } catch (const JetError&) {
            // Text the emitter refuses: it says why, on the text as written.
        }
    }
}

void JetPasses::descend(JetPass pass, JetSelectCore& core, const JetScope& scope, const JetScope* outer) const
{
    for (auto& source : core.from) descend(pass, *source, scope, outer);
    for (JetSelectItem& item : core.items)
        if (item.expr) descend(pass, *item.expr, scope);
    // WHERE and HAVING may be absent; required and implied hold conditions that passes added, and
    // their sub-selects are visited as well.
    for (JetExprPtr* e : {&core.where, &core.having})
        if (*e) descend(pass, **e, scope);
    for (JetExprPtr& e : core.groupBy) descend(pass, *e, scope);
    for (JetOrderItem& item : core.orderBy) descend(pass, *item.expr, scope);
    for (JetExprPtr& e : core.required) descend(pass, *e, scope);
    for (JetExprPtr& e : core.implied) descend(pass, *e, scope);
}

void JetPasses::descend(JetPass pass, JetSource& source, const JetScope& scope, const JetScope* outer) const
{
    // A sub-select of the FROM list sees the names around the SELECT, not those of its FROM list.
    if (source.query) runOn(pass, *source.query, outer);
    // The sides of a join are visited in turn, and the ON condition resolves against the whole
    // SELECT's scope.
    if (source.left) descend(pass, *source.left, scope, outer);
    if (source.right) descend(pass, *source.right, scope, outer);
    if (source.on) descend(pass, *source.on, scope);
}

void JetPasses::descend(JetPass pass, JetExpr& e, const JetScope& scope) const
{
    for (JetExprPtr& arg : e.args) descend(pass, *arg, scope);
    // A sub-select inside an expression may refer to fields outside it, so the current scope
    // becomes its outer scope.
    if (e.query) runOn(pass, *e.query, &scope);
}

JetScope JetPasses::scopeOf(const JetSelectCore& core, const JetScope* outer) const
{
    // The emitter resolves the names, so the passes see the same scope the emitter will use; a
    // JetError it throws is caught by the callers.
    JetEmitter names(catalog_, text_);
    return names.scopeOf(core, outer);
}

// ---- The passes that keep the shape of the SELECT ---------------------------------------

std::optional<JetSelectCore> JetPasses::groupTermsByKey(const JetSelectCore& core, const Place& place) const
{
    // Terms that the leading ones determine through unique keys only make SQLite sort more.
    if (core.groupBy.size() < 2) return std::nullopt;
    // With GROUP BY o.id, o.date, where o.id is a unique key that an equality compares, the first
    // term determines the whole row of o, so needed is 1 and the list is cut to o.id.
    const size_t needed = JetRewrites::neededGroupTerms(core, place.scope, catalog_);
    // A value equal to the size means no term can go.
    if (needed >= core.groupBy.size()) return std::nullopt;
    JetSelectCore out = JetTree::copy(core);
    out.groupBy.resize(needed);
    return out;
}

std::optional<JetSelectCore> JetPasses::unreadUnionTable(const JetSelectCore& core, const Place& place) const
{
    // A table crossed in but never read, in a part whose duplicates go: only its having rows
    // matters, and SQLite asks that once instead of repeating every row for each of its rows.
    if (!place.unionDistinct) return std::nullopt;
    std::vector<size_t> unread;
    for (size_t i = 0; i < core.from.size(); ++i) {
        const JetSource& source = *core.from[i];
        // Only plain tables can be dropped; joins and FROM-list sub-selects are kept.
        if (source.kind != JetSource::Kind::Table) continue;
        const auto columns = catalog_.tableColumns(source.table);
        // Without the table's columns, the pass cannot tell which unqualified names read it, so it
        // leaves the SELECT as it is.
        if (!columns) return std::nullopt;
        std::vector<JetColumnInfo> names;
        // onlyItsRowsMatter compares only names, so the types stay Unknown.
        for (const CatalogColumn& c : *columns) names.push_back({c.name, JetType::Unknown});
        if (JetRewrites::onlyItsRowsMatter(core, i, names)) unread.push_back(i);
    }
    if (unread.empty()) return std::nullopt;
    JetSelectCore out = JetTree::copy(core);
    for (size_t i : unread) {
        JetExprPtr rows = JetTree::node(JetExpr::Kind::AnyRows);
        // The AnyRows condition carries only the table's name, and goes into the required
        // conditions.
        rows->text = core.from[i]->table;
        out.required.push_back(std::move(rows));
    }
    // Erasing from the back keeps the indices still to be erased valid: with unread {1, 3},
    // erasing 3 and then 1 hits the right tables, whereas erasing 1 first would shift 3 to 2.
    for (auto i = unread.rbegin(); i != unread.rend(); ++i) out.from.erase(out.from.begin() + std::ptrdiff_t(*i));
    return out;
}

std::optional<JetSelectCore> JetPasses::impliedOr(const JetSelectCore& core, const Place& place) const
{
    if (!core.where) return std::nullopt;
    // Each entry is one OR of the WHERE whose terms each read one table, paired with the one table
    // they are all joined to by an equality.
    const std::vector<JetRewrites::Implied> implied = JetRewrites::impliedConditions(core, place.scope);
    if (implied.empty()) return std::nullopt;
    JetSelectCore out = JetTree::copy(core);
    for (const JetRewrites::Implied& terms : implied) {
        // field IN (SELECT a.key FROM table a WHERE condition) OR ...
        std::vector<JetExprPtr> either;
        for (const JetRewrites::ImpliedTerm& term : terms) {
            // term.table indexes core's FROM list, which out copied in the same order.
            const JetSource& table = *core.from[term.table];
            JetSelectCore values;
            // The key is qualified by the alias when there is one, the name under which
            // term.condition reads the table.
            values.items.push_back(JetTree::item(JetTree::column(table.alias.empty() ? table.table : table.alias, term.key)));
            values.from.push_back(JetTree::copy(table));
            values.where = JetTree::copy(*term.condition);
            auto query = std::make_shared<JetQuery>();
            query->parts.push_back(std::move(values));
            // Marked made so that runOn runs no pass on it.
            query->made = true;
            std::vector<JetExprPtr> value;
            value.push_back(JetTree::column(term.source, term.column));
            JetExprPtr among = JetTree::node(JetExpr::Kind::Among, std::move(value));
            among->query = std::move(query);
            either.push_back(std::move(among));
        }
        // The OR of IN sub-selects goes into implied, beside the WHERE, which stays as written.
        out.implied.push_back(JetTree::node(JetExpr::Kind::AnyOf, std::move(either)));
    }
    return out;
}

} // namespace zorvex
