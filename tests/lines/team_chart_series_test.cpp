// The points of the team charts: game by game from the latest, margin or total, as they are or
// against the line.
#include "data/ResultSet.h"
#include "models/TeamChartSeries.h"

#include <gtest/gtest.h>

using namespace zorvex;

namespace {

// Gkey, handicap, line total, own points, opponent's points, opponent, date, team
ResultSet games()
{
    const QStringList names{"Gkey", "Expr1000", "Expr1001", "sFnl", "sFnl1", "TNAME", "GDate", "TNAME1"};
    return ResultSet(names, {
                                // lost by 4 with +4: a push
                                {Value(7), Value(4.0), Value(200.0), Value(97), Value(101), Value("Denver"),
                                 Value(QDate(2008, 1, 9)), Value("Boston")},
                                // won by 10 as an 8-point favourite: a cover; 230 over 225
                                {Value(8), Value(-8.0), Value(225.0), Value(120), Value(110), Value("All Stars"),
                                 Value(QDate(2008, 1, 10)), Value("Boston")},
                            });
}

} // namespace

TEST(TeamChartSeries, MarginsAndTotalsFromTheLatestGame)
{
    struct Case {
        bool total, relative;
        double latest, earlier;
        bool zeroLine;
        const char* bracket;  // the line in the latest game's label
    };
    const Case cases[] = {
        {false, false, 10, -4, false, "[-8]"},
        {false, true, 2, 0, true, "[-8]"},  // above zero: a cover; zero: a push
        {true, false, 230, 198, false, "[225]"},
        {true, true, 5, -2, false, "[225]"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "total " << c.total << " relative " << c.relative);
        const TeamChartSeries chart = TeamChartSeries::of(games(), c.total, c.relative, "Boston");
        ASSERT_EQ(chart.values.size(), 2);
        EXPECT_EQ(chart.values[0].x, 1);
        EXPECT_EQ(chart.values[0].y, c.latest);
        EXPECT_EQ(chart.values[1].x, 2);
        EXPECT_EQ(chart.values[1].y, c.earlier);
        EXPECT_EQ(chart.values[0].label, QString("10.01.2008\nAll Stars") + c.bracket);
        EXPECT_EQ(chart.zeroLine.size(), c.zeroLine ? 2 : 0);
        EXPECT_EQ(chart.title, "<-------Boston-------|");
    }
}

TEST(TeamChartSeries, MarksCarryTheLabelAndTheValue)
{
    const std::pair<double, const char*> cases[] = {{2, "2"}, {-3.5, "-3.5"}, {0, "0"}, {230, "230"}, {-0.25, "-0.25"}};
    for (const auto& [y, shown] : cases)
        EXPECT_EQ(TeamChartSeries::markText({1, y, "10.01.2008\nUtah[-8]"}), QString("10.01.2008\nUtah[-8]\n") + shown);
}

TEST(TeamChartSeries, NoGamesGiveAnEmptyChartWithTheTitle)
{
    const TeamChartSeries chart = TeamChartSeries::of(ResultSet(), false, true, "Utah");
    EXPECT_TRUE(chart.values.isEmpty());
    EXPECT_TRUE(chart.zeroLine.isEmpty());
    EXPECT_EQ(chart.title, "<-------Utah-------|");
}
