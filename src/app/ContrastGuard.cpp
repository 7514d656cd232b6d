/*
 * Keeps text readable by replacing text colours that sit too close in lightness to their
 * background. readable decides for one pair, fix applies it to a widget's palette, and the event
 * filter runs fix again whenever a watched widget's palette changes.
 */
#include "app/ContrastGuard.h"

#include <QEvent>
#include <QWidget>
#include <cstdlib>

namespace zorvex {

QColor ContrastGuard::readable(const QColor& background, const QColor& text)
{
    const int back = background.lightness();
    // With the limit of 80, a background of lightness 240 and text of 200 differ by only 40, so
    // black is chosen; a background of 100 would get white.
    if (std::abs(back - text.lightness()) >= kLeastDifference) return text;
    return back >= 128 ? QColor(Qt::black) : QColor(Qt::white);
}

void ContrastGuard::fix(QWidget* widget)
{
    static const std::pair<QPalette::ColorRole, QPalette::ColorRole> kPairs[] = {
        {QPalette::Window, QPalette::WindowText}, {QPalette::Base, QPalette::Text}, {QPalette::Button, QPalette::ButtonText}};
    QPalette palette = widget->palette();
    bool changed = false;
    for (const auto group : {QPalette::Active, QPalette::Inactive}) {
        for (const auto& [back, fore] : kPairs) {
            const QColor text = palette.color(group, fore);
            const QColor wanted = readable(palette.color(group, back), text);
            if (wanted == text) continue;
            palette.setColor(group, fore, wanted);
            changed = true;
        }
    }
    // The palette is set only when a colour moved. setPalette sends another PaletteChange, and on
    // that second pass every pair already reads, so nothing is set again.
    if (changed) widget->setPalette(palette);
}

bool ContrastGuard::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::PaletteChange && watched->isWidgetType()) fix(static_cast<QWidget*>(watched));
    return QObject::eventFilter(watched, event);
}

} // namespace zorvex
