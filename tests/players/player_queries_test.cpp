// The query builders of the players area run on the hand-made league: the table's attempt and
// game guards, the traded player, the profile's lines and the last games of a short log.

#include "data/Connection.h"
#include "data/DatabaseError.h"
#include "data/ResultSet.h"
#include "data/SqlText.h"
#include "league/BoxScoreQueries.h"
#include "league/ProfileQueries.h"
#include "league/PlayerQueries.h"
#include "details/ProfileRules.h"
#include "support/HandFixture.h"

#include <gtest/gtest.h>

#include <memory>

namespace zorvex {
namespace {

// Tolerance for comparing the doubles the queries return with the doubles worked out here, such as
// 100 * 4.0 / (31.0 / 4 + 0.001).
constexpr double Eps = 1e-9;

// The hand-made league with two more players of the All Stars in season 2, shooting 30 and
// 31 free throws over three games.
class PlayerQueriesTest : public ::testing::Test {
protected:
    // Builds one league for the whole suite. The inner block holds the read-write connection only
    // while the two extra players are written. It closes before the read-only connection that
    // every test queries is opened.
    static void SetUpTestSuite()
    {
        league_ = std::make_unique<testviews::HandFixture>();
        {
            Connection write(league_->file(), Connection::Mode::ReadWrite);
            using SqlText::number;
            using SqlText::quote;
            // Free throws per game for each shooter. 9 + 8 + 7 = 24 made of 30 and 8 + 8 + 9 = 25
            // made of 31, so one shooter sits at the 30 attempts that the table ignores and the
            // other at the 31 that it counts.
            const struct {
                int id;
                const char* name;
                const char* boxName;
                int ftm[3];
                int fta[3];
            } shooters[] = {
                {601, "Thirty Shots", "T.Shots", {9, 8, 7}, {10, 10, 10}},
                {602, "Thirtyone Shots", "T.More", {8, 8, 9}, {10, 10, 11}},
            };
            // Each shooter gets one biography row in plb and then one box-score row in ps02 for
            // each of the three games.
            for (const auto& s : shooters) {
                write.execute("Insert into plb Values (" + number(s.id) + "," + quote(s.name) + ",5,'SF',200,99,5,"
                              + SqlText::date(QDate(1990, 1, 1)) + ")");
                // The same three game keys for both shooters, so both reach the three games that
                // the table needs before it counts EFF.
                const int games[] = {3, 5, 8};
                // The last value is 4 + ftm, so the points come to 4 + 9 + 4 + 8 + 4 + 7 = 36 for
                // 601 and 37 for 602. These are the 12 and 37/3 averages used in the EFF cases
                // below.
                for (int g = 0; g < 3; ++g)
                    write.execute("Insert into ps02 Values (" + number(games[g]) + "," + number(s.id) + ","
                                  + quote(s.boxName) + ",5,1,5,9,10,2,4,0,0," + number(s.ftm[g]) + ","
                                  + number(s.fta[g]) + ",0,1,1,1,0,0,1," + number(4 + s.ftm[g]) + ")");
            }
        }
        // Opened only after the writes above, so every test reads the league with the shooters
        // already in it.
        read_ = std::make_unique<Connection>(league_->file(), Connection::Mode::ReadOnly);
    }
    // Releases the connection before the fixture that owns the file it reads.
    static void TearDownTestSuite()
    {
        read_.reset();
        league_.reset();
    }

    // Turns a DatabaseError into a test failure carrying the database message and the full SQL
    // text. It then returns an empty ResultSet, so the caller's row-count checks fail instead of
    // the exception ending the suite.
    static ResultSet run(const QStringList& lines)
    {
        try {
            return read_->query(lines);
        } catch (const DatabaseError& e) {
            ADD_FAILURE() << e.databaseMessage().toStdString() << "\n" << lines.join('\n').toStdString();
        }
        return {};
    }
    // Linear scan of one field. It returns -1 when no row holds the value, which callers catch
    // with ASSERT_GE.
    static int rowOf(const ResultSet& rs, const QString& field, qint64 value)
    {
        for (int r = 0; r < rs.rowCount(); ++r)
            if (rs.value(r, field).toInt() == value) return r;
        return -1;
    }

    static inline std::unique_ptr<testviews::HandFixture> league_;
    static inline std::unique_ptr<Connection> read_;
};

TEST_F(PlayerQueriesTest, TableGuardsAttemptsAndGames)
{
    const ResultSet rs = run(PlayerQueries::playerTable("ps02"));
    ASSERT_EQ(rs.fieldCount(), 19);
    // The fixture's players of this season plus the two shooters, one row each.
    EXPECT_EQ(rs.rowCount(), 13);
    struct Case {
        qint64 player;
        int games;
        double fgPct;
        double ftPct;
        double eff;
    };
    // The percentage shape is 100 * made per game / (attempts per game + 0.001). For 101 that is
    // 100 * 4 / 7.751, about 51.6, and for 602 it is 100 * 8.33 / 10.334, about 80.6.
    const Case cases[] = {
        {101, 4, 100 * 4.0 / (31.0 / 4 + 0.001), 0, 15.25},  // 31 field-goal attempts: counted
        {102, 3, 0, 0, 14},                                   // 30 attempts: 0; three games: EFF counted
        {103, 2, 0, 0, 0},                                    // two games: EFF 0
        // 12 field-goal attempts: FG% 0; 30 free throws: FT% 0; EFF 12 + 1 + 1 - 2 - 2 - 1.
        {601, 3, 0, 0, 9},
        // 31 free throws: counted; EFF 37/3 + 1 + 1 - 2 - (31 - 25)/3 - 1.
        {602, 3, 0, 100 * (25.0 / 3) / (31.0 / 3 + 0.001), 37.0 / 3 - 3},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.player);
        const int r = rowOf(rs, "Padr", c.player);
        ASSERT_GE(r, 0);
        // Fields are read by the query's own aliases: c3 games, c5 FG%, c7 FT% and c14 EFF.
        EXPECT_EQ(rs.value(r, "c3").toInt(), c.games);
        EXPECT_NEAR(rs.value(r, "c5").toDouble(), c.fgPct, Eps);
        EXPECT_NEAR(rs.value(r, "c7").toDouble(), c.ftPct, Eps);
        EXPECT_NEAR(rs.value(r, "c14").toDouble(), c.eff, Eps);
    }
}

TEST_F(PlayerQueriesTest, TradedPlayerStandsUnderHisCurrentTeam)
{
    const ResultSet rs = run(PlayerQueries::playerTable("ps02"));
    const int hill = rowOf(rs, "Padr", 303);
    ASSERT_GE(hill, 0);
    // The team name is padded with leading blanks to eleven characters: seven blanks and "Utah".
    EXPECT_EQ(rs.value(hill, "c2").toString(), "       Utah");
    // Team key 4 is the key whose logo colour the players tab checks for this same player.
    EXPECT_EQ(rs.value(hill, "BTADR").toInt(), 4);
    EXPECT_EQ(rs.value(hill, "c3").toInt(), 2);  // his Denver game and his Utah game
    // one row per player
    int rows = 0;
    // Counts every row for player 303, so a split into one row per team would show up here as 2.
    for (int r = 0; r < rs.rowCount(); ++r) rows += rs.value(r, "Padr").toInt() == 303 ? 1 : 0;
    EXPECT_EQ(rows, 1);
}

TEST_F(PlayerQueriesTest, LastGamesOfAPlayerWithThreeGamesAverageAllThree)
{
    // Frank Ford played games 4, 5 and 7 in season 2.
    const ResultSet log = run(ProfileQueries::gameLog("ps02", "ts02", 301));
    ASSERT_EQ(log.rowCount(), 3);
    std::vector<qint64> keys;
    for (int r = 0; r < log.rowCount(); ++r) keys.push_back(log.value(r, "GKey").toInt());
    EXPECT_EQ(keys, (std::vector<qint64>{4, 5, 7}));
    // With fewer than five games the range spans every game, from the first key to the last.
    const auto range = ProfileRules::lastGamesRange(keys);
    ASSERT_TRUE(range);
    EXPECT_EQ(*range, (GameKeyRange{4, 7}));
    // The third line of the built query carries the key bounds, written without quotes.
    EXPECT_EQ(ProfileQueries::lastGames("ps02", 301, range->lower, range->upper)[2], "And PGkey between 4 and 7");

    // Averages over the range, giving one aggregated row.
    const ResultSet last = run(ProfileQueries::lastGames("ps02", 301, range->lower, range->upper));
    ASSERT_EQ(last.rowCount(), 1);
    EXPECT_NEAR(last.value(0, 2).toDouble(), (35.0 + 38 + 36) / 3, Eps);
    EXPECT_NEAR(last.value(0, 15).toDouble(), (19.0 + 27 + 22) / 3, Eps);
    const ResultSet season = run(ProfileQueries::seasonLines("ps02", 301));
    ASSERT_EQ(season.rowCount(), 1);
    EXPECT_EQ(season.value(0, 0).toString(), "2007-08");
    EXPECT_EQ(season.value(0, 2).toInt(), 3);
    // With only three games, the last-games average equals the season line. The season query's
    // column 16 matches the last-games column 15.
    EXPECT_NEAR(season.value(0, 16).toDouble(), last.value(0, 15).toDouble(), Eps);
}

TEST_F(PlayerQueriesTest, PlayerWithoutGamesHasAnEmptyLogAndNoRange)
{
    // Lou Lane is on Utah's roster but never played.
    const ResultSet log = run(ProfileQueries::gameLog("ps02", "ts02", 403));
    EXPECT_EQ(log.rowCount(), 0);
    // No keys give no range, so no last-games query is built for a player without games.
    EXPECT_FALSE(ProfileRules::lastGamesRange({}));
    const ResultSet bio = run(ProfileQueries::biography(403));
    ASSERT_EQ(bio.rowCount(), 1);
    EXPECT_EQ(bio.value(0, 0).toString(), "Lou Lane");
    // The weight comes back as text. The label pads two digits to three, while 102 below stays as
    // it is.
    EXPECT_EQ(bio.value(0, 4).toString(), "88");
    EXPECT_EQ(ProfileRules::weightLabel(bio.value(0, 4).toString()), "Width  : 088kg");
    EXPECT_EQ(ProfileRules::weightLabel(run(ProfileQueries::biography(102)).value(0, 4).toString()), "Width  : 102kg");
}

TEST_F(PlayerQueriesTest, BoxScoreTotalsAndPercentagesOfAGame)
{
    const ResultSet header = run(BoxScoreQueries::header(6));
    ASSERT_EQ(header.rowCount(), 1);
    // Turns the header's season value into the two digits that name the ps and ts tables.
    const QString digits = BoxScoreQueries::seasonDigits(header.value(0, 0).toString());
    EXPECT_EQ(digits, "02");
    EXPECT_EQ(header.value(0, 3).toString(), "Utah");
    const ResultSet home = run(BoxScoreQueries::players(digits, 6, "Utah", BoxScoreQueries::Side::Home));
    EXPECT_EQ(home.rowCount(), 3);
    const ResultSet totals = run(BoxScoreQueries::totals(digits, 6, "Boston", BoxScoreQueries::Side::Away));
    ASSERT_EQ(totals.rowCount(), 1);
    // Archer 5-8, 2-3, 0-0 and Blake 4-10, 0-0, 2-2.
    EXPECT_EQ(totals.value(0, 1).toString(), " 9 - 18");
    // The + 0.001 in the divisor keeps zero attempts from dividing by zero. Here 100 * 9 / 18.001
    // is just under 50 and 100 * 2 / 2.001 is just under 100.
    EXPECT_NEAR(totals.value(0, 11).toDouble(), 100 * 9 / 18.001, Eps);
    EXPECT_NEAR(totals.value(0, 13).toDouble(), 100 * 2 / 2.001, Eps);
}

} // namespace
} // namespace zorvex
