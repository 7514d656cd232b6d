#pragma once

#include "league/SeasonContext.h"

#include <QString>
#include <QTemporaryDir>

namespace zorvex::testviews {

// A small league written by hand into a fresh league file, with numbers small enough to
// work out every expected value on paper.
//
// Teams (db1): 1 Boston (East), 2 O'Brien City (East), 3 Denver (West), 4 Utah (West),
// 5 All Stars (CONFERENCE -1).
// Seasons (db2): 1 "Season 2006-07" (ps01/ts01/ls01), 2 "Season 2007-08" (ps02/ts02/ls02).
// Games (sched, key: date, home-away, final):
//   season 1:  1: 2007-01-10 Boston-Denver 100-90        2: 2007-01-12 Denver-Boston 95-99
//   season 2:  3: 2008-01-05 Boston-O'Brien City 102-98  4: 2008-01-05 Denver-Utah 88-90 (no line row)
//              5: 2008-01-07 O'Brien City-Denver 110-105 after overtime (100-100, OT 10-5)
//              6: 2008-01-08 Utah-Boston 95-100         7: 2008-01-09 Denver-Boston 101-97 (push: Denver -4)
//              8: 2008-01-10 Boston-All Stars 120-110    9: 2008-01-12 Utah-O'Brien City, not played (STD 0)
// Players (plb): 101 Adam Archer, 102 Brian Blake, 103 Carl Cole (Boston); 201 Dan O'Dell,
// 202 Eric Evans (O'Brien City); 301 Frank Ford, 302 Gary Green (Denver); 303 Henry Hill
// (now Utah, played game 4 for Denver and game 6 for Utah); 401 Ivan Irons, 402 Jack Jones
// (Utah); 501 Kyle King (All Stars). Box-score names are "A.Archer" and so on.
// The league lives at root()/"Data [NBA]"/league.sqlite, with every index of the schema (the
// keys included) and the planner's statistics.
class HandFixture {
public:
    HandFixture();
    HandFixture(const HandFixture&) = delete;
    HandFixture& operator=(const HandFixture&) = delete;

    bool isValid() const { return dir_.isValid(); }
    QString root() const { return dir_.path(); }
    const QString& file() const { return file_; }
    // A second league, "WNBA", as a copy of the league file as it is now; false when it failed.
    bool copyAsWnba() const;

    // The season context as the season reload leaves it for season 1 or 2.
    static SeasonContext season(int index);

private:
    void fill();

    QTemporaryDir dir_;
    QString file_;
};

} // namespace zorvex::testviews
