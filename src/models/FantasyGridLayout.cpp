/*
 * Lays out the fantasy player grid. fantasyGridLayout() builds parallel lists of widths, display
 * formats and colour markers, plus a "!"-separated column spec. The columns are six fixed ones,
 * then one per shown category, then PFM, then Z, GW and wZ when asked. insertBeforeWeek() adds a
 * column just before GW and wZ. applyTo() sets formats and markers on a result set by field
 * position, so all the lists must keep the same length and column order.
 */
#include "models/FantasyGridLayout.h"

#include "data/ResultSet.h"

#include <cmath>
#include <utility>

namespace zorvex {

namespace {

const QString kMarkedColour = QStringLiteral("$EBECF1");
const QString kOneDecimal = QStringLiteral("#0.0");

// A category's column gets the marker colour when its display text contains "100*", "(STL)" or
// "(BLK)".
bool isMarked(const QString& display)
{
    return display.contains(QLatin1String("100*")) || display.contains(QLatin1String("(STL)")) ||
           display.contains(QLatin1String("(BLK)"));
}

} // namespace

FantasyGridLayout fantasyGridLayout(const FantasyPlan& plan, FantasyBase base, int gridWidth, bool withZ)
{
    const auto& categories = fantasyCategories();
    // The number of columns that share the spare width: the shown categories, PFM, and the three Z
    // columns when withZ is set. For example, 9 shown categories with Z give 13.
    const int sharing = plan.shownCount + 1 + (withZ ? 3 : 0);
    const int spare = gridWidth - 286;
    FantasyGridLayout layout;
    // Halves round to even, as the grid's own arithmetic did.
    layout.categoryWidth = int(std::nearbyint(double(spare) / sharing)) - 1;
    const int c = layout.categoryWidth;

    layout.widths = {0, 75, 70, 35, 35, 35};
    // Column 5 gets one decimal unless the base is Summary.
    layout.formats = {{}, {}, {}, {}, {}, base == FantasyBase::Summary ? QString() : kOneDecimal};
    layout.markers.assign(6, {});
    layout.columnSpec = QStringLiteral("xxx!Player<<<!Team<<<!P!GP!Min!");
    for (int i = 0; i < FantasyCategoryCount; ++i) {
        if (!plan.shown[i]) continue;
        const QString& display = categories[i].display;
        const bool percentage = display.contains(QLatin1String("100*"));
        layout.widths.push_back(c);
        // On the Summary base, categories show whole numbers, except percentages, which keep one
        // decimal.
        layout.formats.push_back(base == FantasyBase::Summary && !percentage ? QStringLiteral("#0") : kOneDecimal);
        layout.markers.push_back(isMarked(display) ? kMarkedColour : QString());
        layout.columnSpec += categories[i].label + "!";
    }
    layout.widths.push_back(c);
    layout.formats.push_back(kOneDecimal);
    layout.markers.push_back({});
    layout.columnSpec += QStringLiteral("PFM!");
    if (withZ) {
        for (const auto& [title, format] : {std::pair{"Z", "#0.00"}, {"GW", "#0"}, {"wZ", "#0.00"}}) {
            layout.widths.push_back(c);
            layout.formats.push_back(QString::fromLatin1(format));
            layout.markers.push_back({});
            layout.columnSpec += QString::fromLatin1(title) + "!";
        }
    }
    // The player column takes what the shared columns leave, so that the columns fill the grid.
    layout.widths[1] = 75 + spare - (c + 1) * sharing + 1;
    return layout;
}

void FantasyGridLayout::insertBeforeWeek(const QString& title, int width, const QString& format)
{
    const QString week = QStringLiteral("GW!wZ!");
    // The method acts only on a layout built with the Z columns, whose spec ends in "GW!wZ!".
    // Position size-2 is where GW sits, so the new column goes between the columns before it and
    // GW.
    if (!columnSpec.endsWith(week) || widths.size() < 2) return;
    const auto at = std::ptrdiff_t(widths.size() - 2);
    widths.insert(widths.begin() + at, width);
    formats.insert(formats.begin() + at, format);
    markers.insert(markers.begin() + at, QString());
    // The title goes into the spec just before "GW!wZ!", keeping the spec in the same order as the
    // lists.
    columnSpec.insert(columnSpec.size() - week.size(), title + "!");
}

void FantasyGridLayout::applyTo(ResultSet& rows) const
{
    // The loop stops at the shorter of the field count and the list length. An empty format or
    // marker leaves that field as it was.
    for (int f = 0; f < rows.fieldCount() && f < int(formats.size()); ++f) {
        if (!formats[f].isEmpty()) rows.setDisplayFormat(f, formats[f]);
        if (!markers[f].isEmpty()) rows.setColorMarker(f, markers[f]);
    }
}

} // namespace zorvex
