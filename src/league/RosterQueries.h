#pragma once

#include <QString>
#include <QStringList>

namespace zorvex {

// The query texts of the teams area, line by line as the views add them: the roster of a team,
// the standings of a conference and the lookups around them. Values go in through SqlText.
class RosterQueries {
public:
    enum class Kind { Current, History };

    // The roster of a team in a season's player box-score table (24 fields: c1..c17, Padr,
    // p1..p5, BTADR). Current: the players the team has now, all their games; History: only
    // the games played for the team.
    static QStringList roster(const QString& playerTable, const QString& team, Kind kind);

    // The team box-score table of a season list entry (by its index in the list).
    static QStringList playoffTable(int selectedEntryIndex);
    // The standings of a conference (1 East, 0 West) from a team box-score table.
    static QStringList standings(const QString& teamTable, int conference);
};

} // namespace zorvex
