// The browser tab's slots without widgets: packing of the tabs, closing, the ninth page, the
// slot number in a control's name, and the captions and team pages it opens.
#include "data/TeamPageAddress.h"
#include "web/BrowserPages.h"
#include "web/BrowserSlots.h"

#include <gtest/gtest.h>

#include <vector>

namespace zorvex {
namespace {

std::vector<int> lefts(const BrowserSlots& table)
{
    std::vector<int> out;
    for (int s = 0; s < BrowserSlots::kCount; ++s) out.push_back(table.left(s));
    return out;
}

constexpr int F = BrowserSlots::kFreeLeft;

TEST(BrowserSlotsTest, PagesArePackedFromTheLeft)
{
    BrowserSlots table;
    EXPECT_EQ(table.open().slot, 0);
    EXPECT_EQ(table.left(0), 3);
    EXPECT_EQ(table.open().slot, 1);
    EXPECT_EQ(table.left(1), 105);
    EXPECT_EQ(table.highestOpen(), 1);
}

TEST(BrowserSlotsTest, ClosingTheMiddleMovesTheRightTabsLeftAndShowsTheHighest)
{
    BrowserSlots table;
    for (int i = 0; i < 3; ++i) table.open();
    EXPECT_EQ(table.close(1), 2);
    EXPECT_EQ(lefts(table), (std::vector<int>{3, F, 105, F, F, F, F, F}));
    // The freed slot is the lowest free one: the next page goes there, after the open tabs.
    EXPECT_EQ(table.open().slot, 1);
    EXPECT_EQ(lefts(table), (std::vector<int>{3, 207, 105, F, F, F, F, F}));
    // Closing the first moves both others; the highest slot number is shown, not the rightmost tab.
    EXPECT_EQ(table.close(0), 2);
    EXPECT_EQ(lefts(table), (std::vector<int>{F, 105, 3, F, F, F, F, F}));
}

TEST(BrowserSlotsTest, ClosingTheLastLeavesEveryTabFree)
{
    BrowserSlots table;
    table.open();
    table.open();
    EXPECT_EQ(table.close(0), 1);
    EXPECT_EQ(table.close(1), -1);
    EXPECT_EQ(lefts(table), std::vector<int>(8, F));
    EXPECT_EQ(table.openCount(), 0);
    // Closing a free slot (or no slot) changes nothing.
    EXPECT_EQ(table.close(3), -1);
    EXPECT_EQ(table.close(-1), -1);
    EXPECT_EQ(table.close(8), -1);
    EXPECT_EQ(lefts(table), std::vector<int>(8, F));
}

TEST(BrowserSlotsTest, ANinthPageTakesThePlaceOfTheOldest)
{
    BrowserSlots table;
    for (int i = 0; i < 8; ++i) EXPECT_FALSE(table.open().replaced);
    EXPECT_EQ(table.left(7), 3 + 7 * 102);
    const BrowserSlots::Opened ninth = table.open();
    EXPECT_EQ(ninth.slot, 0);
    EXPECT_TRUE(ninth.replaced);
    // The others moved one place left; the new page's tab is the last.
    EXPECT_EQ(lefts(table), (std::vector<int>{717, 3, 105, 207, 309, 411, 513, 615}));
    const BrowserSlots::Opened tenth = table.open();
    EXPECT_EQ(tenth.slot, 1);
    EXPECT_EQ(lefts(table), (std::vector<int>{615, 717, 3, 105, 207, 309, 411, 513}));
    EXPECT_EQ(table.openCount(), 8);
}

TEST(BrowserSlotsTest, TheSlotIsTheSeventhCharacterOfTheName)
{
    const std::pair<const char*, int> cases[] = {{"brMPan0", 0}, {"brMBut7", 7}, {"brMPan8", -1},
                                                 {"brMPan", -1}, {"brMButX", -1}, {"brMPan35", 3}};
    for (const auto& [name, slot] : cases) EXPECT_EQ(BrowserSlots::slotOfName(name), slot) << name;
    EXPECT_EQ(BrowserSlots::panelName(4), "brMPan4");
    EXPECT_EQ(BrowserSlots::closeButtonName(4), "brMBut4");
}

TEST(BrowserPagesTest, AddressCaptions)
{
    EXPECT_EQ(BrowserPages::addressCaption("http://www.nba.com/", ""), "[]");
    EXPECT_EQ(BrowserPages::addressCaption("http://www.NBA.com/Injuries", ""), "[NBAI]");
    EXPECT_EQ(BrowserPages::addressCaption("http://127.0.0.1/teams", "La Lakers"), "[LA LAKERS]");
    EXPECT_EQ(BrowserPages::addressCaption("http://x.ru/Спорт", ""), "[С]");
}

TEST(BrowserPagesTest, TeamCodesAndPages)
{
    const std::pair<const char*, const char*> cases[] = {
        {"Phoenix", "pho"},      {"LA Lakers", "lal"},   {"LA Clippers", "lac"}, {"Golden State", "gsw"},
        {"New Orleans", "nor"},  {"San Antonio", "sas"}, {"New York", "nyk"},    {"New Jersey", "njn"},
        {"Boston", "bos"},       {"Ny", "ny"},           {"NEW YORK", "new"},
    };
    for (const auto& [team, code] : cases) EXPECT_EQ(TeamPageAddress::code(team), code) << team;
    EXPECT_EQ(TeamPageAddress::of("http://espn.go.com", "Phoenix"), "http://espn.go.com/nba/clubhouse?team=pho");
    EXPECT_EQ(TeamPageAddress::of("http://127.0.0.1:8765/teams/", "LA Lakers"),
              "http://127.0.0.1:8765/teams/nba/clubhouse?team=lal");
}

} // namespace
} // namespace zorvex
