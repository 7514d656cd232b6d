// The summary row of a rated roster, on rows written by hand (the arithmetic) and on the
// engine's rows of the hand-made league (two rosters of the same players), and the notebook
// line made of it.

#include "fantasy/FantasyNotebook.h"
#include "models/FantasyRatingEngine.h"
#include "models/FantasySummary.h"
#include "support/HandFixtureTest.h"

namespace zorvex::testviews {
namespace {

constexpr int FgPct = 2;  // category positions, 0-based
constexpr int Pts = 17;

std::array<bool, FantasyCategoryCount> only(std::initializer_list<int> positions)
{
    std::array<bool, FantasyCategoryCount> checks{};
    for (int p : positions) checks[p] = true;
    return checks;
}

// Rows as the engine gives them with FG% and Pts checked: PADR, BPlayer, TNAME, BPS, GMS, MNS,
// FGA, FG%, Pts, PFM, Z.
ResultSet rows(const std::vector<std::array<double, 7>>& figures)
{
    std::vector<std::vector<Value>> data;
    for (const auto& f : figures)
        data.push_back({Value(1), Value("P"), Value("T"), Value("G"), Value(f[0]), Value(f[1]), Value(f[2]),
                        Value(f[3]), Value(f[4]), Value(f[5]), Value(f[6])});
    return ResultSet({"PADR", "BPlayer", "TNAME", "BPS", "GMS", "MNS", "Expr1000", "Expr1001", "Expr1002", "PFM", "Z"},
                     std::move(data));
}

TEST(FantasySummaryTest, PercentagesComeFromTotalsAndPerGameDividesByPlayers)
{
    const FantasyPlan plan = fantasyPlan(only({FgPct, Pts}));
    // GMS, MNS, FGA, FG%, Pts, PFM, Z: 5 of 10 and 2 of 2 make 7 of 12 (58.3), not the mean 75.
    const ResultSet team = rows({{10, 30, 10, 50, 20, 40, 1.5}, {20, 20, 2, 100, 6, 70, -0.5}});
    const FantasySummary perGame(plan, FantasyBase::PerGame, team, "[L] Team", true);
    EXPECT_EQ(perGame.values(), (QStringList{"15.0", "25.0", "6.0", "58.3", "13.0", "55.0", "0.50"}));
    EXPECT_EQ(perGame.valueOf("FG%"), "58.3");
    EXPECT_EQ(perGame.valueOf("PFM"), "55.0");

    // The other bases keep sums; PFM stays the mean under every base.
    const FantasySummary perMinute(plan, FantasyBase::PerMinute, team, "[L] Team", true);
    EXPECT_EQ(perMinute.values(), (QStringList{"30.0", "50.0", "12.0", "58.3", "26.0", "55.0", "0.50"}));
    const FantasySummary sums(plan, FantasyBase::Summary, rows({{2, 60, 10, 45, 3, 10, 0}, {3, 40, 0, 0, 4, 20, 0}}),
                              "[L] Team", true);
    EXPECT_EQ(sums.values(), (QStringList{" 5", "100", "10", "45.0", " 7", "15.0", "0.00"}));
}

TEST(FantasySummaryTest, CaptionsTeamsWithoutAttemptsAndTheRow)
{
    const FantasyPlan plan = fantasyPlan(only({FgPct, Pts}));
    const FantasySummary start(plan, FantasyBase::PerGame, rows({{1, 1, 0, 0, 1, 1, 0}}), "...", false);
    EXPECT_EQ(start.teamName(), "..");
    EXPECT_EQ(start.tag(), "");
    EXPECT_EQ(start.valueOf("FG%"), "0.0");  // no attempts: no division by zero
    EXPECT_EQ(start.columnSpec(), "User Team<<<!League<<<!GP!Min!FGA!FG%!Pts!PFM!");
    const ResultSet row = start.row();
    ASSERT_EQ(row.rowCount(), 1);
    EXPECT_EQ(row.fieldCount(), 8);
    EXPECT_EQ(row.value(0, 0).toString(), "..");
    EXPECT_EQ(start.widths(74, 44), (std::vector<int>{121, 60, 35, 35, 44, 44, 44, 44}));
    EXPECT_EQ(start.markers()[5], "$EBECF1");
    EXPECT_TRUE(start.markers()[6].isEmpty());

    const FantasySummary empty(plan, FantasyBase::PerGame, rows({}), "[L] T", true);
    EXPECT_EQ(empty.values(), (QStringList{"0.0", "0.0", "0.0", "0.0", "0.0", "0.0", "0.00"}));
}

TEST(FantasySummaryTest, HalvesRoundToEven)
{
    EXPECT_EQ(FantasySummary::text(0.25, 1), "0.2");
    EXPECT_EQ(FantasySummary::text(0.75, 1), "0.8");
    EXPECT_EQ(FantasySummary::text(2.5, 0), " 2");
    EXPECT_EQ(FantasySummary::text(-0.01, 1), "0.0");
    EXPECT_EQ(FantasySummary::text(7, 1), "7.0");
}

TEST(FantasySummaryTest, NotebookLineTakesEachNamedCategory)
{
    const FantasyPlan plan = fantasyPlan(fantasyDefaultChecks());
    // Default columns: FGA, FG%, 3PM, FTA, FT%, Reb, Ast, TO, Stl, Blk, Pts.
    std::vector<Value> cells{Value(1), Value("P"), Value("T"), Value("G"), Value(10.0), Value(30.0)};
    for (double v : {10.0, 50.0, 1.25, 4.0, 75.0, 6.0, 3.0, 2.0, 1.0, 0.5, 20.0, 60.0, 1.0}) cells.emplace_back(v);
    QStringList fields{"PADR", "BPlayer", "TNAME", "BPS", "GMS", "MNS"};
    for (int i = 0; i < 11; ++i) fields << QString("Expr%1").arg(1000 + i);
    fields << "PFM" << "Z";
    const FantasySummary summary(plan, FantasyBase::PerGame, ResultSet(fields, {cells}), "[NBA] Dream Team", true);
    EXPECT_EQ(FantasyNotebook::line("[NBA] Dream Team", summary),
              "-[NBA] Dream Team______FG%=50.0%|3PM=1.2|FT%=75.0%|REB=6.0|AST=3.0|TOs=2.0|STL=1.0|BLK=0.5|PTS=20.0|"
              "PFM=60.0");
    EXPECT_EQ(FantasyNotebook::line("[LONGTAG] A very long team name", summary).left(23), "-[LONGTAG] A very long_");
}

class FantasySummaryEngineTest : public HandFixtureTest {};

TEST_F(FantasySummaryEngineTest, TwoRostersOfTheSamePlayersGiveTheSameRow)
{
    FantasyRatingEngine engine(read(), current());
    auto summaryOf = [&](const QStringList& roster, FantasyBase base) {
        FantasyPanelState panel;
        panel.base = base;
        FantasyPassOptions pass;
        pass.playerItems = roster;
        auto result = engine.runPass(panel, pass, 824);
        EXPECT_TRUE(result.has_value());
        return FantasySummary(result->plan, base, result->rows, "[NBA] X", true).values();
    };
    for (const FantasyBase base : {FantasyBase::PerGame, FantasyBase::PerMinute, FantasyBase::Summary}) {
        const QStringList first = summaryOf({"a _!101!_", "b _!102!_", "c _!301!_"}, base);
        EXPECT_EQ(first, summaryOf({"c _!301!_", "[b] - d _!402!_", "a _!101!_", "b _!102!_"}, base));
        EXPECT_NE(first, summaryOf({"a _!101!_", "b _!102!_"}, base));
    }
}

} // namespace
} // namespace zorvex::testviews
