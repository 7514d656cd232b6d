// The line pages' model on the hand-made league: what each page is handed, formats and shaded
// columns included, and nothing for a season without tables.

#include "models/LineStatsModel.h"
#include "support/HandFixtureTest.h"

namespace zorvex::testviews {
namespace {

class LineStatsModelTest : public HandFixtureTest {
protected:
    // A copy of the current season with both season tables cleared, so every query that needs them
    // has nothing to read.
    static SeasonContext noSeason()
    {
        SeasonContext season = current();
        season.SeasonTeamTable.clear();
        season.SeasonPlayerTable.clear();
        return season;
    }
    // One display format per field, in field order; an empty string means the field has no format.
    static QStringList formats(const ResultSet& rows)
    {
        QStringList all;
        for (int f = 0; f < rows.fieldCount(); ++f) all << rows.displayFormat(f);
        return all;
    }
    // Indices of the fields whose color marker equals the model's shade marker, in ascending
    // order.
    static QList<int> shaded(const ResultSet& rows)
    {
        QList<int> fields;
        for (int f = 0; f < rows.fieldCount(); ++f)
            if (rows.colorMarker(f) == LineStatsModel::kShade) fields << f;
        return fields;
    }
};

TEST_F(LineStatsModelTest, StandingsShowPercentagesWithATenth)
{
    LineStatsModel model(read(), current());
    // Spread standings over the whole game, with no extra selection and default filters, give 4
    // team rows of 9 fields.
    const ResultSet rows = model.standings(LineMeasure::Spread, Segment::Game, {}, LineFilters{});
    ASSERT_EQ(rows.fieldCount(), 9);
    EXPECT_EQ(rows.rowCount(), 4);
    // Only the last four columns, the percentages and averages, carry a one-decimal format.
    EXPECT_EQ(formats(rows), QStringList({"", "", "", "", "", "0.0", "0.0", "0.0", "0.0"}));
    EXPECT_EQ(rows.displayText(rowOf(rows, 0, "Boston"), 5), "50.0");
    // (102-3.5-98 + 100-5.5-95 + 97+4-101) / 3
    EXPECT_EQ(rows.displayText(rowOf(rows, 0, "Boston"), 6), "0.0");
}

// The line columns LS and LT are found by name. Full-game lines use "0.#", while quarter and half
// segments use "#0.0".
TEST_F(LineStatsModelTest, GameListsShowLinesByTheSegment)
{
    struct Case {
        Segment segment;
        const char* lineFormat;
    };
    for (const Case& c : {Case{Segment::Game, "0.#"}, Case{Segment::Q1, "#0.0"}, Case{Segment::Half1, "#0.0"}}) {
        SCOPED_TRACE(int(c.segment));
        // A new model is built for each segment so that no state carries over between cases.
        LineStatsModel model(read(), current());
        const ResultSet rows = model.gameList("Boston", c.segment, LineFilters{});
        EXPECT_GT(rows.rowCount(), 0);
        EXPECT_EQ(rows.displayFormat(rows.fieldIndex("LS")), c.lineFormat);
        EXPECT_EQ(rows.displayFormat(rows.fieldIndex("LT")), c.lineFormat);
    }
}

// With a span of several seasons, the callback hears (done, total) once per season read, for each
// call that spans them.
TEST_F(LineStatsModelTest, ASpanOfSeasonsTellsEachSeasonRead)
{
    LineFilters every;
    every.seasons = SeasonSpan::All;
    // The season count comes from the same table list the model uses; at least two are needed for
    // any progress to be told.
    const int seasons = int(seasonSpanTables(current(), SeasonSpan::All).size());
    ASSERT_GT(seasons, 1);
    std::vector<std::pair<int, int>> told;
    LineStatsModel model(read(), current(), [&told](int done, int total) { told.emplace_back(done, total); });
    EXPECT_GT(model.standings(LineMeasure::WinLoss, Segment::Game, {}, every).rowCount(), 0);
    EXPECT_GT(model.gameList("Boston", Segment::Game, every).rowCount(), 0);
    std::vector<std::pair<int, int>> expected;
    // Two calls over all seasons give two runs of 1 to N, each paired with the total N.
    for (int pass = 0; pass < 2; ++pass)
        for (int k = 1; k <= seasons; ++k) expected.emplace_back(k, seasons);
    EXPECT_EQ(told, expected);
    // One season is one text: nothing to tell.
    told.clear();
    // Default filters read a single season, so neither call reports progress.
    model.standings(LineMeasure::WinLoss, Segment::Game, {}, LineFilters{});
    model.gameList("Boston", Segment::Game, LineFilters{});
    EXPECT_TRUE(told.empty());
}

TEST_F(LineStatsModelTest, HeadToHeadJoinsEverySeasonAndNeedsSeasons)
{
    LineStatsModel model(read(), current());
    // Games 1 and 2 come from season 1 and game 7 from season 2, so the meetings are joined across
    // every season's team table.
    EXPECT_EQ(column(model.headToHead("Boston", "Denver"), 1), (std::vector<qint64>{1, 2, 7}));
    EXPECT_EQ(model.headToHead("Utah", "O'Brien City").rowCount(), 0);
    // A pair that never met still gets its 7 columns; only a context without season tables loses
    // the columns.
    EXPECT_EQ(model.headToHead("Utah", "O'Brien City").fieldCount(), 7);
    SeasonContext none = current();
    none.AllSeasonTeamTables.clear();
    EXPECT_EQ(LineStatsModel(read(), none).headToHead("Boston", "Denver").fieldCount(), 0);
}

TEST_F(LineStatsModelTest, TeamAveragesAndQuarterAnalysisAreShaded)
{
    LineStatsModel model(read(), current());
    const ResultSet averages = model.teamAverages(HomeAway::All);
    // Team averages shade six fields, and formats the numeric columns to a tenth while leaving the
    // name column unformatted.
    EXPECT_EQ(shaded(averages), QList<int>({9, 10, 15, 16, 17, 18}));
    EXPECT_EQ(averages.displayFormat(1), "#0.0");
    EXPECT_EQ(averages.displayFormat(22), "#0.0");
    EXPECT_EQ(averages.displayFormat(0), "");

    struct Case {
        bool halves;
        QList<int> shaded;
    };
    // Quarter analysis shades five pairs of columns, while the halves layout shades three pairs.
    // The column count follows quarterLastColumn, whose last column has a one-decimal format.
    const Case cases[] = {
        {false, {3, 4, 7, 8, 11, 12, 15, 16, 19, 20}},
        {true, {3, 4, 7, 8, 11, 12}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.halves);
        const ResultSet rows = model.quarterAnalysis(c.halves, false, HomeAway::All);
        EXPECT_EQ(rows.fieldCount(), LineStatsModel::quarterLastColumn(c.halves) + 1);
        EXPECT_EQ(shaded(rows), c.shaded);
        EXPECT_EQ(rows.displayFormat(LineStatsModel::quarterLastColumn(c.halves)), "#0.0");
    }
}

TEST_F(LineStatsModelTest, TeamChartIsTheSeriesOfTheTeamsGames)
{
    LineStatsModel model(read(), current());
    // The model's chart is compared point by point with a series built directly from the free
    // teamChart query for the same team, segment and venue.
    const TeamChartSeries series = model.teamChart("Boston", Segment::Game, HomeAway::All, false, false);
    const ResultSet rows = *run(teamChart(current(), "Boston", Segment::Game, HomeAway::All));
    const TeamChartSeries expected = TeamChartSeries::of(rows, false, false, "Boston");
    ASSERT_FALSE(series.values.isEmpty());
    ASSERT_EQ(series.values.size(), expected.values.size());
    for (int i = 0; i < series.values.size(); ++i) {
        EXPECT_EQ(series.values[i].y, expected.values[i].y);
        EXPECT_EQ(series.values[i].label, expected.values[i].label);
    }
    EXPECT_EQ(series.title, TeamChartSeries::titleFor("Boston"));
}

TEST_F(LineStatsModelTest, ASeasonWithoutTablesShowsNothing)
{
    const SeasonContext season = noSeason();
    LineStatsModel model(read(), season);
    EXPECT_EQ(model.teamAverages(HomeAway::All).fieldCount(), 0);
    // Even the home-only quarter analysis with its second flag set returns no fields when the
    // season tables are missing.
    EXPECT_EQ(model.quarterAnalysis(false, true, HomeAway::Home).fieldCount(), 0);
    // A chart request with both flags set still yields no points when the season tables are
    // missing.
    EXPECT_TRUE(model.teamChart("Boston", Segment::Game, HomeAway::All, true, true).values.isEmpty());
}

} // namespace
} // namespace zorvex::testviews
