/*
 * Drives widgets by sending them synthetic mouse and key events through QApplication::sendEvent,
 * so each event is handled before the call returns. find looks a control up by object name across
 * the program's windows. The click functions build press, release and double-click sequences on
 * one widget, clickCell first turns a model cell into a point on the view's viewport, and pressKey
 * turns a key name into a press and a release.
 */
#include "automation/WidgetDriver.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QKeyEvent>
#include <QKeySequence>
#include <QMouseEvent>
#include <QWidget>

namespace zorvex::WidgetDriver {

QObject* find(const QString& name)
{
    // Search order is the active modal window, then visible top-level widgets, then hidden
    // parentless ones; the contains checks keep each window once, so the modal window wins when a
    // name appears in several.
    QList<QWidget*> windows;
    if (QWidget* modal = QApplication::activeModalWidget()) windows << modal;
    for (QWidget* w : QApplication::topLevelWidgets())
        if (!windows.contains(w) && w->isVisible()) windows << w;
    for (QWidget* w : QApplication::topLevelWidgets())
        if (!windows.contains(w) && !w->parentWidget()) windows << w;
    for (QWidget* window : windows) {
        if (window->objectName() == name) return window;
        // findChild searches all descendants recursively and returns the first match in this
        // window.
        if (QObject* found = window->findChild<QObject*>(name)) return found;
    }
    return nullptr;
}

namespace {
void sendMouse(QWidget* widget, QEvent::Type type, const QPoint& at, Qt::MouseButtons buttons)
{
    // The button causing the event is always the left one, while buttons is the state after it,
    // which is why a release passes NoButton.
    QMouseEvent event(type, QPointF(at), QPointF(widget->mapToGlobal(at)), Qt::LeftButton, buttons, Qt::NoModifier);
    QApplication::sendEvent(widget, &event);
}
} // namespace

void click(QWidget* widget, const QPoint& at)
{
    sendMouse(widget, QEvent::MouseButtonPress, at, Qt::LeftButton);
    sendMouse(widget, QEvent::MouseButtonRelease, at, Qt::NoButton);
}

void doubleClick(QWidget* widget, const QPoint& at)
{
    click(widget, at);
    sendMouse(widget, QEvent::MouseButtonDblClick, at, Qt::LeftButton);
    sendMouse(widget, QEvent::MouseButtonRelease, at, Qt::NoButton);
}

bool clickCell(QAbstractItemView* view, int row, int column, bool twice)
{
    QAbstractItemModel* model = view->model();
    // No model, or a row or column out of range, returns false without sending any event.
    if (!model || row < 0 || row >= model->rowCount() || column < 0 || column >= model->columnCount()) return false;
    QModelIndex index = model->index(row, column);
    // A hidden column has no place on the screen: a person clicks the row where it shows, at its
    // first visible cell.
    auto shown = [view](const QModelIndex& cell) { return !view->visualRect(cell).isEmpty(); };
    view->scrollTo(index);
    // Example: with column 0 hidden and column 1 shown, the loop scrolls to (row, 0), finds its
    // rect empty, takes (row, 1) and stops because shown(index) is now true.
    for (int c = 0; !shown(index) && c < model->columnCount(); ++c) {
        const QModelIndex other = model->index(row, c);
        view->scrollTo(other);
        if (shown(other)) index = other;
    }
    const QRect rect = view->visualRect(index);
    // If no column of the row shows, the click lands at (1, 1) in the viewport.
    const QPoint at = rect.isValid() ? rect.center() : QPoint(1, 1);
    if (twice) doubleClick(view->viewport(), at);
    else click(view->viewport(), at);
    // A cell outside the viewport (a hidden column) still becomes current, as a keyboard move would.
    if (view->currentIndex().row() != row) view->setCurrentIndex(index);
    return true;
}

bool pressKey(QWidget* widget, const QString& keyName)
{
    const QKeySequence sequence = QKeySequence::fromString(keyName);
    if (sequence.isEmpty()) return false;
    // Only the first combination of a multi-key sequence is used; its modifiers go with the key,
    // as in "Ctrl+S".
    const QKeyCombination combination = sequence[0];
    const Qt::Key key = combination.key();
    // Only Space or a one-character name carries text, so "A" can insert a letter while "Down" or
    // "Return" sends just the key code.
    const QString text = key == Qt::Key_Space ? QStringLiteral(" ")
                         : (keyName.size() == 1 ? keyName : QString());
    QKeyEvent press(QEvent::KeyPress, key, combination.keyboardModifiers(), text);
    QApplication::sendEvent(widget, &press);
    QKeyEvent release(QEvent::KeyRelease, key, combination.keyboardModifiers(), text);
    QApplication::sendEvent(widget, &release);
    return true;
}

} // namespace zorvex::WidgetDriver
