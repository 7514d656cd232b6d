// What the player chart draws from its query's rows on the hand-made league: points from the
// latest game on, their labels, the average over the same games, the opponents' codes.

#include "league/HomeAway.h"
#include "playerstats/PlayerChart.h"
#include "league/PlayerStatsQueries.h"
#include "support/HandFixtureTest.h"

namespace zorvex::testviews {
namespace {

class PlayerChartTest : public HandFixtureTest {
protected:
    // Runs the chart query on the current season's player and team tables over every arena
    // (HomeAway::All) and builds a chart of the chosen value from its rows. An empty optional
    // means the query failed; a player with no matching games still gets a chart, just with no
    // points.
    static std::optional<PlayerChart> chartOf(qint64 player, const QString& opponent, PlayerChart::Value value)
    {
        const SeasonContext& s = current();
        // In these tests an empty opponent brings in games against every opponent: four for player
        // 101, against one game when Denver is named.
        auto rows = run(playerChart(s.SeasonPlayerTable, s.SeasonTeamTable, player, opponent, HomeAway::All));
        if (!rows) return std::nullopt;
        return PlayerChart::of(*rows, value);
    }
};

TEST_F(PlayerChartTest, LatestGameFirstWithItsLabel)
{
    using V = PlayerChart::Value;
    // One row per kind of value, so the same games are checked once for points, rebounds and
    // assists; each row lists its values latest game first.
    struct Case {
        V value;
        std::vector<double> values;  // at x = 1, 2, 3, 4: games 8, 7, 6, 3
        double sum;
        QString latestLabel;  // game 8, against the All Stars, who are not in the code table
        QString detailOfGame6;
    };
    const Case cases[] = {
        {V::Points, {11, 10, 12, 11}, 44, "10.01.2008\n ALL 120-110\n(30m,4-8)\n", "(32m,5-8)"},
        {V::Rebounds, {5, 2, 4, 3}, 14, "10.01.2008\n ALL 120-110\n(30m, OReb:1)\n", "(32m, OReb:1)"},
        {V::Assists, {7, 4, 6, 5}, 22, "10.01.2008\n ALL 120-110\n(30m, TO:2)\n", "(32m, TO:1)"},
    };
    for (const Case& c : cases) {
        // Tags any failure with the enum's integer, so a failing row can be told apart from the
        // others.
        SCOPED_TRACE(int(c.value));
        const auto chart = chartOf(101, "", c.value);
        ASSERT_TRUE(chart);
        ASSERT_EQ(chart->points().size(), 4u);
        for (int k = 0; k < 4; ++k) {
            // x counts from 1 at the latest game and rises toward older games.
            EXPECT_EQ(chart->points()[size_t(k)].x, k + 1);
            EXPECT_EQ(chart->points()[size_t(k)].y, c.values[size_t(k)]);
        }
        // The average divides the sum by the game count plus 0.001: for points, 11 + 10 + 12 + 11
        // = 44 and 44 / 4.001 is about 10.997.
        EXPECT_DOUBLE_EQ(chart->average(), c.sum / 4.001);
        // A label holds the date, the opponent's code with the score, and a bracketed detail that
        // depends on the value; each of these ends in a newline.
        EXPECT_EQ(chart->points()[0].label, c.latestLabel);
        // Game 6 at Utah: Boston's score first.
        EXPECT_EQ(chart->points()[2].label, "08.01.2008\n UTA 100-95\n" + c.detailOfGame6 + "\n");
    }
    const auto points = chartOf(101, "", V::Points);
    ASSERT_TRUE(points);
    // The mark text is the label with the point's y value appended, here the 11 points of the
    // latest game.
    EXPECT_EQ(PlayerChart::markText(points->points()[0]), "10.01.2008\n ALL 120-110\n(30m,4-8)\n11");
}

TEST_F(PlayerChartTest, OneGameOrNone)
{
    // One game against Denver, so the average is 10 / 1.001.
    const auto one = chartOf(101, "Denver", PlayerChart::Value::Points);
    ASSERT_TRUE(one);
    ASSERT_EQ(one->points().size(), 1u);
    EXPECT_DOUBLE_EQ(one->average(), 10 / 1.001);

    // Player 103 never met Utah: the query succeeds, so there is a chart, but it has no points and
    // an average of exactly 0.
    const auto none = chartOf(103, "Utah", PlayerChart::Value::Points);
    ASSERT_TRUE(none);
    EXPECT_TRUE(none->points().empty());
    EXPECT_EQ(none->average(), 0);
}

// Listed names map to their codes only on an exact, case-sensitive match, so "new jersey" falls
// back to "NEW". Any other name keeps its first three characters, spaces and apostrophes included,
// and shorter names are kept whole.
TEST(PlayerChartCodes, ListedNamesExactlyElseFirstThreeCharacters)
{
    const std::pair<const char*, const char*> cases[] = {
        {"Boston", "BOS"},      {"LA Lakers", "LAL"},    {"New Jersey", "NJN"}, {"Golden State", "GSW"},
        {"new jersey", "NEW"},  {"la lakers", "LA "},    {"O'Brien City", "O'B"}, {"All Stars", "ALL"},
        {"Ut", "UT"},           {"", ""},
    };
    // The streamed name is appended to the failure message, so a failing case is identified.
    for (const auto& [name, code] : cases) EXPECT_EQ(PlayerChart::opponentCode(name), code) << name;
}

TEST(PlayerChartTitle, NamesPlayerAndTeam)
{
    // The title puts "player (team)" between two fixed arrow strings, and the apostrophes in both
    // names pass through unchanged.
    EXPECT_EQ(PlayerChart::title("D.O'Dell", "O'Brien City"), "<-------D.O'Dell (O'Brien City)-------|");
}

} // namespace
} // namespace zorvex::testviews
