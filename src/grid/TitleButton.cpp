/*
 * A plain widget drawn as a column-title cell: filled in its colour, a sunken outer and a raised
 * inner bevel, black centred text. It emits clicked(this) for a left press followed by a left
 * release inside it, or when click is called.
 */
#include "grid/TitleButton.h"

#include "grid/GridColors.h"

#include <QMouseEvent>
#include <QPainter>

namespace zorvex {

namespace {

// One pixel bevel along the rectangle's edges: light on top and left, dark on bottom and right.
void bevel(QPainter& p, const QRect& r, const QColor& light, const QColor& dark)
{
    p.setPen(light);
    p.drawLine(r.topLeft(), r.topRight());
    p.drawLine(r.topLeft(), r.bottomLeft());
    p.setPen(dark);
    p.drawLine(r.bottomLeft(), r.bottomRight());
    p.drawLine(r.topRight(), r.bottomRight());
}

} // namespace

TitleButton::TitleButton(QWidget* parent) : QWidget(parent), color_(GridColors::kWhite)
{
    // paintEvent fills the whole widget, so Qt need not clear the background first.
    setAttribute(Qt::WA_OpaquePaintEvent);
}

void TitleButton::setText(const QString& text)
{
    text_ = text;
    update();
}

void TitleButton::setColor(const QColor& color)
{
    color_ = color;
    update();
}

// Emits without any mouse state, for clicks made from code.
void TitleButton::click() { emit clicked(this); }

void TitleButton::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    const QRect outer = rect().adjusted(0, 0, -1, -1);
    p.fillRect(rect(), color_);
    bevel(p, outer, QColor(128, 128, 128), QColor(255, 255, 255)); // lowered outer
    bevel(p, outer.adjusted(1, 1, -1, -1), QColor(255, 255, 255), QColor(128, 128, 128)); // raised inner
    p.setPen(Qt::black);
    p.setFont(font());
    p.drawText(rect(), Qt::AlignCenter, text_);
}

void TitleButton::mousePressEvent(QMouseEvent* event)
{
    // Only a left press arms the button; a press with another button disarms it.
    pressed_ = event->button() == Qt::LeftButton;
    event->accept();
}

void TitleButton::mouseReleaseEvent(QMouseEvent* event)
{
    const bool inside = rect().contains(event->position().toPoint());
    const bool wasPressed = pressed_;
    pressed_ = false;
    event->accept();
    // The press must have been armed and the release must be the left button inside the widget;
    // dragging out before releasing gives no click.
    if (wasPressed && inside && event->button() == Qt::LeftButton) emit clicked(this);
}

} // namespace zorvex
