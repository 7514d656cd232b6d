/*
 * Answers the refresh panel's two questions before a run, turning database errors into the plain
 * answers instead of passing them on.
 */
#include "models/RefreshStartModel.h"

#include "data/Connection.h"
#include "data/DatabaseError.h"
#include "data/ResultSet.h"
#include "league/RefreshQueries.h"
#include "models/LeagueSettingsModel.h"

namespace zorvex {

int RefreshStartModel::waitingGames(const QDate& today)
{
    try {
        return read_.query(RefreshQueries::gamesToLoad(today)).rowCount();
    } catch (const DatabaseError&) {
        return -1;
    }
}

bool RefreshStartModel::startsFromFeed()
{
    try {
        LeagueSettingsModel settings(read_);
        // Blank or whitespace-only addresses count as empty.
        return settings.refreshServer().trimmed().isEmpty() && !settings.feedBase().trimmed().isEmpty();
    } catch (const DatabaseError&) {
        return false;
    }
}

} // namespace zorvex
