/*
 * Checks the colour helpers and the sort toggle. Colours are read and written either as "$" plus
 * six hex digits in blue-green-red order or as the matching decimal value. A column's shade comes
 * from its colour marker. The sort toggle steps a column's direction and builds the ORDER BY text
 * for a field.
 */
#include "grid/GridColors.h"
#include "grid/SortMark.h"

#include <gtest/gtest.h>

namespace zorvex {
namespace {

TEST(GridColors, BgrTextsReadBlueGreenRed)
{
    // A valid text is "$" and exactly six hex digits of either case, and the first pair is blue
    // and the last red, so "$EBECF1" gives red F1 = 241 and blue EB = 235; a wrong length, prefix,
    // digit or an inner space is rejected.
    const struct { const char* text; bool valid; int r, g, b; } cases[] = {
        {"$EBECF1", true, 241, 236, 235},
        {"$F0CAA6", true, 166, 202, 240}, // sky blue
        {"$F0FBFF", true, 255, 251, 240}, // cream
        {"$efefef", true, 239, 239, 239},
        {"$0000FF", true, 255, 0, 0},
        {"$FF0000", true, 0, 0, 255},
        {"$EBECF", false, 0, 0, 0},
        {"$EBECF1A", false, 0, 0, 0},
        {"#EBECF1", false, 0, 0, 0},
        {"$EBECG1", false, 0, 0, 0},
        {"$ EBECF", false, 0, 0, 0},
        {"", false, 0, 0, 0},
    };
    for (const auto& c : cases) {
        const auto color = GridColors::fromBgrText(QString::fromLatin1(c.text));
        ASSERT_EQ(color.has_value(), c.valid) << c.text;
        if (c.valid) EXPECT_EQ(*color, QColor(c.r, c.g, c.b)) << c.text;
    }
}

TEST(GridColors, DecimalValuesAndBackToText)
{
    // The decimal value keeps red in its low byte: 15461617 is 0xEBECF1, giving red 241, green
    // 236, blue 235.
    EXPECT_EQ(GridColors::fromBgrValue(14604248), QColor(216, 215, 222));
    EXPECT_EQ(GridColors::fromBgrValue(15461617), QColor(241, 236, 235));
    EXPECT_EQ(GridColors::toBgrText(QColor(241, 236, 235)), "$EBECF1");
    EXPECT_EQ(GridColors::toBgrText(QColor(255, 0, 0)), "$0000FF");
    EXPECT_EQ(GridColors::kSkyBlue, QColor(166, 202, 240));
    EXPECT_EQ(GridColors::kCream, QColor(255, 251, 240));
}

TEST(GridColors, AColumnIsItsMarkersColourElseWhite)
{
    const struct { const char* marker; QColor color; } cases[] = {
        {"$EBECF1", QColor(241, 236, 235)}, {"", QColor(255, 255, 255)},
        {"0.0", QColor(255, 255, 255)},     {"$XYZ", QColor(255, 255, 255)},
    };
    // Any marker that does not parse as a BGR text leaves the column white, whether it is empty, a
    // display format or bad hex.
    for (const auto& c : cases) EXPECT_EQ(GridColors::columnColor(QString::fromLatin1(c.marker)), c.color) << c.marker;
}

TEST(SortToggle, NoneOrAscendingGoDescendingDescendingGoesAscending)
{
    // A column with no mark starts descending, and after that the two directions alternate.
    EXPECT_EQ(SortToggle::next(SortMark::None), SortMark::Descending);
    EXPECT_EQ(SortToggle::next(SortMark::Descending), SortMark::Ascending);
    EXPECT_EQ(SortToggle::next(SortMark::Ascending), SortMark::Descending);
    EXPECT_EQ(SortToggle::sortText("c13", SortMark::Descending), "c13 DESC");
    EXPECT_EQ(SortToggle::sortText("c13", SortMark::Ascending), "c13 ASC");
    EXPECT_EQ(SortToggle::sortText("c13", SortMark::None), "");
}

} // namespace
} // namespace zorvex
