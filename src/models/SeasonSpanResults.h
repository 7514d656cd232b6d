#pragma once

#include "data/ResultSet.h"
#include "league/LineQueries.h"

#include <vector>

namespace zorvex {

// The line views over several seasons, put together from one result per season.
class SeasonSpanResults {
public:
    // The standings from each season's sums of every team (the fields lineStandingsTexts gives
    // several seasons), as the one season's text gives them: lineStandingsFields, a sum of no
    // value and an average of none Null, the best share of wins first, teams of an equal share
    // by name.
    static ResultSet standings(const std::vector<ResultSet>& seasonSums, LineMeasure measure);
    // The games of every season, the latest game (the highest key) first.
    static ResultSet gameList(const std::vector<ResultSet>& seasons);
};

} // namespace zorvex
