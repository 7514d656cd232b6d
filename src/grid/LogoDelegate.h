#pragma once

#include "grid/FittingDelegate.h"
#include <functional>

namespace zorvex {

class LogoLists;

// Draws the cells as usual; in the "c2" column the team logo of the row at the left of the cell
// (no taller than the row), from the 24-pixel list of the league that leagueName() names at
// paint time, and the team name beside it. One delegate may serve several grids.
class LogoDelegate : public FittingDelegate {
    Q_OBJECT
public:
    LogoDelegate(const LogoLists* logos, std::function<QString()> leagueName, QObject* parent = nullptr);

    void paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const override;

private:
    const LogoLists* logos_;
    std::function<QString()> leagueName_;
};

} // namespace zorvex
