#pragma once

#include <QDate>
#include <QString>
#include <QStringList>

namespace zorvex {

class LeagueDatabase;

// What an export wrote.
struct DbfExportReport {
    QString folder;
    QStringList files;   // file names, in the order of the tables
    qint64 records = 0;
    double seconds = 0;
};

// Writes a league back to a folder of dBase III tables, one file per table named as the table
// in lower case (db1.dbf, ps07.dbf), texts in Windows-1251, dates as dBase dates, so that old
// tools can read the league again and the two forms can be compared.
class DbfLeagueExporter {
public:
    // Refuses to overwrite a table file of the folder unless `replace`. On a failure the files
    // this run wrote are removed again. Throws DbfError naming the table, record and field
    // that has no dBase form (a text with a character Windows-1251 lacks, a text longer
    // than 254 bytes, a column name longer than 10 characters), or DatabaseError.
    static DbfExportReport run(LeagueDatabase& league, const QString& folder, bool replace,
                               const QDate& lastUpdate = QDate::currentDate());
};

} // namespace zorvex
