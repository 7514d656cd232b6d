#include "data/JetRewrites.h"

#include "data/JetEmitter.h"
#include "data/JetError.h"
#include "data/SchemaCatalog.h"

#include <algorithm>
#include <cctype>
#include <functional>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <strings.h>

namespace zorvex {

namespace {

using ExprVisitor = std::function<void(const JetExpr&)>;

void visitQuery(const JetQuery& query, const ExprVisitor& visit);

void visitExpr(const JetExpr& e, const ExprVisitor& visit)
{
    visit(e);
    for (const auto& arg : e.args) visitExpr(*arg, visit);
    if (e.query) visitQuery(*e.query, visit);
}

void visitSource(const JetSource& source, const ExprVisitor& visit)
{
    if (source.query) visitQuery(*source.query, visit);
    if (source.left) visitSource(*source.left, visit);
    if (source.right) visitSource(*source.right, visit);
    if (source.on) visitExpr(*source.on, visit);
}

// Every expression of the SELECT, those of its sub-selects included.
void visitCore(const JetSelectCore& core, const ExprVisitor& visit)
{
    for (const JetSelectItem& item : core.items)
        if (item.expr) visitExpr(*item.expr, visit);
    for (const auto& source : core.from) visitSource(*source, visit);
    if (core.where) visitExpr(*core.where, visit);
    for (const auto& e : core.groupBy) visitExpr(*e, visit);
    if (core.having) visitExpr(*core.having, visit);
    for (const JetOrderItem& item : core.orderBy) visitExpr(*item.expr, visit);
}

void visitQuery(const JetQuery& query, const ExprVisitor& visit)
{
    for (const JetSelectCore& core : query.parts) visitCore(core, visit);
}

bool isAggregate(const std::string& name)
{
    for (const char* aggregate : {"count", "sum", "avg", "min", "max", "first", "last", "stdev", "stdevp", "var", "varp"})
        if (strcasecmp(name.c_str(), aggregate) == 0) return true;
    return false;
}

// "source.column" (lower case) of a field of this level; nullopt for anything else.
std::optional<std::string> fieldOf(const JetExpr& expr, const JetScope& local)
{
    const JetExpr& e = jetUnwrap(expr);
    if (e.kind != JetExpr::Kind::Column) return std::nullopt;
    try {
        const auto r = local.resolve(e.qualifier, e.text);
        if (!r || r->source.empty()) return std::nullopt;
        return jetLower(r->source) + "." + jetLower(r->column);
    } catch (const JetError&) {
        return std::nullopt;
    }
}

void splitConjuncts(const JetExpr& expr, std::vector<const JetExpr*>& out)
{
    const JetExpr& e = jetUnwrap(expr);
    if (e.kind == JetExpr::Kind::Binary && e.text == "AND") {
        splitConjuncts(*e.args[0], out);
        splitConjuncts(*e.args[1], out);
        return;
    }
    out.push_back(&e);
}

// The tables of the FROM list that every row of the join has a row of (not the inner side
// of an outer join), by the name they are seen under; and the conditions of inner joins.
void innerTables(const JetSource& source, bool outerSide, std::map<std::string, std::string>& tables,
                 std::vector<const JetExpr*>& conditions)
{
    switch (source.kind) {
    case JetSource::Kind::Table:
        if (!outerSide) tables[jetLower(source.alias.empty() ? source.table : source.alias)] = source.table;
        return;
    case JetSource::Kind::Query:
        return;
    case JetSource::Kind::Join: {
        const bool inner = source.joinType == JetSource::JoinType::Inner;
        innerTables(*source.left, outerSide || source.joinType == JetSource::JoinType::Right, tables, conditions);
        innerTables(*source.right, outerSide || source.joinType == JetSource::JoinType::Left, tables, conditions);
        if (inner && !outerSide && source.on) splitConjuncts(*source.on, conditions);
        return;
    }
    }
}

} // namespace

size_t JetRewrites::neededGroupTerms(const JetSelectCore& core, const JetScope& scope, const SchemaCatalog& catalog)
{
    const size_t all = core.groupBy.size();
    if (all < 2) return all;
    JetScope local;
    local.sources = scope.sources;
    std::map<std::string, std::string> tables;
    std::vector<const JetExpr*> conditions;
    for (const auto& source : core.from) innerTables(*source, false, tables, conditions);
    if (core.where) splitConjuncts(*core.where, conditions);
    std::vector<std::pair<std::string, std::string>> equal;
    std::set<std::string> compared;  // fields an equality keeps from Null
    for (const JetExpr* c : conditions) {
        if (c->kind != JetExpr::Kind::Binary || c->text != "=") continue;
        const auto a = fieldOf(*c->args[0], local), b = fieldOf(*c->args[1], local);
        if (a && b) equal.emplace_back(*a, *b);
        for (const auto& field : {a, b})
            if (field) compared.insert(*field);
    }
    // A unique index lets many rows hold Null: a key counts only where an equality leaves
    // out its Nulls.
    std::map<std::string, std::vector<std::vector<std::string>>> keys;
    for (const auto& [name, table] : tables) {
        for (const auto& key : catalog.uniqueKeys(table)) {
            std::vector<std::string> fields;
            for (const std::string& column : key) fields.push_back(name + "." + jetLower(column));
            if (std::all_of(fields.begin(), fields.end(), [&](const std::string& f) { return compared.count(f) > 0; }))
                keys[name].push_back(std::move(fields));
        }
    }
    if (keys.empty()) return all;
    std::vector<std::optional<std::string>> terms;
    for (const auto& term : core.groupBy) terms.push_back(fieldOf(*term, local));

    for (size_t needed = 1; needed < all; ++needed) {
        std::set<std::string> known, wholeSources;
        for (size_t t = 0; t < needed; ++t)
            if (terms[t]) known.insert(*terms[t]);
        auto isKnown = [&](const std::string& field) {
            return known.count(field) || wholeSources.count(field.substr(0, field.find('.')));
        };
        for (bool grew = true; grew;) {
            grew = false;
            for (const auto& [a, b] : equal) {
                if (isKnown(a) && !isKnown(b)) grew = known.insert(b).second || grew;
                if (isKnown(b) && !isKnown(a)) grew = known.insert(a).second || grew;
            }
            for (const auto& [source, sourceKeys] : keys) {
                if (wholeSources.count(source)) continue;
                for (const auto& key : sourceKeys)
                    if (std::all_of(key.begin(), key.end(), isKnown)) {
                        wholeSources.insert(source);
                        grew = true;
                        break;
                    }
            }
        }
        bool rest = true;
        for (size_t t = needed; t < all && rest; ++t) rest = terms[t] && isKnown(*terms[t]);
        if (rest) return needed;
    }
    return all;
}

bool JetRewrites::unionRemovesDuplicates(const JetQuery& query, size_t part)
{
    // UNION ALL and UNION group from the left: a UNION removes the duplicates of every part before it.
    for (size_t k = part == 0 ? 0 : part - 1; k < query.unionAll.size(); ++k)
        if (!query.unionAll[k]) return true;
    return false;
}

bool JetRewrites::onlyItsRowsMatter(const JetSelectCore& core, size_t index, const std::vector<JetColumnInfo>& columns)
{
    const JetSource& source = *core.from[index];
    if (source.kind != JetSource::Kind::Table || core.from.size() < 2 || !core.groupBy.empty() || core.having) return false;
    const std::string& name = source.alias.empty() ? source.table : source.alias;
    for (const JetSelectItem& item : core.items)
        if (item.star && (item.starQualifier.empty() || jetSameName(item.starQualifier, name))) return false;
    bool read = false;
    visitCore(core, [&](const JetExpr& e) {
        if (e.kind == JetExpr::Kind::Function && isAggregate(e.text)) read = true;
        if (e.kind != JetExpr::Kind::Column) return;
        // Any field of that name or qualifier counts, wherever it stands: a sub-select may
        // reach out to it.
        if (!e.qualifier.empty()) {
            if (jetSameName(e.qualifier, name) || jetSameName(e.qualifier, source.table)) read = true;
            return;
        }
        for (const JetColumnInfo& c : columns)
            if (jetSameName(c.name, e.text)) read = true;
    });
    return !read;
}

} // namespace zorvex
