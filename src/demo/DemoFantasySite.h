#pragma once

#include <QString>

namespace zorvex {

// A small fantasy site of the demo, so that the league import can be tried without the
// internet: under "<root>/pages/fantasy/nba/" a start page, and per demo league a league page
// and twelve team pages in the form the import reads (a team selector with the team selected,
// player links "/nba/players/<id>", the bench after the first "BN" slot), filled with that
// league's players. The demo refresh server serves "<root>/pages/", where the fantasy-site
// address of the demo's settings points.
class DemoFantasySite {
public:
    static constexpr int kTeams = 12;
    static constexpr int kRosterSize = 13;
    static constexpr int kBenchSize = 3;

    // The league number of the site's pages for a league ("NBA" 1001, "WNBA" 2001).
    static int leagueNumber(const QString& league);
    // Writes the pages of the league from its finished league file; throws std::runtime_error
    // when a page cannot be written (DatabaseError when the file cannot be read).
    static void write(const QString& dataRoot, const QString& league, const QString& leagueFile);
};

} // namespace zorvex
