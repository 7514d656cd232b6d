// The teams tab's roster on the hand-made league: the current roster (the players the team has
// now, all their games) and the history roster (only the games played for the team), each
// player's games and points against a plain reading of the box scores; Henry Hill played game 4
// for Denver and game 6 for Utah, where he is now.

#include "models/TeamRosterModel.h"
#include "support/HandFixtureTest.h"
#include "support/PlainSql.h"

#include <map>

namespace zorvex::testviews {
namespace {

using TeamRosterModelTest = HandFixtureTest;
using Kind = TeamRosterModel::Kind;

TEST_F(TeamRosterModelTest, PlayersGamesAndPointsOfEitherRoster)
{
    struct Case {
        const SeasonContext& season;
        const char* team;
        Kind kind;
        std::map<qint64, int> games;  // player: games
    };
    const Case cases[] = {
        {current(), "Utah", Kind::Current, {{303, 2}, {401, 2}, {402, 2}}},
        {current(), "Utah", Kind::History, {{303, 1}, {401, 2}, {402, 2}}},
        {current(), "Denver", Kind::Current, {{301, 3}, {302, 2}}},
        {current(), "Denver", Kind::History, {{301, 3}, {302, 2}, {303, 1}}},
        {current(), "O'Brien City", Kind::Current, {{201, 2}, {202, 2}}},
        {first(), "Boston", Kind::Current, {{101, 2}}},
        {first(), "Utah", Kind::History, {}},
    };
    for (const Case& c : cases) {
        const bool history = c.kind == Kind::History;
        SCOPED_TRACE(std::string(c.team) + (history ? " history " : " current ") + c.season.SeasonPlayerTable.toStdString());
        const ResultSet rows = TeamRosterModel(read(), c.season).roster(c.team, c.kind);
        ASSERT_EQ(rows.fieldCount(), 24);
        const QString team = QString::fromUtf8(c.team).replace("'", "''");
        const auto plain = plainRows(league().file(),
                                     "SELECT p.PADR, count(*), avg(p.Pts), avg(p.TReb) FROM " + c.season.SeasonPlayerTable
                                         + " p JOIN plb b ON b.BADR = p.PADR JOIN db1 t ON t.BTADR = "
                                         + (history ? "p.PTEAMADR" : "b.PTADR") + " WHERE t.TNAME = '" + team
                                         + "' GROUP BY p.PADR");
        ASSERT_EQ(rows.rowCount(), int(c.games.size()));
        ASSERT_EQ(plain.size(), c.games.size());
        for (const auto& player : plain) {
            const qint64 id = player[0].toLongLong();
            SCOPED_TRACE(id);
            const int row = rowOf(rows, "Padr", id);
            ASSERT_GE(row, 0);
            EXPECT_EQ(rows.value(row, 2).toInt(), c.games.at(id));
            EXPECT_EQ(rows.value(row, 2).toInt(), player[1].toLongLong());
            EXPECT_NEAR(rows.value(row, 12).toDouble(), player[2].toDouble(), 1e-9);
            EXPECT_NEAR(rows.value(row, 7).toDouble(), player[3].toDouble(), 1e-9);
            EXPECT_EQ(rows.value(row, 1).toString().trimmed(), c.team);
        }
    }
}

TEST_F(TeamRosterModelTest, GamesWholeAveragesWithATenthAndNothingWithoutASeason)
{
    const ResultSet rows = TeamRosterModel(read(), current()).roster("Boston", Kind::Current);
    ASSERT_GT(rows.rowCount(), 0);
    EXPECT_EQ(rows.displayFormat(1), "");
    EXPECT_EQ(rows.displayFormat(2), "0");
    for (int f = 3; f <= 15; ++f) EXPECT_EQ(rows.displayFormat(f), "0.0") << f;
    EXPECT_EQ(rows.displayFormat(16), "");
    // Hill's 8 points for Denver and 9 for Utah, shown with their tenth.
    const ResultSet utah = TeamRosterModel(read(), current()).roster("Utah", Kind::Current);
    const int hill = rowOf(utah, "Padr", qint64(303));
    ASSERT_GE(hill, 0);
    EXPECT_EQ(utah.displayText(hill, 12), "8.5");

    SeasonContext none = current();
    none.SeasonPlayerTable.clear();
    EXPECT_EQ(TeamRosterModel(read(), none).roster("Boston", Kind::Current).fieldCount(), 0);
}

} // namespace
} // namespace zorvex::testviews
