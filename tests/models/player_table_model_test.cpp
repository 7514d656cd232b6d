// The players tab's table on the hand-made league: one row per player of the season with his
// games and averages, games whole and averages with a tenth, nothing without a season.

#include "models/PlayerTableModel.h"
#include "support/HandFixtureTest.h"

namespace zorvex::testviews {
namespace {

using PlayerTableModelTest = HandFixtureTest;

TEST_F(PlayerTableModelTest, EveryPlayerOfTheSeasonWithHisGames)
{
    struct Case {
        const SeasonContext& season;
        qint64 player;
        const char* name;  // the name column starts with it (the position follows)
        const char* team;  // the player's team now
        int games;         // -1: not in the table
    };
    const Case cases[] = {
        {current(), 101, "Adam Archer", "Boston", 4},
        {current(), 201, "Dan O'Dell", "O'Brien City", 2},
        {current(), 303, "Henry Hill", "Utah", 2},  // one game for Denver, one for Utah
        {current(), 501, "Kyle King", "All Stars", 1},
        {first(), 101, "Adam Archer", "Boston", 2},
        {first(), 401, "Ivan Irons", "Utah", -1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const ResultSet rows = PlayerTableModel(read(), c.season).table();
        const int row = rowOf(rows, "Padr", c.player);
        if (c.games < 0) {
            EXPECT_LT(row, 0);
            continue;
        }
        ASSERT_GE(row, 0);
        EXPECT_TRUE(rows.value(row, 0).toString().startsWith(c.name)) << rows.value(row, 0).toString().toStdString();
        EXPECT_EQ(rows.value(row, 1).toString().trimmed(), c.team);
        EXPECT_EQ(rows.value(row, 2).toInt(), c.games);
        EXPECT_EQ(rows.displayText(row, 2), QString::number(c.games));
    }
}

TEST_F(PlayerTableModelTest, GamesWholeAveragesWithATenth)
{
    const ResultSet rows = PlayerTableModel(read(), current()).table();
    ASSERT_EQ(rows.fieldCount(), 19);
    EXPECT_EQ(rows.displayFormat(1), "");
    EXPECT_EQ(rows.displayFormat(2), "0");
    for (int f = 3; f <= 15; ++f) EXPECT_EQ(rows.displayFormat(f), "0.0") << f;
    EXPECT_EQ(rows.displayFormat(16), "");
}

TEST_F(PlayerTableModelTest, ASeasonWithoutTablesShowsNothing)
{
    SeasonContext none = current();
    none.SeasonPlayerTable.clear();
    EXPECT_EQ(PlayerTableModel(read(), none).table().fieldCount(), 0);
}

} // namespace
} // namespace zorvex::testviews
