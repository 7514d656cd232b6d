// The box score's model on the hand-made league: the game's schedule row, its points by
// quarter, each side's players and totals from the game's own season, nothing for an unknown game.

#include "models/BoxScoreModel.h"
#include "support/HandFixtureTest.h"

namespace zorvex::testviews {
namespace {

using BoxScoreModelTest = HandFixtureTest;
using Side = BoxScoreModel::Side;

TEST_F(BoxScoreModelTest, GamesOfBothSeasonsWithTheirTeams)
{
    struct Case {
        qint64 key;
        const char* digits;
        QDate date;
        const char* home;
        const char* away;
    };
    const Case cases[] = {
        {1, "01", QDate(2007, 1, 10), "Boston", "Denver"},
        {3, "02", QDate(2008, 1, 5), "Boston", "O'Brien City"},
        {5, "02", QDate(2008, 1, 7), "O'Brien City", "Denver"},
    };
    BoxScoreModel model(read());
    for (const Case& c : cases) {
        SCOPED_TRACE(c.key);
        const BoxScoreModel::Game game = model.game(c.key);
        EXPECT_TRUE(game.found);
        EXPECT_EQ(game.key, c.key);
        EXPECT_EQ(game.digits, c.digits);
        EXPECT_EQ(game.date, c.date);
        EXPECT_EQ(game.home, c.home);
        EXPECT_EQ(game.away, c.away);
    }
}

TEST_F(BoxScoreModelTest, PlayersAndTotalsOfEachSide)
{
    BoxScoreModel model(read());
    const BoxScoreModel::Game game = model.game(3);
    const ResultSet home = model.players(game, Side::Home);
    const ResultSet away = model.players(game, Side::Away);
    EXPECT_GE(rowOf(home, 0, "A.Archer"), 0);
    EXPECT_LT(rowOf(home, 0, "D.O'Dell"), 0);
    EXPECT_GE(rowOf(away, 0, "D.O'Dell"), 0);
    // The points of the totals are the sums of the side's players (the hand-made box scores
    // list a few players a team: 29 and 34).
    struct Case {
        Side side;
        const ResultSet& players;
        int points;
    };
    for (const Case& c : {Case{Side::Home, home, 29}, Case{Side::Away, away, 34}}) {
        const ResultSet totals = model.totals(game, c.side);
        ASSERT_EQ(totals.rowCount(), 1);
        int sum = 0;
        for (const qint64 points : column(c.players, 11)) sum += int(points);
        EXPECT_EQ(sum, c.points);
        EXPECT_EQ(totals.value(0, 10).toInt(), c.points);
    }
    // One row a team in the quarters, the home team first.
    const ResultSet quarters = model.quarters(game);
    ASSERT_EQ(quarters.rowCount(), 2);
    EXPECT_EQ(quarters.value(0, 0).toString().trimmed(), "Boston");
}

TEST_F(BoxScoreModelTest, AnUnknownGameShowsNothing)
{
    BoxScoreModel model(read());
    const BoxScoreModel::Game game = model.game(999);
    EXPECT_FALSE(game.found);
    EXPECT_EQ(model.quarters(game).fieldCount(), 0);
    EXPECT_EQ(model.players(game, Side::Home).fieldCount(), 0);
    EXPECT_EQ(model.totals(game, Side::Away).fieldCount(), 0);
}

} // namespace
} // namespace zorvex::testviews
