#include "charts/PannedChartView.h"

#include "grid/PictureMenu.h"

#include <QMouseEvent>

namespace zorvex {

PannedChartView::PannedChartView(QChart* chart, QWidget* parent) : QChartView(chart, parent)
{
    setRenderHint(QPainter::Antialiasing);
    PictureMenu::install(this);
}

void PannedChartView::mousePressEvent(QMouseEvent* event)
{
    if (event->button() != Qt::LeftButton && event->button() != Qt::RightButton) return QChartView::mousePressEvent(event);
    dragging_ = true;
    lastX_ = event->position().x();
    setCursor(Qt::ClosedHandCursor);
    event->accept();
}

void PannedChartView::mouseMoveEvent(QMouseEvent* event)
{
    if (!dragging_) return QChartView::mouseMoveEvent(event);
    const qreal x = event->position().x();
    // The content follows the mouse: dragging to the right brings the lower values into view.
    // A chart not laid out yet has no plot area to scroll.
    if (!chart()->plotArea().isEmpty()) chart()->scroll(lastX_ - x, 0);
    lastX_ = x;
    event->accept();
}

void PannedChartView::mouseReleaseEvent(QMouseEvent* event)
{
    if (!dragging_) return QChartView::mouseReleaseEvent(event);
    dragging_ = false;
    unsetCursor();
    event->accept();
}

} // namespace zorvex
