#include "program/MainWindow.h"

#include "app/Anchors.h"
#include "app/PanelToggle.h"
#include "app/Shell.h"
#include "program/PageShelf.h"
#include "program/TopMenuPanel.h"
#include "details/DetailWindows.h"
#include "fantasy/FantasyTab.h"
#include "games/GamesTab.h"
#include "help/GuidePages.h"
#include "help/HelpWindow.h"
#include "lines/AnalyticsTab.h"
#include "players/PlayersTab.h"
#include "settings/ToolsPanel.h"
#include "teams/TeamsTab.h"
#include "update/RefreshPanel.h"
#include "web/BrowserTab.h"

#include <QApplication>
#include <QKeyEvent>
#include <QPushButton>
#include <QScrollArea>
#include <QStatusBar>
#include <QTabWidget>

namespace zorvex {

namespace {
// The guide's page of each tab, in the order of the tabs.
const QStringList& guidePageOfTab()
{
    static const QStringList pages{QStringLiteral("players"), QStringLiteral("teams"), QStringLiteral("games"),
                                   QStringLiteral("fantasy"), QStringLiteral("analytics"), QStringLiteral("browser")};
    return pages;
}
} // namespace

template <typename View>
View* MainWindow::made(const std::function<void(View*)>& wire)
{
    View* view = nullptr;
    shell_->makeLateView([&]() -> QWidget* {
        view = new View(*shell_);
        // Wired before it catches up with the league, so what it says then is heard.
        if (wire) wire(view);
        return view;
    });
    return view;
}

MainWindow::MainWindow(LeagueSession& session, Notifier& notifier, QWidget* parent) : QMainWindow(parent)
{
    setObjectName(QStringLiteral("Vantrell"));
    setWindowTitle(QStringLiteral("[NBA]Zorvex"));
    resize(kDescribedSize);
    move(-4, -4);
    // Down to what a small screen leaves under its panel; below the described size it scrolls.
    setMinimumSize(480, 360);

    // Every control keeps its place at the described size; a larger window gives its room to
    // the anchored ones (grids, charts, pages), a smaller one scrolls the content.
    scroller_ = new QScrollArea(this);
    scroller_->setObjectName(QStringLiteral("WindowScroller"));
    scroller_->setFrameShape(QFrame::NoFrame);
    scroller_->setWidgetResizable(true);
    content_ = new QWidget;
    content_->setObjectName(QStringLiteral("WindowContent"));
    content_->setMinimumSize(kDescribedSize);
    content_->resize(kDescribedSize);
    Anchors::describe(content_, kDescribedSize);
    scroller_->setWidget(content_);
    setCentralWidget(scroller_);

    mainPanel_ = new QWidget(content_);
    mainPanel_->setObjectName(QStringLiteral("MainPanel"));
    mainPanel_->setGeometry(0, 0, 1024, 721);
    Anchors::set(mainPanel_, Anchors::kFill);
    statusBar_ = new QStatusBar(content_);
    statusBar_->setObjectName(QStringLiteral("StatusBar"));
    statusBar_->setSizeGripEnabled(false);
    statusBar_->setGeometry(0, 721, kDescribedSize.width(), kDescribedSize.height() - 721);
    Anchors::set(statusBar_, Anchors::kWideBottom);

    pages_ = new QTabWidget(mainPanel_);
    pages_->setObjectName(QStringLiteral("PageControl1"));
    pages_->setGeometry(0, 0, 1024, 721);
    Anchors::set(pages_, Anchors::kFill);

    topMenu_ = new TopMenuPanel(mainPanel_);
    Anchors::set(topMenu_, Anchors::kRight);
    // The views' floating windows (busy indicator, detail windows and their manager) lie on the
    // window itself, over the content, so they stay in sight while it scrolls; the manager keeps
    // to the window's lower right corner.
    Anchors::describe(this, kDescribedSize);
    shell_ = std::make_unique<Shell>(session, notifier, this);

    // The tabs are made when first shown: the window opens with the players' tab alone.
    shelf_ = new PageShelf(pages_);
    connect(shelf_, &PageShelf::pageMade, this, [this] {
        // The grids of a new tab take the theme's colours.
        if (tools_) tools_->ButtonGridColorClick();
    });
    shelf_->add(tr(" [Игроки]  "), [this] { return made<PlayersTab>(); });
    shelf_->add(tr(" [Команды]  "), [this] { return made<TeamsTab>(); });
    shelf_->add(tr(" [Матчи и Таблица]  "), [this] {
        return made<GamesTab>([this](GamesTab* view) {
            // Its window of the day lists the newest season's days: the shell selects it at
            // once, inside the games tab's command, before the window opens.
            connect(view, &GamesTab::seasonWanted, shell_.get(), &Shell::selectSeason, Qt::DirectConnection);
            // The browser tab names the game of the calendar's current row.
            connect(view, &GamesTab::calendarGameChanged, this, [this](const QString& home, const QString& away) {
                calendarGame_ = {home, away};
                if (browser_) browser_->showCalendarGame(home, away);
            });
            // A standings row wants its team's roster: the teams tab shows it.
            connect(view, &GamesTab::rosterWanted, this, [this](const QString& team) {
                teams().TeamRShow(team);
                showTab(1);
            });
        });
    });
    shelf_->add(tr(" [Fantasy NBA]  "), [this] { return made<FantasyTab>(); });
    shelf_->add(tr(" [Аналитика]  "), [this] {
        return made<AnalyticsTab>([this](AnalyticsTab* view) {
            // The player statistics point to the fuller ones of the fantasy tab.
            connect(view, &AnalyticsTab::fantasyRankingWanted, this, [this] {
                fantasy().showRanking();
                showTab(3);
            });
        });
    });
    shelf_->add(tr(" [Браузер]  "), [this] {
        // The calendar's game is the browser's: the games tab is made first.
        games();
        browser_ = made<BrowserTab>();
        browser_->showCalendarGame(calendarGame_.first, calendarGame_.second);
        return browser_;
    });
    // The detail windows' manager lies on the window from the start-up on.
    shell_->setDetailOpener(this);
    shell_->addStartUpStep([this] { details(); });

    tools_ = new ToolsPanel(*shell_, session.dataRoot(), mainPanel_);
    shell_->addStartUpStep([this] { tools_->sButton13Click(); });
    refresh_ = new RefreshPanel(*shell_, mainPanel_);
    // Hidden side panels stay off to the left; a shown one keeps to the right edge.
    Anchors::set(tools_, Anchors::kStay);
    Anchors::set(refresh_, Anchors::kStay);
    topMenu_->raise();
    tools_->raise();
    refresh_->raise();

    // League and season: the top menu asks the shell, the shell's choice shows in the top menu.
    connect(topMenu_, &TopMenuPanel::leagueChosen, shell_.get(), &Shell::selectLeague);
    connect(topMenu_, &TopMenuPanel::seasonChosen, shell_.get(), &Shell::selectSeason);
    // A run from the feed opens its league again.
    connect(refresh_, &RefreshPanel::leagueWanted, shell_.get(), &Shell::selectLeague);
    connect(shell_.get(), &Shell::leaguesListed, topMenu_, &TopMenuPanel::showLeagues);
    connect(shell_.get(), &Shell::leagueShown, topMenu_, &TopMenuPanel::showLeague);
    connect(shell_.get(), &Shell::seasonsListed, topMenu_, &TopMenuPanel::showSeasons);
    connect(shell_.get(), &Shell::seasonShown, topMenu_, &TopMenuPanel::showSeason);
    connect(shell_.get(), &Shell::statusNote, this, [this](const QString& text) { statusBar()->showMessage(text); });
    connect(topMenu_->toolsToggle(), &QPushButton::clicked, this, &MainWindow::toggleTools);
    connect(topMenu_->refreshToggle(), &QPushButton::clicked, this, &MainWindow::toggleRefresh);

    // The user guide: the Help button opens its start page, F1 anywhere in the window the page of
    // the tab shown.
    guide_ = new HelpWindow(this);
    connect(topMenu_, &TopMenuPanel::helpWanted, this, [this] { guide_->showPage(GuidePages::startPage()); });
    connect(this, &MainWindow::keyPreview, this, [this](QKeyEvent* event, bool& handled) {
        if (event->key() != Qt::Key_F1 || event->modifiers() != Qt::NoModifier) return;
        guide_->showPage(guidePageOfTab().value(pages_->currentIndex(), GuidePages::startPage()));
        handled = true;
    });

    // The games of the day: the top menu's button and the space bar anywhere in the window.
    connect(topMenu_->gamesToday(), &QPushButton::clicked, this, [this] { games().GamesTClick(); });
    connect(this, &MainWindow::keyPreview, this, [this](QKeyEvent* event, bool& handled) {
        if (event->key() == Qt::Key_Space) games().keyPreview(event, handled);
    });

    qApp->installEventFilter(this);
}

MainWindow::~MainWindow()
{
    qApp->removeEventFilter(this);
    shell_->setDetailOpener(nullptr);
}

bool MainWindow::startUp(const QString& league, const QDate& today)
{
    const bool ok = shell_->startUp(league, today);
    showTab(0);
    return ok;
}

DetailWindows& MainWindow::details()
{
    if (!details_) details_ = std::make_unique<DetailWindows>(*shell_);
    return *details_;
}

int MainWindow::openDetail(int kind, qint64 key) { return details().pbsCreate(kind, key); }

void MainWindow::closeAllDetails()
{
    if (details_) details_->sButton25Click();
}

QStringList MainWindow::runtimeControlNames()
{
    return QStringList{GridPresenter::kTitleButtonNames} + GamesTab::runtimeControlNames() +
           DetailWindows::runtimeControlNames();
}

TeamsTab& MainWindow::teams() { return *static_cast<TeamsTab*>(shelf_->page(1)); }
GamesTab& MainWindow::games() { return *static_cast<GamesTab*>(shelf_->page(2)); }
FantasyTab& MainWindow::fantasy() { return *static_cast<FantasyTab*>(shelf_->page(3)); }

bool MainWindow::buildAllPages() { return shelf_->makeAll(); }

bool MainWindow::buildNextPage() { return shelf_->makeNext(); }

void MainWindow::showTab(int index)
{
    if (index >= 0 && index < pages_->count()) pages_->setCurrentIndex(index);
}

void MainWindow::toggleTools()
{
    const auto lefts = PanelToggle::press(Anchors::describedGeometry(tools_).x());
    slidePanel(refresh_, lefts.other);
    slidePanel(tools_, lefts.pressed);
}

void MainWindow::toggleRefresh()
{
    const auto lefts = PanelToggle::press(Anchors::describedGeometry(refresh_).x());
    slidePanel(tools_, lefts.other);
    slidePanel(refresh_, lefts.pressed);
}

void MainWindow::slidePanel(QWidget* panel, int describedLeft)
{
    QRect place = Anchors::describedGeometry(panel);
    place.moveLeft(describedLeft);
    Anchors::setDescribedGeometry(panel, place, describedLeft >= 0 ? Anchors::kRight : Anchors::kStay);
}

bool MainWindow::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::KeyPress) {
        auto* widget = qobject_cast<QWidget*>(watched);
        if (widget && widget->window() == this) {
            bool handled = false;
            emit keyPreview(static_cast<QKeyEvent*>(event), handled);
            if (handled) return true;
        }
    }
    return QMainWindow::eventFilter(watched, event);
}

} // namespace zorvex
