// The player pages' model on the hand-made league: averages and game logs with their formats
// and shaded columns, the chart's player list and a chart, nothing for a season without tables.

#include "league/PlayerStatsQueries.h"
#include "models/PlayerStatsModel.h"
#include "support/HandFixtureTest.h"

namespace zorvex::testviews {
namespace {

class PlayerStatsModelTest : public HandFixtureTest {
protected:
    static QList<int> shaded(const ResultSet& rows)
    {
        QList<int> fields;
        for (int f = 0; f < rows.fieldCount(); ++f)
            if (rows.colorMarker(f) == PlayerStatsModel::kShade) fields << f;
        return fields;
    }
};

TEST_F(PlayerStatsModelTest, AveragesOfATeamOrEveryPlayer)
{
    struct Case {
        const char* team;
        QStringList players;  // some of the players listed
        QStringList absent;
    };
    const Case cases[] = {
        {"Boston", {"A.Archer", "B.Blake"}, {"F.Ford"}},
        {"", {"A.Archer", "F.Ford", "K.King"}, {}},
    };
    PlayerStatsModel model(read(), current());
    for (const Case& c : cases) {
        SCOPED_TRACE(c.team);
        const ResultSet rows = model.averages(c.team, HomeAway::All);
        for (const QString& player : c.players) EXPECT_GE(rowOf(rows, 0, player), 0) << player.toStdString();
        for (const QString& player : c.absent) EXPECT_LT(rowOf(rows, 0, player), 0) << player.toStdString();
        EXPECT_EQ(shaded(rows), QList<int>({5, 8, 11, 12, 13, 16, 17}));
        EXPECT_EQ(rows.displayFormat(1), "");
        for (int f = 2; f < rows.fieldCount(); ++f) EXPECT_EQ(rows.displayFormat(f), "#0.0") << f;
    }
}

TEST_F(PlayerStatsModelTest, GameLogOfOnePlayer)
{
    PlayerStatsModel model(read(), current());
    const ResultSet rows = model.gameLog("A.Archer", "Boston", HomeAway::All);
    EXPECT_EQ(rows.rowCount(), 4);
    EXPECT_EQ(shaded(rows), QList<int>({10, 11, 14, 15}));
}

TEST_F(PlayerStatsModelTest, ChartPlayersCarryTheirIds)
{
    PlayerStatsModel model(read(), current());
    const ResultSet expected = *run(chartPlayerList(current(), "Boston"));
    const QList<PlayerStatsModel::ChartPlayer> players = model.chartPlayers("Boston");
    ASSERT_EQ(players.size(), expected.rowCount());
    ASSERT_FALSE(players.isEmpty());
    for (int r = 0; r < expected.rowCount(); ++r) {
        EXPECT_EQ(players[r].name, expected.value(r, 0).toString());
        EXPECT_EQ(players[r].id, expected.value(r, 3).toInt());
    }
    QList<qint64> ids;
    for (const auto& player : players) ids << player.id;
    EXPECT_TRUE(ids.contains(101));
}

TEST_F(PlayerStatsModelTest, ChartGamesOfThisSeasonOrEverySeason)
{
    PlayerStatsModel model(read(), current());
    EXPECT_EQ(model.chartGames(101, {}, HomeAway::All, false).rowCount(), 4);
    EXPECT_EQ(model.chartGames(101, {}, HomeAway::All, true).rowCount(), 6);
}

TEST_F(PlayerStatsModelTest, ASeasonWithoutTablesShowsNothing)
{
    SeasonContext none = current();
    none.SeasonPlayerTable.clear();
    PlayerStatsModel model(read(), none);
    EXPECT_EQ(model.averages("Boston", HomeAway::All).fieldCount(), 0);
    EXPECT_EQ(model.gameLog("A.Archer", "Boston", HomeAway::All).fieldCount(), 0);
    EXPECT_TRUE(model.chartPlayers("Boston").isEmpty());
}

} // namespace
} // namespace zorvex::testviews
