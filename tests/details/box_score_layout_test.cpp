#include "details/BoxScoreLayout.h"

#include <gtest/gtest.h>

namespace zorvex {
namespace {

TEST(BoxScoreLayout, SizesFollowTheRowCounts)
{
    EXPECT_EQ(BoxScoreLayout::playerGridHeight(13), 273);
    EXPECT_EQ(BoxScoreLayout::playerGridHeight(0), 26);

    // Home players 60..332, their totals one pixel into the foot (332), the percentages 2
    // above the totals' foot (352); the away players 75 below the home grid (408), totals 21
    // above them (387), percentages 17 above those (370); the window ends 15 below the away
    // players (408 + 216 + 15 = 639), the hint 16 above its foot.
    const BoxScoreLayout l = BoxScoreLayout::compute(13, 10);
    EXPECT_EQ(l.homePlayers, QRect(8, 60, 490, 273));
    EXPECT_EQ(l.homeTotals, QRect(108, 332, 390, 22));
    EXPECT_EQ(l.homePercentages, QPoint(151, 352));
    EXPECT_EQ(l.awayPlayers, QRect(8, 408, 490, 216));
    EXPECT_EQ(l.awayTotals, QRect(108, 387, 390, 22));
    EXPECT_EQ(l.awayPercentages, QPoint(151, 370));
    EXPECT_EQ(l.window, QRect(511, 27, 507, 639));
    EXPECT_EQ(l.profileHint, QPoint(335, 623));
    // The blocks read from top to bottom: home players, home totals, home percentages,
    // away percentages, away totals, away players.
    EXPECT_LT(l.homeTotals.y(), l.homePercentages.y());
    EXPECT_LT(l.homePercentages.y(), l.awayPercentages.y());
    EXPECT_LT(l.awayPercentages.y(), l.awayTotals.y());
    EXPECT_LT(l.awayTotals.y(), l.awayPlayers.y());
}

} // namespace
} // namespace zorvex
