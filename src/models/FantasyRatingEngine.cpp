/*
 * Runs one rating pass. runPass reads the season's played dates and turns them into a period
 * clause. It reads the league bounds for the plan's rated categories through readBounds, builds
 * and runs the main query, then adds the score columns and applies the grid layout. periodClause,
 * mainOptions and readBounds are static and work only on their arguments; only runPass and
 * playerGames use the read connection and season context.
 */
#include "models/FantasyRatingEngine.h"

#include "data/Connection.h"
#include "league/FantasyPoolQueries.h"
#include "models/FantasyScoreColumns.h"

#include <QCoreApplication>
#include <cmath>
#include <limits>

namespace zorvex {

const QString FantasyRatingEngine::kFlatMessage = QString::fromUtf8(QT_TRANSLATE_NOOP(
    "FantasyRatingEngine",
    "Для формирования рейтинга необходимо, чтобы в лиге был как минимум один игрок, сыгравший 3 матча в "
    "текущем сезоне! На данный момент рейтинг не может быть подсчитан..."));

namespace {

// A number typed into an edit; nullopt when the text does not read as a whole number.
std::optional<int> wholeNumber(const QString& text)
{
    bool ok = false;
    const int value = text.trimmed().toInt(&ok);
    return ok ? std::optional<int>(value) : std::nullopt;
}

} // namespace

QString FantasyRatingEngine::periodClause(const FantasyPanelState& panel, const QDate& first, const QDate& last)
{
    // Without a played game the season has no bounds: the periods that end on the last
    // played date select nothing.
    const bool needsBounds = panel.period != FantasyPeriod::None && panel.period != FantasyPeriod::WeekIncluding;
    // Every period except None and WeekIncluding is measured from the season's dates, so both must
    // be valid; "And 1 = 0" is a condition no row meets, so the main query returns nothing rather
    // than failing.
    if (needsBounds && (!first.isValid() || !last.isValid())) return QStringLiteral("And 1 = 0");
    // A chosen week with no valid day likewise selects nothing.
    if (panel.period == FantasyPeriod::WeekIncluding && !panel.weekDay.isValid()) return QStringLiteral("And 1 = 0");
    // A "Last N Days" text that is not a number counts as the edit's start value, one day.
    const int days = wholeNumber(panel.lastDaysText).value_or(1);
    return fantasyPeriodClause(panel.period, first, last, panel.weekDay, days);
}

FantasyOptions FantasyRatingEngine::mainOptions(const FantasyPanelState& panel, const FantasyPassOptions& pass,
                                                const QString& periodClause)
{
    FantasyOptions options;
    // A projecting pass always rates per game, whatever base the panel shows.
    options.base = pass.projecting ? FantasyBase::PerGame : panel.base;
    options.arena = panel.arena;
    options.positions = panel.positions;
    options.periodClause = periodClause;
    options.playerItems = pass.playerItems;
    options.team = pass.team;
    // A text that is no number, or zero, leaves the games unlimited.
    options.minGames = wholeNumber(panel.minGamesText).value_or(0);
    options.conditions = pass.conditions;
    options.freeAgentsOf = pass.freeAgentsOf;
    return options;
}

std::optional<std::array<FantasyBound, FantasyCategoryCount>>
FantasyRatingEngine::readBounds(const FantasyPlan& plan, const ResultSet& leagueRows,
                                std::array<FantasySpread, FantasyCategoryCount>* spreads)
{
    std::array<FantasyBound, FantasyCategoryCount> bounds{};
    // An empty league result counts as flat even when it has fields, since no column can then give
    // bounds.
    bool flat = leagueRows.rowCount() == 0;
    for (int f = 0; f < plan.ratedCount && f < leagueRows.fieldCount(); ++f) {
        // "FPR_info_" + the category's position.
        const int position = leagueRows.fieldName(f).mid(9).toInt() - 1;
        if (position < 0 || position >= FantasyCategoryCount) continue;
        double low = std::numeric_limits<double>::max();
        double high = std::numeric_limits<double>::lowest();
        double sum = 0, squares = 0;
        int count = 0;
        for (int r = 0; r < leagueRows.rowCount(); ++r) {
            const Value& value = leagueRows.value(r, f);
            if (value.isNull()) continue;
            const double v = value.toDouble();
            low = std::min(low, v);
            high = std::max(high, v);
            sum += v;
            squares += v * v;
            ++count;
        }
        // A category with no non-null value, or with one value throughout, marks the whole result
        // flat. The loop goes on, so the other categories still get their spreads.
        if (count == 0 || high - low == 0) {
            flat = true;
            continue;
        }
        bounds[position] = {low, high};
        if (spreads) {
            const double mean = sum / count;
            (*spreads)[position] = {mean, std::sqrt(std::max(0.0, squares / count - mean * mean))};
        }
    }
    // A single flat category discards every bound, even those read correctly.
    if (flat) return std::nullopt;
    return bounds;
}

std::optional<FantasyPassResult> FantasyRatingEngine::runPass(FantasyPanelState panel, const FantasyPassOptions& pass,
                                                              int gridWidth,
                                                              const std::function<void(const QString&)>& flatBounds)
{
    // A list that is present but empty runs no query at all. A list that is absent means every
    // player.
    if (pass.playerItems && pass.playerItems->isEmpty()) return std::nullopt;
    // panel is taken by value, so forcing the base here stays local. It also reaches periodClause,
    // mainOptions and fantasyGridLayout below.
    if (pass.projecting) panel.base = FantasyBase::PerGame;

    FantasyPassResult result;
    result.seasonBoundsText = fantasySeasonBounds(season_);
    const ResultSet played = read_.query(result.seasonBoundsText);
    if (!played.isEmpty()) {
        const int dateField = 2;  // GDate is the schedule's third column
        // The first and last rows give the first and last played dates, so this relies on the
        // schedule rows coming in date order.
        result.firstDate = played.value(0, dateField).toDate();
        result.lastDate = played.value(played.rowCount() - 1, dateField).toDate();
    }
    const QString period = periodClause(panel, result.firstDate, result.lastDate);

    result.plan = fantasyPlan(panel.checks);
    std::optional<std::array<FantasyBound, FantasyCategoryCount>> bounds;
    // With no rated category, no league bounds are read; bounds stays nullopt, so the pass counts
    // as flat without calling flatBounds.
    if (result.plan.ratedCount > 0) {
        result.leagueBoundsText = fantasyLeagueBounds(season_, result.plan);
        const ResultSet leagueRows = read_.query(result.leagueBoundsText);
        bounds = readBounds(result.plan, leagueRows, &result.spreads);
        // flatBounds fires at most once per pass, and only when rated categories exist.
        if (!bounds && flatBounds) flatBounds(QCoreApplication::translate("FantasyRatingEngine", qUtf8Printable(kFlatMessage)));
    }
    result.flat = !bounds;
    if (bounds) result.bounds = *bounds;

    result.mainText = fantasyMainQuery(season_, result.plan, mainOptions(panel, pass, period), bounds);
    result.rows = read_.query(result.mainText);
    result.layout = fantasyGridLayout(result.plan, panel.base, gridWidth, pass.withZ);
    if (pass.withZ) {
        const bool weekChosen = panel.period == FantasyPeriod::WeekIncluding;
        result.weekMonday = FantasyPoolQueries::weekMonday(weekChosen ? panel.weekDay : QDate(), season_.GamesDay);
        // The score columns are added to both rows and layout before applyTo. Their formats and
        // markers are therefore applied in the same step as the rest; adding them after applyTo
        // would leave them unformatted.
        FantasyScoreColumns(read_, season_)
            .add(result.plan, panel.base, period, panel.arena,
                 {.pool = pass.zPool, .perCategory = pass.zCategories, .weekMonday = result.weekMonday}, result.rows,
                 result.layout);
    }
    result.layout.applyTo(result.rows);
    return result;
}

ResultSet FantasyRatingEngine::playerGames(qint64 player)
{
    ResultSet rows = read_.query(fantasyGamesList(season_, player));
    // All four columns get the same colour marker.
    for (const int f : {11, 12, 15, 16}) rows.setColorMarker(f, QStringLiteral("$EBECF1"));
    return rows;
}

} // namespace zorvex
