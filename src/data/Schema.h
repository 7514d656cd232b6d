#pragma once

#include <QString>
#include <QStringList>

struct sqlite3;

namespace zorvex {

// The tables of a league database, as DDL. Column order matters: refresh records insert
// whole rows by position, and some views read columns by position.
class Schema {
public:
    // Creates the fixed tables (db1, db2, sched, plb, plpos, fan, settings) and their indexes.
    static void createLeagueTables(sqlite3* db);
    // Creates one season's three tables (ps/ts/ls + two-digit number) and their indexes.
    static void createSeasonTables(sqlite3* db, int season);

    // "ps07", "ts07", "ls07" for season 7.
    static QString playerTableName(int season);
    static QString teamTableName(int season);
    static QString lineTableName(int season);

    // Statements of the two routines above, for callers that run them their own way.
    static QStringList leagueTableStatements();
    static QStringList seasonTableStatements(int season);

    // The fixed tables every league database must hold.
    static QStringList fixedTableNames();
};

} // namespace zorvex
