#pragma once

#include "league/SeasonContext.h"

#include <QString>

namespace zorvex::testviews {

// Adds a third regular season with every game on a line to a hand-made league file
// (HandFixture): db2 row 3 "Season 2008-09" (ps03/ts03/ls03). Boston's seven games, with its
// spread and the total line (home-away, final):
//   30 11-01 Boston-Denver 100-90,       -5,   190    (covers; on the total)
//   31 11-03 Utah-Boston 95-99,          -5,   200    (wins, fails to cover)
//   32 11-05 Boston-O'Brien City 104-108, -4,  210    (division game)
//   33 11-06 Denver-Boston 101-97,       +4,   200    (a push against the spread)
//   34 11-09 Boston-Utah 110-100,        -6,   205
//   35 11-11 O'Brien City-Boston 96-100, +2,   200    (an underdog's win, division game)
//   36 11-13 Boston-Denver 95-100,       +1.5, 195    (on the total)
// and two games without Boston: 37 11-02 O'Brien City-Denver 100-95 (O'Brien City -3, 195),
// 38 11-04 Denver-Utah 90-100 (Denver -2, 190).
void addLineSeason(const QString& leagueFile);

// The season context of that season, with every season of the league in its lists.
SeasonContext lineSeason();

} // namespace zorvex::testviews
