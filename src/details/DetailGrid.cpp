#include "details/DetailGrid.h"

namespace zorvex {

GridStyle DetailGrid::style(const QColor& fixedColor)
{
    GridStyle s;
    // An 18-pixel row and its line: the windows are sized by 19 pixels a row, so the rows fill
    // the grids and the last one, when scrolled to, leaves none cut at the top.
    s.rowHeight = 19;
    s.fontPixelSize = 14;
    s.fixedColor = fixedColor.isValid() ? fixedColor : GridColors::kStripGrey;
    s.titleRowHeight = 25;
    s.verticalScrollBar = false;
    s.horizontalScrollBar = false;
    s.flat = true;
    s.indicatorWidth = 12;
    return s;
}

} // namespace zorvex
