#pragma once

#include "league/HomeAway.h"
#include "league/LineFilters.h"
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
// The standings of the teams under a bettor's filters; over several seasons each season's games
// are read from its own tables and the table counts them together.
QStringList lineStandings(const SeasonContext& season, LineMeasure measure, Segment segment,
                          const StandingsFilter& filter, const LineFilters& filters);
QStringList lineStandings(const SeasonContext& season, LineMeasure measure, Segment segment, HomeAway homeAway,
                          const StandingsFilter& filter, Situation situation = Situation::Any);
// One team's games under the same filters, the latest first.
QStringList standingsGameList(const SeasonContext& season, const QString& team, Segment segment,
                              const LineFilters& filters);
QStringList standingsGameList(const SeasonContext& season, const QString& team, Segment segment, HomeAway homeAway,
                              Situation situation = Situation::Any);
// The box-score and line tables of the seasons a span reads, in season order: the shown season
// alone when the league's lists do not name it or its line tables.
struct SeasonTables {
    QString team;
    QString line;
};
QList<SeasonTables> seasonSpanTables(const SeasonContext& season, SeasonSpan span);
QStringList allSeasonHeadToHead(const QString& allTeamTables, const QString& leftTeam, const QString& rightTeam);

// ---- Team statistics and charts --------------------------------------------------------
QStringList teamAverages(const SeasonContext& season, HomeAway homeAway);
QStringList quarterAnalysis(const SeasonContext& season, bool halves, bool relative, HomeAway homeAway);
QStringList teamChart(const SeasonContext& season, const QString& team, Segment segment, HomeAway homeAway);

} // namespace zorvex
