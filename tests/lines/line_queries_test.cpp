// The texts of the betting-line, team and player analytics views, run on the hand-made
// league. Expected numbers are worked out by hand from tests/support/HandFixture.cpp.

#include "league/HomeAway.h"
#include "data/QueryHelpers.h"
#include "league/LineQueries.h"
#include "league/PlayerStatsQueries.h"
#include "support/HandFixtureTest.h"

#include <QDate>

namespace zorvex::testviews {
namespace {

// The tolerance is tiny because expected averages such as 200.0 / 3 are computed the same way as
// the query's, so only rounding in the last bits may differ.
constexpr double Eps = 1e-9;

// The fixture loads the hand-made league; current() returns the SeasonContext whose table names
// every query below reads.
class LineQueriesTest : public HandFixtureTest {};

TEST_F(LineQueriesTest, TableListsAreCutIntoFourCharacterNames)
{
    // The comma-separated text is split into table names in their given order, with no trimming or
    // sorting.
    EXPECT_EQ(splitTableList("ts01,ts02"), QStringList({"ts01", "ts02"}));
    EXPECT_EQ(splitTableList("ps07"), QStringList({"ps07"}));
    EXPECT_EQ(splitTableList("ts01,ts02,ts03"), QStringList({"ts01", "ts02", "ts03"}));
    // Empty text gives an empty list, not a list holding one empty name.
    EXPECT_TRUE(splitTableList("").isEmpty());
}

// ---- Line standings ----------------------------------------------------------------------

TEST_F(LineQueriesTest, LineStandingsCountWinsCoversAndOvers)
{
    // For the Spread measure, won and lost count covers and misses; for Total they count overs and
    // unders, in the same result columns 2 and 3.
    struct Team {
        const char* name;
        int games, won, lost;
    };
    // One lineStandings call: its four arguments, then the expected row count, the optional team
    // order and the spot-checked team rows.
    struct Case {
        const char* name;
        LineMeasure measure;
        Segment segment;
        HomeAway homeAway;
        StandingsFilter filter;
        QStringList order;  // the teams in the query's order, or only the count when empty
        int rows;
        std::vector<Team> teams;
    };
    using K = StandingsFilter::Kind;
    // Pushes are what is left over from games: in "spread, game", Boston's 3 games minus 1 cover
    // and 1 miss leave the one push of game 7. In "wins, quarter 1", Denver's 3 games minus 2 won
    // leave the tie of game 5.
    const Case cases[] = {
        // Game 8 against the exhibition team counts for nobody.
        {"wins, game", LineMeasure::WinLoss, Segment::Game, HomeAway::All, {}, {}, 4,
         {{"Boston", 3, 2, 1}, {"Denver", 3, 1, 2}, {"Utah", 2, 1, 1}}},
        // game 7 is a push for both; game 4 has no line
        {"spread, game", LineMeasure::Spread, Segment::Game, HomeAway::All, {}, {}, 4,
         {{"Boston", 3, 1, 1}, {"O'Brien City", 2, 1, 1}, {"Denver", 2, 0, 1}, {"Utah", 1, 1, 0}}},
        // game 5 lands on its total
        {"total, game", LineMeasure::Total, Segment::Game, HomeAway::All, {}, {}, 4,
         {{"Boston", 3, 0, 3}, {"O'Brien City", 2, 0, 1}, {"Denver", 2, 0, 1}, {"Utah", 1, 0, 1}}},
        // game 5 is tied in every quarter
        {"wins, quarter 1", LineMeasure::WinLoss, Segment::Q1, HomeAway::All, {}, {}, 4,
         {{"Boston", 3, 2, 1}, {"Denver", 3, 2, 0}, {"O'Brien City", 2, 0, 1}, {"Utah", 2, 0, 2}}},
        {"wins, east", LineMeasure::WinLoss, Segment::Game, HomeAway::All, {K::East, {}}, {"Boston", "O'Brien City"}, 2,
         {}},
        {"wins, west", LineMeasure::WinLoss, Segment::Game, HomeAway::All, {K::West, {}}, {"Utah", "Denver"}, 2, {}},
        {"wins, conference of O'Brien City", LineMeasure::WinLoss, Segment::Game, HomeAway::All,
         {K::ConferenceOfTeam, "O'Brien City"}, {"Boston", "O'Brien City"}, 2, {}},
        {"wins, home", LineMeasure::WinLoss, Segment::Game, HomeAway::Home, {}, {}, 4,
         {{"Boston", 1, 1, 0}, {"Denver", 2, 1, 1}, {"Utah", 1, 0, 1}, {"O'Brien City", 1, 1, 0}}},
        {"spread, half 1", LineMeasure::Spread, Segment::Half1, HomeAway::All, {}, {}, 4,
         {{"Boston", 3, 3, 0}, {"Denver", 2, 1, 1}}},
        {"spread, away, east", LineMeasure::Spread, Segment::Game, HomeAway::Away, {K::East, {}}, {}, 2,
         {{"Boston", 2, 0, 1}, {"O'Brien City", 1, 0, 1}}},
        {"total, quarter 4, west", LineMeasure::Total, Segment::Q4, HomeAway::All, {K::West, {}}, {"Utah", "Denver"}, 2,
         {{"Utah", 1, 1, 0}, {"Denver", 2, 0, 1}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // ZV_RUN runs the query and binds its result set to rs for the checks that follow.
        ZV_RUN(rs, lineStandings(current(), c.measure, c.segment, c.homeAway, c.filter));
        // Every measure yields nine columns; only their names change, as the next test shows.
        ASSERT_EQ(rs.fieldCount(), 9);
        // Every game is a win, a loss or a push (no score of the hand-made league is missing).
        for (int r = 0; r < rs.rowCount(); ++r)
            EXPECT_EQ(rs.value(r, 1).toInt(), rs.value(r, 2).toInt() + rs.value(r, 3).toInt() + rs.value(r, 4).toInt())
                << rs.value(r, 0).toString().toStdString();
        // The row count is checked apart from the team list, because some cases check only a few
        // teams.
        EXPECT_EQ(rs.rowCount(), c.rows);
        // The order is compared only where a case gives one, so cases without it stay free of the
        // query's sort order.
        if (!c.order.isEmpty()) EXPECT_EQ(textColumn(rs, 0), c.order);
        // Teams missing from c.teams are not checked, but each listed team must have a row.
        for (const Team& t : c.teams) {
            const int r = rowOf(rs, "Team", t.name);
            ASSERT_GE(r, 0) << t.name;
            EXPECT_EQ(rs.value(r, 1).toInt(), t.games) << t.name;
            EXPECT_EQ(rs.value(r, 2).toInt(), t.won) << t.name;
            EXPECT_EQ(rs.value(r, 3).toInt(), t.lost) << t.name;
        }
        // The exhibition team never gets a row, whatever the measure, segment or filter.
        EXPECT_LT(rowOf(rs, "Team", "All Stars"), 0);
    }
}

// Columns 1 to 4 are games, wins or overs, losses or unders, and pushes. The percentage, margin
// and score columns in 5 to 8 change name and meaning with the measure.
TEST_F(LineQueriesTest, LineStandingsColumnsPerMeasure)
{
    {
        ZV_RUN(rs, lineStandings(current(), LineMeasure::WinLoss, Segment::Game, HomeAway::All, {}));
        EXPECT_EQ(rs.fieldNames(),
                  QStringList({"Team", "___G", "___W", "___L", "___P", "__Pct", "___M", "__Scr", "_oScr"}));
        // rowOf finds the row by the text of the Team column, so the checks do not depend on the
        // query's sort order.
        const int boston = rowOf(rs, "Team", "Boston");
        // Games 3, 6 and 7; game 8 against the exhibition team is out.
        EXPECT_NEAR(rs.value(boston, "__Pct").toDouble(), 200.0 / 3, Eps);
        // Boston has no tied full game, so its wins and losses add up to its 3 games.
        EXPECT_EQ(rs.value(boston, "___P").toInt(), 0);
        // Boston's margins are 102-98 = 4, 100-95 = 5 and 97-101 = -4, which average 5/3.
        EXPECT_NEAR(rs.value(boston, "___M").toDouble(), (4 + 5 - 4) / 3.0, Eps);
        EXPECT_NEAR(rs.value(boston, "__Scr").toDouble(), (102 + 100 + 97) / 3.0, Eps);
        EXPECT_NEAR(rs.value(boston, "_oScr").toDouble(), (98 + 95 + 101) / 3.0, Eps);
    }
    {
        ZV_RUN(rs, lineStandings(current(), LineMeasure::Spread, Segment::Game, HomeAway::All, {}));
        EXPECT_EQ(rs.fieldNames(),
                  QStringList({"Team", "___G", "___W", "___L", "___P", "__ATS", "___M", "__SPL", "_oScr"}));
        const int boston = rowOf(rs, "Team", "Boston");
        // The push does not count: 1 cover out of 1 cover plus 1 miss gives 50, where counting it
        // would give 33.3.
        EXPECT_NEAR(rs.value(boston, "__ATS").toDouble(), 50, Eps);
        // game 7: +4 and lost by 4, a push
        EXPECT_EQ(rs.value(boston, "___P").toInt(), 1);
        // (102-3.5-98 + 100-5.5-95 + 97+4-101) / 3
        EXPECT_NEAR(rs.value(boston, "___M").toDouble(), 0, Eps);
        // Utah's game 6: 95+5.5-100
        EXPECT_NEAR(rs.value(rowOf(rs, "Team", "Utah"), "___M").toDouble(), 0.5, Eps);
        // (102-3.5 + 100-5.5 + 97+4) / 3
        EXPECT_NEAR(rs.value(boston, "__SPL").toDouble(), 98, Eps);
        // Utah's 1-0 record gives the only 100 percent against the spread, and the query puts it
        // in row 0.
        EXPECT_EQ(rs.value(0, "Team").toString(), "Utah");  // 1-0 against the spread
    }
    {
        ZV_RUN(rs, lineStandings(current(), LineMeasure::Total, Segment::Game, HomeAway::All, {}));
        EXPECT_EQ(rs.fieldNames(),
                  QStringList({"Team", "___G", "___O", "___U", "___P", "_OPct", "___M", "_gScr", "Total"}));
        const int boston = rowOf(rs, "Team", "Boston");
        // Boston went under in all three games, so no overs give a percentage of 0.
        EXPECT_NEAR(rs.value(boston, "_OPct").toDouble(), 0, Eps);
        // (200-200.5 + 195-198 + 198-200) / 3
        EXPECT_NEAR(rs.value(boston, "___M").toDouble(), -5.5 / 3, Eps);
        // O'Brien City's game 5 lands on its total of 215
        EXPECT_EQ(rs.value(rowOf(rs, "Team", "O'Brien City"), "___P").toInt(), 1);
        // Each game's combined score counts: 102+98, 100+95 and 97+101.
        EXPECT_NEAR(rs.value(boston, "_gScr").toDouble(), (200 + 195 + 198) / 3.0, Eps);
        // The Total column averages the lines, 200.5, 198 and 200, not the scores.
        EXPECT_NEAR(rs.value(boston, "Total").toDouble(), (200.5 + 198 + 200) / 3, Eps);
    }
}

TEST_F(LineQueriesTest, OnlyTiedSegmentsLeaveThePercentageEmpty)
{
    // O'Brien City's one home game (5) is tied 25-25 in the first quarter: W+L is 0, and the
    // percentage divides by zero; the row still stands, with an empty percentage.
    ZV_RUN(rs, lineStandings(current(), LineMeasure::WinLoss, Segment::Q1, HomeAway::Home, {}));
    // The all-tied team keeps its row, so the count stays at 4.
    EXPECT_EQ(rs.rowCount(), 4);
    const int r = rowOf(rs, "Team", "O'Brien City");
    ASSERT_GE(r, 0);
    EXPECT_EQ(rs.value(r, "___G").toInt(), 1);
    EXPECT_EQ(rs.value(r, "___W").toInt(), 0);
    EXPECT_EQ(rs.value(r, "___L").toInt(), 0);
    // A null value stands in the percentage cell where W+L is 0.
    EXPECT_TRUE(rs.value(r, "__Pct").isNull());
    // The other averages still fill in: 25 is O'Brien City's own first-quarter score in its one
    // home game.
    EXPECT_NEAR(rs.value(r, "__Scr").toDouble(), 25, Eps);
    const int boston = rowOf(rs, "Team", "Boston");
    EXPECT_EQ(rs.value(boston, "___W").toInt(), 1);  // game 3; game 8 is against the exhibition team
    // Boston's home first quarter in game 3 is 25 to 24: one win and no loss give 1 / 1 * 100.
    EXPECT_NEAR(rs.value(boston, "__Pct").toDouble(), 100, Eps);
}

// ---- Game lists ----------------------------------------------------------------------------

TEST_F(LineQueriesTest, StandingsGameListsWithSegmentLines)
{
    // HF and AF are the home and away scores of the chosen segment. LS and GS are the line and the
    // margin from the listed team's side, and LT and GT are the segment's total line and combined
    // score.
    struct Game {
        qint64 key;
        double hf, af, ls, gs, lt, gt;
    };
    struct Case {
        const char* team;
        Segment segment;
        HomeAway homeAway;
        std::vector<qint64> keys;  // latest first
        Game game;                  // one row checked field by field
    };
    // Game 6 shows the sides: Boston, away at Utah, has HF 95 and AF 100 but LS -5.5 and GS +5.
    // Utah's own list has the same game with LS 5.5 and GS -5. The quarter and half rows carry
    // segment lines, such as the Q1 line of 1 and total of 50 for game 7.
    const Case cases[] = {
        // Game 8 against the exhibition team is in no list.
        {"Boston", Segment::Game, HomeAway::All, {7, 6, 3}, {7, 101, 97, 4, -4, 200, 198}},  // a push
        {"Boston", Segment::Game, HomeAway::All, {7, 6, 3}, {6, 95, 100, -5.5, 5, 198, 195}},
        {"Boston", Segment::Game, HomeAway::Home, {3}, {3, 102, 98, -3.5, 4, 200.5, 200}},
        {"Boston", Segment::Game, HomeAway::Away, {7, 6}, {7, 101, 97, 4, -4, 200, 198}},
        {"Boston", Segment::Q1, HomeAway::All, {7, 6, 3}, {7, 30, 20, 1, -10, 50, 50}},
        {"Boston", Segment::Half1, HomeAway::All, {7, 6, 3}, {3, 50, 48, -1.75, 2, 100.25, 98}},
        {"Boston", Segment::Half2, HomeAway::All, {7, 6, 3}, {3, 52, 50, -1.75, 2, 100.25, 102}},
        {"Denver", Segment::Game, HomeAway::All, {7, 5}, {5, 110, 105, 2, -5, 215, 215}},
        {"O'Brien City", Segment::Game, HomeAway::All, {5, 3}, {5, 110, 105, -2, 5, 215, 215}},
        {"Utah", Segment::Game, HomeAway::All, {6}, {6, 95, 100, 5.5, -5, 198, 195}},  // game 4 has no line
    };
    for (const Case& c : cases) {
        // The enum values are printed as integers so that a failure names the segment and
        // home/away choice of its case.
        SCOPED_TRACE(std::string(c.team) + " segment " + std::to_string(int(c.segment)) + " arena "
                     + std::to_string(int(c.homeAway)));
        ZV_RUN(rs, standingsGameList(current(), c.team, c.segment, c.homeAway));
        // The field list is fixed whatever the team, segment or home/away choice.
        EXPECT_EQ(rs.fieldNames(),
                  QStringList({"SEASON", "GKEY", "GDATE", "HTEAM", "ATEAM", "HF", "AF", "LS", "GS", "LT", "GT"}));
        // GKEY is column 1, and the list comes latest game first, so Boston's keys read 7, 6, 3.
        EXPECT_EQ(column(rs, 1), c.keys);
        // The row is looked up by key, so the field checks hold whatever the list order.
        const int r = rowOf(rs, "GKEY", c.game.key);
        ASSERT_GE(r, 0);
        EXPECT_NEAR(rs.value(r, "HF").toDouble(), c.game.hf, Eps);
        EXPECT_NEAR(rs.value(r, "AF").toDouble(), c.game.af, Eps);
        EXPECT_NEAR(rs.value(r, "LS").toDouble(), c.game.ls, Eps);
        EXPECT_NEAR(rs.value(r, "GS").toDouble(), c.game.gs, Eps);
        EXPECT_NEAR(rs.value(r, "LT").toDouble(), c.game.lt, Eps);
        EXPECT_NEAR(rs.value(r, "GT").toDouble(), c.game.gt, Eps);
    }
    // The exhibition team has no list of its own either.
    ZV_RUN(exhibition, standingsGameList(current(), "All Stars", Segment::Game, HomeAway::All));
    // Asking for the exhibition team gives an empty result rather than an error.
    EXPECT_EQ(exhibition.rowCount(), 0);
}

TEST_F(LineQueriesTest, AllSeasonHeadToHeadJoinsEverySeason)
{
    struct Case {
        const char* left;
        const char* right;
        std::vector<qint64> keys;
    };
    // The keys are the same whichever team comes first, and two teams that never met give an empty
    // list.
    const Case cases[] = {
        {"Boston", "Denver", {1, 2, 7}},
        {"Denver", "Boston", {1, 2, 7}},
        {"Boston", "O'Brien City", {3}},
        {"Utah", "O'Brien City", {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.left) + " / " + c.right);
        // The query reads the all-season team tables, so the games of earlier seasons join the
        // current one's.
        ZV_RUN(rs, allSeasonHeadToHead(current().AllSeasonTeamTables, c.left, c.right));
        // The seven columns are season, key, date, home team, away team, home score and away
        // score.
        ASSERT_EQ(rs.fieldCount(), 7);
        EXPECT_EQ(column(rs, 1), c.keys);
    }
    ZV_RUN(rs, allSeasonHeadToHead(current().AllSeasonTeamTables, "Boston", "Denver"));
    ASSERT_EQ(rs.rowCount(), 3);
    // The seasons 1, 1, 2 show that keys 1 and 2 come from one season and key 7 from another.
    EXPECT_EQ(column(rs, 0), (std::vector<qint64>{1, 1, 2}));
    EXPECT_EQ(textColumn(rs, 3), QStringList({"Boston", "Denver", "Denver"}));
    // Columns 5 and 6 follow home and away, not the queried team: in game 1 Boston was at home,
    // 100 to 90, and in games 2 and 7 Denver was at home.
    EXPECT_EQ(column(rs, 5), (std::vector<qint64>{100, 95, 101}));
    EXPECT_EQ(column(rs, 6), (std::vector<qint64>{90, 99, 97}));
}

// ---- Team statistics ---------------------------------------------------------------------

TEST_F(LineQueriesTest, TeamAverages)
{
    struct Case {
        HomeAway homeAway;
        int rows;
        double bostonPoints, bostonAllowed;
    };
    // Away, Boston played games 6 and 7, scoring 100 and 97 (98.5) and allowing 95 and 101 (98).
    // At home it played game 3 alone, 102 to 98.
    const Case cases[] = {
        // Boston's games 3, 6 and 7; game 8 against the exhibition team is out, and so is its row.
        {HomeAway::All, 4, (102 + 100 + 97) / 3.0, (98 + 95 + 101) / 3.0},
        {HomeAway::Home, 4, 102, 98},
        {HomeAway::Away, 4, 98.5, 98},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(int(c.homeAway));
        ZV_RUN(rs, teamAverages(current(), c.homeAway));
        // The column count is the same for each home/away choice.
        ASSERT_EQ(rs.fieldCount(), 23);
        EXPECT_EQ(rs.rowCount(), c.rows);
        const int boston = rowOf(rs, "TNAME", "Boston");
        ASSERT_GE(boston, 0);
        EXPECT_NEAR(rs.value(boston, "_PT").toDouble(), c.bostonPoints, Eps);
        EXPECT_NEAR(rs.value(boston, "oPT").toDouble(), c.bostonAllowed, Eps);
        EXPECT_LT(rowOf(rs, "TNAME", "All Stars"), 0);
    }
    ZV_RUN(rs, teamAverages(current(), HomeAway::All));
    const int boston = rowOf(rs, "TNAME", "Boston");
    // The percentage is 114 made of 240 attempts over Boston's three games, times 100.
    EXPECT_NEAR(rs.value(boston, "_FG").toDouble(), 114.0 / 240 * 100, Eps);
    EXPECT_NEAR(rs.value(boston, "oFG").toDouble(), 113.0 / 246 * 100, Eps);
    EXPECT_NEAR(rs.value(boston, "_TG").toDouble(), 23.0 / 63 * 100, Eps);
    // _TR is a per-game average: 127 over 3 games.
    EXPECT_NEAR(rs.value(boston, "_TR").toDouble(), 127.0 / 3, Eps);
    // Denver's 98 averages its line games only, 105 and 101 would give 103, so this comes from a
    // different set of games than the quarter analysis below.
    EXPECT_NEAR(rs.value(rowOf(rs, "TNAME", "Denver"), "_PT").toDouble(), 98, Eps);
}

TEST_F(LineQueriesTest, QuarterAndHalfAnalysis)
{
    struct Value {
        const char* field;
        double expected;
    };
    // halves chooses half or quarter columns. relative turns the L-prefixed difference and total
    // fields into margin plus handicap and total minus line, averaged over the games.
    struct Case {
        const char* name;
        bool halves, relative;
        HomeAway homeAway;
        int fields, rows;
        std::vector<Value> boston;
    };
    // Boston's line games: 3, 6, 7 (game 8 is against the exhibition team); handicaps -3.5,
    // -5.5, +4; totals 200.5, 198, 200. First quarters 25, 25, 20 against 24, 20, 30; first
    // halves 50, 50, 50 against 48, 45, 50; finals 102, 100, 97 against 98, 95, 101.
    const Case cases[] = {
        {"quarters, relative", false, true, HomeAway::All, 21, 4,
         {{"_Q1", 70.0 / 3}, {"oQ1", 74.0 / 3}, {"LDf1", -1.75}, {"LTt1", -1.875}, {"LDfF", 0}, {"LTtF", -5.5 / 3}}},
        {"quarters, absolute", false, false, HomeAway::All, 21, 4,
         {{"Df1", -4.0 / 3}, {"Tt1", 48}, {"DfF", 5.0 / 3}, {"TtF", 593.0 / 3}}},
        {"halves, absolute", true, false, HomeAway::All, 13, 4,
         {{"_H1", 50}, {"oH1", 143.0 / 3}, {"Df1", 7.0 / 3}, {"LDfF", 5.0 / 3}, {"LTtF", 593.0 / 3}}},
        {"halves, relative", true, true, HomeAway::All, 13, 4, {{"LDf1", 1.5}, {"LTt1", -25.0 / 12}}},
        {"quarters, relative, home", false, true, HomeAway::Home, 21, 4, {{"_Fl", 102}}},
        {"quarters, relative, away", false, true, HomeAway::Away, 21, 3, {{"_Fl", 98.5}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ZV_RUN(rs, quarterAnalysis(current(), c.halves, c.relative, c.homeAway));
        EXPECT_EQ(rs.fieldCount(), c.fields);
        EXPECT_EQ(rs.rowCount(), c.rows);
        const int boston = rowOf(rs, "TNAME", "Boston");
        ASSERT_GE(boston, 0);
        for (const Value& v : c.boston) EXPECT_NEAR(rs.value(boston, v.field).toDouble(), v.expected, Eps) << v.field;
    }
    // Only games with a line row count, also in the absolute variants: Denver's game 4 is out.
    ZV_RUN(rs, quarterAnalysis(current(), false, false, HomeAway::All));
    // Denver's line games are 5 and 7, scoring 105 and 101, so the average is 103. Game 4, which
    // has no line, would change it.
    EXPECT_NEAR(rs.value(rowOf(rs, "TNAME", "Denver"), "_Fl").toDouble(), 103, Eps);
}

TEST_F(LineQueriesTest, TeamChartRows)
{
    struct Case {
        const char* team;
        Segment segment;
        HomeAway homeAway;
        std::vector<qint64> keys;
        qint64 key;
        double handicap, total, own, other;
        const char* opponent;
    };
    // Unlike the standings, the chart keeps game 8 against the exhibition team, and its keys come
    // oldest first. Column 1 is the handicap from the team's side, column 2 the total line,
    // columns 3 and 4 own and opponent points, column 5 the opponent and column 7 the team.
    const Case cases[] = {
        {"Boston", Segment::Game, HomeAway::All, {3, 6, 7, 8}, 7, 4, 200, 97, 101, "Denver"},
        {"Boston", Segment::Game, HomeAway::Home, {3, 8}, 8, -8, 225, 120, 110, "All Stars"},
        {"Boston", Segment::Game, HomeAway::Away, {6, 7}, 6, -5.5, 198, 100, 95, "Utah"},
        {"Boston", Segment::Q2, HomeAway::All, {3, 6, 7, 8}, 7, 1, 50, 30, 20, "Denver"},
        {"Boston", Segment::Half2, HomeAway::All, {3, 6, 7, 8}, 3, -1.75, 100.25, 52, 50, "O'Brien City"},
        {"Utah", Segment::Game, HomeAway::All, {6}, 6, 5.5, 198, 95, 100, "Boston"},
        {"O'Brien City", Segment::Game, HomeAway::Home, {5}, 5, -2, 215, 110, 105, "Denver"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.team) + " segment " + std::to_string(int(c.segment)));
        ZV_RUN(rs, teamChart(current(), c.team, c.segment, c.homeAway));
        ASSERT_EQ(rs.fieldCount(), 8);
        EXPECT_EQ(column(rs, 0), c.keys);
        // This rowOf overload takes a column index and the key as text, matching column 0 by its
        // string form.
        const int r = rowOf(rs, 0, QString::number(c.key));
        ASSERT_GE(r, 0);
        EXPECT_NEAR(rs.value(r, 1).toDouble(), c.handicap, Eps);
        EXPECT_NEAR(rs.value(r, 2).toDouble(), c.total, Eps);
        EXPECT_NEAR(rs.value(r, 3).toDouble(), c.own, Eps);
        EXPECT_NEAR(rs.value(r, 4).toDouble(), c.other, Eps);
        EXPECT_EQ(rs.value(r, 5).toString(), c.opponent);
        // Column 7 repeats the queried team on every row, including the Half2 and Q2 rows.
        EXPECT_EQ(rs.value(r, 7).toString(), c.team);
    }
}

// ---- Player statistics and charts ----------------------------------------------------------

TEST_F(LineQueriesTest, PlayerAverages)
{
    struct Case {
        const char* team;
        HomeAway homeAway;
        int rows;
        const char* player;
        const char* playerTeam;
        double minutes, points;
    };
    // An empty team name lists every team, and a player who played for two teams gets one row per
    // team: Hill has separate Denver and Utah averages.
    const Case cases[] = {
        {"", HomeAway::All, 12, "A.Archer", "Boston", 30, 11},  // Hill has a row per team
        {"", HomeAway::All, 12, "H.Hill", "Denver", 20, 8},
        {"", HomeAway::All, 12, "H.Hill", "Utah", 24, 9},
        {"Utah", HomeAway::All, 3, "H.Hill", "Utah", 24, 9},
        {"Boston", HomeAway::Home, 3, "B.Blake", "Boston", 25, 13},
        {"Boston", HomeAway::Away, 2, "A.Archer", "Boston", 30, 11},
        {"O'Brien City", HomeAway::All, 2, "D.O'Dell", "O'Brien City", 35, 21},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.team) + " " + c.player);
        ZV_RUN(rs, playerAverages(current(), c.team, c.homeAway));
        // The column count is the same whether all teams or one team is asked for.
        ASSERT_EQ(rs.fieldCount(), 22);
        EXPECT_EQ(rs.rowCount(), c.rows);
        int r = -1;
        for (int i = 0; i < rs.rowCount(); ++i)
            if (rs.value(i, 0).toString() == c.player && rs.value(i, 1).toString() == c.playerTeam) r = i;
        ASSERT_GE(r, 0);
        EXPECT_NEAR(rs.value(r, "Min").toDouble(), c.minutes, Eps);
        EXPECT_NEAR(rs.value(r, "_PT").toDouble(), c.points, Eps);
    }
    ZV_RUN(rs, playerAverages(current(), "Boston", HomeAway::All));
    const int archer = rowOf(rs, "Player", "A.Archer");
    EXPECT_NEAR(rs.value(archer, "_FG").toDouble(), 4 / 7.751 * 100, Eps);
    // 3PM is a per-game average of made three-pointers.
    EXPECT_NEAR(rs.value(archer, "3PM").toDouble(), 1.25, Eps);
    EXPECT_NEAR(rs.value(archer, "_TG").toDouble(), 1.25 / 2.001 * 100, Eps);
    // No attempts give 0 here, while the standings give a null percentage when W+L is 0.
    EXPECT_NEAR(rs.value(rowOf(rs, "Player", "B.Blake"), "_TG").toDouble(), 0, Eps);  // no three-point attempts
}

TEST_F(LineQueriesTest, PlayerGameLog)
{
    struct Case {
        const char* player;
        const char* team;
        HomeAway homeAway;
        // The keys are sorted before comparing, because the log's row order is not part of its
        // contract.
        std::vector<qint64> keys;  // sorted: the log has no ordering
        const char* firstOpponent;
    };
    const Case cases[] = {
        {"A.Archer", "Boston", HomeAway::All, {3, 6, 7, 8}, "O'Brien City"},
        {"A.Archer", "Boston", HomeAway::Home, {3, 8}, "O'Brien City"},
        {"A.Archer", "Boston", HomeAway::Away, {6, 7}, "Utah"},
        {"H.Hill", "Denver", HomeAway::All, {4}, "Utah"},
        {"H.Hill", "Utah", HomeAway::All, {6}, "Boston"},
        {"D.O'Dell", "O'Brien City", HomeAway::All, {3, 5}, "Boston"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.player) + " " + c.team);
        ZV_RUN(rs, playerGameLog(current(), c.player, c.team, c.homeAway));
        ASSERT_EQ(rs.fieldCount(), 22);  // then his points, the opponent's and whether he was away
        // Column 18 holds the game key.
        std::vector<qint64> keys = column(rs, 18);
        std::sort(keys.begin(), keys.end());
        EXPECT_EQ(keys, c.keys);
        // The first opponent belongs to the lowest key, found by its text in column 18 rather than
        // by row position. Column 2 is the opponent.
        const int first = rowOf(rs, 18, QString::number(c.keys.front()));
        ASSERT_GE(first, 0);
        EXPECT_EQ(rs.value(first, 2).toString(), c.firstOpponent);
    }
}

// Sorting is by surname, not by the full display name: O'Dell comes after Evans even though its
// initial D comes before E.
TEST_F(LineQueriesTest, ChartPlayerListsSortBySurname)
{
    struct Case {
        const char* team;
        QStringList players;
    };
    const Case cases[] = {
        {"Boston", {"A.Archer", "B.Blake", "C.Cole"}},
        {"Utah", {"H.Hill", "I.Irons", "J.Jones"}},
        {"Denver", {"F.Ford", "G.Green", "H.Hill"}},
        {"O'Brien City", {"E.Evans", "D.O'Dell"}},  // Evans before O'Dell
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.team);
        ZV_RUN(rs, chartPlayerList(current(), c.team));
        EXPECT_EQ(textColumn(rs, 0), c.players);
    }
    ZV_RUN(rs, chartPlayerList(current(), "Boston"));
    // Column 2 holds the bare surname used for the sort, here Archer without its initial.
    EXPECT_EQ(rs.value(0, 2).toString(), "Archer");
}

TEST_F(LineQueriesTest, PlayerChartOneSeasonOrAllSeasons)
{
    const SeasonContext& s = current();
    struct Case {
        const char* name;
        QString players, teams;
        qint64 player;
        const char* opponent;
        HomeAway homeAway;
        std::vector<qint64> keys;
        std::vector<qint64> points;
    };
    // The table arguments pick the scope: the season's single player and team tables, or the
    // all-season table lists. A player id, an opponent name and a home/away choice then filter the
    // rows, and an empty opponent means every opponent. Column 6 is the key and column 1 the
    // player's points.
    const Case cases[] = {
        {"current season", s.SeasonPlayerTable, s.SeasonTeamTable, 101, "", HomeAway::All, {3, 6, 7, 8}, {11, 12, 10, 11}},
        {"current, Denver", s.SeasonPlayerTable, s.SeasonTeamTable, 101, "Denver", HomeAway::All, {7}, {10}},
        {"all seasons, Denver", s.AllSeasonPlayerTables, s.AllSeasonTeamTables, 101, "Denver", HomeAway::All, {1, 2, 7},
         {13, 10, 10}},
        {"all seasons, Denver, home", s.AllSeasonPlayerTables, s.AllSeasonTeamTables, 101, "Denver", HomeAway::Home, {1}, {13}},
        {"all seasons, Denver, away", s.AllSeasonPlayerTables, s.AllSeasonTeamTables, 101, "Denver", HomeAway::Away, {2, 7},
         {10, 10}},
        {"all seasons, Boston", s.AllSeasonPlayerTables, s.AllSeasonTeamTables, 301, "Boston", HomeAway::All, {1, 2, 7},
         {18, 20, 22}},
        {"traded player", s.SeasonPlayerTable, s.SeasonTeamTable, 303, "", HomeAway::All, {4, 6}, {8, 9}},
        {"apostrophe", s.SeasonPlayerTable, s.SeasonTeamTable, 201, "", HomeAway::All, {3, 5}, {18, 24}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ZV_RUN(rs, playerChart(c.players, c.teams, c.player, c.opponent, c.homeAway));
        ASSERT_EQ(rs.fieldCount(), 14);
        EXPECT_EQ(column(rs, 6), c.keys);
        EXPECT_EQ(column(rs, 1), c.points);
    }
    ZV_RUN(rs, playerChart(s.SeasonPlayerTable, s.SeasonTeamTable, 101, "", HomeAway::All));
    // Column 2 names each game's opponent, in the same order as the keys 3, 6, 7, 8, including the
    // exhibition game.
    EXPECT_EQ(textColumn(rs, 2), QStringList({"O'Brien City", "Utah", "Denver", "All Stars"}));
    // Columns 9 and 10 are the player's team's score and the opponent's score, here Boston's 102,
    // 100, 97 and 120.
    EXPECT_EQ(column(rs, 9), (std::vector<qint64>{102, 100, 97, 120}));
    EXPECT_EQ(column(rs, 10), (std::vector<qint64>{98, 95, 101, 110}));
}

} // namespace
} // namespace zorvex::testviews

namespace zorvex::testviews {
namespace {

// A separate fixture for the rest-day filters; it loads the same hand-made league.
class LineRestDaysTest : public HandFixtureTest {};

// Boston plays on January 5, 8, 9 and 10: games 7 and 8 are the second games of back-to-backs;
// game 8, against the exhibition team, counts for nobody.
TEST_F(LineRestDaysTest, NoRestKeepsTheSecondGamesOfBackToBacks)
{
    // The situation filter is an extra trailing argument to lineStandings. With NoRest, only the
    // back-to-back game 7 counts.
    ZV_RUN(rs, lineStandings(current(), LineMeasure::WinLoss, Segment::Game, HomeAway::All, {}, Situation::NoRest));
    ASSERT_EQ(rs.rowCount(), 1);
    EXPECT_EQ(rs.value(0, "Team").toString(), "Boston");
    // One game and one loss: Boston lost game 7 97 to 101, and game 8, its other back-to-back, is
    // excluded as an exhibition game.
    EXPECT_EQ(rs.value(0, "___G").toInt(), 1);
    EXPECT_EQ(rs.value(0, "___W").toInt(), 0);
    EXPECT_EQ(rs.value(0, "___L").toInt(), 1);

    ZV_RUN(games, standingsGameList(current(), "Boston", Segment::Game, HomeAway::All, Situation::NoRest));
    // The game list applies the same filter, leaving key 7 alone.
    EXPECT_EQ(textColumn(games, 1), QStringList({"7"}));
}

TEST_F(LineRestDaysTest, LongRestNeedsFourDaysBetweenGames)
{
    // the longest gap of the season is Utah's three days (January 5 to 8): two days of rest
    ZV_RUN(rs, lineStandings(current(), LineMeasure::Spread, Segment::Game, HomeAway::All, {},
                             Situation::LongRest));
    // No team has enough rest in any game, so the filtered standings are empty rather than listing
    // teams with zero games.
    EXPECT_EQ(rs.rowCount(), 0);
    ZV_RUN(games, standingsGameList(current(), "Utah", Segment::Game, HomeAway::All, Situation::LongRest));
    EXPECT_EQ(games.rowCount(), 0);
    // a season's first game has no rest count: every filter but "all" leaves it out
    ZV_RUN(all, standingsGameList(current(), "Utah", Segment::Game, HomeAway::All, Situation::Any));
    // Any gives the same single game 6 as the earlier calls that omit the situation, since game 4
    // has no line.
    EXPECT_EQ(textColumn(all, 1), QStringList({"6"}));
}

} // namespace
} // namespace zorvex::testviews
