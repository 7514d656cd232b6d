#pragma once

#include <QStyledItemDelegate>

namespace zorvex {

// Draws a cell's text in the grid's font, or, when the text is wider than its cell, in the
// largest smaller size of that font in which it fits (not below three quarters of the size).
class FittingDelegate : public QStyledItemDelegate {
    Q_OBJECT
public:
    using QStyledItemDelegate::QStyledItemDelegate;

    // Pixels a cell keeps free on each side of its text.
    static constexpr int kTextMargin = 3;  // as the style keeps it

    // The font `text` is drawn with in a cell `cellWidth` pixels wide.
    static QFont fittedFont(const QFont& font, const QString& text, int cellWidth);

protected:
    void initStyleOption(QStyleOptionViewItem* option, const QModelIndex& index) const override;
};

} // namespace zorvex
