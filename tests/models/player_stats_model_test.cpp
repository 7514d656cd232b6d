// The player pages' model on the hand-made league: averages and game logs with their formats
// and shaded columns, the shooting efficiencies of the averages and the results of the game
// log (both read again with plain SQLite), the chart's player list and a chart, nothing for a
// season without tables.

#include "league/PlayerStatsQueries.h"
#include "models/PlayerStatsModel.h"
#include "models/GameResultColumns.h"
#include "support/HandFixtureTest.h"
#include "support/PlainSql.h"

#include <map>

namespace zorvex::testviews {
namespace {

class PlayerStatsModelTest : public HandFixtureTest {
protected:
    // Collects the indexes of the fields whose colour marker is PlayerStatsModel::kShade, in
    // ascending order, so a test can compare them with one literal list; a result with no shaded
    // field gives an empty list.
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
    // An empty team stands for every player of the season, so that case lists players of several
    // teams and expects nobody to be absent.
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
        // The shaded fields are the same whether one team or every player is read; fields 20 and
        // 21 are the two efficiencies checked in the next test.
        EXPECT_EQ(shaded(rows), QList<int>({5, 8, 11, 12, 13, 16, 17, 20, 21}));
        EXPECT_EQ(rows.displayFormat(1), "");
        // Field 1 has no format and every field from 2 to the last shows one decimal.
        for (int f = 2; f < rows.fieldCount(); ++f) EXPECT_EQ(rows.displayFormat(f), "#0.0") << f;
    }
}

TEST_F(PlayerStatsModelTest, AveragesEndWithTheShootingEfficienciesOfTheSums)
{
    PlayerStatsModel model(read(), current());
    const ResultSet rows = model.averages("", HomeAway::All);
    ASSERT_EQ(rows.fieldCount(), 22);
    EXPECT_EQ(rows.fieldNames().mid(20), QStringList({"_EF", "_TS"}));
    // Every player of each team, against the sums read with plain SQLite.
    const auto plain = plainRows(league().file(),
                                 "SELECT p.Player, t.TNAME, sum(p.FGM), sum(p.TGM), sum(p.FGA), sum(p.FTA), sum(p.Pts) "
                                 "FROM ps02 p JOIN db1 t ON t.BTADR = p.PTEAMADR GROUP BY p.Player, t.TNAME");
    // The plain query groups by player and team, so a player who changed teams counts once for
    // each team; equal counts mean the averages hold one row per player and team.
    ASSERT_EQ(int(plain.size()), rows.rowCount());
    for (const auto& sums : plain) {
        const QString player = sums[0].toString(), team = sums[1].toString();
        SCOPED_TRACE(player.toStdString() + " " + team.toStdString());
        int r = -1;
        // The loop keeps the last matching row; if none matches, r stays -1 and the assertion
        // below stops this case.
        for (int i = 0; i < rows.rowCount(); ++i)
            if (rows.value(i, 0).toString() == player && rows.value(i, 1).toString() == team) r = i;
        ASSERT_GE(r, 0);
        const double fgm = sums[2].toDouble(), tgm = sums[3].toDouble(), fga = sums[4].toDouble();
        const double fta = sums[5].toDouble(), pts = sums[6].toDouble();
        // Effective shooting uses the season sums, not per-game averages, and 0.001 keeps a player
        // with no attempts from dividing by zero: 10 made, 2 of them threes, 20 attempts gives 11
        // / 20.001 * 100, about 55.0.
        EXPECT_NEAR(rows.value(r, "_EF").toDouble(), (fgm + 0.5 * tgm) / (fga + 0.001) * 100, 1e-9);
        // True shooting for 30 points on 20 attempts and 10 free throws is 30 / (2 * 24.4 + 0.001)
        // * 100, about 61.5.
        EXPECT_NEAR(rows.value(r, "_TS").toDouble(), pts / (2 * (fga + 0.44 * fta) + 0.001) * 100, 1e-9);
    }
}

TEST_F(PlayerStatsModelTest, GameLogOfOnePlayerSaysTheResultAndThePlace)
{
    struct Case {
        const char* player;
        const char* team;
        // The map is keyed by game key; an empty place means home and "@" means away.
        std::map<qint64, std::pair<QString, QString>> games;  // key: result, place
    };
    const Case cases[] = {
        // Archer: a home win, an away win, an away loss, a home win.
        {"A.Archer", "Boston", {{3, {"W 102-98", ""}}, {6, {"W 100-95", "@"}}, {7, {"L 97-101", "@"}}, {8, {"W 120-110", ""}}}},
        // Hill lost at home for Denver, then at home for Utah.
        {"H.Hill", "Denver", {{4, {"L 88-90", ""}}}},
        {"H.Hill", "Utah", {{6, {"L 95-100", ""}}}},
    };
    PlayerStatsModel model(read(), current());
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.player) + " " + c.team);
        const ResultSet rows = model.gameLog(c.player, c.team, HomeAway::All);
        // Field 18 holds the game key and the last two hold the result and the place.
        ASSERT_EQ(rows.fieldCount(), 21);
        EXPECT_EQ(rows.fieldName(18).toLower(), "gkey");
        EXPECT_EQ(rows.fieldNames().mid(19), QStringList({GameResultColumns::kResultField, GameResultColumns::kPlaceField}));
        EXPECT_EQ(shaded(rows), QList<int>({10, 11, 14, 15}));
        // Hill's Denver log holds only his Denver game, so each log is limited to the team that
        // was asked for.
        ASSERT_EQ(rows.rowCount(), int(c.games.size()));
        for (int r = 0; r < rows.rowCount(); ++r) {
            const qint64 key = rows.value(r, 18).toInt();
            ASSERT_TRUE(c.games.count(key)) << key;
            EXPECT_EQ(rows.value(r, 19).toString(), c.games.at(key).first) << key;
            EXPECT_EQ(rows.value(r, 20).toString(), c.games.at(key).second) << key;
            // The same scores and place read with plain SQLite.
            const auto plain = plainRows(league().file(),
                                         QStringLiteral("SELECT own.sFnl, other.sFnl, s.ATEAMADR = own.STEAMADR FROM ps02 p "
                                                        "JOIN sched s ON s.GKey = p.PGKey JOIN ts02 own ON own.TGKEY = "
                                                        "p.PGKey AND own.STEAMADR = p.PTEAMADR JOIN ts02 other ON "
                                                        "other.TGKEY = p.PGKey AND other.STEAMADR = p.WTEAMADR "
                                                        "WHERE p.PGKey = %1 AND p.Player = '%2'").arg(key).arg(c.player));
            ASSERT_EQ(plain.size(), 1u);
            const int own = plain[0][0].toInt(), other = plain[0][1].toInt();
            // Own 97 and other 101 gives "L 97-101"; only a higher own score gives "W".
            EXPECT_EQ(rows.value(r, 19).toString(),
                      QString("%1 %2-%3").arg(own > other ? "W" : "L").arg(own).arg(other));
            EXPECT_EQ(rows.value(r, 20).toString(), plain[0][2].toInt() ? "@" : "");
        }
    }
}

TEST_F(PlayerStatsModelTest, ChartPlayersCarryTheirIds)
{
    PlayerStatsModel model(read(), current());
    // The list read directly by the query is the reference: its column 0 is the name and its
    // column 3 the id, and both are compared in order.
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
    // Player 101 has 4 games in the current season; passing true reads every season and adds the
    // first season's 2, making 6.
    EXPECT_EQ(model.chartGames(101, {}, HomeAway::All, false).rowCount(), 4);
    EXPECT_EQ(model.chartGames(101, {}, HomeAway::All, true).rowCount(), 6);
}

TEST_F(PlayerStatsModelTest, ASeasonWithoutTablesShowsNothing)
{
    SeasonContext none = current();
    // Without the season's player table, averages and the game log come back with no fields, and
    // the chart list is empty.
    none.SeasonPlayerTable.clear();
    PlayerStatsModel model(read(), none);
    EXPECT_EQ(model.averages("Boston", HomeAway::All).fieldCount(), 0);
    EXPECT_EQ(model.gameLog("A.Archer", "Boston", HomeAway::All).fieldCount(), 0);
    EXPECT_TRUE(model.chartPlayers("Boston").isEmpty());
}

} // namespace
} // namespace zorvex::testviews
