/*
 * Builds a panel of fixed-geometry controls: the calendar's refresh, first and last buttons with a
 * team combo box and its Go button at the top left, and the results' refresh, first and last
 * buttons at the bottom right. The constructor only creates and places the controls and keeps
 * pointers to them. No signals are connected here.
 */
#include "games/GamesControlPanel.h"

#include "app/Controls.h"

#include "games/GamesGrid.h"

#include <QComboBox>
#include <QLabel>
#include <QPushButton>

namespace zorvex {

namespace {

using Controls::button;

} // namespace

GamesControlPanel::GamesControlPanel(QWidget* parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("GamesControlPanel"));
    // Calendar: its buttons on the left edge, the team filter below them.
    GamesGrid::label(this, QStringLiteral("sLabel74"), tr("<< Календарь"), 4, 0, 120, true);
    sButton17_ = button(this, QStringLiteral("sButton17"), tr("Refresh"), QRect(4, 20, 70, 22));
    sButton18_ = button(this, QStringLiteral("sButton18"), tr("First"), QRect(78, 20, 50, 22));
    sButton19_ = button(this, QStringLiteral("sButton19"), tr("Last"), QRect(132, 20, 50, 22));
    GamesGrid::label(this, QStringLiteral("sLabel75"), tr("Расписание матчей :"), 4, 46, 170);
    ComboBoxEx19_ = new QComboBox(this);
    ComboBoxEx19_->setObjectName(QStringLiteral("ComboBoxEx19"));
    ComboBoxEx19_->setGeometry(4, 64, 196, 22);
    // Up to thirty entries show in the open list before it scrolls.
    ComboBoxEx19_->setMaxVisibleItems(30);
    Button10_ = button(this, QStringLiteral("Button10"), tr("Go"), QRect(204, 64, 44, 22));

    // Results: their buttons on the right edge, at the bottom of the panel.
    GamesGrid::label(this, QStringLiteral("sLabel76"), tr("Результаты >>"), 128, 290, 120, true)
        ->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    // The results buttons sit at y 308, under their right-aligned caption at y 290, so they stay
    // at the bottom of the panel's fixed layout.
    Button7_ = button(this, QStringLiteral("Button7"), tr("Refresh"), QRect(70, 308, 70, 22));
    BFirst_ = button(this, QStringLiteral("BFirst"), tr("First"), QRect(144, 308, 50, 22));
    BLast_ = button(this, QStringLiteral("BLast"), tr("Last"), QRect(198, 308, 50, 22));
}

} // namespace zorvex
