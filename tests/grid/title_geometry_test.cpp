/*
 * Checks how a title strip is laid out over a grid's column row. A "!"-separated spec is split
 * into items, and each item becomes a button whose title, alignment, width and position follow
 * from its column's width and the running column offset. Each button also gets a name and hint,
 * which TitleButtonRef parses back into grid, column, field and slot. The input() helper fixes a
 * 22-pixel title, a 12-pixel margin and a 500-pixel grid, so a test varies only the spec and the
 * widths.
 */
#include "grid/TitleButtonRef.h"
#include "grid/TitleStripGeometry.h"

#include <gtest/gtest.h>

namespace zorvex {
namespace {

TitleStripInput input(const QString& columnText, std::vector<int> widths)
{
    TitleStripInput in;
    in.gridName = QStringLiteral("DBGridEh21");
    in.slot = 21;
    // One field name per width, f0, f1 and so on, so any item beyond the last column has no field.
    for (size_t i = 0; i < widths.size(); ++i) in.fieldNames << QStringLiteral("f%1").arg(i);
    in.columnWidths = std::move(widths);
    in.columnSpec = columnText;
    in.titleHeight = 22;
    in.marginWidth = 12;
    in.gridWidth = 500;
    in.gridTitleRowHeight = 22;
    return in;
}

TEST(TitleGeometry, RoundsHalvesToTheEvenNeighbour)
{
    // Ties go to the even integer in both signs, so -2.5 gives -2 and -5.5 gives -6; a value even
    // slightly off the half rounds to the nearer integer.
    const struct { double value; int expected; } cases[] = {
        {2.5, 2}, {3.5, 4}, {-2.5, -2}, {-4.5, -4}, {-5.5, -6}, {0.5, 0}, {1.5, 2},
        {2.4999, 2}, {2.5001, 3}, {-0.4, 0}, {6.0, 6}, {-5.0, -5},
    };
    for (const auto& c : cases) EXPECT_EQ(TitleStripGeometry::roundHalfEven(c.value), c.expected) << c.value;
}

// One item over one column placed after a first column of 50 pixels (offset 51).
TEST(TitleGeometry, ButtonWidthAndLeftByColumnWidth)
{
    const struct {
        QString item;
        int columnWidth;
        int width;
        int left; // relative to the column's offset
        bool hidden;
    } cases[] = {
        {"Team:40", 100, 40, 30, false},   // explicit width centred over the column
        {"Gms", 42, 30, 6, false},         // 42 pixels or less: 30
        {"Gms", 43, 31, 6, false},         // wider than 42: width - 12
        {"Gms", 100, 88, 6, false},
        {"Gms", 10, 30, -10, false},       // narrow column: the button overhangs it
        {"Gms", 21, 30, -4, false},        // -4.5 rounds to -4
        {"Gms", 39, 30, 4, false},         // 4.5 rounds to 4
        {"Gms", 41, 30, 6, false},         // 5.5 rounds to 6
        {"Pts:25", 45, 25, 10, false},
        {"FGM-A:45", 45, 45, 0, false},
        {"Min:30", 45, 30, 8, false},      // 7.5 rounds to 8
        {"Team:", 60, 0, 30, false},       // ":" without digits: width 0
        {"Reb:27px", 42, 27, 8, false},    // digits up to the first non-digit; 7.5 rounds to 8
        {"xxx", 60, 48, -1000, true},      // hidden item
        {"Gms", 0, 30, -1000, true},       // zero-width column
        {"xxx<<<", 60, 48, 6, false},      // only the exact "xxx" hides
    };
    for (const auto& c : cases) {
        // The 50-pixel first column plus its one-pixel grid line puts the second column's offset
        // at 51; left is offset + roundHalfEven((columnWidth - width) / 2), so "Gms" over 43 is 31
        // wide at 51 + 6.
        const TitleStripLayout l = TitleStripGeometry::layout(input("A!" + c.item + "!", {50, c.columnWidth}));
        ASSERT_EQ(l.items.size(), 2u) << c.item.toStdString();
        const TitleItem& t = l.items[1];
        EXPECT_EQ(t.width, c.width) << c.item.toStdString() << " over " << c.columnWidth;
        EXPECT_EQ(t.hidden, c.hidden) << c.item.toStdString();
        // Hidden items sit at -1000 whatever their column's offset.
        EXPECT_EQ(t.left, c.hidden ? -1000 : 51 + c.left) << c.item.toStdString() << " over " << c.columnWidth;
    }
}

TEST(TitleGeometry, TitlesAndAlignment)
{
    // "<<<" is dropped from wherever it occurs and makes the title left-aligned, while ":" ends
    // the title and marks an explicit width, so "Day:17:3" keeps only "Day".
    const struct { QString item; QString title; bool centred; bool explicitWidth; } cases[] = {
        {"Player<<<", "Player", false, false},
        {"Gms", "Gms", true, false},
        {"H[cm]", "H[cm]", true, false},
        {"Team<<<:40", "Team", false, true},
        {"Te<<<am", "Team", false, false},
        {"a<<<b<<<c", "abc", false, false},
        {"Day:17:3", "Day", true, true},
        {"xxx", "xxx", true, false},
        {"", "", true, false},
    };
    for (const auto& c : cases) {
        const TitleStripLayout l = TitleStripGeometry::layout(input(c.item + "!", {60}));
        ASSERT_EQ(l.items.size(), 1u) << c.item.toStdString();
        EXPECT_EQ(l.items[0].title, c.title) << c.item.toStdString();
        EXPECT_EQ(l.items[0].centred, c.centred) << c.item.toStdString();
        EXPECT_EQ(l.items[0].explicitWidth, c.explicitWidth) << c.item.toStdString();
    }
}

TEST(TitleGeometry, ThreeColumnsKeepLeftAlignmentWhereMarked)
{
    // Only items carrying "<<<" lose centring, so columns side by side can mix both alignments.
    const TitleStripLayout l = TitleStripGeometry::layout(input("Player<<<!Team<<<!Gms!", {137, 127, 42}));
    ASSERT_EQ(l.items.size(), 3u);
    EXPECT_EQ(l.items[0].title, "Player");
    EXPECT_EQ(l.items[1].title, "Team");
    EXPECT_EQ(l.items[2].title, "Gms");
    EXPECT_FALSE(l.items[0].centred);
    EXPECT_FALSE(l.items[1].centred);
    EXPECT_TRUE(l.items[2].centred);
}

TEST(TitleGeometry, HiddenColumnsStillAdvanceTheOffset)
{
    // The games-of-the-day grid: column 0 hidden with width 0, then 80, 130, 130.
    const TitleStripLayout l = TitleStripGeometry::layout(input("xxx!Date!Home!Away!", {0, 80, 130, 130}));
    ASSERT_EQ(l.items.size(), 4u);
    // Offsets add each column's width plus one: 0 to 1, then 1 + 81 = 82, then 82 + 131 = 213;
    // columns wider than 42 give width - 12 and sit 6 pixels in, and the hidden zero-width column
    // still reports the 30-pixel default.
    const int lefts[] = {-1000, 1 + 6, 82 + 6, 213 + 6};
    const int widths[] = {30, 68, 118, 118};
    for (int k = 0; k < 4; ++k) {
        EXPECT_EQ(l.items[size_t(k)].left, lefts[k]) << k;
        EXPECT_EQ(l.items[size_t(k)].width, widths[k]) << k;
    }
    // A hidden item over a column with a width takes its whole width in the offset.
    const TitleStripLayout m = TitleStripGeometry::layout(input("xxx!Gms!", {60, 42}));
    EXPECT_EQ(m.items[0].left, -1000);
    // The hidden 60-pixel column moves the offset to 61, and "Gms" over 42 sits (42 - 30) / 2 = 6
    // further in.
    EXPECT_EQ(m.items[1].left, 61 + 6);
}

TEST(TitleGeometry, ButtonHeightAndTopByTheGridTitleRow)
{
    // A grid title row above 16 pixels gives the height, capped at titleHeight - 5 (25 over 25
    // gives 20); at 16 or less the height is titleHeight - 4; top is roundHalfEven((titleHeight -
    // height) / 2).
    const struct { int titleHeight; int gridRow; int height; int top; } cases[] = {
        {22, 17, 17, 2},  // (22 - 17) / 2 = 2.5 rounds to 2
        {22, 16, 18, 2},  // a grid title row of 16 pixels or less: titleHeight - 4
        {22, 0, 18, 2},
        {25, 25, 20, 2},
        {25, 16, 21, 2},
        {23, 20, 18, 2},
        {20, 17, 15, 2},
    };
    for (const auto& c : cases) {
        TitleStripInput in = input("Gms!", {42});
        in.titleHeight = c.titleHeight;
        in.gridTitleRowHeight = c.gridRow;
        const TitleStripLayout l = TitleStripGeometry::layout(in);
        EXPECT_EQ(l.items[0].height, c.height) << c.titleHeight << "/" << c.gridRow;
        EXPECT_EQ(l.items[0].top, c.top) << c.titleHeight << "/" << c.gridRow;
    }
}

TEST(TitleGeometry, StripAndRules)
{
    // The strip starts after the 12-pixel margin and spans gridWidth - 12, less 18 more with
    // scrollBarGap (1010 - 12 - 18 = 980); the grey rule lies at titleHeight - 2 and the black at
    // roundHalfEven(titleHeight / 2) - 1, so 25 gives 23 and 11.
    const struct { int titleHeight; bool gap; int gridWidth; QRect strip; int greyTop; int blackTop; } cases[] = {
        {25, true, 1010, {12, 0, 980, 25}, 23, 11},  // 12.5 rounds to 12
        {25, false, 1010, {12, 0, 998, 25}, 23, 11},
        {22, false, 300, {12, 0, 288, 22}, 20, 10},
        {23, true, 300, {12, 0, 270, 23}, 21, 11},   // 11.5 rounds to 12
        {21, false, 300, {12, 0, 288, 21}, 19, 9},   // 10.5 rounds to 10
    };
    for (const auto& c : cases) {
        TitleStripInput in = input("Gms!", {42});
        in.titleHeight = c.titleHeight;
        in.scrollBarGap = c.gap;
        in.gridWidth = c.gridWidth;
        const TitleStripLayout l = TitleStripGeometry::layout(in);
        EXPECT_EQ(l.strip, c.strip) << c.titleHeight;
        EXPECT_EQ(l.greyRule, QRect(0, c.greyTop, c.strip.width(), 1)) << c.titleHeight;
        EXPECT_EQ(l.blackRule, QRect(0, c.blackTop, c.strip.width(), 1)) << c.titleHeight;
    }
}

TEST(TitleGeometry, LeaguePlayerTableLayout)
{
    TitleStripInput in;
    in.gridName = QStringLiteral("DBGrid1");
    in.slot = 100;
    in.fieldNames = QStringList{"c1", "c2", "c3", "c4", "c5", "c6", "c7", "c8", "c9", "c10",
                                "c11", "c12", "c13", "c14", "BH", "BW", "BDof", "Padr", "BTADR"};
    // The last two columns have width 0 and their items are "xxx", so both are hidden.
    in.columnWidths = {137, 127, 42, 42, 42, 42, 42, 42, 42, 42, 42, 42, 42, 42, 55, 55, 86, 0, 0};
    in.columnSpec = QStringLiteral(
        "Player<<<!Team<<<!Gms!Min!FG%!3PM!FT%!REB!AST!TOs!STL!BLK!PTS!EFF!H[cm]!W[kg]!Born!xxx!xxx!");
    in.titleHeight = 25;
    in.marginWidth = 12;
    in.scrollBarGap = true;
    in.gridWidth = 1010;
    in.gridTitleRowHeight = 25;
    const TitleStripLayout l = TitleStripGeometry::layout(in);
    ASSERT_EQ(l.items.size(), 19u);
    // Offsets run 0, 138, 266 and on: Player over 137 is 125 wide at 6, Team at 138 + 6, and each
    // 42-pixel column adds 43 with a 30-pixel button 6 in; the 25-pixel row gives height 20 and
    // top 2.
    const struct { int k; QString title; int left; int width; } cases[] = {
        {0, "Player", 6, 125}, {1, "Team", 144, 115}, {2, "Gms", 272, 30}, {12, "PTS", 702, 30},
        {13, "EFF", 745, 30}, {14, "H[cm]", 788, 43}, {15, "W[kg]", 844, 43}, {16, "Born", 900, 74},
        {17, "xxx", -1000, 30}, {18, "xxx", -1000, 30},
    };
    for (const auto& c : cases) {
        const TitleItem& t = l.items[size_t(c.k)];
        EXPECT_EQ(t.title, c.title) << c.k;
        EXPECT_EQ(t.left, c.left) << c.k;
        EXPECT_EQ(t.width, c.width) << c.k;
        EXPECT_EQ(t.top, 2) << c.k;
        EXPECT_EQ(t.height, 20) << c.k;
    }
    // A name is "Gt", the slot, "_" and the item index; a hint is the grid name, the index between
    // "_!" and "!_", then the field name.
    EXPECT_EQ(l.items[12].name, "Gt100_12");
    EXPECT_EQ(l.items[12].hint, "DBGrid1_!12!_c13");
    EXPECT_EQ(l.items[18].hint, "DBGrid1_!18!_BTADR");
}

TEST(TitleGeometry, SplittingTheColumnString)
{
    const struct { QString text; QStringList items; } cases[] = {
        {"", {}},
        {"!", {""}},
        {"A!B!", {"A", "B"}},
        {"A!!B!", {"A", "", "B"}},
        {"A!B", {"A", "B"}},             // a tail without "!" is the last item
        {"W:17!Day<<<!", {"W:17", "Day<<<"}},
    };
    // A trailing "!" ends an item without starting another, but empty items between two "!" are
    // kept.
    for (const auto& c : cases) EXPECT_EQ(TitleStripGeometry::splitSpec(c.text), c.items) << c.text.toStdString();

    QString sixty;
    for (int i = 0; i < 60; ++i) sixty += QStringLiteral("T%1!").arg(i);
    const QStringList items = TitleStripGeometry::splitSpec(sixty);
    // Splitting stops at 51 items, so sixty entries give T0 to T50.
    ASSERT_EQ(items.size(), 51);
    EXPECT_EQ(items.last(), "T50");
}

TEST(TitleGeometry, MoreItemsThanColumnsHideTheSurplus)
{
    // Items past the last column are hidden, and their hint ends with an empty field name since no
    // field exists for them.
    const TitleStripLayout l = TitleStripGeometry::layout(input("A!B!C!", {42}));
    ASSERT_EQ(l.items.size(), 3u);
    EXPECT_EQ(l.items[0].left, 6);
    EXPECT_TRUE(l.items[1].hidden);
    EXPECT_TRUE(l.items[2].hidden);
    EXPECT_EQ(l.items[2].hint, "DBGridEh21_!2!_");
}

TEST(TitleGeometry, NamesAndHints)
{
    const TitleStripLayout l = TitleStripGeometry::layout(input("A!B!C!", {42, 42, 42}));
    for (int k = 0; k < 3; ++k) {
        EXPECT_EQ(l.items[size_t(k)].name, QStringLiteral("Gt21_%1").arg(k));
        EXPECT_EQ(l.items[size_t(k)].hint, QStringLiteral("DBGridEh21_!%1!_f%1").arg(k));
    }
}

TEST(TitleButtonRef, ReadsGridColumnFieldAndSlot)
{
    // The slot comes from the name between "Gt" and "_"; the grid name is whatever precedes "_!"
    // in the hint, so it may itself hold underscores, as "pbsGrid_3" does.
    const auto ref = TitleButtonRef::parse("Gt100_12", "DBGrid1_!12!_c13");
    ASSERT_TRUE(ref.has_value());
    EXPECT_EQ(ref->gridName, "DBGrid1");
    EXPECT_EQ(ref->column, 12);
    EXPECT_EQ(ref->fieldName, "c13");
    EXPECT_EQ(ref->slot, 100);

    const auto detail = TitleButtonRef::parse("Gt53_0", "pbsGrid_3_!0!_Season");
    ASSERT_TRUE(detail.has_value());
    EXPECT_EQ(detail->gridName, "pbsGrid_3");
    EXPECT_EQ(detail->slot, 53);
    EXPECT_EQ(detail->fieldName, "Season");

    // Parsing fails without the "_!n!_" marker, with a name not starting "Gt", or with a
    // non-numeric column.
    EXPECT_FALSE(TitleButtonRef::parse("Gt100_12", "DBGrid1 c13").has_value());
    EXPECT_FALSE(TitleButtonRef::parse("Button1", "DBGrid1_!12!_c13").has_value());
    EXPECT_FALSE(TitleButtonRef::parse("Gt100_12", "DBGrid1_!x!_c13").has_value());
}

} // namespace
} // namespace zorvex
