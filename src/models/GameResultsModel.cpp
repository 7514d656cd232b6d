/*
 * Maps a Listing to one of three GameQueries and runs it on the read connection. The static
 * factories fill only the fields their kind uses, and rows switches on the kind to choose the
 * query.
 */
#include "models/GameResultsModel.h"

#include "data/Connection.h"
#include "league/GameQueries.h"

namespace zorvex {

GameResultsModel::Listing GameResultsModel::season(const QString& seasonIndex, const QString& teamTable)
{
    // Season uses neither team field, so both stay empty.
    return {Listing::Kind::Season, seasonIndex, teamTable, {}, {}};
}

GameResultsModel::Listing GameResultsModel::headToHead(const QString& seasonIndex, const QString& teamTable,
                                                       const QString& first, const QString& second)
{
    return {Listing::Kind::HeadToHead, seasonIndex, teamTable, first, second};
}

GameResultsModel::Listing GameResultsModel::teamGames(const QString& seasonIndex, const QString& teamTable,
                                                      const QString& team)
{
    // TeamGames carries its team in first; second stays empty.
    return {Listing::Kind::TeamGames, seasonIndex, teamTable, team, {}};
}

ResultSet GameResultsModel::rows(const Listing& l)
{
    switch (l.kind) {
    case Listing::Kind::HeadToHead:
        return read_.query(GameQueries::headToHead(l.seasonIndex, l.teamTable, l.first, l.second));
    case Listing::Kind::TeamGames:
        return read_.query(GameQueries::teamGames(l.seasonIndex, l.teamTable, l.first));
    case Listing::Kind::Season:
        // Season falls through to the return after the switch, which also catches any kind the
        // cases do not match.
        break;
    }
    return read_.query(GameQueries::seasonResults(l.seasonIndex, l.teamTable));
}

} // namespace zorvex
