#pragma once

#include <QMargins>
#include <QRect>
#include <QSize>

class QSettings;
class QWidget;

namespace zorvex {

// Where the main window opens: where the user left it when that still lies on a screen, else
// at the top left of the screen's free area (under its panels) at the described size, smaller
// when the screen is smaller. The rectangles are the window's inside; the frame is what the
// window manager adds around it.
class WindowPlacement {
public:
    // A title bar and thin borders: what a window manager usually adds, known only once shown.
    static constexpr QMargins kUsualFrame{4, 30, 4, 4};

    // The inside of the window at its first start on a screen with that free area.
    static QRect firstPlace(QSize described, const QRect& available, const QMargins& frame = kUsualFrame);
    // The remembered inside moved and cut so that the framed window lies on the free area.
    static QRect fit(const QRect& wanted, const QRect& available, const QMargins& frame = kUsualFrame);

    // The remembered place (invalid when none was kept) and keeping it for the next start.
    static QRect remembered(const QSettings& settings);
    static void remember(QSettings& settings, const QRect& inside);

    // Places the window: its remembered place fitted to the screen that holds it, or its first
    // place on the primary screen.
    static void restore(QWidget& window, const QSettings& settings, QSize described);
};

} // namespace zorvex
