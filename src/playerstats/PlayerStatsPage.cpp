/*
 * Shows two linked grids: per-game season averages for every player or one team's players, over
 * all, home or away games, and the game log of a player clicked in them. "Просмотр" fills the
 * averages. A click on a row reads its player and team from columns 0 and 1, fills the game log
 * for them and emits playerClicked. A double click on a game in the log opens its box score
 * through DetailOpeners. Both queries run inside host_.runOnLeague with the arena box's index, and
 * each result is handed to host_.grids().Magic with its slot and spec. The reload chain enables
 * the button, and team activation selects the team box.
 */
#include "playerstats/PlayerStatsPage.h"

#include "app/Anchors.h"
#include "app/Controls.h"
#include "league/HomeAway.h"
#include "app/ViewHost.h"
#include "data/ResultSet.h"
#include "app/DetailOpeners.h"
#include "grid/GridColors.h"
#include "grid/GridView.h"
#include "grid/ResultSetModel.h"
#include "models/PlayerStatsModel.h"

#include <QButtonGroup>
#include <QComboBox>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QTableView>

namespace zorvex {

namespace {

using Controls::label;

// The three lines of the legend, joined with newlines, fill a 48 px label under the game log.
QString legendText()
{
    return QStringList{
        PlayerStatsPage::tr("Min - игровое время | FPM - попаданий среднего броска | FPA - средних бросков | FG - процент "
                            "попадания среднего броска | 3PM - трехочковых попаданий | "),
        PlayerStatsPage::tr("3PA - трехочковых бросков | TG - процент трехочковых | 1PM - попаданий со штрафных | 1PA - "
                            "штрафных бросков | FT - процент попадания штрафных | "),
        PlayerStatsPage::tr("OR - подборов в нападении | TR - всего подборов | AT - передач | TO - потерь | ST - перехватов | "
                            "BL - блоков | PF - фолов | PT - очков"),
    }.join(QLatin1Char('\n'));
}

constexpr int kGridWidth = 818;
constexpr int kSideLeft = kGridWidth + 12;
constexpr int kSideWidth = 176;

} // namespace

PlayerStatsPage::PlayerStatsPage(ViewHost& host, QWidget* parent) : QWidget(parent), host_(host)
{
    setObjectName(QStringLiteral("sTabSheet5"));

    // The averages.
    label(this, {}, tr("Статистика игроков лиги:"), QRect(6, 4, 190, 18), true);
    averagesTitle_ = label(this, QStringLiteral("Label46"), {}, QRect(200, 4, 420, 18), true);
    // The hint ends at the grid's right edge: x = 818 - 196 = 622, width 200.
    QLabel* averagesHint = label(this, {}, tr("*Click to get Games List!"), QRect(kGridWidth - 196, 4, 200, 18));
    averagesHint->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    averages_ = GridView::create(this, QStringLiteral("DBGridEh1"), GridStyle::statsList(), QRect(4, 24, kGridWidth, 290),
                                 QStringLiteral("DataSource30"));
    averagesModel_ = GridView::model(averages_);
    // Only the row of the clicked cell matters; the column is ignored.
    connect(averages_, &QTableView::clicked, this, [this](const QModelIndex& index) { DBGridEh3CellClick(index.row()); });

    // The game log of the clicked player.
    label(this, {}, tr("Статистика выбранного игрока:"), QRect(6, 320, 190, 18), true);
    gameLogTitle_ = label(this, QStringLiteral("Label44"), {}, QRect(200, 320, 420, 18), true);
    QLabel* gameLogHint = label(this, {}, tr("*Double click to get BoxScore!"), QRect(kGridWidth - 196, 320, 200, 18));
    gameLogHint->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    gameLog_ = GridView::create(this, QStringLiteral("DBGridEh3"), GridStyle::statsList(), QRect(4, 340, kGridWidth, 240),
                                QStringLiteral("DataSource32"));
    gameLogModel_ = GridView::model(gameLog_);
    DetailOpeners::openBoxScores(host_, gameLog_);

    QLabel* legend = label(this, {}, legendText(), QRect(6, 586, 1004, 48));
    legend->setAlignment(Qt::AlignLeft | Qt::AlignTop);

    // The choice of players, at the right of the grids.
    allPlayers_ = new QRadioButton(tr("все игроки НБА"), this);
    allPlayers_->setObjectName(QStringLiteral("RadioButton4"));
    allPlayers_->setGeometry(kSideLeft, 26, kSideWidth, 20);
    // Until a team is picked in PlSTEX, the averages cover every player.
    allPlayers_->setChecked(true);
    teamPlayers_ = new QRadioButton(tr("игроки команды"), this);
    teamPlayers_->setObjectName(QStringLiteral("RadioButton5"));
    teamPlayers_->setGeometry(kSideLeft, 48, kSideWidth, 20);
    auto* players = new QButtonGroup(this);
    players->addButton(allPlayers_);
    players->addButton(teamPlayers_);

    team_ = new QComboBox(this);
    team_->setObjectName(QStringLiteral("PlSTEX"));
    team_->setGeometry(kSideLeft + 16, 70, kSideWidth - 16, 22);
    host_.lists().addTeamList(team_);
    // Picking a team only switches the radio; the averages change on the next "Просмотр".
    connect(team_, &QComboBox::activated, this, &PlayerStatsPage::PlSTEXChange);

    QLabel* arenaCaption = label(this, {}, tr("1) Дома / На выезде :"), QRect(kSideLeft, 102, kSideWidth, 18));
    arena_ = new QComboBox(this);
    arena_->setObjectName(QStringLiteral("ComboBoxEx6"));
    arena_->setGeometry(kSideLeft, 120, kSideWidth, 22);
    host_.lists().addFixedList(arena_);

    view_ = Controls::button(this, QStringLiteral("Button14"), tr("Просмотр"),
                             QRect(kSideLeft, 152, kSideWidth, 26));
    // Enabled once a season is loaded.
    view_->setEnabled(false);
    connect(view_, &QPushButton::clicked, this, &PlayerStatsPage::Button12Click);

    // The hint pointing to the fantasy tab.
    QLabel* adviceCaption = label(this, {}, tr("Совет :"), QRect(kSideLeft, 340, kSideWidth, 18), true);
    QLabel* advice = label(this, {}, tr("*Наиболее полная статистика\nнаходится в разделе \"Fantasy\"."),
                           QRect(kSideLeft, 360, kSideWidth, 34));
    advice->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    QPushButton* go = Controls::button(this, QStringLiteral("sButton8"), tr("Перейти!"),
                                       QRect(kSideLeft, 398, kSideWidth, 26));
    // Signal to signal: the page itself does not switch tabs.
    connect(go, &QPushButton::clicked, this, &PlayerStatsPage::fantasyRankingWanted);

    // A larger window widens both grids and makes the game log taller; the choice of players
    // keeps to the right of the grids.
    Anchors::set(averages_, Anchors::kWide);
    Anchors::set(averagesHint, Anchors::kRight);
    Anchors::set(gameLog_, Anchors::kFill);
    Anchors::set(gameLogHint, Anchors::kRight);
    Anchors::set(legend, Anchors::kBottom);
    Anchors::set({allPlayers_, teamPlayers_, team_, arenaCaption, arena_, view_, adviceCaption, advice, go}, Anchors::kRight);

    host_.reloadChain().add(ReloadStage::AnalyticsButtons, QStringLiteral("player statistics button"),
                             [this] { view_->setEnabled(true); });
    host_.teamActivation().add(TeamActivation::Stage::PlayerStatsTeam, QStringLiteral("player statistics team"),
                                [this](TeamActivation::Game& game) { TeamActivation::selectTeam(team_, 0, game.clicked); });
}

void PlayerStatsPage::PlSTEXChange() { teamPlayers_->setChecked(true); }

QString PlayerStatsPage::arenaText() const { return arena_->currentText(); }

void PlayerStatsPage::Button12Click()
{
    host_.runCommand([this] { showAverages(); });
}

void PlayerStatsPage::showAverages()
{
    // "игроки команды" is the only other radio, so oneTeam means that button is checked.
    const bool oneTeam = !allPlayers_->isChecked();
    const QString team = team_->currentText();
    // The title names the team or "Все игроки НБА", followed by the arena text in parentheses.
    averagesTitle_->setText((oneTeam ? team : tr("Все игроки НБА")) + " (" + arenaText() + ")");
    // Emptied before the season check, so the rows of an earlier season do not stay when none is
    // loaded.
    averagesModel_->setResultSet(std::make_shared<ResultSet>());
    const SeasonContext& season = host_.context();
    if (season.SeasonPlayerTable.isEmpty()) return;

    auto rows = std::make_shared<ResultSet>();
    host_.runOnLeague([&](LeagueSession& league) {
        *rows = PlayerStatsModel(league.database().read(), season)
                    .averages(oneTeam ? team : QString(), HomeAway(qMax(0, arena_->currentIndex())));
    });
    averagesModel_->setResultSet(rows);

    // Narrow enough for the shooting efficiencies at the end to fit beside the choices.
    GridView::setColumnWidth(averages_, 0, 82);
    GridView::setColumnWidth(averages_, 1, 84);
    for (int c = 2; c < rows->fieldCount(); ++c) GridView::setColumnWidth(averages_, c, 29);
    GridView::setColumnWidth(averages_, 20, 37);  // eFG%
    GridView::setColumnWidth(averages_, 21, 33);  // TS%
    // The averages are sorted under the Pts title.
    host_.grids().Magic(averages_, kAveragesSlot,
                         {.scrollBarGap = true, .titleHeight = 22, .columnSpec = kAveragesSpec,
                          .sortTitle = QStringLiteral("Pts")});
}

void PlayerStatsPage::DBGridEh3CellClick(int row)
{
    const std::shared_ptr<ResultSet>& rows = averagesModel_->resultSet();
    // A row outside the result, a missing result or one without player and team columns does
    // nothing.
    if (!rows || row < 0 || row >= rows->rowCount() || rows->fieldCount() < 2) return;
    const QString player = rows->value(row, 0).toString();
    const QString team = rows->value(row, 1).toString();
    // The game log is filled before playerClicked is emitted, so listeners see the log already
    // shown.
    host_.runCommand([&] { showGameLog(player, team); });
    emit playerClicked(player, team);
}

void PlayerStatsPage::showGameLog(const QString& player, const QString& team)
{
    gameLogTitle_->setText(player + " (" + arenaText() + ")");
    // Emptied first, for the same reason as the averages.
    gameLogModel_->setResultSet(std::make_shared<ResultSet>());
    const SeasonContext& season = host_.context();
    if (season.SeasonPlayerTable.isEmpty()) return;

    auto rows = std::make_shared<ResultSet>();
    host_.runOnLeague([&](LeagueSession& league) {
        *rows = PlayerStatsModel(league.database().read(), season)
                    .gameLog(player, team, HomeAway(qMax(0, arena_->currentIndex())));
    });
    gameLogModel_->setResultSet(rows);

    // Narrow enough for the result and the place to fit after the line.
    GridView::setColumnWidth(gameLog_, 0, 70);
    GridView::setColumnWidth(gameLog_, 1, 76);
    GridView::setColumnWidth(gameLog_, 2, 84);
    // Columns 3 to 17 (Min to Pts) are 29 px; column 18, the "xxx" column of kGameLogSpec, gets
    // width 0 and takes no room.
    for (int c = 3; c <= 17; ++c) GridView::setColumnWidth(gameLog_, c, 29);
    GridView::setColumnWidth(gameLog_, 18, 0);
    GridView::setColumnWidth(gameLog_, 19, 66);  // the result
    GridView::setColumnWidth(gameLog_, 20, 18);  // "@" away
    host_.grids().Magic(gameLog_, kGameLogSlot, {.scrollBarGap = true, .titleHeight = 22, .columnSpec = kGameLogSpec, .sortTitle = {}});

    // An empty log has no last row to select.
    if (rows->isEmpty()) return;
    const int last = rows->rowCount() - 1;
    // Selects and scrolls to the last row, and moves the result set's own cursor there too, so
    // both agree on the current game.
    gameLog_->setCurrentIndex(gameLogModel_->index(last, 0));
    gameLog_->scrollTo(gameLogModel_->index(last, 0));
    rows->moveTo(last);
}

} // namespace zorvex
