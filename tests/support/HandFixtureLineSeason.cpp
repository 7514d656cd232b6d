/*
 * Writes a third regular season, key 3, into a hand-made league file and gives its season context.
 * addLineSeason walks the game table once, turning each game into one schedule row, two team
 * box-score rows and two line rows through the statement runner that writeHandSeason supplies
 * inside its transaction. The table names in lineSeason's context are the ones addLineSeason
 * fills, so the context only matches a file that call has been run on.
 */
#include "support/HandFixtureLineSeason.h"

#include "support/HandSeasonWriter.h"

namespace zorvex::testviews {

namespace {

// One game, with both line values stored as whole tenths, so -50 is a 5-point favourite and 2050 a
// total of 205.
struct Game {
    int key;
    const char* day;
    int home, away;
    int homePoints, awayPoints;
    int homeSpread;  // tenths of a point
    int total;       // tenths of a point
};

// Boston 1, O'Brien City 2, Denver 3, Utah 4.
const Game kGames[] = {
    {30, "2008-11-01", 1, 3, 100, 90, -50, 1900},  {31, "2008-11-03", 4, 1, 95, 99, 50, 2000},
    {32, "2008-11-05", 1, 2, 104, 108, -40, 2100}, {33, "2008-11-06", 3, 1, 101, 97, -40, 2000},
    {34, "2008-11-09", 1, 4, 110, 100, -60, 2050}, {35, "2008-11-11", 2, 1, 96, 100, -20, 2000},
    {36, "2008-11-13", 1, 3, 95, 100, 15, 1950},   {37, "2008-11-02", 2, 3, 100, 95, -30, 1950},
    {38, "2008-11-04", 3, 4, 90, 100, -20, 1900},
};

// A team box-score row: the quarters share the final (the fourth takes the rest).
QString teamRow(int key, int team, int opponent, int points)
{
    // The first three quarters get the floor of a quarter of the final and the fourth takes the
    // rest, so 99 points gives 24, 24, 24 and 27 and the row still adds up to the final.
    const int quarter = points / 4;
    return QStringLiteral("INSERT INTO ts03 VALUES (%1,%2,%3,%4,%4,%4,%5,0,%6,35,80,8,20,12,16,10,40,20,12,7,5,20)")
        .arg(key)
        .arg(team)
        .arg(opponent)
        .arg(quarter)
        .arg(points - 3 * quarter)
        .arg(points);
}

} // namespace

void addLineSeason(const QString& leagueFile)
{
    writeHandSeason(leagueFile, [](const HandStatement& exec) {
        exec("INSERT INTO db2 VALUES (3, 'Season 2008-09', '2008-09', 'ps03', 'ts03', 'ls03')");
        for (const Game& g : kGames) {
            exec(QStringLiteral("INSERT INTO sched VALUES (%1, 3, '%2', %3, %4, 1, %3, %4)")
                         .arg(g.key)
                         .arg(QLatin1String(g.day))
                         .arg(g.home)
                         .arg(g.away));
            exec(teamRow(g.key, g.home, g.away, g.homePoints));
            exec(teamRow(g.key, g.away, g.home, g.awayPoints));
            // The away row carries the negated spread and the same total: for game 33, Denver gets
            // -40 and Boston +40, and Denver's 101-97 win by exactly 4 makes it a push.
            exec(QStringLiteral("INSERT INTO ls03 VALUES (%1, %2, %3, %4)").arg(g.key).arg(g.home).arg(g.homeSpread).arg(g.total));
            exec(QStringLiteral("INSERT INTO ls03 VALUES (%1, %2, %3, %4)").arg(g.key).arg(g.away).arg(-g.homeSpread).arg(g.total));
        }
    });
}

SeasonContext lineSeason()
{
    SeasonContext context;
    context.SeasonIndex = QStringLiteral("3");
    context.SeasonPlayerTable = QStringLiteral("ps03");
    context.SeasonTeamTable = QStringLiteral("ts03");
    context.SeasonLineTable = QStringLiteral("ls03");
    context.AllSeasonPlayerTables = QStringLiteral("ps01,ps02,ps03");
    context.AllSeasonTeamTables = QStringLiteral("ts01,ts02,ts03");
    context.AllSeasonLineTables = QStringLiteral("ls01,ls02,ls03");
    return context;
}

} // namespace zorvex::testviews
