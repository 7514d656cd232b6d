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
} // namespace Controls

} // namespace zorvex
