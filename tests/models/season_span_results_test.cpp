// Standings and game lists of several seasons put together from one result per season: sums as
// SQL keeps them (Null until a value), averages over the values there are, the order of the
// table, and the latest game first.
#include "models/SeasonSpanResults.h"

#include <gtest/gtest.h>

namespace zorvex {
namespace {

const QStringList kSumFields{"Team", "G", "W", "L", "P", "M", "MN", "A", "AN", "B", "BN"};

ResultSet seasonSums(std::vector<std::vector<Value>> rows) { return ResultSet(kSumFields, std::move(rows)); }

TEST(SeasonSpanResults, StandingsAddEachSeasonsSums)
{
    const std::vector<ResultSet> seasons{
        seasonSums({{"Boston", 3, 2, 1, 0, 12, 3, 300, 3, 288, 3},
                    {"Denver", 2, 1, 1, 0, 0, 2, 200, 2, 200, 2},
                    // no game decided and no score read: Null sums
                    {"Utah", 1, Value(), Value(), Value(), Value(), 0, Value(), 0, Value(), 0}}),
        seasonSums({{"Boston", 1, 0, 1, 0, -4.5, 1, 95.5, 1, 100, 1}, {"Denver", 2, 1, 1, 0, 2, 2, 210, 2, 208, 2}}),
    };
    const ResultSet rs = SeasonSpanResults::standings(seasons, LineMeasure::Spread);
    ASSERT_EQ(rs.fieldNames(), lineStandingsFields(LineMeasure::Spread));
    ASSERT_EQ(rs.rowCount(), 3);
    struct Expected {
        const char* team;
        qint64 games, won, lost, pushes;
        double share, margin, own, other;
    };
    // Boston and Denver both win half: by name; Utah has no decided game and comes last.
    const Expected expected[] = {{"Boston", 4, 2, 2, 0, 50, 7.5 / 4, 395.5 / 4, 388.0 / 4},
                                 {"Denver", 4, 2, 2, 0, 50, 0.5, 410.0 / 4, 102}};
    for (int r = 0; r < 2; ++r) {
        const Expected& e = expected[r];
        SCOPED_TRACE(e.team);
        EXPECT_EQ(rs.value(r, 0).toString(), e.team);
        EXPECT_EQ(rs.value(r, 1).toInt(), e.games);
        EXPECT_EQ(rs.value(r, 2).toInt(), e.won);
        EXPECT_EQ(rs.value(r, 3).toInt(), e.lost);
        EXPECT_EQ(rs.value(r, 4).toInt(), e.pushes);
        EXPECT_TRUE(rs.value(r, 1).isInteger());
        EXPECT_DOUBLE_EQ(rs.value(r, 5).toDouble(), e.share);
        EXPECT_DOUBLE_EQ(rs.value(r, 6).toDouble(), e.margin);
        EXPECT_DOUBLE_EQ(rs.value(r, 7).toDouble(), e.own);
        EXPECT_DOUBLE_EQ(rs.value(r, 8).toDouble(), e.other);
    }
    EXPECT_EQ(rs.value(2, 0).toString(), "Utah");
    EXPECT_EQ(rs.value(2, 1).toInt(), 1);
    for (int f = 2; f <= 8; ++f) EXPECT_TRUE(rs.value(2, f).isNull()) << f;
}

TEST(SeasonSpanResults, StandingsOrderByTheShareOfWins)
{
    const ResultSet rs = SeasonSpanResults::standings(
        {seasonSums({{"Atlanta", 4, 1, 3, 0, 0, 4, 0, 4, 0, 4}, {"Chicago", 2, 0, 0, 2, 0, 2, 0, 2, 0, 2}}),
         seasonSums({{"Boston", 2, 2, 0, 0, 0, 2, 0, 2, 0, 2}, {"Atlanta", 1, 1, 0, 0, 0, 1, 0, 1, 0, 1}})},
        LineMeasure::Total);
    EXPECT_EQ(rs.fieldNames(), lineStandingsFields(LineMeasure::Total));
    QStringList order;
    for (int r = 0; r < rs.rowCount(); ++r) order << rs.value(r, 0).toString();
    // Boston 2-0, Atlanta 2-3, Chicago only pushes (no share)
    EXPECT_EQ(order, QStringList({"Boston", "Atlanta", "Chicago"}));
    EXPECT_TRUE(rs.value(2, 5).isNull());
}

TEST(SeasonSpanResults, GameListsPutTheLatestGameFirst)
{
    const QStringList fields{"SEASON", "GKEY", "GDATE"};
    const std::vector<ResultSet> seasons{ResultSet(fields, {{1, 7, "a"}, {1, 3, "b"}}),
                                         ResultSet(fields, {{2, 36, "c"}, {2, 30, "d"}}), ResultSet(fields, {})};
    const ResultSet rs = SeasonSpanResults::gameList(seasons);
    ASSERT_EQ(rs.fieldNames(), fields);
    QStringList keys;
    for (int r = 0; r < rs.rowCount(); ++r) keys << rs.value(r, 1).toString();
    EXPECT_EQ(keys, QStringList({"36", "30", "7", "3"}));
    EXPECT_EQ(SeasonSpanResults::gameList({}).fieldCount(), 0);
}

} // namespace
} // namespace zorvex
