/*
 * Tests the profile window's rules. A weight label pads two-digit weights to three digits. The
 * range of game keys for the latest games is derived from a player's sorted keys. The photo
 * address is built from a base, a league and an id, and the window title puts the team in
 * brackets.
 */
#include "details/ProfileRules.h"

#include <gtest/gtest.h>
#include <vector>

namespace zorvex {
namespace {

TEST(ProfileRules, TwoDigitWeightsShowThreeDigits)
{
    struct Case {
        const char* weight;
        const char* label;
    };
    // Only two-digit weights get a leading zero. One digit, three digits, a decimal or an empty
    // value are shown as given.
    const Case cases[] = {
        {"95", "Width  : 095kg"},
        {"102", "Width  : 102kg"},
        {"8", "Width  : 8kg"},
        {"", "Width  : kg"},  // no biography row
        {"99.5", "Width  : 99.5kg"},
    };
    for (const Case& c : cases) EXPECT_EQ(ProfileRules::weightLabel(c.weight), c.label) << c.weight;
}

TEST(ProfileRules, LastGamesRangeCoversAtMostTheFiveLatestGames)
{
    struct Case {
        std::vector<qint64> keys;
        std::optional<GameKeyRange> range;
    };
    // The range runs from the key four places before the last to the last key. With seven keys, 12
    // is last and four places back is 3, so the range is 3..12. The positions count, not the key
    // values.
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

TEST(ProfileRules, PhotoAddressAndTitle)
{
    // A base ending in '/' is followed by the league in lower case, "players/2005/", the id and
    // ".jpg". An empty or blank base gives an empty address.
    EXPECT_EQ(ProfileRules::photoAddress("http://127.0.0.1:8765/photos/", "NBA", 101),
              "http://127.0.0.1:8765/photos/nba/players/2005/101.jpg");
    EXPECT_EQ(ProfileRules::photoAddress("http://h/p/", "WNBA", 7), "http://h/p/wnba/players/2005/7.jpg");
    EXPECT_EQ(ProfileRules::photoAddress("", "NBA", 101), "");
    EXPECT_EQ(ProfileRules::photoAddress("   ", "NBA", 101), "");
    // A base containing {personId} takes the id in place of each occurrence instead of the default
    // path, and leading blanks in the base are trimmed.
    EXPECT_EQ(ProfileRules::photoAddress(" https://cdn.nba.com/headshots/nba/latest/1040x760/{personId}.png", "NBA", 1627759),
              "https://cdn.nba.com/headshots/nba/latest/1040x760/1627759.png");
    EXPECT_EQ(ProfileRules::photoAddress("http://h/{personId}/{personId}.png", "WNBA", 7), "http://h/7/7.png");
    EXPECT_EQ(ProfileRules::title("O'Brien City", "Dan O'Dell"), "[O'Brien City] Dan O'Dell");
    EXPECT_EQ(ProfileRules::title("", ""), "[] ");
}

} // namespace
} // namespace zorvex
