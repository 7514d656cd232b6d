#pragma once

#include "data/JetAst.h"
#include "data/JetScope.h"

#include <compare>
#include <cstddef>
#include <optional>
#include <string>
#include <vector>

namespace zorvex {

class SchemaCatalog;

// A field of a SELECT: the name its table or sub-select is seen under and its column, both in
// lower case. Names may hold dots ([a.b].TNAME): the two stay apart.
struct JetField {
    std::string source, column;
    auto operator<=>(const JetField&) const = default;
};

// The facts the translator's rewrites rest on: forms SQLite runs faster that give the same
// rows in the same order. Each answers from the parsed text alone and says no when unsure.
class JetRewrites {
public:
    // True when the rows of part `part` of the query lose their duplicates in a UNION (not
    // UNION ALL) that takes it in. SQLite then orders the result by all its columns, whatever
    // order each part's plan gives (a lone DISTINCT keeps the order its plan finds the rows in,
    // so it is left as written).
    static bool unionRemovesDuplicates(const JetQuery& query, size_t part);

    // True when FROM element `index` of a SELECT whose rows lose their duplicates is a table
    // that nothing of the SELECT reads (no field, no *, no aggregate anywhere): crossing it
    // repeats each row as many times as it has rows, so only whether it has any matters.
    // columns: the table's fields.
    static bool onlyItsRowsMatter(const JetSelectCore& core, size_t index, const std::vector<JetColumnInfo>& columns);

    // How many leading GROUP BY terms SQLite needs: the shortest leading run that determines
    // every later term, each a field of a table joined (by equalities of the WHERE or of an
    // inner join) on one of its unique keys to fields the run determines. Those fields have
    // one value in each group, so the groups, and their order (groups come out ordered by the
    // leading terms, which already tell every two groups apart), stay the same.
    // scope: the names the SELECT sees.
    static size_t neededGroupTerms(const JetSelectCore& core, const JetScope& scope, const SchemaCatalog& catalog);

    // Aggregate first: when every aggregate of a grouped SELECT reads one table of its FROM
    // list, and each row of that table meets at most one row of every other table (joined by
    // equalities on their unique keys), the table can be grouped on its own by the fields the
    // rest of the SELECT reads of it, and the other tables joined to the groups: each group of
    // the SELECT is one group of the table, and the joins run once a group instead of once a
    // row.
    struct AggregateFirst {
        size_t table = 0;                         // the FROM element the aggregates read
        std::vector<const JetExpr*> aggregates;   // every aggregate call, in the order met
        std::vector<std::string> keys;            // its fields the rest reads, as the table spells them
        std::vector<const JetExpr*> ownConditions;    // WHERE terms on the table alone: before grouping
        std::vector<const JetExpr*> otherConditions;  // the other WHERE terms: on the groups
        // A field of the table equal to a field of tables that the WHERE narrows down without
        // it: only rows whose field is among theirs can meet them, so only those are grouped.
        struct Narrowing {
            std::string key;                      // the table's field
            std::string source, column;           // the field it equals, and where that is
            std::vector<size_t> tables;           // the FROM elements that narrow it down
            std::vector<const JetExpr*> conditions;
        };
        std::vector<Narrowing> narrowings;
        // Tables that only sort the rows out, joined by their unique key and read by no other
        // term: the table's field among their key's values replaces each of them in the join.
        std::vector<Narrowing> semiJoins;
        std::vector<size_t> dropped;  // their FROM elements
    };
    // The plan, or nullopt when the SELECT is not of that form (or a fact is missing: keys,
    // plain fields, a FROM list of tables only, no sub-select).
    static std::optional<AggregateFirst> aggregateFirst(const JetSelectCore& core, const JetScope& scope,
                                                        const SchemaCatalog& catalog);

    // A WHERE term that is an OR of conditions on different tables (a.TNAME = 'x' OR b.TNAME =
    // 'x'), each table joined by an equality of one of its fields to a field of one same other
    // table (a.BTADR = HTEAMADR, b.BTADR = ATEAMADR), also tells which values that table's fields
    // can take: HTEAMADR IN (SELECT BTADR FROM db1 a WHERE a.TNAME = 'x') OR ATEAMADR IN (...).
    // Added to the WHERE, that term sorts out the other table's rows before anything is joined
    // to them; it holds for every row the text gives, so the rows stay the same.
    struct ImpliedTerm {
        std::string source, column;   // the other table's field
        size_t table = 0;             // the FROM element the condition reads
        std::string key;              // its field equal to the other table's
        const JetExpr* condition = nullptr;
    };
    using Implied = std::vector<ImpliedTerm>;  // the terms, joined by OR
    static std::vector<Implied> impliedConditions(const JetSelectCore& core, const JetScope& scope);

private:
    // The plan, with or without the semi-joins.
    static std::optional<AggregateFirst> aggregateFirst(const JetSelectCore& core, const JetScope& scope,
                                                        const SchemaCatalog& catalog, bool semiJoins);
};

} // namespace zorvex
