#pragma once

#include "data/JetPassSet.h"
#include "data/SchemaCatalog.h"
#include "data/Value.h"

#include <QString>
#include <string>
#include <vector>

struct sqlite3;

namespace zorvex {

// One Jet-dialect statement turned into SQLite text.
struct JetTranslation {
    enum class Kind { Select, Insert, Update, Delete, CreateTable };
    Kind kind = Kind::Select;
    std::string sql;                       // SQLite text, UTF-8
    std::vector<QString> columnNames;      // result column names as Jet names them (selects only)
    std::vector<ColumnKind> columnKinds;   // kind of each result column where known, else Unknown
    std::vector<std::string> createdTables; // tables a CREATE TABLE makes (lower case)
    std::vector<Value> parameters;         // the values of ?1, ?2 ... where they were left out of the text
};

// Translates the query texts of the views (the dialect of the dBase driver) to SQLite.
// Stateless apart from the catalog it reads; callers cache translations by text.
class JetTranslator {
public:
    // passes: the rewrites into forms SQLite runs faster that give the same rows in the same
    // order (all of them, true, by default; fewer only to compare).
    explicit JetTranslator(const SchemaCatalog& catalog, JetPassSet passes = JetPassSet::all())
        : catalog_(catalog), passes_(passes) {}

    // Where the values of an INSERT go. Bound: an INSERT of one row of plain values (numbers,
    // texts, dates, Null, True/False, a sign before a number) leaves them out of the text as
    // parameters, so that every such INSERT into the same table and fields is one statement.
    enum class Values { InText, Bound };

    // Throws DatabaseError (original text + reason) for text it cannot accept.
    JetTranslation translate(const QString& jetText, Values values = Values::InText) const;

    // Installs the functions the translated texts call (jet_round, jet_str, ...) on a connection.
    static void registerFunctions(sqlite3* db);

private:
    const SchemaCatalog& catalog_;
    JetPassSet passes_;
};

} // namespace zorvex
