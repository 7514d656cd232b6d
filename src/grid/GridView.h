#pragma once

#include "grid/GridStyle.h"

#include <QColor>
#include <QRect>
#include <QString>
#include <memory>
#include <vector>

class QTableView;
class QWidget;

namespace zorvex {

class ResultSet;
class ResultSetModel;

// What a view does to its grid around the presenter: bind the model, apply the look, size the
// columns. A column's width is its text area; the grid line after it takes one more pixel,
// so a column of width w occupies w + 1 pixels, and a hidden column (width 0) only its line.
// The title strip counts columns the same way.
class GridView {
public:
    // The one way a view makes a grid: a table view named gridName with its model (named
    // modelName when given) holding an empty result set, attached and styled, placed at geometry.
    static QTableView* create(QWidget* parent, const QString& gridName, const GridStyle& style,
                              const QRect& geometry = {}, const QString& modelName = {});
    // The model of a grid made by create; nullptr for another grid.
    static ResultSetModel* model(const QTableView* grid);
    // Puts the rows into the grid's model (an empty result set for nothing) and returns them.
    static std::shared_ptr<ResultSet> show(QTableView* grid, ResultSet rows);

    // Sets the model and lets the result set's cursor follow the grid's current row.
    static void attach(QTableView* grid, ResultSetModel* model);
    static void applyStyle(QTableView* grid, const GridStyle& style);
    // The fixed (title row and indicator) colour and the text colour of its captions.
    static void setFixedColor(QTableView* grid, const QColor& fixed, const QColor& text);
    static void setBackground(QTableView* grid, const QColor& background);

    static void setColumnWidth(QTableView* grid, int column, int width);
    static int columnWidth(const QTableView* grid, int column);
    static std::vector<int> columnWidths(const QTableView* grid);
    // Height of the grid's own title row; 0 when it is collapsed.
    static int titleRowHeight(const QTableView* grid);
};

} // namespace zorvex
