/*
 * Gives a chart the shared look: the background brush, square corners, the title font family, and
 * dotted grid lines. The title keeps the chart's own font size and weight, and only axes present
 * at call time are changed.
 */
#include "settings/ChartLook.h"

#include <QAbstractAxis>
#include <QChart>
#include <QPen>

namespace zorvex::ChartLook {

void apply(QChart* chart)
{
    chart->setBackgroundBrush(kBackground);
    chart->setBackgroundRoundness(0);
    QFont title = chart->titleFont();
    title.setFamily(kTitleFamily);
    chart->setTitleFont(title);
    for (QAbstractAxis* axis : chart->axes()) {
        QPen grid = axis->gridLinePen();
        grid.setStyle(Qt::DotLine);
        axis->setGridLinePen(grid);
    }
}

} // namespace zorvex::ChartLook
