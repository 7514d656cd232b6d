#pragma once

#include "league/SeasonContext.h"
#include "data/ResultSet.h"

#include <QDate>
#include <QString>
#include <QStringList>
#include <functional>

namespace zorvex {

class Connection;

// Counts, for each of the first 25 weeks (Monday to Sunday) of the season, how many games
// each team plays: one row per week (Week, Day, then one count per team).
class WeeklyScheduleCounter {
public:
    static constexpr int kWeeks = 25;
    static constexpr int kMaxTeams = 30;

    struct TeamSlot {
        QString name;
        QString code;
    };

    // Three letters for a team: the first three of its name in upper case, with a few
    // names of their own ("Golden State" is "GST").
    static QString teamCode(const QString& name);
    // The Monday that begins week 1 for a season starting on start (a Sunday start begins
    // with the Monday after it).
    static QDate firstMonday(const QDate& start);
    // Characters 3 and 4 of the season's team table name.
    static QString seasonNumber(const SeasonContext& season);

    static QStringList teamListText();
    static QStringList startDateText(const QString& seasonNumber);
    // Home (home = true) or away games per team in the week of monday, ordered by team name.
    static QStringList weekGamesText(const QString& seasonNumber, const QDate& monday, bool home);
    // The row of one week: its number, its Monday and the line of counts.
    static QStringList weekLine(int week, const QDate& monday, const QString& counts);
    // The week rows' text: one select per week joined by Union.
    static QStringList weeksText(const QList<QStringList>& weekLines);
    // The week's line of counts, one quoted number per team slot, home and away games added.
    static QString countsLine(const std::vector<TeamSlot>& slotList, const ResultSet& home, const ResultSet& away);

    explicit WeeklyScheduleCounter(Connection& read) : read_(read) {}

    // The team slots: the league's teams (at most 30) in name order; a smaller league has
    // fewer slots.
    std::vector<TeamSlot> teamSlots();
    // Counts the weeks; progress gets 4 per week done. An empty result when the season has no
    // game.
    ResultSet count(const SeasonContext& season, const std::vector<TeamSlot>& slotList,
                    const std::function<void(int)>& progress = {});

private:
    Connection& read_;
};

} // namespace zorvex
