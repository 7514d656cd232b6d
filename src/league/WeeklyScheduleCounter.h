#pragma once

#include "league/SeasonContext.h"
#include "data/ResultSet.h"

#include <QDate>
#include <QString>
#include <QStringList>
#include <functional>

namespace zorvex {

class Connection;

// Counts, for every week (Monday to Sunday) of the season from its first game through its
// last, how many games each team plays: one row per week (Week, Day, then one count per team).
class WeeklyScheduleCounter {
public:
    static constexpr int kMaxTeams = 30;
    using CodeOf = std::function<QString(const QString& name)>;

    struct TeamSlot {
        QString name;
        QString code;
    };

    // Three letters for a team: the first three of its name in upper case, with a few
    // names of their own ("Golden State" is "GST").
    static QString teamCode(const QString& name);
    // The Monday that begins week 1: the Monday of the week (Monday to Sunday) of the season's
    // first game, so that a season starting on a Sunday keeps that Sunday's games.
    static QDate firstMonday(const QDate& start);
    // The weeks from the one of firstMonday through the one of the last game (at least one).
    static int weekCount(const QDate& firstMonday, const QDate& lastGame);
    // The key of the codes: "CODE - Name" for every slot, comma-separated, perLine slots a line.
    static QStringList legendLines(const std::vector<TeamSlot>& slotList, int perLine);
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

    // The team slots: the league's teams (at most 30) in name order, each with the code
    // codeOf gives (teamCode when none is given); a smaller league has fewer slots.
    std::vector<TeamSlot> teamSlots(const CodeOf& codeOf = {});
    // Counts the weeks; progress goes from 0 to 100 as the weeks are done. An empty result when
    // the season has no game.
    ResultSet count(const SeasonContext& season, const std::vector<TeamSlot>& slotList,
                    const std::function<void(int)>& progress = {});

private:
    Connection& read_;
};

} // namespace zorvex
