#pragma once

#include <QString>
#include <QStringList>

namespace zorvex {

// Lines of past games from the user's own records: a CSV file with the columns
// date,home,away,spread,total (a header line first; teams by name or three-letter code; the
// spread is the home team's, in points). Each row is matched to the one game of the schedule
// with that date and teams and stored as the season's line rows of both teams, in tenths; a
// row that matches no game, or that cannot be read, is listed and nothing is guessed.
class LinesImport {
public:
    struct Result {
        int stored = 0;
        QStringList unmatched;  // "line 4: 2026-01-03,BOS,NYK,-3.5,221.5: no such game"
    };
    // Throws DatabaseError; the rows that match go in together, in one transaction.
    static Result run(const QString& leagueFile, const QString& league, const QString& csvText);
};

} // namespace zorvex
