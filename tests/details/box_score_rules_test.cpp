/*
 * Tests the text and styling rules of the box score. Percentages get one decimal each and are
 * joined by three blanks. The date label is dd.MM.yyyy in brackets, or "[]" when there is no date.
 * The title joins the label with the two team names. Starter rows are bold.
 */
#include "details/BoxScoreRules.h"
#include "data/ResultSet.h"

#include <gtest/gtest.h>

namespace zorvex {
namespace {

TEST(BoxScoreRules, PercentagesOneDecimalEach)
{
    EXPECT_EQ(BoxScoreRules::percentages(45.3, 0.0, 100.0), "[45.3%]   [0.0%]   [100.0%]");
    // 100 * 11 / (22 + 0.001) and friends, as the totals query gives them
    EXPECT_EQ(BoxScoreRules::percentages(100 * 11 / 22.001, 100 * 1 / 2.001, 100 * 6 / 8.001),
              "[50.0%]   [50.0%]   [75.0%]");
    // 0 / 0.001 gives 0.0, and 66.666 rounds to 66.7. Earlier, 100 * 11 / 22.001 = 49.998 also
    // rounds to 50.0.
    EXPECT_EQ(BoxScoreRules::percentages(100 * 0 / 0.001, 33.333, 66.666), "[0.0%]   [33.3%]   [66.7%]");
}

TEST(BoxScoreRules, DateLabelAndTitle)
{
    EXPECT_EQ(BoxScoreRules::dateLabel(QDate(2008, 1, 5)), "[05.01.2008]");
    EXPECT_EQ(BoxScoreRules::dateLabel(QDate()), "[]");
    EXPECT_EQ(BoxScoreRules::title(QDate(2008, 1, 5), "Boston", "O'Brien City"), "[05.01.2008] Boston-O'Brien City");
    EXPECT_EQ(BoxScoreRules::title(QDate(), "", ""), "[] -");
}

TEST(BoxScoreRules, StartersAreBold)
{
    const ResultSet rows({"Player", "PAdr", "PSB"},
                         {{Value("A.Archer"), Value(101), Value(1)},
                          {Value("E.Evans"), Value(202), Value(5)},
                          {Value("C.Cole"), Value(103), Value(6)},
                          {Value("X.Null"), Value(104), Value()}});
    // A PSB of 1 or 5 makes the row bold in every column. A PSB of 6 or a null does not, and no
    // cell gets a background.
    const bool expected[] = {true, true, false, false};
    for (int row = 0; row < 4; ++row)
        for (int column = 0; column < 3; ++column) {
            SCOPED_TRACE(row);
            const CellStyle style = BoxScoreRules::starterStyle(rows, row, column);
            EXPECT_EQ(style.bold.value_or(false), expected[row]);
            EXPECT_FALSE(style.background.has_value());
        }
    // A grid without PSB has no starters.
    const ResultSet noPlace({"Player"}, {{Value("A.Archer")}});
    // Without a PSB column, bold stays unset rather than being set to false.
    EXPECT_FALSE(BoxScoreRules::starterStyle(noPlace, 0, 0).bold.has_value());
}

} // namespace
} // namespace zorvex
