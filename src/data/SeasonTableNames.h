#pragma once

#include <QString>

namespace zorvex {

class SchemaCatalog;

// Season table names read from the season list (db2) become parts of query texts, so each
// is checked first: a plain name (letters and digits only) of a table the league holds,
// and none of the league's own tables (db1, sched, plb...).
class SeasonTableNames {
public:
    // Why the name cannot be used; empty when it can.
    static QString problem(const SchemaCatalog& catalog, const QString& name);
    static bool isPlainName(const QString& name);
};

} // namespace zorvex
