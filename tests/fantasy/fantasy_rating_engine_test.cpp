// The rating engine run whole on the hand-made league: its texts, what it reads back and the
// grid layout. Expected numbers are worked out from tests/support/HandFixture.cpp: in the
// second season Archer (4 games), Blake and Ford (3 games each) are the players with at
// least 3 games.

#include "models/FantasyGridLayout.h"
#include "models/FantasyRatingEngine.h"
#include "support/HandFixtureTest.h"

#include <QFile>
#include <algorithm>
#include <QRegularExpression>
#include <QTemporaryDir>

namespace zorvex::testviews {
namespace {

constexpr double Eps = 1e-9;
// Positions count from 0, while the engine's field names count from 1.
constexpr int FgPct = 2;  // category positions, 0-based
constexpr int Turnovers = 13;
constexpr int Pts = 17;

std::array<bool, FantasyCategoryCount> only(std::initializer_list<int> positions)
{
    std::array<bool, FantasyCategoryCount> checks{};
    for (int p : positions) checks[p] = true;
    return checks;
}

class FantasyRatingEngineTest : public HandFixtureTest {
protected:
    // Builds an engine on the fixture's read connection and the given season, runs one pass at a
    // grid width of 824, and adds each message to the list when a list is given. A failed pass
    // records a failed expectation and yields an empty result, so the test can go on.
    static FantasyPassResult runPass(const FantasyPanelState& panel, const FantasyPassOptions& pass = {},
                                     const SeasonContext& season = current(), QStringList* messages = nullptr)
    {
        FantasyRatingEngine engine(read(), season);
        auto result = engine.runPass(panel, pass, 824, [messages](const QString& text) {
            if (messages) *messages << text;
        });
        EXPECT_TRUE(result.has_value());
        return result ? *result : FantasyPassResult{};
    }
    // A missing player fails the expectation and gives -1000, a value that no checked rating
    // equals.
    static double pfmOf(const ResultSet& rows, qint64 player)
    {
        const int r = rowOf(rows, "PADR", player);
        EXPECT_GE(r, 0) << player;
        return r < 0 ? -1000 : rows.value(r, "PFM").toDouble();
    }
    // Returns an empty string when the line is missing or comes first.
    static QString lineBefore(const QStringList& text, const QString& line)
    {
        const int at = int(text.indexOf(line));
        return at > 0 ? text[at - 1] : QString();
    }
};

TEST_F(FantasyRatingEngineTest, DefaultPanelShowsElevenAndRatesNine)
{
    const FantasyPassResult run = runPass(FantasyPanelState{});
    EXPECT_EQ(run.plan.shownCount, 11);
    EXPECT_EQ(run.plan.ratedCount, 9);
    // The nine rated categories divide the summed terms.
    EXPECT_EQ(lineBefore(run.mainText, " as PFM"), ")*100/9");
    // The default period clause follows the season line and spans the season's first to last
    // played date.
    EXPECT_EQ(run.mainText[run.mainText.indexOf("And sched.Season =02") + 1],
              "And GDate between{d'2008-01-05'} and {d'2008-01-10'}");
    EXPECT_FALSE(run.flat);
    // PADR, BPlayer, TNAME, BPS, GMS, MNS, eleven categories, PFM, Z, GW, wZ
    EXPECT_EQ(run.rows.fieldCount(), 6 + 11 + 4);
    // PFM follows the six fixed columns and the eleven categories, at 17, and Z comes right after
    // it.
    EXPECT_EQ(run.rows.fieldName(17), "PFM");
    EXPECT_EQ(run.rows.fieldName(18), "Z");
    // The players of the league bounds score inside 0..100.
    for (const qint64 player : {101, 102, 301}) {
        EXPECT_GE(pfmOf(run.rows, player), -Eps) << player;
        EXPECT_LE(pfmOf(run.rows, player), 100 + Eps) << player;
    }
}

TEST_F(FantasyRatingEngineTest, GridOfEightHundredTwentyFourPixels)
{
    const FantasyPlan plan = fantasyPlan(fantasyDefaultChecks());
    // The false flag leaves out Z, GW and wZ.
    const FantasyGridLayout layout = fantasyGridLayout(plan, FantasyBase::PerGame, 824, false);
    EXPECT_EQ(layout.categoryWidth, 44);
    // Column 1 is Player.
    EXPECT_EQ(layout.widths[1], 74);
    // The spec starts with xxx, marks Player and Team with <<<, and ends every column with !.
    EXPECT_EQ(layout.columnSpec,
              "xxx!Player<<<!Team<<<!P!GP!Min!FGA!FG%!3PM!FTA!FT%!Reb!Ast!TO!Stl!Blk!Pts!PFM!");
    EXPECT_EQ(layout.widths.size(), 6u + 11 + 1);
    // FG% and Stl carry the tint marker, while FGA carries none.
    EXPECT_EQ(layout.markers[7], "$EBECF1");   // FG%
    EXPECT_EQ(layout.markers[6], "");          // FGA
    EXPECT_EQ(layout.markers[14], "$EBECF1");  // Stl

    // With Z and the week's GW and wZ the shared width is split three times more; the columns
    // still fill the grid.
    const FantasyGridLayout withZ = fantasyGridLayout(plan, FantasyBase::PerGame, 824, true);
    // Three more columns share the spare width, so each category narrows from 44 to 35.
    EXPECT_EQ(withZ.categoryWidth, 35);
    EXPECT_TRUE(withZ.columnSpec.endsWith("PFM!Z!GW!wZ!"));
    // Both layouts must add up to the same total: 538 + 1 + 77 + 71 + 108 = 795.
    for (const FantasyGridLayout* l : {&layout, &withZ}) {
        int occupied = 0;
        // Each width counts one more for the line beside it.
        for (const int w : l->widths) occupied += w + 1;
        // The spare width plus the fixed columns (with their lines) fills the grid.
        EXPECT_EQ(occupied, (824 - 286) + 1 + 77 + 71 + 3 * 36);
    }
}

TEST_F(FantasyRatingEngineTest, SummaryFormats)
{
    // The summary shows sums, so counts lose their decimal.
    const FantasyGridLayout layout = fantasyGridLayout(fantasyPlan(fantasyDefaultChecks()), FantasyBase::Summary, 824, true);
    EXPECT_EQ(layout.formats[5], "");      // minutes: the sum as it stands
    EXPECT_EQ(layout.formats[6], "#0");    // FGA
    EXPECT_EQ(layout.formats[7], "#0.0");  // FG%
    EXPECT_EQ(layout.formats[16], "#0");   // Pts
    EXPECT_EQ(layout.formats[17], "#0.0"); // PFM
    EXPECT_EQ(layout.formats[18], "#0.00");
    const FantasyGridLayout perGame = fantasyGridLayout(fantasyPlan(fantasyDefaultChecks()), FantasyBase::PerGame, 824, true);
    // Per game, minutes and attempts keep one decimal.
    EXPECT_EQ(perGame.formats[5], "#0.0");
    EXPECT_EQ(perGame.formats[6], "#0.0");

    FantasyPanelState panel;
    panel.base = FantasyBase::Summary;
    const FantasyPassResult run = runPass(panel);
    const int archer = rowOf(run.rows, "PADR", 101);
    ASSERT_GE(archer, 0);
    EXPECT_EQ(run.rows.displayText(archer, 5), "120");     // minutes 30+32+28+30
    EXPECT_EQ(run.rows.displayText(archer, 16), "44");     // points
    // 16 / 31.004 * 100 is 51.606..., shown with one decimal.
    EXPECT_EQ(run.rows.displayText(archer, 7), "51.6");    // 16 of 31 field goals
}

TEST_F(FantasyRatingEngineTest, FieldGoalPercentageAlone)
{
    FantasyPanelState panel;
    panel.checks = only({FgPct});
    const FantasyPassResult run = runPass(panel);
    // FGA is forced in beside FG%, so two categories show though only one is rated.
    EXPECT_EQ(run.plan.shownCount, 2);
    EXPECT_EQ(run.plan.ratedCount, 1);
    // The engine's layout carries Z, GW and wZ after PFM.
    EXPECT_EQ(run.layout.columnSpec, "xxx!Player<<<!Team<<<!P!GP!Min!FGA!FG%!PFM!Z!GW!wZ!");
    EXPECT_EQ(lineBefore(run.mainText, " as PFM"), ")*100/1");
    // One PFM term; Z is measured outside the query, against the pool.
    EXPECT_EQ(run.mainText.filter(QRegularExpression("^\\+\\(")).size(), 1);
}

TEST_F(FantasyRatingEngineTest, MinGamesAndPositions)
{
    struct Case {
        QString minGames;
        std::array<bool, 5> positions;
        QString having;
        int rows;
    };
    // Text that is empty or not a number counts as 0, and 4 leaves only Archer. With no position
    // checked, nothing is returned whatever the minimum.
    const Case cases[] = {
        {"0", {true, true, true, true, true}, "Having Count(*) >= 0", 11},
        {"", {true, true, true, true, true}, "Having Count(*) >= 0", 11},
        {"x", {true, true, true, true, true}, "Having Count(*) >= 0", 11},
        {"4", {true, true, true, true, true}, "Having Count(*) >= 4", 1},
        {"0", {false, false, false, false, false}, "Having Count(*) >= 0", 0},
    };
    for (const Case& c : cases) {
        FantasyPanelState panel;
        panel.minGamesText = c.minGames;
        panel.positions = c.positions;
        const FantasyPassResult run = runPass(panel);
        // In these runs the Having clause is the last line of the text.
        EXPECT_EQ(run.mainText.last(), c.having) << c.minGames.toStdString();
        EXPECT_EQ(run.rows.rowCount(), c.rows) << c.minGames.toStdString();
    }
    FantasyPanelState none;
    none.positions = {false, false, false, false, false};
    const QStringList text = runPass(none).mainText;
    // No checked position becomes the single condition plb.BW < 0, which the zero-row case above
    // shows selects no one.
    EXPECT_EQ(text.mid(text.indexOf("And("), 3), QStringList({"And(", "(plb.BW < 0)", ")"}));
}

TEST_F(FantasyRatingEngineTest, PlayerListsAndTeam)
{
    FantasyPassOptions pass;
    // The team entry maps to -777 even though it carries an id. The ids are joined with OR inside
    // parentheses, and only Archer remains.
    pass.playerItems = QStringList{"[NBA] Dream Team_!101!_", "Adam Archer [PG]_!101!_"};
    const FantasyPassResult run = runPass(FantasyPanelState{}, pass);
    const int open = int(run.mainText.indexOf("And ("));
    EXPECT_EQ(run.mainText.mid(open, 5), QStringList({"And (", "BADR =-777", " OR ", "BADR =101", ")"}));
    EXPECT_EQ(run.rows.rowCount(), 1);

    // An empty list, unlike having no list at all, makes the pass refuse to run and return
    // nullopt.
    pass.playerItems = QStringList{};
    FantasyRatingEngine engine(read(), current());
    EXPECT_FALSE(engine.runPass(FantasyPanelState{}, pass, 824).has_value());

    FantasyPassOptions team;
    team.team = QStringLiteral("O'Brien City");
    const FantasyPassResult city = runPass(FantasyPanelState{}, team);
    // The apostrophe is doubled inside the quoted name.
    EXPECT_TRUE(city.mainText.contains("And TNAME = 'O''Brien City'"));
    EXPECT_EQ(textColumn(city.rows, 2), QStringList({"O'Brien City", "O'Brien City"}));
}

TEST_F(FantasyRatingEngineTest, LowestGetsZeroHighestHundredAndFewestTurnoversOne)
{
    FantasyPanelState panel;
    panel.checks = only({Pts});
    FantasyPassResult run = runPass(panel);
    EXPECT_NEAR(pfmOf(run.rows, 101), 0, 1e-6);    // 11 points a game, the lowest
    EXPECT_NEAR(pfmOf(run.rows, 301), 100, 1e-6);  // 68/3, the highest
    EXPECT_NEAR(run.bounds[Pts].minimum, 11, Eps);

    panel.checks = only({Turnovers});
    run = runPass(panel);
    // Blake: 1 turnover a game, the fewest; Archer and Ford 2.
    EXPECT_NEAR(run.bounds[Turnovers].maximum, -1, Eps);
    EXPECT_NEAR(run.bounds[Turnovers].minimum, -2, Eps);
    // Turnovers are negated, so Blake's -1 is the maximum and scores 100.
    EXPECT_NEAR(pfmOf(run.rows, 102), 100, 1e-6);
    EXPECT_NEAR(pfmOf(run.rows, 101), 0, 1e-6);
}

TEST_F(FantasyRatingEngineTest, FlatBoundsShowTheMessageOnceAndZero)
{
    // In the first season nobody has 3 games.
    QStringList messages;
    const FantasyPassResult run = runPass(FantasyPanelState{}, {}, first(), &messages);
    // The flat message arrives once for the pass, not once per category.
    EXPECT_EQ(messages, QStringList{FantasyRatingEngine::kFlatMessage});
    EXPECT_TRUE(run.flat);
    // Flat bounds replace the summed terms with 0 before the divisor, and Z is zero too.
    EXPECT_EQ(lineBefore(run.mainText, ")*100/9"), "(0");
    ASSERT_EQ(run.rows.rowCount(), 2);
    for (int r = 0; r < run.rows.rowCount(); ++r) {
        EXPECT_EQ(run.rows.value(r, "PFM").toDouble(), 0.0);
        EXPECT_EQ(run.rows.value(r, "Z").toDouble(), 0.0);
    }

    // Nothing rated: no message, no division by zero.
    messages.clear();
    FantasyPanelState panel;
    panel.checks = {};
    // With nothing rated there are no bounds to be flat, so there is no message, and the divisor
    // becomes 1.
    const FantasyPassResult unrated = runPass(panel, {}, current(), &messages);
    EXPECT_TRUE(messages.isEmpty());
    EXPECT_EQ(lineBefore(unrated.mainText, " as PFM"), ")*100/1");
    for (int r = 0; r < unrated.rows.rowCount(); ++r) EXPECT_EQ(unrated.rows.value(r, "PFM").toDouble(), 0.0);
}

TEST_F(FantasyRatingEngineTest, BasesScaleTheShownFiguresNotTheRating)
{
    FantasyPanelState panel;
    panel.checks = only({Pts});
    struct Case {
        FantasyBase base;
        double points;
    };
    // Archer: 44 points in 120 minutes over 4 games.
    const Case cases[] = {{FantasyBase::PerGame, 11}, {FantasyBase::PerMinute, 48 * 11 / 30.0}, {FantasyBase::Summary, 44}};
    for (const Case& c : cases) {
        panel.base = c.base;
        FantasyPassOptions pass;
        // The condition is written as a per-game average.
        pass.conditions = std::vector<FantasyCondition>{{"Avg(PTS)", ">=", 11}};
        const FantasyPassResult run = runPass(panel, pass);
        const int archer = rowOf(run.rows, "PADR", 101);
        ASSERT_GE(archer, 0);
        EXPECT_NEAR(run.rows.value(archer, 6).toDouble(), c.points, 1e-9);
        // Archer sets the minimum of 11, so his rating is 0 under every base.
        EXPECT_NEAR(run.rows.value(archer, "PFM").toDouble(), 0, 1e-6);
        // The condition compares points per game whatever the base: 11 passes, Cole (5.5) not.
        EXPECT_EQ(rowOf(run.rows, "PADR", 103), -1);
        // The condition is the last line of the text, with 11 written without decimals.
        EXPECT_EQ(run.mainText.last(), "AND Avg(PTS)>=11");
    }
    panel.base = FantasyBase::Summary;
    FantasyPassOptions projecting;
    // Projecting under Summary shows per-game figures, so Archer's points read 11 instead of 44.
    projecting.projecting = true;
    const FantasyPassResult run = runPass(panel, projecting);
    EXPECT_NEAR(run.rows.value(rowOf(run.rows, "PADR", 101), 6).toDouble(), 11, 1e-9);
}

TEST_F(FantasyRatingEngineTest, NoPlayedGameSelectsNothing)
{
    FantasyPanelState panel;
    // Without played dates, the default clause selects nothing.
    EXPECT_EQ(FantasyRatingEngine::periodClause(panel, {}, {}), "And 1 = 0");
    panel.period = FantasyPeriod::WeekIncluding;
    panel.weekDay = QDate(2008, 1, 9);
    // The week clause needs only weekDay, not the season dates.
    EXPECT_EQ(FantasyRatingEngine::periodClause(panel, {}, {}), "And GDate between{d'2008-01-07'} and {d'2008-01-13'}");
    panel.period = FantasyPeriod::LastDays;
    // LastDays reads its count from text: 2 gives 9 and 10 January.
    panel.lastDaysText = "2";
    EXPECT_EQ(FantasyRatingEngine::periodClause(panel, QDate(2008, 1, 5), QDate(2008, 1, 10)),
              "And GDate between{d'2008-01-09'} and {d'2008-01-10'}");
}

// A copy of the hand-made league whose three regular players score 10, 20 and 30 points
// and commit 1, 2 and 3 turnovers a game.
class FantasyZScoreTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        // Each test works on its own copy, so the updates leave the shared fixture untouched.
        ASSERT_TRUE(dir_.isValid());
        file_ = dir_.filePath("league.sqlite");
        ASSERT_TRUE(QFile::copy(league_.file(), file_));
        Connection write(file_, Connection::Mode::ReadWrite);
        // Every ps02 row of a player is set to the same values, so his average equals these
        // numbers. The brackets quote the TO column name.
        write.execute("UPDATE ps02 SET PTS = 10, [TO] = 3 WHERE PADR = 101");
        write.execute("UPDATE ps02 SET PTS = 20, [TO] = 2 WHERE PADR = 102");
        write.execute("UPDATE ps02 SET PTS = 30, [TO] = 1 WHERE PADR = 301");
    }
    FantasyPassResult run(std::initializer_list<int> categories)
    {
        // A new read-only connection sees the updates made in SetUp.
        Connection read(file_, Connection::Mode::ReadOnly);
        FantasyPanelState panel;
        panel.checks = only(categories);
        // The pass runs on season 2, whose rows the updates changed.
        const SeasonContext season = HandFixture::season(2);
        FantasyRatingEngine engine(read, season);
        // The result is dereferenced directly, so a failed pass is not expected here.
        return *engine.runPass(panel, {}, 824);
    }
    static QString zOf(const ResultSet& rows, qint64 player)
    {
        // Z is returned as display text with two decimals, or as missing when the player has no
        // row.
        for (int r = 0; r < rows.rowCount(); ++r)
            if (rows.value(r, "PADR").toInt() == player) return rows.displayText(r, rows.fieldIndex("Z"));
        return "missing";
    }

    HandFixture league_;
    QTemporaryDir dir_;
    QString file_;
};

TEST_F(FantasyZScoreTest, PopulationZScoresBesidePfm)
{
    const FantasyPassResult points = run({Pts});
    // The pool is the three regular players: a mean of 20 and a population deviation of
    // sqrt(200/3), about 8.165. Being 10 points off the mean gives 1.2247, shown as 1.22.
    EXPECT_NEAR(points.spreads[Pts].mean, 20, Eps);
    EXPECT_EQ(zOf(points.rows, 101), "-1.22");
    EXPECT_EQ(zOf(points.rows, 102), "0.00");
    EXPECT_EQ(zOf(points.rows, 301), "1.22");

    // Fewer turnovers rank higher.
    const FantasyPassResult turnovers = run({Turnovers});
    // Negated turnovers make Archer's 3 the worst, at -1.22.
    EXPECT_EQ(zOf(turnovers.rows, 101), "-1.22");
    EXPECT_EQ(zOf(turnovers.rows, 301), "1.22");

    // Both: the sum; a punted category adds nothing.
    const FantasyPassResult both = run({Pts, Turnovers});
    // The sum is taken before rounding: 2 * 1.2247 = 2.449 shows as 2.45, not 2.44.
    EXPECT_EQ(zOf(both.rows, 101), "-2.45");
    EXPECT_EQ(zOf(both.rows, 301), "2.45");
}

// The games grid under a rating: one row per game the player played in the season, only that
// season's, with the rebound, assist, block and foul columns marked.
TEST_F(FantasyRatingEngineTest, PlayerGamesListTheSeasonsGamesOfOnePlayer)
{
    struct Case {
        const char* name;
        const SeasonContext& season;
        qint64 player;
        std::vector<qint64> games;
        qint64 points;
    };
    // Summing points per game checks that the rows belong to that season: Archer's four games make
    // 44.
    const Case cases[] = {
        {"Archer, second season", current(), 101, {3, 6, 7, 8}, 11 + 12 + 10 + 11},
        {"Archer, first season", first(), 101, {1, 2}, 13 + 10},
        {"King, one game", current(), 501, {8}, 24},
        {"a player without games", current(), 999, {}, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        FantasyRatingEngine engine(read(), c.season);
        const ResultSet rows = engine.playerGames(c.player);
        std::vector<qint64> games = column(rows, rows.fieldIndex("Gkey"));
        // The games are sorted first, because only the set of games is checked.
        std::sort(games.begin(), games.end());
        EXPECT_EQ(games, c.games);
        qint64 points = 0;
        for (int r = 0; r < rows.rowCount(); ++r) points += rows.value(r, "_PT").toInt();
        EXPECT_EQ(points, c.points);
        // Columns 11, 12, 15 and 16 are tinted even for a player with no rows, while column 13
        // stays plain.
        for (const int marked : {11, 12, 15, 16}) EXPECT_EQ(rows.colorMarker(marked), "$EBECF1") << marked;
        EXPECT_EQ(rows.colorMarker(13), QString());
    }
}

} // namespace
} // namespace zorvex::testviews
