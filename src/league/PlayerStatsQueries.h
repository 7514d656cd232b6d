#pragma once

#include "league/HomeAway.h"
#include "league/SeasonContext.h"

#include <QString>
#include <QStringList>

namespace zorvex {

// The query texts of the player analytics, line by line: averages, game logs, chart lists and
// the game-to-game chart.

// Empty team: every player of the league.
QStringList playerAverages(const SeasonContext& season, const QString& team, HomeAway homeAway);
QStringList playerGameLog(const SeasonContext& season, const QString& player, const QString& team, HomeAway homeAway);
// Every player of the season once, whatever his teams: name, id (PADR), surname; surname order.
QStringList splitsPlayerList(const SeasonContext& season);
// The id (PADR) of the player of that box-score name who played for the team this season.
QStringList splitsPlayerId(const SeasonContext& season, const QString& player, const QString& team);
// Every game of the player with that id this season, whatever his team, oldest first: key,
// date, his team, the home team, the opponent's name, his team's and the opponent's final
// points, then his line (Mins, FGM, FGA, TGM, TGA, FTM, FTA, TReb, Ast, Stl, Blk, To, Pts).
QStringList playerSplitGames(const SeasonContext& season, qint64 player);
// The team's players of the season: name, team, surname, id (PADR).
QStringList chartPlayerList(const SeasonContext& season, const QString& team);
// The games of the player with that id (PADR). Empty opponent: every opponent ("Все команды").
// The table lists are single names or the all-season lists.
QStringList playerChart(const QString& playerTables, const QString& teamTables, qint64 player, const QString& opponent,
                        HomeAway homeAway);

} // namespace zorvex
