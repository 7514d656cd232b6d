#pragma once

#include "data/JetAst.h"
#include "data/JetPassSet.h"
#include "data/JetScope.h"

#include <optional>
#include <string>

namespace zorvex {

class SchemaCatalog;

// Runs the translator's rewrites, each a pass from a tree to a new one: every pass of a set,
// in the order of JetPassSet::every(), on every SELECT of a statement and of its sub-selects.
// A pass decides on the facts of JetRewrites and says no when unsure: a SELECT it cannot
// prove the rewrite of stays as written. SELECTs that a pass makes are left to the emitter.
class JetPasses {
public:
    // text: the statement as written, for the places that errors name.
    JetPasses(const SchemaCatalog& catalog, const std::string& text) : catalog_(catalog), text_(text) {}

    // The statement with the passes applied.
    JetStatement run(JetStatement statement, JetPassSet passes) const;
    // The query with the passes applied, as a new tree; the query itself stays as it is.
    std::shared_ptr<JetQuery> run(const JetQuery& query, JetPassSet passes) const;

    // Where a SELECT stands.
    struct Place {
        const JetScope& scope;  // the names it sees
        bool alone;             // the whole query: no part of a UNION
        bool unionDistinct;     // a part whose rows lose their duplicates in a UNION
    };
    // One pass on one SELECT: the new SELECT, or nullopt when the pass leaves it as it is.
    std::optional<JetSelectCore> apply(JetPass pass, const JetSelectCore& core, const Place& place) const;

private:
    // The passes (the first in JetPassAggregateFirst.cpp).
    std::optional<JetSelectCore> aggregateFirst(const JetSelectCore& core, const Place& place) const;
    std::optional<JetSelectCore> groupTermsByKey(const JetSelectCore& core, const Place& place) const;
    std::optional<JetSelectCore> unreadUnionTable(const JetSelectCore& core, const Place& place) const;
    std::optional<JetSelectCore> impliedOr(const JetSelectCore& core, const Place& place) const;

    void runOn(JetPass pass, JetQuery& query, const JetScope* outer) const;
    // Runs the pass on the sub-selects below a SELECT or an expression.
    void descend(JetPass pass, JetSelectCore& core, const JetScope& scope, const JetScope* outer) const;
    void descend(JetPass pass, JetSource& source, const JetScope& scope, const JetScope* outer) const;
    void descend(JetPass pass, JetExpr& e, const JetScope& scope) const;
    JetScope scopeOf(const JetSelectCore& core, const JetScope* outer) const;

    const SchemaCatalog& catalog_;
    const std::string& text_;
};

} // namespace zorvex
