/*
 * Paints a vertical header as flat bevelled cells in the palette's button colour, with a black
 * arrow on the section of the current row. The current row comes from the selection model's
 * current index or, before one exists, from the position of the attached ResultSetModel's result
 * set. setSelectionModel rewires the repaint so the arrow follows each change of the current row.
 */
#include "grid/IndicatorHeader.h"

#include "data/ResultSet.h"
#include "grid/ResultSetModel.h"

#include <QItemSelectionModel>
#include <QPainter>
#include <QPolygon>

namespace zorvex {

IndicatorHeader::IndicatorHeader(QWidget* parent) : QHeaderView(Qt::Vertical, parent) {}

void IndicatorHeader::setSelectionModel(QItemSelectionModel* selectionModel)
{
    // Drops the connections from the previous selection model so it no longer repaints this
    // header.
    if (QItemSelectionModel* old = this->selectionModel()) disconnect(old, nullptr, this, nullptr);
    QHeaderView::setSelectionModel(selectionModel);
    // Repaints the whole viewport rather than single sections, since the arrow leaves one row and
    // lands on another.
    if (selectionModel)
        connect(selectionModel, &QItemSelectionModel::currentRowChanged, this, [this] { viewport()->update(); });
}

int IndicatorHeader::currentRow() const
{
    // The view's current row; before any is chosen, the record the rows stand on.
    const QItemSelectionModel* selection = selectionModel();
    if (selection && selection->currentIndex().isValid()) return selection->currentIndex().row();
    // With another model or no result set the answer is -1, which matches no section, so no arrow
    // is drawn.
    const auto* rows = qobject_cast<const ResultSetModel*>(model());
    return rows && rows->resultSet() ? rows->resultSet()->position() : -1;
}

void IndicatorHeader::paintSection(QPainter* painter, const QRect& rect, int logicalIndex) const
{
    painter->save();
    painter->fillRect(rect, palette().color(QPalette::Button));
    // A light top-left and a dark bottom-right edge, as the fixed cells of the title row.
    painter->setPen(palette().color(QPalette::Light));
    painter->drawLine(rect.topLeft(), rect.topRight());
    painter->drawLine(rect.topLeft(), rect.bottomLeft());
    painter->setPen(palette().color(QPalette::Dark));
    painter->drawLine(rect.bottomLeft(), rect.bottomRight());
    painter->drawLine(rect.topRight(), rect.bottomRight());
    if (logicalIndex == currentRow()) {
        const QPoint centre = rect.center();
        // A right-pointing triangle whose tip is two pixels right of the centre: for centre (10,
        // 8) the points are (8, 4), (12, 8) and (8, 12).
        const QPolygon arrow({QPoint(centre.x() - 2, centre.y() - 4), QPoint(centre.x() + 2, centre.y()),
                              QPoint(centre.x() - 2, centre.y() + 4)});
        painter->setRenderHint(QPainter::Antialiasing, false);
        painter->setPen(Qt::black);
        painter->setBrush(Qt::black);
        painter->drawPolygon(arrow);
    }
    painter->restore();
}

} // namespace zorvex
