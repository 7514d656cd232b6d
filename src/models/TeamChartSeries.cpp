/*
 * Turns a team's game rows into chart points. of walks the rows from last to first and computes
 * each value from the points and line columns chosen by total and relative, then labels it.
 * titleFor and markText give the texts around the chart.
 */
#include "models/TeamChartSeries.h"

#include "data/ResultSet.h"

#include <QDate>

namespace zorvex {

namespace {
constexpr int kHandicap = 1, kLineTotal = 2, kOwn = 3, kOpponentPoints = 4, kOpponent = 5, kDate = 6;
} // namespace

QString TeamChartSeries::titleFor(const QString& team)
{
    return QStringLiteral("<-------") + team + QStringLiteral("-------|");
}

QString TeamChartSeries::markText(const Point& point)
{
    // 'g' with six significant digits prints 12 rather than 12.000000.
    return point.label + QLatin1Char('\n') + QString::number(point.y, 'g', 6);
}

TeamChartSeries TeamChartSeries::of(const ResultSet& rows, bool total, bool relative, const QString& team)
{
    TeamChartSeries chart;
    chart.title = titleFor(team);
    int k = 0;
    // Rows come ordered by game key, so the last row becomes x = 1.
    for (int row = rows.rowCount() - 1; row >= 0; --row) {
        ++k;
        const double own = rows.value(row, kOwn).toDouble();
        const double other = rows.value(row, kOpponentPoints).toDouble();
        const double line = rows.value(row, total ? kLineTotal : kHandicap).toDouble();
        double y = total ? own + other : own - other;
        // A 105-100 game with a handicap of -3.5 gives 5 - 3.5 = 1.5, a cover; 190 points against
        // a total of 200.5 give -10.5.
        if (relative) y += total ? -line : line;
        const QString label = rows.value(row, kDate).toDate().toString(QStringLiteral("dd.MM.yyyy"))
            + QLatin1Char('\n') + rows.value(row, kOpponent).toString() + QLatin1Char('[') + QString::number(line)
            + QLatin1Char(']');
        chart.values.append({double(k), y, label});
        if (!total && relative) chart.zeroLine.append(QPointF(k, 0));
    }
    return chart;
}

} // namespace zorvex
