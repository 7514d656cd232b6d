// The play-off bracket: games paired into series and rounds, seeds from the regular season's
// standings, winners; on hand-made games and on the hand-made league with its play-off season,
// the wins checked against plain SQLite.
#include "data/Connection.h"
#include "data/ResultSet.h"
#include "league/LeagueSession.h"
#include "league/PlayoffBracketReader.h"
#include "league/PlayoffSeriesBuilder.h"
#include "support/HandFixture.h"
#include "support/HandFixturePlayoffs.h"

#include <gtest/gtest.h>
#include <sqlite3.h>

#include <memory>

using namespace zorvex;
using zorvex::testviews::HandFixture;

namespace {

// Builds one SeasonRow per row of the league's season-list query, in the query's order: the first
// column as the int index and the next five as strings.
QList<SeasonRow> seasonsOf(Connection& connection)
{
    const ResultSet rows = connection.query(LeagueSession::seasonListQuery());
    QList<SeasonRow> seasons;
    for (int r = 0; r < rows.rowCount(); ++r)
        seasons.append({int(rows.value(r, 0).toInt()), rows.value(r, 1).toString(), rows.value(r, 2).toString(),
                        rows.value(r, 3).toString(), rows.value(r, 4).toString(), rows.value(r, 5).toString()});
    return seasons;
}

// Wins of a team against another in a season's team box-score table, by plain SQLite.
int plainWins(const QString& file, int team, int opponent)
{
    // The database is opened read-only through the C API, so the count does not depend on
    // Connection or ResultSet.
    sqlite3* db = nullptr;
    sqlite3_open_v2(file.toUtf8().constData(), &db, SQLITE_OPEN_READONLY, nullptr);
    // Each game of season 3 is joined to both of its ts03 box-score rows: w is the team's row, and
    // o is the row whose team is w's opponent. A game counts when w's final score beats o's, so
    // level games count for neither side.
    const QString sql = QStringLiteral("SELECT count(*) FROM sched s JOIN ts03 w ON w.TGKEY = s.GKey "
                                       "JOIN ts03 o ON o.TGKEY = s.GKey AND o.STEAMADR = w.VTEAMADR "
                                       "WHERE s.Season = 3 AND w.STEAMADR = %1 AND o.STEAMADR = %2 AND w.sFnl > o.sFnl")
                            .arg(team)
                            .arg(opponent);
    sqlite3_stmt* statement = nullptr;
    // -1 stays when preparing or stepping fails, and no series can have that many wins.
    int wins = -1;
    if (sqlite3_prepare_v2(db, sql.toUtf8().constData(), -1, &statement, nullptr) == SQLITE_OK &&
        sqlite3_step(statement) == SQLITE_ROW)
        wins = sqlite3_column_int(statement, 0);
    sqlite3_finalize(statement);
    sqlite3_close(db);
    return wins;
}

// Arguments run key, home team, away team, then the home and away points.
PlayoffGame game(qint64 key, const char* home, const char* away, int homePoints, int awayPoints)
{
    return {key, home, away, homePoints, awayPoints};
}

} // namespace

TEST(PlayoffSeriesBuilder, PairsGamesIntoSeriesAndRounds)
{
    // Best of three, then best of five: A-B 2-1 and C-D 0-2 (one level game), then A-D 1-3.
    const std::vector<PlayoffGame> games = {
        game(1, "A", "B", 90, 80), game(2, "C", "D", 70, 75), game(3, "B", "A", 88, 80), game(4, "D", "C", 81, 81),
        game(5, "D", "C", 90, 80), game(6, "A", "B", 99, 98), game(7, "A", "D", 90, 100), game(8, "A", "D", 90, 80),
        game(9, "D", "A", 90, 80), game(10, "D", "A", 90, 80),
    };
    // Only A, D and B get seeds, so C's seed is 0. Traced: games 1, 3 and 6 give A-B 2-1, which
    // decides a best of three. Games 2, 4 and 5 give C-D 0-2, because game 4 is level at 81 and
    // counts for neither. In round 2, games 7, 9 and 10 go to D and game 8 to A, so D leads 3-1.
    const std::vector<PlayoffSeries> series = PlayoffSeriesBuilder::build(games, {{"A", 1}, {"D", 2}, {"B", 4}});
    ASSERT_EQ(series.size(), 3u);
    struct Expected {
        int round;
        const char *first, *second;
        int firstWins, secondWins, firstSeed, secondSeed;
        const char* winner;
        std::vector<qint64> keys;
    };
    const Expected expected[] = {
        {1, "A", "B", 2, 1, 1, 4, "A", {1, 3, 6}},
        {1, "C", "D", 0, 2, 0, 2, "D", {2, 4, 5}},
        // The round's wins are not known from a later round: four wins decide, so it is open.
        {2, "A", "D", 1, 3, 1, 2, "", {7, 8, 9, 10}},
    };
    for (size_t i = 0; i < series.size(); ++i) {
        SCOPED_TRACE(i);
        const PlayoffSeries& s = series[i];
        const Expected& e = expected[i];
        EXPECT_EQ(s.round, e.round);
        EXPECT_EQ(s.first, e.first);
        EXPECT_EQ(s.second, e.second);
        EXPECT_EQ(s.firstWins, e.firstWins);
        EXPECT_EQ(s.secondWins, e.secondWins);
        EXPECT_EQ(s.firstSeed, e.firstSeed);
        EXPECT_EQ(s.secondSeed, e.secondSeed);
        EXPECT_EQ(s.winner, e.winner);
        EXPECT_EQ(s.games, e.keys);
    }
    // line joins the round, both teams and both win counts with tabs.
    EXPECT_EQ(PlayoffSeriesBuilder::line(series[1]), "1\tC\tD\t0\t2");
    // firstRoundOrder returns indices into series; with two first-round series that meet in one
    // final, the order is unchanged.
    EXPECT_EQ(PlayoffSeriesBuilder::firstRoundOrder(series), (std::vector<size_t>{0, 1}));

    // One more win in the final decides it.
    std::vector<PlayoffGame> more = games;
    more.push_back(game(11, "A", "D", 80, 90));
    // Game 11 is D's fourth win in the final, so the last series now names D as winner even with
    // no seeds given.
    EXPECT_EQ(PlayoffSeriesBuilder::build(more, {}).back().winner, "D");
    // No games give no series.
    EXPECT_TRUE(PlayoffSeriesBuilder::build({}, {}).empty());
}

TEST(PlayoffSeriesBuilder, DrawsTheFirstRoundInBracketOrder)
{
    // Four first-round series; the second round pairs the winners of the first and third, and
    // of the second and fourth; one second-round series is still to start.
    std::vector<PlayoffGame> games;
    qint64 key = 0;
    const char* pairs[][2] = {{"A", "B"}, {"C", "D"}, {"E", "F"}, {"G", "H"}, {"I", "J"}, {"K", "L"}};
    // Six pairs, each with four home wins, give six first-round series won 4-0; the two later
    // games open round two, for eight series in all.
    for (const auto& pair : pairs)
        for (int g = 0; g < 4; ++g) games.push_back(game(++key, pair[0], pair[1], 100, 90));
    // Because G-C opens round two, series[6] is G's. Bracket order then lists G-H (index 3) and
    // C-D (index 1) first, A-B (0) and E-F (2) next, and the two series not yet in round two (4,
    // 5) last.
    games.push_back(game(++key, "G", "C", 100, 90));  // the winners of series 4 and 2 meet first
    games.push_back(game(++key, "A", "E", 100, 90));
    const std::vector<PlayoffSeries> series = PlayoffSeriesBuilder::build(games, {});
    ASSERT_EQ(series.size(), 8u);
    EXPECT_EQ(series[6].first, "G");
    EXPECT_EQ(PlayoffSeriesBuilder::firstRoundOrder(series), (std::vector<size_t>{3, 1, 0, 2, 4, 5}));
}

// A selected play-off season is shown itself. A regular season, or index 0, falls back to the
// newest play-off season, index 4.
TEST(PlayoffBracketReader, ChoosesTheSelectedOrTheNewestPlayoffSeason)
{
    const QList<SeasonRow> seasons = {
        {1, "Season 2007-08", "", "", "ts01", ""}, {2, "Playoffs 2008", "", "", "ts02", ""},
        {3, "Season 2008-09", "", "", "ts03", ""}, {4, "Playoffs 2009", "", "", "ts04", ""},
        {5, "Season 2009-10", "", "", "ts05", ""},
    };
    const struct {
        int selected;
        int shown;
    } cases[] = {{2, 2}, {4, 4}, {1, 4}, {5, 4}, {0, 4}};
    for (const auto& c : cases) {
        const SeasonRow* s = PlayoffBracketReader::bracketSeason(seasons, c.selected);
        ASSERT_TRUE(s) << c.selected;
        EXPECT_EQ(s->index, c.shown) << c.selected;
    }
    // A list holding only a regular season has no play-off season, so bracketSeason returns
    // nullptr.
    EXPECT_EQ(PlayoffBracketReader::bracketSeason(seasons.mid(0, 1), 1), nullptr);
    EXPECT_TRUE(PlayoffBracketReader::isPlayoffs("Playoffs 2008"));
    // A name that only ends in "Playoffs" is not a play-off season.
    EXPECT_FALSE(PlayoffBracketReader::isPlayoffs("Season 2008 Playoffs"));
}

TEST(PlayoffBracketReader, WithoutAPlayoffSeasonThereIsNoBracket)
{
    HandFixture league;
    Connection read(league.file(), Connection::Mode::ReadOnly);
    // The plain fixture has no play-off season, so nothing is found even though a season is
    // selected.
    const PlayoffBracketData bracket = PlayoffBracketReader::read(read, seasonsOf(read), 2);
    EXPECT_FALSE(bracket.found);
    EXPECT_TRUE(bracket.series.empty());
}

TEST(PlayoffBracketReader, ReadsTheSeriesOfTheHandMadePlayoffs)
{
    HandFixture league;
    // The play-off season is written into the fixture file before the file is opened read-only.
    testviews::addPlayoffs(league.file());
    Connection read(league.file(), Connection::Mode::ReadOnly);
    const PlayoffBracketData bracket = PlayoffBracketReader::read(read, seasonsOf(read), 2);
    ASSERT_TRUE(bracket.found);
    // Index 2 is a regular season, so the reader falls back to the newest play-off season, index
    // 3, with its ts03 table.
    EXPECT_EQ(bracket.seasonIndex, "3");
    EXPECT_EQ(bracket.seasonName, "Playoffs 2008");
    EXPECT_EQ(bracket.teamTable, "ts03");
    EXPECT_EQ(bracket.rounds(), 2);

    struct Expected {
        int round;
        const char *first, *second;
        int firstKey, secondKey;
        int firstWins, secondWins, firstSeed, secondSeed;
        const char* winner;
        std::vector<qint64> keys;
    };
    // Boston 1, O'Brien City 2, Denver 3, Utah 4; seeds from the 2007-08 standings.
    const Expected expected[] = {
        {1, "Boston", "O'Brien City", 1, 2, 4, 3, 1, 2, "Boston", {10, 12, 14, 16, 18, 19, 20}},
        {1, "Utah", "Denver", 4, 3, 4, 0, 1, 2, "Utah", {11, 13, 15, 17}},
        {2, "Boston", "Utah", 1, 4, 1, 1, 1, 1, "", {21, 22}},
    };
    ASSERT_EQ(bracket.series.size(), 3u);
    for (size_t i = 0; i < bracket.series.size(); ++i) {
        SCOPED_TRACE(i);
        const PlayoffSeries& s = bracket.series[i];
        const Expected& e = expected[i];
        EXPECT_EQ(s.round, e.round);
        EXPECT_EQ(s.first, e.first);
        EXPECT_EQ(s.second, e.second);
        EXPECT_EQ(s.firstWins, e.firstWins);
        EXPECT_EQ(s.secondWins, e.secondWins);
        // Both win counts are recounted straight from ts03 by the two teams' keys, so the reader's
        // series agree with the raw box scores.
        EXPECT_EQ(s.firstWins, plainWins(league.file(), e.firstKey, e.secondKey));
        EXPECT_EQ(s.secondWins, plainWins(league.file(), e.secondKey, e.firstKey));
        EXPECT_EQ(s.firstSeed, e.firstSeed);
        EXPECT_EQ(s.secondSeed, e.secondSeed);
        EXPECT_EQ(s.winner, e.winner);
        EXPECT_EQ(s.games, e.keys);
    }
    // Selecting the regular season still shows the newest play-offs.
    EXPECT_EQ(PlayoffBracketReader::read(read, seasonsOf(read), 1).series.size(), 3u);
}
