#pragma once

#include <QColor>
#include <functional>
#include <optional>

namespace zorvex {

class ResultSet;

// What a view's rule says about one cell; unset parts keep the grid's own look.
struct CellStyle {
    std::optional<QColor> background;
    std::optional<QColor> foreground;
    std::optional<bool> bold;
};

// A view's rule for the cells of its grid: a pure function of the result set, the row (in the
// current order) and the column. It must not query the database: it runs while the grid paints.
using CellRule = std::function<CellStyle(const ResultSet& rows, int row, int column)>;

} // namespace zorvex
