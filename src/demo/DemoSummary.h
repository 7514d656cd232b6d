#pragma once

#include <QString>
#include <QStringList>
#include <QVector>

namespace zorvex {

// What the generator built for one league.
struct DemoLeagueSummary {
    QString league;
    QString file;            // the league database
    QString pagesFolder;     // where its refresh pages are
    int seasons = 0;         // rows of db2
    QString newestSeason;    // SNAME of the last row
    int games = 0;           // rows of sched
    int loadedGames = 0;     // STD 1
    int waitingGames = 0;    // played, not loaded: one refresh page each
    qint64 playerRows = 0;   // rows of every player box-score table
    int players = 0;         // rows of plb
    QStringList pages;       // refresh page files
    QStringList sitePages;   // portal, injury list and team pages
    int portraits = 0;       // drawn player photos
    int feedFiles = 0;       // files of its public-feed copy (schedule, box scores, odds)
};

// What the generator built for both leagues.
struct DemoSummary {
    QVector<DemoLeagueSummary> leagues;
    // One line per league for a log or a status message.
    QStringList describe() const;
};

} // namespace zorvex
