/*
 * Draws a team logo inside a grey one-pixel box, fetching the picture from the logo lists on every
 * repaint.
 */
#include "details/LogoPanel.h"

#include "grid/LogoLists.h"

#include <QPainter>

namespace zorvex {

LogoPanel::LogoPanel(const LogoLists& logos, std::function<QString()> leagueName, QWidget* parent)
    : QFrame(parent), logos_(logos), leagueName_(std::move(leagueName))
{
    setFrameStyle(QFrame::Box | QFrame::Plain);
    setLineWidth(1);
    QPalette p = palette();
    p.setColor(QPalette::WindowText, QColor(160, 160, 160));
    setPalette(p);
}

void LogoPanel::setTeamKey(int key)
{
    teamKey_ = key;
    // Changing the key only schedules a repaint, and the new logo is looked up there.
    update();
}

void LogoPanel::paintEvent(QPaintEvent* event)
{
    QFrame::paintEvent(event);
    if (teamKey_ == -1) return;
    // The league name is asked for anew at each paint, so a changed league shows on the next
    // repaint. Without a callback an empty name is used.
    const QPixmap logo = logos_.large(leagueName_ ? leagueName_() : QString()).image(teamKey_);
    if (logo.isNull()) return;
    QPainter painter(this);
    painter.drawPixmap(2, 2, logo);
}

} // namespace zorvex
