/*
 * Builds the left column of the comparison sub-tab: a league team chooser and its players, two
 * roster lists each with a radio button and a caption, buttons that edit, load and store the
 * active list, and a chooser of stored teams. The active list follows the first radio button,
 * checked meaning list 1 and otherwise list 2. The caption and the named flag are chosen by the
 * same test, so all three refer to one list. Loading and saving set the active caption to the
 * team's name and mark it named; connecting a league clears both marks and captions.
 */
#include "fantasy/FantasyCompareStorePanel.h"

#include "app/Controls.h"
#include "app/Notifier.h"
#include "app/SeasonReloadChain.h"
#include "app/ViewHost.h"
#include "models/FantasyRosterLines.h"
#include "fantasy/FantasyRosterList.h"
#include "fantasy/FantasyStoreAccess.h"

#include <QButtonGroup>
#include <QComboBox>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>

namespace zorvex {

namespace {

using Controls::button;
using Controls::label;

// Width shared by the choosers, the lists, the captions and the full-width buttons.
constexpr int kListWidth = 161;

} // namespace

FantasyCompareStorePanel::FantasyCompareStorePanel(ViewHost& host, QWidget* parent) : QWidget(parent), host_(host)
{
    label(this, {}, tr("Игрок команды :"), QRect(2, 2, kListWidth, 18));
    leagueTeam_ = new QComboBox(this);
    leagueTeam_->setObjectName(QStringLiteral("sComboBox1"));
    leagueTeam_->setGeometry(2, 20, kListWidth, 22);
    host_.lists().addTeamList(leagueTeam_);
    // activated fires only on a choice by the user, so filling the chooser does not relist its
    // players.
    connect(leagueTeam_, &QComboBox::activated, this, &FantasyCompareStorePanel::sComboBox1Change);

    leaguePlayers_ = new QListWidget(this);
    leaguePlayers_->setObjectName(QStringLiteral("sListBox1"));
    leaguePlayers_->setGeometry(2, 46, kListWidth, 120);
    // Long names are neither elided nor scrollable: they are cut at the list's edge.
    leaguePlayers_->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    leaguePlayers_->setTextElideMode(Qt::ElideNone);
    connect(leaguePlayers_, &QListWidget::itemDoubleClicked, this, &FantasyCompareStorePanel::sListBox1DblClick);

    auto* choice = new QButtonGroup(this);
    // Makes one radio button, caption and roster list at the given top, handing the button and
    // caption back through the reference arguments.
    auto list = [this, choice](const QString& radioName, const QString& text, const QString& captionName,
                               const QString& listName, int top, QRadioButton*& radio, QLabel*& caption) {
        radio = new QRadioButton(text, this);
        radio->setObjectName(radioName);
        radio->setGeometry(2, top, 32, 18);
        // The shared group keeps only one of the two radio buttons checked at a time.
        choice->addButton(radio);
        caption = label(this, captionName, QStringLiteral("..."), QRect(36, top, kListWidth - 34, 18), true);
        auto* roster = new FantasyRosterList(listName, QRect(2, top + 20, kListWidth, 110), this);
        // A click into a list makes it the active one.
        connect(roster, &FantasyRosterList::touched, radio, [radio] { radio->setChecked(true); });
        return roster;
    };
    first_ = list(QStringLiteral("sRadioButton2"), QStringLiteral("1]"), QStringLiteral("sLabel9"),
                  QStringLiteral("sListBox2"), 170, firstChosen_, firstCaption_);
    second_ = list(QStringLiteral("sRadioButton3"), QStringLiteral("2]"), QStringLiteral("sLabel4"),
                   QStringLiteral("sListBox3"), 304, secondChosen_, secondCaption_);
    // List 1 starts as the active list.
    firstChosen_->setChecked(true);

    connect(button(this, QStringLiteral("sButton7"), tr("Отменить выбор"), QRect(2, 438, 96, 24)),
            &QPushButton::clicked, this, &FantasyCompareStorePanel::sButton7Click);
    connect(button(this, QStringLiteral("sButton6"), tr("Очистить"), QRect(100, 438, 63, 24)),
            &QPushButton::clicked, this, &FantasyCompareStorePanel::sButton6Click);
    connect(button(this, QStringLiteral("sButton9"), tr("Save"), QRect(2, 466, kListWidth, 24)),
            &QPushButton::clicked, this, &FantasyCompareStorePanel::sButton9Click);
    label(this, {}, tr("Ваши команды :"), QRect(2, 496, kListWidth, 18));
    teams_ = new QComboBox(this);
    teams_->setObjectName(QStringLiteral("MTCB3"));
    teams_->setGeometry(2, 514, kListWidth, 22);
    host_.lists().addFantasyTeamList(teams_);
    connect(button(this, QStringLiteral("sButton3"), tr("Load"), QRect(2, 540, kListWidth, 24)),
            &QPushButton::clicked, this, &FantasyCompareStorePanel::sButton3Click);

    // The same listing runs in the reload chain's fantasy-lists stage.
    host_.reloadChain().add(ReloadStage::FantasyLists, QStringLiteral("comparison team players"),
                             [this] { listLeagueTeam(); });
    // The teams the lists came from belong to the league they were loaded in.
    host_.onLeagueConnected(this, [this](const QString&) {
        // With both flags cleared, the next save of either list asks for a name instead of
        // replacing a team of the previous league.
        firstNamed_ = secondNamed_ = false;
        firstCaption_->setText(QStringLiteral("..."));
        secondCaption_->setText(QStringLiteral("..."));
    });
}

QString FantasyCompareStorePanel::teamCaption(int list) const
{
    // Any value other than 0 gives list 2's caption.
    return (list == 0 ? firstCaption_ : secondCaption_)->text();
}

FantasyRosterList* FantasyCompareStorePanel::activeList() const { return firstChosen_->isChecked() ? first_ : second_; }

QLabel* FantasyCompareStorePanel::activeCaption() const
{
    return firstChosen_->isChecked() ? firstCaption_ : secondCaption_;
}

// Returns a reference, so assigning to it sets the flag of whichever list is active at the moment
// of the call.
bool& FantasyCompareStorePanel::activeNamed() { return firstChosen_->isChecked() ? firstNamed_ : secondNamed_; }

void FantasyCompareStorePanel::sComboBox1Change()
{
    host_.runCommand([this] { listLeagueTeam(); });
}

void FantasyCompareStorePanel::listLeagueTeam()
{
    FantasyStoreAccess::listLeagueTeam(host_, leaguePlayers_, leagueTeam_->currentText());
}

void FantasyCompareStorePanel::sListBox1DblClick()
{
    QListWidgetItem* line = leaguePlayers_->currentItem();
    // A double click without a current item does nothing.
    if (!line) return;
    // The new line joins the player's text, the chosen league team and the blanks used by the
    // compare lists.
    activeList()->append(FantasyRosterLines::addedLine(line->text(), leagueTeam_->currentText(),
                                                       FantasyRosterLines::kCompareListBlanks));
}

void FantasyCompareStorePanel::sButton7Click() { activeList()->removeSelected(); }

void FantasyCompareStorePanel::sButton6Click() { activeList()->clear(); }

void FantasyCompareStorePanel::sButton3Click()
{
    host_.runCommand([this] { load(); });
}

void FantasyCompareStorePanel::load()
{
    // Index −1, no stored team chosen, leaves caption, flag and list as they are.
    if (teams_->currentIndex() < 0) return;
    const QString name = teams_->currentText();
    activeCaption()->setText(name);
    // Caption and flag are set before the store is read.
    activeNamed() = true;
    FantasyStoreAccess::withStore(host_, [&](FantasyTeamStore& store) { activeList()->setLines(store.load(name)); });
}

void FantasyCompareStorePanel::sButton9Click()
{
    host_.runCommand([this] { save(); });
}

void FantasyCompareStorePanel::save()
{
    FantasyRosterList* list = activeList();
    // An empty list stores and deletes nothing.
    if (list->count() == 0) return;
    QString name = activeCaption()->text();
    // A named list asks for confirmation; declining leaves the store and caption untouched.
    if (activeNamed()) {
        // The team named by the caption is replaced by the list, in one go.
        if (!FantasyStoreAccess::confirmReplace(host_, name)) return;
    } else {
        // A list never loaded or stored has no team of its own: it gets the name the user gives.
        const auto given = FantasyStoreAccess::askNewTeamName(host_);
        if (!given) return;
        name = *given;
    }
    FantasyStoreAccess::withStore(host_, [&](FantasyTeamStore& store) { store.replace(name, list->lines()); });
    activeCaption()->setText(name);
    activeNamed() = true;
    // The choosers are refreshed with the stored name.
    FantasyStoreAccess::refreshChoosers(host_, name);
}

} // namespace zorvex
