// The texts of the fantasy rating engine, run on the hand-made league.
// Expected numbers are worked out by hand from tests/support/HandFixture.cpp.

#include "league/HomeAway.h"
#include "league/FantasyQueries.h"
#include "support/HandFixtureTest.h"

#include <QDate>

#include <algorithm>
#include <limits>

namespace zorvex::testviews {
namespace {

constexpr double Eps = 1e-9;
// Field names count categories from 1, so Pts at 17 is read back as FPR_info_18 and FgPct at 2 as
// FPR_info_3.
constexpr int Pts = 17;  // category positions, 0-based
constexpr int Turnovers = 13;
constexpr int FgPct = 2;

// Each listed position is switched on and the rest stay off; an empty list rates nothing.
std::array<bool, FantasyCategoryCount> only(std::initializer_list<int> positions)
{
    std::array<bool, FantasyCategoryCount> checks{};
    for (int p : positions) checks[p] = true;
    return checks;
}

class FantasyQueriesTest : public HandFixtureTest {
protected:
    // The bounds the engine reads back from its league pass: per rated category the lowest
    // and the highest value; nullopt when any of them is flat.
    static std::optional<std::array<FantasyBound, FantasyCategoryCount>> leagueBounds(const FantasyPlan& plan)
    {
        // A failed run gives nullopt, just as a flat category does.
        auto rs = run(fantasyLeagueBounds(current(), plan));
        if (!rs) return std::nullopt;
        std::array<FantasyBound, FantasyCategoryCount> bounds{};
        // Only the first ratedCount fields are read, because the rated columns come before PADR,
        // as the league-bounds test shows.
        for (int f = 0; f < plan.ratedCount; ++f) {
            // mid(9) drops the nine characters of FPR_info_ and leaves the 1-based category
            // number.
            const int position = rs->fieldName(f).mid(9).toInt() - 1;
            double low = std::numeric_limits<double>::max(), high = std::numeric_limits<double>::lowest();
            for (int r = 0; r < rs->rowCount(); ++r) {
                low = std::min(low, rs->value(r, f).toDouble());
                high = std::max(high, rs->value(r, f).toDouble());
            }
            // One flat category, or no rows at all, makes the whole result nullopt, not just that
            // entry.
            if (rs->rowCount() == 0 || high - low == 0) return std::nullopt;
            bounds[position] = {low, high};
        }
        return bounds;
    }
    static FantasyOptions fullSeason()
    {
        FantasyOptions options;
        // These are the season's first and last played dates in the fixture, as the season-bounds
        // test reads them.
        options.periodClause =
            fantasyPeriodClause(FantasyPeriod::FullSeason, QDate(2008, 1, 5), QDate(2008, 1, 10));
        return options;
    }
};

TEST_F(FantasyQueriesTest, PlanOfTheDefaultPanel)
{
    const FantasyPlan plan = fantasyPlan(fantasyDefaultChecks());
    EXPECT_EQ(plan.shownCount, 11);
    EXPECT_EQ(plan.ratedCount, 9);
    EXPECT_TRUE(plan.shown[1]);   // FGA forced next to FG%
    EXPECT_FALSE(plan.rated[1]);
    // Percentages are weighted by attempts and centred on a par value, 45 for FG% and 75 for FT%.
    // Adding 0.001 to the attempts keeps a player with no attempts from dividing by zero.
    EXPECT_EQ(plan.ratingExpression[FgPct], "(Avg(FGA)*(100*(Avg(FGM)/Avg(FGA+0.001))-45))");
    EXPECT_EQ(plan.ratingExpression[8], "(Avg(FTA)*(100*(Avg(FTM)/Avg(FTA+0.001))-75))");
    // Turnovers are negated so that fewer of them rate higher.
    EXPECT_EQ(plan.ratingExpression[Turnovers], "(-1*Avg(TO))");
    // The query comes back as a list of text lines, so single lines can be looked up and compared.
    const QStringList text = fantasyMainQuery(current(), plan, fullSeason(), std::nullopt);
    const int pfm = int(text.indexOf(" as PFM"));
    ASSERT_GT(pfm, 0);
    // The summed terms are scaled to 100 and divided by the nine rated categories.
    EXPECT_EQ(text[pfm - 1], ")*100/9");
}

TEST_F(FantasyQueriesTest, PeriodClauses)
{
    const QDate first(2008, 1, 5), last(2008, 1, 10);
    struct Case {
        FantasyPeriod period;
        QDate last;
        QDate week;
        int days;
        const char* text;
    };
    // None gives no clause. LastMonth runs from the first of the month of the last date.
    // LastTwoWeeks starts 13 days before the last date (10 January back to 28 December), and
    // LastWeek starts 6 days before it. LastDays n covers the last date and the n - 1 days before
    // it.
    const Case cases[] = {
        {FantasyPeriod::None, last, {}, 1, ""},
        {FantasyPeriod::FullSeason, last, {}, 1, "And GDate between{d'2008-01-05'} and {d'2008-01-10'}"},
        {FantasyPeriod::LastMonth, QDate(2008, 3, 31), {}, 1, "And GDate between{d'2008-03-01'} and {d'2008-03-31'}"},
        {FantasyPeriod::LastMonth, QDate(2007, 3, 31), {}, 1, "And GDate between{d'2007-03-01'} and {d'2007-03-31'}"},
        {FantasyPeriod::LastTwoWeeks, last, {}, 1, "And GDate between{d'2007-12-28'} and {d'2008-01-10'}"},
        {FantasyPeriod::LastWeek, last, {}, 1, "And GDate between{d'2008-01-04'} and {d'2008-01-10'}"},
        // a Wednesday: that Monday to Sunday; a Sunday: the week after it
        {FantasyPeriod::WeekIncluding, last, QDate(2008, 1, 9), 1, "And GDate between{d'2008-01-07'} and {d'2008-01-13'}"},
        {FantasyPeriod::WeekIncluding, last, QDate(2008, 1, 13), 1, "And GDate between{d'2008-01-14'} and {d'2008-01-20'}"},
        {FantasyPeriod::LastDays, last, {}, 1, "And GDate between{d'2008-01-10'} and {d'2008-01-10'}"},
        {FantasyPeriod::LastDays, last, {}, 2, "And GDate between{d'2008-01-09'} and {d'2008-01-10'}"},
    };
    for (const Case& c : cases) EXPECT_EQ(fantasyPeriodClause(c.period, first, c.last, c.week, c.days), c.text);
}

TEST_F(FantasyQueriesTest, PlayerIdsOfRosterItems)
{
    // The id sits between _! and !_. A bracketed team name gives -777 even when it carries an id,
    // and so does a missing marker or anything other than digits between the markers.
    EXPECT_EQ(fantasyItemPlayerId("Adam Archer [PG]_!101!_"), 101);
    EXPECT_EQ(fantasyItemPlayerId("[NBA] Dream Team_!101!_"), -777);
    EXPECT_EQ(fantasyItemPlayerId("no id here"), -777);
    EXPECT_EQ(fantasyItemPlayerId("x_!1 OR 1=1!_"), -777);
}

TEST_F(FantasyQueriesTest, SeasonBoundsGiveTheFirstAndLastPlayedDate)
{
    ZV_RUN(rs, fantasySeasonBounds(current()));
    // Column 0 holds the season's game keys, 3 to 8; the first and last rows carry the first and
    // last played dates.
    EXPECT_EQ(column(rs, 0), (std::vector<qint64>{3, 4, 5, 6, 7, 8}));
    EXPECT_EQ(rs.value(0, 2).toDate(), QDate(2008, 1, 5));
    EXPECT_EQ(rs.value(rs.rowCount() - 1, 2).toDate(), QDate(2008, 1, 10));
}

TEST_F(FantasyQueriesTest, LeagueBoundsCoverPlayersWithThreeGames)
{
    ZV_RUN(rs, fantasyLeagueBounds(current(), fantasyPlan(only({Pts}))));
    // With one category, the pass returns that category's column and the player id.
    EXPECT_EQ(rs.fieldNames(), QStringList({"FPR_info_18", "PADR"}));
    ASSERT_EQ(rs.rowCount(), 3);  // Archer 4 games, Blake 3, Ford 3
    // Archer: 44 points in 4 games is 11.
    EXPECT_NEAR(rs.value(rowOf(rs, "PADR", 101), 0).toDouble(), 11, Eps);
    EXPECT_NEAR(rs.value(rowOf(rs, "PADR", 102), 0).toDouble(), 35.0 / 3, Eps);
    EXPECT_NEAR(rs.value(rowOf(rs, "PADR", 301), 0).toDouble(), 68.0 / 3, Eps);

    // Nine rated columns plus PADR. FG% comes first, and FGA, shown but not rated, has no column.
    ZV_RUN(all, fantasyLeagueBounds(current(), fantasyPlan(fantasyDefaultChecks())));
    ASSERT_EQ(all.fieldCount(), 10);
    EXPECT_EQ(all.fieldName(0), "FPR_info_3");
    // Archer: 7.75 attempts a game, 4 made: 7.75 * (100 * 4 / 7.751 - 45).
    EXPECT_NEAR(all.value(rowOf(all, "PADR", 101), 0).toDouble(), 7.75 * (400 / 7.751 - 45), 1e-6);
}

TEST_F(FantasyQueriesTest, PointsRatingScalesBetweenLeagueBounds)
{
    const FantasyPlan plan = fantasyPlan(only({Pts}));
    const auto bounds = leagueBounds(plan);
    ASSERT_TRUE(bounds.has_value());
    EXPECT_NEAR((*bounds)[Pts].minimum, 11, Eps);
    EXPECT_NEAR((*bounds)[Pts].maximum, 68.0 / 3, Eps);
    ZV_RUN(rs, fantasyMainQuery(current(), plan, fullSeason(), bounds));
    ASSERT_EQ(rs.fieldCount(), 8);
    EXPECT_EQ(rs.fieldName(4), "GMS");
    EXPECT_EQ(rs.fieldName(7), "PFM");
    // Every player with a game in the period is rated, not only the three who set the bounds,
    // which gives eleven rows.
    EXPECT_EQ(rs.rowCount(), 11);
    // About 11.67 points separate the lowest and the highest of the three.
    const double range = 68.0 / 3 - 11;
    struct Case {
        qint64 player;
        const char* team;
        int games;
        double pfm;
    };
    // PFM is (average - minimum) / range * 100, with no clamping. Blake's 35/3 gives (2/3) /
    // (35/3) * 100, about 5.7. King's 24 gives about 111.4, and Hill's 8.5 gives about -21.4.
    const Case cases[] = {
        {101, "Boston", 4, 0},
        {301, "Denver", 3, 100},
        {102, "Boston", 3, (35.0 / 3 - 11) / range * 100},
        {201, "O'Brien City", 2, (21 - 11) / range * 100},
        {501, "All Stars", 1, (24 - 11) / range * 100},  // above the league range
        {303, "Utah", 2, (8.5 - 11) / range * 100},      // below it; current team shown
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.player);
        const int r = rowOf(rs, "PADR", c.player);
        ASSERT_GE(r, 0);
        EXPECT_EQ(rs.value(r, "TNAME").toString(), c.team);
        EXPECT_EQ(rs.value(r, "GMS").toInt(), c.games);
        EXPECT_NEAR(rs.value(r, "PFM").toDouble(), c.pfm, 1e-6);
    }
}

TEST_F(FantasyQueriesTest, NegativeBoundsOfTurnoversStaySigned)
{
    // (-1*Avg(TO)): Archer -2, Blake -1, Ford -2, so the minimum is negative.
    const FantasyPlan plan = fantasyPlan(only({Turnovers}));
    const auto bounds = leagueBounds(plan);
    ASSERT_TRUE(bounds.has_value());
    EXPECT_NEAR((*bounds)[Turnovers].minimum, -2, Eps);
    EXPECT_NEAR((*bounds)[Turnovers].maximum, -1, Eps);
    ZV_RUN(rs, fantasyMainQuery(current(), plan, fullSeason(), bounds));
    // With a range of 1 and a minimum of -2, PFM is (value + 2) * 100. Blake's -1 gives 100. The
    // expected -150 and 150 correspond to averages of -3.5 and -0.5.
    const std::pair<qint64, double> cases[] = {{102, 100}, {101, 0}, {301, 0}, {201, -150}, {103, 150}};
    for (const auto& [player, pfm] : cases) {
        const int r = rowOf(rs, "PADR", player);
        ASSERT_GE(r, 0) << player;
        EXPECT_NEAR(rs.value(r, "PFM").toDouble(), pfm, 1e-6) << player;
    }
}

TEST_F(FantasyQueriesTest, DefaultPanelRatesTheBoundPlayersWithinTheRange)
{
    const FantasyPlan plan = fantasyPlan(fantasyDefaultChecks());
    const auto bounds = leagueBounds(plan);
    ASSERT_TRUE(bounds.has_value());
    ZV_RUN(rs, fantasyMainQuery(current(), plan, fullSeason(), bounds));
    // Six fixed columns, the eleven shown categories in order, then PFM.
    ASSERT_EQ(rs.fieldCount(), 6 + 11 + 1);
    EXPECT_EQ(rs.rowCount(), 11);
    const int archer = rowOf(rs, "PADR", 101);
    // FGA and FG% are columns 6 and 7, and Pts is the last category, at 16. FG% divides by
    // attempts plus 0.001, hence 7.751.
    EXPECT_NEAR(rs.value(archer, 6).toDouble(), 7.75, Eps);                 // FGA
    EXPECT_NEAR(rs.value(archer, 7).toDouble(), 100 * (4 / 7.751), 1e-9);  // FG%
    EXPECT_NEAR(rs.value(archer, 16).toDouble(), 11, Eps);                  // Pts
    // The three bound players lie inside every category's range, so each term is within 0..100,
    // and so is their average over nine.
    for (qint64 player : {101, 102, 301}) {
        const double pfm = rs.value(rowOf(rs, "PADR", player), "PFM").toDouble();
        EXPECT_GE(pfm, -1e-9) << player;
        EXPECT_LE(pfm, 100 + 1e-9) << player;
    }
}

TEST_F(FantasyQueriesTest, FlatOrMissingRatingGivesZero)
{
    // FG% alone, bounds treated as flat; and nothing rated at all.
    for (const auto& checks : {only({FgPct}), only({})}) {
        // Neither plan gets bounds, so everyone's rating is zero. The divisor is the rated count,
        // or 1 when nothing is rated, so the empty case does not divide by zero.
        const FantasyPlan plan = fantasyPlan(checks);
        const QStringList text = fantasyMainQuery(current(), plan, fullSeason(), std::nullopt);
        EXPECT_EQ(text[text.indexOf(" as PFM") - 1], ")*100/1");
        ZV_RUN(rs, text);
        EXPECT_EQ(rs.rowCount(), 11);
        for (int r = 0; r < rs.rowCount(); ++r) EXPECT_EQ(rs.value(r, "PFM").toDouble(), 0.0);
    }
}

TEST_F(FantasyQueriesTest, FiltersOfTheMainQuery)
{
    const FantasyPlan plan = fantasyPlan(only({Pts}));
    const auto bounds = leagueBounds(plan);
    ASSERT_TRUE(bounds.has_value());
    const QDate first(2008, 1, 5), last(2008, 1, 10);
    struct Case {
        const char* name;
        FantasyOptions options;
        int rows;
        int archerGames;  // 0: Archer absent
    };
    // Each case starts from the full season and changes one option; archerGames 0 means Archer
    // must be absent.
    std::vector<Case> cases;
    auto add = [&](const char* name, auto change, int rows, int archerGames) {
        FantasyOptions options = fullSeason();
        change(options);
        cases.push_back({name, options, rows, archerGames});
    };
    add("home", [](FantasyOptions& o) { o.arena = HomeAway::Home; }, 10, 2);
    // Archer played 2 of his 4 games at home and 2 away.
    add("away", [](FantasyOptions& o) { o.arena = HomeAway::Away; }, 8, 2);
    // positions holds five flags. The fifth flag alone keeps three players but not Archer, while
    // the first flag alone keeps Archer.
    add("centres", [](FantasyOptions& o) { o.positions = {false, false, false, false, true}; }, 3, 0);
    // All positions switched off selects no one.
    add("no position", [](FantasyOptions& o) { o.positions = {}; }, 0, 0);
    add("guards", [](FantasyOptions& o) { o.positions = {true, false, false, false, false}; }, 3, 4);
    // The last two days are 9 and 10 January, and Archer played 2 games in them.
    add("last 2 days",
        [&](FantasyOptions& o) { o.periodClause = fantasyPeriodClause(FantasyPeriod::LastDays, first, last, {}, 2); },
        6, 2);
    add("week of 9 January",
        [&](FantasyOptions& o) {
            o.periodClause = fantasyPeriodClause(FantasyPeriod::WeekIncluding, first, last, QDate(2008, 1, 9));
        },
        11, 3);
    // Clearing the clause removes the date filter, so all four of Archer's games count.
    add("no period", [](FantasyOptions& o) { o.periodClause.clear(); }, 11, 4);
    add("player list",
        [](FantasyOptions& o) {
            // The team entry has no id and matches nobody, so only Archer and Hill remain.
            o.playerItems = QStringList{"Adam Archer_!101!_", "[NBA] Dream Team", "Henry Hill_!303!_"};
        },
        2, 4);
    // The apostrophe must survive quoting; neither of the two rows is Archer.
    add("team", [](FantasyOptions& o) { o.team = QStringLiteral("O'Brien City"); }, 2, 0);
    // Three or more games leaves only the three bound players.
    add("min games 3", [](FantasyOptions& o) { o.minGames = 3; }, 3, 4);
    add("points at least 12",
        [](FantasyOptions& o) { o.conditions = std::vector<FantasyCondition>{{"Avg(PTS)", ">=", 12}}; }, 6, 0);
    add("turnovers at most 2",
        [](FantasyOptions& o) { o.conditions = std::vector<FantasyCondition>{{"Avg(TO)", "<=", 2}}; }, 8, 4);
    add("points at least 12.5 and turnovers at most 2",
        [](FantasyOptions& o) {
            // Conditions are joined by AND: at least 12.5 points and at most 2 turnovers leave 3
            // rows.
            o.conditions = std::vector<FantasyCondition>{{"Avg(PTS)", ">=", 12.5}, {"Avg(TO)", "<=", 2}};
        },
        3, 0);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The same bounds serve every case, so a filter changes who is listed but not the scale.
        ZV_RUN(rs, fantasyMainQuery(current(), plan, c.options, bounds));
        EXPECT_EQ(rs.rowCount(), c.rows);
        const int archer = rowOf(rs, "PADR", 101);
        if (c.archerGames == 0) {
            EXPECT_EQ(archer, -1);
        } else {
            ASSERT_GE(archer, 0);
            EXPECT_EQ(rs.value(archer, "GMS").toInt(), c.archerGames);
        }
    }
}

TEST_F(FantasyQueriesTest, BasesPerMinutePerGameAndSummary)
{
    // FgPct forces FGA into view, so three categories show: FGA, FG% and Pts.
    const FantasyPlan plan = fantasyPlan(only({FgPct, Pts}));
    struct Case {
        FantasyBase base;
        double minutes, attempts, pct, points;
    };
    // Archer played 120 minutes in 4 games, 30 a game. Per minute, 7.75 attempts become 48 * 7.75
    // / 30 = 12.4, and 11 points become 17.6. In the summary the guard adds 0.001 per game, so 16
    // made of 31 attempts divides by 31.004.
    const Case cases[] = {
        {FantasyBase::PerGame, 30, 7.75, 100 * (4 / 7.751), 11},
        // per 48 minutes; the percentage is left as it is
        {FantasyBase::PerMinute, 30, 48 * 7.75 / 30, 100 * (4 / 7.751), 48 * 11.0 / 30},
        // season sums; the percentage is the ratio of sums
        {FantasyBase::Summary, 120, 31, 100 * (16 / 31.004), 44},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(int(c.base));
        FantasyOptions options = fullSeason();
        options.base = c.base;
        ZV_RUN(rs, fantasyMainQuery(current(), plan, options, std::nullopt));
        ASSERT_EQ(rs.fieldCount(), 6 + 3 + 1);
        const int archer = rowOf(rs, "PADR", 101);
        ASSERT_GE(archer, 0);
        // MNS shows 30 under both the per-game and the per-minute base, and the 120-minute sum
        // only in the summary.
        EXPECT_NEAR(rs.value(archer, "MNS").toDouble(), c.minutes, Eps);
        EXPECT_NEAR(rs.value(archer, 6).toDouble(), c.attempts, 1e-9);
        EXPECT_NEAR(rs.value(archer, 7).toDouble(), c.pct, 1e-9);
        EXPECT_NEAR(rs.value(archer, 8).toDouble(), c.points, 1e-9);
    }
}

} // namespace
} // namespace zorvex::testviews
