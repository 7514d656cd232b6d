#pragma once

#include "data/ResultSet.h"
#include "league/LeagueSession.h"
#include "league/PlayoffSeries.h"
#include "league/SeasonContext.h"

#include <QHash>
#include <QList>
#include <QString>

namespace zorvex {

class Connection;

// What the conference standings read: the team box-score table they are drawn from, each
// conference's standings with their record columns (games behind, home, road, last ten, streak)
// and their display formats, the play-off bracket and the teams' keys by name (for the badges
// of the names that do not fit). Database errors go to the caller's command.
class StandingsModel {
public:
    // The standings query's own fields; the record columns follow them.
    static constexpr int kStandingsFields = 8;

    StandingsModel(Connection& read, const SeasonContext& season) : read_(read), season_(season) {}

    // The selected season's own table, or for a play-offs entry the one of the entry listed
    // before it; empty when there is none.
    QString teamTable();
    // A conference (1 East, 0 West) of a team table, best winning percentage first: the
    // percentage and the points with a tenth, the games behind with their half games.
    ResultSet conference(const QString& teamTable, int conference);
    // The bracket of the selected season when it is a play-off season, else of the newest one.
    PlayoffBracketData bracket(const QList<SeasonRow>& seasons);
    // Every team's key by its name.
    QHash<QString, int> teamKeys();

private:
    Connection& read_;
    const SeasonContext& season_;
};

} // namespace zorvex
