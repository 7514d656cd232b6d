#include "details/BoxScoreLayout.h"

namespace zorvex {

BoxScoreLayout BoxScoreLayout::compute(int homeRows, int awayRows)
{
    BoxScoreLayout l;
    l.homePlayers = QRect(kGridLeft, kGridTop, kGridWidth, playerGridHeight(homeRows));
    const int totalsWidth = l.homePlayers.x() + l.homePlayers.width() - kTotalsLeft;
    // The home totals hang one pixel into the foot of the home players.
    l.homeTotals = QRect(kTotalsLeft, l.homePlayers.y() + l.homePlayers.height() - 1, totalsWidth, kTotalsHeight);
    l.homePercentages = QPoint(kPercentagesLeft, l.homeTotals.y() + l.homeTotals.height() - 2);

    const int awayTop = l.homePlayers.y() + l.homePlayers.height() + 75;
    l.awayPlayers = QRect(l.homePlayers.x(), awayTop, l.homePlayers.width(), playerGridHeight(awayRows));
    // The away block mirrors the home one: totals directly above the away players.
    l.awayTotals = QRect(l.homeTotals.x(), awayTop - 21, l.homeTotals.width(), kTotalsHeight);
    l.awayPercentages = QPoint(l.homePercentages.x(), l.awayTotals.y() - 17);

    const int height = l.awayPlayers.y() + l.awayPlayers.height() + 15;
    l.window = QRect(511, 27, l.homePlayers.width() + 17, height);
    l.profileHint = QPoint(335, height - 16);
    return l;
}

} // namespace zorvex
