// The query texts of the player, team and game views, run on the hand-made league.
// Every expected number below is worked out by hand from tests/support/HandFixture.cpp.

#include "league/LeagueSession.h"
#include "league/BoxScoreQueries.h"
#include "league/ProfileQueries.h"
#include "league/GameQueries.h"
#include "league/PlayerQueries.h"
#include "league/RosterQueries.h"
#include "support/HandFixtureTest.h"

#include <QDate>

namespace zorvex::testviews {
namespace {

constexpr double Eps = 1e-9;

// Adds nothing to the hand-made league fixture; the tests below use its current() and first()
// season contexts, which hold the season-2 and season-1 table names.
class ViewQueriesTest : public HandFixtureTest {};

// ---- Start-up lookups ------------------------------------------------------------------

TEST_F(ViewQueriesTest, StartUpLookupsReadSeasonsTeamsFantasyNamesAndSettings)
{
    {
        // The season list has one row per season, two here, with the player, team and line table
        // names in fields 3, 4 and 5.
        ZV_RUN(rs, LeagueSession::seasonListQuery());
        ASSERT_EQ(rs.rowCount(), 2);
        // SInDEX, SNAME, SName_s, SPB, STB, SLB: the text the session reads at start.
        EXPECT_EQ(textColumn(rs, 3), QStringList({"ps01", "ps02"}));
        EXPECT_EQ(textColumn(rs, 4), QStringList({"ts01", "ts02"}));
        EXPECT_EQ(rs.value(1, "SLB").toString(), "ls02");
    }
    {
        // The team of conference -1 is in no list; tiles come division by division.
        ZV_RUN(rs, LeagueSession::teamsByDivisionQuery());
        // Four teams are listed here, while teamsInTableOrderQuery also lists four. So the team
        // the comment above leaves out can't be any of these four.
        ASSERT_EQ(rs.rowCount(), 4);
        EXPECT_EQ(rs.fieldName(0), "TEAM");
        // Only the division split is fixed: the first two rows are one division and the next two
        // the other. Each pair is sorted before comparing so that order inside a division doesn't
        // matter.
        QStringList west = textColumn(rs, 0).mid(0, 2), east = textColumn(rs, 0).mid(2, 2);
        west.sort();
        east.sort();
        EXPECT_EQ(west, QStringList({"Denver", "Utah"}));
        EXPECT_EQ(east, QStringList({"Boston", "O'Brien City"}));
    }
    {
        ZV_RUN(rs, LeagueSession::teamsInTableOrderQuery());
        // Table order is what teamKey follows: O'Brien City, second here, has key 2 in
        // ProfileBiographyAndTeamKey.
        EXPECT_EQ(textColumn(rs, 0), QStringList({"Boston", "O'Brien City", "Denver", "Utah"}));
    }
    {
        ZV_RUN(rs, LeagueSession::fantasyTeamsQuery());
        EXPECT_EQ(textColumn(rs, 0), QStringList({"[NBA] Dream Team", "[NBA] O'Brien Fans"}));
    }
    {
        // A setting is read by row name and field name. The apostrophe in the returned team name
        // checks that the value comes back unescaped.
        ZV_RUN(rs, LeagueSession::settingQuery("fteam", "A1"));
        ASSERT_EQ(rs.rowCount(), 1);
        EXPECT_EQ(rs.value(0, 0).toString(), "O'Brien City");
    }
    {
        ZV_RUN(rs, LeagueSession::settingQuery("fteam", "A2"));
        ASSERT_EQ(rs.rowCount(), 1);
        EXPECT_EQ(rs.value(0, 0).toInt(), 1);
    }
    {
        // Name, twenty list fields, the selection column at position 21.
        ZV_RUN(rs, LeagueSession::allSettingsQuery());
        // There are five setting rows of 22 fields each: the name, twenty list fields and the
        // selection. Fields 1 to 3 of row 0 show that an empty list field reads as Null, not as an
        // empty string.
        ASSERT_EQ(rs.rowCount(), 5);
        ASSERT_EQ(rs.fieldCount(), 22);
        EXPECT_EQ(rs.value(0, 1).toString(), "http://127.0.0.1:8765/news");
        EXPECT_TRUE(rs.value(0, 2).isNull());
        EXPECT_EQ(rs.value(0, 3).toString(), "http://127.0.0.1:8765/scores");
        EXPECT_EQ(rs.value(0, 21).toInt(), 2);
        EXPECT_EQ(rs.value(1, 21).toInt(), 1);
        // rowOf finds a row by its value in a column. The "thm" and "srv" rows are looked up this
        // way, so their checks don't depend on the query's row order.
        EXPECT_EQ(rs.value(rowOf(rs, 0, "thm"), 2).toString(), "50");
        EXPECT_EQ(rs.value(rowOf(rs, 0, "srv"), 4).toString(), "http://127.0.0.1:8765/teams/");
    }
}

// ---- League player table ---------------------------------------------------------------

TEST_F(ViewQueriesTest, PlayerTableAveragesGuardsAndEfficiency)
{
    // The player table is read from the current season's player table. Its three display columns
    // come first and the keys come last.
    ZV_RUN(rs, PlayerQueries::playerTable(current().SeasonPlayerTable));
    ASSERT_EQ(rs.fieldCount(), 19);
    EXPECT_EQ(rs.fieldNames().mid(0, 3), QStringList({"c1", "c2", "c3"}));
    EXPECT_EQ(rs.fieldName(14), "BH");
    EXPECT_EQ(rs.fieldName(17), "Padr");
    EXPECT_EQ(rs.fieldName(18), "BTADR");
    // Eleven players played in season 2; Lou Lane never did.
    EXPECT_EQ(rs.rowCount(), 11);
    // rowOf gives -1 for a value that no row holds. So player 403 has no row because he has no
    // game in season 2.
    EXPECT_EQ(rowOf(rs, "Padr", 403), -1);

    // Each case gives one player's expected display strings and averages. Zero stands for a value
    // the query suppresses below its threshold.
    struct Case {
        qint64 player;
        const char* c1;
        const char* c2;
        int games;
        double fgPct;  // 0 unless more than 30 attempts
        double threes;
        double ftPct;
        double points;
        double eff;  // 0 unless more than 2 games
    };
    // Each percentage divides the per-game averages and adds 0.001 to the attempts. For player
    // 101, 16 made of 31 over 4 games gives 4 / 7.751 * 100, about 51.6.
    const Case cases[] = {
        // 31 FGA (16 made, 4 games): a real percentage; 8 FTA: 0; EFF 11+3.5+5.5+1+0.25-3.75-0.25-2.
        {101, "Adam Archer [PG] ", "       Boston", 4, 4.0 / (7.75 + 0.001) * 100, 1.25, 0, 11, 15.25},
        // exactly 30 FGA: 0; EFF (35+18+3+2+3-15-1-3)/3.
        {102, "Brian Blake [SF] ", "       Boston", 3, 0, 0, 0, 35.0 / 3, 14},
        // two games: EFF 0
        {103, "Carl Cole [C] ", "       Boston", 2, 0, 0, 0, 5.5, 0},
        {201, "Dan O'Dell [G] ", "       O'Brien City", 2, 0, 2.5, 0, 21, 0},
        // 49 FGA over 3 games; EFF (68+12+15+4+1-25-1-6)/3.
        {301, "Frank Ford [SG] ", "       Denver", 3, 8.0 / (49.0 / 3 + 0.001) * 100, 7.0 / 3, 0, 68.0 / 3, 68.0 / 3},
        // traded: both games under his current team
        {303, "Henry Hill [C] ", "       Utah", 2, 0, 0, 0, 8.5, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.player);
        const int r = rowOf(rs, "Padr", c.player);
        ASSERT_GE(r, 0);
        // The name and team strings are checked exactly, including the position in brackets, the
        // trailing space and the seven leading spaces.
        EXPECT_EQ(rs.value(r, "c1").toString(), c.c1);
        EXPECT_EQ(rs.value(r, "c2").toString(), c.c2);
        EXPECT_EQ(rs.value(r, "c3").toInt(), c.games);
        EXPECT_NEAR(rs.value(r, "c5").toDouble(), c.fgPct, Eps);
        EXPECT_NEAR(rs.value(r, "c6").toDouble(), c.threes, Eps);
        EXPECT_NEAR(rs.value(r, "c7").toDouble(), c.ftPct, Eps);
        EXPECT_NEAR(rs.value(r, "c13").toDouble(), c.points, Eps);
        EXPECT_NEAR(rs.value(r, "c14").toDouble(), c.eff, Eps);
    }
    // Player 303's team key is 4, the key of Utah, the team c2 shows for him. So his current
    // team's key is checked alongside the name.
    const int hill = rowOf(rs, "Padr", 303);
    EXPECT_EQ(rs.value(hill, "BTADR").toInt(), 4);
    // Minutes and birth date are compared exactly because they come straight from stored values,
    // not from divisions.
    EXPECT_EQ(rs.value(rowOf(rs, "Padr", 101), "c4").toDouble(), 30.0);
    EXPECT_EQ(rs.value(rowOf(rs, "Padr", 101), "BDof").toDate(), QDate(1982, 2, 14));
}

// ---- Player profile --------------------------------------------------------------------

TEST_F(ViewQueriesTest, ProfileBiographyAndTeamKey)
{
    {
        // Fields 0 to 5 of the biography of player 201 are checked: name, team, position, then two
        // numbers.
        ZV_RUN(rs, ProfileQueries::biography(201));
        ASSERT_EQ(rs.rowCount(), 1);
        EXPECT_EQ(rs.value(0, 0).toString(), "Dan O'Dell");
        EXPECT_EQ(rs.value(0, 1).toString(), "O'Brien City");
        EXPECT_EQ(rs.value(0, 2).toString(), "G");
        EXPECT_EQ(rs.value(0, 4).toDouble(), 95.0);
        EXPECT_EQ(rs.value(0, 5).toInt(), 7);
    }
    {
        // A player key with no row gives an empty result rather than an error.
        ZV_RUN(rs, ProfileQueries::biography(999));
        EXPECT_EQ(rs.rowCount(), 0);
    }
    {
        ZV_RUN(rs, ProfileQueries::teamKey("O'Brien City"));
        ASSERT_EQ(rs.rowCount(), 1);
        EXPECT_EQ(rs.value(0, 0).toInt(), 2);
    }
}

// The decisive case is three-pointers. An average of 1.25 shows as "1.2", because 12.5 rounds to
// the even 12; rounding half up would give "1.3".
TEST_F(ViewQueriesTest, ProfileSeasonLineRoundsHalvesToEvenInsideStr)
{
    ZV_RUN(rs, ProfileQueries::seasonLines(current().SeasonPlayerTable, 101));
    ASSERT_EQ(rs.rowCount(), 1);
    ASSERT_EQ(rs.fieldCount(), 17);
    EXPECT_EQ(rs.value(0, 0).toString(), "2007-08");
    EXPECT_EQ(rs.value(0, 1).toString(), "all");
    EXPECT_EQ(rs.value(0, 2).toInt(), 4);
    EXPECT_NEAR(rs.value(0, 3).toDouble(), 30, Eps);
    // FGM 4.0, FGA 7.75 -> Round(77.5) = 78; TGM 1.25 -> Round(12.5) = 12; FTM 1.75 -> 18.
    EXPECT_EQ(rs.value(0, 4).toString(), " 4 - 7.8");
    // Averages of 4 made and 7.75 attempted give 4 / 7.751 * 100. The unrounded averages are used,
    // not the "7.8" shown in the string.
    EXPECT_NEAR(rs.value(0, 5).toDouble(), 100 * 4 / (7.75 + 0.001), Eps);
    EXPECT_EQ(rs.value(0, 6).toString(), " 1.2 - 2");
    EXPECT_NEAR(rs.value(0, 7).toDouble(), 100 * 1.25 / (2 + 0.001), Eps);
    EXPECT_EQ(rs.value(0, 8).toString(), " 1.8 - 2");
    EXPECT_NEAR(rs.value(0, 10).toDouble(), 3.5, Eps);
    EXPECT_NEAR(rs.value(0, 16).toDouble(), 11, Eps);
}

TEST_F(ViewQueriesTest, ProfileGameLogAndLastGames)
{
    {
        ZV_RUN(rs, ProfileQueries::gameLog(current().SeasonPlayerTable, current().SeasonTeamTable, 101));
        ASSERT_EQ(rs.rowCount(), 4);
        ASSERT_EQ(rs.fieldCount(), 20);
        // Column 16 holds the game keys in game order: 3, 6, 7 and 8. Game 8 is against All Stars,
        // a team that appears in no division list.
        EXPECT_EQ(column(rs, 16), (std::vector<qint64>{3, 6, 7, 8}));
        EXPECT_EQ(textColumn(rs, 1), QStringList({"O'Brien City", "Utah", "Denver", "All Stars"}));
        EXPECT_EQ(rs.value(0, 0).toDate(), QDate(2008, 1, 5));
        EXPECT_EQ(rs.value(0, 3).toString(), " 4 - 8");
        EXPECT_NEAR(rs.value(0, 4).toDouble(), 100 * 4 / (8 + 0.001), Eps);
        EXPECT_EQ(rs.value(2, 7).toString(), " 4 - 4");
        EXPECT_NEAR(rs.value(2, 8).toDouble(), 100 * 4 / (4 + 0.001), Eps);
        EXPECT_EQ(rs.value(3, 15).toInt(), 11);
    }
    // lower and upper bound the range of game keys averaged over. Each range yields one summary
    // row.
    struct Case {
        qint64 lower, upper;
        double minutes;
        const char* fieldGoals;
        double points;
    };
    // The first range covers all four of his games, so it repeats the season line. The second
    // covers games 7 and 8 only, giving 10.5 points, the mean of 10 and 11.
    const Case cases[] = {
        {3, 8, 30, " 4 - 7.8", 11},   // four games: the log has fewer than five rows
        {7, 8, 29, " 3.5 - 7.5", 10.5},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.lower);
        ZV_RUN(rs, ProfileQueries::lastGames(current().SeasonPlayerTable, 101, c.lower, c.upper));
        ASSERT_EQ(rs.rowCount(), 1);
        // The first field of the summary row is a single space, not a season label.
        EXPECT_EQ(rs.value(0, 0).toString(), " ");
        EXPECT_NEAR(rs.value(0, 2).toDouble(), c.minutes, Eps);
        EXPECT_EQ(rs.value(0, 3).toString(), c.fieldGoals);
        EXPECT_NEAR(rs.value(0, 15).toDouble(), c.points, Eps);
    }
}

// ---- Box score -------------------------------------------------------------------------

TEST_F(ViewQueriesTest, BoxScoreSeasonDigits)
{
    // One-digit season values get a leading zero, so "7" becomes "07". Two digits stay as they
    // are. The result completes table names such as ps02.
    EXPECT_EQ(BoxScoreQueries::seasonDigits("7"), "07");
    EXPECT_EQ(BoxScoreQueries::seasonDigits("12"), "12");
}

TEST_F(ViewQueriesTest, BoxScoreOfACurrentGame)
{
    {
        ZV_RUN(rs, BoxScoreQueries::header(3));
        ASSERT_EQ(rs.rowCount(), 1);
        EXPECT_EQ(rs.value(0, 0).toInt(), 2);
        EXPECT_EQ(rs.value(0, 2).toDate(), QDate(2008, 1, 5));
        EXPECT_EQ(rs.value(0, 3).toString(), "Boston");
        EXPECT_EQ(rs.value(0, 4).toString(), "O'Brien City");
    }
    // Season "2" gives "02", which selects the season-2 tables for game 3.
    const QString digits = BoxScoreQueries::seasonDigits("2");
    {
        // sched stands unjoined in both parts; the union leaves one row per team.
        ZV_RUN(rs, BoxScoreQueries::quarters(digits, 3, "Boston", "O'Brien City"));
        ASSERT_EQ(rs.rowCount(), 2);
        EXPECT_EQ(textColumn(rs, 0), QStringList({"Boston", "O'Brien City"}));
        // Column 1 is each team's first quarter, 25 and 24. Column 6 is the final score, 102 to
        // 98, matching the first result in SeasonResultsListPlayedGamesWithOvertime.
        EXPECT_EQ(column(rs, 1), (std::vector<qint64>{25, 24}));
        EXPECT_EQ(column(rs, 6), (std::vector<qint64>{102, 98}));
        EXPECT_EQ(column(rs, 7), (std::vector<qint64>{1, 2}));
        EXPECT_EQ(column(rs, 8), (std::vector<qint64>{1, 2}));
    }
    {
        ZV_RUN(rs, BoxScoreQueries::players(digits, 3, "Boston", BoxScoreQueries::Side::Home));
        ASSERT_EQ(rs.fieldCount(), 14);
        EXPECT_EQ(textColumn(rs, 0), QStringList({"A.Archer", "B.Blake", "C.Cole"}));
        EXPECT_EQ(rs.value(0, 2).toString(), " 4 - 8");
        EXPECT_EQ(rs.value(0, 3).toString(), " 1 - 2");
        // Column 13 is checked per player: 1, 2 and 6 for Archer, Blake and Cole.
        EXPECT_EQ(column(rs, 13), (std::vector<qint64>{1, 2, 6}));
    }
    {
        ZV_RUN(rs, BoxScoreQueries::players(digits, 3, "O'Brien City", BoxScoreQueries::Side::Away));
        EXPECT_EQ(textColumn(rs, 0), QStringList({"D.O'Dell", "E.Evans"}));
        // Column 12 carries the player keys 201 and 202, in the same order as the names.
        EXPECT_EQ(column(rs, 12), (std::vector<qint64>{201, 202}));
    }
    {
        ZV_RUN(rs, BoxScoreQueries::totals(digits, 3, "Boston", BoxScoreQueries::Side::Home));
        ASSERT_EQ(rs.rowCount(), 1);
        ASSERT_EQ(rs.fieldCount(), 14);
        EXPECT_NEAR(rs.value(0, 0).toDouble(), 70, Eps);
        // Team totals show as made-attempted strings, 11 of 22 here. Column 11 repeats them as a
        // percentage with the same 0.001 added to the attempts.
        EXPECT_EQ(rs.value(0, 1).toString(), " 11 - 22");
        EXPECT_EQ(rs.value(0, 10).toInt(), 29);
        EXPECT_NEAR(rs.value(0, 11).toDouble(), 100 * 11 / (22 + 0.001), Eps);
        EXPECT_NEAR(rs.value(0, 12).toDouble(), 100 * 1 / (2 + 0.001), Eps);
    }
    {
        ZV_RUN(rs, BoxScoreQueries::totals(digits, 3, "O'Brien City", BoxScoreQueries::Side::Away));
        ASSERT_EQ(rs.rowCount(), 1);
        EXPECT_EQ(rs.value(0, 1).toString(), " 13 - 26");
        EXPECT_EQ(rs.value(0, 2).toString(), " 2 - 5");
        EXPECT_EQ(rs.value(0, 10).toInt(), 34);
        EXPECT_NEAR(rs.value(0, 13).toDouble(), 100 * 6 / (7 + 0.001), Eps);
    }
}

TEST_F(ViewQueriesTest, BoxScoreOfAnEarlierSeasonReadsThatSeasonsTables)
{
    ZV_RUN(header, BoxScoreQueries::header(1));
    ASSERT_EQ(header.rowCount(), 1);
    // The season comes from the game's header, not from the current season. Game 1's header gives
    // digits "01", so the season-1 tables are read.
    const QString digits = BoxScoreQueries::seasonDigits(header.value(0, 0).toString());
    EXPECT_EQ(digits, "01");
    {
        ZV_RUN(rs, BoxScoreQueries::quarters(digits, 1, "Boston", "Denver"));
        EXPECT_EQ(column(rs, 6), (std::vector<qint64>{100, 90}));
    }
    {
        ZV_RUN(rs, BoxScoreQueries::players(digits, 1, "Boston", BoxScoreQueries::Side::Home));
        EXPECT_EQ(textColumn(rs, 0), QStringList({"A.Archer"}));
        EXPECT_EQ(rs.value(0, 11).toInt(), 13);
    }
    {
        // overtime shows in the quarter table of game 5
        ZV_RUN(rs, BoxScoreQueries::quarters("02", 5, "O'Brien City", "Denver"));
        // Column 5 of game 5 holds overtime points, 10 and 5. Their sum, 15, is the OT value its
        // result row shows.
        EXPECT_EQ(column(rs, 5), (std::vector<qint64>{10, 5}));
    }
}

// ---- Team roster -----------------------------------------------------------------------

TEST_F(ViewQueriesTest, RosterCurrentAndHistory)
{
    struct Case {
        const char* team;
        RosterQueries::Kind kind;
        std::vector<std::pair<qint64, int>> gamesByPlayer;
    };
    // Player 303 counts under his current team, Utah, for both games in Current mode. History
    // counts each game under the team he played it for: one for Denver, one for Utah.
    const Case cases[] = {
        {"Boston", RosterQueries::Kind::Current, {{101, 4}, {102, 3}, {103, 2}}},
        {"O'Brien City", RosterQueries::Kind::Current, {{201, 2}, {202, 2}}},
        {"Denver", RosterQueries::Kind::Current, {{301, 3}, {302, 2}}},
        {"Denver", RosterQueries::Kind::History, {{301, 3}, {302, 2}, {303, 1}}},
        {"Utah", RosterQueries::Kind::Current, {{303, 2}, {401, 2}, {402, 2}}},
        {"Utah", RosterQueries::Kind::History, {{303, 1}, {401, 2}, {402, 2}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.team) + (c.kind == RosterQueries::Kind::History ? " history" : " current"));
        ZV_RUN(rs, RosterQueries::roster(current().SeasonPlayerTable, c.team, c.kind));
        ASSERT_EQ(rs.fieldCount(), 24);
        EXPECT_EQ(rs.rowCount(), int(c.gamesByPlayer.size()));
        for (const auto& [player, games] : c.gamesByPlayer) {
            const int r = rowOf(rs, "Padr", player);
            ASSERT_GE(r, 0) << player;
            EXPECT_EQ(rs.value(r, "c3").toInt(), games) << player;
        }
    }
    ZV_RUN(boston, RosterQueries::roster(current().SeasonPlayerTable, "Boston", RosterQueries::Kind::Current));
    const int archer = rowOf(boston, "Padr", 101);
    // Player 101's efficiency in the roster, 15.25, matches the value the league player table
    // gives him.
    EXPECT_NEAR(boston.value(archer, "c14").toDouble(), 15.25, Eps);
    EXPECT_EQ(boston.value(archer, "p1").toInt(), 1);
    EXPECT_EQ(boston.value(archer, "p2").toInt(), 0);
    EXPECT_EQ(boston.value(archer, "c16").toDouble(), 86.0);
    ZV_RUN(obrien, RosterQueries::roster(current().SeasonPlayerTable, "O'Brien City", RosterQueries::Kind::Current));
    const int odell = rowOf(obrien, "Padr", 201);
    EXPECT_EQ(obrien.value(odell, "p1").toInt(), 1);
    EXPECT_EQ(obrien.value(odell, "p2").toInt(), 1);
    // Hill's points: both games now for Utah (8.5), only his Utah game in the history roster.
    ZV_RUN(utahNow, RosterQueries::roster(current().SeasonPlayerTable, "Utah", RosterQueries::Kind::Current));
    EXPECT_NEAR(utahNow.value(rowOf(utahNow, "Padr", 303), "c13").toDouble(), 8.5, Eps);
    ZV_RUN(utahThen, RosterQueries::roster(current().SeasonPlayerTable, "Utah", RosterQueries::Kind::History));
    // The history average of 9 is his Utah game alone. Together with the current 8.5 over both
    // games, that puts his Denver game at 8 points.
    EXPECT_NEAR(utahThen.value(rowOf(utahThen, "Padr", 303), "c13").toDouble(), 9, Eps);
}

// ---- Conference standings --------------------------------------------------------------

TEST_F(ViewQueriesTest, ConferenceStandings)
{
    struct Row {
        const char* team;
        int games, wins, losses;
        double pct, scored, allowed;
    };
    struct Case {
        QString table;
        int conference;
        std::vector<Row> rows;  // in the query's order
    };
    // The rows run from highest to lowest percentage, which is wins over games times 100. For
    // example, Utah at 1 of 2 (50) comes before Denver at 1 of 3 (33.3). Boston's 104.75 and 101
    // are 419 and 404 over 4 games.
    const Case cases[] = {
        {"ts02", 1, {{"Boston", 4, 3, 1, 75, 104.75, 101}, {"O'Brien City", 2, 1, 1, 50, 104, 103.5}}},
        {"ts02", 0, {{"Utah", 2, 1, 1, 50, 92.5, 94}, {"Denver", 3, 1, 2, 100.0 / 3, 98, 99}}},
        {"ts01", 1, {{"Boston", 2, 2, 0, 100, 99.5, 92.5}}},
        {"ts01", 0, {{"Denver", 2, 0, 2, 0, 92.5, 99.5}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE((c.table + " conference " + QString::number(c.conference)).toStdString());
        ZV_RUN(rs, RosterQueries::standings(c.table, c.conference));
        ASSERT_EQ(rs.fieldCount(), 8);
        EXPECT_EQ(rs.fieldName(0), "Team");
        ASSERT_EQ(rs.rowCount(), int(c.rows.size()));
        for (int r = 0; r < rs.rowCount(); ++r) {
            const Row& e = c.rows[r];
            // Team names are returned with ten leading spaces.
            EXPECT_EQ(rs.value(r, 0).toString(), QString("          ") + e.team);
            EXPECT_EQ(rs.value(r, 1).toInt(), e.games);
            EXPECT_EQ(rs.value(r, 2).toInt(), e.wins);
            EXPECT_EQ(rs.value(r, 3).toInt(), e.losses);
            EXPECT_NEAR(rs.value(r, 4).toDouble(), e.pct, Eps);
            EXPECT_NEAR(rs.value(r, 5).toDouble(), e.scored, Eps);
            EXPECT_NEAR(rs.value(r, 6).toDouble(), e.allowed, Eps);
        }
    }
    // Season 1's playoff table is named by its team table, ts01.
    ZV_RUN(playoff, RosterQueries::playoffTable(1));
    ASSERT_EQ(playoff.rowCount(), 1);
    EXPECT_EQ(playoff.value(0, 0).toString(), "ts01");
}

// ---- Calendar, results, head-to-head, team games, day list ------------------------------

TEST_F(ViewQueriesTest, CalendarListsEveryScheduledGameOfTheSeason)
{
    {
        ZV_RUN(rs, GameQueries::calendar(current().SeasonIndex));
        EXPECT_EQ(rs.fieldNames(), QStringList({"GKey", "GDATE", "HTEAM", "ATEAM"}));
        // The calendar includes game 9, which is scheduled but not played. So it lists one more
        // key than the season results.
        EXPECT_EQ(column(rs, 0), (std::vector<qint64>{3, 4, 5, 6, 7, 8, 9}));
        EXPECT_EQ(rs.value(6, "HTEAM").toString(), "Utah");
        EXPECT_EQ(rs.value(6, "ATEAM").toString(), "O'Brien City");
        EXPECT_EQ(rs.value(6, "GDATE").toDate(), QDate(2008, 1, 12));
    }
    struct Case {
        const char* team;
        std::vector<qint64> keys;
    };
    // An empty team name means no filter: every game of the season is listed.
    const Case cases[] = {
        {"", {3, 4, 5, 6, 7, 8, 9}},
        {"O'Brien City", {3, 5, 9}},
        {"All Stars", {8}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.team);
        ZV_RUN(rs, GameQueries::calendarForTeam(current().SeasonIndex, c.team));
        EXPECT_EQ(column(rs, 0), c.keys);
    }
}

TEST_F(ViewQueriesTest, SeasonResultsListPlayedGamesWithOvertime)
{
    ZV_RUN(rs, GameQueries::seasonResults(current().SeasonIndex, current().SeasonTeamTable));
    ASSERT_EQ(rs.fieldCount(), 8);
    // Only played games appear, 3 to 8. Column 7, OT, is 15 for game 5, the 10 plus 5 of its
    // overtime quarter.
    EXPECT_EQ(column(rs, 1), (std::vector<qint64>{3, 4, 5, 6, 7, 8}));
    EXPECT_EQ(column(rs, 5), (std::vector<qint64>{102, 88, 110, 95, 101, 120}));
    EXPECT_EQ(column(rs, 6), (std::vector<qint64>{98, 90, 105, 100, 97, 110}));
    EXPECT_EQ(column(rs, 7), (std::vector<qint64>{0, 0, 15, 0, 0, 0}));
    EXPECT_EQ(rs.fieldName(7), "OT");
    EXPECT_EQ(rs.value(2, 3).toString(), "O'Brien City");
    ZV_RUN(earlier, GameQueries::seasonResults(first().SeasonIndex, first().SeasonTeamTable));
    EXPECT_EQ(column(earlier, 1), (std::vector<qint64>{1, 2}));
}

TEST_F(ViewQueriesTest, HeadToHeadAndTeamGames)
{
    struct Case {
        const char* first;
        const char* second;  // nullptr: team games of `first`
        std::vector<qint64> keys;
    };
    // Head-to-head gives the same game whichever team comes first. A pair with only an unplayed
    // game, or a team against itself, gives no rows.
    const Case cases[] = {
        {"Boston", "Denver", {7}},
        {"Denver", "Boston", {7}},
        {"Boston", "O'Brien City", {3}},
        {"O'Brien City", "Utah", {}},  // scheduled, not played
        {"Boston", "Boston", {}},
        {"Boston", nullptr, {3, 6, 7, 8}},
        {"O'Brien City", nullptr, {3, 5}},
        {"All Stars", nullptr, {8}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.first) + " / " + (c.second ? c.second : "games"));
        // Team games and head-to-head return the same eight fields, with the game key in column 1.
        // So one check serves both.
        ZV_RUN(rs, c.second ? GameQueries::headToHead(current().SeasonIndex, current().SeasonTeamTable, c.first, c.second) : GameQueries::teamGames(current().SeasonIndex, current().SeasonTeamTable, c.first));
        ASSERT_EQ(rs.fieldCount(), 8);
        EXPECT_EQ(column(rs, 1), c.keys);
    }
    // Balance of Boston's games: 3-1, 419 scored and 404 allowed in 4 games.
    ZV_RUN(rs, GameQueries::teamGames(current().SeasonIndex, current().SeasonTeamTable, "Boston"));
    int wins = 0;
    qint64 scored = 0, allowed = 0;
    // Column 3 is the home team, column 5 the home score and column 6 the away score. Boston
    // scores 419 only as the away team in games 6 and 7: it scores 100 and 97 there, winning 6 and
    // losing 7.
    for (int r = 0; r < rs.rowCount(); ++r) {
        const bool home = rs.value(r, 3).toString() == "Boston";
        const qint64 own = rs.value(r, home ? 5 : 6).toInt(), other = rs.value(r, home ? 6 : 5).toInt();
        scored += own;
        allowed += other;
        wins += own > other ? 1 : 0;
    }
    EXPECT_EQ(wins, 3);
    EXPECT_EQ(scored, 419);
    EXPECT_EQ(allowed, 404);
}

TEST_F(ViewQueriesTest, DayListCoversEverySeasonPlayedOrNot)
{
    struct Case {
        QDate day;
        std::vector<qint64> keys;
    };
    const Case cases[] = {
        {QDate(2008, 1, 5), {3, 4}},
        {QDate(2007, 1, 10), {1}},
        {QDate(2008, 1, 12), {9}},
        {QDate(2008, 1, 6), {}},
    };
    for (const Case& c : cases) {
        // For each of these days, the test expects the same keys whether the day is opened or
        // reached by the previous or next step. A day with no games, 2008-01-06, gives an empty
        // list for all three.
        for (GameQueries::DayStep step : {GameQueries::DayStep::Open, GameQueries::DayStep::Prev, GameQueries::DayStep::Next}) {
            SCOPED_TRACE(c.day.toString(Qt::ISODate).toStdString() + " step " + std::to_string(int(step)));
            ZV_RUN(rs, GameQueries::dayList(c.day, step));
            ASSERT_EQ(rs.fieldCount(), 4);
            EXPECT_EQ(column(rs, 0), c.keys);
        }
    }
    ZV_RUN(day, GameQueries::dayList(QDate(2008, 1, 5), GameQueries::DayStep::Open));
    EXPECT_EQ(day.value(0, 2).toString(), "Boston");
    EXPECT_EQ(day.value(0, 3).toString(), "O'Brien City");
    // The latest-season query returns two rows, and the second holds season 2.
    ZV_RUN(seasons, GameQueries::latestSeason());
    ASSERT_EQ(seasons.rowCount(), 2);
    EXPECT_EQ(seasons.value(1, 0).toInt(), 2);
}

} // namespace
} // namespace zorvex::testviews
