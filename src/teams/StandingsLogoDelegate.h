#pragma once

#include "grid/FittingDelegate.h"
#include <functional>

namespace zorvex {

class LogoLists;

// Draws the standings cells as usual, then the team logo of the row over the leading blanks
// of the column named "Team", 3 pixels in from the left and 2 above the cell's top.
class StandingsLogoDelegate : public FittingDelegate {
    Q_OBJECT
public:
    StandingsLogoDelegate(const LogoLists* logos, std::function<QString()> leagueName, QObject* parent = nullptr);

    void paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const override;

    static QPoint logoPosition(const QRect& cell) { return cell.topLeft() + QPoint(3, -2); }

private:
    const LogoLists* logos_;
    std::function<QString()> leagueName_;
};

} // namespace zorvex
