#pragma once

#include "data/ResultSet.h"
#include "league/GameQueries.h"
#include "league/SeasonContext.h"

#include <QDate>
#include <QString>

namespace zorvex {

class Connection;

// What the games views read of the schedule: the season's calendar (every game, or one team's),
// the games of one day of whatever season, and the newest season of the league. The calendar
// rows are GKey, GDATE, home, away in key order; without a selected season it is empty.
// Database errors go to the caller's command.
class ScheduleModel {
public:
    ScheduleModel(Connection& read, const SeasonContext& season) : read_(read), season_(season) {}

    ResultSet calendar();
    // One team's games; an empty team lists the whole season as the calendar's filter does.
    ResultSet teamCalendar(const QString& team);
    // The games scheduled on the day, played or not; step says how the list was opened.
    ResultSet dayGames(const QDate& day, GameQueries::DayStep step);
    // The SInDEX of the last season listed; 0 when the league lists none.
    qint64 newestSeason();

private:
    bool seasonShown() const { return !season_.SeasonIndex.isEmpty(); }

    Connection& read_;
    const SeasonContext& season_;
};

} // namespace zorvex
