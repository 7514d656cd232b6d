#pragma once

#include "league/HomeAway.h"

#include <optional>

namespace zorvex {

// The situation of a game for the team: days of rest before it (the days since the team's
// previous game of the season less one: 0 for the second game of a back-to-back; a season's
// first game has none), the result of the team's previous game of the season (outright or
// against its whole-game spread), or the opponent: of the team's own conference or division, or
// above .500 (more wins than losses in the season before the day of the game). The values are
// the items of the situation choosers.
enum class Situation {
    Any = 0,
    NoRest = 1,
    LongRest = 2,  // three days of rest or more
    AfterWin = 3,
    AfterLoss = 4,
    AfterCover = 5,
    AfterFailedCover = 6,
    OwnConference = 7,
    OwnDivision = 8,
    AboveHalf = 9,
};

// The team's side of the spread: favourite (a negative spread) or underdog (a positive one); a
// pick'em game is neither.
enum class LineRole { Any = 0, Favourite = 1, Underdog = 2 };

// The team's form: every game of the season, or only its last five or ten games against teams
// of the league.
enum class LineForm { Season = 0, Last5 = 1, Last10 = 2 };

// The seasons a table reads: the shown one, the shown one and the two before it, or every season.
enum class SeasonSpan { This = 0, Last3 = 1, All = 2 };

// The team's spread between two bounds, both included, in points.
struct SpreadRange {
    double from = 0;
    double to = 0;
};

// What a bettor narrows the line standings and their game lists to.
struct LineFilters {
    HomeAway homeAway = HomeAway::All;
    Situation situation = Situation::Any;
    LineRole role = LineRole::Any;
    std::optional<SpreadRange> spread;
    LineForm form = LineForm::Season;
    SeasonSpan seasons = SeasonSpan::This;

    // True when the team's own line of the game is read by a condition.
    bool readsLine() const { return role != LineRole::Any || spread.has_value(); }
};

} // namespace zorvex
