/*
 * Describes the league schema in code: the fixed tables, the tables of each season (psNN, tsNN,
 * lsNN) and the indexes each table wants. Each index is an Index record that is named and turned
 * into a CREATE INDEX IF NOT EXISTS statement. Lists of statements run in order through
 * sqlite3_exec, and the first failure throws DatabaseError after the earlier statements have taken
 * effect. missingIndexes() and keysHeldBack() compare the wanted index names with sqlite_master,
 * ignoring case. A unique key is made only when its table holds no duplicates and is otherwise
 * held back. addMissingIndexes() makes what is missing and drops the indexes those replace.
 */
#include "data/Schema.h"

#include "data/DatabaseError.h"

#include <QRegularExpression>
#include <QSet>
#include <sqlite3.h>

namespace zorvex {

namespace {

// The width of two is a minimum with zero padding: season 7 gives "07".
QString seasonSuffix(int season) { return QStringLiteral("%1").arg(season, 2, 10, QLatin1Char('0')); }

// Double quotes inside the name are doubled, so my"t becomes "my""t".
QString quoted(QString name) { return QLatin1Char('"') + name.replace(QLatin1Char('"'), QStringLiteral("\"\"")) + QLatin1Char('"'); }

void exec(sqlite3* db, const QString& statement)
{
    char* error = nullptr;
    // SQLite allocates the message it reports, and it is freed with sqlite3_free. If none is
    // given, the connection's last message is used.
    if (sqlite3_exec(db, statement.toUtf8().constData(), nullptr, nullptr, &error) != SQLITE_OK) {
        const QString message = QString::fromUtf8(error ? error : sqlite3_errmsg(db));
        sqlite3_free(error);
        // Nothing is rolled back here. In runAll the statements before this one stay done.
        throw DatabaseError(statement, message);
    }
}

void runAll(sqlite3* db, const QStringList& statements)
{
    for (const QString& statement : statements) exec(db, statement);
}

// The first column of a query's rows, as texts.
QStringList firstColumn(sqlite3* db, const QString& sql)
{
    sqlite3_stmt* stmt = nullptr;
    // Only the first statement of sql is prepared.
    if (sqlite3_prepare_v2(db, sql.toUtf8().constData(), -1, &stmt, nullptr) != SQLITE_OK)
        throw DatabaseError(sql, QString::fromUtf8(sqlite3_errmsg(db)));
    QStringList values;
    int rc = SQLITE_ROW;
    while ((rc = sqlite3_step(stmt)) == SQLITE_ROW)
        values << QString::fromUtf8(reinterpret_cast<const char*>(sqlite3_column_text(stmt, 0)));
    // The message is taken before finalizing, so it describes the step that stopped. The statement
    // is finalized before any throw.
    const QString message = QString::fromUtf8(sqlite3_errmsg(db));
    sqlite3_finalize(stmt);
    if (rc != SQLITE_DONE) throw DatabaseError(sql, message);
    return values;
}

QSet<QString> lowerSet(const QStringList& names)
{
    QSet<QString> set;
    // Names are lower-cased so that lookups ignore case, as SQLite does for table and index names.
    for (const QString& name : names) set.insert(name.toLower());
    return set;
}

// True when two rows share the key (Nulls count as one value, as GROUP BY sees them).
bool hasDuplicates(sqlite3* db, const Schema::Index& key)
{
    QStringList columns;
    for (const QString& column : key.columns) columns << quoted(column);
    const QString list = columns.join(QStringLiteral(", "));
    // For key("plb", "BADR") this runs SELECT 1 FROM "plb" GROUP BY "BADR" HAVING count(*) > 1
    // LIMIT 1. The first duplicated group ends the query.
    return !firstColumn(db, QStringLiteral("SELECT 1 FROM %1 GROUP BY %2 HAVING count(*) > 1 LIMIT 1")
                                .arg(quoted(key.table), list))
                .isEmpty();
}

Schema::Index index(const QString& table, const QStringList& columns, const QString& replaces = {})
{
    // A plain index. replaces names an index to drop once this one has been made.
    return {table, columns, false, replaces};
}

// A unique key on one column that replaces nothing.
Schema::Index key(const QString& table, const QString& column) { return {table, {column}, true, {}}; }

} // namespace

QString Schema::Index::name() const
{
    // index("sched", {"Season", "GKey"}) is named "sched_Season_GKey" and key("db1", "BTADR") is
    // named "db1_BTADR_key", so a key and a plain index on the same column have different names
    // and can both exist.
    return table + QLatin1Char('_') + columns.join(QLatin1Char('_')) + (unique ? QStringLiteral("_key") : QString());
}

QString Schema::Index::createStatement() const
{
    QStringList list;
    for (const QString& column : columns) list << quoted(column);
    // For key("plb", "BADR") this gives CREATE UNIQUE INDEX IF NOT EXISTS "plb_BADR_key" ON "plb"
    // ("BADR"). If the index already exists, the statement does nothing.
    return QStringLiteral("CREATE %1INDEX IF NOT EXISTS %2 ON %3 (%4)")
        .arg(unique ? QStringLiteral("UNIQUE ") : QString(), quoted(name()), quoted(table), list.join(QStringLiteral(", ")));
}

QString Schema::playerTableName(int season) { return QStringLiteral("ps") + seasonSuffix(season); }
QString Schema::teamTableName(int season) { return QStringLiteral("ts") + seasonSuffix(season); }
QString Schema::lineTableName(int season) { return QStringLiteral("ls") + seasonSuffix(season); }

bool Schema::isSeasonTable(const QString& table)
{
    // This is the same anchored, case-insensitive pattern as
    // OutsideStatementRules::isSeasonTableName.
    static const QRegularExpression pattern(QStringLiteral("^(ps|ts|ls)[0-9][0-9]$"), QRegularExpression::CaseInsensitiveOption);
    return pattern.match(table).hasMatch();
}

QStringList Schema::fixedTableNames()
{
    return {"db1", "db2", "sched", "plb", "plpos", "fan", "settings"};
}

QList<Schema::Index> Schema::leagueIndexes()
{
    // "sched_Season" is the name that name() would give an index on Season alone; it is dropped
    // once the wider index exists. The last four entries are the unique keys.
    return {
        index("db1", {"BTADR"}),
        index("db1", {"TNAME"}),
        index("sched", {"GKey"}),
        index("sched", {"Season", "GKey"}, "sched_Season"),
        index("sched", {"GDate"}),
        index("sched", {"HTEAMADR", "ATEAMADR"}),
        index("sched", {"HTEAMADR", "Season", "GDate"}),
        index("sched", {"ATEAMADR", "Season", "GDate"}),
        // The games waiting for their box score (STD = 0) before a day: the refresh list.
        index("sched", {"STD", "GDate"}),
        index("plb", {"BADR"}),
        index("plb", {"PTADR"}),
        index("fan", {"TName"}),
        key("db1", "BTADR"),
        key("sched", "GKey"),
        key("plb", "BADR"),
        key("plpos", "PPS"),
    };
}

QList<Schema::Index> Schema::seasonIndexes(const QString& table)
{
    // Any other name gets no indexes, so callers may pass every table of the file.
    if (!isSeasonTable(table)) return {};
    // The kind comes from the first two letters in lower case: "PS07" gives "ps". Any remaining
    // season table is an ls table.
    const QString kind = table.left(2).toLower();
    if (kind == QLatin1String("ps"))
        return {
            index(table, {"PGKey"}),
            index(table, {"PADR", "PGKey"}, table + "_PADR"),
            index(table, {"PTEAMADR", "PADR"}),
        };
    if (kind == QLatin1String("ts"))
        return {
            index(table, {"TGKEY", "STEAMADR"}, table + "_TGKEY"),
            index(table, {"STEAMADR"}),
        };
    return {
        index(table, {"LGkey"}),
        index(table, {"LSTEAMADR"}),
    };
}

QStringList Schema::leagueTableStatements()
{
    QString settingsFields;
    // Builds the columns A1 to A20, all TEXT.
    for (int i = 1; i <= 20; ++i) settingsFields += QStringLiteral(", \"A%1\" TEXT").arg(i);
    QStringList statements = {
        "CREATE TABLE IF NOT EXISTS \"db1\" (\"BTADR\" INTEGER, \"TNAME\" TEXT, \"CONFERENCE\" INTEGER, \"DIVISION\" INTEGER)",
        "CREATE TABLE IF NOT EXISTS \"db2\" (\"SInDEX\" INTEGER, \"SNAME\" TEXT, \"SName_s\" TEXT, \"SPB\" TEXT, \"STB\" TEXT, \"SLB\" TEXT)",
        "CREATE TABLE IF NOT EXISTS \"sched\" (\"GKey\" INTEGER, \"Season\" INTEGER, \"GDate\" DATE, \"HTEAMADR\" INTEGER,"
        " \"ATEAMADR\" INTEGER, \"STD\" INTEGER, \"HTeam\" INTEGER, \"ATeam\" INTEGER)",
        "CREATE TABLE IF NOT EXISTS \"plb\" (\"BADR\" INTEGER, \"BPlayer\" TEXT, \"PTADR\" INTEGER, \"BPS\" TEXT,"
        " \"BH\" REAL, \"BW\" REAL, \"BNumber\" REAL, \"BDOF\" DATE)",
        "CREATE TABLE IF NOT EXISTS \"plpos\" (\"PPS\" TEXT, \"P1\" INTEGER, \"P2\" INTEGER, \"P3\" INTEGER, \"P4\" INTEGER, \"P5\" INTEGER)",
        "CREATE TABLE IF NOT EXISTS \"fan\" (\"TName\" TEXT, \"TPlayer\" INTEGER, \"TPOS\" TEXT)",
        "CREATE TABLE IF NOT EXISTS \"settings\" (\"Name\" TEXT" + settingsFields + ", \"Sel\" INTEGER)",
    };
    // Unique keys are left out here. addMissingIndexes() makes them, and it checks for duplicates
    // first.
    for (const Index& i : leagueIndexes())
        if (!i.unique) statements << i.createStatement();
    return statements;
}

QStringList Schema::seasonIndexStatements(const QString& table)
{
    QStringList statements;
    for (const Index& i : seasonIndexes(table)) statements << i.createStatement();
    return statements;
}

QStringList Schema::seasonTableStatements(int season)
{
    const QString ps = playerTableName(season), ts = teamTableName(season), ls = lineTableName(season);
    // The three tables come first, then each table's indexes. Every statement uses IF NOT EXISTS,
    // so running it again for an existing season changes nothing.
    return QStringList{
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
           }
           + seasonIndexStatements(ps) + seasonIndexStatements(ts) + seasonIndexStatements(ls);
}

// The first failing statement throws, and those before it stay done.
void Schema::createLeagueTables(sqlite3* db) { runAll(db, leagueTableStatements()); }

void Schema::createSeasonTables(sqlite3* db, int season) { runAll(db, seasonTableStatements(season)); }

QList<Schema::Index> Schema::missingIndexes(sqlite3* db)
{
    // Table names are taken as stored, sorted by name.
    const QStringList tableNames = firstColumn(db, QStringLiteral("SELECT name FROM sqlite_master WHERE type = 'table' ORDER BY name"));
    const QSet<QString> tables = lowerSet(tableNames);
    const QSet<QString> indexes = lowerSet(firstColumn(db, QStringLiteral("SELECT name FROM sqlite_master WHERE type = 'index'")));
    QList<Index> wanted = leagueIndexes();
    // Season indexes are added for every table present; the other tables add none.
    for (const QString& table : tableNames) wanted += seasonIndexes(table);
    QList<Index> missing;
    for (const Index& i : wanted)
        if (!indexes.contains(i.name().toLower()) && tables.contains(i.table.toLower()) && !(i.unique && hasDuplicates(db, i)))
            missing << i;
    return missing;
}

QList<Schema::Index> Schema::keysHeldBack(sqlite3* db)
{
    // These are the same conditions with the duplicate test reversed. Only the league indexes are
    // searched, as no season index is unique.
    const QSet<QString> tables = lowerSet(firstColumn(db, QStringLiteral("SELECT name FROM sqlite_master WHERE type = 'table'")));
    const QSet<QString> indexes = lowerSet(firstColumn(db, QStringLiteral("SELECT name FROM sqlite_master WHERE type = 'index'")));
    QList<Index> held;
    for (const Index& i : leagueIndexes())
        if (i.unique && !indexes.contains(i.name().toLower()) && tables.contains(i.table.toLower()) && hasDuplicates(db, i))
            held << i;
    return held;
}

QStringList Schema::addMissingIndexes(sqlite3* db)
{
    QStringList made;
    for (const Index& i : missingIndexes(db)) {
        // The new index is made before the one it replaces is dropped. If making it throws, the
        // old index stays in place.
        exec(db, i.createStatement());
        if (!i.replaces.isEmpty()) exec(db, QStringLiteral("DROP INDEX IF EXISTS %1").arg(quoted(i.replaces)));
        // Only the names of indexes made here are returned; dropped ones are not listed.
        made << i.name();
    }
    return made;
}

void Schema::analyze(sqlite3* db, const QStringList& tables)
{
    if (tables.isEmpty()) {
        // An empty list analyzes the whole database.
        exec(db, QStringLiteral("ANALYZE"));
        return;
    }
    // Each table is analyzed on its own under its quoted name, and the first failure throws.
    for (const QString& table : tables) exec(db, QStringLiteral("ANALYZE %1").arg(quoted(table)));
}

} // namespace zorvex
