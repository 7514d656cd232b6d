/*
 * Builds the player pages' result sets from the season's query texts, sets their formats and
 * shades the columns each page sets apart. Most methods return empty when the season has no player
 * table. chartGames reads regardless, from this season's tables or from every season's. The splits
 * page chains the split-games query through PlayerSplits: gamesOf, then split, then table.
 */
#include "models/PlayerStatsModel.h"

#include "data/Connection.h"
#include "league/PlayerStatsQueries.h"
#include "models/GameResultColumns.h"
#include "models/PlayerSplits.h"

namespace zorvex {

const QString PlayerStatsModel::kShade = QStringLiteral("$EBECF1");

namespace {

// Columns painted white except the shaded ones.
void shade(ResultSet& rows, std::initializer_list<int> columns)
{
    // Every column's marker is cleared first, so only the listed columns carry the shade, whatever
    // the rows held before.
    for (int c = 0; c < rows.fieldCount(); ++c) rows.setColorMarker(c, QString());
    for (const int c : columns) rows.setColorMarker(c, PlayerStatsModel::kShade);
}

} // namespace

ResultSet PlayerStatsModel::averages(const QString& team, HomeAway homeAway)
{
    if (!seasonShown()) return {};
    ResultSet rows = read_.query(playerAverages(season_, team, homeAway));
    for (int f = 2; f < rows.fieldCount(); ++f) rows.setDisplayFormat(f, QStringLiteral("#0.0"));
    shade(rows, {5, 8, 11, 12, 13, 16, 17, 20, 21});
    return rows;
}

ResultSet PlayerStatsModel::gameLog(const QString& player, const QString& team, HomeAway homeAway)
{
    if (!seasonShown()) return {};
    ResultSet rows = GameResultColumns::shaped(read_.query(playerGameLog(season_, player, team, homeAway)));
    shade(rows, {10, 11, 14, 15});
    return rows;
}

QList<PlayerStatsModel::ChartPlayer> PlayerStatsModel::splitsPlayers()
{
    QList<ChartPlayer> players;
    if (!seasonShown()) return players;
    const ResultSet rows = read_.query(splitsPlayerList(season_));
    // Column 0 is the name and column 1 the id.
    for (int r = 0; r < rows.rowCount(); ++r) players.append({rows.value(r, 0).toString(), rows.value(r, 1).toInt()});
    return players;
}

qint64 PlayerStatsModel::playerId(const QString& player, const QString& team)
{
    if (!seasonShown()) return 0;
    const ResultSet rows = read_.query(splitsPlayerId(season_, player, team));
    // No row gives 0, the same as no player.
    return rows.isEmpty() ? 0 : rows.value(0, 0).toInt();
}

ResultSet PlayerStatsModel::splits(qint64 player, bool per36)
{
    if (!seasonShown() || season_.SeasonTeamTable.isEmpty()) return {};
    const ResultSet games = read_.query(playerSplitGames(season_, player));
    ResultSet rows = PlayerSplits::table(PlayerSplits::split(PlayerSplits::gamesOf(games)), per36);
    // In the splits table these are the five percentage columns, FG% through TS%, after Split, G,
    // MIN and the six counting columns.
    shade(rows, {9, 10, 11, 12, 13});
    return rows;
}

QList<PlayerStatsModel::ChartPlayer> PlayerStatsModel::chartPlayers(const QString& team)
{
    QList<ChartPlayer> players;
    if (!seasonShown()) return players;
    const ResultSet rows = read_.query(chartPlayerList(season_, team));
    // Here the id is read from column 3 of the chart list.
    for (int r = 0; r < rows.rowCount(); ++r) players.append({rows.value(r, 0).toString(), rows.value(r, 3).toInt()});
    return players;
}

ResultSet PlayerStatsModel::chartGames(qint64 player, const QString& opponent, HomeAway homeAway, bool everySeason)
{
    // Both table names switch together, so a chart never mixes one season's players with every
    // season's teams.
    return read_.query(playerChart(everySeason ? season_.AllSeasonPlayerTables : season_.SeasonPlayerTable,
                                                   everySeason ? season_.AllSeasonTeamTables : season_.SeasonTeamTable,
                                                   player, opponent, homeAway));
}

} // namespace zorvex
