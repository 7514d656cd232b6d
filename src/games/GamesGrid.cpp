/*
 * Gives the games grids one style and one way to make captions: style builds a fresh GridStyle on
 * each call, and label makes a QLabel owned by its parent.
 */
#include "games/GamesGrid.h"

#include "grid/GridColors.h"

#include <QLabel>

namespace zorvex {

GridStyle GamesGrid::style()
{
    GridStyle s;
    s.rowHeight = 18;
    s.fontPixelSize = 13;
    s.titleRowHeight = 22;
    s.fixedColor = GridColors::kListFixed;
    s.wholeRowSelection = true;
    s.flat = true;
    s.verticalScrollBar = true;
    s.horizontalScrollBar = false;
    return s;
}

QLabel* GamesGrid::label(QWidget* parent, const QString& name, const QString& text, int x, int y, int width,
                         bool bold)
{
    auto* l = new QLabel(text, parent);
    l->setObjectName(name);
    QFont font = l->font();
    font.setBold(bold);
    l->setFont(font);
    // Always 18 pixels high, one grid row.
    l->setGeometry(x, y, width, 18);
    return l;
}

} // namespace zorvex
