#pragma once

#include "grid/FittingDelegate.h"
#include <functional>

namespace zorvex {

class LogoLists;

// Draws the cells as usual, then the team logo of the row over the leading blanks of the "c2"
// column, from the 24-pixel list of the league that leagueName() names at paint time.
// One delegate may serve several grids.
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
