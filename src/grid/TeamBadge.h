#pragma once

#include <QColor>
#include <QPixmap>
#include <QSize>
#include <QString>

namespace zorvex {

// The drawn team logos: the team's code on the team's colour.
class TeamBadge {
public:
    // The colour of team number index among count teams: hues spread evenly round the circle,
    // neighbours alternating in lightness, so no two teams of a league share a colour.
    static QColor color(int index, int count);
    // Black or white, whichever reads better on the colour.
    static QColor textColor(const QColor& background);
    // A badge of the given size; the large ones carry the team name under the code.
    static QPixmap draw(const QString& code, const QString& teamName, const QColor& color, QSize size);
};

} // namespace zorvex
