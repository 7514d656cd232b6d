/*
 * Draws a team badge pixmap: a rounded rectangle in the team colour with a darker edge and the
 * bold code on it, and on badges at least 48 pixels tall the team name, elided, under the code.
 * The code's font starts at three eighths of the height and shrinks until the code fits or reaches
 * six pixels.
 */
#include "grid/TeamBadge.h"

#include "colours/TeamColours.h"

#include <QFont>
#include <QFontMetrics>
#include <QPainter>

namespace zorvex {

QPixmap TeamBadge::draw(const QString& code, const QString& teamName, const QColor& color, QSize size)
{
    QPixmap pixmap(size);
    pixmap.fill(Qt::transparent);
    QPainter p(&pixmap);
    p.setRenderHint(QPainter::Antialiasing);
    p.setRenderHint(QPainter::TextAntialiasing);

    // The half-pixel inset puts the one-pixel pen on whole pixels and keeps the edge inside the
    // pixmap.
    const QRectF body = QRectF(0.5, 0.5, size.width() - 1.0, size.height() - 1.0);
    // A corner radius of a sixth of the shorter side: 4 for 24 x 24, about 10.7 for 80 x 64.
    const qreal radius = qMin(size.width(), size.height()) / 6.0;
    p.setPen(QPen(color.darker(160), 1));
    p.setBrush(color);
    p.drawRoundedRect(body, radius, radius);

    const bool large = size.height() >= 48;
    QFont font(QStringLiteral("DejaVu Sans Condensed"));
    font.setBold(true);
    // Starts at 9 pixels for a 24-pixel badge and 24 pixels for a 64-pixel one.
    font.setPixelSize(size.height() * 3 / 8);
    // Shrink the code until it fits the badge with a pixel to spare on each side.
    while (font.pixelSize() > 6 && QFontMetrics(font).horizontalAdvance(code) > size.width() - 3)
        font.setPixelSize(font.pixelSize() - 1);
    // At the six-pixel floor the loop stops whether or not the code fits.
    p.setFont(font);
    // The text colour is chosen by TeamColours from the fill colour.
    p.setPen(TeamColours::textColor(color));

    if (!large) {
        p.drawText(QRect(QPoint(0, 0), size), Qt::AlignCenter, code);
        return pixmap;
    }
    // For 80 x 64 the code takes the top 40 pixels; the name area starts at y 39, 76 wide and 64 -
    // 40 - 2 = 22 high.
    const QRect codeArea(0, 0, size.width(), size.height() * 5 / 8);
    p.drawText(codeArea, Qt::AlignCenter, code);
    QFont small(QStringLiteral("DejaVu Sans Condensed"));
    // The name font is a sixth of the height, at least 8: 10 pixels for a 64-pixel badge.
    small.setPixelSize(qMax(8, size.height() / 6));
    p.setFont(small);
    const QRect nameArea(2, codeArea.bottom(), size.width() - 4, size.height() - codeArea.height() - 2);
    p.drawText(nameArea, Qt::AlignHCenter | Qt::AlignTop,
               QFontMetrics(small).elidedText(teamName, Qt::ElideRight, nameArea.width()));
    return pixmap;
}

} // namespace zorvex
