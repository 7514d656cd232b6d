#pragma once

#include <QDate>
#include <QString>

namespace zorvex {

// The shared values every query of the program reads: league, season, its tables, the working date.
struct SeasonContext {
    QString LeagueName;             // "NBA" or "WNBA"
    QString DataSourceName;         // name of the league data source
    QString SeasonIndex;            // SInDEX of the selected season, as text
    QString SeasonPlayerTable;      // ps01 ...
    QString SeasonTeamTable;        // ts01 ...
    QString SeasonLineTable;        // ls01 ...
    QString AllSeasonPlayerTables;  // every season's player table, in row order, joined by commas
    QString AllSeasonTeamTables;    // every season's team table, in row order, joined by commas
    QString AllSeasonLineTables;    // every season's line table, in the same order
    QDate GamesDay;                 // the working date
    QString SeasonName;             // name of the selected season, as the season list shows it
};

} // namespace zorvex
