#pragma once

#include "grid/GridStyle.h"

#include <QRect>
#include <QString>
#include <memory>

class QTableView;
class QWidget;

namespace zorvex {

class ResultSet;
class ResultSetModel;

// The grids of the detail windows: a table view and its model, both owned by the window panel.
class DetailGrid {
public:
    // The usual look of a detail window's grid: white, the fixed colour of the season context,
    // flat, rows 18 pixels, 14-pixel fonts, indicator column, no scroll bars, whole-row
    // selection. The title row is as high as the title strip laid over it.
    static GridStyle style(const QColor& fixedColor);

    static QTableView* create(QWidget* parent, const QString& name, const QRect& geometry, const GridStyle& style);
    static ResultSetModel* model(QTableView* grid);
    // Puts the rows into the grid's model (an empty result set for nothing).
    static std::shared_ptr<ResultSet> show(QTableView* grid, ResultSet rows);
};

} // namespace zorvex
