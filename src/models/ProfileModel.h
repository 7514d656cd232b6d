#pragma once

#include "data/ResultSet.h"
#include "league/SeasonContext.h"

#include <QString>

namespace zorvex {

class Connection;

// What a player's profile window shows: his biography, his team's key (for the logo), his
// season lines, his game log of the selected season and the averages of a range of its games,
// with their display formats. Without a selected season the tables are empty. Database errors
// go to the caller's command.
class ProfileModel {
public:
    struct Biography {
        QString name, team, position, height, weight, number, born;
    };

    ProfileModel(Connection& read, const SeasonContext& season) : read_(read), season_(season) {}

    // Texts as the biography shows them (dates in the grids' short form); empty when unknown.
    Biography biography(qint64 playerId);
    // The key of the team's logo; -1 when the team is not in the league.
    int teamKey(const QString& team);
    ResultSet seasonLines(qint64 playerId);
    // After the line: the game's key (GKey), the result and the place (GameResultColumns).
    ResultSet gameLog(qint64 playerId);
    // The averages of the games of the log whose keys lie between lower and upper.
    ResultSet lastGames(qint64 playerId, qint64 lower, qint64 upper);

private:
    bool seasonShown() const { return !season_.SeasonPlayerTable.isEmpty(); }

    Connection& read_;
    const SeasonContext& season_;
};

} // namespace zorvex
