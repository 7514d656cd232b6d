#pragma once

#include "league/HomeAway.h"
#include "league/SeasonContext.h"

#include <QString>
#include <QStringList>

namespace zorvex {

// The query texts of the betting-line analytics, line by line: the line standings and their
// game lists, the team statistics, the quarter analysis and the team charts. The standings, their
// game lists, the team statistics and the quarter analysis count the games between two teams
// of the league only: the exhibition team (conference -1) is not in them.

// The part of a game a measure reads.
enum class Segment { Q1 = 0, Q2 = 1, Q3 = 2, Q4 = 3, Half1 = 4, Half2 = 5, Game = 6 };

enum class LineMeasure { WinLoss, Spread, Total };
struct StandingsFilter {
    enum class Kind { AllTeams, East, West, ConferenceOfTeam };
    Kind kind = Kind::AllTeams;
    QString team;  // for ConferenceOfTeam
};
// The situation filter: days of rest before a game are the days since the team's previous game of
// the season less one (0 for the second game of a back-to-back); a season's first game has none
// and is kept only by Any.
enum class RestDays { Any = 0, None = 1, ThreeOrMore = 2 };
QStringList lineStandings(const SeasonContext& season, LineMeasure measure, Segment segment, HomeAway homeAway,
                          const StandingsFilter& filter, RestDays rest = RestDays::Any);
QStringList standingsGameList(const SeasonContext& season, const QString& team, Segment segment, HomeAway homeAway,
                              RestDays rest = RestDays::Any);
QStringList allSeasonHeadToHead(const QString& allTeamTables, const QString& leftTeam, const QString& rightTeam);

// ---- Team statistics and charts --------------------------------------------------------
QStringList teamAverages(const SeasonContext& season, HomeAway homeAway);
QStringList quarterAnalysis(const SeasonContext& season, bool halves, bool relative, HomeAway homeAway);
QStringList teamChart(const SeasonContext& season, const QString& team, Segment segment, HomeAway homeAway);

} // namespace zorvex
