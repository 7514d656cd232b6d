// The z-scores of a rating run: the pool, the percentages measured against the pool's own
// percentage, the bases, and the totals read from the hand-made league.

#include "league/FantasyPoolQueries.h"
#include "models/FantasyZScores.h"
#include "league/LeagueSession.h"
#include "support/HandFixtureTest.h"

#include <QFile>
#include <QTemporaryDir>

#include <cmath>
#include <map>

namespace zorvex::testviews {
namespace {

constexpr int Fgm = 0, Fga = 1, FgPct = 2, Reb = 11, Turnovers = 13, Pts = 17;

std::array<bool, FantasyCategoryCount> only(std::initializer_list<int> positions)
{
    std::array<bool, FantasyCategoryCount> checks{};
    for (int p : positions) checks[p] = true;
    return checks;
}

FantasyPlayerTotals player(qint64 id, int games, double minutes, std::initializer_list<std::pair<int, double>> sums)
{
    FantasyPlayerTotals totals;
    totals.player = id;
    totals.games = games;
    totals.minutes = minutes;
    for (const auto& [category, sum] : sums) totals.sums[category] = sum;
    return totals;
}

// Mean and population deviation of plain numbers, written out once more for the checks.
std::pair<double, double> meanAndDeviation(const std::vector<double>& values)
{
    double sum = 0;
    for (double v : values) sum += v;
    const double mean = sum / double(values.size());
    double squares = 0;
    for (double v : values) squares += (v - mean) * (v - mean);
    return {mean, std::sqrt(squares / double(values.size()))};
}

TEST(FantasyZScoresTest, PoolIsTheBestOfTheFirstPassAndEveryoneIsScoredAgainstIt)
{
    // Points per game 30, 20, 10, 5, 0 for five regulars, and a two-game player at 40.
    const std::vector<FantasyPlayerTotals> players{
        player(1, 3, 90, {{Pts, 90}}),  player(2, 3, 90, {{Pts, 60}}), player(3, 3, 90, {{Pts, 30}}),
        player(4, 4, 120, {{Pts, 20}}), player(5, 3, 90, {{Pts, 0}}),  player(6, 2, 60, {{Pts, 80}}),
    };
    const FantasyZScores scores(only({Pts}), FantasyBase::PerGame, 3, players);
    EXPECT_EQ(scores.pool(), (std::vector<qint64>{1, 2, 3}));

    const auto [mean, deviation] = meanAndDeviation({30, 20, 10});
    for (const auto& [id, perGame] : std::map<qint64, double>{{1, 30}, {3, 10}, {4, 5}, {6, 40}}) {
        EXPECT_NEAR(scores.of(id).total, (perGame - mean) / deviation, 1e-9) << id;
        EXPECT_NEAR(scores.of(id).z[Pts], scores.of(id).total, 1e-12) << id;
    }
    EXPECT_EQ(scores.of(999).total, 0.0);
}

TEST(FantasyZScoresTest, PercentageScoresItsImpactAgainstThePoolsOwnPercentage)
{
    // FG% alone: made / attempted per player 10/20, 30/40, 5/20, 2/10 over the games.
    const std::vector<FantasyPlayerTotals> players{
        player(1, 4, 120, {{Fgm, 10}, {Fga, 20}}),
        player(2, 4, 120, {{Fgm, 30}, {Fga, 40}}),
        player(3, 4, 120, {{Fgm, 5}, {Fga, 20}}),
        player(4, 5, 150, {{Fgm, 2}, {Fga, 10}}),
    };
    // The pool of three: the first pass ranks them by impact against the four players' 47/90.
    const FantasyZScores scores(only({FgPct}), FantasyBase::PerGame, 3, players);
    ASSERT_EQ(scores.pool().size(), 3u);

    double made = 0, attempted = 0;
    std::map<qint64, const FantasyPlayerTotals*> byId;
    for (const auto& p : players) byId[p.player] = &p;
    for (qint64 id : scores.pool()) {
        made += byId[id]->sums[Fgm] / byId[id]->games;
        attempted += byId[id]->sums[Fga] / byId[id]->games;
    }
    const double poolPct = made / attempted;
    auto impact = [&](const FantasyPlayerTotals& p) {
        return p.sums[Fga] / p.games * (p.sums[Fgm] / p.sums[Fga] - poolPct);
    };
    std::vector<double> poolImpacts;
    for (qint64 id : scores.pool()) poolImpacts.push_back(impact(*byId[id]));
    const auto [mean, deviation] = meanAndDeviation(poolImpacts);
    EXPECT_NEAR(mean, 0.0, 1e-12);  // measured against its own percentage, the pool nets out
    for (const auto& p : players) EXPECT_NEAR(scores.of(p.player).total, (impact(p) - mean) / deviation, 1e-9) << p.player;
    // The pool's percentage is not the plain 50 % that a fixed baseline would give.
    EXPECT_GT(std::abs(poolPct - 0.5), 0.05);
}

TEST(FantasyZScoresTest, TurnoversCountAgainstAPlayer)
{
    const std::vector<FantasyPlayerTotals> players{
        player(1, 3, 90, {{Turnovers, 3}}), player(2, 3, 90, {{Turnovers, 9}}), player(3, 3, 90, {{Turnovers, 6}})};
    const FantasyZScores scores(only({Turnovers}), FantasyBase::PerGame, 156, players);
    EXPECT_GT(scores.of(1).total, 0.0);
    EXPECT_LT(scores.of(2).total, 0.0);
    EXPECT_NEAR(scores.of(3).total, 0.0, 1e-12);
}

TEST(FantasyZScoresTest, BasesOrderAPlayerWithFewGamesDifferently)
{
    // Player 1: 3 games at 20 points; player 2: 10 games at 12; player 3: 10 games at 8.
    const std::vector<FantasyPlayerTotals> players{
        player(1, 3, 60, {{Pts, 60}, {Reb, 12}}),
        player(2, 10, 300, {{Pts, 120}, {Reb, 40}}),
        player(3, 10, 350, {{Pts, 80}, {Reb, 30}}),
    };
    struct Case {
        FantasyBase base;
        bool fewGamesFirst;
    };
    for (const Case& c : {Case{FantasyBase::PerGame, true}, Case{FantasyBase::PerMinute, true},
                          Case{FantasyBase::Summary, false}}) {
        const FantasyZScores scores(only({Pts, Reb}), c.base, 156, players);
        EXPECT_EQ(scores.of(1).total > scores.of(2).total, c.fewGamesFirst) << int(c.base);
    }
    // Per 36 minutes: 60 points in 60 minutes are 36 a player-36.
    EXPECT_NEAR(FantasyZScores::value(players[0], Pts, FantasyBase::PerMinute, 0), 36.0, 1e-12);
    EXPECT_NEAR(FantasyZScores::value(players[0], Pts, FantasyBase::Summary, 0), 60.0, 1e-12);
}

TEST(FantasyZScoresTest, AlikePoolOrNoRegularsScoreNothing)
{
    const std::vector<FantasyPlayerTotals> alike{player(1, 3, 90, {{Pts, 30}}), player(2, 3, 90, {{Pts, 30}})};
    EXPECT_EQ(FantasyZScores(only({Pts}), FantasyBase::PerGame, 156, alike).of(1).total, 0.0);
    const std::vector<FantasyPlayerTotals> fewGames{player(1, 2, 60, {{Pts, 30}}), player(2, 1, 30, {{Pts, 5}})};
    const FantasyZScores none(only({Pts}), FantasyBase::PerGame, 156, fewGames);
    EXPECT_TRUE(none.pool().empty());
    EXPECT_EQ(none.of(1).total, 0.0);
}

class FantasyPoolTotalsTest : public HandFixtureTest {};

TEST_F(FantasyPoolTotalsTest, TotalsOfThePeriodAndAPoolCutOnTheLeague)
{
    const QString period = fantasyPeriodClause(FantasyPeriod::FullSeason, {2008, 1, 5}, {2008, 1, 10});
    const auto rows = run(FantasyPoolQueries::playerTotals(current(), period, HomeAway::All));
    ASSERT_TRUE(rows);
    const std::vector<FantasyPlayerTotals> totals = FantasyZScores::readTotals(*rows);
    std::map<qint64, FantasyPlayerTotals> byId;
    for (const auto& t : totals) byId[t.player] = t;
    // Archer: games 3, 6, 7 and 8; 120 minutes; 16 of 31 field goals; 44 points; 8 turnovers.
    ASSERT_EQ(byId.count(101), 1u);
    EXPECT_EQ(byId[101].games, 4);
    EXPECT_DOUBLE_EQ(byId[101].minutes, 120.0);
    EXPECT_DOUBLE_EQ(byId[101].sums[Fgm], 16.0);
    EXPECT_DOUBLE_EQ(byId[101].sums[Fga], 31.0);
    EXPECT_DOUBLE_EQ(byId[101].sums[Pts], 44.0);
    EXPECT_DOUBLE_EQ(byId[101].sums[Turnovers], 8.0);
    EXPECT_DOUBLE_EQ(byId[101].sums[FgPct], 0.0);

    // Archer (4 games), Blake and Ford (3 each) are the regulars; a pool of two keeps the two
    // best by points per game, Ford (22.7) and Blake (11.7), and leaves Archer (11.0) out.
    const FantasyZScores scores(only({Pts}), FantasyBase::PerGame, 2, totals);
    EXPECT_EQ(scores.pool(), (std::vector<qint64>{301, 102}));
    const auto [mean, deviation] = meanAndDeviation({68.0 / 3, 35.0 / 3});
    EXPECT_NEAR(scores.of(101).total, (11.0 - mean) / deviation, 1e-9);

    // The home games alone: Archer has games 3 and 8 at home.
    const auto home = run(FantasyPoolQueries::playerTotals(current(), period, HomeAway::Home));
    ASSERT_TRUE(home);
    for (const auto& t : FantasyZScores::readTotals(*home))
        if (t.player == 101) EXPECT_EQ(t.games, 2);
}

TEST(FantasyPoolQueriesTest, WeekOfAChosenDayOrTheComingWeek)
{
    struct Case {
        QDate chosen;
        QDate today;
        QDate monday;
    };
    const Case cases[] = {
        {{2008, 1, 9}, {2026, 12, 12}, {2008, 1, 7}},   // a Wednesday: its own week
        {{2008, 1, 13}, {2026, 12, 12}, {2008, 1, 14}}, // a Sunday: the week after it
        {{2008, 1, 7}, {2026, 12, 12}, {2008, 1, 7}},   // a Monday
        {{}, {2026, 12, 12}, {2026, 12, 14}},           // Saturday today: the coming Monday
        {{}, {2026, 12, 14}, {2026, 12, 14}},           // Monday today: this week
        {{}, {2026, 12, 13}, {2026, 12, 14}},           // Sunday today: tomorrow's week
    };
    for (const Case& c : cases) EXPECT_EQ(FantasyPoolQueries::weekMonday(c.chosen, c.today), c.monday) << c.chosen.toString(Qt::ISODate).toStdString();
}

} // namespace
} // namespace zorvex::testviews

namespace zorvex::testviews {
namespace {

TEST(FantasyPoolQueriesTest, LeagueTagsOfTheStoredTeams)
{
    EXPECT_EQ(FantasyPoolQueries::leagueTags({"[NBA] Dream Team", "[NBA] O'Brien Fans", "[Yah1] Hoops", "Loose", "[] Empty"}),
              (QStringList{"NBA", "Yah1"}));
}

class FantasyPoolSettingTest : public HandFixtureTest {};

TEST_F(FantasyPoolSettingTest, PoolSizeIsKeptWithTheSettings)
{
    QTemporaryDir dir;
    const QString file = dir.filePath("league.sqlite");
    ASSERT_TRUE(QFile::copy(league().file(), file));
    Connection write(file, Connection::Mode::ReadWrite);
    for (int players : {120, 96}) {
        for (const QStringList& text : FantasyPoolQueries::savePoolSize(players)) write.execute(text);
        const ResultSet rows = write.query(LeagueSession::settingQuery(FantasyPoolQueries::kPoolSettingRow, "A1"));
        ASSERT_EQ(rows.rowCount(), 1);
        EXPECT_EQ(rows.value(0, 0).toString(), QString::number(players));
        EXPECT_EQ(FantasyPoolQueries::poolSizeOf(rows.value(0, 0).toString()), players);
    }
    for (const QString& bad : {"", "x", "1", "-5"}) EXPECT_EQ(FantasyPoolQueries::poolSizeOf(bad), 156) << bad.toStdString();
}

} // namespace
} // namespace zorvex::testviews
