#pragma once

#include "data/JetAst.h"
#include "data/JetScope.h"

#include <cstddef>
#include <vector>

namespace zorvex {

class SchemaCatalog;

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
};

} // namespace zorvex
