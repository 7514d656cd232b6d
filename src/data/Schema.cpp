#include "data/Schema.h"

#include "data/DatabaseError.h"

#include <sqlite3.h>

namespace zorvex {

namespace {

QString seasonSuffix(int season) { return QStringLiteral("%1").arg(season, 2, 10, QLatin1Char('0')); }

void runAll(sqlite3* db, const QStringList& statements)
{
    for (const QString& statement : statements) {
        char* error = nullptr;
        if (sqlite3_exec(db, statement.toUtf8().constData(), nullptr, nullptr, &error) != SQLITE_OK) {
            const QString message = QString::fromUtf8(error ? error : "unknown error");
            sqlite3_free(error);
            throw DatabaseError(statement, message);
        }
    }
}

} // namespace

QString Schema::playerTableName(int season) { return QStringLiteral("ps") + seasonSuffix(season); }
QString Schema::teamTableName(int season) { return QStringLiteral("ts") + seasonSuffix(season); }
QString Schema::lineTableName(int season) { return QStringLiteral("ls") + seasonSuffix(season); }

QStringList Schema::fixedTableNames()
{
    return {"db1", "db2", "sched", "plb", "plpos", "fan", "settings"};
}

QStringList Schema::leagueTableStatements()
{
    QString settingsFields;
    for (int i = 1; i <= 20; ++i) settingsFields += QStringLiteral(", \"A%1\" TEXT").arg(i);
    return {
        "CREATE TABLE IF NOT EXISTS \"db1\" (\"BTADR\" INTEGER, \"TNAME\" TEXT, \"CONFERENCE\" INTEGER, \"DIVISION\" INTEGER)",
        "CREATE TABLE IF NOT EXISTS \"db2\" (\"SInDEX\" INTEGER, \"SNAME\" TEXT, \"SName_s\" TEXT, \"SPB\" TEXT, \"STB\" TEXT, \"SLB\" TEXT)",
        "CREATE TABLE IF NOT EXISTS \"sched\" (\"GKey\" INTEGER, \"Season\" INTEGER, \"GDate\" DATE, \"HTEAMADR\" INTEGER,"
        " \"ATEAMADR\" INTEGER, \"STD\" INTEGER, \"HTeam\" INTEGER, \"ATeam\" INTEGER)",
        "CREATE TABLE IF NOT EXISTS \"plb\" (\"BADR\" INTEGER, \"BPlayer\" TEXT, \"PTADR\" INTEGER, \"BPS\" TEXT,"
        " \"BH\" REAL, \"BW\" REAL, \"BNumber\" REAL, \"BDOF\" DATE)",
        "CREATE TABLE IF NOT EXISTS \"plpos\" (\"PPS\" TEXT, \"P1\" INTEGER, \"P2\" INTEGER, \"P3\" INTEGER, \"P4\" INTEGER, \"P5\" INTEGER)",
        "CREATE TABLE IF NOT EXISTS \"fan\" (\"TName\" TEXT, \"TPlayer\" INTEGER, \"TPOS\" TEXT)",
        "CREATE TABLE IF NOT EXISTS \"settings\" (\"Name\" TEXT" + settingsFields + ", \"Sel\" INTEGER)",
        "CREATE INDEX IF NOT EXISTS \"db1_BTADR\" ON \"db1\" (\"BTADR\")",
        "CREATE INDEX IF NOT EXISTS \"db1_TNAME\" ON \"db1\" (\"TNAME\")",
        "CREATE INDEX IF NOT EXISTS \"sched_GKey\" ON \"sched\" (\"GKey\")",
        "CREATE INDEX IF NOT EXISTS \"sched_Season\" ON \"sched\" (\"Season\")",
        "CREATE INDEX IF NOT EXISTS \"sched_GDate\" ON \"sched\" (\"GDate\")",
        "CREATE INDEX IF NOT EXISTS \"plb_BADR\" ON \"plb\" (\"BADR\")",
        "CREATE INDEX IF NOT EXISTS \"fan_TName\" ON \"fan\" (\"TName\")",
    };
}

QStringList Schema::seasonTableStatements(int season)
{
    const QString ps = playerTableName(season), ts = teamTableName(season), ls = lineTableName(season);
    auto index = [](const QString& table, const QString& column) {
        return QStringLiteral("CREATE INDEX IF NOT EXISTS \"%1_%2\" ON \"%1\" (\"%2\")").arg(table, column);
    };
    return {
        "CREATE TABLE IF NOT EXISTS \"" + ps + "\" (\"PGKey\" INTEGER, \"PADR\" INTEGER, \"Player\" TEXT,"
        " \"PTEAMADR\" INTEGER, \"WTEAMADR\" INTEGER, \"PTeam\" INTEGER, \"PSB\" INTEGER, \"Mins\" REAL,"
        " \"FGM\" INTEGER, \"FGA\" INTEGER, \"TGM\" INTEGER, \"TGA\" INTEGER, \"FTM\" INTEGER, \"FTA\" INTEGER,"
        " \"OReb\" INTEGER, \"TReb\" INTEGER, \"Ast\" INTEGER, \"To\" INTEGER, \"Stl\" INTEGER, \"Blk\" INTEGER,"
        " \"Pf\" INTEGER, \"Pts\" INTEGER)",
        "CREATE TABLE IF NOT EXISTS \"" + ts + "\" (\"TGKEY\" INTEGER, \"STEAMADR\" INTEGER, \"VTEAMADR\" INTEGER,"
        " \"sQ1\" INTEGER, \"sQ2\" INTEGER, \"sQ3\" INTEGER, \"sQ4\" INTEGER, \"sOT\" INTEGER, \"sFnl\" INTEGER,"
        " \"SFGM\" INTEGER, \"SFGA\" INTEGER, \"STGM\" INTEGER, \"STGA\" INTEGER, \"SFTM\" INTEGER, \"SFTA\" INTEGER,"
        " \"sOReb\" INTEGER, \"sTReb\" INTEGER, \"sAst\" INTEGER, \"STo\" INTEGER, \"SStl\" INTEGER, \"SBLk\" INTEGER,"
        " \"SPf\" INTEGER)",
        "CREATE TABLE IF NOT EXISTS \"" + ls + "\" (\"LGkey\" INTEGER, \"LSTEAMADR\" INTEGER, \"GFora\" INTEGER, \"GTotal\" INTEGER)",
        index(ps, "PGKey"), index(ps, "PADR"),
        index(ts, "TGKEY"), index(ts, "STEAMADR"),
        index(ls, "LGkey"), index(ls, "LSTEAMADR"),
    };
}

void Schema::createLeagueTables(sqlite3* db) { runAll(db, leagueTableStatements()); }

void Schema::createSeasonTables(sqlite3* db, int season) { runAll(db, seasonTableStatements(season)); }

} // namespace zorvex
