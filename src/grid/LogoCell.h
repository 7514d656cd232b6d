#pragma once

#include <QPoint>
#include <QRect>
#include <optional>

namespace zorvex {

class ResultSet;

// Which cells carry a team logo: those of the column named "c2" (the team name behind seven
// blanks), with the logo of the row's BTADR drawn over the blanks.
class LogoCell {
public:
    // The team key whose logo the cell shows; nothing for other columns, an empty result set
    // or a row without a team key.
    static std::optional<int> teamKey(const ResultSet& rows, int row, int column);
    // Where the 24-pixel logo goes in the cell.
    static QPoint logoPosition(const QRect& cell) { return cell.topLeft() + QPoint(2, 0); }
};

} // namespace zorvex
