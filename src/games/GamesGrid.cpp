#include "games/GamesGrid.h"

#include "data/ResultSet.h"
#include "grid/GridColors.h"
#include "grid/GridView.h"
#include "grid/ResultSetModel.h"

#include <QLabel>
#include <QTableView>

namespace zorvex {

GridStyle GamesGrid::style()
{
    GridStyle s;
    s.rowHeight = 18;
    s.fontPixelSize = 13;
    s.titleRowHeight = 22;
    s.fixedColor = GridColors::fromBgrValue(14604248);
    s.wholeRowSelection = true;
    s.flat = true;
    s.verticalScrollBar = true;
    s.horizontalScrollBar = false;
    return s;
}

QTableView* GamesGrid::make(QWidget* parent, const QString& gridName, const QString& dataSourceName,
                            ResultSetModel** model)
{
    auto* grid = new QTableView(parent);
    grid->setObjectName(gridName);
    auto* m = new ResultSetModel(grid);
    m->setObjectName(dataSourceName);
    m->setResultSet(std::make_shared<ResultSet>());
    GridView::attach(grid, m);
    GridView::applyStyle(grid, style());
    *model = m;
    return grid;
}

QLabel* GamesGrid::label(QWidget* parent, const QString& name, const QString& text, int x, int y, int width,
                         bool bold)
{
    auto* l = new QLabel(text, parent);
    l->setObjectName(name);
    QFont font = l->font();
    font.setBold(bold);
    l->setFont(font);
    l->setGeometry(x, y, width, 18);
    return l;
}

} // namespace zorvex
