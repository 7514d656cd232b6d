#pragma once

#include <initializer_list>
#include <vector>

namespace zorvex {

// The translator's rewrites: forms SQLite runs faster that give the same rows in the same
// order. Each is a pass from a query tree to a new one (JetPasses), named here.
enum class JetPass : unsigned {
    // A grouped SELECT whose aggregates read one table groups that table first and joins the
    // other tables to its groups.
    AggregateFirst = 1u << 0,
    // GROUP BY terms that the leading ones determine through unique keys are left out.
    GroupTermsByKey = 1u << 1,
    // A table that a part of a UNION which loses its duplicates never reads becomes EXISTS.
    UnreadUnionTable = 1u << 2,
    // An OR of conditions on tables joined to one table narrows that table's rows first.
    ImpliedOr = 1u << 3,
};

// Which passes the translator runs. Converts from a bool: all of them or none.
class JetPassSet {
public:
    constexpr JetPassSet() = default;
    constexpr JetPassSet(bool all) : bits_(all ? kAll : 0u) {}
    constexpr JetPassSet(std::initializer_list<JetPass> passes)
    {
        for (JetPass pass : passes) bits_ |= unsigned(pass);
    }
    static constexpr JetPassSet all() { return JetPassSet(true); }
    static constexpr JetPassSet none() { return JetPassSet(false); }

    constexpr bool has(JetPass pass) const { return (bits_ & unsigned(pass)) != 0; }
    constexpr bool empty() const { return bits_ == 0; }
    constexpr bool operator==(const JetPassSet&) const = default;

    // Every pass, in the order the translator runs them.
    static const std::vector<JetPass>& every();
    // The name of a pass, for tests and messages: "aggregate first" ...
    static const char* name(JetPass pass);

private:
    static constexpr unsigned kAll = 0xFu;
    unsigned bits_ = 0;
};

} // namespace zorvex
