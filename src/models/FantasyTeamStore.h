#pragma once

#include "league/SeasonContext.h"

#include <QString>
#include <QStringList>
#include <vector>

namespace zorvex {

class Connection;

// The user's fantasy teams in table fan: one row per player per team, in roster order; a team
// exists as long as it has rows. Reads go through the read connection, writes through the
// write connection. Database errors are thrown to the caller's command boundary.
class FantasyTeamStore {
public:
    struct Member {
        qint64 player = 0;
        bool reserve = false;
    };
    struct Team {
        QString name;
        std::vector<Member> members;
    };

    FantasyTeamStore(Connection& read, Connection& write) : read_(read), write_(write) {}

    // The league team's players as league list lines.
    QStringList leagueTeamLines(const SeasonContext& season, const QString& team);
    // The stored team as roster lines, in stored order. An id the league does not know (or
    // whose team is missing) gives an "unknown player" line that keeps its id.
    QStringList load(const QString& name);
    // Stores the roster lines under the name, one row per line in list order, all or nothing.
    void insert(const QString& name, const QStringList& lines);
    void remove(const QString& name);
    // Deletes the team and stores the lines under its name, all or nothing.
    void replace(const QString& name, const QStringList& lines);
    QStringList names();
    // Replaces every team stored under the league tag by the teams given, in one transaction.
    void replaceLeague(const QString& league, const std::vector<Team>& teams);

private:
    static std::vector<Member> members(const QStringList& lines);
    void insertMembers(const QString& name, const std::vector<Member>& members);

    Connection& read_;
    Connection& write_;
};

} // namespace zorvex
