#pragma once

#include "demo/DemoSummary.h"

#include <QDate>
#include <QString>
#include <QStringList>
#include <QPair>
#include <QVector>

struct sqlite3;

namespace zorvex::testdemo {

// A league file opened straight through SQLite, for checking what the generator wrote.
class SqliteFile {
public:
    explicit SqliteFile(const QString& path, bool writable = false);
    ~SqliteFile();
    SqliteFile(const SqliteFile&) = delete;
    SqliteFile& operator=(const SqliteFile&) = delete;

    // First column of the first row as a number (0 when there is no row).
    qint64 number(const QString& sql) const;
    QString text(const QString& sql) const;
    // Every row, each value as text (NULL as an empty text).
    QVector<QStringList> rows(const QString& sql) const;
    // Runs statements; throws std::runtime_error with SQLite's message on failure.
    void exec(const QString& sql);

private:
    sqlite3* db_ = nullptr;
};

// Demo leagues built once per test program for a seed, a today and a number of seasons,
// in a temporary folder that lives until the program ends.
struct BuiltDemo {
    QString root;
    DemoSummary summary;
    QString file(const QString& league) const;
    QString pages(const QString& league) const;
    const DemoLeagueSummary& league(const QString& league) const;
};
const BuiltDemo& demoFor(const QDate& today, int seasons, quint64 seed = 42);

// A record of a refresh page, read the way the loader reads it.
struct PageRecord {
    QChar kind;
    QString payload;
};
// The title of an HTML page (text of its <title> element).
QString pageTitle(const QString& html);
// Records in page order: the kind is the character before ":###(", the payload runs to the
// first ")###" after it; at most 1000.
QVector<PageRecord> pageRecords(const QString& html);

// Every rule a season's box scores must keep, as (rule, number of rows that break it):
// points from the shots, made within attempted, team rows the sums of their players,
// quarters and overtime the final, no ties, 8 to `mostPlayers` players with places 1..n,
// 5 x `regulation` minutes plus 25 per overtime, box rows only for loaded games.
QVector<QPair<QString, qint64>> boxScoreFaults(const SqliteFile& db, int season, int regulation, int mostPlayers);
// The rules above that some row breaks, one line each; empty when the season is sound.
QStringList brokenBoxScoreRules(const SqliteFile& db, int season, int regulation, int mostPlayers);

} // namespace zorvex::testdemo
