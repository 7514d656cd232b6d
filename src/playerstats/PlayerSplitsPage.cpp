/*
 * Shows one player's season splits in a grid, per game or per 36 minutes, with a title naming the
 * player. The player box is refilled on every season reload with names carrying player ids. It
 * starts with nothing chosen, so the grid stays empty until a player is picked there or passed to
 * showPlayer as a box-score name and team. Both paths end in showSplits, which queries
 * PlayerStatsModel::splits inside host_.runOnLeague, shows the rows, sets the column widths and
 * hands the grid to host_.grids().Magic with kSlot and kSpec.
 */
#include "playerstats/PlayerSplitsPage.h"

#include "app/Anchors.h"
#include "app/Controls.h"
#include "app/ViewHost.h"
#include "data/ResultSet.h"
#include "grid/GridColors.h"
#include "grid/GridView.h"
#include "models/PlayerStatsModel.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QTableView>

namespace zorvex {

namespace {

using Controls::label;

constexpr int kGridWidth = 818;
// The side controls start 12 px right of the grid's right edge, at x = 830.
constexpr int kSideLeft = kGridWidth + 12;
constexpr int kSideWidth = 176;
constexpr int kSplitWidth = 150;
constexpr int kNumberWidth = 46;
constexpr int kPercentWidth = 50;
// In kSpec, columns 1 to 8 (G to TO) are counts at 46 px, and FG% sits at index 9.
constexpr int kFirstPercent = 9;  // FG%, then 3P%, FT%, eFG%, TS%

} // namespace

PlayerSplitsPage::PlayerSplitsPage(ViewHost& host, QWidget* parent) : QWidget(parent), host_(host)
{
    setObjectName(QStringLiteral("PlayerSplitsPage"));

    label(this, {}, tr("Сплиты игрока:"), QRect(6, 4, 190, 18), true);
    title_ = label(this, QStringLiteral("SplitsTitle"), {}, QRect(200, 4, 420, 18), true);
    grid_ = GridView::create(this, QStringLiteral("PlayerSplitsGrid"), GridStyle::statsList(), QRect(4, 24, kGridWidth, 610));

    QLabel* playerCaption = label(this, {}, tr("Игрок :"), QRect(kSideLeft, 26, kSideWidth, 18));
    players_ = new QComboBox(this);
    players_->setObjectName(QStringLiteral("SplitsPlayerCB"));
    players_->setGeometry(kSideLeft, 44, kSideWidth, 22);
    // activated fires only on a user's choice, not when fillPlayers or showPlayer set the index.
    connect(players_, &QComboBox::activated, this, &PlayerSplitsPage::showChosen);

    per36_ = new QCheckBox(tr("на 36 минут"), this);
    per36_->setObjectName(QStringLiteral("SplitsPer36"));
    per36_->setGeometry(kSideLeft, 74, kSideWidth, 20);
    // toggled fires for any change of the box; with no player chosen, showChosen returns without
    // querying.
    connect(per36_, &QCheckBox::toggled, this, &PlayerSplitsPage::showChosen);

    QLabel* hint = label(this, {}, tr("*Клик по игроку в средних\nпоказывает его сплиты."),
                         QRect(kSideLeft, 104, kSideWidth, 34));
    hint->setAlignment(Qt::AlignLeft | Qt::AlignTop);

    Anchors::set(grid_, Anchors::kFill);
    Anchors::set({playerCaption, players_, per36_, hint}, Anchors::kRight);

    // Each season reload drops the shown splits and the chosen player.
    host_.onSeasonReloaded(this, [this] { fillPlayers(); });
}

// Clears the box, the title and the grid before the season check, so nothing stale remains when no
// season is loaded.
void PlayerSplitsPage::fillPlayers()
{
    players_->clear();
    title_->clear();
    GridView::show(grid_, {});
    if (host_.context().SeasonPlayerTable.isEmpty()) return;
    QList<PlayerStatsModel::ChartPlayer> players;
    host_.runOnLeague([&](LeagueSession& league) {
        players = PlayerStatsModel(league.database().read(), host_.context()).splitsPlayers();
    });
    // Each name carries the player's id: two players may share a box-score name.
    for (const PlayerStatsModel::ChartPlayer& player : players) players_->addItem(player.name, qlonglong(player.id));
    // With no player chosen, a per-36 toggle shows nothing until the user picks one.
    players_->setCurrentIndex(-1);
}

void PlayerSplitsPage::showPlayer(const QString& player, const QString& team)
{
    host_.runCommand([&] {
        qint64 id = 0;
        host_.runOnLeague([&](LeagueSession& league) {
            id = PlayerStatsModel(league.database().read(), host_.context()).playerId(player, team);
        });
        // A player missing from the box makes findData return -1, and nothing changes.
        const int index = players_->findData(qlonglong(id));
        // An id of 0 counts as not found, so the box and grid keep their previous state.
        if (id == 0 || index < 0) return;
        players_->setCurrentIndex(index);
        showSplits(id, player);
    });
}

void PlayerSplitsPage::showChosen()
{
    if (players_->currentIndex() < 0) return;
    const qint64 id = players_->currentData().toLongLong();
    const QString name = players_->currentText();
    // Reads the id and name before running, then queries by id, so a shared box-score name cannot
    // choose the wrong player.
    host_.runCommand([&] { showSplits(id, name); });
}

void PlayerSplitsPage::showSplits(qint64 player, const QString& name)
{
    title_->setText(per36_->isChecked() ? name + tr(" (на 36 минут)") : name);
    ResultSet rows;
    host_.runOnLeague([&](LeagueSession& league) {
        rows = PlayerStatsModel(league.database().read(), host_.context()).splits(player, per36_->isChecked());
    });
    auto shown = GridView::show(grid_, std::move(rows));
    // A result with no columns leaves the grid unsized and skips Magic.
    if (shown->fieldCount() == 0) return;
    GridView::setColumnWidth(grid_, 0, kSplitWidth);
    // Column 5 (AST) gets 46 px and column 10 (3P%) gets 50 px.
    for (int c = 1; c < shown->fieldCount(); ++c) GridView::setColumnWidth(grid_, c, c < kFirstPercent ? kNumberWidth : kPercentWidth);
    host_.grids().Magic(grid_, kSlot, {.scrollBarGap = true, .titleHeight = 22, .columnSpec = kSpec, .sortTitle = GridPresenter::kSortOff});
}

} // namespace zorvex
