/*
 * Builds the slide-in refresh panel and runs a refresh from its button. A click fixes the working
 * day on the league, then either syncs from the public feed at once or hands RefreshLoader a
 * connection of its own and a RefreshTarget. The loader's progress, message, failure and reload
 * signals come back to the label and gauge, the notifier and the host. The league-connected
 * callback resets the per-league state and picks the default source, while the season-reloaded
 * callback fills the label with the games still waiting. ranInLeague_, syncing_ and startDate_ are
 * shared by these paths, and isRunning keeps a second click from starting an overlapping run.
 */
#include "update/RefreshPanel.h"

#include "app/Notifier.h"
#include "app/PanelToggle.h"
#include "app/ViewHost.h"
#include "data/DatabaseError.h"
#include "data/LeagueDatabase.h"
#include "feed/FeedSync.h"
#include "models/LeagueSettingsModel.h"
#include "models/RefreshStartModel.h"
#include "refresh/RefreshLoader.h"
#include "refresh/RefreshPageFetcher.h"
#include "refresh/RefreshStatus.h"

#include <QComboBox>
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <QScopeGuard>
#include <memory>

namespace zorvex {

RefreshPanel::RefreshPanel(ViewHost& host, QWidget* parent) : QFrame(parent), host_(host)
{
    setObjectName(QStringLiteral("RefreshPanel"));
    setFrameStyle(QFrame::Panel | QFrame::Raised);
    setAutoFillBackground(true);
    // The panel starts at PanelToggle's hidden position; the other numbers are its fixed top,
    // width and height.
    setGeometry(PanelToggle::kHiddenLeft, 27, 245, 144);

    title_ = new QLabel(tr("Обновление"), this);
    title_->setObjectName(QStringLiteral("sLabel175"));
    QFont bold = title_->font();
    bold.setBold(true);
    title_->setFont(bold);
    title_->setGeometry(10, 4, 200, 16);

    button_ = new QPushButton(tr("Refresh"), this);
    button_->setObjectName(QStringLiteral("sButton16"));
    button_->setGeometry(12, 22, 221, 36);

    gauge_ = new QProgressBar(this);
    gauge_->setObjectName(QStringLiteral("RefreshG"));
    gauge_->setGeometry(12, 62, 221, 17);
    gauge_->setRange(0, 100);
    gauge_->setValue(0);
    // %p% shows the value as a percent of the 0..100 range.
    gauge_->setFormat(QStringLiteral("%p%"));

    progress_ = new QLabel(tr("Обновлено  :   0    из    0    игр."), this);
    progress_->setObjectName(QStringLiteral("sLabel170"));
    progress_->setGeometry(12, 84, 221, 16);

    source_ = new QComboBox(this);
    source_->setObjectName(QStringLiteral("RefreshSource"));
    source_->setGeometry(12, 106, 221, 24);
    // The order of the items is the Source order: index 0 is the server and index 1 the feed, as
    // source() and chooseSource read them.
    source_->addItem(tr("Источник: сервер обновлений"));
    source_->addItem(tr("Источник: публичный фид лиги"));

    fetcher_ = new RefreshPageFetcher(this);
    // The loader works through the fetcher it is given, and both are children of the panel, so
    // they live exactly as long as it does.
    loader_ = new RefreshLoader(*fetcher_, this);
    connect(loader_, &RefreshLoader::progress, this, &RefreshPanel::showProgress);
    connect(loader_, &RefreshLoader::message, this, [this](const QString& text) { host_.notifier().message(text); });
    connect(loader_, &RefreshLoader::failed, this, [this](const QString& text) { host_.notifier().error(text); });
    // A loader asking for a reload makes the host read the season again; the season-reloaded
    // callback then runs showWaitingGames.
    connect(loader_, &RefreshLoader::reloadRequested, this, [this] { host_.seasonReload(); });
    connect(button_, &QPushButton::clicked, this, &RefreshPanel::sButton16Click);

    // Runs on each league connection: the button caption names the league, and the run state and
    // source are reset for it.
    host_.onLeagueConnected(this, [this](const QString& league) {
        button_->setText(tr("Refresh [%1]").arg(league));
        // The start-up sets the working date just before it connects the first league.
        if (!startDate_.isValid()) {
            startDate_ = host_.context().GamesDay;
            // The start date is taken only once, from the first league connected. When it equals
            // the system date at that moment, today() follows the clock from then on instead of
            // returning this captured day.
            startDateFollowsClock_ = startDate_ == QDate::currentDate();
        }
        // Cleared so that showWaitingGames may again write the new league's waiting count into the
        // label.
        ranInLeague_ = false;
        chooseSource();
    });
    host_.onSeasonReloaded(this, [this] { showWaitingGames(); });
}

void RefreshPanel::showWaitingGames()
{
    // After a run in this league, or during one, the label shows that run's counts, which must not
    // be replaced.
    if (ranInLeague_ || loader_->isRunning()) return;
    // The value -1 stays when the callback never sets it, and the label is then left unchanged.
    int waiting = -1;
    host_.runOnLeague([this, &waiting](LeagueSession& league) {
        if (league.isConnected()) waiting = RefreshStartModel(league.database().read()).waitingGames(today());
    });
    // A league without a usable schedule: the text stays as it was; a run says what is wrong.
    if (waiting >= 0) progress_->setText(RefreshLoader::progressText(0, waiting));
}

// A feed run does not go through the loader, so syncing_ covers it.
bool RefreshPanel::isRunning() const { return loader_->isRunning() || syncing_; }

// Any index but 1, including -1 for an empty list, means the server.
RefreshPanel::Source RefreshPanel::source() const { return source_->currentIndex() == 1 ? Source::Feed : Source::Server; }

void RefreshPanel::chooseSource()
{
    bool feed = false;
    // If the callback does not run, feed stays false and the server is chosen.
    host_.runOnLeague([&feed](LeagueSession& league) { feed = RefreshStartModel(league.database().read()).startsFromFeed(); });
    source_->setCurrentIndex(feed ? 1 : 0);
}

void RefreshPanel::syncFromFeed(const QString& dataRoot)
{
    FeedSync::Options options;
    options.dataRoot = dataRoot;
    options.league = host_.context().LeagueName;
    options.today = today();
    syncing_ = true;
    // The guard clears syncing_ on every way out of this method, including an exception from the
    // sync.
    const auto finished = qScopeGuard([this] { syncing_ = false; });
    FeedSync sync(options);
    int done = 0, total = 0;
    // Keeps the last counts reported so that they can be shown again after the league is reopened
    // below.
    sync.onProgress([&](int d, int t) {
        done = d;
        total = t;
        showProgress(done, total);
    });
    const FeedSync::Report report = sync.run();
    const QString text = report.describe().join(QLatin1Char('\n'));
    // New seasons and teams are read again with the league; the progress stays the run's.
    emit leagueWanted(options.league);
    // Set after the emit: if the league is connected again while the signal is handled, the
    // connect callback clears this flag, and setting it here keeps showWaitingGames from replacing
    // the run's counts.
    ranInLeague_ = true;
    // A total of 0 means no progress was ever reported, so the label keeps what it shows.
    if (total > 0) showProgress(done, total);
    // Only kRefreshDone counts as success; any other status shows the same report lines as an
    // error.
    if (report.status == kRefreshDone) host_.notifier().message(text);
    else host_.notifier().error(text);
}

QDate RefreshPanel::today() const
{
    // Before any league is connected startDate_ is invalid, so the system date is used. A fixed
    // start of 2008-01-13 that differed from the system date is returned as it is.
    if (!startDate_.isValid() || startDateFollowsClock_) return QDate::currentDate();
    return startDate_;
}

void RefreshPanel::showProgress(int done, int total)
{
    progress_->setText(RefreshLoader::progressText(done, total));
    // The gauge keeps the last run's value until the first game of this one is in.
    if (done > 0) gauge_->setValue(RefreshLoader::gaugePercent(done, total));
    // repaint paints at once instead of scheduling a paint, so counts reported from within a
    // blocking feed sync appear before the sync returns.
    progress_->repaint();
    gauge_->repaint();
}

void RefreshPanel::sButton16Click()
{
    // Clicks during a run are ignored.
    if (isRunning()) return;
    // Marked before the run starts so that a season reload during it leaves the label to the run.
    ranInLeague_ = true;
    button_->setEnabled(false);
    // The button is enabled again on every return path, whether early, after the feed sync or
    // after the loader.
    const auto enableAgain = qScopeGuard([this] { button_->setEnabled(true); });

    QString dataRoot;
    const bool dayKept = host_.runOnLeague([&](LeagueSession& league) {
        league.setWorkingDay(today());
        dataRoot = league.dataRoot();
    });
    // A false result from runOnLeague stops the click before any source is touched.
    if (!dayKept) return;
    if (source() == Source::Feed) {
        syncFromFeed(dataRoot);
        return;
    }
    // The rows always go into the newest season's tables: select it first when another is shown.
    if (!host_.selectNewestSeason()) return;
    // Read after the newest season is selected, so the table names below are that season's.
    const SeasonContext& context = host_.context();

    RefreshTarget target;
    std::unique_ptr<LeagueDatabase> database;
    const bool ready = host_.runOnLeague([&](LeagueSession& league) {
        // A skipped newest season means the selected one is older, so the run is refused rather
        // than loading into it.
        if (league.newestSeasonSkipped())
            throw DatabaseError(QString(), tr("The newest season of the season list (db2) cannot be used: "
                                                          "the refresh does not start."));
        target.league = context.LeagueName;
        target.serverBase = LeagueSettingsModel(league.database().read()).refreshServer();
        target.playerTable = context.SeasonPlayerTable;
        target.teamTable = context.SeasonTeamTable;
        target.lineTable = context.SeasonLineTable;
        target.today = context.GamesDay;
        // A connection of the run's own: the window may switch league while a page loads.
        database = std::make_unique<LeagueDatabase>(dataRoot, target.league);
    });
    if (!ready) return;
    // database lives only until this method returns. The loader's run waits for each page in a
    // local event loop, so the connection outlasts the run.
    loader_->run(*database, target);
}

} // namespace zorvex
