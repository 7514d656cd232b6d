// Pure rules of the players area: the profile's weight label, the last-games bounds, the photo
// address, the box score's texts, sizes and table names, the search walk and the slot table.

#include "data/ResultSet.h"
#include "details/BoxScoreLayout.h"
#include "details/BoxScoreQueries.h"
#include "details/BoxScoreRules.h"
#include "details/DetailSlotTable.h"
#include "players/PlayerSearch.h"
#include "details/ProfileRules.h"

#include <gtest/gtest.h>

#include <vector>

namespace zorvex {
namespace {

// Only two-character weights gain a leading zero. One character, an empty text and "99.5" pass
// through as they are.
TEST(ProfileRules, TwoDigitWeightsShowThreeDigits)
{
    struct Case {
        const char* weight;
        const char* label;
    };
    const Case cases[] = {
        {"95", "Width  : 095kg"},
        {"102", "Width  : 102kg"},
        {"8", "Width  : 8kg"},
        {"", "Width  : kg"},  // no biography row
        {"99.5", "Width  : 99.5kg"},
    };
    for (const Case& c : cases) EXPECT_EQ(ProfileRules::weightLabel(c.weight), c.label) << c.weight;
}

// The upper bound is the last key. The lower bound is the key four places before it, or the first
// key when there are fewer than five. For {1, 2, 3, 4, 5, 9, 12} the five latest are 3 to 12.
TEST(ProfileRules, LastGamesRangeCoversAtMostTheFiveLatestGames)
{
    struct Case {
        std::vector<qint64> keys;
        std::optional<GameKeyRange> range;
    };
    const Case cases[] = {
        {{}, std::nullopt},                         // no games: no query at all
        {{7}, GameKeyRange{7, 7}},
        {{3, 6, 7}, GameKeyRange{3, 7}},            // three games: all of them
        {{3, 6, 7, 8}, GameKeyRange{3, 8}},
        {{1, 2, 3, 4, 5}, GameKeyRange{1, 5}},
        {{1, 2, 3, 4, 5, 9, 12}, GameKeyRange{3, 12}},  // four rows back from the latest
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.keys.size());
        EXPECT_EQ(ProfileRules::lastGamesRange(c.keys), c.range);
    }
}

// The league name is lowercased between the base and "/players/2005/<id>.jpg". A blank or
// whitespace-only base gives no address at all.
TEST(ProfileRules, PhotoAddressAndTitle)
{
    EXPECT_EQ(ProfileRules::photoAddress("http://127.0.0.1:8765/photos/", "NBA", 101),
              "http://127.0.0.1:8765/photos/nba/players/2005/101.jpg");
    EXPECT_EQ(ProfileRules::photoAddress("http://h/p/", "WNBA", 7), "http://h/p/wnba/players/2005/7.jpg");
    EXPECT_EQ(ProfileRules::photoAddress("", "NBA", 101), "");
    EXPECT_EQ(ProfileRules::photoAddress("   ", "NBA", 101), "");
    // The title puts the team in brackets before the player. Apostrophes stay single here, unlike
    // in the SQL texts.
    EXPECT_EQ(ProfileRules::title("O'Brien City", "Dan O'Dell"), "[O'Brien City] Dan O'Dell");
    EXPECT_EQ(ProfileRules::title("", ""), "[] ");
}

// Each value gets one decimal, a percent sign and brackets, with three blanks between them.
TEST(BoxScoreRules, PercentagesOneDecimalEach)
{
    EXPECT_EQ(BoxScoreRules::percentages(45.3, 0.0, 100.0), "[45.3%]   [0.0%]   [100.0%]");
    // 100 * 11 / (22 + 0.001) and friends, as the totals query gives them
    EXPECT_EQ(BoxScoreRules::percentages(100 * 11 / 22.001, 100 * 1 / 2.001, 100 * 6 / 8.001),
              "[50.0%]   [50.0%]   [75.0%]");
    // 100 * 0 / 0.001 is exactly 0, and 66.666 rounds up to 66.7.
    EXPECT_EQ(BoxScoreRules::percentages(100 * 0 / 0.001, 33.333, 66.666), "[0.0%]   [33.3%]   [66.7%]");
}

// The date is shown as day.month.year in brackets. An invalid date leaves empty brackets, and the
// title joins the two teams with a dash.
TEST(BoxScoreRules, DateLabelAndTitle)
{
    EXPECT_EQ(BoxScoreRules::dateLabel(QDate(2008, 1, 5)), "[05.01.2008]");
    EXPECT_EQ(BoxScoreRules::dateLabel(QDate()), "[]");
    EXPECT_EQ(BoxScoreRules::title(QDate(2008, 1, 5), "Boston", "O'Brien City"), "[05.01.2008] Boston-O'Brien City");
    EXPECT_EQ(BoxScoreRules::title(QDate(), "", ""), "[] -");
}

// Bold follows the row's PSB value: 1 and 5 are bold, while 6 and a null are not. Every column of
// a row gets the same style, and no background is ever set.
TEST(BoxScoreRules, StartersAreBold)
{
    const ResultSet rows({"Player", "PAdr", "PSB"},
                         {{Value("A.Archer"), Value(101), Value(1)},
                          {Value("E.Evans"), Value(202), Value(5)},
                          {Value("C.Cole"), Value(103), Value(6)},
                          {Value("X.Null"), Value(104), Value()}});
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
    // Without a PSB field, bold stays unset rather than false.
    EXPECT_FALSE(BoxScoreRules::starterStyle(noPlace, 0, 0).bold.has_value());
}

// seasonDigits pads a one-digit index to two digits and leaves "12" alone. The digits pick the ts
// and ps tables that end each query's table list.
TEST(BoxScoreQueries, SeasonTablesOfTheGamesOwnSeason)
{
    struct Case {
        const char* index;
        const char* digits;
        const char* teamTable;
        const char* playerTable;
    };
    const Case cases[] = {
        {"7", "07", "ts07", "from db1,ps07"},
        {"12", "12", "ts12", "from db1,ps12"},
        {"1", "01", "ts01", "from db1,ps01"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.index);
        const QString digits = BoxScoreQueries::seasonDigits(c.index);
        EXPECT_EQ(digits, c.digits);
        // The first and last lines of the quarters query both end with the team table of the
        // game's season.
        const QStringList quarters = BoxScoreQueries::quarters(digits, 3, "Boston", "Utah");
        EXPECT_TRUE(quarters[0].endsWith(QString(" ") + c.teamTable));
        EXPECT_TRUE(quarters[5].endsWith(QString(" ") + c.teamTable));
        EXPECT_TRUE(BoxScoreQueries::players(digits, 3, "Boston", BoxScoreQueries::Side::Home)[0].endsWith(c.playerTable));
        EXPECT_TRUE(BoxScoreQueries::totals(digits, 3, "Boston", BoxScoreQueries::Side::Home)[0].endsWith(c.playerTable));
    }
    EXPECT_EQ(BoxScoreQueries::seasonDigits(""), "");
    // The away queries keep the blank after the last comma of their table list.
    EXPECT_TRUE(BoxScoreQueries::players("07", 3, "Utah", BoxScoreQueries::Side::Away)[0].endsWith("from db1, ps07"));
    // The team name is quoted with its apostrophe doubled.
    EXPECT_EQ(BoxScoreQueries::players("07", 3, "O'Brien City", BoxScoreQueries::Side::Away)[2],
              "And TNAME ='O''Brien City'");
    // The header writes the key straight after the equals sign, with no blank.
    EXPECT_EQ(BoxScoreQueries::header(42)[1], "Where Gkey =42");
}

// The expected heights fit 26 plus 19 per row: 0 rows give 26, 13 rows give 273 and 10 rows give
// 216.
TEST(BoxScoreLayout, SizesFollowTheRowCounts)
{
    EXPECT_EQ(BoxScoreLayout::playerGridHeight(13), 273);
    EXPECT_EQ(BoxScoreLayout::playerGridHeight(0), 26);

    // Home rows come first, then away rows.
    const BoxScoreLayout l = BoxScoreLayout::compute(13, 10);
    EXPECT_EQ(l.homePlayers, QRect(8, 60, 490, 273));
    // Home totals start one pixel above the home grid's bottom edge, at 60 + 273 - 1 = 332.
    EXPECT_EQ(l.homeTotals, QRect(108, 60 + 273 - 1, 390, 22));
    EXPECT_EQ(l.homePercentages, QPoint(151, 332 + 22 - 2));
    // The away players start 75 below the home grid, at 408.
    const int awayTop = 60 + 273 + 75;
    EXPECT_EQ(l.awayPlayers, QRect(8, awayTop, 490, 216));
    // Away totals sit 21 above the away grid, and their percentages 17 above that, so the away
    // blocks stack upward.
    EXPECT_EQ(l.awayTotals, QRect(108, awayTop - 21, 390, 22));
    EXPECT_EQ(l.awayPercentages, QPoint(151, awayTop - 21 - 17));
    // The window height is 408 + 216 + 15 = 639, and the profile hint sits 16 above its bottom.
    EXPECT_EQ(l.window, QRect(511, 27, 507, awayTop + 216 + 15));
    EXPECT_EQ(l.profileHint, QPoint(335, awayTop + 216 + 15 - 16));
    // The blocks read from top to bottom: home players, home totals, home percentages,
    // away percentages, away totals, away players.
    EXPECT_LT(l.homeTotals.y(), l.homePercentages.y());
    EXPECT_LT(l.homePercentages.y(), l.awayPercentages.y());
    EXPECT_LT(l.awayPercentages.y(), l.awayTotals.y());
    EXPECT_LT(l.awayTotals.y(), l.awayPlayers.y());
}

TEST(PlayerSearch, WalksMatchesFromTheFirstRowAndWraps)
{
    const QStringList names{"Kyle King [SF] ", "Jack Jones [PG] ", "Frank Ford [SG] ", "jack Junior [C] ", "Adam Archer [PG] "};
    struct Case {
        const char* text;
        std::vector<bool> answers;  // answer to each question in turn
        std::vector<int> asked;     // rows the walk stopped at to ask
        std::optional<int> end;
    };
    const Case cases[] = {
        {"jack", {false}, {1}, 1},             // no: stays on the first match
        {"JACK", {true, false}, {1, 3}, 3},    // case does not matter
        {"jack", {true, true}, {1, 3}, 0},     // past the last row: back to the first row
        {"zed", {}, {}, 0},                    // nothing found: the first row
        {"Frank Ford [SG] x", {}, {}, 0},
        {"", {}, {}, std::nullopt},            // an empty text searches nothing
        {"ford", {}, {}, 0},                   // a prefix, not a part
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        std::vector<int> asked;
        size_t next = 0;
        // Answers are taken from the case's list in turn. Once the list is used up, every further
        // question is answered yes.
        const auto end = PlayerSearch::run(names, c.text, [&](int row) {
            asked.push_back(row);
            return next < c.answers.size() ? bool(c.answers[next++]) : true;
        });
        EXPECT_EQ(asked, c.asked);
        EXPECT_EQ(end, c.end);
    }
    // An empty name list with a non-empty text gives -1, unlike the 0 of a search that finds
    // nothing.
    EXPECT_EQ(PlayerSearch::run({}, "a", [](int) { return true; }), -1);
}

// firstFree is the lowest unused slot, or -1 when all kSlotCount slots are open. oldest is the
// open slot opened earliest, or -1 when none is open.
TEST(DetailSlotTable, LowestFreeSlotAndOldestWindow)
{
    DetailSlotTable t;
    EXPECT_EQ(t.firstFree(), 0);
    EXPECT_EQ(t.oldest(), -1);
    for (int s = 0; s < 3; ++s) t.open(s);
    EXPECT_TRUE(t.inUse(1));
    t.close(1);
    EXPECT_EQ(t.firstFree(), 1);
    EXPECT_EQ(t.count(), 2);
    t.open(1);  // the reopened slot is now the newest
    EXPECT_EQ(t.oldest(), 0);
    t.close(0);
    // After slot 0 closes, the opening order is 2 and then the reopened 1, so 2 is the oldest.
    EXPECT_EQ(t.oldest(), 2);
    EXPECT_FALSE(t.onlyOne(2));
    t.close(1);
    // onlyOne holds once slot 2 is the sole open slot.
    EXPECT_TRUE(t.onlyOne(2));

    DetailSlotTable full;
    for (int s = 0; s < DetailSlotTable::kSlotCount; ++s) full.open(s);
    EXPECT_EQ(full.firstFree(), -1);
    EXPECT_EQ(full.oldest(), 0);
    full.close(0);
    full.open(0);
    // Reopening 0 makes it the newest, so 1 becomes the oldest.
    EXPECT_EQ(full.oldest(), 1);
    // Indices 20 and -1 report not in use even with every slot open.
    EXPECT_FALSE(full.inUse(20));
    EXPECT_FALSE(full.inUse(-1));
}

} // namespace
} // namespace zorvex
