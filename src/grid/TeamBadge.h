#pragma once

#include <QColor>
#include <QPixmap>
#include <QSize>
#include <QString>

namespace zorvex {

// The drawn team logos: the team's code on the team's colour (see TeamColours).
class TeamBadge {
public:
    // A badge of the given size; the large ones carry the team name under the code.
    static QPixmap draw(const QString& code, const QString& teamName, const QColor& color, QSize size);
};

} // namespace zorvex
