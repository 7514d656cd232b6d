// The balance line of the head-to-head and team-game listings.
#include "data/ResultSet.h"
#include "games/GameBalance.h"

#include <gtest/gtest.h>

using namespace zorvex;

namespace {

// One played game: the two teams' names and their final scores, home first.
struct Game {
    const char* home;
    const char* away;
    int homeScore, awayScore;
};

// Builds rows with the eight columns of a games listing, season 2 and no overtime. Keys count from
// 1, and each date falls one day after its key, because key is already incremented when the date
// is built.
ResultSet listing(std::initializer_list<Game> games)
{
    std::vector<std::vector<Value>> rows;
    int key = 1;
    for (const Game& g : games)
        rows.push_back({Value(2), Value(key++), Value(QDate(2008, 1, key)), Value(g.home), Value(g.away),
                        Value(g.homeScore), Value(g.awayScore), Value(0)});
    return ResultSet({"season", "GKEY", "GDATE", "HTEAM", "ATEAM", "i.SFNL", "j.SFNL", "OT"}, std::move(rows));
}

} // namespace

TEST(GameBalance, CountsWinsAndPointsFromTheTeamsSide)
{
    // 3 wins, 1 loss, 412 scored, 399 allowed.
    const ResultSet rows = listing({{"A", "B", 110, 100}, {"B", "A", 95, 100}, {"A", "C", 99, 101}, {"C", "A", 103, 104}});
    // A scores 110+100+99+104 = 413 and allows 100+95+101+103 = 399, so the averages 103.25 and
    // 99.75 round to 103 and 100.
    const GameBalance b = GameBalance::of(rows, "A");
    EXPECT_EQ(b.games, 4);
    EXPECT_EQ(b.wins, 3);
    EXPECT_EQ(b.losses(), 1);
    EXPECT_EQ(b.scored, 413);
    EXPECT_EQ(b.allowed, 399);
    EXPECT_EQ(b.text(), "[3-1, 103-100]");
}

TEST(GameBalance, AveragesRoundHalvesToEven)
{
    // 102.5 -> 102, 103.5 -> 104, and the plain cases around them.
    struct Case {
        qint64 total;
        int count;
        qint64 expected;
    } cases[] = {{205, 2, 102}, {207, 2, 104}, {411, 4, 103}, {409, 4, 102}, {410, 4, 102},
                 {0, 3, 0},     {1, 2, 0},     {3, 2, 2},     {-5, 2, -2},   {100, 0, 0}};
    // A count of zero gives 0 instead of dividing, and the negative half -2.5 also rounds to the
    // even -2.
    for (const Case& c : cases)
        EXPECT_EQ(GameBalance::roundedAverage(c.total, c.count), c.expected) << c.total << "/" << c.count;

    // Through the text: scored 205 and allowed 207 in two games.
    const ResultSet rows = listing({{"A", "B", 100, 110}, {"B", "A", 97, 105}});
    // 205/2 = 102.5 and 207/2 = 103.5 round to the even values 102 and 104.
    EXPECT_EQ(GameBalance::of(rows, "A").text(), "[1-1, 102-104]");
}

TEST(GameBalance, NoGamesGiveAnEmptyText)
{
    // Both an empty listing and a default ResultSet give an empty text, not "[0-0, 0-0]".
    EXPECT_EQ(GameBalance::of(listing({}), "A").text(), QString());
    EXPECT_EQ(GameBalance::of(ResultSet(), "A").text(), QString());
}
