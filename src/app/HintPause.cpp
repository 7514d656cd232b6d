/*
 * Handles the tooltip events of widgets whose tooltip duration is negative, showing the text for
 * kHidePauseMs.
 */
#include "app/HintPause.h"

#include <QHelpEvent>
#include <QToolTip>
#include <QWidget>

namespace zorvex {

bool HintPause::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() != QEvent::ToolTip || !watched->isWidgetType()) return false;
    auto* widget = static_cast<QWidget*>(watched);
    if (widget->toolTip().isEmpty() || widget->toolTipDuration() >= 0) return false;
    const auto* help = static_cast<QHelpEvent*>(event);
    QToolTip::showText(help->globalPos(), widget->toolTip(), widget, {}, kHidePauseMs);
    // Returning true stops the default tooltip handling.
    return true;
}

} // namespace zorvex
