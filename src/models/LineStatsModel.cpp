/*
 * Builds the line pages' result sets from the season's query texts and sets their display formats
 * and shaded columns. Standings and game lists arrive as a list of texts, one per season. A single
 * text is read directly, while several are read one by one through queryEach, which reports
 * progress, and are then merged by SeasonSpanResults. The other pages read one query and return an
 * empty result when the season has no team table.
 */
#include "models/LineStatsModel.h"

#include "data/Connection.h"
#include "models/SeasonSpanResults.h"

namespace zorvex {

const QString LineStatsModel::kShade = QStringLiteral("$EBECF1");

ResultSet LineStatsModel::standings(LineMeasure measure, Segment segment, const StandingsFilter& filter,
                                    const LineFilters& filters)
{
    const QList<QStringList> texts = lineStandingsTexts(season_, measure, segment, filter, filters);
    // One text means a single season; with more, each season's rows are read and combined into one
    // table for the measure.
    ResultSet rows = texts.size() == 1 ? read_.query(texts.first())
                                       : SeasonSpanResults::standings(queryEach(texts), measure);
    for (const int field : {5, 6, 7, 8}) rows.setDisplayFormat(field, QStringLiteral("0.0"));
    return rows;
}

ResultSet LineStatsModel::gameList(const QString& team, Segment segment, const LineFilters& filters)
{
    const QList<QStringList> texts = standingsGameListTexts(season_, team, segment, filters);
    ResultSet rows = texts.size() == 1 ? read_.query(texts.first()) : SeasonSpanResults::gameList(queryEach(texts));
    // The line columns are found by name, so their place in the query does not matter here.
    const QString lineFormat = segment == Segment::Game ? QStringLiteral("0.#") : QStringLiteral("#0.0");
    for (const char* field : {"LS", "LT"}) rows.setDisplayFormat(rows.fieldIndex(QLatin1String(field)), lineFormat);
    return rows;
}

std::vector<ResultSet> LineStatsModel::queryEach(const QList<QStringList>& texts)
{
    std::vector<ResultSet> results;
    results.reserve(texts.size());
    for (const QStringList& text : texts) {
        results.push_back(read_.query(text));
        // Progress is reported after each read, for example 1 of 3, 2 of 3, 3 of 3; without a
        // callback nothing is told.
        if (progress_) progress_(int(results.size()), int(texts.size()));
    }
    return results;
}

ResultSet LineStatsModel::headToHead(const QString& leftTeam, const QString& rightTeam)
{
    const QStringList text = allSeasonHeadToHead(season_.AllSeasonTeamTables, leftTeam, rightTeam);
    return text.isEmpty() ? ResultSet() : read_.query(text);
}

ResultSet LineStatsModel::teamAverages(HomeAway homeAway)
{
    if (!seasonShown()) return {};
    ResultSet rows = read_.query(zorvex::teamAverages(season_, homeAway));
    for (int c = 1; c <= 22; ++c) rows.setDisplayFormat(c, QStringLiteral("#0.0"));
    for (const int c : {9, 10, 15, 16, 17, 18}) rows.setColorMarker(c, kShade);
    return rows;
}

ResultSet LineStatsModel::quarterAnalysis(bool halves, bool relative, HomeAway homeAway)
{
    if (!seasonShown()) return {};
    ResultSet rows = read_.query(zorvex::quarterAnalysis(season_, halves, relative, homeAway));
    // With quarters last is 20, so columns 3-4, 7-8, 11-12, 15-16 and 19-20 are shaded; with
    // halves it is 3-4, 7-8 and 11-12.
    const int last = quarterLastColumn(halves);
    for (int c = 1; c <= last; ++c) rows.setDisplayFormat(c, QStringLiteral("#0.0"));
    // the margin and total of every segment: columns 3 and 4 of each group of four
    for (int c = 3; c <= last; c += 4) {
        rows.setColorMarker(c, kShade);
        rows.setColorMarker(c + 1, kShade);
    }
    return rows;
}

TeamChartSeries LineStatsModel::teamChart(const QString& team, Segment segment, HomeAway homeAway, bool total,
                                          bool relative)
{
    ResultSet rows;
    // Without a season the empty rows are still passed on, so the caller always gets a series.
    if (seasonShown()) rows = read_.query(zorvex::teamChart(season_, team, segment, homeAway));
    return TeamChartSeries::of(rows, total, relative, team);
}

} // namespace zorvex
