#include "details/DetailGrid.h"

#include "data/ResultSet.h"
#include "grid/GridView.h"
#include "grid/ResultSetModel.h"

#include <QTableView>

namespace zorvex {

GridStyle DetailGrid::style(const QColor& fixedColor)
{
    GridStyle s;
    s.rowHeight = 18;
    s.fontPixelSize = 14;
    s.fixedColor = fixedColor.isValid() ? fixedColor : GridColors::kStripGrey;
    s.titleRowHeight = 25;
    s.verticalScrollBar = false;
    s.horizontalScrollBar = false;
    s.flat = true;
    s.indicatorWidth = 12;
    return s;
}

QTableView* DetailGrid::create(QWidget* parent, const QString& name, const QRect& geometry, const GridStyle& style)
{
    auto* grid = new QTableView(parent);
    grid->setObjectName(name);
    auto* model = new ResultSetModel(grid);
    model->setResultSet(std::make_shared<ResultSet>());
    GridView::attach(grid, model);
    GridView::applyStyle(grid, style);
    grid->setGeometry(geometry);
    return grid;
}

ResultSetModel* DetailGrid::model(QTableView* grid)
{
    return grid ? qobject_cast<ResultSetModel*>(grid->model()) : nullptr;
}

std::shared_ptr<ResultSet> DetailGrid::show(QTableView* grid, ResultSet rows)
{
    auto shared = std::make_shared<ResultSet>(std::move(rows));
    if (ResultSetModel* m = model(grid)) m->setResultSet(shared);
    return shared;
}

} // namespace zorvex
