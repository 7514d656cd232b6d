/*
 * Reads the games views' schedule queries. The season calendars need a selected season index,
 * while the day list and the newest season do not.
 */
#include "models/ScheduleModel.h"

#include "data/Connection.h"

namespace zorvex {

ResultSet ScheduleModel::calendar()
{
    if (!seasonShown()) return {};
    return read_.query(GameQueries::calendar(season_.SeasonIndex));
}

ResultSet ScheduleModel::teamCalendar(const QString& team)
{
    if (!seasonShown()) return {};
    return read_.query(GameQueries::calendarForTeam(season_.SeasonIndex, team));
}

ResultSet ScheduleModel::dayGames(const QDate& day, GameQueries::DayStep step)
{
    return read_.query(GameQueries::dayList(day, step));
}

qint64 ScheduleModel::newestSeason()
{
    const ResultSet seasons = read_.query(GameQueries::latestSeason());
    // The last row's value is taken, so the query's row order decides which season counts as
    // newest.
    return seasons.isEmpty() ? 0 : seasons.value(seasons.rowCount() - 1, 0).toInt();
}

} // namespace zorvex
