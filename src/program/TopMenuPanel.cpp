/*
 * Builds the fixed-geometry top strip: a league combo, a season combo, and buttons for the games
 * of the day, refresh, tools and help. User changes in the combos become leagueChosen and
 * seasonChosen. The show methods let the shell set the combos without an echo, by blocking the
 * combo's signals while they change it. Only the help button is wired here; the others are exposed
 * for the window to connect.
 */
#include "program/TopMenuPanel.h"

#include "language/SeasonNames.h"

#include <QComboBox>
#include <QLabel>
#include <QPushButton>
#include <QSignalBlocker>
#include <algorithm>

namespace zorvex {

TopMenuPanel::TopMenuPanel(QWidget* parent) : QFrame(parent)
{
    setObjectName(QStringLiteral("TopMenuPanel"));
    setGeometry(496, 1, 521, 27);

    label36_ = new QLabel(tr("База :"), this);
    label36_->setObjectName(QStringLiteral("Label36"));
    label36_->setGeometry(4, 6, 34, 16);

    comboDatas_ = new QComboBox(this);
    comboDatas_->setObjectName(QStringLiteral("ComboDatas"));
    comboDatas_->setGeometry(40, 3, 60, 21);

    comboBases_ = new QComboBox(this);
    comboBases_->setObjectName(QStringLiteral("ComboBases"));
    comboBases_->setGeometry(104, 3, 119, 21);
    comboBases_->setMaxVisibleItems(30);

    gamesT_ = new QPushButton(tr("Games Today"), this);
    gamesT_->setObjectName(QStringLiteral("GamesT"));
    gamesT_->setToolTip(tr("*hot key : SPACEBAR"));
    gamesT_->setGeometry(228, 2, 90, 23);
    // The buttons take no focus, so a click leaves the keyboard focus with the control that had
    // it.
    gamesT_->setFocusPolicy(Qt::NoFocus);

    refresh_ = new QPushButton(tr("REFRESH!"), this);
    refresh_->setObjectName(QStringLiteral("sButton23"));
    QFont bold = refresh_->font();
    bold.setBold(true);
    refresh_->setFont(bold);
    refresh_->setGeometry(322, 2, 76, 23);
    refresh_->setFocusPolicy(Qt::NoFocus);

    tools_ = new QPushButton(tr("Tools"), this);
    tools_->setObjectName(QStringLiteral("sButton22"));
    tools_->setGeometry(402, 2, 56, 23);
    tools_->setFocusPolicy(Qt::NoFocus);

    help_ = new QPushButton(tr("Help"), this);
    help_->setObjectName(QStringLiteral("sButton24"));
    help_->setGeometry(462, 2, 56, 23);
    help_->setToolTip(tr("User guide (F1: the page of the tab shown)"));
    help_->setFocusPolicy(Qt::NoFocus);
    connect(help_, &QPushButton::clicked, this, &TopMenuPanel::helpWanted);

    // The league signal carries the shown text, whereas the season signal carries the plain index.
    connect(comboDatas_, &QComboBox::currentIndexChanged, this,
            [this] { emit leagueChosen(comboDatas_->currentText()); });
    connect(comboBases_, &QComboBox::currentIndexChanged, this, &TopMenuPanel::seasonChosen);
}

void TopMenuPanel::showLeagues(const QStringList& leagues, const QString& selected)
{
    // The blocker covers clearing and refilling too, so the index changes these cause emit no
    // leagueChosen.
    const QSignalBlocker blocker(comboDatas_);
    comboDatas_->clear();
    comboDatas_->addItems(leagues);
    // findText gives -1 for a name not in the list; max turns that into the first item, so
    // selecting an absent "WNBA" shows index 0.
    comboDatas_->setCurrentIndex(std::max(0, int(comboDatas_->findText(selected))));
}

void TopMenuPanel::showLeague(const QString& league)
{
    const QSignalBlocker blocker(comboDatas_);
    // Unlike showLeagues, an unknown league gives -1 here, which leaves no item selected.
    comboDatas_->setCurrentIndex(comboDatas_->findText(league));
}

void TopMenuPanel::showSeasons(const QStringList& names, int selected)
{
    const QSignalBlocker blocker(comboBases_);
    comboBases_->clear();
    // The stored name stays with its item: the list shows it in the interface's language.
    for (const QString& name : names) comboBases_->addItem(SeasonNames::shown(name), name);
    comboBases_->setCurrentIndex(selected);
}

void TopMenuPanel::showSeason(int index)
{
    const QSignalBlocker blocker(comboBases_);
    // The blocker keeps this shell-driven change from being sent back as seasonChosen.
    comboBases_->setCurrentIndex(index);
}

} // namespace zorvex
