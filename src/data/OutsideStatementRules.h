#pragma once

#include <QString>
#include <QStringList>

struct sqlite3;

namespace zorvex {

// What statements that come from outside (refresh pages) may do to a league database, as an
// SQLite authorizer consulted while a statement is prepared. They may read the league's
// tables, insert and update its rows, create new season tables (psNN, tsNN, lsNN) and delete
// rows from the tables named deletable (the newest season's box-score tables). They may not
// write the loader's own mark (sched.STD), touch the user's settings table or the schema
// tables, delete from any other table, attach, use pragmas, drop, alter, make triggers, views
// or indexes, end or nest transactions, or load extensions.
class OutsideStatementRules {
public:
    explicit OutsideStatementRules(QStringList deletableTables = {});

    // Puts the rules in place on the connection for one statement, from its preparation to
    // its end (a statement may prepare others while it runs). creatingTable: the statement
    // is a CREATE, which writes its row of the schema table before what it creates is checked.
    void install(sqlite3* db, bool creatingTable);
    static void uninstall(sqlite3* db);
    // Readies the rules for the next statement where the caller's own authorizer consults
    // decide(): install() without installing.
    void begin(bool creatingTable);

    // Why the statement under the rules was refused; empty when it was not.
    const QString& refusal() const { return refusal_; }
    const QStringList& deletableTables() const { return deletable_; }

    // A season table name: ps, ts or ls and two digits ("ps07").
    static bool isSeasonTableName(const QString& name);

    // The decision for one action of SQLite's authorizer (SQLITE_OK or SQLITE_DENY).
    int decide(int action, const char* first, const char* second);

private:
    int refuse(const QString& why);

    QStringList deletable_;
    bool creatingTable_ = false;  // a CREATE TABLE writes its row of the schema table
    QString refusal_;
};

} // namespace zorvex
