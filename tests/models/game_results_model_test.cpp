// The played games the results grid lists, on the hand-made league: the season's results, the
// meetings of two teams and one team's games, each row's finals and overtime points against a
// plain reading of the team box scores; the unplayed game 9 is never listed.

#include "models/GameResultsModel.h"
#include "support/HandFixtureTest.h"
#include "support/PlainSql.h"

namespace zorvex::testviews {
namespace {

using GameResultsModelTest = HandFixtureTest;
using Listing = GameResultsModel::Listing;

// The three listing builders all feed the same rows() call. Swapping the two teams of a
// head-to-head gives the same game. A pair with no meetings yields no rows, yet still has the full
// set of columns.
TEST_F(GameResultsModelTest, ListingsOfPlayedGamesInKeyOrder)
{
    struct Case {
        const char* name;
        Listing listing;
        std::vector<qint64> keys;
    };
    const Case cases[] = {
        {"season 2", GameResultsModel::season("2", "ts02"), {3, 4, 5, 6, 7, 8}},
        {"season 1", GameResultsModel::season("1", "ts01"), {1, 2}},
        {"Boston and Denver", GameResultsModel::headToHead("2", "ts02", "Boston", "Denver"), {7}},
        {"Denver and Boston", GameResultsModel::headToHead("2", "ts02", "Denver", "Boston"), {7}},
        {"both at home", GameResultsModel::headToHead("1", "ts01", "Boston", "Denver"), {1, 2}},
        {"Utah and O'Brien City", GameResultsModel::headToHead("2", "ts02", "Utah", "O'Brien City"), {}},
        {"Boston", GameResultsModel::teamGames("2", "ts02", "Boston"), {3, 6, 7, 8}},
        {"O'Brien City", GameResultsModel::teamGames("2", "ts02", "O'Brien City"), {3, 5}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // A fresh model is built on the read connection for each listing, so no case depends on an
        // earlier one.
        const ResultSet rows = GameResultsModel(read()).rows(c.listing);
        // The field count is asserted before the keys are compared, so even the empty Utah and
        // O'Brien City listing must keep all 8 columns.
        ASSERT_EQ(rows.fieldCount(), 8);
        EXPECT_EQ(column(rows, 1), c.keys);
        // Column 0 of every row repeats the seasonIndex string the listing was built with ("2" or
        // "1"), not a number worked out per game.
        for (int r = 0; r < rows.rowCount(); ++r) EXPECT_EQ(rows.value(r, 0).toString(), c.listing.seasonIndex);
    }
}

TEST_F(GameResultsModelTest, EachRowHasItsTeamsFinalsAndOvertime)
{
    // Inner joins to both side rows of ts02 keep only games with a team box score for each side.
    // The overtime figure is the two sides' sOT added together.
    const auto plain = plainRows(league().file(),
                                 "SELECT s.GKey, s.GDate, h.TNAME, a.TNAME, i.sFnl, j.sFnl, i.sOT + j.sOT FROM sched s "
                                 "JOIN db1 h ON h.BTADR = s.HTEAMADR JOIN db1 a ON a.BTADR = s.ATEAMADR "
                                 "JOIN ts02 i ON i.TGKEY = s.GKey AND i.STEAMADR = s.HTEAMADR "
                                 "JOIN ts02 j ON j.TGKEY = s.GKey AND j.STEAMADR = s.ATEAMADR "
                                 "WHERE s.Season = 2 ORDER BY s.GKey");
    const ResultSet rows = GameResultsModel(read()).rows(GameResultsModel::season("2", "ts02"));
    // Equal row counts mean the model drops exactly the games that the plain joins drop.
    ASSERT_EQ(rows.rowCount(), int(plain.size()));
    for (int r = 0; r < rows.rowCount(); ++r) {
        SCOPED_TRACE(plain[r][0].toLongLong());
        EXPECT_EQ(rows.value(r, 1).toInt(), plain[r][0].toLongLong());
        // The schedule date comes back from plain SQLite as ISO text, so it is parsed before being
        // compared with the model's QDate.
        EXPECT_EQ(rows.value(r, 2).toDate(), QDate::fromString(plain[r][1].toString(), Qt::ISODate));
        EXPECT_EQ(rows.value(r, 3).toString(), plain[r][2].toString());
        EXPECT_EQ(rows.value(r, 4).toString(), plain[r][3].toString());
        EXPECT_EQ(rows.value(r, 5).toInt(), plain[r][4].toLongLong());
        EXPECT_EQ(rows.value(r, 6).toInt(), plain[r][5].toLongLong());
        EXPECT_EQ(rows.value(r, 7).toInt(), plain[r][6].toLongLong());
    }
    // Game 5 went to overtime: O'Brien City 110, Denver 105, 10 and 5 points after the fourth.
    const int five = rowOf(rows, 1, "5");
    ASSERT_GE(five, 0);
    EXPECT_EQ(rows.value(five, 5).toInt(), 110);
    EXPECT_EQ(rows.value(five, 6).toInt(), 105);
    // 10 plus 5 overtime points gives 15, so column 7 sums both sides rather than showing one
    // team's overtime.
    EXPECT_EQ(rows.value(five, 7).toInt(), 15);
}

} // namespace
} // namespace zorvex::testviews
