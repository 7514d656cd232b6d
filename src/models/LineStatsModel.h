#pragma once

#include "data/ResultSet.h"
#include "league/HomeAway.h"
#include "league/LineQueries.h"
#include "league/SeasonContext.h"
#include "models/TeamChartSeries.h"

#include <QString>

#include <functional>

#include <vector>

namespace zorvex {

class Connection;

// What the line pages show, read from the season: the standings against the lines with each
// team's games and the head-to-head games of two teams, the teams' game averages, the quarter
// analysis and the team charts. Each result comes with its display formats and shaded columns;
// a season without tables gives empty results. Database errors go to the caller's command.
class LineStatsModel {
public:
    // The shade of the columns a page sets apart.
    static const QString kShade;

    // Told after each season's text of a span of several seasons: how many are read, of how many.
    using Progress = std::function<void(int done, int total)>;

    LineStatsModel(Connection& read, const SeasonContext& season, Progress progress = {})
        : read_(read), season_(season), progress_(std::move(progress))
    {
    }

    // Team, then games, wins, losses and pushes, the percentage, the average margin against the
    // line and two averages, the last four as "0.0" (zero reads "0.0").
    ResultSet standings(LineMeasure measure, Segment segment, const StandingsFilter& filter, const LineFilters& filters);
    // The team's games with their lines: lines as "0.#" for whole games, "#0.0" for parts of one.
    ResultSet gameList(const QString& team, Segment segment, const LineFilters& filters);
    // The games between two teams in every season; no fields at all when there is no season.
    ResultSet headToHead(const QString& leftTeam, const QString& rightTeam);
    // The teams' per-game averages, "#0.0", the shooting and line columns shaded.
    ResultSet teamAverages(HomeAway homeAway);
    // The quarter (or half) analysis, "#0.0", the margin and total of every segment shaded.
    ResultSet quarterAnalysis(bool halves, bool relative, HomeAway homeAway);
    // The last column of the quarter analysis: 20 with quarters, 12 with halves.
    static int quarterLastColumn(bool halves) { return halves ? 12 : 20; }
    // The chart of one team's games in a segment (see TeamChartSeries).
    TeamChartSeries teamChart(const QString& team, Segment segment, HomeAway homeAway, bool total, bool relative);

private:
    bool seasonShown() const { return !season_.SeasonTeamTable.isEmpty(); }
    std::vector<ResultSet> queryEach(const QList<QStringList>& texts);

    Connection& read_;
    const SeasonContext& season_;
    Progress progress_;
};

} // namespace zorvex
