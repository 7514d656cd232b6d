#pragma once

#include <QColor>
#include <QString>

class QChart;

namespace zorvex {

// The look the appearance settings give the two game-to-game charts, the player chart (PlCh)
// and the team chart (LACh): a light grey background, the title in "Bell MT" on white, dotted
// grid lines on the left and bottom axes, and the marks of the values on white.
namespace ChartLook {
inline const QColor kBackground = QColor(0xF4, 0xF4, 0xF4);
inline const QColor kTitleBackground = QColor(255, 255, 255);
inline const QColor kMarkBackground = QColor(255, 255, 255);
inline const QString kTitleFamily = QStringLiteral("Bell MT");

// Applies the background, title and grid lines; the chart's title and axes must be set already.
void apply(QChart* chart);
} // namespace ChartLook

} // namespace zorvex
