#include "details/BoxScoreLayout.h"

#include <gtest/gtest.h>

namespace zorvex {
namespace {

TEST(BoxScoreLayout, SizesFollowTheRowCounts)
{
    EXPECT_EQ(BoxScoreLayout::playerGridHeight(13), 273);
    EXPECT_EQ(BoxScoreLayout::playerGridHeight(0), 26);

    const BoxScoreLayout l = BoxScoreLayout::compute(13, 10);
    EXPECT_EQ(l.homePlayers, QRect(8, 60, 490, 273));
    EXPECT_EQ(l.homeTotals, QRect(108, 60 + 273 - 1, 390, 22));
    EXPECT_EQ(l.homePercentages, QPoint(151, 332 + 22 - 2));
    const int awayTop = 60 + 273 + 75;
    EXPECT_EQ(l.awayPlayers, QRect(8, awayTop, 490, 216));
    EXPECT_EQ(l.awayTotals, QRect(108, awayTop - 21, 390, 22));
    EXPECT_EQ(l.awayPercentages, QPoint(151, awayTop - 21 - 17));
    EXPECT_EQ(l.window, QRect(511, 27, 507, awayTop + 216 + 15));
    EXPECT_EQ(l.profileHint, QPoint(335, awayTop + 216 + 15 - 16));
    // The blocks read from top to bottom: home players, home totals, home percentages,
    // away percentages, away totals, away players.
    EXPECT_LT(l.homeTotals.y(), l.homePercentages.y());
    EXPECT_LT(l.homePercentages.y(), l.awayPercentages.y());
    EXPECT_LT(l.awayPercentages.y(), l.awayTotals.y());
    EXPECT_LT(l.awayTotals.y(), l.awayPlayers.y());
}

} // namespace
} // namespace zorvex
