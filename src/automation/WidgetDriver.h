#pragma once

#include <QPoint>
#include <QString>

class QAbstractItemView;
class QWidget;
class QObject;

namespace zorvex {

// Raises on widgets the same events a mouse and keyboard would.
namespace WidgetDriver {
// The visible control with this object name in any window of the program (the active modal
// window first); nullptr when there is none.
QObject* find(const QString& name);
void click(QWidget* widget, const QPoint& at);
void doubleClick(QWidget* widget, const QPoint& at);
// Clicks (or double-clicks) a cell of an item view, scrolling it into view first.
bool clickCell(QAbstractItemView* view, int row, int column, bool twice);
// Presses and releases a key named as Qt names keys ("Space", "Down", "Return", "A").
bool pressKey(QWidget* widget, const QString& keyName);
} // namespace WidgetDriver

} // namespace zorvex
