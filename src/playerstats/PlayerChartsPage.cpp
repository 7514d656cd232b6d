/*
 * Builds a page that charts one player's games as a black line with a text mark at each point,
 * plus a red flat line at his average over the same games. Choosing a team fills the player list
 * with names carrying player ids and resets the filters. "Просмотр" reads the chosen player,
 * charted value, arena, opponent and season scope, fetches the games through PlayerStatsModel
 * inside host_.runOnLeague, and redraws the series, axes, marks and title. The page also registers
 * with the host's reload chain and team activation, so a season reload or an activated game
 * refills or reselects it. The season radios follow one rule: "все сезоны" is offered only while
 * an opponent other than index 0 is chosen.
 */
#include "playerstats/PlayerChartsPage.h"

#include "app/Anchors.h"
#include "app/Controls.h"
#include "league/HomeAway.h"
#include "app/ViewHost.h"
#include "data/ResultSet.h"
#include "charts/ChartMarks.h"
#include "charts/ChartLook.h"
#include "charts/PannedChartView.h"
#include "models/PlayerStatsModel.h"

#include <QButtonGroup>
#include <QChart>
#include <QComboBox>
#include <QLineSeries>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QValueAxis>

#include <algorithm>

namespace zorvex {

namespace {

using Controls::label;

// Width of the left column of controls; the chart view starts 14 px to the right of it.
constexpr int kSideWidth = 200;
// The bottom axis shows twelve games; the user pans to the others.
constexpr int kGamesInView = 12;
// The least top of the value axis, so that its whole-number labels stay apart.
constexpr double kLowestTop = 5;

// Each radio sits at x = 6 in the left column, 20 px high; adding it to the group makes the
// group's buttons exclusive.
QRadioButton* radio(QWidget* parent, QButtonGroup* group, const QString& name, const QString& text, int top)
{
    auto* button = new QRadioButton(text, parent);
    button->setObjectName(name);
    button->setGeometry(6, top, kSideWidth, 20);
    group->addButton(button);
    return button;
}

} // namespace

PlayerChartsPage::PlayerChartsPage(ViewHost& host, QWidget* parent) : QWidget(parent), host_(host)
{
    setObjectName(QStringLiteral("sTabSheet6"));

    // The team and its players.
    label(this, {}, tr("Игрок команды :"), QRect(6, 4, kSideWidth, 18), true);
    team_ = new QComboBox(this);
    team_->setObjectName(QStringLiteral("PlCHEX"));
    team_->setGeometry(6, 22, kSideWidth, 22);
    host_.lists().addTeamList(team_);
    // Qt emits activated only on a user's choice, so setting the index in code does not refill the
    // list.
    connect(team_, &QComboBox::activated, this, [this] { host_.runCommand([this] { ComboBoxEx5Change(); }); });
    players_ = new QListWidget(this);
    players_->setObjectName(QStringLiteral("ListBox3"));
    players_->setGeometry(6, 48, kSideWidth, 250);
    view_ = Controls::button(this, QStringLiteral("Button17"), tr("Просмотр"), QRect(6, 304, kSideWidth, 26));
    // Stays off until the reload chain or a team change enables it.
    view_->setEnabled(false);
    connect(view_, &QPushButton::clicked, this, &PlayerChartsPage::Button13Click);

    // The charted value.
    auto* values = new QButtonGroup(this);
    points_ = radio(this, values, QStringLiteral("RadioButton1"), QStringLiteral("Points"), 338);
    rebounds_ = radio(this, values, QStringLiteral("RadioButton2"), QStringLiteral("Rebounds"), 360);
    assists_ = radio(this, values, QStringLiteral("RadioButton3"), QStringLiteral("Assists"), 382);
    // Points is also what chartedValue returns when neither other radio is checked.
    points_->setChecked(true);

    // The games: arena, opponent, seasons.
    label(this, {}, tr("1) Дома / На выезде :"), QRect(6, 412, kSideWidth, 18));
    arena_ = new QComboBox(this);
    arena_->setObjectName(QStringLiteral("ComboBoxEx7"));
    arena_->setGeometry(6, 430, kSideWidth, 22);
    host_.lists().addFixedList(arena_);
    label(this, {}, tr("2) По сопернику :"), QRect(6, 460, kSideWidth, 18));
    opponent_ = new QComboBox(this);
    opponent_->setObjectName(QStringLiteral("ComboBoxEx8"));
    opponent_->setGeometry(6, 478, kSideWidth, 22);
    // The rest of the page reads index 0 of this box as no opponent filter.
    host_.lists().addTeamList(opponent_, {tr("Все команды")});
    connect(opponent_, &QComboBox::activated, this, &PlayerChartsPage::ComboBoxEx8Change);
    auto* seasons = new QButtonGroup(this);
    allSeasons_ = radio(this, seasons, QStringLiteral("RadioButton8"), tr("все сезоны"), 508);
    // Offered only once an opponent other than index 0 is chosen, through ComboBoxEx8Change.
    allSeasons_->setEnabled(false);
    currentSeason_ = radio(this, seasons, QStringLiteral("RadioButton9"), tr("текущая база"), 530);
    currentSeason_->setChecked(true);
    // Connected to clicked, not toggled, so allTeamsRule checking this button in code does not
    // call RadioButton9Click again.
    connect(currentSeason_, &QRadioButton::clicked, this, &PlayerChartsPage::RadioButton9Click);

    // The chart: values game to game, with their marks, and the flat average.
    chart_ = new QChart();
    setTitle(tr("[Game to Game stats]"));
    chart_->legend()->hide();
    gameToGame_ = new QLineSeries(chart_);
    gameToGame_->setName(QStringLiteral("GametoGame"));
    average_ = new QLineSeries(chart_);
    average_->setName(QStringLiteral("Average"));
    chart_->addSeries(gameToGame_);
    chart_->addSeries(average_);
    // After adding: the chart's theme colours every series it takes.
    gameToGame_->setColor(Qt::black);
    average_->setColor(QColor(255, 0, 0));
    axisX_ = new QValueAxis(chart_);
    // A range of 1 to 12 with 12 ticks puts one tick on each game.
    axisX_->setRange(1, kGamesInView);
    axisX_->setTickCount(kGamesInView);
    axisX_->setLabelFormat(QStringLiteral("%d"));
    axisY_ = new QValueAxis(chart_);
    axisY_->setLabelFormat(QStringLiteral("%d"));
    // Until the first draw, the value axis runs from 0 to 10.
    axisY_->setRange(0, 2 * kLowestTop);
    chart_->addAxis(axisX_, Qt::AlignBottom);
    chart_->addAxis(axisY_, Qt::AlignLeft);
    for (QLineSeries* series : {gameToGame_, average_}) {
        series->attachAxis(axisX_);
        series->attachAxis(axisY_);
    }
    // The marks follow the points of gameToGame_, not the average line.
    marks_ = new ChartMarks(chart_, gameToGame_, ChartLook::kMarkBackground, Qt::black, this);
    ChartLook::apply(chart_);
    auto* view = new PannedChartView(chart_, this);
    view->setObjectName(QStringLiteral("PlCh"));
    // The view takes the rest of the width: 1010 - 200 - 14 = 796 px.
    view->setGeometry(kSideWidth + 14, 4, 1010 - kSideWidth - 14, 630);
    Anchors::set(view, Anchors::kFill);

    // After a season reload, the view button becomes usable again.
    host_.reloadChain().add(ReloadStage::PlayerChartButton, QStringLiteral("player chart button"),
                             [this] { view_->setEnabled(true); });
    host_.reloadChain().add(ReloadStage::ChartPlayers, QStringLiteral("player chart list"),
                             [this] { ComboBoxEx5Change(); });
    TeamActivation& activation = host_.teamActivation();
    activation.add(TeamActivation::Stage::PlayerChartTeam, QStringLiteral("player chart team"),
                   [this](TeamActivation::Game& game) {
                       // The refill below resets the opponent to index 0, so the opponent stage
                       // has to run after this one for the game's opponent to stay chosen.
                       TeamActivation::selectTeam(team_, 0, game.clicked);
                       ComboBoxEx5Change();
                   });
    activation.add(TeamActivation::Stage::PlayerChartOpponent, QStringLiteral("player chart opponent"),
                   [this](TeamActivation::Game& game) {
                       TeamActivation::selectTeam(opponent_, 0, game.opponent);
                       // Applies the opponent rule, so for a real opponent "все сезоны" becomes
                       // checked and enabled.
                       ComboBoxEx8Change();
                   });
}

// Clears the list and, only when a season is loaded and teams exist, asks the model for the
// current team's chart players. Whatever the outcome, it enables the view button, empties the
// chart, puts arena and opponent back on their first entry and forces the current season.
void PlayerChartsPage::ComboBoxEx5Change()
{
    players_->clear();
    const SeasonContext& season = host_.context();
    // An empty SeasonPlayerTable leaves the list empty, and Button13Click then does nothing.
    if (!season.SeasonPlayerTable.isEmpty() && team_->count() > 0) {
        QList<PlayerStatsModel::ChartPlayer> players;
        host_.runOnLeague([&](LeagueSession& league) {
            players = PlayerStatsModel(league.database().read(), season).chartPlayers(team_->currentText());
        });
        // Each name carries the player's id, which the chart chooses by.
        for (const PlayerStatsModel::ChartPlayer& player : players) {
            auto* item = new QListWidgetItem(player.name, players_);
            item->setData(Qt::UserRole, qlonglong(player.id));
        }
        // Selecting row 0 gives draw a current item without a click.
        if (players_->count() > 0) players_->setCurrentRow(0);
    }
    view_->setEnabled(true);
    clearSeries();
    // -1 clears the selection when the box has no entries.
    arena_->setCurrentIndex(arena_->count() > 0 ? 0 : -1);
    opponent_->setCurrentIndex(opponent_->count() > 0 ? 0 : -1);
    allTeamsRule();
}

void PlayerChartsPage::ComboBoxEx8Change()
{
    // Checking "все сезоны" in the exclusive group unchecks "текущая база"; the user can still go
    // back, and RadioButton9Click then drops the opponent.
    if (opponent_->currentIndex() != 0) allSeasons_->setChecked(true);
    if (opponent_->currentIndex() != 0) allSeasons_->setEnabled(true);
    else allTeamsRule();
}

// Choosing the current season always returns the opponent to index 0, so the current season is
// charted against every opponent.
void PlayerChartsPage::RadioButton9Click()
{
    opponent_->setCurrentIndex(opponent_->count() > 0 ? 0 : -1);
    allTeamsRule();
}

void PlayerChartsPage::allTeamsRule()
{
    currentSeason_->setChecked(true);
    allSeasons_->setEnabled(false);
}

void PlayerChartsPage::clearSeries()
{
    gameToGame_->clear();
    average_->clear();
    marks_->clear();
}

// The first checked radio wins, in the order rebounds, assists, points.
PlayerChart::Value PlayerChartsPage::chartedValue() const
{
    if (rebounds_->isChecked()) return PlayerChart::Value::Rebounds;
    if (assists_->isChecked()) return PlayerChart::Value::Assists;
    return PlayerChart::Value::Points;
}

void PlayerChartsPage::Button13Click()
{
    // Guarantees draw a non-empty list, which its fallback to row 0 relies on.
    if (players_->count() == 0) return;
    host_.runCommand([this] { draw(); });
}

void PlayerChartsPage::draw()
{
    // Without a current row, the first player is charted.
    const QListWidgetItem* current = players_->currentItem() ? players_->currentItem() : players_->item(0);
    const QString player = current->text();
    // The id is the value stored under Qt::UserRole when the list was filled.
    const qint64 playerId = current->data(Qt::UserRole).toLongLong();
    const QString team = team_->currentText();
    // Index 0 is passed to the model as an empty string.
    const QString opponent = opponent_->currentIndex() == 0 ? QString() : opponent_->currentText();
    const SeasonContext& season = host_.context();
    const bool everySeason = allSeasons_->isChecked();
    ResultSet games;
    host_.runOnLeague([&](LeagueSession& league) {
        // qMax turns the -1 of an empty arena box into 0.
        games = PlayerStatsModel(league.database().read(), season)
                    .chartGames(playerId, opponent, HomeAway(qMax(0, arena_->currentIndex())), everySeason);
    });
    const PlayerChart drawn = PlayerChart::of(games, chartedValue());

    clearSeries();
    QList<QPointF> values;
    QList<QPointF> averages;
    QList<ChartMarks::Mark> marks;
    double top = 0;
    for (const PlayerChart::Point& point : drawn.points()) {
        values << QPointF(point.x, point.y);
        // Every game gets a point at the same height, drawn.average(), which makes the red line
        // flat across the charted games.
        averages << QPointF(point.x, drawn.average());
        marks << ChartMarks::Mark{QPointF(point.x, point.y), PlayerChart::markText(point)};
        top = std::max(top, point.y);
    }
    gameToGame_->replace(values);
    average_->replace(averages);
    // Each draw goes back to games 1 to 12, undoing any earlier pan.
    axisX_->setRange(1, kGamesInView);
    // Room above the highest point for its mark; whole numbers on the axis.
    axisY_->setRange(0, std::max(kLowestTop, top * 1.25 + 1));
    // For a highest value of 20, the range asked is 0 to max(5, 26) = 26; for 2 it is max(5, 3.5)
    // = 5. applyNiceNumbers then widens the range to round tick values.
    axisY_->applyNiceNumbers();
    marks_->setMarks(marks);
    setTitle(PlayerChart::title(player, team));
}

void PlayerChartsPage::setTitle(const QString& title)
{
    // title_ keeps the unescaped text that title() returns; only the chart gets the escaped copy.
    title_ = title;
    // The chart reads its title as rich text: "<-------" would open a tag.
    chart_->setTitle(title.toHtmlEscaped());
}

} // namespace zorvex
