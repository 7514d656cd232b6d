/*
 * Checks that BoxScoreQueries turns a season index into two digits and that its quarter, player
 * and totals queries end on that season's tables. It also checks the blank in the away table list,
 * the doubling of apostrophes in team names and the game-key header.
 */
#include "league/BoxScoreQueries.h"

#include <gtest/gtest.h>

namespace zorvex {
namespace {

TEST(BoxScoreQueries, SeasonTablesOfTheGamesOwnSeason)
{
    struct Case {
        const char* index;
        const char* digits;
        const char* teamTable;
        const char* playerTable;
    };
    const Case cases[] = {
        {"7", "07", "ts07", "from db1,ps07"},
        {"12", "12", "ts12", "from db1,ps12"},
        {"1", "01", "ts01", "from db1,ps01"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.index);
        // Each index gives two digits: "7" becomes "07", "12" stays, and an empty index gives an
        // empty string.
        const QString digits = BoxScoreQueries::seasonDigits(c.index);
        EXPECT_EQ(digits, c.digits);
        const QStringList quarters = BoxScoreQueries::quarters(digits, 3, "Boston", "Utah");
        EXPECT_TRUE(quarters[0].endsWith(QString(" ") + c.teamTable));
        EXPECT_TRUE(quarters[5].endsWith(QString(" ") + c.teamTable));
        EXPECT_TRUE(BoxScoreQueries::players(digits, 3, "Boston", BoxScoreQueries::Side::Home)[0].endsWith(c.playerTable));
        EXPECT_TRUE(BoxScoreQueries::totals(digits, 3, "Boston", BoxScoreQueries::Side::Home)[0].endsWith(c.playerTable));
    }
    EXPECT_EQ(BoxScoreQueries::seasonDigits(""), "");
    // The away queries keep the blank after the last comma of their table list.
    EXPECT_TRUE(BoxScoreQueries::players("07", 3, "Utah", BoxScoreQueries::Side::Away)[0].endsWith("from db1, ps07"));
    // A team name is quoted for SQL by doubling its apostrophe, so O'Brien becomes O''Brien.
    EXPECT_EQ(BoxScoreQueries::players("07", 3, "O'Brien City", BoxScoreQueries::Side::Away)[2],
              "And TNAME ='O''Brien City'");
    EXPECT_EQ(BoxScoreQueries::header(42)[1], "Where Gkey =42");
}

} // namespace
} // namespace zorvex
