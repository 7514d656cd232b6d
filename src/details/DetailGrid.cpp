#include "details/DetailGrid.h"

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

} // namespace zorvex
