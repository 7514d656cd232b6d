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
    // The player's games for the team, the line and rebound columns shaded.
    ResultSet gameLog(const QString& player, const QString& team, HomeAway homeAway);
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
