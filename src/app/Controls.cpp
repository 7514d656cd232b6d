/*
 * Creates labels and buttons placed by pixel on a parent, and shrinks a label's font until its
 * text fits a width.
 */
#include "app/Controls.h"

#include <QFontInfo>
#include <QFontMetrics>
#include <QLabel>
#include <QPushButton>
#include <algorithm>

namespace zorvex::Controls {

QLabel* label(QWidget* parent, const QString& name, const QString& text, const QRect& geometry, bool bold)
{
    auto* l = new QLabel(text, parent);
    if (!name.isEmpty()) l->setObjectName(name);
    QFont font = l->font();
    font.setBold(bold);
    l->setFont(font);
    l->setGeometry(geometry);
    return l;
}

QPushButton* button(QWidget* parent, const QString& name, const QString& text, const QRect& geometry)
{
    auto* b = new QPushButton(text, parent);
    b->setObjectName(name);
    b->setGeometry(geometry);
    return b;
}

void fitWidth(QLabel* label, int width)
{
    QFont font = label->font();
    // A font sized in points reports a pixel size of -1, so the size comes from QFontInfo and is
    // then fixed in pixels for the loop.
    int size = font.pixelSize() > 0 ? font.pixelSize() : QFontInfo(font).pixelSize();
    font.setPixelSize(size);
    while (size > 7 && QFontMetrics(font).horizontalAdvance(label->text()) > width - 2) font.setPixelSize(--size);
    label->setFont(font);
    // The 2 spare pixels match the margin the loop allows; a text still too wide at 7 pixels
    // leaves the label at `width`.
    label->resize(std::min(width, QFontMetrics(font).horizontalAdvance(label->text()) + 2), label->height());
}

} // namespace zorvex::Controls
