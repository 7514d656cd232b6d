/*
 * Shrinks a cell's font until its display text fits the cell's width. initStyleOption runs for
 * each painted cell and, when the cell shows text, replaces the style option's font with
 * fittedFont's result for that text and the cell rectangle's width.
 */
#include "grid/FittingDelegate.h"

#include <QFontInfo>
#include <QFontMetrics>

namespace zorvex {

QFont FittingDelegate::fittedFont(const QFont& font, const QString& text, int cellWidth)
{
    const int room = cellWidth - 2 * kTextMargin;
    // Texts that already fit, and empty texts, keep the grid's font unchanged.
    if (text.isEmpty() || QFontMetrics(font).horizontalAdvance(text) <= room) return font;
    const int designed = font.pixelSize() > 0 ? font.pixelSize() : QFontInfo(font).pixelSize();
    QFont fitted = font;
    // Steps down one pixel at a time to three quarters of the size, rounded up: 16 px tries 15
    // down to 12. When no size fits, the smallest size tried is returned.
    for (int size = designed - 1; size >= (designed * 3 + 3) / 4; --size) {
        fitted.setPixelSize(size);
        if (QFontMetrics(fitted).horizontalAdvance(text) <= room) break;
    }
    return fitted;
}

void FittingDelegate::initStyleOption(QStyleOptionViewItem* option, const QModelIndex& index) const
{
    QStyledItemDelegate::initStyleOption(option, index);
    if (option->features & QStyleOptionViewItem::HasDisplay)
        option->font = fittedFont(option->font, option->text, option->rect.width());
}

} // namespace zorvex
