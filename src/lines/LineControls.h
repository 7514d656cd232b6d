#pragma once

#include "grid/GridStyle.h"

#include <QString>
#include <QStringList>

class QComboBox;
class QLabel;
class QTableView;
class QWidget;

namespace zorvex {

class ViewHost;

// The controls the analytics pages share: a drop-down list under its caption, the legend
// under a grid, the look of their grids.
namespace LineControls {

// A drop-down list named name at (x, y + 18) with its caption above it at (x, y).
QComboBox* chooser(QWidget* parent, const QString& name, const QString& caption, int x, int y, int width);
// A fixed drop-down list under its caption, filled by the shell at start-up.
QComboBox* fixedChooser(ViewHost& host, QWidget* parent, const QString& name, const QString& caption, int x, int y,
                        int width);
// Lines of small text at (x, y), one under the other.
QLabel* legend(QWidget* parent, const QString& name, const QStringList& lines, int x, int y, int width);
// The look of the analytics grids: flat, whole rows, 17-pixel rows, the fixed colour of the lists.
GridStyle gridStyle();

} // namespace LineControls

} // namespace zorvex
