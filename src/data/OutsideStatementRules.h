#pragma once

#include <QString>
#include <QStringList>

struct sqlite3;

namespace zorvex {

// What statements that come from outside (refresh pages) may do to a league database, as an
// SQLite authorizer consulted while a statement is prepared. They may read the league's
// tables (not the user's settings); write the rows of the season tables they are given (the
// newest season's box-score and line tables) and of season tables (psNN, tsNN, lsNN) they
// create themselves; add and correct players (plb, plpos) but never delete them; correct
// games of the schedule (never the loader's own mark sched.STD) but neither add nor delete
// games; and add rows to the season list (db2) without changing or deleting its rows. They
// may not touch the teams (db1), the fantasy teams (fan), the settings or the schema tables,
// attach, use pragmas, drop, alter, make triggers, views or indexes, end or nest transactions,
// or load extensions. Which rows of those tables a statement reaches (its own game's) is for
// the caller to keep (see the refresh's game confinement).
class OutsideStatementRules {
public:
    explicit OutsideStatementRules(QStringList seasonTables = {});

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
    // The season tables given, whose rows statements may write and delete.
    const QStringList& seasonTables() const { return seasonTables_; }
    // The season tables the statements under these rules were allowed to create.
    const QStringList& createdTables() const { return created_; }

    // A season table name: ps, ts or ls and two digits ("ps07").
    static bool isSeasonTableName(const QString& name);
    // The tables every league holds besides its season tables.
    static const QStringList& leagueTables();

    // The decision for one action of SQLite's authorizer (SQLITE_OK or SQLITE_DENY).
    int decide(int action, const char* first, const char* second);

private:
    int refuse(const QString& why);
    int decideWrite(int action, const char* table, const char* column);
    bool isWritableSeasonTable(const char* table) const;

    QStringList seasonTables_;
    QStringList created_;
    bool creatingTable_ = false;  // a CREATE TABLE writes its row of the schema table
    QString refusal_;
};

} // namespace zorvex
