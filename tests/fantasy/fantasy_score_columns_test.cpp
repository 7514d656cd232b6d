// The columns a rating run adds after PFM, on a copy of the hand-made league: Z against the pool
// (checked by a plain computation of its own), the category z columns, the week's games and
// value, and the free agents of a fantasy league. In the second season Archer (4 games), Blake
// and Ford (3 games each) are the regulars.

#include "data/Connection.h"
#include "models/FantasyRatingEngine.h"
#include "models/FantasyScoreColumns.h"
#include "support/HandFixture.h"

#include <QFile>
#include <QTemporaryDir>
#include <cmath>
#include <gtest/gtest.h>
#include <map>

namespace zorvex::testviews {
namespace {

constexpr int FgPct = 2, Reb = 11, Ast = 12, Turnovers = 13, Pts = 17;

std::array<bool, FantasyCategoryCount> only(std::initializer_list<int> positions)
{
    std::array<bool, FantasyCategoryCount> checks{};
    for (int p : positions) checks[p] = true;
    return checks;
}

class FantasyScoreColumnsTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(dir_.isValid());
        file_ = dir_.filePath("league.sqlite");
        ASSERT_TRUE(QFile::copy(league_.file(), file_));
        // One more game of Boston in the week of 7 January, not yet played: Boston plays four
        // games that week (8, 9, 10 and 11 January), Utah two (8 and 12 January).
        Connection write(file_, Connection::Mode::ReadWrite);
        write.execute("INSERT INTO sched VALUES (10, 2, '2008-01-11', 1, 3, 0, 1, 3)");
    }

    FantasyPassResult run(const FantasyPanelState& panel, const FantasyPassOptions& pass = {})
    {
        Connection read(file_, Connection::Mode::ReadOnly);
        SeasonContext season = HandFixture::season(2);
        season.GamesDay = QDate(2008, 1, 9);
        FantasyRatingEngine engine(read, season);
        const auto result = engine.runPass(panel, pass, 824);
        EXPECT_TRUE(result.has_value());
        return result ? *result : FantasyPassResult{};
    }

    static double valueOf(const ResultSet& rows, qint64 player, const QString& field)
    {
        return valueOf(rows, player, rows.fieldIndex(field));
    }
    static double valueOf(const ResultSet& rows, qint64 player, int field)
    {
        EXPECT_GE(field, 0);
        for (int r = 0; r < rows.rowCount(); ++r)
            if (rows.value(r, "PADR").toInt() == player) return rows.value(r, field).toDouble();
        ADD_FAILURE() << "no row of " << player;
        return NAN;
    }

    // Z worked out again from the per-game columns the run shows: each category's mean and
    // population deviation over the pool, FG% as attempts x (percentage - the pool's own).
    // counting: result columns with their signs; fieldGoals: the FGA column, FG% after it.
    static std::map<qint64, double> plainZ(const ResultSet& rows, const std::vector<qint64>& pool,
                                           const std::vector<std::pair<int, double>>& counting, int fga)
    {
        std::map<qint64, double> z;
        auto spread = [&](auto value) {
            double sum = 0, squares = 0;
            for (qint64 p : pool) sum += value(p);
            const double mean = sum / pool.size();
            for (qint64 p : pool) squares += (value(p) - mean) * (value(p) - mean);
            const double deviation = std::sqrt(squares / pool.size());
            for (int r = 0; r < rows.rowCount(); ++r) {
                const qint64 p = rows.value(r, "PADR").toInt();
                z[p] += (value(p) - mean) / deviation;
            }
        };
        for (const auto& [field, sign] : counting) spread([&](qint64 p) { return sign * valueOf(rows, p, field); });
        double made = 0, attempted = 0;
        for (qint64 p : pool) {
            made += valueOf(rows, p, fga) * valueOf(rows, p, fga + 1) / 100;
            attempted += valueOf(rows, p, fga);
        }
        const double ratio = made / attempted;
        spread([&](qint64 p) { return valueOf(rows, p, fga) * (valueOf(rows, p, fga + 1) / 100 - ratio); });
        return z;
    }

    HandFixture league_;
    QTemporaryDir dir_;
    QString file_;
};

TEST_F(FantasyScoreColumnsTest, ZOfTheRankingMatchesAPlainComputation)
{
    FantasyPanelState panel;
    panel.checks = only({FgPct, Reb, Ast, Turnovers, Pts});
    struct Case {
        int pool;
        std::vector<qint64> members;
    };
    // A pool of 156 holds the three regulars; a pool of two leaves out the one the first pass
    // ranks last.
    for (const Case& c : {Case{156, {101, 102, 301}}, Case{2, {}}}) {
        FantasyPassOptions pass;
        pass.zPool = c.pool;
        const FantasyPassResult result = run(panel, pass);
        std::vector<qint64> members = c.members;
        if (members.empty()) {
            // The first pass is the run with every regular in the pool: its best two.
            std::vector<std::pair<double, qint64>> firstPass;
            for (qint64 p : {101, 102, 301}) firstPass.emplace_back(valueOf(run(panel).rows, p, "Z"), p);
            std::sort(firstPass.rbegin(), firstPass.rend());
            members = {firstPass[0].second, firstPass[1].second};
        }
        // Columns: FGA 6, FG% 7, Reb 8, Ast 9, TO 10, Pts 11.
        const auto expected = plainZ(result.rows, members, {{8, 1}, {9, 1}, {10, -1}, {11, 1}}, 6);
        for (qint64 player : {101, 102, 301, 103, 402})
            // The shown percentage divides by attempts + 0.001: close, not equal.
            EXPECT_NEAR(valueOf(result.rows, player, "Z"), expected.at(player), 2e-3 * std::max(1.0, std::abs(expected.at(player))))
                << c.pool << " " << player;
    }
    // The cut changes what the same players score.
    FantasyPassOptions two;
    two.zPool = 2;
    EXPECT_GT(std::abs(valueOf(run(panel, two).rows, 101, "Z") - valueOf(run(panel).rows, 101, "Z")), 0.1);
}

TEST_F(FantasyScoreColumnsTest, CategoryColumnsSumToZ)
{
    FantasyPanelState panel;
    panel.checks = only({FgPct, Turnovers, Pts});
    FantasyPassOptions pass;
    pass.zCategories = true;
    const FantasyPassResult result = run(panel, pass);
    EXPECT_TRUE(result.layout.columnSpec.endsWith("PFM!Z!zFG%!zTO!zPts!GW!wZ!"));
    EXPECT_EQ(result.layout.widths.size(), size_t(result.rows.fieldCount()));
    for (qint64 player : {101, 102, 301}) {
        double sum = 0;
        for (int c : {FgPct, Turnovers, Pts}) sum += valueOf(result.rows, player, FantasyScoreColumns::zTitle(c));
        EXPECT_NEAR(sum, valueOf(result.rows, player, "Z"), 1e-9);
    }
    // Blake turns the ball over least of the three (1 a game against 2).
    EXPECT_GT(valueOf(result.rows, 102, "zTO"), 0.0);
    EXPECT_LT(valueOf(result.rows, 101, "zTO"), 0.0);
}

TEST_F(FantasyScoreColumnsTest, WeekGamesAndTheWeeksValue)
{
    struct Case {
        FantasyPeriod period;
        QDate weekDay;
        FantasyBase base;
        int bostonGames;
        int utahGames;
    };
    // The week of a chosen day, or the coming week when no week is chosen (the working day is
    // Wednesday 9 January: the coming week starts on the 14th and holds no game).
    const Case cases[] = {
        {FantasyPeriod::WeekIncluding, {2008, 1, 9}, FantasyBase::PerGame, 4, 2},
        {FantasyPeriod::WeekIncluding, {2008, 1, 9}, FantasyBase::Summary, 4, 2},
        {FantasyPeriod::WeekIncluding, {2008, 1, 5}, FantasyBase::PerGame, 1, 1},
        {FantasyPeriod::FullSeason, {}, FantasyBase::PerGame, 0, 0},
    };
    for (const Case& c : cases) {
        FantasyPanelState panel;
        panel.period = c.period;
        panel.weekDay = c.weekDay;
        panel.base = c.base;
        const FantasyPassResult week = run(panel);
        EXPECT_EQ(valueOf(week.rows, 101, "GW"), c.bostonGames) << c.weekDay.toString().toStdString();
        EXPECT_EQ(valueOf(week.rows, 303, "GW"), c.utahGames) << c.weekDay.toString().toStdString();
        if (c.period == FantasyPeriod::FullSeason) {
            EXPECT_EQ(week.weekMonday, QDate(2008, 1, 14));
            EXPECT_NEAR(valueOf(week.rows, 101, "wZ"), 0.0, 1e-12);
        }
    }
    // Under the totals base wZ stays Z per game x GW.
    FantasyPanelState panel;
    panel.period = FantasyPeriod::LastWeek;  // 4 to 10 January
    panel.base = FantasyBase::PerGame;
    const FantasyPassResult perGame = run(panel);
    panel.base = FantasyBase::Summary;
    const FantasyPassResult totals = run(panel);
    const double zPerGame = valueOf(perGame.rows, 101, "Z");
    EXPECT_NEAR(valueOf(totals.rows, 101, "wZ"), zPerGame * valueOf(totals.rows, 101, "GW"), 1e-9);
    EXPECT_GT(std::abs(valueOf(totals.rows, 101, "Z") - zPerGame), 1e-6);
}

TEST_F(FantasyScoreColumnsTest, FreeAgentsLeaveOutEveryPlayerOfTheTaggedLeague)
{
    // "[NBA] Dream Team" holds Archer, O'Dell (reserve) and Irons, "[NBA] O'Brien Fans" Evans.
    FantasyPassOptions pass;
    pass.freeAgentsOf = QStringLiteral("NBA");
    const FantasyPassResult agents = run(FantasyPanelState{}, pass);
    std::set<qint64> players;
    for (int r = 0; r < agents.rows.rowCount(); ++r) players.insert(agents.rows.value(r, "PADR").toInt());
    for (qint64 rostered : {101, 201, 401, 202}) EXPECT_EQ(players.count(rostered), 0u) << rostered;
    for (qint64 free : {102, 301, 303}) EXPECT_EQ(players.count(free), 1u) << free;
    // A tag no team carries leaves everyone.
    pass.freeAgentsOf = QStringLiteral("O'X");
    EXPECT_EQ(run(FantasyPanelState{}, pass).rows.rowCount(), run(FantasyPanelState{}).rows.rowCount());
}

} // namespace
} // namespace zorvex::testviews
