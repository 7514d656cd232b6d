#pragma once

#include "data/ResultSet.h"
#include "league/HomeAway.h"
#include "league/SeasonContext.h"

#include <QList>
#include <QString>

namespace zorvex {

class Connection;

// What the player pages show, read from the season: the players' averages and one player's
// game log (with their formats and shaded columns), the players a team's chart can show and
// the games of a player's chart. A season without tables gives empty results. Database errors go to the
// caller's command.
class PlayerStatsModel {
public:
    static const QString kShade;

    struct ChartPlayer {
        QString name;
        qint64 id = 0;
    };

    PlayerStatsModel(Connection& read, const SeasonContext& season) : read_(read), season_(season) {}

    // Every player of the team (all players when team is empty): averages as "#0.0", the
    // percentages and the rebounds shaded.
    ResultSet averages(const QString& team, HomeAway homeAway);
    // The player's games for the team, the line and rebound columns shaded; after the game's
    // key, the result and the place (GameResultColumns).
    ResultSet gameLog(const QString& player, const QString& team, HomeAway homeAway);
    // Every player of the season once, surname order, for the splits.
    QList<ChartPlayer> splitsPlayers();
    // The id of the player of that box-score name who played for the team; 0 when none.
    qint64 playerId(const QString& player, const QString& team);
    // The splits of the player's games of the season, whatever his team (PlayerSplits), per
    // game or per 36 minutes.
    ResultSet splits(qint64 player, bool per36);
    // The team's players as the chart page lists them, surname order.
    QList<ChartPlayer> chartPlayers(const QString& team);
    // The games of one player's chart in this season or every season, against one opponent
    // (empty: every opponent), in the order the chart draws them.
    ResultSet chartGames(qint64 player, const QString& opponent, HomeAway homeAway, bool everySeason);

private:
    bool seasonShown() const { return !season_.SeasonPlayerTable.isEmpty(); }

    Connection& read_;
    const SeasonContext& season_;
};

} // namespace zorvex
