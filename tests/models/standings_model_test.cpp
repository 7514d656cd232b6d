// The conference standings' reads on the hand-made league: the table they are drawn from (a
// play-offs entry shows the season before it), each conference's totals against a plain reading
// of the team box scores with the record columns and formats after them, the bracket of the
// play-off season once the league has one, and the teams' keys.

#include "models/StandingsModel.h"
#include "league/PlayoffBracketReader.h"
#include "support/HandFixture.h"
#include "support/HandFixturePlayoffs.h"
#include "support/HandFixtureTest.h"
#include "support/PlainSql.h"

namespace zorvex::testviews {
namespace {

using StandingsModelTest = HandFixtureTest;

SeasonContext named(SeasonContext season, const QString& name)
{
    season.SeasonName = name;
    return season;
}

TEST_F(StandingsModelTest, TheTableOfTheSeasonOrOfTheOneBeforeThePlayoffs)
{
    struct Case {
        SeasonContext season;
        const char* table;
    };
    SeasonContext playoffs = named(HandFixture::season(3), "Playoffs 2008");
    SeasonContext noEntryBefore = named(HandFixture::season(1), "Playoffs 2006");
    const Case cases[] = {
        {named(current(), "Season 2007-08"), "ts02"},
        {first(), "ts01"},
        {playoffs, "ts02"},       // entry 3 shows entry 2's standings
        {noEntryBefore, ""},      // there is no entry 0
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.season.SeasonName.toStdString() + " " + c.season.SeasonIndex.toStdString());
        EXPECT_EQ(StandingsModel(read(), c.season).teamTable(), c.table);
    }
}

TEST_F(StandingsModelTest, EachConferenceBestFirstWithItsRecords)
{
    struct Case {
        const char* table;
        int conference;
        QStringList teams;  // best winning percentage first
    };
    const Case cases[] = {
        {"ts02", 1, {"Boston", "O'Brien City"}},
        {"ts02", 0, {"Utah", "Denver"}},
        {"ts01", 0, {"Denver"}},
    };
    StandingsModel model(read(), current());
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.table) + " " + std::to_string(c.conference));
        const ResultSet rows = model.conference(c.table, c.conference);
        ASSERT_EQ(rows.fieldCount(), StandingsModel::kStandingsFields + 5);
        QStringList teams;
        for (const QString& team : textColumn(rows, 0)) teams << team.mid(10);
        EXPECT_EQ(teams, c.teams);
        // Games, wins, losses and points of each team, read plainly: the team's own rows and
        // the opponent's row of the same game.
        const auto plain = plainRows(
            league().file(),
            QStringLiteral("SELECT t.TNAME, count(*), sum(i.sFnl > j.sFnl), sum(i.sFnl < j.sFnl), avg(i.sFnl), avg(j.sFnl) "
                           "FROM db1 t JOIN %1 i ON i.STEAMADR = t.BTADR JOIN %1 j ON j.TGKEY = i.TGKEY AND j.VTEAMADR = t.BTADR "
                           "JOIN sched s ON s.GKey = i.TGKEY WHERE t.Conference = %2 GROUP BY t.TNAME")
                .arg(c.table)
                .arg(c.conference));
        ASSERT_EQ(int(plain.size()), rows.rowCount());
        for (const auto& team : plain) {
            SCOPED_TRACE(team[0].toString().toStdString());
            const int r = int(teams.indexOf(team[0].toString()));
            ASSERT_GE(r, 0);
            EXPECT_EQ(rows.value(r, 1).toInt(), team[1].toLongLong());
            EXPECT_EQ(rows.value(r, 2).toInt(), team[2].toLongLong());
            EXPECT_EQ(rows.value(r, 3).toInt(), team[3].toLongLong());
            EXPECT_NEAR(rows.value(r, 4).toDouble(), 100.0 * team[2].toDouble() / team[1].toDouble(), 1e-9);
            EXPECT_NEAR(rows.value(r, 5).toDouble(), team[4].toDouble(), 1e-9);
            EXPECT_NEAR(rows.value(r, 6).toDouble(), team[5].toDouble(), 1e-9);
        }
    }
    // O'Brien City (1-1) is a game behind Boston (3-1); the points and the percentage with a tenth.
    const ResultSet east = model.conference("ts02", 1);
    for (const int f : {4, 5, 6}) EXPECT_EQ(east.displayFormat(f), "#.0") << f;
    EXPECT_EQ(east.displayFormat(StandingsModel::kStandingsFields), "0.0");
    EXPECT_EQ(east.displayText(1, StandingsModel::kStandingsFields), "1.0");
    EXPECT_EQ(east.displayText(0, 5), "104.8");  // (102 + 100 + 97 + 120) / 4
    EXPECT_EQ(east.value(0, "Strk").toString(), "W1");
}

TEST_F(StandingsModelTest, TheTeamsKeysByName)
{
    const QHash<QString, int> keys = StandingsModel(read(), current()).teamKeys();
    const auto plain = plainRows(league().file(), "SELECT TNAME, BTADR FROM db1");
    ASSERT_EQ(keys.size(), int(plain.size()));
    for (const auto& team : plain) EXPECT_EQ(keys.value(team[0].toString(), -1), team[1].toLongLong()) << team[0].toString().toStdString();
    EXPECT_EQ(keys.value("O'Brien City"), 2);
}

TEST(StandingsModelBracket, TheBracketOnceTheLeagueHasAPlayoffSeason)
{
    HandFixture league;
    Connection before(league.file(), Connection::Mode::ReadOnly);
    const SeasonContext regular = HandFixture::season(2);
    const QList<SeasonRow> seasons = {{1, "Season 2006-07", "2006-07", "ps01", "ts01", "ls01"},
                                      {2, "Season 2007-08", "2007-08", "ps02", "ts02", "ls02"}};
    EXPECT_FALSE(StandingsModel(before, regular).bracket(seasons).found);

    addPlayoffs(league.file());
    Connection read(league.file(), Connection::Mode::ReadOnly);
    QList<SeasonRow> withPlayoffs = seasons;
    withPlayoffs.append({3, "Playoffs 2008", "2008", "ps03", "ts03", "ls03"});
    // The regular season selected still shows the newest play-offs.
    const PlayoffBracketData bracket = StandingsModel(read, regular).bracket(withPlayoffs);
    ASSERT_TRUE(bracket.found);
    EXPECT_EQ(bracket.seasonIndex, "3");
    EXPECT_EQ(bracket.teamTable, "ts03");
    ASSERT_EQ(bracket.series.size(), 3u);
    EXPECT_EQ(bracket.rounds(), 2);
    // Boston beat O'Brien City 4-3 and Utah swept Denver, Boston and Utah seeded first.
    const PlayoffSeries& east = bracket.series[0];
    EXPECT_EQ(east.first, "Boston");
    EXPECT_EQ(east.firstWins, 4);
    EXPECT_EQ(east.secondWins, 3);
    EXPECT_EQ(east.firstSeed, 1);
    EXPECT_EQ(east.winner, "Boston");
    EXPECT_EQ(bracket.series[1].winner, "Utah");
    EXPECT_TRUE(bracket.series[2].winner.isEmpty());  // the final stands at 1-1
}

} // namespace
} // namespace zorvex::testviews
