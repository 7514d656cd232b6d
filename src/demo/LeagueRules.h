#pragma once

#include <QDate>
#include <QString>
#include <QVector>

namespace zorvex {

// What makes the two demo leagues differ: game length, roster size, calendar, scoring level.
struct LeagueRules {
    QString league;             // "NBA" or "WNBA"
    int quarterMinutes = 12;
    int overtimeMinutes = 5;
    int rosterSize = 15;
    int fewestPlayed = 8;       // players who get minutes in one game, per team
    int mostPlayed = 13;
    double teamPoints = 112.0;  // expected points of an average team in regulation
    double quarterSigma = 5.4;
    double homeEdge = 3.0;      // points
    double strengthScale = 0.8;  // points of margin per point of team strength
    int seasonDays = 172;       // first to last regular-season day, breaks included
    int gamesPerTeam = 82;
    int exhibitionGames = 3;
    bool seasonCrossesYear = true;
    bool playoffsByConference = true;
    QVector<int> playoffRounds; // best-of lengths, first round first
    int heightShift = 0;        // centimetres taken off the men's heights
    bool women = false;

    int regulationMinutes() const { return 4 * quarterMinutes; }
    // Opening day of the regular season that starts in the given year.
    QDate openingDay(int year) const;
    // Days without games inside the regular season (the all-star break).
    bool isBreak(const QDate& opening, const QDate& day) const;
    QString seasonName(int year) const;
    QString seasonShortName(int year) const;
    QString playoffsName(int year) const;
    QString playoffsShortName(int year) const;
    // Calendar year in which the playoffs of the season opening in `year` are played.
    int playoffsYear(int year) const { return seasonCrossesYear ? year + 1 : year; }

    static LeagueRules forLeague(const QString& league);
};

} // namespace zorvex
