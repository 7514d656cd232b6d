#pragma once

#include <QColor>
#include <QObject>

class QWidget;

namespace zorvex {

// Keeps text readable whatever the theme: a widget whose text colour is too close to the
// colour behind it (a panel painted white under a dark theme's light text, for instance) gets
// black or white text instead. Watches every palette change of the program's widgets.
class ContrastGuard : public QObject {
    Q_OBJECT
public:
    // Below this difference of lightness (0..255) text counts as unreadable.
    static constexpr int kLeastDifference = 80;

    using QObject::QObject;

    // The text colour itself when it reads on the background, else black or white, whichever
    // stands out more.
    static QColor readable(const QColor& background, const QColor& text);
    // Fixes the widget's active and inactive text colours (window, base and button text).
    static void fix(QWidget* widget);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
};

} // namespace zorvex
