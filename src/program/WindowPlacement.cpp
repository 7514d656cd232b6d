/*
 * Works out where the main window's inside goes on a screen and keeps that rectangle in QSettings
 * between runs. firstPlace sets the described size just inside the frame at the free area's top
 * left, then hands it to fit. fit caps the size to the free area less the frame and slides the
 * rectangle back inside it. restore reads the kept rectangle, picks the screen under its centre or
 * else the primary screen, then resizes and moves the widget. remember writes under the same key
 * that remembered reads.
 */
#include "program/WindowPlacement.h"

#include <QGuiApplication>
#include <QScreen>
#include <QSettings>
#include <QWidget>
#include <algorithm>

namespace zorvex {

namespace {
const QString kKey = QStringLiteral("window/geometry");
} // namespace

QRect WindowPlacement::firstPlace(QSize described, const QRect& available, const QMargins& frame)
{
    // With free area (0,0,1920,1040) and the usual frame (4,30,4,4), the inside starts at (4,30).
    return fit(QRect(available.topLeft() + QPoint(frame.left(), frame.top()), described), available, frame);
}

QRect WindowPlacement::fit(const QRect& wanted, const QRect& available, const QMargins& frame)
{
    const QRect room = available.marginsRemoved(frame);
    // When the frame leaves no room, the wanted rectangle comes back unchanged rather than shrunk
    // to nothing.
    if (room.isEmpty()) return wanted;
    // Each dimension is capped separately: wanted 1300x900 in room 1000x700 becomes 1000x700,
    // keeping its top left until the moves below.
    QRect inside(wanted.topLeft(), wanted.size().boundedTo(room.size()));
    // Moved in from whichever edge it crosses, the right and bottom first so that the left and
    // top edges win on a screen smaller than the window.
    if (inside.right() > room.right()) inside.moveRight(room.right());
    if (inside.bottom() > room.bottom()) inside.moveBottom(room.bottom());
    if (inside.left() < room.left()) inside.moveLeft(room.left());
    if (inside.top() < room.top()) inside.moveTop(room.top());
    return inside;
}

QRect WindowPlacement::remembered(const QSettings& settings)
{
    const QRect kept = settings.value(kKey).toRect();
    // A missing or unreadable entry converts to a null rectangle, and only positive sizes count,
    // so restore falls back to the first place.
    return kept.width() > 0 && kept.height() > 0 ? kept : QRect();
}

void WindowPlacement::remember(QSettings& settings, const QRect& inside) { settings.setValue(kKey, inside); }

void WindowPlacement::restore(QWidget& window, const QSettings& settings, QSize described)
{
    const QRect kept = remembered(settings);
    // screenAt gives null when the kept centre lies on no current screen, which sends the window
    // to the primary screen.
    QScreen* screen = kept.isValid() ? QGuiApplication::screenAt(kept.center()) : nullptr;
    if (!screen) screen = QGuiApplication::primaryScreen();
    // With no screen at all, the window keeps whatever geometry it already has.
    if (!screen) return;
    const QRect available = screen->availableGeometry();
    const QRect inside = kept.isValid() ? fit(kept, available) : firstPlace(described, available);
    window.resize(inside.size());
    // A top-level window's move places its frame.
    window.move(inside.topLeft() - QPoint(kUsualFrame.left(), kUsualFrame.top()));
}

} // namespace zorvex
