#include "games/GamesTab.h"

#include "app/Anchors.h"
#include "app/ViewHost.h"
#include "data/ResultSet.h"
#include "games/CalendarView.h"
#include "games/GameBalance.h"
#include "marks/GameMarks.h"
#include "games/GamesControlPanel.h"
#include "games/GamesDayDialog.h"
#include "games/HeadToHeadPanel.h"
#include "games/ResultsView.h"
#include "models/ScheduleModel.h"
#include "app/TeamActivation.h"
#include "app/TextEntry.h"
#include "teams/ConferenceStandings.h"

#include <QComboBox>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>
#include <QRegularExpression>
#include <QTableView>
#include <QTimer>

namespace zorvex {

namespace {
const char* const kAllTeams = QT_TRANSLATE_NOOP("zorvex::GamesTab", "Все команды");
// Top of the calendar, the control panel and the results: the standings lie above. The calendar
// and the panel reach the bottom of the tab; the results stop above the detail-window manager,
// which is parked over the lower right corner of the window.
constexpr int kGamesTop = ConferenceStandings::kHeight + 2;
constexpr int kGamesHeight = 330;
// Caption, titles and fourteen whole rows: on its last row no row is cut under the titles.
constexpr int kResultsHeight = 20 + 22 + 14 * 18;
} // namespace

GamesTab::GamesTab(ViewHost& host, QWidget* parent) : QWidget(parent), host_(host)
{
    setObjectName(QStringLiteral("TabSheet3"));
    auto* standings = new ConferenceStandings(host_, this);  // the top of the tab, kHeight high
    connect(standings, &ConferenceStandings::rosterWanted, this, &GamesTab::rosterWanted);
    connect(standings, &ConferenceStandings::seriesWanted, this, &GamesTab::showSeries);

    controls_ = new GamesControlPanel(this);
    controls_->setGeometry(386, kGamesTop, 252, kGamesHeight);
    headToHead_ = new HeadToHeadPanel(controls_);
    headToHead_->setGeometry(2, 90, 248, 200);

    QComboBox* filter = controls_->calendarTeam();
    calendar_ = new CalendarView(
        host_, [filter] { return filter->currentIndex() > 0 ? filter->currentText() : QString(); }, this);
    calendar_->setGeometry(4, kGamesTop, 380, kGamesHeight);
    results_ = new ResultsView(host_, this);
    results_->setGeometry(642, kGamesTop, 376, kResultsHeight);
    // A larger window widens the standings and gives the calendar and the results the room
    // below; the control panel between them keeps its size.
    Anchors::set(standings, Anchors::kWide);
    Anchors::set(calendar_, Anchors::kTall);
    Anchors::set(results_, Anchors::kFill);

    host_.lists().addTeamList(headToHead_->team(), {tr(kAllTeams)});
    host_.lists().addTeamList(headToHead_->firstTeam(), {tr(kAllTeams)});
    host_.lists().addTeamList(headToHead_->secondTeam(), {tr(kAllTeams)});
    host_.lists().addTeamList(filter, {tr("Все матчи")});
    connect(filter, &QComboBox::currentIndexChanged, calendar_, [this] { calendar_->grid()->viewport()->update(); });

    connect(controls_->calendarRefresh(), &QPushButton::clicked, this, &GamesTab::sButton17Click);
    connect(controls_->calendarFirst(), &QPushButton::clicked, calendar_, &CalendarView::first);
    connect(controls_->calendarLast(), &QPushButton::clicked, calendar_, &CalendarView::last);
    connect(controls_->calendarGo(), &QPushButton::clicked, this, &GamesTab::Button10Click);
    connect(controls_->resultsRefresh(), &QPushButton::clicked, this, &GamesTab::Button7Click);
    connect(controls_->resultsFirst(), &QPushButton::clicked, results_, &ResultsView::first);
    connect(controls_->resultsLast(), &QPushButton::clicked, results_, &ResultsView::last);
    connect(headToHead_->headToHeadGo(), &QPushButton::clicked, this, &GamesTab::Button5Click);
    connect(headToHead_->teamGamesGo(), &QPushButton::clicked, this, &GamesTab::Button6Click);
    connect(headToHead_->turn(), &QPushButton::clicked, this, &GamesTab::Button8Click);

    // A calendar click activates the game's teams: here first, then in every view that joined.
    TeamActivation& activation = host_.teamActivation();
    activation.add(TeamActivation::Stage::GamesSelectors, QStringLiteral("games selectors"),
                   [this](TeamActivation::Game& game) {
                       const int clicked = TeamActivation::selectTeam(headToHead_->team(), 1, game.clicked);
                       if (clicked >= 0) {
                           headToHead_->firstTeam()->setCurrentIndex(clicked);
                           controls_->calendarTeam()->setCurrentIndex(clicked);
                       }
                       game.clickedIndex = clicked;
                       game.opponentIndex = TeamActivation::selectTeam(headToHead_->secondTeam(), 1, game.opponent);
                   });
    connect(calendar_, &CalendarView::currentGameChanged, this, &GamesTab::calendarGameChanged);
    connect(calendar_, &CalendarView::gameClicked, this,
            [this](const QString& clicked, const QString& opponent) {
                host_.runCommand([&] { host_.teamActivation().run(clicked, opponent); });
            });

    // Season reload: calendar, results on their last row, then the calendar on the working date.
    host_.reloadChain().add(ReloadStage::Calendar, QStringLiteral("calendar"), [this] { calendar_->reload(); });
    host_.reloadChain().add(ReloadStage::Results, QStringLiteral("results"), [this] { seasonResults(); });
    host_.reloadChain().add(ReloadStage::CalendarPosition, QStringLiteral("calendar on the working date"),
                             [this] { calendar_->positionOn(host_.context().GamesDay); });
}

QStringList GamesTab::runtimeControlNames()
{
    QStringList patterns;
    for (const QString& name : GamesDayDialog::controlNames()) patterns << QRegularExpression::anchoredPattern(name);
    return patterns;
}

void GamesTab::sButton17Click()
{
    host_.runCommand([this] { calendar_->reload(); });
}

void GamesTab::Button10Click()
{
    QComboBox* filter = controls_->calendarTeam();
    const QString team = filter->currentIndex() > 0 ? filter->currentText() : QString();
    host_.runCommand([&] { calendar_->reloadForTeam(team); });
}

void GamesTab::seasonResults()
{
    const SeasonContext& c = host_.context();
    results_->show(GameResultsModel::season(c.SeasonIndex, c.SeasonTeamTable));
    headToHead_->teamBalance()->clear();
    headToHead_->headToHeadBalance()->clear();
}

void GamesTab::Button7Click()
{
    host_.runCommand([this] { seasonResults(); });
}

void GamesTab::Button5Click()
{
    QComboBox* first = headToHead_->firstTeam();
    QComboBox* second = headToHead_->secondTeam();
    if (first->currentIndex() <= 0 || second->currentIndex() <= 0) return Button7Click();
    const QString t1 = first->currentText();
    const QString t2 = second->currentText();
    results_->setMarkedTeam(t1);
    host_.runCommand([&] {
        const SeasonContext& c = host_.context();
        const ResultSet& rows = results_->show(GameResultsModel::headToHead(c.SeasonIndex, c.SeasonTeamTable, t1, t2));
        headToHead_->headToHeadBalance()->setText(GameBalance::of(rows, t1).text());
    });
}

void GamesTab::Button6Click()
{
    QComboBox* box = headToHead_->team();
    if (box->currentIndex() <= 0) return Button7Click();
    const QString team = box->currentText();
    results_->setMarkedTeam(team);
    host_.runCommand([&] {
        const SeasonContext& c = host_.context();
        const ResultSet& rows = results_->show(GameResultsModel::teamGames(c.SeasonIndex, c.SeasonTeamTable, team));
        headToHead_->teamBalance()->setText(GameBalance::of(rows, team).text());
    });
}

void GamesTab::showSeries(const QString& seasonIndex, const QString& teamTable, const QString& first,
                          const QString& second)
{
    results_->setMarkedTeam(first);
    host_.runCommand([&] {
        const ResultSet& rows = results_->show(GameResultsModel::headToHead(seasonIndex, teamTable, first, second));
        headToHead_->teamBalance()->clear();
        headToHead_->headToHeadBalance()->setText(GameBalance::of(rows, first).text());
    });
}

void GamesTab::Button8Click()
{
    QComboBox* first = headToHead_->firstTeam();
    QComboBox* second = headToHead_->secondTeam();
    const int a = first->currentIndex();
    first->setCurrentIndex(second->currentIndex());
    second->setCurrentIndex(a);
    headToHead_->team()->setCurrentIndex(first->currentIndex());
}

void GamesTab::GamesTClick()
{
    QWidget* window = host_.window();
    const bool ready = host_.runCommand([&] {
        // The window lists the newest season's days: switch to it first.
        qint64 newest = 0;
        int listed = 0, selected = -1;
        host_.runOnLeague([&](LeagueSession& league) {
            newest = ScheduleModel(league.database().read(), league.context()).newestSeason();
            listed = int(league.seasons().size());
            selected = league.selectedSeason();
        });
        if (newest != selected + 1 && newest >= 1 && newest <= listed) emit seasonWanted(int(newest - 1));
        calendar_->reload();
    });
    if (!ready) return;
    // Modal to the whole application, but shown without a nested event loop: the caller (a
    // click, the space bar, a script step) returns at once and the window takes the input.
    dayWindow_ = new GamesDayDialog(host_, [this](qint64 key, int column) { chooseDayGame(key, column); },
                                    window ? window : this);
    dayWindow_->setAttribute(Qt::WA_DeleteOnClose);
    dayWindow_->setWindowModality(Qt::ApplicationModal);
    dayWindow_->show();
}

void GamesTab::chooseDayGame(qint64 gameKey, int column)
{
    // A game outside the calendar's season leaves the calendar where it is; nothing is activated.
    if (!calendar_->locateGame(gameKey)) return;
    // This grid's titles never name the away column, so the home team counts as clicked.
    Q_UNUSED(column);
    const std::pair<QString, QString> teams = calendar_->teamsOf(calendar_->currentRow(), GameMarks::kCalendarHome);
    host_.runCommand([&] { host_.teamActivation().run(teams.first, teams.second); });
}

GamesDayDialog* GamesTab::findDayWindow() const
{
    return dayWindow_ && dayWindow_->isVisible() ? dayWindow_.data() : nullptr;
}

void GamesTab::keyPreview(QKeyEvent* event, bool& /*handled: the focused control gets the space too*/)
{
    if (event->key() != Qt::Key_Space || dayWindowQueued_ || findDayWindow()) return;
    // A space typed into a text box is a space.
    if (TextEntry::takesTyping(window()->focusWidget())) return;
    // One opening per press, even when the key travels up through several widgets.
    dayWindowQueued_ = true;
    QTimer::singleShot(0, this, [this] {
        dayWindowQueued_ = false;
        GamesTClick();
    });
}

} // namespace zorvex
