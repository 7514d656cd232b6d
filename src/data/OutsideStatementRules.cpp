/*
 * Implements the authorizer that SQLite consults while it prepares a statement from outside. The
 * free function authorize is what sqlite3_set_authorizer holds; it hands each action to decide()
 * on the rules object given as user data. decide() passes SELECT and recursive queries, refuses
 * any read of settings and the load_extension function, sends inserts, updates and deletes to
 * decideWrite(), and allows CREATE TABLE only for season-table names, which it records in created_
 * so that later writes to them pass. Every other action is refused by name. The first refusal's
 * reason stays in refusal_ until begin() or install() clears it, so the caller reads refusal()
 * once preparation has failed.
 */
#include "data/OutsideStatementRules.h"

#include <QRegularExpression>
#include <sqlite3.h>

namespace zorvex {

namespace {

// SQLite passes the action code and up to four texts; the last two (database name and trigger or
// view) play no part in the decision. The user data is the object given to install(), so that
// object must stay alive for as long as the authorizer is installed.
int authorize(void* rules, int action, const char* first, const char* second, const char*, const char*)
{
    return static_cast<OutsideStatementRules*>(rules)->decide(action, first, second);
}

// A missing name becomes a null text, so building a message never dereferences a null pointer.
QString nameOf(const char* name) { return name ? QString::fromUtf8(name) : QString(); }

// A null name matches nothing. The comparison ignores ASCII case, so "SCHED" counts as "sched".
bool same(const char* name, const char* wanted) { return name && sqlite3_stricmp(name, wanted) == 0; }

// Any name that begins with "sqlite_", in any case, counts: sqlite_master, sqlite_temp_master,
// sqlite_sequence, sqlite_stat1.
bool isSchemaTable(const char* name) { return name && sqlite3_strnicmp(name, "sqlite_", 7) == 0; }

// What the actions that are never allowed do, for the message.
QString actionName(int action)
{
    switch (action) {
    case SQLITE_ATTACH: return QStringLiteral("ATTACH");
    case SQLITE_DETACH: return QStringLiteral("DETACH");
    case SQLITE_PRAGMA: return QStringLiteral("PRAGMA");
    case SQLITE_TRANSACTION: return QStringLiteral("a transaction of its own");
    case SQLITE_SAVEPOINT: return QStringLiteral("a savepoint");
    case SQLITE_ALTER_TABLE: return QStringLiteral("ALTER TABLE");
    case SQLITE_REINDEX: return QStringLiteral("REINDEX");
    case SQLITE_ANALYZE: return QStringLiteral("ANALYZE");
    case SQLITE_CREATE_INDEX:
    case SQLITE_CREATE_TEMP_INDEX: return QStringLiteral("CREATE INDEX");
    case SQLITE_CREATE_TRIGGER:
    case SQLITE_CREATE_TEMP_TRIGGER: return QStringLiteral("CREATE TRIGGER");
    case SQLITE_CREATE_VIEW:
    case SQLITE_CREATE_TEMP_VIEW: return QStringLiteral("CREATE VIEW");
    case SQLITE_CREATE_TEMP_TABLE: return QStringLiteral("CREATE TEMP TABLE");
    case SQLITE_CREATE_VTABLE: return QStringLiteral("CREATE VIRTUAL TABLE");
    case SQLITE_DROP_INDEX:
    case SQLITE_DROP_TEMP_INDEX:
    case SQLITE_DROP_TABLE:
    case SQLITE_DROP_TEMP_TABLE:
    case SQLITE_DROP_TRIGGER:
    case SQLITE_DROP_TEMP_TRIGGER:
    case SQLITE_DROP_VIEW:
    case SQLITE_DROP_TEMP_VIEW:
    case SQLITE_DROP_VTABLE: return QStringLiteral("DROP");
    // Actions not listed here are named in the message only by their code.
    default: return QStringLiteral("action %1").arg(action);
    }
}

} // namespace

// With the default empty list, no season table is writable until a statement under these rules
// creates one.
OutsideStatementRules::OutsideStatementRules(QStringList seasonTables) : seasonTables_(std::move(seasonTables)) {}

void OutsideStatementRules::install(sqlite3* db, bool creatingTable)
{
    // The state is reset before the authorizer is set, so the first callback already sees the new
    // creatingTable flag and an empty refusal.
    begin(creatingTable);
    sqlite3_set_authorizer(db, authorize, this);
}

void OutsideStatementRules::begin(bool creatingTable)
{
    creatingTable_ = creatingTable;
    // created_ is not cleared, so a season table created by one statement stays writable for later
    // statements under the same object.
    refusal_.clear();
}

// Passing null removes whatever authorizer the connection holds, not only one set by install().
void OutsideStatementRules::uninstall(sqlite3* db) { sqlite3_set_authorizer(db, nullptr, nullptr); }

bool OutsideStatementRules::isSeasonTableName(const QString& name)
{
    // The pattern is built once and is anchored at both ends: "PS07" matches, while "ps7" and
    // "ps100" do not. It is the same pattern that Schema::isSeasonTable uses.
    static const QRegularExpression pattern(QStringLiteral("^(ps|ts|ls)[0-9][0-9]$"),
                                            QRegularExpression::CaseInsensitiveOption);
    return pattern.match(name).hasMatch();
}

const QStringList& OutsideStatementRules::leagueTables()
{
    static const QStringList tables{QStringLiteral("db1"),  QStringLiteral("db2"),  QStringLiteral("sched"),
                                    QStringLiteral("plb"),  QStringLiteral("plpos"), QStringLiteral("fan"),
                                    QStringLiteral("settings")};
    return tables;
}

int OutsideStatementRules::refuse(const QString& why)
{
    // SQLite may deny several actions while preparing one statement; only the first reason is
    // kept. SQLITE_DENY makes the preparation fail with an authorization error.
    if (refusal_.isEmpty()) refusal_ = why;
    return SQLITE_DENY;
}

bool OutsideStatementRules::isWritableSeasonTable(const char* table) const
{
    // Both the season tables that were given and those created under these rules are searched,
    // ignoring case. A null table name matches neither.
    for (const QStringList* tables : {&seasonTables_, &created_})
        for (const QString& name : *tables)
            if (same(table, name.toUtf8().constData())) return true;
    return false;
}

int OutsideStatementRules::decideWrite(int action, const char* table, const char* column)
{
    // An UPDATE is the case where neither flag is set.
    const bool inserts = action == SQLITE_INSERT, deletes = action == SQLITE_DELETE;
    // A delete from a schema table is not refused in this branch. No branch below allows it, so it
    // reaches the general refusal of deletes at the end.
    if (isSchemaTable(table)) {
        // A CREATE writes its schema row first; what it creates is checked next, on its own.
        if (!deletes && creatingTable_ && (same(table, "sqlite_master") || same(table, "sqlite_temp_master")))
            return SQLITE_OK;
        if (!deletes) return refuse(QStringLiteral("writes the schema table %1").arg(nameOf(table)));
    }
    // On a season table every write passes, deletes included.
    if (isWritableSeasonTable(table)) return SQLITE_OK;
    // A delete from settings is not caught here; it falls through to the general refusal of
    // deletes.
    if (same(table, "settings") && !deletes) return refuse(QStringLiteral("writes the settings table, which is the user's"));
    // Inserts and updates of players pass.
    if (same(table, "plb") || same(table, "plpos")) {
        if (!deletes) return SQLITE_OK;
        return refuse(QStringLiteral("deletes from %1; players are added and corrected, never deleted").arg(nameOf(table)));
    }
    // SQLite asks once for each column that an UPDATE sets. "UPDATE sched SET HTeam = 90, STD = 1"
    // is therefore refused because of STD, although HTeam alone would pass. A delete from sched
    // falls through to the general refusal.
    if (same(table, "sched") && !deletes) {
        if (inserts) return refuse(QStringLiteral("adds a game to sched; a page changes only its own game"));
        if (same(column, "STD")) return refuse(QStringLiteral("writes sched.STD, the loader's own mark of a loaded game"));
        return SQLITE_OK;
    }
    // On db2 only an INSERT passes. Both an UPDATE and a DELETE are refused, the DELETE at the
    // end.
    if (same(table, "db2") && !deletes) {
        if (!inserts) return refuse(QStringLiteral("changes the season list db2; a page may only add a new season"));
        return SQLITE_OK;
    }
    // The text is for messages only: given {"ps07", "ts07", "ls07"}, it reads "ps07, ts07, ls07".
    // Every write that reaches this point is refused, for example any write to db1 or fan, or a
    // delete from settings or sched.
    const QString seasons = seasonTables_.join(QStringLiteral(", "));
    if (deletes)
        return refuse(seasons.isEmpty() ? QStringLiteral("deletes from %1; no table may be emptied here").arg(nameOf(table))
                                        : QStringLiteral("deletes from %1; only %2 may lose rows").arg(nameOf(table), seasons));
    return refuse(QStringLiteral("writes %1; a page writes its game's rows%2, players (plb, plpos), its game in sched "
                                 "and a new season in db2")
                      .arg(nameOf(table), seasons.isEmpty() ? QString() : QStringLiteral(" of ") + seasons));
}

int OutsideStatementRules::decide(int action, const char* first, const char* second)
{
    switch (action) {
    // Each table and column that a query reads is asked about separately as SQLITE_READ, so the
    // SELECT action itself can pass.
    case SQLITE_SELECT:
    case SQLITE_RECURSIVE:
        return SQLITE_OK;
    case SQLITE_READ:
        // This is asked for each column read, including reads in joins and subqueries, so any
        // mention of a settings column makes the statement fail.
        if (same(first, "settings")) return refuse(QStringLiteral("reads the settings table, which is the user's"));
        return SQLITE_OK;
    case SQLITE_FUNCTION:
        // The function's name is the second argument.
        if (same(second, "load_extension")) return refuse(QStringLiteral("loads an extension"));
        // Every other function passes.
        return SQLITE_OK;
    case SQLITE_INSERT:
    case SQLITE_UPDATE:
    case SQLITE_DELETE:
        return decideWrite(action, first, second);
    case SQLITE_CREATE_TABLE:
        // Only the name is checked here; the schema row this CREATE writes is let through by
        // decideWrite() under creatingTable_. A name is recorded once, whatever its case.
        if (isSeasonTableName(nameOf(first))) {
            if (!created_.contains(nameOf(first), Qt::CaseInsensitive)) created_ << nameOf(first);
            return SQLITE_OK;
        }
        return refuse(QStringLiteral("creates the table %1; only new season tables (psNN, tsNN, lsNN) may be made")
                          .arg(nameOf(first)));
    default:
        return refuse(QStringLiteral("uses %1").arg(actionName(action)));
    }
}

} // namespace zorvex
