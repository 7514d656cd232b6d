/*
 * Checks the feed reader on box scores, the minutes text, schedules, odds and the kind carried in
 * a game id. Most tests load a stored sample and use replaced to change one field, so each case
 * shows how that single change is read or refused. A box score with any wrong field throws
 * FeedError naming the field's dotted path. Schedules and odds instead keep their good games and
 * list the refused ones together with their game ids.
 */
#include "feed/FeedError.h"
#include "feed/FeedFixture.h"
#include "feed/FeedReader.h"

#include <gtest/gtest.h>

namespace zorvex {
namespace {

using testfeed::fixture;
using testfeed::replaced;

// minutes, points... in the box-score column order of the league: FGM FGA TGM TGA FTM FTA OReb TReb Ast To Stl Blk Pf Pts
std::vector<int> line(const FeedShooting& s)
{
    // Holds fourteen counting stats ending with points. Minutes are a double and are checked on
    // their own.
    return {s.fgm, s.fga, s.tgm, s.tga, s.ftm, s.fta, s.oreb, s.treb, s.ast, s.to, s.stl, s.blk, s.pf, s.points};
}

TEST(FeedReader, PublicSampleBoxScoreGivesTheScoreQuartersAndLines)
{
    const FeedBoxScore box = FeedReader::boxScore(fixture("boxscore_0022000180.json"));
    EXPECT_EQ(box.gameId, "0022000180");
    EXPECT_EQ(box.status, 3);
    // teams[0] is the home team and teams[1] the away team, as the home and away replacements in
    // the later tests confirm.
    const FeedTeamBox& bos = box.teams[0];
    const FeedTeamBox& orl = box.teams[1];
    EXPECT_EQ(bos.team.tricode, "BOS");
    EXPECT_EQ(bos.team.teamId, 1610612738);
    EXPECT_EQ(bos.score, 124);
    EXPECT_EQ(orl.team.tricode, "ORL");
    EXPECT_EQ(orl.score, 97);
    // The sample keeps one period per team.
    EXPECT_EQ(std::vector<int>(bos.quarters, bos.quarters + 4), (std::vector<int>{34, 0, 0, 0}));
    EXPECT_EQ(std::vector<int>(orl.quarters, orl.quarters + 4), (std::vector<int>{28, 0, 0, 0}));
    EXPECT_EQ(bos.overtime + orl.overtime, 0);
    // The team line ends with 97 points, the same as the team's score.
    EXPECT_EQ(line(orl.stats), (std::vector<int>{38, 94, 7, 28, 14, 22, 15, 58, 14, 11, 5, 1, 16, 97}));

    ASSERT_EQ(bos.players.size(), 1u);
    const FeedPlayerBox& brown = bos.players[0];
    EXPECT_EQ(brown.personId, 1627759);
    EXPECT_EQ(brown.firstName, "Jaylen");
    EXPECT_EQ(brown.familyName, "Brown");
    EXPECT_EQ(brown.jersey, "7");
    EXPECT_EQ(brown.position, "SF");
    // PT25M01.00S is 25 + 1/60 = 25.0167 minutes, which rounds to 25.02.
    EXPECT_DOUBLE_EQ(brown.minutes, 25.02);
    EXPECT_EQ(line(brown.stats), (std::vector<int>{6, 12, 2, 5, 7, 7, 0, 2, 8, 2, 1, 0, 1, 21}));
    ASSERT_EQ(orl.players.size(), 1u);
    EXPECT_EQ(orl.players[0].familyName, "Ennis III");
    EXPECT_DOUBLE_EQ(orl.players[0].minutes, 14.57);
    EXPECT_EQ(line(orl.players[0].stats), (std::vector<int>{1, 4, 0, 2, 0, 0, 0, 1, 0, 0, 0, 0, 3, 2}));
}

TEST(FeedReader, MinutesAreDecimalMinutesToTheHundredth)
{
    // Seconds become hundredths of a minute: 34 s is 0.567, giving 14.57, and 30.5 s is 0.508,
    // giving 5.51. An empty text reads as zero minutes. A colon form, a bare PT, non-digits or a
    // negative count give no value.
    const std::vector<std::pair<QString, std::optional<double>>> cases = {
        {"PT25M01.00S", 25.02}, {"PT14M34.00S", 14.57}, {"PT00M00.00S", 0.0}, {"PT48M", 48.0},
        {"PT05M30.50S", 5.51},  {"", 0.0},              {"25:01", std::nullopt}, {"PT", std::nullopt},
        {"PTxM", std::nullopt}, {"PT-3M", std::nullopt},
    };
    for (const auto& [text, minutes] : cases) {
        const std::optional<double> read = FeedReader::minutes(text);
        // Presence is compared first, so a value is dereferenced only when both sides have one.
        ASSERT_EQ(read.has_value(), minutes.has_value()) << text;
        if (minutes) EXPECT_DOUBLE_EQ(*read, *minutes) << text;
    }
}

TEST(FeedReader, OvertimesAreSummedAndPlayersWhoDidNotPlayLeftOut)
{
    QByteArray json = fixture("boxscore_0022000180.json");
    // Periods 5 and 6 are overtime, so 9 + 7 = 16 goes into overtime, while periods 1 and 4 fill
    // quarters[0] and quarters[3].
    const QJsonArray periods{QJsonObject{{"period", 1}, {"periodType", "REGULAR"}, {"score", 30}},
                             QJsonObject{{"period", 4}, {"periodType", "REGULAR"}, {"score", 25}},
                             QJsonObject{{"period", 5}, {"periodType", "OVERTIME"}, {"score", 9}},
                             QJsonObject{{"period", 6}, {"periodType", "OVERTIME"}, {"score", 7}}};
    json = replaced(json, "game/homeTeam/periods", periods);
    // A played flag given as the string "0" drops the away team's only player instead of refusing
    // the box score.
    json = replaced(json, "game/awayTeam/players/0/played", "0");
    const FeedBoxScore box = FeedReader::boxScore(json);
    EXPECT_EQ(box.teams[0].quarters[0], 30);
    EXPECT_EQ(box.teams[0].quarters[3], 25);
    EXPECT_EQ(box.teams[0].overtime, 16);
    EXPECT_TRUE(box.teams[1].players.empty());
}

TEST(FeedReader, AFieldMissingOrOfAnotherTypeRefusesTheBoxScoreNamingIt)
{
    const QByteArray sample = fixture("boxscore_0022000180.json");
    // Each case sets one wrong value and names the dotted path the error must contain. Wrong
    // values include a string or fraction for an integer, a removed field, null, or an object for
    // an array. Others are an unknown period type (reported at the period itself), a colon minutes
    // text, a numeric id as a string, a played flag of 2, a nine-digit game id, a negative count,
    // and an array for the game.
    const std::vector<std::tuple<QString, QJsonValue, QString>> cases = {
        {"game/homeTeam/players/0/statistics/points", "21", "game.homeTeam.players[0].statistics.points"},
        {"game/homeTeam/players/0/statistics/points", 21.5, "game.homeTeam.players[0].statistics.points"},
        {"game/homeTeam/players/0/statistics/points", QJsonValue::Undefined, "game.homeTeam.players[0].statistics.points"},
        {"game/awayTeam/score", QJsonValue::Null, "game.awayTeam.score"},
        {"game/awayTeam/players", QJsonObject{}, "game.awayTeam.players"},
        {"game/homeTeam/periods/0/periodType", "HALF", "game.homeTeam.periods[0]"},
        {"game/homeTeam/players/0/statistics/minutes", "25:01", "game.homeTeam.players[0].statistics.minutes"},
        {"game/homeTeam/players/0/personId", "1627759", "game.homeTeam.players[0].personId"},
        {"game/homeTeam/players/0/played", 2, "game.homeTeam.players[0].played"},
        {"game/gameId", "22000180", "game.gameId"},
        {"game/homeTeam/statistics/assists", -1, "game.homeTeam.statistics.assists"},
        {"game", QJsonArray{}, "game"},
    };
    for (const auto& [path, value, field] : cases) {
        try {
            FeedReader::boxScore(replaced(sample, path, value));
            // Reached only when no exception was thrown.
            ADD_FAILURE() << "accepted " << path;
        } catch (const FeedError& e) {
            EXPECT_TRUE(e.message().contains(field)) << path << ": " << e.message();
        }
    }
    // Half a document, a top-level array and empty input must each throw as well.
    for (const QByteArray& broken : {sample.left(sample.size() / 2), QByteArray("[]"), QByteArray()})
        EXPECT_THROW(FeedReader::boxScore(broken), FeedError);
}

TEST(FeedReader, ScheduleKeepsRegularAndPlayoffGamesAndRefusesABrokenGameByName)
{
    QByteArray json = fixture("scheduleLeagueV2.2020-21.json");
    // The sample's two games are preseason games: left out as they stand.
    FeedSchedule schedule = FeedReader::schedule(json);
    EXPECT_EQ(schedule.seasonYear, "2020-21");
    EXPECT_EQ(schedule.firstYear, 2020);
    // A season written 2020-21 starts in 2020 and runs into the next calendar year.
    EXPECT_TRUE(schedule.crossesYear);
    EXPECT_TRUE(schedule.games.empty());
    EXPECT_TRUE(schedule.refused.isEmpty());

    // Rewriting only the game ids turns the two games into a regular-season game and a playoff
    // game.
    json = replaced(json, "leagueSchedule/gameDates/0/games/0/gameId", "0022000001");
    json = replaced(json, "leagueSchedule/gameDates/1/games/0/gameId", "0042000101");
    schedule = FeedReader::schedule(json);
    ASSERT_EQ(schedule.games.size(), 2u);
    EXPECT_EQ(schedule.games[0].kind, FeedGameKind::Regular);
    EXPECT_EQ(schedule.games[0].date, QDate(2020, 12, 11));
    EXPECT_EQ(schedule.games[0].status, 3);
    EXPECT_EQ(schedule.games[0].home.tricode, "ATL");
    EXPECT_EQ(schedule.games[0].away.tricode, "ORL");
    EXPECT_EQ(schedule.games[1].kind, FeedGameKind::Playoff);

    // A team id given as a string refuses only its own game. The other game stays, and the message
    // names both the game id and the field.
    json = replaced(json, "leagueSchedule/gameDates/1/games/0/homeTeam/teamId", "1610612751");
    schedule = FeedReader::schedule(json);
    ASSERT_EQ(schedule.games.size(), 1u);
    ASSERT_EQ(schedule.refused.size(), 1);
    EXPECT_TRUE(schedule.refused[0].contains("0042000101")) << schedule.refused[0];
    EXPECT_TRUE(schedule.refused[0].contains("homeTeam.teamId")) << schedule.refused[0];

    // A season year that is not in the year-range form refuses the whole schedule.
    EXPECT_THROW(FeedReader::schedule(replaced(json, "leagueSchedule/seasonYear", "next")), FeedError);
}

TEST(FeedReader, OddsGiveTheHomeSpreadInTenths)
{
    const FeedOdds odds = FeedReader::odds(fixture("odds_todaysGames.json"));
    ASSERT_EQ(odds.games.size(), 1u);
    EXPECT_EQ(odds.games[0].gameId, "0022400913");
    ASSERT_TRUE(odds.games[0].homeSpread.has_value());
    // The spread is stored in tenths of a point, so -65 is -6.5.
    EXPECT_EQ(*odds.games[0].homeSpread, -65);
    EXPECT_FALSE(odds.games[0].total.has_value());

    // Markets of the wrong type refuse just that game, and the call returns normally rather than
    // throwing.
    const FeedOdds broken = FeedReader::odds(replaced(fixture("odds_todaysGames.json"), "games/0/markets", "none"));
    EXPECT_TRUE(broken.games.empty());
    ASSERT_EQ(broken.refused.size(), 1);
    EXPECT_TRUE(broken.refused[0].contains("0022400913"));
}

TEST(FeedReader, GameIdsNameTheirKind)
{
    // The third character gives the kind: 1 preseason, 2 regular, 3 all-star, 4 playoff, and 5
    // Other. A leading 1 leaves the kind unchanged. A nine-character id, or a letter O among the
    // digits, gives Other.
    const std::vector<std::pair<QString, FeedGameKind>> cases = {
        {"0012000001", FeedGameKind::Preseason}, {"0022600101", FeedGameKind::Regular},
        {"0032500001", FeedGameKind::AllStar},   {"0042500101", FeedGameKind::Playoff},
        {"1022600001", FeedGameKind::Regular},   {"0052500001", FeedGameKind::Other},
        {"002260010", FeedGameKind::Other},      {"00226001O1", FeedGameKind::Other},
    };
    for (const auto& [id, kind] : cases) EXPECT_EQ(FeedReader::kindOf(id), kind) << id;
}

} // namespace
} // namespace zorvex
