/*
 * Finds the play-off season to show and builds its bracket from the database. read picks the
 * season through bracketSeason, reads the standings of the season whose index is one lower for the
 * seeds, then reads the play-off season's results. It hands both to PlayoffSeriesBuilder, which
 * pairs the games into series and decides the winners. When the league has no play-off season,
 * read returns a default bracket with found false and runs no query.
 */
#include "league/PlayoffBracketReader.h"

#include "data/Connection.h"
#include "data/ResultSet.h"
#include "league/GameQueries.h"
#include "league/PlayoffSeriesBuilder.h"
#include "league/RosterQueries.h"

namespace zorvex {

bool PlayoffBracketReader::isPlayoffs(const QString& seasonName)
{
    // The prefix test is case-sensitive, so a name that begins with "playoffs" in lower case is
    // not a play-off season.
    return seasonName.startsWith(QLatin1String("Playoffs"));
}

const SeasonRow* PlayoffBracketReader::bracketSeason(const QList<SeasonRow>& seasons, int selectedIndex)
{
    const SeasonRow* newest = nullptr;
    // One pass over the list: a play-off season with the selected index returns at once, and
    // otherwise the one with the highest index seen is kept. For example, play-off seasons at
    // indexes 3 and 7 with 5 selected give the season at 7.
    for (const SeasonRow& s : seasons) {
        if (!isPlayoffs(s.name)) continue;
        if (s.index == selectedIndex) return &s;
        if (!newest || s.index > newest->index) newest = &s;
    }
    return newest;
}

PlayoffBracketData PlayoffBracketReader::read(Connection& connection, const QList<SeasonRow>& seasons, int selectedIndex)
{
    PlayoffBracketData bracket;
    const SeasonRow* season = bracketSeason(seasons, selectedIndex);
    if (!season) return bracket;
    bracket.found = true;
    bracket.seasonIndex = QString::number(season->index);
    bracket.seasonName = season->name;
    bracket.teamTable = season->teamTable;

    // The seeds: the standings of the season listed before the play-offs.
    QHash<QString, int> seeds;
    for (const SeasonRow& regular : seasons) {
        // The regular season is the row whose index is exactly one less. When there is no such
        // row, or it has no team table, seeds stay empty and every series shows seed 0.
        if (regular.index != season->index - 1 || regular.teamTable.isEmpty()) continue;
        // Flag 1 gives the east standings and 0 the west, and seedsOf numbers each conference from
        // 1 on its own.
        const ResultSet east = connection.query(RosterQueries::standings(regular.teamTable, 1));
        const ResultSet west = connection.query(RosterQueries::standings(regular.teamTable, 0));
        seeds = PlayoffSeriesBuilder::seedsOf({&east, &west});
    }
    const ResultSet games = connection.query(GameQueries::seasonResults(bracket.seasonIndex, bracket.teamTable));
    bracket.series = PlayoffSeriesBuilder::build(PlayoffSeriesBuilder::gamesOf(games), seeds);
    return bracket;
}

} // namespace zorvex
