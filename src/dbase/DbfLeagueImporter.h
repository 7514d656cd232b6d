#pragma once

#include <QCoreApplication>
#include <QMap>
#include <QString>
#include <QStringList>
#include <functional>

namespace zorvex {

// What an import did.
struct DbfImportReport {
    QString file;                // the league file written
    int tables = 0;
    qint64 records = 0;          // rows written
    qint64 deletedRecords = 0;   // records marked deleted, left out as dBase hides them
    QStringList notes;           // fields kept as new columns, columns no field fills, files left out
    double seconds = 0;
};

// Brings a league kept as a folder of dBase tables (db1, db2, sched, plb, plpos, fan,
// settings and the season tables psNN, tsNN, lsNN) into a league file: the schema's tables
// and indexes, fields matched to the columns by name without regard to case (settings by
// position, as the program reads it), fields the schema does not know kept as new columns,
// other tables kept as they are. The file is built beside its place and put there only when
// every table was read: a missing table or a damaged file leaves no league behind. The
// dBase files are only read, and only when each is a regular file of a size dBase allows: a
// FIFO, a device or a loop of links among them is named and refused before anything is read.
class DbfLeagueImporter {
    Q_DECLARE_TR_FUNCTIONS(DbfLeagueImporter)
public:
    using Progress = std::function<void(int percent)>;

    // Throws DbfError naming the file (and record) at fault, also when the league file cannot
    // take what it holds or memory runs out on it; DatabaseError for the league file itself.
    static DbfImportReport run(const QString& folder, const QString& leagueFile, bool replace,
                               const Progress& progress = {});

    // Leagues of the data root whose "Data [X]" folder holds dBase tables (a db1.dbf) but no
    // league file yet.
    static QStringList leaguesWaiting(const QString& dataRoot);

    // The dBase files of a folder by table name in lower case ("db1", "ps07"), whatever the
    // case of the file name, whatever kind of file they are (the import refuses what is no
    // regular file by name). Files whose name is no table name go to *skipped.
    static QMap<QString, QString> tablesIn(const QString& folder, QStringList* skipped = nullptr);
};

} // namespace zorvex
