// The profile's model on the hand-made league: biography texts, the team's logo key, the
// season lines and game log of the selected season with their formats, the last games' row.

#include "models/ProfileModel.h"
#include "support/HandFixtureTest.h"

namespace zorvex::testviews {
namespace {

using ProfileModelTest = HandFixtureTest;

TEST_F(ProfileModelTest, BiographyAndTheTeamsLogoKey)
{
    ProfileModel model(read(), current());
    const ProfileModel::Biography bio = model.biography(201);
    EXPECT_TRUE(bio.name.contains("O'Dell")) << bio.name.toStdString();
    EXPECT_EQ(bio.team.trimmed(), "O'Brien City");
    EXPECT_TRUE(model.biography(999).name.isEmpty());
    struct Case {
        const char* team;
        int key;
    };
    for (const Case& c : {Case{"Boston", 1}, Case{"O'Brien City", 2}, Case{"Nowhere", -1}})
        EXPECT_EQ(model.teamKey(c.team), c.key) << c.team;
}

TEST_F(ProfileModelTest, GameLogOfTheSelectedSeasonEndsWithTheGameKeys)
{
    struct Case {
        const SeasonContext& season;
        std::vector<qint64> keys;
    };
    for (const Case& c : {Case{current(), {3, 6, 7, 8}}, Case{first(), {1, 2}}}) {
        ProfileModel model(read(), c.season);
        const ResultSet log = model.gameLog(101);
        EXPECT_EQ(column(log, log.fieldCount() - 1), c.keys);
        EXPECT_EQ(log.displayFormat(2), "#0");
        EXPECT_EQ(log.displayFormat(4), "#0.0");
        EXPECT_EQ(log.displayFormat(15), "#0");
    }
}

TEST_F(ProfileModelTest, SeasonLinesAndLastGamesWithATenth)
{
    ProfileModel model(read(), current());
    const ResultSet lines = model.seasonLines(101);
    EXPECT_GT(lines.rowCount(), 0);
    EXPECT_EQ(lines.displayFormat(3), "#0.0");
    EXPECT_EQ(lines.displayFormat(16), "#0.0");
    EXPECT_EQ(lines.displayFormat(4), "");
    const ResultSet last = model.lastGames(101, 3, 8);
    ASSERT_EQ(last.rowCount(), 1);
    EXPECT_EQ(last.displayFormat(2), "#0.0");
}

TEST_F(ProfileModelTest, WithoutASeasonTheTablesAreEmpty)
{
    SeasonContext none = current();
    none.SeasonPlayerTable.clear();
    ProfileModel model(read(), none);
    EXPECT_EQ(model.seasonLines(101).fieldCount(), 0);
    EXPECT_EQ(model.gameLog(101).fieldCount(), 0);
    EXPECT_EQ(model.lastGames(101, 3, 8).fieldCount(), 0);
    EXPECT_FALSE(model.biography(101).name.isEmpty());
}

} // namespace
} // namespace zorvex::testviews
