#pragma once

#include <QColor>

namespace zorvex {

// The colours of the league's teams, shared by the drawn logos and the demo's portraits.
class TeamColours {
public:
    // The colour of team number index among count teams: hues spread evenly round the circle,
    // neighbours alternating in lightness, so no two teams of a league share a colour.
    static QColor color(int index, int count);
    // Black or white, whichever reads better on the colour.
    static QColor textColor(const QColor& background);
};

} // namespace zorvex
