#pragma once

#include <QRect>

namespace zorvex {

// Where the parts of a box score window go; everything below the home players depends on the
// number of player rows of each team.
struct BoxScoreLayout {
    QRect homePlayers;
    QRect homeTotals;
    QPoint homePercentages;
    QRect awayPlayers;
    QRect awayTotals;
    QPoint awayPercentages;
    QRect window;        // in the main window
    QPoint profileHint;  // "*Double click to get Profile!"

    static constexpr int kGridLeft = 8;
    static constexpr int kGridTop = 60;
    static constexpr int kGridWidth = 490;
    static constexpr int kTotalsLeft = 108;
    static constexpr int kTotalsHeight = 22;
    static constexpr int kPercentagesLeft = 151;

    // 19 pixels per player row and 26 for the title row and the edges: 13 rows make 273.
    static int playerGridHeight(int rows) { return 19 * rows + 26; }
    static BoxScoreLayout compute(int homeRows, int awayRows);
};

} // namespace zorvex
