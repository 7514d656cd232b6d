#pragma once

#include "data/Value.h"
#include "refresh/RefreshTarget.h"

#include <QString>
#include <QStringList>

struct sqlite3;
struct sqlite3_context;
struct sqlite3_value;

namespace zorvex {

class OutsideStatementRules;

// Keeps each refresh page to its own game, row by row, where the outside-statement rules
// keep it to tables: temporary triggers on the loader's connection refuse, while a page
// runs, a row of the run's season tables that is not the page's game (inserted, changed or
// deleted), a change of another game in sched, and a season added to db2 that does not name
// three season tables made by the same page. Rows of season tables that the page made itself
// are checked after each record (strayRows). Outside a page the triggers let everything by.
// The triggers live from construction (outside a transaction) to destruction, with the
// connection: a run that dies leaves nothing behind in the file.
class GameConfinement {
public:
    // Why the run's season tables cannot be trusted: each must be a season table of the file,
    // of its kind (psNN, tsNN, lsNN). Empty when they can.
    static QString targetProblem(sqlite3* db, const RefreshTarget& target);

    // Throws DatabaseError when the triggers cannot be made.
    GameConfinement(sqlite3* db, const RefreshTarget& target);
    ~GameConfinement();
    GameConfinement(const GameConfinement&) = delete;
    GameConfinement& operator=(const GameConfinement&) = delete;

    // The page running now: its game and its statements' rules; on the thread that runs it.
    void beginPage(const Value& game, const OutsideStatementRules* rules);
    void endPage();

    // Why the season tables the page made hold a row of another game; empty when they do not.
    QString strayRows() const;

    // The column that names the game in a season table (PGKey, TGKEY, LGkey); empty for others.
    static QString gameColumn(const QString& seasonTable);

private:
    static void gameFunction(sqlite3_context* context, int, sqlite3_value**);
    static void madeByPageFunction(sqlite3_context* context, int, sqlite3_value** values);
    void exec(const QString& sql);
    void removeAll();

    sqlite3* db_;
    QStringList triggers_;
    Value game_;  // null outside a page
    const OutsideStatementRules* rules_ = nullptr;
};

} // namespace zorvex
