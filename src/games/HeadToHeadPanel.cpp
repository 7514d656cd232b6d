/*
 * Builds a raised panel of two listings: the head-to-head section with two team boxes, turn and
 * Go, and the team-games section with one box and Go, each with a bold balance label. The panel
 * only creates and places the controls; it keeps the boxes, buttons and balance labels for its
 * accessors and connects nothing.
 */
#include "games/HeadToHeadPanel.h"

#include "app/Controls.h"

#include "games/GamesGrid.h"

#include <QComboBox>
#include <QLabel>
#include <QPushButton>

namespace zorvex {

namespace {

QComboBox* teamBox(QWidget* parent, const QString& name, const QRect& geometry)
{
    auto* box = new QComboBox(parent);
    box->setObjectName(name);
    box->setGeometry(geometry);
    // Thirty rows open at once, so long team lists need less scrolling.
    box->setMaxVisibleItems(30);
    return box;
}

using Controls::button;

} // namespace

HeadToHeadPanel::HeadToHeadPanel(QWidget* parent) : QFrame(parent)
{
    setObjectName(QStringLiteral("Panel31"));
    setFrameStyle(QFrame::Panel | QFrame::Raised);

    // Captions are not kept: the panel owns them as children and nothing reads them later.
    GamesGrid::label(this, QStringLiteral("Label28"), tr("1]Личные встречи."), 6, 4, 200, true);
    ComboBoxEx3_ = teamBox(this, QStringLiteral("ComboBoxEx3"), QRect(6, 24, 190, 22));
    ComboBoxEx4_ = teamBox(this, QStringLiteral("ComboBoxEx4"), QRect(6, 50, 190, 22));
    Button8_ = button(this, QStringLiteral("Button8"), tr("turn"), QRect(200, 24, 42, 22));
    Button5_ = button(this, QStringLiteral("Button5"), tr("Go"), QRect(200, 50, 42, 22));
    GamesGrid::label(this, QStringLiteral("Label35"), tr("Баланс :"), 6, 78, 60);
    Lstat2_ = GamesGrid::label(this, QStringLiteral("Lstat2"), QString(), 70, 78, 170, true);

    GamesGrid::label(this, QStringLiteral("sLabel77"), tr("2]Матчи команды."), 6, 112, 200, true);
    GamesGrid::label(this, QStringLiteral("Label27"), tr(" Матчи команды  :"), 6, 132, 200);
    ComboBoxEx2_ = teamBox(this, QStringLiteral("ComboBoxEx2"), QRect(6, 152, 190, 22));
    Button6_ = button(this, QStringLiteral("Button6"), tr("Go"), QRect(200, 152, 42, 22));
    GamesGrid::label(this, QStringLiteral("Label17"), tr("Баланс :"), 6, 180, 60);
    Lstat_ = GamesGrid::label(this, QStringLiteral("Lstat"), QString(), 70, 180, 170, true);
}

} // namespace zorvex
