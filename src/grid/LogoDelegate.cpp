/*
 * Paints cells like FittingDelegate except where LogoCell finds a team key whose logo is in the
 * league's small list; there it draws the cell's background, the logo scaled into the row and the
 * name beside it in the row's text colour. leagueName_ is called at each paint, so a change of
 * league shows on the next repaint without a new delegate.
 */
#include "grid/LogoDelegate.h"

#include "data/ResultSet.h"
#include "grid/LogoCell.h"
#include "grid/LogoLists.h"
#include "grid/ResultSetModel.h"

#include <QApplication>
#include <QFontMetrics>
#include <QPainter>
#include <QStyle>

namespace zorvex {

LogoDelegate::LogoDelegate(const LogoLists* logos, std::function<QString()> leagueName, QObject* parent)
    : FittingDelegate(parent), logos_(logos), leagueName_(std::move(leagueName))
{
}

void LogoDelegate::paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const
{
    const auto* model = qobject_cast<const ResultSetModel*>(index.model());
    const auto key = model && model->resultSet() && logos_
                         ? LogoCell::teamKey(*model->resultSet(), index.row(), index.column())
                         : std::nullopt;
    // No key, a key the list lacks, or no league callback (an empty league name picks the NBA
    // list) all give a null pixmap, and the cell is painted the usual way.
    const QPixmap logo = key ? logos_->small(leagueName_ ? leagueName_() : QString()).image(*key) : QPixmap();
    if (logo.isNull()) {
        FittingDelegate::paint(painter, option, index);
        return;
    }

    QStyleOptionViewItem cell = option;
    // Fills text, font, palette, alignment and state from the model; the two passes below copy
    // this option.
    initStyleOption(&cell, index);
    const QWidget* widget = option.widget;
    QStyle* style = widget ? widget->style() : QApplication::style();
    // The whole cell without its text: background, selection, focus.
    QStyleOptionViewItem back = cell;
    // Without its text the style paints background, selection and focus only, so the name is not
    // drawn under the logo.
    back.text.clear();
    style->drawControl(QStyle::CE_ItemViewItem, &back, painter, widget);

    const QRect logoRect = LogoCell::logoRect(option.rect, logo.size());
    painter->save();
    // The clip keeps a logo wider than the cell inside the cell.
    painter->setClipRect(option.rect);
    painter->setRenderHint(QPainter::SmoothPixmapTransform);
    painter->drawPixmap(logoRect, logo);
    painter->restore();

    // The name beside the logo, fitted to the room left.
    QStyleOptionViewItem text = cell;
    text.rect.setLeft(LogoCell::textLeft(logoRect));
    text.text = LogoCell::shownText(cell.text);
    text.font = fittedFont(option.font, text.text, text.rect.width());
    // Background and focus frame were drawn by the first pass, so the text pass leaves both out.
    text.backgroundBrush = Qt::NoBrush;
    text.state &= ~QStyle::State_HasFocus;
    const QRect textRect = style->subElementRect(QStyle::SE_ItemViewItemText, &text, widget);
    painter->save();
    painter->setFont(text.font);
    // The palette carries the row's own text colour (initStyleOption put it there).
    const QPalette::ColorGroup group = (text.state & QStyle::State_Enabled) ? QPalette::Normal : QPalette::Disabled;
    painter->setPen(text.palette.color(group, (text.state & QStyle::State_Selected) ? QPalette::HighlightedText
                                                                                       : QPalette::Text));
    // Even in the fitted font a name wider than the text rectangle is cut with an ellipsis.
    painter->drawText(textRect, int(text.displayAlignment) | Qt::TextSingleLine,
                      QFontMetrics(text.font).elidedText(text.text, Qt::ElideRight, textRect.width()));
    painter->restore();
}

} // namespace zorvex
