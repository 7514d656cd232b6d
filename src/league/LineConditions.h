#pragma once

#include "league/LineFilters.h"

#include <QString>
#include <QStringList>

namespace zorvex {

// The conditions a bettor's filters add to a line-standings or game-list text of one season, as
// "And ..." lines. The text joins the team (db1 under an alias), its own box-score row, sched
// (unaliased) and, when the filters read it, the team's line row (unaliased, GFora).
class LineConditions {
public:
    struct Names {
        QString team;       // the db1 alias of the team: "db1" or "c"
        QString own;        // the alias of the team's own box-score row
        QString teamTable;  // the season's box-score table
        QString lineTable;  // the season's line table
    };

    // The side of the spread, the spread range, the form and the situations of the previous game
    // and of the opponent (the days of rest are written by the line queries themselves).
    static QStringList of(const LineFilters& filters, const Names& names);

private:
    static QStringList spread(const LineFilters& filters);
    static QStringList form(LineForm form, const Names& names);
    static QStringList situation(Situation situation, const Names& names);
    // The result of the team's previous game of the season, own points less the opponent's,
    // with the team's whole-game spread added when againstLine.
    static QString previousMargin(const Names& names, bool againstLine);
};

} // namespace zorvex
