#pragma once

#include "grid/GridStyle.h"

namespace zorvex {

// The grids of the detail windows.
class DetailGrid {
public:
    // Title-strip slots: the upper grid of the window in slot n decorates slot kUpperSlots + n,
    // its lower grid kLowerSlots + n.
    static constexpr int kUpperSlots = 50;
    static constexpr int kLowerSlots = 70;

    // The usual look of a detail window's grid: white, the fixed colour of the season context,
    // flat, rows 18 pixels, 14-pixel fonts, indicator column, no scroll bars, whole-row
    // selection. The title row is as high as the title strip laid over it.
    static GridStyle style(const QColor& fixedColor);
};

} // namespace zorvex
