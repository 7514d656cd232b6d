#pragma once

#include "grid/GridColors.h"

#include <QColor>
#include <QString>

namespace zorvex {

// How a view wants its grid to look: rows, font, selection, the fixed (title row and
// indicator) colour, scroll bars. GridView::applyStyle puts it on a QTableView.
struct GridStyle {
    int rowHeight = 18;
    int fontPixelSize = 14;
    bool boldFont = false;
    QString fontFamily = QStringLiteral("MS Sans Serif");
    QColor textColor = QColor(0, 0, 0);
    QColor background = GridColors::kWhite;
    bool wholeRowSelection = true;
    int indicatorWidth = 12;           // the row-indicator column; 0 leaves it out
    QColor fixedColor = GridColors::kStripGrey;
    int titleRowHeight = 22;           // the grid's own title row; 0 or less collapses it
    bool horizontalScrollBar = false;
    bool verticalScrollBar = true;     // false: never shown
    bool flat = false;                 // no frame around the grid
    bool showLines = true;             // column and row lines

    // The player lists (league player table, team roster): 25-pixel titles, fixed colour kListFixed.
    static GridStyle playerList(int rowHeight, int fontPixelSize)
    {
        GridStyle style;
        style.rowHeight = rowHeight;
        style.fontPixelSize = fontPixelSize;
        style.titleRowHeight = 25;
        style.fixedColor = GridColors::kListFixed;
        return style;
    }
    // The statistics lists (player averages, game logs, splits): 18-pixel rows, 22-pixel titles.
    static GridStyle statsList()
    {
        GridStyle style = playerList(18, 13);
        style.titleRowHeight = 22;
        return style;
    }
};

} // namespace zorvex
