/*
 * Reads one team's roster from the selected season's player table and sets its column formats.
 */
#include "models/TeamRosterModel.h"

#include "data/Connection.h"

namespace zorvex {

ResultSet TeamRosterModel::roster(const QString& team, Kind kind)
{
    if (season_.SeasonPlayerTable.isEmpty()) return {};
    ResultSet rows = read_.query(RosterQueries::roster(season_.SeasonPlayerTable, team, kind));
    for (int f = 2; f <= 15; ++f) rows.setDisplayFormat(f, QStringLiteral("0.0"));
    // Set after the loop, so games (column 2) get a whole number instead of the tenth.
    rows.setDisplayFormat(2, QStringLiteral("0"));
    return rows;
}

} // namespace zorvex
