#pragma once

#include <QString>

namespace zorvex::testviews {

// Adds a play-off season to a hand-made league file (HandFixture): db2 row 3 "Playoffs 2008"
// (ps03/ts03/ls03), after the regular season 2007-08, whose East standings are Boston,
// O'Brien City and whose West standings are Utah, Denver.
//
// Round 1, East: Boston (home court) - O'Brien City 4-3, keys 10, 12, 14, 16, 18, 19, 20:
//   at Boston 10 (W), 12 (W), 18 (W), 20 (W); at O'Brien City 14 (L), 16 (L), 19 (L).
// Round 1, West: Utah (home court) - Denver 4-0, keys 11, 13 at Utah, 15, 17 at Denver.
// Final: Boston (home court) - Utah 1-1, keys 21 (Boston wins), 22 (Utah wins), both at Boston.
// Every home win is 100-90, every road win 90-100 (home-road).
void addPlayoffs(const QString& leagueFile);

} // namespace zorvex::testviews
