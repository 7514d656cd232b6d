/*
 * Builds the query texts that the tests check or run, each returned as a list of lines. The
 * start-up lookups are written out here as fixed lines. The player, profile, box score, roster,
 * standings and games texts come from the program's own query builders, with this header's
 * SeasonContext fields and enums mapped onto their parameters.
 */
#include "support/ViewQueries.h"

#include "games/GameQueries.h"

#include "data/QueryHelpers.h"
#include "data/SqlText.h"
#include "players/BoxScoreQueries.h"
#include "players/PlayerQueries.h"
#include "teams/RosterQueries.h"

#include <cmath>

namespace zorvex::testviews {

using SqlText::number;
using SqlText::quote;

QStringList splitTableList(const QString& list)
{
    QStringList names;
    QString rest = list;
    // Worked example: "ps01,ps02" has 9 characters, and (9 + 1) / 5.0 gives 2 names. An empty list
    // gives 0.2, which rounds to none. The count comes from the length alone, so each name must be
    // four characters long, with one comma between names.
    const int count = int(std::lround((list.size() + 1) / 5.0));
    for (int i = 0; i < count; ++i) {
        // Each pass takes four characters and drops the comma that follows them.
        names << rest.left(4);
        rest = rest.mid(5);
    }
    return names;
}

// ---- Start-up lookups ------------------------------------------------------------------

QStringList seasonList() { return {"Select SInDEX, SNAME, SPB, STB, SLB from db2"}; }

// These are the same lines as teamList plus an ORDER BY DIVISION line; both leave out db1 rows
// whose CONFERENCE is -1.
QStringList teamTiles() { return {"SELECT TNAME as TEAM", "FROM db1", "Where CONFERENCE <> -1", "ORDER BY DIVISION"}; }

QStringList teamList() { return {"SELECT TNAME as TEAM", "FROM db1", "Where CONFERENCE <> -1"}; }

QStringList fantasyTeamNames() { return {"Select Distinct TName from fan", "Order by TName"}; }

// Both lookups read the 'fteam' row of settings: A1 here, and A2 in favouriteTeamIndex.
QStringList favouriteTeam() { return {"Select A1 from settings", "Where Name ='fteam'"}; }

QStringList favouriteTeamIndex() { return {"Select A2 from settings", "Where Name ='fteam'"}; }

QStringList allSettings() { return {"Select * from settings"}; }

// ---- League player table ---------------------------------------------------------------
// The players area builds these texts itself; the tests read them from its builders.

QStringList playerTable(const SeasonContext& season) { return PlayerQueries::playerTable(season.playerTable); }

// ---- Player profile --------------------------------------------------------------------

QStringList profileBiography(qint64 playerId) { return PlayerQueries::biography(playerId); }

QStringList teamKey(const QString& team) { return PlayerQueries::teamKey(team); }

// The profile texts take only the season's player table from the context, so the other
// SeasonContext fields do not change them.
QStringList profileSeasonLines(const SeasonContext& season, qint64 playerId)
{
    return PlayerQueries::seasonLines(season.playerTable, playerId);
}

QStringList profileGameLog(const SeasonContext& season, qint64 playerId)
{
    return PlayerQueries::gameLog(season.playerTable, playerId);
}

QStringList profileLastGames(const SeasonContext& season, qint64 playerId, qint64 lowerKey, qint64 upperKey)
{
    return PlayerQueries::lastGames(season.playerTable, playerId, lowerKey, upperKey);
}

// ---- Box score -------------------------------------------------------------------------

namespace {
// Maps the test side onto the builder's own enum; any value other than Home becomes Away.
BoxScoreQueries::Side sideOf(BoxSide side)
{
    return side == BoxSide::Home ? BoxScoreQueries::Side::Home : BoxScoreQueries::Side::Away;
}
} // namespace

QStringList boxScoreHeader(qint64 gameKey) { return BoxScoreQueries::header(gameKey); }

QString boxScoreSeasonDigits(const QString& seasonIndex) { return BoxScoreQueries::seasonDigits(seasonIndex); }

// The box score texts take the two-digit season string rather than a SeasonContext, so callers
// first turn the season index into digits with boxScoreSeasonDigits.
QStringList boxScoreQuarters(const QString& digits, qint64 gameKey, const QString& home, const QString& away)
{
    return BoxScoreQueries::quarters(digits, gameKey, home, away);
}

QStringList boxScorePlayers(const QString& digits, qint64 gameKey, const QString& team, BoxSide side)
{
    return BoxScoreQueries::players(digits, gameKey, team, sideOf(side));
}

QStringList boxScoreTotals(const QString& digits, qint64 gameKey, const QString& team, BoxSide side)
{
    return BoxScoreQueries::totals(digits, gameKey, team, sideOf(side));
}

// ---- Team roster -----------------------------------------------------------------------

QStringList roster(const SeasonContext& season, const QString& team, RosterKind kind)
{
    // History selects the builder's History kind; every other value, Current included, gives
    // Current.
    return RosterQueries::roster(season.playerTable, team,
                                 kind == RosterKind::History ? RosterQueries::Kind::History
                                                             : RosterQueries::Kind::Current);
}

// ---- Conference standings --------------------------------------------------------------

QStringList standingsPlayoffTable(int selectedEntryIndex) { return RosterQueries::playoffTable(selectedEntryIndex); }

QStringList standings(const QString& teamTable, int conference) { return RosterQueries::standings(teamTable, conference); }

// ---- Calendar, results, head-to-head, team games, day list ------------------------------
// The games views build these texts themselves; the tests read them from there.

QStringList calendar(const SeasonContext& season) { return GameQueries::calendar(season.seasonIndex); }

QStringList calendarForTeam(const SeasonContext& season, const QString& team)
{
    return GameQueries::calendarForTeam(season.seasonIndex, team);
}

// The calendar texts use only the season index; results, head-to-head and team games also pass the
// team table.
QStringList seasonResults(const SeasonContext& season)
{
    return GameQueries::seasonResults(season.seasonIndex, season.teamTable);
}

QStringList headToHead(const SeasonContext& season, const QString& first, const QString& second)
{
    return GameQueries::headToHead(season.seasonIndex, season.teamTable, first, second);
}

QStringList teamGames(const SeasonContext& season, const QString& team)
{
    return GameQueries::teamGames(season.seasonIndex, season.teamTable, team);
}

QStringList latestSeason() { return GameQueries::latestSeason(); }

QStringList dayList(const QDate& day, DayListStep step)
{
    switch (step) {
    case DayListStep::Prev: return GameQueries::dayList(day, GameQueries::DayStep::Prev);
    case DayListStep::Next: return GameQueries::dayList(day, GameQueries::DayStep::Next);
    // Prev and Next map directly; Open breaks out to the call after the switch, which also serves
    // any value outside the three named ones.
    case DayListStep::Open: break;
    }
    return GameQueries::dayList(day, GameQueries::DayStep::Open);
}

} // namespace zorvex::testviews
