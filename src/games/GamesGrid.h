#pragma once

#include "grid/GridStyle.h"

class QLabel;
class QTableView;
class QWidget;

namespace zorvex {

class ResultSetModel;

// The look shared by the games grids: flat, whole rows selected, rows of 17 pixels plus
// their line, the fixed colour of the lists.
class GamesGrid {
public:
    static GridStyle style();
    static QLabel* label(QWidget* parent, const QString& name, const QString& text, int x, int y, int width,
                         bool bold = false);
};

} // namespace zorvex
