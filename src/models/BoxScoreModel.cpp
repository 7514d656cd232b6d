/*
 * Reads one game's box score. game() looks up the schedule header and fills a Game. quarters(),
 * players() and totals() take that Game and return an empty result while its found flag is false,
 * so game() has to be called first.
 */
#include "models/BoxScoreModel.h"

#include "data/Connection.h"

namespace zorvex {

BoxScoreModel::Game BoxScoreModel::game(qint64 key)
{
    Game game;
    game.key = key;
    const ResultSet rows = read_.query(BoxScoreQueries::header(key));
    if (rows.isEmpty()) return game;
    game.found = true;
    // The header row gives the season text in column 0, turned into table digits, the date in
    // column 2 and the two teams in columns 3 and 4; column 1 is not read.
    game.digits = BoxScoreQueries::seasonDigits(rows.value(0, 0).toString());
    game.date = rows.value(0, 2).toDate();
    game.home = rows.value(0, 3).toString();
    game.away = rows.value(0, 4).toString();
    return game;
}

ResultSet BoxScoreModel::quarters(const Game& game)
{
    if (!game.found) return {};
    return read_.query(BoxScoreQueries::quarters(game.digits, game.key, game.home, game.away));
}

ResultSet BoxScoreModel::players(const Game& game, Side side)
{
    if (!game.found) return {};
    // team() gives the home or away name for the side, so the query filters the players by the
    // side's team.
    return read_.query(BoxScoreQueries::players(game.digits, game.key, team(game, side), side));
}

ResultSet BoxScoreModel::totals(const Game& game, Side side)
{
    if (!game.found) return {};
    return read_.query(BoxScoreQueries::totals(game.digits, game.key, team(game, side), side));
}

} // namespace zorvex
