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

// A field of this level (not of an enclosing one); nullopt for anything else.
std::optional<JetScope::Resolved> localField(const JetExpr& expr, const JetScope& local)
{
    const JetExpr& e = jetUnwrap(expr);
    if (e.kind != JetExpr::Kind::Column) return std::nullopt;
    try {
        auto r = local.resolve(e.qualifier, e.text);
        if (!r || r->source.empty()) return std::nullopt;
        return r;
    } catch (const JetError&) {
        return std::nullopt;
    }
}

JetField fieldName(const JetScope::Resolved& r) { return {jetLower(r.source), jetLower(r.column)}; }

// True when a field's name does not resolve at this level: an unknown qualifier or field, or a
// name that two sources share.
bool unresolvable(const JetExpr& e, const JetScope& local)
{
    try {
        return !local.resolve(e.qualifier, e.text);
    } catch (const JetError&) {
        return true;
    }
}

// The field (lower case) of this level; nullopt for anything else.
std::optional<JetField> fieldOf(const JetExpr& expr, const JetScope& local)
{
    const auto r = localField(expr, local);
    if (!r) return std::nullopt;
    return fieldName(*r);
}

// The terms an AND (or an OR) joins, through any parentheses.
void splitTerms(const JetExpr& expr, const char* op, std::vector<const JetExpr*>& out)
{
    const JetExpr& e = jetUnwrap(expr);
    if (e.kind == JetExpr::Kind::Binary && e.text == op) {
        splitTerms(*e.args[0], op, out);
        splitTerms(*e.args[1], op, out);
        return;
    }
    out.push_back(&e);
}

void splitConjuncts(const JetExpr& expr, std::vector<const JetExpr*>& out) { splitTerms(expr, "AND", out); }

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

// The names every table of the FROM list is seen under, outer joins included.
void allTables(const JetSource& source, std::set<std::string>& names)
{
    if (source.kind == JetSource::Kind::Table) names.insert(jetLower(source.alias.empty() ? source.table : source.alias));
    if (source.left) allTables(*source.left, names);
    if (source.right) allTables(*source.right, names);
}

// The two fields of a condition "field = field" of this level.
std::optional<std::pair<JetField, JetField>> equalFields(const JetExpr& c, const JetScope& local)
{
    if (c.kind != JetExpr::Kind::Binary || c.text != "=") return std::nullopt;
    const auto a = fieldOf(*c.args[0], local), b = fieldOf(*c.args[1], local);
    if (!a || !b) return std::nullopt;
    return std::make_pair(*a, *b);
}

// What the equalities of a SELECT's inner joins and the unique keys of its tables tell: which
// fields a set of fields determines (one value for each value of the set).
struct JoinFacts {
    JetScope local;
    std::map<std::string, std::string> tables;   // name seen -> table
    std::vector<const JetExpr*> conditions;      // terms of the WHERE and of inner joins
    // Equal fields that hold the same value: fields of tables declared of one type. SQLite
    // converts a text to a number when it meets a numeric field, so a text key and a number
    // are equal for several values of the key ('01' = 1 and '1' = 1).
    std::vector<std::pair<JetField, JetField>> equal;
    std::map<std::string, std::vector<std::vector<JetField>>> keys;  // name seen -> keys usable

    JoinFacts(const JetSelectCore& core, const JetScope& scope, const SchemaCatalog& catalog)
    {
        local.sources = scope.sources;
        for (const auto& source : core.from) innerTables(*source, false, tables, conditions);
        if (core.where) splitConjuncts(*core.where, conditions);
        std::set<std::string> named;  // every table
        for (const auto& source : core.from) allTables(*source, named);
        std::set<JetField> compared;  // fields an equality keeps from Null
        for (const JetExpr* c : conditions) {
            if (c->kind != JetExpr::Kind::Binary || c->text != "=") continue;
            const auto a = localField(*c->args[0], local), b = localField(*c->args[1], local);
            if (a && b && a->type == b->type && a->type != JetType::Unknown && named.count(jetLower(a->source))
                && named.count(jetLower(b->source)))
                equal.emplace_back(fieldName(*a), fieldName(*b));
            for (const auto& field : {a, b})
                if (field) compared.insert(fieldName(*field));
        }
        // A unique index lets many rows hold Null: a key counts only where an equality leaves
        // out its Nulls.
        for (const auto& [name, table] : tables) {
            for (const auto& key : catalog.uniqueKeys(table)) {
                std::vector<JetField> fields;
                for (const std::string& column : key) fields.push_back({name, jetLower(column)});
                if (std::all_of(fields.begin(), fields.end(), [&](const JetField& f) { return compared.count(f) > 0; }))
                    keys[name].push_back(std::move(fields));
            }
        }
    }

    struct Determined {
        std::set<JetField> fields;
        std::set<std::string> wholeSources;  // sources whose whole row is determined
        bool has(const JetField& field) const { return fields.count(field) || wholeSources.count(field.source); }
    };

    Determined determinedBy(const std::set<JetField>& start) const
    {
        Determined d;
        d.fields = start;
        for (bool grew = true; grew;) {
            grew = false;
            for (const auto& [a, b] : equal) {
                if (d.has(a) && !d.has(b)) grew = d.fields.insert(b).second || grew;
                if (d.has(b) && !d.has(a)) grew = d.fields.insert(a).second || grew;
            }
            for (const auto& [source, sourceKeys] : keys) {
                if (d.wholeSources.count(source)) continue;
                for (const auto& key : sourceKeys)
                    if (std::all_of(key.begin(), key.end(), [&](const JetField& f) { return d.has(f); })) {
                        d.wholeSources.insert(source);
                        grew = true;
                        break;
                    }
            }
        }
        return d;
    }
};

// Fields, constants, comparisons and their logic: nothing that can stop a query with an error
// (a function of a value of the wrong type, a division by zero, a pattern).
bool cannotFail(const JetExpr& x)
{
    using Kind = JetExpr::Kind;
    switch (x.kind) {
    case Kind::Number: case Kind::String: case Kind::Date: case Kind::Null: case Kind::Boolean: case Kind::Column:
    case Kind::Paren: case Kind::Between: case Kind::InList: case Kind::IsNull:
        return true;
    case Kind::Unary:
        return x.text == "NOT";
    case Kind::Binary:
        for (const char* op : {"AND", "OR", "=", "<>", "<", ">", "<=", ">="})
            if (x.text == op) return true;
        return false;
    default:
        return false;
    }
}

// True when one field alone is a unique key of the table.
bool isSingleKey(const SchemaCatalog& catalog, const std::string& table, const std::string& column)
{
    for (const auto& key : catalog.uniqueKeys(table))
        if (key.size() == 1 && strcasecmp(key[0].c_str(), column.c_str()) == 0) return true;
    return false;
}

bool isPlainAggregate(const std::string& name)
{
    for (const char* aggregate : {"count", "sum", "avg", "min", "max"})
        if (strcasecmp(name.c_str(), aggregate) == 0) return true;
    return false;
}

} // namespace

size_t JetRewrites::neededGroupTerms(const JetSelectCore& core, const JetScope& scope, const SchemaCatalog& catalog)
{
    const size_t all = core.groupBy.size();
    if (all < 2) return all;
    const JoinFacts facts(core, scope, catalog);
    if (facts.keys.empty()) return all;
    std::vector<std::optional<JetField>> terms;
    for (const auto& term : core.groupBy) terms.push_back(fieldOf(*term, facts.local));

    for (size_t needed = 1; needed < all; ++needed) {
        std::set<JetField> leading;
        for (size_t t = 0; t < needed; ++t)
            if (terms[t]) leading.insert(*terms[t]);
        const auto determined = facts.determinedBy(leading);
        bool rest = true;
        for (size_t t = needed; t < all && rest; ++t) rest = terms[t] && determined.has(*terms[t]);
        if (rest) return needed;
    }
    return all;
}

std::optional<JetRewrites::AggregateFirst> JetRewrites::aggregateFirst(const JetSelectCore& core, const JetScope& scope,
                                                                       const SchemaCatalog& catalog)
{
    // Beside a narrowing's list, a semi-join's list would have SQLite look up every pair of the
    // two in an index of both fields; which list is the short one is not known here, so the
    // semi-joins are left out there and those tables stay joined.
    auto plan = aggregateFirst(core, scope, catalog, true);
    if (plan && !plan->semiJoins.empty() && !plan->narrowings.empty()) plan = aggregateFirst(core, scope, catalog, false);
    return plan;
}

std::optional<JetRewrites::AggregateFirst> JetRewrites::aggregateFirst(const JetSelectCore& core, const JetScope& scope,
                                                                       const SchemaCatalog& catalog, bool semiJoins)
{
    if (core.groupBy.empty() || core.from.size() < 2 || scope.outer) return std::nullopt;
    for (const auto& source : core.from)
        if (source->kind != JetSource::Kind::Table) return std::nullopt;
    bool fits = true;
    visitCore(core, [&](const JetExpr& e) { fits = fits && !e.query; });
    if (!fits) return std::nullopt;
    const JoinFacts facts(core, scope, catalog);
    if (facts.keys.empty()) return std::nullopt;

    AggregateFirst plan;
    std::string table;                                   // the name the aggregates' table is seen under
    std::map<JetField, JetScope::Resolved> outside;      // fields read outside the aggregates
    // Every name must be a field of this level, but the ORDER BY may name a result column.
    bool resultNames = false;
    std::function<void(const JetExpr&, bool)> walk = [&](const JetExpr& e, bool inAggregate) {
        if (e.kind == JetExpr::Kind::Function && isAggregate(e.text)) {
            if (inAggregate || !isPlainAggregate(e.text)) fits = false;
            plan.aggregates.push_back(&e);
            for (const auto& arg : e.args) walk(*arg, true);
            return;
        }
        if (e.kind == JetExpr::Kind::Column) {
            const auto field = localField(e, facts.local);
            if (!inAggregate) {
                if (field) outside.emplace(fieldName(*field), *field);
                else if (!resultNames || unresolvable(e, facts.local)) fits = false;
            } else if (!field) {
                fits = false;
            } else if (table.empty()) {
                table = jetLower(field->source);
            } else if (table != jetLower(field->source)) {
                fits = false;
            }
        }
        for (const auto& arg : e.args) walk(*arg, inAggregate);
    };
    for (const JetSelectItem& item : core.items) {
        if (item.star) return std::nullopt;
        walk(*item.expr, false);
    }
    if (core.having) walk(*core.having, false);
    resultNames = true;
    for (const JetOrderItem& item : core.orderBy) walk(*item.expr, false);
    if (!fits || table.empty()) return std::nullopt;
    while (plan.table < core.from.size()) {
        const JetSource& source = *core.from[plan.table];
        if (jetLower(source.alias.empty() ? source.table : source.alias) == table) break;
        ++plan.table;
    }
    if (plan.table == core.from.size()) return std::nullopt;

    // The WHERE's terms and the tables each reads.
    struct Term {
        const JetExpr* condition;
        std::set<std::string> sources;
        std::map<JetField, JetScope::Resolved> fields;
    };
    std::vector<Term> terms;
    std::vector<const JetExpr*> conditions;
    if (core.where) splitConjuncts(*core.where, conditions);
    for (const JetExpr* c : conditions) {
        Term term{c, {}, {}};
        std::function<void(const JetExpr&)> read = [&](const JetExpr& e) {
            if (e.kind == JetExpr::Kind::Function && isAggregate(e.text)) fits = false;
            if (e.kind == JetExpr::Kind::Column) {
                const auto field = localField(e, facts.local);
                if (!field) fits = false;
                else {
                    term.sources.insert(jetLower(field->source));
                    term.fields.emplace(fieldName(*field), *field);
                }
            }
            for (const auto& arg : e.args) read(*arg);
        };
        read(*c);
        terms.push_back(std::move(term));
    }
    if (!fits) return std::nullopt;

    // A table that only sorts the rows out: nothing reads its fields but the WHERE, which
    // joins it to the table by its unique key (each row meets one of its rows at most) and
    // otherwise reads it alone. A row is kept when its field is among the key's values that
    // the table's own terms leave, so the table is no part of the join.
    std::set<std::string> readElsewhere;
    for (const auto& [name, field] : outside) readElsewhere.insert(name.source);
    for (const auto& term : core.groupBy)
        if (const auto field = fieldOf(*term, facts.local)) readElsewhere.insert(field->source);
    std::set<std::string> filtering;
    for (size_t i = 0; semiJoins && i < core.from.size(); ++i) {
        if (i == plan.table) continue;
        const JetSource& source = *core.from[i];
        const std::string name = jetLower(source.alias.empty() ? source.table : source.alias);
        if (readElsewhere.count(name)) continue;
        std::optional<AggregateFirst::Narrowing> semiJoin;
        std::vector<const JetExpr*> ownTerms;
        bool alone = true;
        for (const Term& term : terms) {
            if (!term.sources.count(name)) continue;
            if (term.sources.size() == 1) {
                // Its own terms are read on rows the join may never reach: only those that cannot fail.
                visitExpr(*term.condition, [&](const JetExpr& e) { alone = alone && !e.query && cannotFail(e); });
                ownTerms.push_back(term.condition);
            } else {
                const JetExpr& c = jetUnwrap(*term.condition);
                std::optional<JetScope::Resolved> key, field;
                if (c.kind == JetExpr::Kind::Binary && c.text == "=" && term.sources.size() == 2 && term.sources.count(table)) {
                    key = localField(*c.args[0], facts.local);
                    field = localField(*c.args[1], facts.local);
                    if (key && jetLower(key->source) != name) std::swap(key, field);
                }
                alone = !semiJoin && key && field && jetLower(key->source) == name && jetLower(field->source) == table
                        && key->type == field->type && key->type != JetType::Unknown
                        && isSingleKey(catalog, source.table, key->column);
                if (alone) semiJoin = AggregateFirst::Narrowing{field->column, key->source, key->column, {i}, {}};
            }
            if (!alone) break;
        }
        if (!alone || !semiJoin) continue;
        semiJoin->conditions = std::move(ownTerms);
        plan.semiJoins.push_back(std::move(*semiJoin));
        plan.dropped.push_back(i);
        filtering.insert(name);
    }

    // The terms on the table alone go before the grouping, the others stay.
    std::vector<std::set<std::string>> conditionSources;
    for (const Term& term : terms) {
        if (std::any_of(term.sources.begin(), term.sources.end(), [&](const std::string& s) { return filtering.count(s) > 0; }))
            continue;
        // A term of no field (the 1 = 0 of an empty period) holds or not before any grouping.
        if (term.sources.empty() || (term.sources.size() == 1 && *term.sources.begin() == table)) {
            plan.ownConditions.push_back(term.condition);
        } else {
            plan.otherConditions.push_back(term.condition);
            conditionSources.push_back(term.sources);
            outside.insert(term.fields.begin(), term.fields.end());
        }
    }

    // The groups: the table's fields that the rest reads, the grouped ones first.
    std::set<JetField> groupFields, keyFields;
    auto addKey = [&](const JetScope::Resolved& field) {
        if (jetLower(field.source) == table && keyFields.insert(fieldName(field)).second) plan.keys.push_back(field.column);
    };
    for (const auto& term : core.groupBy) {
        const auto field = localField(*term, facts.local);
        if (!field) return std::nullopt;
        groupFields.insert(fieldName(*field));
        addKey(*field);
    }
    for (const auto& [name, field] : outside) addKey(field);
    if (keyFields.empty()) return std::nullopt;

    // Each row of the table meets at most one row of every other table, whatever its group...
    const auto byKeys = facts.determinedBy(keyFields);
    for (const auto& [name, ignored] : facts.tables)
        if (name != table && !filtering.count(name) && !byKeys.wholeSources.count(name)) return std::nullopt;
    // ...and each group of the SELECT is one group of the table.
    const auto byGroup = facts.determinedBy(groupFields);
    for (const JetField& key : keyFields)
        if (!byGroup.has(key)) return std::nullopt;

    // Narrowings: the other tables joined among themselves, with a condition that is no plain
    // equality of fields (a team's name, say), allow only some values of the table's field
    // they equal.
    std::map<std::string, std::string> component;  // source -> its group of tables joined without the table
    std::function<std::string(const std::string&)> root = [&](const std::string& s) {
        auto it = component.find(s);
        if (it == component.end() || it->second == s) return s;
        return it->second = root(it->second);
    };
    for (const auto& sources : conditionSources) {
        if (sources.count(table) || sources.empty()) continue;
        const std::string first = root(*sources.begin());
        for (const std::string& s : sources) component[root(s)] = first;
    }
    for (size_t k = 0; k < plan.otherConditions.size(); ++k) {
        const JetExpr& c = *plan.otherConditions[k];
        if (c.kind != JetExpr::Kind::Binary || c.text != "=") continue;
        auto own = localField(*c.args[0], facts.local), other = localField(*c.args[1], facts.local);
        if (!own || !other) continue;
        if (jetLower(other->source) == table) std::swap(own, other);
        if (jetLower(own->source) != table || jetLower(other->source) == table || own->type != other->type
            || own->type == JetType::Unknown)
            continue;
        AggregateFirst::Narrowing narrowing;
        narrowing.key = own->column;
        narrowing.source = other->source;
        narrowing.column = other->column;
        const std::string group = root(jetLower(other->source));
        bool narrows = false;
        for (size_t j = 0; j < plan.otherConditions.size(); ++j) {
            const auto& sources = conditionSources[j];
            if (sources.empty() || sources.count(table) || root(*sources.begin()) != group) continue;
            narrowing.conditions.push_back(plan.otherConditions[j]);
            narrows = narrows || !equalFields(*plan.otherConditions[j], facts.local);
        }
        if (!narrows) continue;
        for (size_t i = 0; i < core.from.size(); ++i) {
            const JetSource& source = *core.from[i];
            if (root(jetLower(source.alias.empty() ? source.table : source.alias)) == group) narrowing.tables.push_back(i);
        }
        plan.narrowings.push_back(std::move(narrowing));
    }
    return plan;
}

std::vector<JetRewrites::Implied> JetRewrites::impliedConditions(const JetSelectCore& core, const JetScope& scope)
{
    std::vector<Implied> implied;
    if (!core.where || core.from.size() < 2 || scope.outer) return implied;
    JetScope local;
    local.sources = scope.sources;
    std::map<std::string, size_t> tables;  // FROM elements that are tables, by the name they are seen under
    for (size_t i = 0; i < core.from.size(); ++i) {
        const JetSource& source = *core.from[i];
        if (source.kind != JetSource::Kind::Table) return implied;
        tables[jetLower(source.alias.empty() ? source.table : source.alias)] = i;
    }
    std::vector<const JetExpr*> conditions;
    splitConjuncts(*core.where, conditions);
    // The equalities of a field of one table and a field of another, of the same type.
    std::vector<std::pair<JetScope::Resolved, JetScope::Resolved>> equal;
    for (const JetExpr* c : conditions) {
        if (c->kind != JetExpr::Kind::Binary || c->text != "=") continue;
        const auto a = localField(*c->args[0], local), b = localField(*c->args[1], local);
        if (!a || !b || jetLower(a->source) == jetLower(b->source) || a->type != b->type || a->type == JetType::Unknown) continue;
        equal.emplace_back(*a, *b);
        equal.emplace_back(*b, *a);
    }
    for (const JetExpr* c : conditions) {
        if (c->kind != JetExpr::Kind::Binary || c->text != "OR") continue;
        std::vector<const JetExpr*> either;
        splitTerms(*c, "OR", either);
        // The one table each condition reads.
        std::vector<std::string> reads;
        for (const JetExpr* e : either) {
            std::set<std::string> sources;
            bool plain = true;
            visitExpr(*e, [&](const JetExpr& x) {
                // The implied condition reads the term on rows the text may never reach (past a
                // term of the OR that holds already): only a term that cannot fail is copied.
                if (x.query || !cannotFail(x)) plain = false;
                if (x.kind != JetExpr::Kind::Column) return;
                const auto field = localField(x, local);
                if (field) sources.insert(jetLower(field->source));
                else plain = false;
            });
            if (!plain || sources.size() != 1) break;
            reads.push_back(*sources.begin());
        }
        if (reads.size() != either.size() || std::set<std::string>(reads.begin(), reads.end()).size() < 2) continue;
        // One other table that each of them is joined to.
        std::set<std::string> others;
        for (const auto& [own, other] : equal)
            if (jetLower(own.source) == reads[0]) others.insert(jetLower(other.source));
        for (const std::string& other : others) {
            Implied terms;
            for (size_t k = 0; k < either.size(); ++k) {
                for (const auto& [own, its] : equal) {
                    if (jetLower(own.source) != reads[k] || jetLower(its.source) != other) continue;
                    terms.push_back({its.source, its.column, tables.at(reads[k]), own.column, either[k]});
                    break;
                }
            }
            if (terms.size() == either.size() && tables.count(other)) {
                implied.push_back(std::move(terms));
                break;
            }
        }
    }
    return implied;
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
