#pragma once

#include <QPoint>
#include <QRect>
#include <QSize>
#include <QString>
#include <optional>

namespace zorvex {

class ResultSet;

// Which cells carry a team logo: those of the column named "c2" (the team name behind seven
// blanks), with the logo of the row's BTADR at the left of the cell and the name beside it.
class LogoCell {
public:
    // The team key whose logo the cell shows; nothing for other columns, an empty result set
    // or a row without a team key.
    static std::optional<int> teamKey(const ResultSet& rows, int row, int column);
    // Where the 24-pixel logo goes in the cell.
    static QPoint logoPosition(const QRect& cell) { return cell.topLeft() + QPoint(2, 0); }
    // The logo's place in the cell: at the left, no taller than the row (scaled down to fit,
    // keeping its shape), in the middle of the row's height.
    static QRect logoRect(const QRect& cell, const QSize& logo);
    // Where the name starts: a few pixels right of the logo.
    static int textLeft(const QRect& logo) { return logo.right() + 1 + kGap; }
    // The name as shown beside the logo: without the blanks that make room for it in the data.
    static QString shownText(const QString& text);

    static constexpr int kGap = 4;
};

} // namespace zorvex
