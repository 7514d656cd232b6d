// Two rosters' summaries set against each other: the winner of every rated category and the
// count of categories won.

#include "models/FantasyCategoryVerdict.h"
#include "models/FantasySummary.h"

#include <gtest/gtest.h>

namespace zorvex {
namespace {

// One player's row with the default categories shown: PADR, BPlayer, TNAME, BPS, GMS, MNS, then
// FGA, FG%, 3PM, FTA, FT%, Reb, Ast, TO, Stl, Blk, Pts, PFM, Z.
FantasySummary summary(const std::array<double, 11>& figures, const QString& caption)
{
    std::vector<Value> row{Value(1), Value("P"), Value("T"), Value("G"), Value(3.0), Value(30.0)};
    for (double f : figures) row.emplace_back(f);
    row.emplace_back(50.0);
    row.emplace_back(0.0);
    QStringList names{"PADR", "BPlayer", "TNAME", "BPS", "GMS", "MNS"};
    for (int i = 0; i < 11; ++i) names << QString("Expr%1").arg(1000 + i);
    names << "PFM" << "Z";
    const ResultSet rows(names, {row});
    return FantasySummary(fantasyPlan(fantasyDefaultChecks()), FantasyBase::PerGame, rows, caption, true);
}

TEST(FantasyCategoryVerdictTest, FiveCategoriesToFourWithFewerTurnoversWinning)
{
    //                          FGA  FG%  3PM  FTA  FT%  Reb  Ast  TO   Stl  Blk  Pts
    const auto first = summary({10, 50.0, 3.0, 4, 80.0, 9.0, 3.0, 1.0, 1.0, 0.5, 20.0}, "[L] Before");
    const auto second = summary({12, 45.0, 2.0, 6, 70.0, 7.0, 6.0, 2.5, 2.0, 1.5, 24.0}, "[L] After");
    const FantasyCategoryVerdict verdict(fantasyPlan(fantasyDefaultChecks()), first, second);

    struct Expected {
        const char* label;
        int winner;
    };
    const Expected expected[] = {{"FG%", 1}, {"3PM", 1}, {"FT%", 1}, {"Reb", 1}, {"Ast", 2},
                                 {"TO", 1},  {"Stl", 2}, {"Blk", 2}, {"Pts", 2}};
    ASSERT_EQ(verdict.lines().size(), std::size(expected));
    for (size_t i = 0; i < std::size(expected); ++i) {
        EXPECT_EQ(verdict.lines()[i].label, expected[i].label);
        EXPECT_EQ(verdict.lines()[i].winner, expected[i].winner) << expected[i].label;
    }
    EXPECT_EQ(verdict.wins(1), 5);
    EXPECT_EQ(verdict.wins(2), 4);

    const ResultSet table = verdict.table();
    ASSERT_EQ(table.rowCount(), 10);
    EXPECT_EQ(table.value(5, 0).toString(), "TO");
    EXPECT_EQ(table.value(5, 1).toString(), "1.0");
    EXPECT_EQ(table.value(5, 2).toString(), "2.5");
    EXPECT_EQ(table.value(5, 3).toString(), "1]");
    EXPECT_EQ(table.value(9, 1).toInt(), 5);
    EXPECT_EQ(table.value(9, 2).toInt(), 4);
    EXPECT_EQ(table.value(9, 3).toString(), "1]");
}

TEST(FantasyCategoryVerdictTest, EqualFiguresTie)
{
    const std::array<double, 11> same{10, 50.0, 3.0, 4, 80.0, 9.0, 3.0, 1.0, 1.0, 0.5, 20.0};
    const FantasyCategoryVerdict verdict(fantasyPlan(fantasyDefaultChecks()), summary(same, "[L] A"), summary(same, "[L] B"));
    EXPECT_EQ(verdict.wins(1), 0);
    EXPECT_EQ(verdict.wins(2), 0);
    EXPECT_EQ(verdict.table().value(9, 3).toString(), "=");
}

} // namespace
} // namespace zorvex
