#include "data/OutsideStatementRules.h"

#include <QRegularExpression>
#include <sqlite3.h>

namespace zorvex {

namespace {

int authorize(void* rules, int action, const char* first, const char* second, const char*, const char*)
{
    return static_cast<OutsideStatementRules*>(rules)->decide(action, first, second);
}

QString nameOf(const char* name) { return name ? QString::fromUtf8(name) : QString(); }

bool same(const char* name, const char* wanted) { return name && sqlite3_stricmp(name, wanted) == 0; }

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
    default: return QStringLiteral("action %1").arg(action);
    }
}

} // namespace

OutsideStatementRules::OutsideStatementRules(QStringList deletableTables) : deletable_(std::move(deletableTables)) {}

void OutsideStatementRules::install(sqlite3* db, bool creatingTable)
{
    begin(creatingTable);
    sqlite3_set_authorizer(db, authorize, this);
}

void OutsideStatementRules::begin(bool creatingTable)
{
    creatingTable_ = creatingTable;
    refusal_.clear();
}

void OutsideStatementRules::uninstall(sqlite3* db) { sqlite3_set_authorizer(db, nullptr, nullptr); }

bool OutsideStatementRules::isSeasonTableName(const QString& name)
{
    static const QRegularExpression pattern(QStringLiteral("^(ps|ts|ls)[0-9][0-9]$"),
                                            QRegularExpression::CaseInsensitiveOption);
    return pattern.match(name).hasMatch();
}

int OutsideStatementRules::refuse(const QString& why)
{
    if (refusal_.isEmpty()) refusal_ = why;
    return SQLITE_DENY;
}

int OutsideStatementRules::decide(int action, const char* first, const char* second)
{
    switch (action) {
    case SQLITE_SELECT:
    case SQLITE_RECURSIVE:
        return SQLITE_OK;
    case SQLITE_READ:
        if (same(first, "settings")) return refuse(QStringLiteral("reads the settings table, which is the user's"));
        return SQLITE_OK;
    case SQLITE_FUNCTION:
        // The function's name is the second argument.
        if (same(second, "load_extension")) return refuse(QStringLiteral("loads an extension"));
        return SQLITE_OK;
    case SQLITE_INSERT:
    case SQLITE_UPDATE:
        if (isSchemaTable(first)) {
            // A CREATE writes its schema row first; what it creates is checked next, on its own.
            if (creatingTable_ && (same(first, "sqlite_master") || same(first, "sqlite_temp_master"))) return SQLITE_OK;
            return refuse(QStringLiteral("writes the schema table %1").arg(nameOf(first)));
        }
        if (same(first, "settings")) return refuse(QStringLiteral("writes the settings table, which is the user's"));
        if (action == SQLITE_UPDATE && same(first, "sched") && same(second, "STD"))
            return refuse(QStringLiteral("writes sched.STD, the loader's own mark of a loaded game"));
        return SQLITE_OK;
    case SQLITE_DELETE:
        for (const QString& table : deletable_)
            if (same(first, table.toUtf8().constData())) return SQLITE_OK;
        return refuse(deletable_.isEmpty()
                          ? QStringLiteral("deletes from %1; no table may be emptied here").arg(nameOf(first))
                          : QStringLiteral("deletes from %1; only %2 may lose rows")
                                .arg(nameOf(first), deletable_.join(QStringLiteral(", "))));
    case SQLITE_CREATE_TABLE:
        if (isSeasonTableName(nameOf(first))) return SQLITE_OK;
        return refuse(QStringLiteral("creates the table %1; only new season tables (psNN, tsNN, lsNN) may be made")
                          .arg(nameOf(first)));
    default:
        return refuse(QStringLiteral("uses %1").arg(actionName(action)));
    }
}

} // namespace zorvex
