#pragma once

#include <QList>
#include <QString>
#include <QStringList>

struct sqlite3;

namespace zorvex {

// The tables of a league database, as DDL. Column order matters: refresh records insert
// whole rows by position, and some views read columns by position.
class Schema {
public:
    // An index the schema gives a table: the pairs the views join and search on, or a key.
    struct Index {
        QString table;
        QStringList columns;
        // A key: made UNIQUE, and only where the table holds no duplicates of it (a file may
        // come from elsewhere with duplicates: it keeps working without the key).
        bool unique = false;
        // An index of older files that this one makes needless (its first column alone).
        QString replaces;

        QString name() const;  // table_column_column, "_key" after a key
        QString createStatement() const;
    };

    // Creates the fixed tables (db1, db2, sched, plb, plpos, fan, settings) and their indexes
    // (the keys excepted: addMissingIndexes makes them once the rows are in).
    static void createLeagueTables(sqlite3* db);
    // Creates one season's three tables (ps/ts/ls + two-digit number) and their indexes.
    static void createSeasonTables(sqlite3* db, int season);

    // "ps07", "ts07", "ls07" for season 7.
    static QString playerTableName(int season);
    static QString teamTableName(int season);
    static QString lineTableName(int season);
    // True for a season table name (ps, ts or ls and two digits, any case).
    static bool isSeasonTable(const QString& table);

    // Statements of the two routines above, for callers that run them their own way.
    static QStringList leagueTableStatements();
    static QStringList seasonTableStatements(int season);
    // The CREATE INDEX statements of one season table ("ps07"); none for other names.
    static QStringList seasonIndexStatements(const QString& table);

    // The indexes of the fixed tables (keys included), and of one season table.
    static QList<Index> leagueIndexes();
    static QList<Index> seasonIndexes(const QString& table);

    // The indexes of the schema that the file lacks and can have: on the fixed tables and on
    // each season table the file holds; a key only where its table holds no duplicates.
    static QList<Index> missingIndexes(sqlite3* db);
    // The keys of the fixed tables that the file lacks because their table holds duplicates.
    static QList<Index> keysHeldBack(sqlite3* db);
    // Makes the missing indexes and drops the ones they replace, inside the caller's
    // transaction. Returns the names of the indexes made (empty when the file had them all).
    static QStringList addMissingIndexes(sqlite3* db);
    // Brings the planner's statistics (sqlite_stat1) up to date for the whole file, or for
    // the tables named.
    static void analyze(sqlite3* db, const QStringList& tables = {});

    // The fixed tables every league database must hold.
    static QStringList fixedTableNames();
};

} // namespace zorvex
