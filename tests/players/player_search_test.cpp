#include "players/PlayerSearch.h"

#include <gtest/gtest.h>
#include <vector>

namespace zorvex {
namespace {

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
        {"ford", {false}, {2}, 2},             // any part of the name
        {"[pg]", {true, false}, {1, 4}, 4},    // the position too
        {"k j", {false}, {1}, 1},              // a blank inside the text
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        std::vector<int> asked;
        size_t next = 0;
        const auto end = PlayerSearch::run(names, c.text, [&](int row) {
            asked.push_back(row);
            return next < c.answers.size() ? bool(c.answers[next++]) : true;
        });
        EXPECT_EQ(asked, c.asked);
        EXPECT_EQ(end, c.end);
    }
    EXPECT_EQ(PlayerSearch::run({}, "a", [](int) { return true; }), -1);
}

TEST(PlayerSearch, FoundWhenAnyNameHoldsTheText)
{
    const QStringList names{"Ray Quinn [PG] ", "Tom Tate [C] "};
    EXPECT_TRUE(PlayerSearch::found(names, "Quinn"));
    EXPECT_TRUE(PlayerSearch::found(names, "QUINN"));
    EXPECT_TRUE(PlayerSearch::found(names, "n [p"));
    EXPECT_FALSE(PlayerSearch::found(names, "Quinton"));
    EXPECT_FALSE(PlayerSearch::found(names, ""));
    EXPECT_FALSE(PlayerSearch::found({}, "Quinn"));
}

} // namespace
} // namespace zorvex
