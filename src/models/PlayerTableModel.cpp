/*
 * Reads the season's league player table and formats it.
 */
#include "models/PlayerTableModel.h"

#include "data/Connection.h"
#include "league/PlayerQueries.h"

namespace zorvex {

ResultSet PlayerTableModel::table()
{
    if (season_.SeasonPlayerTable.isEmpty()) return {};
    ResultSet rows = read_.query(PlayerQueries::playerTable(season_.SeasonPlayerTable));
    for (int f = 2; f <= 15; ++f) rows.setDisplayFormat(f, QStringLiteral("0.0"));
    // This is set after the loop so that it overrides the tenth given to field 2.
    rows.setDisplayFormat(2, QStringLiteral("0"));
    return rows;
}

} // namespace zorvex
