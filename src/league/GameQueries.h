#pragma once

#include <QDate>
#include <QString>
#include <QStringList>

namespace zorvex {

// Query texts of the games views, line by line: the season calendar, the season results, the
// head-to-head and team-game listings (which fill the results grid with the same eight fields)
// and the games of one day. Team names enter through SqlText::quote, dates through DateToODBC.
class GameQueries {
public:
    // Calendar of the whole season: GKey, GDATE, HTEAM, ATEAM.
    static QStringList calendar(const QString& seasonIndex);
    // Calendar of one team's games; an empty team lists the whole season ("Все матчи").
    static QStringList calendarForTeam(const QString& seasonIndex, const QString& team);
    // Played games of the season: Season, GKEY, GDATE, home, away, home final, away final, OT.
    static QStringList seasonResults(const QString& seasonIndex, const QString& teamTable);
    // Played meetings of two teams in the season (either one at home).
    static QStringList headToHead(const QString& seasonIndex, const QString& teamTable, const QString& first,
                                  const QString& second);
    // Played games of one team in the season.
    static QStringList teamGames(const QString& seasonIndex, const QString& teamTable, const QString& team);
    // The seasons, newest last.
    static QStringList latestSeason();

    // The three ways the day list is opened; they differ only in the first line's spelling.
    enum class DayStep { Open, Prev, Next };
    // Every scheduled game of the date, of whatever season, played or not.
    static QStringList dayList(const QDate& day, DayStep step);
};

} // namespace zorvex
