/*
 * Builds a rated roster's one-line summary from the pass's rows. The constructor picks the shown
 * categories from the plan and sums games, minutes, each category, PFM and optionally Z over every
 * row. It turns percentage sums of made shots back into percentages and averages as the base
 * requires. Each figure is then formatted with text. values_ holds games and minutes first, then
 * one entry per label in labels_; valueOf, row, columnSpec, widths and markers all depend on that
 * pairing.
 */
#include "models/FantasySummary.h"

#include "models/FantasyRosterLines.h"

#include <cmath>

namespace zorvex {

namespace {

// A category counts as a percentage when its display expression contains "100*".
bool isPercentage(int position) { return fantasyCategories()[position].display.contains(QLatin1String("100*")); }

bool isMarked(int position)
{
    const QString& display = fantasyCategories()[position].display;
    // Marked columns are the percentages plus categories whose display mentions STL or BLK;
    // markers colours them.
    return isPercentage(position) || display.contains(QLatin1String("(STL)")) || display.contains(QLatin1String("(BLK)"));
}

// Fields 0 to 5 are the fixed player fields, so the first shown category is field 6.
constexpr int kFirstCategoryField = 6;

} // namespace

FantasySummary::FantasySummary(const FantasyPlan& plan, FantasyBase base, const ResultSet& rows, const QString& caption,
                               bool withZ)
{
    const auto parts = FantasyRosterLines::summaryCaption(caption);
    teamName_ = parts.name;
    tag_ = parts.tag;
    for (int i = 0; i < FantasyCategoryCount; ++i)
        if (plan.shown[i]) {
            shown_.push_back(i);
            labels_ << fantasyCategories()[i].label;
        }
    labels_ << QStringLiteral("PFM");
    if (withZ) labels_ << QStringLiteral("Z");

    const int players = rows.rowCount();
    const int count = int(shown_.size());
    // PFM sits right after the last shown category, and Z, when present, right after PFM.
    const int ratingField = kFirstCategoryField + count;
    double games = 0, minutes = 0, rating = 0, z = 0;
    std::vector<double> totals(count, 0.0);
    for (int r = 0; r < players; ++r) {
        games += rows.value(r, 4).toDouble();
        minutes += rows.value(r, 5).toDouble();
        for (int k = 0; k < count; ++k) {
            // For a percentage the code relies on the field and shown_ entry just before it being
            // that shot's attempts, e.g. 45.0% on 10 attempts adds 4.5 made.
            const double value = rows.value(r, kFirstCategoryField + k).toDouble();
            // A percentage adds its made shots in the unit of the attempts column before it.
            totals[k] += isPercentage(shown_[k]) ? value / 100 * rows.value(r, kFirstCategoryField + k - 1).toDouble()
                                                 : value;
        }
        rating += rows.value(r, ratingField).toDouble();
        if (withZ) z += rows.value(r, ratingField + 1).toDouble();
    }
    // Only games, minutes and category totals are divided here; PFM and Z are averaged below under
    // every base.
    if (base == FantasyBase::PerGame && players > 0) {
        games /= players;
        minutes /= players;
        for (double& total : totals) total /= players;
    }
    for (int k = 0; k < count; ++k) {
        if (!isPercentage(shown_[k])) continue;
        // A team without attempts has no percentage to speak of: 0 rather than a division by zero.
        const double attempts = totals[k - 1];
        // Made over attempts, e.g. 45 made on 100 attempts gives 45.0; dividing both by players
        // under per-game leaves the ratio unchanged.
        totals[k] = attempts != 0 ? 100 * totals[k] / attempts : 0;
    }
    if (players > 0) {
        rating /= players;
        z /= players;
    }

    // The season-total (Summary) base shows whole numbers, the others one decimal; percentages and
    // PFM always get one decimal and Z two.
    const int whole = base == FantasyBase::Summary ? 0 : 1;
    values_ << text(games, whole) << text(minutes, whole);
    for (int k = 0; k < count; ++k) values_ << text(totals[k], isPercentage(shown_[k]) ? 1 : whole);
    values_ << text(rating, 1);
    if (withZ) values_ << text(z, 2);
}

QString FantasySummary::text(double value, int decimals)
{
    const double scale = std::pow(10.0, decimals);
    // nearbyint rounds an exact half to the even neighbour.
    const double rounded = std::nearbyint(value * scale) / scale;
    // Comparing with 0 turns a rounded -0.0 into 0.0, so a tiny negative shows as 0.00 rather than
    // -0.00; width 2 right-aligns short figures.
    return QStringLiteral("%1").arg(rounded == 0 ? 0.0 : rounded, 2, 'f', decimals);
}

QString FantasySummary::valueOf(const QString& label) const
{
    const int index = int(labels_.indexOf(label));
    // The offset of 2 skips games and minutes, which come before the first labelled value.
    return index < 0 ? QString() : values_.value(2 + index);
}

ResultSet FantasySummary::row() const
{
    // Fields are team, league, GMS, MNS and the labels; cells are the two names followed by
    // values_, so both lists have 4 + labels entries.
    QStringList fields{QStringLiteral("TeamName"), QStringLiteral("League"), QStringLiteral("GMS"), QStringLiteral("MNS")};
    fields << labels_;
    std::vector<Value> cells{Value(teamName_), Value(tag_)};
    for (const QString& value : values_) cells.emplace_back(value);
    return ResultSet(fields, {cells});
}

QString FantasySummary::columnSpec() const
{
    return QStringLiteral("User Team<<<!League<<<!GP!Min!") + labels_.join(QLatin1Char('!')) + QLatin1Char('!');
}

std::vector<int> FantasySummary::widths(int playerWidth, int categoryWidth) const
{
    // Fixed widths for team, league, games and minutes, followed by one categoryWidth per label.
    std::vector<int> widths{121, playerWidth - 14, 35, 35};
    widths.insert(widths.end(), labels_.size(), categoryWidth);
    return widths;
}

std::vector<QString> FantasySummary::markers() const
{
    // The first four columns and the PFM and Z columns stay unmarked; category k sits at column 4
    // + k.
    std::vector<QString> markers(4 + labels_.size());
    for (int k = 0; k < int(shown_.size()); ++k)
        if (isMarked(shown_[k])) markers[4 + k] = QStringLiteral("$EBECF1");
    return markers;
}

} // namespace zorvex
