#pragma once

#include <QRect>
#include <QString>

class QLabel;
class QPushButton;
class QWidget;

namespace zorvex {

// The plain controls the views place by pixel, named so that scripts and tests find them.
namespace Controls {
QLabel* label(QWidget* parent, const QString& name, const QString& text, const QRect& geometry, bool bold = false);
QPushButton* button(QWidget* parent, const QString& name, const QString& text, const QRect& geometry);
// Makes a label's text fit `width` pixels: its font shrinks a pixel at a time (not below 7
// pixels) until the text fits, and the label takes the text's width, at most `width`.
void fitWidth(QLabel* label, int width);
} // namespace Controls

} // namespace zorvex
