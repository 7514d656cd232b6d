// The profile's model on the hand-made league: biography texts, the team's logo key, the
// season lines and game log of the selected season with their formats, the results and places
// of the log (read again with plain SQLite), the last games' row.

#include "models/ProfileModel.h"
#include "support/HandFixtureTest.h"
#include "support/PlainSql.h"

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
        EXPECT_EQ(column(log, log.fieldIndex("GKey")), c.keys);
        EXPECT_EQ(log.displayFormat(2), "#0");
        EXPECT_EQ(log.displayFormat(4), "#0.0");
        EXPECT_EQ(log.displayFormat(15), "#0");
    }
}

TEST_F(ProfileModelTest, GameLogEndsWithTheResultAndThePlace)
{
    struct Case {
        qint64 player;
        QStringList results, places;
    };
    // Archer: a home win, an away win, an away loss, a home win; Hill lost at home for Denver,
    // then at home for Utah after his trade; O'Dell lost at Boston and won at home.
    const Case cases[] = {
        {101, {"W 102-98", "W 100-95", "L 97-101", "W 120-110"}, {"", "@", "@", ""}},
        {303, {"L 88-90", "L 95-100"}, {"", ""}},
        {201, {"L 98-102", "W 110-105"}, {"@", ""}},
    };
    ProfileModel model(read(), current());
    for (const Case& c : cases) {
        SCOPED_TRACE(c.player);
        const ResultSet log = model.gameLog(c.player);
        ASSERT_EQ(log.fieldCount(), 19);
        EXPECT_EQ(log.fieldName(16), "GKey");
        EXPECT_EQ(textColumn(log, 17), c.results);
        EXPECT_EQ(textColumn(log, 18), c.places);
        // The same games read with plain SQLite, in key order.
        const auto plain = plainRows(league().file(),
                                     QStringLiteral("SELECT own.sFnl, other.sFnl, s.ATEAMADR = p.PTEAMADR FROM ps02 p "
                                                    "JOIN sched s ON s.GKey = p.PGKey JOIN ts02 own ON own.TGKEY = p.PGKey "
                                                    "AND own.STEAMADR = p.PTEAMADR JOIN ts02 other ON other.TGKEY = "
                                                    "p.PGKey AND other.STEAMADR = p.WTEAMADR WHERE p.PADR = %1 "
                                                    "ORDER BY p.PGKey").arg(c.player));
        ASSERT_EQ(int(plain.size()), log.rowCount());
        for (int r = 0; r < log.rowCount(); ++r) {
            const int own = plain[r][0].toInt(), other = plain[r][1].toInt();
            EXPECT_EQ(log.value(r, 17).toString(), QString("%1 %2-%3").arg(own > other ? "W" : "L").arg(own).arg(other));
            EXPECT_EQ(log.value(r, 18).toString(), plain[r][2].toInt() ? "@" : "");
        }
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
