// Checks the demo leagues with SQL on generated files: teams, seasons, schedule, box scores
// that add up, lines, trades, players, the rows for the views, and determinism.
#include "cli/Commands.h"
#include "data/Schema.h"
#include "demo/DemoGenerator.h"
#include "data/LeagueDatabase.h"
#include "data/ResultSet.h"
#include "demo/TeamCatalog.h"
#include "league/PlayerQueries.h"
#include "support/DemoLeagues.h"

#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTextStream>
#include <gtest/gtest.h>

using namespace zorvex;
using namespace zorvex::testdemo;

namespace {

const QDate kDecember(2026, 12, 12); // NBA season in progress, WNBA between seasons
const QDate kJuly(2026, 7, 10);      // WNBA season in progress, NBA between seasons
const QDate kMay(2026, 5, 2);        // NBA playoffs in progress

const BuiltDemo& december() { return demoFor(kDecember, 2); }
const BuiltDemo& july() { return demoFor(kJuly, 2); }
const BuiltDemo& may() { return demoFor(kMay, 1); }

// The prefix is followed by the season padded with zeros to two digits, so ("ps", 3) gives "ps03"
// and ("ls", 12) gives "ls12". The width is only a minimum, so season 100 would give "ps100".
QString tableName(const char* prefix, int season) { return QStringLiteral("%1%2").arg(QLatin1String(prefix)).arg(season, 2, 10, QLatin1Char('0')); }

// Seasons of db2 in row order: (SInDEX, SNAME).
QVector<QStringList> seasonRows(const SqliteFile& db) { return db.rows("SELECT SInDEX, SNAME FROM db2 ORDER BY rowid"); }

// Each rule that brokenBoxScoreRules reports as broken becomes its own non-fatal failure, so one
// run shows every broken rule and the test goes on. Callers pass 48 and 13 for the NBA and 40 and
// 12 for the WNBA.
void expectSoundBoxScores(const SqliteFile& db, int season, int regulation, int mostPlayers)
{
    for (const QString& rule : brokenBoxScoreRules(db, season, regulation, mostPlayers)) ADD_FAILURE() << rule.toStdString();
}

} // namespace

TEST(DemoLeagueTeams, NbaHasThirtyTeamsInSixDivisionsAndOneOutsideTeam)
{
    SqliteFile db(december().file("NBA"));
    // CONFERENCE <> -1 leaves out the outside team. The rows are ordered by DIVISION and then by
    // name, which is why expected lists five sorted names per division in DIVISION order.
    const QVector<QStringList> tiles =
        db.rows("SELECT TNAME, CONFERENCE, DIVISION FROM db1 WHERE CONFERENCE <> -1 ORDER BY DIVISION, TNAME");
    const QStringList expected = {
        "Golden State", "LA Clippers", "LA Lakers", "Phoenix",     "Sacramento", // Pacific
        "Denver",       "Minnesota",   "Portland",  "Seattle",     "Utah",       // Northwest
        "Dallas",       "Houston",     "Memphis",   "New Orleans", "San Antonio", // Southwest
        "Atlanta",      "Charlotte",   "Miami",     "Orlando",     "Washington", // Southeast
        "Chicago",      "Cleveland",   "Detroit",   "Indiana",     "Milwaukee",  // Central
        "Boston",       "New Jersey",  "New York",  "Philadelphia", "Toronto",   // Atlantic
    };
    ASSERT_EQ(tiles.size(), 30);
    for (int i = 0; i < 30; ++i) {
        EXPECT_EQ(tiles[i][0], expected[i]);
        // The first fifteen rows, which are the first three divisions, must be conference 0 and
        // the other fifteen conference 1.
        EXPECT_EQ(tiles[i][1].toInt(), i < 15 ? 0 : 1) << expected[i].toStdString();
    }
    EXPECT_EQ(db.number("SELECT count(DISTINCT DIVISION) FROM db1 WHERE CONFERENCE <> -1"), 6);
    // The team list (table order) is in ascending name order, as the schedule counter walks it.
    const QVector<QStringList> list = db.rows("SELECT TNAME FROM db1 WHERE CONFERENCE <> -1 ORDER BY rowid");
    // Strict less-than also fails on two teams with the same name.
    for (int i = 1; i < list.size(); ++i) EXPECT_LT(list[i - 1][0], list[i][0]);
    // Keys index the logo lists: 1 upward without gaps.
    EXPECT_EQ(db.number("SELECT count(DISTINCT BTADR) FROM db1"), db.number("SELECT count(*) FROM db1"));
    EXPECT_EQ(db.number("SELECT min(BTADR) FROM db1"), 1);
    EXPECT_EQ(db.number("SELECT max(BTADR) FROM db1"), db.number("SELECT count(*) FROM db1"));
    // One team outside the conferences, with exhibition games that have box scores.
    EXPECT_EQ(db.number("SELECT count(*) FROM db1 WHERE CONFERENCE = -1"), 1);
    // The key is kept as text so it can be spliced straight into the SQL below.
    const QString guest = db.text("SELECT BTADR FROM db1 WHERE CONFERENCE = -1");
    // In the December NBA build, rows 1 and 3 of db2 are the regular seasons and row 2 is the
    // playoffs.
    for (int season : {1, 3}) {
        const qint64 games = db.number(QStringLiteral("SELECT count(*) FROM sched WHERE Season = %1 AND (HTEAMADR = %2 OR ATEAMADR = %2)")
                                           .arg(season).arg(guest));
        EXPECT_GE(games, 2) << "season " << season;
        EXPECT_LE(games, 5) << "season " << season;
    }
    // Rows in ts01 show that the outside team's exhibition games carry box scores and not only
    // schedule entries.
    EXPECT_GT(db.number("SELECT count(*) FROM ts01 WHERE STEAMADR = " + guest), 0);
}

TEST(DemoLeagueTeams, TheOutsideTeamPlaysAsAnAllStarSquadOfLeaguePlayers)
{
    for (const BuiltDemo* demo : {&december(), &july()}) {
        for (const char* league : {"NBA", "WNBA"}) {
            SqliteFile db(demo->file(league));
            const QString guest = db.text("SELECT BTADR FROM db1 WHERE CONFERENCE = -1");
            // The outside team has no plb players of its own. All its players are borrowed from
            // other teams.
            EXPECT_EQ(db.number("SELECT count(*) FROM plb WHERE PTADR = " + guest), 0) << league;
            for (const QStringList& season : seasonRows(db)) {
                const QString ps = tableName("ps", season[0].toInt());
                const QString where = " FROM " + ps + " WHERE PTEAMADR = " + guest;
                // A season with no row for the outside team, such as a playoff season, is skipped
                // rather than failing the checks below.
                if (db.number("SELECT count(*)" + where) == 0) continue; // playoffs, or before the exhibitions
                // Each exhibition game: the best player of every other league team, at most twelve,
                // never one of the host's; each one's plb row keeps a league team.
                EXPECT_EQ(db.number("SELECT count(*) FROM (SELECT PGKey, count(*) c, count(DISTINCT PADR) d" + where +
                                    " GROUP BY PGKey) WHERE c <> d OR c < 8 OR c > 12"),
                          0)
                    << league << " " << season[1].toStdString();
                // No player in the outside team's rows may have a plb team whose conference is -1.
                // Each must still belong to a league team.
                EXPECT_EQ(db.number("SELECT count(*) FROM " + ps + " p JOIN plb ON BADR = PADR JOIN db1 ON BTADR = PTADR"
                                    " WHERE PTEAMADR = " + guest + " AND CONFERENCE = -1"),
                          0);
                // h pairs each of the outside team's rows with the rows, in the same game, of the
                // team named by its WTEAMADR. Any match means a borrowed player whose plb team is
                // that very team.
                EXPECT_EQ(db.number("SELECT count(*) FROM " + ps + " g JOIN " + ps + " h ON h.PGKey = g.PGKey"
                                    " AND h.PTEAMADR = g.WTEAMADR JOIN plb ON BADR = g.PADR WHERE g.PTEAMADR = " + guest +
                                    " AND PTADR = h.PTEAMADR"),
                          0)
                    << "an all-star of the host team";
                // They are real league players: their other games of the season are for league teams.
                EXPECT_EQ(db.number("SELECT count(DISTINCT PADR)" + where + " AND PADR NOT IN (SELECT PADR FROM " + ps +
                                    " WHERE PTEAMADR <> " + guest + ")"),
                          0)
                    << league << " " << season[1].toStdString();
            }
        }
    }
    // The league player table of the season in progress is topped by a player of many games.
    LeagueDatabase league(december().root, QStringLiteral("NBA"));
    // SQLite column names ignore case, so "SIndex" here finds the SInDEX column of db2.
    const QString newest = tableName("ps", int(league.read().query("Select max(SIndex) from db2").value(0, 0).toInt()));
    ResultSet table = league.read().query(PlayerQueries::playerTable(newest));
    ASSERT_GT(table.rowCount(), 300);
    // The table is sorted on c13 descending, and the top row's c3 must exceed 10.
    table.sort(QStringLiteral("c13 DESC"));
    EXPECT_GT(table.value(0, "c3").toInt(), 10) << table.value(0, "c1").toString().toStdString();
    // The value is trimmed before comparing, so padding cannot hide a "World Select" row.
    for (int r = 0; r < table.rowCount(); ++r)
        EXPECT_NE(table.value(r, "c2").toString().trimmed(), QStringLiteral("World Select"));
}

TEST(DemoLeagueTeams, WnbaHasThirteenOrFourteenTeamsInOneDivision)
{
    SqliteFile db(december().file("WNBA"));
    const qint64 teams = db.number("SELECT count(*) FROM db1 WHERE CONFERENCE <> -1");
    EXPECT_GE(teams, 13);
    EXPECT_LE(teams, 14);
    EXPECT_EQ(db.number("SELECT count(DISTINCT DIVISION) FROM db1 WHERE CONFERENCE <> -1"), 1);
    // Even with a single division, conference values other than -1, 0 and 1 are not allowed, and
    // both 0 and 1 must be used.
    EXPECT_EQ(db.number("SELECT count(*) FROM db1 WHERE CONFERENCE NOT IN (-1, 0, 1)"), 0);
    EXPECT_GT(db.number("SELECT count(*) FROM db1 WHERE CONFERENCE = 0"), 0);
    EXPECT_GT(db.number("SELECT count(*) FROM db1 WHERE CONFERENCE = 1"), 0);
}

TEST(DemoLeagueSeasons, RowsAreNumberedAndNamedWithPlayoffsAfterEachFinishedSeason)
{
    struct Case {
        const BuiltDemo* demo;
        const char* league;
        QStringList names;
    };
    // Names are listed in rowid order. A playoffs row follows only a regular season that has
    // finished, which is why the December NBA ends on the season in progress and the December WNBA
    // ends on its playoffs.
    const Case cases[] = {
        {&december(), "NBA", {"Сезон 2025-2026", "Playoffs 2026", "Сезон 2026-2027"}},
        {&december(), "WNBA", {"Сезон 2025", "Playoffs 2025", "Сезон 2026", "Playoffs 2026"}},
        {&july(), "NBA", {"Сезон 2024-2025", "Playoffs 2025", "Сезон 2025-2026", "Playoffs 2026"}},
        {&july(), "WNBA", {"Сезон 2025", "Playoffs 2025", "Сезон 2026"}},
        {&may(), "NBA", {"Сезон 2025-2026", "Playoffs 2026"}},
    };
    for (const Case& c : cases) {
        SqliteFile db(c.demo->file(c.league));
        const QVector<QStringList> rows =
            db.rows("SELECT SInDEX, SNAME, SName_s, SPB, STB, SLB FROM db2 ORDER BY rowid");
        ASSERT_EQ(rows.size(), c.names.size()) << c.league;
        for (int i = 0; i < rows.size(); ++i) {
            // SInDEX must equal the position in rowid order, counted from 1.
            const int index = i + 1;
            EXPECT_EQ(rows[i][0].toInt(), index);
            EXPECT_EQ(rows[i][1], c.names[i]) << c.league;
            EXPECT_FALSE(rows[i][2].isEmpty());
            EXPECT_LE(rows[i][2].size(), 8);
            // For row 3, the three names must be ps03, ts03 and ls03. The loop at 219 then checks
            // that each of these tables exists.
            EXPECT_EQ(rows[i][3], tableName("ps", index));
            EXPECT_EQ(rows[i][4], tableName("ts", index));
            EXPECT_EQ(rows[i][5], tableName("ls", index));
            for (int t = 3; t <= 5; ++t)
                EXPECT_EQ(db.number("SELECT count(*) FROM sqlite_master WHERE type = 'table' AND name = '" + rows[i][t] + "'"), 1);
            EXPECT_GT(db.number(QStringLiteral("SELECT count(*) FROM sched WHERE Season = %1").arg(index)), 0);
        }
        // A schedule row whose Season is not an SInDEX in db2 would be left without a season.
        EXPECT_EQ(db.number("SELECT count(*) FROM sched WHERE Season NOT IN (SELECT SInDEX FROM db2)"), 0);
    }
}

TEST(DemoLeagueSeasons, TheNewestSeasonIsInProgressOnToday)
{
    SqliteFile nba(december().file("NBA"));
    const QString newest = nba.text("SELECT max(SInDEX) FROM db2");
    // The season in progress needs both more than 300 rows with STD = 1 and more than 500 games
    // dated on or after the demo's today.
    EXPECT_GT(nba.number("SELECT count(*) FROM sched WHERE STD = 1 AND Season = " + newest), 300);
    EXPECT_GT(nba.number("SELECT count(*) FROM sched WHERE GDate >= '2026-12-12' AND Season = " + newest), 500);
    // Games dated today or later must belong only to the newest season.
    EXPECT_EQ(nba.number("SELECT count(*) FROM sched WHERE GDate >= '2026-12-12' AND Season <> " + newest), 0);
    // Seasons run from late October to mid April.
    EXPECT_EQ(nba.text("SELECT min(GDate) > '2026-10-01' AND min(GDate) < '2026-10-27' FROM sched WHERE Season = " + newest), "1");
    EXPECT_EQ(nba.text("SELECT max(GDate) > '2027-04-01' AND max(GDate) < '2027-04-20' FROM sched WHERE Season = " + newest), "1");
    SqliteFile wnba(july().file("WNBA"));
    const QString summer = wnba.text("SELECT max(SInDEX) FROM db2");
    // The WNBA season in progress in the July build must lie wholly within May to September, with
    // more than 50 games still to come after 10 July.
    EXPECT_EQ(wnba.text("SELECT min(GDate) >= '2026-05-01' AND max(GDate) <= '2026-09-30' FROM sched WHERE Season = " + summer), "1");
    EXPECT_GT(wnba.number("SELECT count(*) FROM sched WHERE GDate >= '2026-07-10' AND Season = " + summer), 50);
}

TEST(DemoLeagueSchedule, KeysRiseWithTheDateAcrossAllSeasonsFromOne)
{
    for (const char* league : {"NBA", "WNBA"}) {
        SqliteFile db(december().file(league));
        // Together with the next two checks, this forces GKey to run exactly from 1 to the number
        // of schedule rows, with no gaps or repeats.
        EXPECT_EQ(db.number("SELECT count(*) FROM sched WHERE GKey = 1"), 1) << league;
        EXPECT_EQ(db.number("SELECT count(DISTINCT GKey) FROM sched"), db.number("SELECT count(*) FROM sched"));
        EXPECT_EQ(db.number("SELECT max(GKey) FROM sched"), db.number("SELECT count(*) FROM sched"));
        // Each key is compared with the next one. A step back in date or in season anywhere breaks
        // the rule that keys follow time through all seasons.
        EXPECT_EQ(db.number("SELECT count(*) FROM sched a JOIN sched b ON b.GKey = a.GKey + 1"
                            " WHERE b.GDate < a.GDate OR b.Season < a.Season"),
                  0)
            << league;
        // The name columns must equal the key columns, and no team may be both home and away in
        // the same game.
        EXPECT_EQ(db.number("SELECT count(*) FROM sched WHERE HTeam <> HTEAMADR OR ATeam <> ATEAMADR OR HTEAMADR = ATEAMADR"), 0);
        EXPECT_EQ(db.number("SELECT count(*) FROM sched WHERE HTEAMADR NOT IN (SELECT BTADR FROM db1)"
                            " OR ATEAMADR NOT IN (SELECT BTADR FROM db1)"),
                  0);
        // Several games a day, no team twice a day.
        EXPECT_EQ(db.number("SELECT count(*) FROM sched a JOIN sched b ON a.GDate = b.GDate AND a.GKey < b.GKey"
                            " WHERE a.HTEAMADR IN (b.HTEAMADR, b.ATEAMADR) OR a.ATEAMADR IN (b.HTEAMADR, b.ATEAMADR)"),
                  0)
            << league;
        // The busiest single day must hold at least 8 games in the NBA and 4 in the WNBA.
        const qint64 busiest = db.number("SELECT max(c) FROM (SELECT count(*) c FROM sched GROUP BY GDate)");
        EXPECT_GE(busiest, QLatin1String(league) == QLatin1String("NBA") ? 8 : 4) << league;
    }
}

TEST(DemoLeagueSchedule, EveryTeamPlaysItsFullRegularSeasonHalfAtHome)
{
    struct Case {
        const char* league;
        int games, teams;
        int shortest, longest; // days from the first to the last regular game
    };
    // The WNBA case fixes 13 teams for the December build, although the team-count test allows 14.
    // Its day window is narrower than the NBA's.
    for (const Case& c : {Case{"NBA", 82, 30, 155, 180}, Case{"WNBA", 44, 13, 100, 125}}) {
        SqliteFile db(december().file(c.league));
        for (const QStringList& season : seasonRows(db)) {
            // Only regular seasons are counted, which are the rows whose name starts with "Сезон".
            if (!season[1].startsWith(QStringLiteral("Сезон"))) continue;
            // Both teams must be league teams, so exhibitions against the outside team do not
            // count toward the totals.
            const QString regular = QStringLiteral(
                "FROM sched WHERE Season = %1 AND HTEAMADR IN (SELECT BTADR FROM db1 WHERE CONFERENCE <> -1)"
                " AND ATEAMADR IN (SELECT BTADR FROM db1 WHERE CONFERENCE <> -1)").arg(season[0]);
            // Each game involves two teams. The NBA must have 82 × 30 / 2 = 1230 games and the
            // WNBA 44 × 13 / 2 = 286.
            EXPECT_EQ(db.number("SELECT count(*) " + regular), c.games * c.teams / 2) << c.league;
            const QVector<QStringList> perTeam = db.rows(
                "SELECT BTADR, (SELECT count(*) " + regular + " AND HTEAMADR = BTADR), (SELECT count(*) " + regular +
                " AND ATEAMADR = BTADR) FROM db1 WHERE CONFERENCE <> -1");
            ASSERT_EQ(perTeam.size(), c.teams);
            for (const QStringList& team : perTeam) {
                // Each team must play exactly half its games at home and half away: 41 and 41 in
                // the NBA, 22 and 22 in the WNBA.
                EXPECT_EQ(team[1].toInt(), c.games / 2) << c.league << " team " << team[0].toStdString();
                EXPECT_EQ(team[2].toInt(), c.games / 2) << c.league << " team " << team[0].toStdString();
            }
            // julianday turns the first and last dates into day numbers, and the difference is cut
            // to a whole number of days.
            const qint64 days = db.number("SELECT CAST(julianday(max(GDate)) - julianday(min(GDate)) AS INTEGER) " + regular);
            EXPECT_GE(days, c.shortest) << c.league;
            EXPECT_LE(days, c.longest) << c.league;
        }
    }
}

TEST(DemoLeagueSchedule, PlayoffsAreSeriesOfTheBestTeamsAfterTheirSeason)
{
    SqliteFile db(july().file("NBA"));
    // In the July NBA build, rows 2 and 4 are playoffs, and each is checked against the regular
    // season just before it.
    for (int playoffs : {2, 4}) {
        const QString p = QString::number(playoffs), regular = QString::number(playoffs - 1);
        EXPECT_GT(db.text("SELECT min(GDate) FROM sched WHERE Season = " + p),
                  db.text("SELECT max(GDate) FROM sched WHERE Season = " + regular));
        // 16 teams, 15 series of four to seven games.
        EXPECT_EQ(db.number("SELECT count(DISTINCT HTEAMADR) FROM sched WHERE Season = " + p), 16);
        // Fifteen series of four to seven games each give 15 × 4 = 60 up to 15 × 7 = 105 games.
        const qint64 games = db.number("SELECT count(*) FROM sched WHERE Season = " + p);
        EXPECT_GE(games, 60);
        EXPECT_LE(games, 105);
        // Each pairing meets in one series: the winner has four wins against that opponent.
        EXPECT_EQ(db.number("SELECT count(*) FROM (SELECT min(HTEAMADR, ATEAMADR) a, max(HTEAMADR, ATEAMADR) b,"
                            " count(*) g FROM sched WHERE Season = " + p + " GROUP BY a, b) WHERE g < 4 OR g > 7"),
                  0);
        EXPECT_EQ(db.number("SELECT count(*) FROM (SELECT min(HTEAMADR, ATEAMADR) a, max(HTEAMADR, ATEAMADR) b"
                            " FROM sched WHERE Season = " + p + " GROUP BY a, b)"),
                  15);
        expectSoundBoxScores(db, playoffs, 48, 13);
    }
}

TEST(DemoLeagueBoxScores, EverySeasonAddsUp)
{
    // Every season row of all three builds, in both leagues, is checked, using 40 and 12 for the
    // WNBA and 48 and 13 for the NBA.
    for (const BuiltDemo* demo : {&december(), &july(), &may()}) {
        for (const char* league : {"NBA", "WNBA"}) {
            SqliteFile db(demo->file(league));
            const bool women = QLatin1String(league) == QLatin1String("WNBA");
            for (const QStringList& season : seasonRows(db))
                expectSoundBoxScores(db, season[0].toInt(), women ? 40 : 48, women ? 12 : 13);
        }
    }
}

TEST(DemoLeagueBoxScores, SomeGamesGoToOvertimeAndTeamsScoreLikeARealLeague)
{
    SqliteFile db(december().file("NBA"));
    // ts01 holds one row per team per game, so halving its count gives the number of games.
    const qint64 games = db.number("SELECT count(*) FROM ts01") / 2;
    const qint64 overtime = db.number("SELECT count(DISTINCT TGKEY) FROM ts01 WHERE sOT > 0");
    // Integer division sets the bounds: 1230 games would need more than 24 and fewer than 147
    // overtime games.
    EXPECT_GT(overtime, games * 2 / 100);
    EXPECT_LT(overtime, games * 12 / 100);
    // Double overtime happens too: 290 minutes.
    EXPECT_GT(db.number("SELECT count(*) FROM (SELECT sum(Mins) m FROM ps01 GROUP BY PGKey, PTEAMADR) WHERE m >= 290"), 0);
    const double points = db.text("SELECT avg(sFnl) FROM ts01").toDouble();
    EXPECT_GT(points, 100.0);
    EXPECT_LT(points, 125.0);
    // Multiplying by 1.0 makes SQLite divide as real numbers. Integer division would give 0 here.
    const double threes = db.text("SELECT 1.0 * sum(STGM) / sum(STGA) FROM ts01").toDouble();
    EXPECT_GT(threes, 0.30);
    EXPECT_LT(threes, 0.42);
    SqliteFile wnba(december().file("WNBA"));
    const double women = wnba.text("SELECT avg(sFnl) FROM ts01").toDouble();
    EXPECT_GT(women, 72.0);
    EXPECT_LT(women, 92.0);
}

TEST(DemoLeagueBoxScores, StrengthHomeEdgeAndStarsDriveTheNumbers)
{
    SqliteFile db(december().file("NBA"));
    // Home teams win more than half their games, favourites of the line more still.
    const double home = db.text("SELECT avg(h.sFnl > a.sFnl) FROM sched, ts01 h, ts01 a WHERE h.TGKEY = GKey"
                                " AND a.TGKEY = GKey AND h.STEAMADR = HTEAMADR AND a.STEAMADR = ATEAMADR").toDouble();
    EXPECT_GT(home, 0.52);
    EXPECT_LT(home, 0.70);
    // Lines are stored as ten times the points, so GFora < -30 takes teams favoured by more than
    // three points. i is the line's team and j is its opponent.
    const double favourites = db.text("SELECT avg(i.sFnl > j.sFnl) FROM ls01, ts01 i, ts01 j WHERE LGkey = i.TGKEY"
                                      " AND j.TGKEY = LGkey AND i.STEAMADR = LSTEAMADR AND j.VTEAMADR = LSTEAMADR"
                                      " AND GFora < -30").toDouble();
    EXPECT_GT(favourites, home);
    // Good teams win more: the records spread like a real league's.
    const QVector<QStringList> wins = db.rows("SELECT sum(i.sFnl > j.sFnl) w FROM ts01 i JOIN ts01 j ON i.TGKEY = j.TGKEY"
                                              " AND j.VTEAMADR = i.STEAMADR JOIN db1 ON BTADR = i.STEAMADR"
                                              " WHERE CONFERENCE <> -1 GROUP BY i.STEAMADR ORDER BY w");
    // Wins are ordered ascending, so the last row minus the first is the gap between the best and
    // the worst league team, which must be at least 20.
    EXPECT_GE(wins.last()[0].toInt() - wins.first()[0].toInt(), 20);
    // Stars score more: the best scorer scores several times what the median regular scores.
    const QVector<QStringList> scorers =
        db.rows("SELECT avg(Pts) FROM ps01 GROUP BY PADR HAVING count(*) >= 40 ORDER BY avg(Pts) DESC");
    ASSERT_GT(scorers.size(), 100);
    // The list is sorted descending, so the row at size / 2 is the median.
    const double best = scorers.first()[0].toDouble(), median = scorers[scorers.size() / 2][0].toDouble();
    EXPECT_GT(best, 22.0);
    EXPECT_LT(best, 40.0);
    EXPECT_GT(best, 2.5 * median);
}

TEST(DemoLeagueLines, SpreadsAreOppositeHalfPointsAndTotalsShared)
{
    for (const char* league : {"NBA", "WNBA"}) {
        SqliteFile db(december().file(league));
        for (const QStringList& season : seasonRows(db)) {
            const QString ls = tableName("ls", season[0].toInt()), ts = tableName("ts", season[0].toInt());
            // Values are in tenths, so a multiple of 5 is a whole or a half point. For example,
            // -35 stands for -3.5.
            EXPECT_EQ(db.number("SELECT count(*) FROM " + ls + " WHERE GFora % 5 <> 0 OR GTotal % 5 <> 0 OR GTotal <= 0"), 0);
            // Each game must have exactly two ls rows, with spreads that cancel out (such as -35
            // and +35) and one shared total.
            EXPECT_EQ(db.number("SELECT count(*) FROM (SELECT LGkey, count(*) c, sum(GFora) s, min(GTotal) lo, max(GTotal) hi"
                                " FROM " + ls + " GROUP BY LGkey) WHERE c <> 2 OR s <> 0 OR lo <> hi"),
                      0);
            EXPECT_EQ(db.number("SELECT count(*) FROM " + ls + " l JOIN sched ON GKey = LGkey"
                                " WHERE LSTEAMADR NOT IN (HTEAMADR, ATEAMADR)"),
                      0);
            // Near what the teams score.
            const double line = db.text("SELECT avg(GTotal) / 10.0 FROM " + ls).toDouble();
            const double scored = db.text("SELECT 2 * avg(sFnl) FROM " + ts).toDouble();
            EXPECT_NEAR(line, scored, 8.0) << league << " season " << season[0].toStdString();
        }
    }
}

TEST(DemoLeagueLines, SomeGamesPushAndAFewHaveNoLine)
{
    SqliteFile db(december().file("NBA"));
    // A spread push is a team's score times ten plus its spread equalling the opponent's score
    // times ten. For example, 10 × 105 − 50 = 1000 = 10 × 100.
    const qint64 spreadPushes = db.number("SELECT count(*) FROM ls01, ts01 i, ts01 j WHERE i.TGKEY = LGkey AND j.TGKEY = LGkey"
                                          " AND i.STEAMADR = LSTEAMADR AND j.VTEAMADR = LSTEAMADR"
                                          " AND 10 * i.sFnl + GFora = 10 * j.sFnl");
    const qint64 totalPushes = db.number("SELECT count(*) FROM ls01, ts01 i, ts01 j WHERE i.TGKEY = LGkey AND j.TGKEY = LGkey"
                                         " AND i.STEAMADR = LSTEAMADR AND j.VTEAMADR = LSTEAMADR"
                                         " AND 10 * (i.sFnl + j.sFnl) = GTotal");
    EXPECT_GT(spreadPushes, 0);
    EXPECT_GT(totalPushes, 0);
    // The share of games without a line is checked only on the first season's games that have STD
    // = 1.
    const qint64 played = db.number("SELECT count(*) FROM sched WHERE STD = 1 AND Season = 1");
    const qint64 withoutLine = db.number("SELECT count(*) FROM sched WHERE STD = 1 AND Season = 1"
                                         " AND GKey NOT IN (SELECT LGkey FROM ls01)");
    EXPECT_GT(withoutLine, 0);
    EXPECT_LT(withoutLine, played * 5 / 100);
}

TEST(DemoLeaguePlayers, TradedPlayersChangeTeamOnceDuringASeason)
{
    SqliteFile db(december().file("NBA"));
    // The rows of the league teams' games: an all-star also plays one game for the outside team.
    const QString league = " WHERE PTEAMADR IN (SELECT BTADR FROM db1 WHERE CONFERENCE <> -1)";
    for (int season : {1, 3}) {
        // The rows are limited to league teams, so an all-star's single game for the outside team
        // does not look like a trade.
        const QString ps = "(SELECT * FROM " + tableName("ps", season) + league + ")";
        const QVector<QStringList> traded = db.rows("SELECT PADR FROM " + ps + " GROUP BY PADR HAVING count(DISTINCT PTEAMADR) > 1");
        EXPECT_GE(traded.size(), 2) << "season " << season;
        for (const QStringList& player : traded) {
            // All the games for the old team come before all the games for the new one.
            const QVector<QStringList> spells = db.rows("SELECT PTEAMADR, min(PGKey), max(PGKey) FROM " + ps +
                                                        " WHERE PADR = " + player[0] + " GROUP BY PTEAMADR ORDER BY min(PGKey)");
            // Exactly two teams means exactly one move. A player with three teams stops the test.
            ASSERT_EQ(spells.size(), 2) << "player " << player[0].toStdString();
            // GKey rises with the date, so the last key for the first team being below the first
            // key for the second means the games are in order of time.
            EXPECT_LT(spells[0][2].toInt(), spells[1][1].toInt());
        }
    }
    // In the season in progress plb names the team of a traded player's latest loaded games,
    // unless a trade waits in a refresh page.
    const QString ps03 = "(SELECT * FROM ps03" + league + ")";
    // This counts players with more than one team in ps03 whose plb PTADR is the team of their
    // highest PGKey.
    const qint64 agree = db.number("SELECT count(*) FROM plb WHERE BADR IN (SELECT PADR FROM " + ps03 + " GROUP BY PADR"
                                   " HAVING count(DISTINCT PTEAMADR) > 1) AND PTADR = (SELECT PTEAMADR FROM " + ps03 +
                                   " WHERE PADR = BADR ORDER BY PGKey DESC LIMIT 1)");
    EXPECT_GE(agree, 2);
    // Someone plays his games of a season for a team that plb no longer names.
    EXPECT_GT(db.number("SELECT count(*) FROM ps01 JOIN plb ON BADR = PADR" + league + " AND PTADR <> PTEAMADR"), 0);
}

TEST(DemoLeaguePlayers, BiographiesAreInRangeAndPositionsJoin)
{
    for (const BuiltDemo* demo : {&december(), &july()}) {
        for (const char* league : {"NBA", "WNBA"}) {
            SqliteFile db(demo->file(league));
            // Heights, weights and numbers must be in range, and BPlayer must contain a space, so
            // at least two words.
            EXPECT_EQ(db.number("SELECT count(*) FROM plb WHERE BH < 175 OR BH > 225 OR BW < 75 OR BW > 130"
                                " OR BNumber < 0 OR BNumber > 99 OR BPlayer NOT LIKE '% %'"),
                      0)
                << league;
            EXPECT_GT(db.number("SELECT count(*) FROM plb WHERE BW < 100"), 0) << "a player with a two-digit weight";
            EXPECT_EQ(db.number("SELECT count(*) FROM plb WHERE BPS NOT IN (SELECT PPS FROM plpos)"), 0);
            EXPECT_EQ(db.number("SELECT count(DISTINCT BADR) FROM plb"), db.number("SELECT count(*) FROM plb"));
            EXPECT_EQ(db.number("SELECT count(*) FROM plb WHERE PTADR NOT IN (SELECT BTADR FROM db1)"), 0);
            // Current rosters: about fifteen (twelve in the WNBA), numbers unique within a team.
            const int roster = league == QLatin1String("NBA") ? 15 : 12;
            // Roster checks only count plb players with rows in the newest ps table.
            const QString playing = "SELECT PADR FROM " + tableName("ps", int(db.number("SELECT max(SInDEX) FROM db2")));
            // A team's count must lie from roster − 4 to roster, which is 11 to 15 in the NBA and
            // 8 to 12 in the WNBA.
            EXPECT_EQ(db.number(QStringLiteral("SELECT count(*) FROM (SELECT count(*) c FROM plb WHERE BADR IN (%1)"
                                               " GROUP BY PTADR) WHERE c > %2 OR c < %3")
                                    .arg(playing)
                                    .arg(roster)
                                    .arg(roster - 4)),
                      0)
                << league;
            // Grouping by team and BNumber finds two playing players of the same team who share a
            // number.
            EXPECT_EQ(db.number("SELECT count(*) FROM (SELECT count(*) c FROM plb WHERE BADR IN (" + playing +
                                ") GROUP BY PTADR, BNumber) WHERE c > 1"),
                      0)
                << league;
        }
    }
    SqliteFile db(december().file("NBA"));
    const QVector<QStringList> codes = db.rows("SELECT PPS, P1, P2, P3, P4, P5 FROM plpos");
    const QMap<QString, QString> flags = {{"PG", "10000"}, {"SG", "01000"}, {"SF", "00100"}, {"PF", "00010"}, {"C", "00001"},
                                          {"G", "11000"},  {"F", "00110"},  {"GF", "01100"}, {"FC", "00011"}};
    QMap<QString, QString> found;
    // P1 to P5 are joined into a five-character string, so the "G" row must read 1, 1, 0, 0, 0 to
    // match "11000".
    for (const QStringList& row : codes) found[row[0]] = row.mid(1).join(QString());
    for (auto it = flags.begin(); it != flags.end(); ++it) EXPECT_EQ(found.value(it.key()), it.value()) << it.key().toStdString();
    for (auto it = flags.begin(); it != flags.end(); ++it)
        EXPECT_GT(db.number("SELECT count(*) FROM plb WHERE BPS = '" + it.key() + "'"), 0) << it.key().toStdString();
}

TEST(DemoLeaguePlayers, BoxNamesAreAnInitialAndASurnameAndKeysStayAcrossSeasons)
{
    SqliteFile db(december().file("NBA"));
    // UNION drops repeated rows. Only a player with two different box names across ps01 and ps03
    // gives two rows with the same PADR, which the check at 496 then catches.
    const QVector<QStringList> names = db.rows("SELECT DISTINCT PADR, Player, BPlayer FROM ps01 JOIN plb ON BADR = PADR"
                                               " UNION SELECT DISTINCT PADR, Player, BPlayer FROM ps03 JOIN plb ON BADR = PADR");
    QSet<QString> boxNames;
    QSet<QString> keys;
    for (const QStringList& n : names) {
        EXPECT_FALSE(keys.contains(n[0])) << "one box-score name per player: " << n[0].toStdString();
        keys.insert(n[0]);
        EXPECT_FALSE(boxNames.contains(n[1])) << n[1].toStdString();
        boxNames.insert(n[1]);
        // A box name such as "K.Doe" for "Kim Doe" must have a dot as its second character and the
        // same first letter, and the full name must end with the text after the dot.
        EXPECT_EQ(n[1].mid(1, 1), QStringLiteral("."));
        EXPECT_EQ(n[1].left(1), n[2].left(1));
        EXPECT_TRUE(n[2].endsWith(n[1].mid(2))) << n[1].toStdString() << " / " << n[2].toStdString();
    }
    // The same key runs through the seasons.
    EXPECT_GT(db.number("SELECT count(DISTINCT PADR) FROM ps01 WHERE PADR IN (SELECT PADR FROM ps03)"), 300);
}

TEST(DemoLeaguePlayers, AgesAreNineteenToThirtyEightWhenTheyPlay)
{
    for (const char* league : {"NBA", "WNBA"}) {
        SqliteFile db(demoFor(kDecember, 6).file(league));
        for (const QStringList& season : seasonRows(db)) {
            const QString ps = tableName("ps", season[0].toInt());
            // Whole years between birth and game day, computed on the ISO texts.
            const QString age = "(CAST(substr(GDate, 1, 4) AS INTEGER) - CAST(substr(BDOF, 1, 4) AS INTEGER)"
                                " - (substr(GDate, 6, 5) < substr(BDOF, 6, 5)))";
            EXPECT_EQ(db.number("SELECT count(*) FROM " + ps + " JOIN sched ON GKey = PGKey JOIN plb ON BADR = PADR"
                                " WHERE " + age + " < 19 OR " + age + " > 38"),
                      0)
                << league << " " << season[1].toStdString();
        }
        const QString newest = tableName("ps", int(db.number("SELECT max(SInDEX) FROM db2")));
        // This is the same age formula with the game day fixed at 2026-12-12.
        const QString today = "(2026 - CAST(substr(BDOF, 1, 4) AS INTEGER) - ('12-12' < substr(BDOF, 6, 5)))";
        EXPECT_EQ(db.number("SELECT count(*) FROM plb WHERE BADR IN (SELECT PADR FROM " + newest + ") AND (" + today +
                            " < 19 OR " + today + " > 38)"),
                  0);
    }
}

TEST(DemoLeagueRest, FantasyTeamsAndSettingsRows)
{
    for (const char* league : {"NBA", "WNBA"}) {
        SqliteFile db(december().file(league));
        // For each fantasy team this reads its row count, the rows with TPOS 'b', the rows with an
        // empty TPOS, and the longest name.
        const QVector<QStringList> fantasy =
            db.rows("SELECT TName, count(*), sum(TPOS = 'b'), sum(TPOS = ''), max(length(TName)) FROM fan GROUP BY TName");
        ASSERT_EQ(fantasy.size(), 2) << league;
        for (const QStringList& team : fantasy) {
            EXPECT_TRUE(team[0].startsWith(QStringLiteral("[demo] "))) << team[0].toStdString();
            EXPECT_GE(team[1].toInt(), 8);
            EXPECT_LE(team[1].toInt(), 10);
            // Exactly one row per team has 'b', and every other row has an empty TPOS.
            EXPECT_EQ(team[2].toInt(), 1);
            EXPECT_EQ(team[3].toInt(), team[1].toInt() - 1);
            EXPECT_LE(team[4].toInt(), 31);
        }
        EXPECT_EQ(db.number("SELECT count(*) FROM fan WHERE TPlayer NOT IN (SELECT BADR FROM plb)"), 0);

        const QVector<QStringList> rows = db.rows("SELECT * FROM settings ORDER BY rowid");
        ASSERT_EQ(rows.size(), 5);
        for (const QStringList& row : rows) ASSERT_EQ(row.size(), 22);
        // In rows 0 and 1, column 21 holds an index into the same row. It must be at least 1 and
        // point at a column that is not empty.
        for (int list : {0, 1}) {
            EXPECT_TRUE(rows[list][1].startsWith(QStringLiteral("http://127.0.0.1:8765/"))) << rows[list][1].toStdString();
            EXPECT_TRUE(rows[list][2].startsWith(QStringLiteral("https://"))) << rows[list][2].toStdString();
            const int selection = rows[list][21].toInt();
            EXPECT_GE(selection, 1);
            EXPECT_FALSE(rows[list][selection].isEmpty());
        }
        EXPECT_TRUE(rows[1][1].contains(QStringLiteral("injur"))) << rows[1][1].toStdString();
        EXPECT_EQ(rows[2].mid(0, 4), (QStringList{"thm", "BlueGauze (internal)", "50", "50"}));
        EXPECT_EQ(rows[3][0], QStringLiteral("fteam"));
        const QVector<QStringList> list = db.rows("SELECT TNAME FROM db1 WHERE CONFERENCE <> -1 ORDER BY rowid");
        // Column 2 of row 3 is an index from zero into the league teams in rowid order, and column
        // 1 must be the name found there.
        ASSERT_LT(rows[3][2].toInt(), list.size());
        EXPECT_EQ(list[rows[3][2].toInt()][0], rows[3][1]);
        EXPECT_EQ(rows[4].mid(0, 2), (QStringList{"srv", "http://127.0.0.1:8765"}));
        for (int field = 2; field <= 4; ++field) EXPECT_TRUE(rows[4][field].startsWith(QStringLiteral("http"))) << field;
    }
}

TEST(DemoGenerator, SameSeedAndTodayGiveTheSameLeaguesAnotherSeedOthers)
{
    // Each league file contributes every table name and every row, in name and rowid order, and
    // then every page with its name and bytes. Fields are joined with 0x1f, so "ab","c" and
    // "a","bc" hash differently.
    auto fingerprint = [](const QString& root) {
        QCryptographicHash hash(QCryptographicHash::Sha256);
        for (const QString& league : TeamCatalog::leagues()) {
            SqliteFile db(QDir(root).filePath(QStringLiteral("Data [%1]/league.sqlite").arg(league)));
            for (const QStringList& table : db.rows("SELECT name FROM sqlite_master WHERE type = 'table' ORDER BY name")) {
                hash.addData(table[0].toUtf8());
                for (const QStringList& row : db.rows("SELECT * FROM \"" + table[0] + "\" ORDER BY rowid"))
                    hash.addData(row.join(QLatin1Char('\x1f')).toUtf8() + '\n');
            }
            const QDir pages(DemoGenerator::pagesFolder(root, league));
            for (const QString& page : pages.entryList({"*.html"}, QDir::Files, QDir::Name)) {
                QFile file(pages.filePath(page));
                EXPECT_TRUE(file.open(QIODevice::ReadOnly));
                hash.addData(page.toUtf8());
                hash.addData(file.readAll());
            }
        }
        return hash.result().toHex();
    };
    QTemporaryDir first, second, third;
    // The first two builds share all their arguments, and the third changes only the third
    // argument, from 7 to 8.
    DemoGenerator::buildAll(first.path(), kDecember, 7, 1);
    DemoGenerator::buildAll(second.path(), kDecember, 7, 1);
    DemoGenerator::buildAll(third.path(), kDecember, 8, 1);
    EXPECT_EQ(fingerprint(first.path()), fingerprint(second.path()));
    EXPECT_NE(fingerprint(first.path()), fingerprint(third.path()));
}

TEST(DemoGenerator, ABuildReplacesTheLeagueFileAndOldPages)
{
    QTemporaryDir root;
    DemoGenerator::buildAll(root.path(), kDecember, 3, 1);
    const QString pages = DemoGenerator::pagesFolder(root.path(), "NBA");
    // A page the generator never writes is placed among the pages, and the second build must
    // remove it.
    QFile stale(QDir(pages).filePath("999999.html"));
    ASSERT_TRUE(stale.open(QIODevice::WriteOnly));
    stale.close();
    const DemoSummary again = DemoGenerator::buildAll(root.path(), kDecember, 4, 1);
    EXPECT_FALSE(QFile::exists(stale.fileName()));
    // After the build, nothing may be left under the name of the league file with ".building"
    // added.
    EXPECT_FALSE(QFile::exists(again.leagues.first().file + ".building"));
    SqliteFile db(again.leagues.first().file);
    EXPECT_EQ(db.text("PRAGMA journal_mode"), QStringLiteral("wal"));
    // The summary that buildAll returns must agree with the file and the folder: games with the
    // sched rows, and pages with the html files.
    EXPECT_EQ(db.number("SELECT count(*) FROM sched"), again.leagues.first().games);
    EXPECT_EQ(QDir(pages).entryList({"*.html"}, QDir::Files).size(), again.leagues.first().pages.size());
}

TEST(DemoGenerator, RefusesBadValues)
{
    QTemporaryDir root;
    // An invalid date, a fourth argument of 0 or 50, and an unknown league all throw
    // std::invalid_argument.
    EXPECT_THROW(DemoGenerator::buildAll(root.path(), QDate(), 1, 1), std::invalid_argument);
    EXPECT_THROW(DemoGenerator::buildAll(root.path(), kDecember, 1, 0), std::invalid_argument);
    EXPECT_THROW(DemoGenerator::buildAll(root.path(), kDecember, 1, 50), std::invalid_argument);
    EXPECT_THROW(DemoGenerator::buildLeague(root.path(), "ABA", kDecember, 1, 1), std::invalid_argument);
}

TEST(DemoCommand, BuildsBothLeaguesOrExplainsWhatIsWrong)
{
    QTemporaryDir root;
    QString outText, errText;
    QTextStream out(&outText), err(&errText);
    EXPECT_EQ(runDemoCommand({"--data-dir", root.path(), "--today", "2026-12-12", "--seed", "5", "--seasons", "1"}, out, err), 0)
        << errText.toStdString();
    // QTextStream buffers its text, so it must be flushed before the string is read.
    out.flush();
    EXPECT_TRUE(outText.contains(QStringLiteral("NBA:"))) << outText.toStdString();
    EXPECT_TRUE(outText.contains(QStringLiteral("WNBA:")));
    EXPECT_TRUE(QFile::exists(QDir(root.path()).filePath("Data [NBA]/league.sqlite")));
    EXPECT_TRUE(QFile::exists(QDir(root.path()).filePath("Data [WNBA]/league.sqlite")));
    EXPECT_FALSE(QDir(DemoGenerator::pagesFolder(root.path(), "NBA")).entryList({"*.html"}, QDir::Files).isEmpty());

    // The three bad calls are a missing --data-dir, a season count that is not a number, and a
    // today that cannot be read as a date. Each must return 1 and print usage.
    for (const QStringList& args : {QStringList{"--today", "2026-12-12"}, QStringList{"--data-dir", root.path(), "--seasons", "x"},
                                    QStringList{"--data-dir", root.path(), "--today", "tomorrow"}}) {
        // The error text is cleared before each call, so each check only sees that run's message.
        errText.clear();
        EXPECT_EQ(runDemoCommand(args, out, err), 1) << args.join(' ').toStdString();
        err.flush();
        EXPECT_TRUE(errText.contains(QStringLiteral("usage:"))) << errText.toStdString();
    }
    // A data root that cannot be written to: a file stands where the folder should be.
    QFile blocker(QDir(root.path()).filePath("blocked"));
    ASSERT_TRUE(blocker.open(QIODevice::WriteOnly));
    blocker.close();
    errText.clear();
    // A plain file stands where the data folder should be. This must fail with a message starting
    // "demo: ", not with the usage text.
    EXPECT_EQ(runDemoCommand({"--data-dir", blocker.fileName(), "--seasons", "1"}, out, err), 1);
    err.flush();
    EXPECT_TRUE(errText.startsWith(QStringLiteral("demo: "))) << errText.toStdString();
}
