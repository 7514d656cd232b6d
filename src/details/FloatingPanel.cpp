/*
 * Draws a white panel with a two-pixel bevel and lets the mouse drag it. Owners hide the panel by
 * shrinking it to height 0 and restore it later from the saved height kept in the header.
 */
#include "details/FloatingPanel.h"

#include <QMouseEvent>
#include <QPainter>

namespace zorvex {

FloatingPanel::FloatingPanel(QWidget* parent) : QFrame(parent)
{
    setFrameShape(QFrame::NoFrame);
    setAutoFillBackground(true);
    QPalette p = palette();
    p.setColor(QPalette::Window, Qt::white);
    setPalette(p);
}

void FloatingPanel::paintEvent(QPaintEvent* event)
{
    QFrame::paintEvent(event);
    // Below 4 pixels there is no room for the two bevel rings, so a panel hidden at height 0 draws
    // only its background.
    if (width() < 4 || height() < 4) return;
    QPainter painter(this);
    const QRect r = rect().adjusted(0, 0, -1, -1);
    const QColor light(255, 255, 255), dark(128, 128, 128), shade(212, 208, 200);
    // Lowered outer bevel, raised inner bevel.
    painter.setPen(dark);
    painter.drawLine(r.topLeft(), r.topRight());
    painter.drawLine(r.topLeft(), r.bottomLeft());
    painter.setPen(shade);
    painter.drawLine(r.bottomLeft(), r.bottomRight());
    painter.drawLine(r.topRight(), r.bottomRight());
    const QRect in = r.adjusted(1, 1, -1, -1);
    painter.setPen(light);
    painter.drawLine(in.topLeft(), in.topRight());
    painter.drawLine(in.topLeft(), in.bottomLeft());
    painter.setPen(dark);
    painter.drawLine(in.bottomLeft(), in.bottomRight());
    painter.drawLine(in.topRight(), in.bottomRight());
}

void FloatingPanel::mousePressEvent(QMouseEvent* event)
{
    // Any mouse button raises the panel and emits pressed(), but only the left button starts a
    // drag.
    raise();
    emit pressed();
    if (event->button() == Qt::LeftButton) {
        dragging_ = true;
        lastGlobal_ = event->globalPosition().toPoint();
    }
    event->accept();
}

void FloatingPanel::mouseMoveEvent(QMouseEvent* event)
{
    if (!dragging_ || !(event->buttons() & Qt::LeftButton)) return;
    const QPoint global = event->globalPosition().toPoint();
    // The panel moves by the change in global cursor position, because local positions shift as
    // the panel itself moves. A cursor 5 pixels right of the last event moves the panel 5 pixels
    // right.
    move(pos() + (global - lastGlobal_));
    lastGlobal_ = global;
    event->accept();
}

void FloatingPanel::mouseReleaseEvent(QMouseEvent* event)
{
    // Any release ends the drag, so later moves without a new press do nothing.
    dragging_ = false;
    event->accept();
}

} // namespace zorvex
