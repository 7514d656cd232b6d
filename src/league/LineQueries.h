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
// The columns of the line standings of a measure: the team, games, wins, losses, pushes, the
// percentage, the average margin and the averages of the two sides.
QStringList lineStandingsFields(LineMeasure measure);
// The standings of the teams under a bettor's filters. One season: one text giving the standings.
// Several: one text per season giving each team's games, wins, losses and pushes and the sums
// and counts of the margin and of the two sides (Team, G, W, L, P, M, MN, A, AN, B, BN), which
// SeasonSpanResults adds up. One text joining every season would cost SQLite more at each part
// it holds: the per-game conditions open their tables again at each game, among every part's.
QList<QStringList> lineStandingsTexts(const SeasonContext& season, LineMeasure measure, Segment segment,
                                      const StandingsFilter& filter, const LineFilters& filters);
// The standings of the shown season.
QStringList lineStandings(const SeasonContext& season, LineMeasure measure, Segment segment, HomeAway homeAway,
                          const StandingsFilter& filter, Situation situation = Situation::Any);
// One team's games under the same filters, the latest first: one text per season of the span,
// each without repeated rows when there are several.
QList<QStringList> standingsGameListTexts(const SeasonContext& season, const QString& team, Segment segment,
                                          const LineFilters& filters);
// The team's games of the shown season.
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
