/*
 * Builds the panel that lists a league team's players, lets a roster be put together from them,
 * and loads, adds, replaces or deletes named rosters through FantasyStoreAccess. Each button
 * handler hands its work to host_.runCommand, so load, add, save and remove run inside whatever
 * the host wraps around a command. The caption label and named_ together record which stored team
 * the roster belongs to. Load and add set both, a league change resets both, and save refuses to
 * write while named_ is false. The league player list is refilled when a team is chosen and by the
 * FantasyLists stage of the host's reload chain.
 */
#include "fantasy/FantasyTeamStorePanel.h"

#include "app/Controls.h"
#include "app/Notifier.h"
#include "app/SeasonReloadChain.h"
#include "app/ViewHost.h"
#include "models/FantasyRosterLines.h"
#include "fantasy/FantasyRosterList.h"
#include "fantasy/FantasyStoreAccess.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>

namespace zorvex {

// QT_TRANSLATE_NOOP only marks the text under the class's context so the translation tools collect
// it; add() runs it through tr() when it shows the message.
const QString FantasyTeamStorePanel::kDuplicateMessage =
    QString::fromUtf8(QT_TRANSLATE_NOOP("zorvex::FantasyTeamStorePanel", "Такая команда уже существует!"));

QString FantasyTeamStorePanel::noTeamMessage()
{
    return tr("Список не загружен ни из какой команды: загрузите команду (Load) или запишите список под новым "
              "названием (\"Добавить\").");
}

namespace {

using Controls::button;
using Controls::label;

// Shared width of the left column's widgets; the button pairs end at the same edge, for example
// 100 + 63 = 2 + 161 = 163.
constexpr int kListWidth = 161;

QLineEdit* edit(QWidget* parent, const QString& name, const QString& text, int maxLength, const QRect& geometry)
{
    auto* line = new QLineEdit(text, parent);
    line->setObjectName(name);
    // A maximum of zero or less leaves QLineEdit's default limit in place, which the bracket
    // fields rely on.
    if (maxLength > 0) line->setMaxLength(maxLength);
    line->setGeometry(geometry);
    return line;
}

} // namespace

FantasyTeamStorePanel::FantasyTeamStorePanel(ViewHost& host, QWidget* parent) : QWidget(parent), host_(host)
{
    label(this, {}, tr("Игрок команды :"), QRect(2, 2, kListWidth, 18));
    leagueTeam_ = new QComboBox(this);
    leagueTeam_->setObjectName(QStringLiteral("FanCB"));
    leagueTeam_->setGeometry(2, 20, kListWidth, 22);
    // activated, unlike currentIndexChanged, is emitted only on a user's choice, so filling the
    // combo through the host's lists does not trigger a listing.
    host_.lists().addTeamList(leagueTeam_);
    connect(leagueTeam_, &QComboBox::activated, this, &FantasyTeamStorePanel::FanCBChange);

    leaguePlayers_ = new QListWidget(this);
    leaguePlayers_->setObjectName(QStringLiteral("ListBox6"));
    leaguePlayers_->setGeometry(2, 46, kListWidth, 132);
    leaguePlayers_->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    // With no horizontal scroll bar and no eliding, long player lines are cut at the right edge
    // instead of being shortened with an ellipsis.
    leaguePlayers_->setTextElideMode(Qt::ElideNone);
    connect(leaguePlayers_, &QListWidget::itemDoubleClicked, this, &FantasyTeamStorePanel::ListBox6DblClick);

    // "..." is what teamCaption reports until a team is loaded or added.
    caption_ = label(this, QStringLiteral("Label80"), QStringLiteral("..."), QRect(2, 182, kListWidth, 18), true);
    label(this, {}, tr("Выбранные игроки :"), QRect(2, 200, kListWidth, 18));
    roster_ = new FantasyRosterList(QStringLiteral("ListBox7"), QRect(2, 218, kListWidth, 150), this);

    connect(button(this, QStringLiteral("Button2128"), tr("Отменить выбор"), QRect(2, 372, 96, 24)),
            &QPushButton::clicked, this, &FantasyTeamStorePanel::Button2128Click);
    connect(button(this, QStringLiteral("Button1124"), tr("Очистить"), QRect(100, 372, 63, 24)),
            &QPushButton::clicked, this, &FantasyTeamStorePanel::Button1124Click);

    label(this, {}, tr("Ваши команды :"), QRect(2, 402, kListWidth, 18));
    teams_ = new QComboBox(this);
    teams_->setObjectName(QStringLiteral("MTCB"));
    teams_->setGeometry(2, 420, kListWidth, 22);
    host_.lists().addFantasyTeamList(teams_);
    connect(button(this, QStringLiteral("Button1121"), tr("Load"), QRect(2, 446, 52, 24)),
            &QPushButton::clicked, this, &FantasyTeamStorePanel::Button1121Click);
    connect(button(this, QStringLiteral("Button41255"), tr("Save"), QRect(56, 446, 52, 24)),
            &QPushButton::clicked, this, &FantasyTeamStorePanel::Button41255Click);
    connect(button(this, QStringLiteral("Button1134"), tr("Удалить"), QRect(110, 446, 53, 24)),
            &QPushButton::clicked, this, &FantasyTeamStorePanel::Button1134Click);

    // Read-only brackets frame the tag edit; the tag is limited to 7 characters and the name to
    // 21.
    auto* open = edit(this, QStringLiteral("sEdit6"), QStringLiteral("["), 0, QRect(2, 480, 14, 22));
    open->setReadOnly(true);
    tag_ = edit(this, QStringLiteral("sEdit4"), {}, 7, QRect(16, 480, 70, 22));
    auto* close = edit(this, QStringLiteral("sEdit5"), QStringLiteral("]"), 0, QRect(86, 480, 14, 22));
    close->setReadOnly(true);
    name_ = edit(this, QStringLiteral("Edit9"), {}, 21, QRect(2, 506, kListWidth, 22));
    connect(button(this, QStringLiteral("Button1150"), tr("Добавить (введите название)"),
                   QRect(2, 532, kListWidth, 26)),
            &QPushButton::clicked, this, &FantasyTeamStorePanel::Button1150Click);

    // A season reload refills the league player list at the FantasyLists stage, in the same way a
    // team choice does.
    host_.reloadChain().add(ReloadStage::FantasyLists, QStringLiteral("fantasy team players"),
                             [this] { listLeagueTeam(); });
    // The team a list came from belongs to the league it was loaded in: in another league the
    // list has no team until it is loaded or added there.
    host_.onLeagueConnected(this, [this](const QString&) {
        // Clearing named_ makes save show noTeamMessage until load or add names a team in the
        // newly connected league.
        named_ = false;
        caption_->setText(QStringLiteral("..."));
    });
}

QString FantasyTeamStorePanel::teamCaption() const { return caption_->text(); }

void FantasyTeamStorePanel::FanCBChange()
{
    host_.runCommand([this] { listLeagueTeam(); });
}

void FantasyTeamStorePanel::listLeagueTeam()
{
    FantasyStoreAccess::listLeagueTeam(host_, leaguePlayers_, leagueTeam_->currentText());
}

void FantasyTeamStorePanel::ListBox6DblClick()
{
    QListWidgetItem* line = leaguePlayers_->currentItem();
    // A double click that leaves no current item adds nothing.
    if (!line) return;
    // The line built from the player's text, the chosen league team and the blanks is appended at
    // the end, so the roster keeps the order of the picks.
    roster_->append(FantasyRosterLines::addedLine(line->text(), leagueTeam_->currentText(),
                                                  FantasyRosterLines::kTeamListBlanks));
}

void FantasyTeamStorePanel::Button2128Click() { roster_->removeSelected(); }

void FantasyTeamStorePanel::Button1124Click() { roster_->clear(); }

void FantasyTeamStorePanel::Button1121Click()
{
    host_.runCommand([this] { load(); });
}

void FantasyTeamStorePanel::load()
{
    // An empty chooser has index -1: nothing loads, and the caption and named_ stay as they were.
    if (teams_->currentIndex() < 0) return;
    const QString name = teams_->currentText();
    caption_->setText(name);
    named_ = true;
    // The stored lines for that name replace the roster wholesale.
    FantasyStoreAccess::withStore(host_, [&](FantasyTeamStore& store) { roster_->setLines(store.load(name)); });
}

void FantasyTeamStorePanel::Button1150Click()
{
    host_.runCommand([this] { add(); });
}

void FantasyTeamStorePanel::add()
{
    const QString full = FantasyRosterLines::fullTeamName(tag_->text(), name_->text());
    // Exact, case-sensitive match against the chooser's entries: a name that differs only in
    // letter case counts as new.
    if (teams_->findText(full, Qt::MatchFixedString | Qt::MatchCaseSensitive) >= 0) {
        host_.notifier().message(tr(qUtf8Printable(kDuplicateMessage)));
    } else if (roster_->count() > 0 && !tag_->text().isEmpty() && !name_->text().isEmpty()) {
        caption_->setText(full);
        named_ = true;
        FantasyStoreAccess::withStore(host_, [&](FantasyTeamStore& store) { store.insert(full, roster_->lines()); });
    }
    // Runs on every path, including a duplicate or a refusal, with whatever the caption names at
    // that point.
    FantasyStoreAccess::refreshChoosers(host_, caption_->text());
}

void FantasyTeamStorePanel::Button1134Click()
{
    host_.runCommand([this] { remove(); });
}

void FantasyTeamStorePanel::remove()
{
    // Remove works on the chooser's current team, not on the caption's.
    if (teams_->currentIndex() < 0) return;
    const QString name = teams_->currentText();
    if (!FantasyStoreAccess::confirmDelete(host_, name)) return;
    FantasyStoreAccess::withStore(host_, [&](FantasyTeamStore& store) { store.remove(name); });
    // After a delete the choosers are refreshed and positioned at their first entry.
    FantasyStoreAccess::refreshChoosersAtFirst(host_);
}

void FantasyTeamStorePanel::Button41255Click()
{
    host_.runCommand([this] { save(); });
}

void FantasyTeamStorePanel::save()
{
    // An empty list saves nothing: deleting a team is the Delete button's.
    if (roster_->count() == 0) return;
    // Nothing has been loaded or added since start or since the last league change, so there is no
    // stored team to replace.
    if (!named_) {
        host_.notifier().message(noTeamMessage());
        return;
    }
    // The team replaced is the one the list came from, named in the caption; the chooser may
    // show another one by now, which stays as it is.
    const QString name = caption_->text();
    // Either confirmation being declined stops the save before the edits or the store are touched.
    if (!FantasyStoreAccess::confirmReplace(host_, name)) return;
    if (!FantasyStoreAccess::confirmDelete(host_, name)) return;
    // The caption is split back into tag and name so the edits show the team being saved.
    const auto parts = FantasyRosterLines::saveCaption(name);
    tag_->setText(parts.tag);
    name_->setText(parts.name);
    FantasyStoreAccess::withStore(host_, [&](FantasyTeamStore& store) { store.replace(name, roster_->lines()); });
    FantasyStoreAccess::refreshChoosers(host_, name);
}

} // namespace zorvex
