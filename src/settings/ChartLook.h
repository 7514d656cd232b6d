#pragma once

#include <QColor>
#include <QString>

class QChart;

namespace zorvex {

// The look the appearance settings give the two game-to-game charts, the player chart (PlCh)
// and the team chart (LACh): a light grey background, the title in "Bell MT", dotted grid
// lines on the left and bottom axes, and the marks of the values on white.
namespace ChartLook {
inline const QColor kBackground = QColor(0xF4, 0xF4, 0xF4);
inline const QColor kMarkBackground = QColor(255, 255, 255);
inline const QString kTitleFamily = QStringLiteral("Bell MT");

// Applies the background, title font and grid lines; the chart's axes must be added already.
void apply(QChart* chart);
} // namespace ChartLook

} // namespace zorvex
