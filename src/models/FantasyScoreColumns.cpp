/*
 * Appends Z, optional per-category z columns, GW and wZ to a rating run's rows. add reads the
 * players' totals only when the plan rates a category, and builds two FantasyZScores from them:
 * one in the run's base and one per game. It counts the week's games per team with weekGames, then
 * rebuilds the ResultSet with the new fields. The category titles come from zTitle, and the same
 * titles are inserted into the layout, so the layout's columns match the rebuilt rows.
 */
#include "models/FantasyScoreColumns.h"

#include "data/Connection.h"
#include "league/FantasyPoolQueries.h"
#include "league/WeeklyScheduleCounter.h"
#include "models/FantasyGridLayout.h"
#include "models/FantasyZScores.h"

namespace zorvex {

namespace {

const QString kScoreFormat = QStringLiteral("#0.00");

} // namespace

// Indexes fantasyCategories() directly, so category must be a valid category position.
QString FantasyScoreColumns::zTitle(int category) { return QStringLiteral("z") + fantasyCategories()[category].label; }

QStringList FantasyScoreColumns::totalsText(const QString& periodClause, HomeAway arena) const
{
    return FantasyPoolQueries::playerTotals(season_, periodClause, arena);
}

QList<QStringList> FantasyScoreColumns::weekTexts(const QDate& monday) const
{
    const QString number = WeeklyScheduleCounter::seasonNumber(season_);
    // Two texts that differ only in the flag; weekGames runs both and adds their counts per team.
    return {WeeklyScheduleCounter::weekGamesText(number, monday, true),
            WeeklyScheduleCounter::weekGamesText(number, monday, false)};
}

QHash<QString, int> FantasyScoreColumns::weekGames(const QDate& monday)
{
    QHash<QString, int> games;
    // An invalid (default) weekMonday gives an empty hash, so every row's GW and wZ come out 0.
    if (!monday.isValid()) return games;
    for (const QStringList& text : weekTexts(monday)) {
        const ResultSet rows = read_.query(text);
        // Column 0 is the team key and column 1 its game count; += adds the two texts' counts,
        // e.g. 2 from one and 1 from the other give 3.
        for (int r = 0; r < rows.rowCount(); ++r) games[rows.value(r, 0).toString()] += int(rows.value(r, 1).toInt());
    }
    return games;
}

void FantasyScoreColumns::add(const FantasyPlan& plan, FantasyBase base, const QString& periodClause, HomeAway arena,
                              const FantasyScoreOptions& options, ResultSet& rows, FantasyGridLayout& layout)
{
    // With no rated category the totals query is skipped, and empty totals leave every player with
    // all-zero scores.
    const std::vector<FantasyPlayerTotals> totals =
        plan.ratedCount > 0 ? FantasyZScores::readTotals(read_.query(totalsText(periodClause, arena)))
                            : std::vector<FantasyPlayerTotals>{};
    const FantasyZScores scores(plan.rated, base, options.pool, totals);
    // The week's value is per game whatever the base shows.
    const FantasyZScores perGame(plan.rated, FantasyBase::PerGame, options.pool, totals);
    const QHash<QString, int> week = weekGames(options.weekMonday);

    // Rated category positions in ascending order, or empty when per-category columns are off.
    std::vector<int> zColumns;
    if (options.perCategory)
        for (int c = 0; c < FantasyCategoryCount; ++c)
            if (plan.rated[c]) zColumns.push_back(c);

    // The new field order is the original fields, Z, one zTitle per entry of zColumns, then GW and
    // wZ; each row below appends cells in exactly this order.
    QStringList names = rows.fieldNames();
    names << QStringLiteral("Z");
    for (int c : zColumns) names << zTitle(c);
    names << QStringLiteral("GW") << QStringLiteral("wZ");

    std::vector<std::vector<Value>> table;
    table.reserve(rows.rowCount());
    for (int r = 0; r < rows.rowCount(); ++r) {
        std::vector<Value> row = rows.row(r);
        // Column 0 holds the player id that both score sets are keyed by; column 2 holds the team
        // key matching weekGames's keys.
        const qint64 player = rows.value(r, 0).toInt();
        const FantasyPlayerZ z = scores.of(player);
        row.emplace_back(z.total);
        for (int c : zColumns) row.emplace_back(z.z[c]);
        // QHash::value gives 0 for a team with no games that week.
        const int games = week.value(rows.value(r, 2).toString());
        row.emplace_back(games);
        // wZ is the per-game Z times the week's games, e.g. a per-game Z of 1.5 with 3 games gives
        // 4.5.
        row.emplace_back(perGame.of(player).total * games);
        table.push_back(std::move(row));
    }
    // Replaces the caller's rows, so the original fields, formats and values are gone unless the
    // layout reapplies them.
    rows = ResultSet(names, std::move(table));

    // Inserted in ascending category order, matching the order of the z fields in names.
    for (int k : zColumns) layout.insertBeforeWeek(zTitle(k), layout.categoryWidth, kScoreFormat);
    layout.applyTo(rows);
}

} // namespace zorvex
