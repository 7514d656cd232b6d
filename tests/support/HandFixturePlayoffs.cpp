/*
 * Writes a play-off season, key 3, into a hand-made league file. Each entry of the game table
 * becomes one schedule row and two team box-score rows, written through writeHandSeason's
 * statement runner inside one transaction. The scores come only from homeWins, and no line rows
 * are written.
 */
#include "support/HandFixturePlayoffs.h"

#include "support/HandSeasonWriter.h"

namespace zorvex::testviews {

namespace {

struct Game {
    int key;
    int home, away;
    bool homeWins;
};

// Boston 1, O'Brien City 2, Denver 3, Utah 4.
const Game kGames[] = {
    {10, 1, 2, true},  {11, 4, 3, true},  {12, 1, 2, true},  {13, 4, 3, true},  {14, 2, 1, true},
    {15, 3, 4, false}, {16, 2, 1, true},  {17, 3, 4, false}, {18, 1, 2, true},  {19, 2, 1, true},
    {20, 1, 2, true},  {21, 1, 4, true},  {22, 1, 4, false},
};

// A team box-score row: TGKEY, STEAMADR, VTEAMADR, four quarters, overtime, final, the rest.
QString teamRow(int key, int team, int opponent, int points)
{
    // The first three quarters are fixed at 25 and the fourth takes points minus 75, so 100 gives
    // 25 and 90 gives 15; points below 75 would make it negative.
    return QStringLiteral("INSERT INTO ts03 VALUES (%1,%2,%3,25,25,25,%4,0,%5,35,80,8,20,12,16,10,40,20,12,7,5,20)")
        .arg(key)
        .arg(team)
        .arg(opponent)
        .arg(points - 75)
        .arg(points);
}

} // namespace

void addPlayoffs(const QString& leagueFile)
{
    writeHandSeason(leagueFile, [](const HandStatement& exec) {
        exec("INSERT INTO db2 VALUES (3, 'Playoffs 2008', 'PO 2008', 'ps03', 'ts03', 'ls03')");
        for (const Game& g : kGames) {
            // The day is the key plus five, so keys 10 to 22 fall on 2008-04-15 to 2008-04-27,
            // always with two digits and in key order.
            exec(QStringLiteral("INSERT INTO sched VALUES (%1, 3, '2008-04-%2', %3, %4, 1, %3, %4)")
                         .arg(g.key)
                         .arg(g.key + 5)
                         .arg(g.home)
                         .arg(g.away));
            exec(teamRow(g.key, g.home, g.away, g.homeWins ? 100 : 90));
            exec(teamRow(g.key, g.away, g.home, g.homeWins ? 90 : 100));
        }
    });
}

} // namespace zorvex::testviews
