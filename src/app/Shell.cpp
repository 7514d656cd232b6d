/*
 * Runs each user command through runCommand, which counts nesting, refuses a new command while an
 * outer one waits in a deeper event loop, and turns DatabaseError and std::exception throws into
 * one error message. Connecting a league, reloading a season and filling lists are chained do*
 * steps that emit signals for the views. Views made later go through makeLateView, which records
 * chain marks and handlers so that catchUp replays only their steps against the league already
 * open.
 */
#include "app/Shell.h"

#include "app/BusyIndicator.h"
#include "app/Notifier.h"
#include "data/DatabaseError.h"
#include "app/DetailOpener.h"
#include "language/SeasonNames.h"

#include <QScopeGuard>
#include <QThread>
#include <QTimer>
#include <memory>
#include <stdexcept>
#include <utility>

namespace zorvex {

Shell::Shell(LeagueSession& session, Notifier& notifier, QWidget* window)
    : session_(session), notifier_(notifier), window_(window)
{
}

DetailOpener& Shell::details()
{
    if (!details_) throw std::logic_error("no detail windows are set on the shell");
    return *details_;
}

namespace {

// Counts a command in and out, whichever way it leaves.
class DepthGuard {
public:
    // Counting up in the constructor and down in the destructor keeps depth_ right when step()
    // throws.
    explicit DepthGuard(int& depth) : depth_(depth) { ++depth_; }
    ~DepthGuard() { --depth_; }
    DepthGuard(const DepthGuard&) = delete;
    DepthGuard& operator=(const DepthGuard&) = delete;

private:
    int& depth_;
};

int eventLoopLevel() { return QThread::currentThread()->loopLevel(); }

} // namespace

// A command is waiting when one is running and the thread is inside a deeper event loop than the
// one the command started in, such as a modal dialog's; a call made directly inside the step
// shares that level and is allowed.
bool Shell::commandWaiting() const { return depth_ > 0 && eventLoopLevel() > commandLoopLevel_; }

void Shell::refuseReentry()
{
    notifier_.error(tr("Another action is still waiting (for a page, an answer or a message box to close); "
                       "this one was not done. Try it again when that action has finished."));
}

bool Shell::runCommand(const std::function<void()>& step)
{
    if (commandWaiting()) {
        refuseReentry();
        return false;
    }
    // Only the outermost command reports; inner failures end the whole chain.
    if (depth_ > 0) {
        DepthGuard inner(depth_);
        step();
        return true;
    }
    DepthGuard outer(depth_);
    // Only the outermost command records this, so commandWaiting compares against the loop level
    // where the chain began.
    commandLoopLevel_ = eventLoopLevel();
    bool ok = true;
    try {
        step();
    } catch (const DatabaseError& e) {
        ok = false;
        QString text = e.databaseMessage();
        // When DatabaseError supplies a first line, it is shown below the database message after a
        // blank line.
        if (!e.firstLine().isEmpty()) text += QStringLiteral("\n\n") + e.firstLine();
        notifier_.error(text);
    } catch (const std::exception& e) {
        ok = false;
        notifier_.error(QString::fromUtf8(e.what()));
    }
    return ok;
}

bool Shell::startUp(const QString& league, const QDate& today)
{
    session_.setWorkingDay(today);
    // An unknown or empty league falls back to the first entry of kLeagues.
    const QString first = kLeagues.contains(league) ? league : kLeagues.first();
    emit leaguesListed(kLeagues, first);
    return runCommand([this, first] {
        doDbConnect(first);
        doFixedLists();
        for (const auto& step : startUpSteps_) step();
    });
}

bool Shell::selectLeague(const QString& league)
{
    if (commandWaiting()) {
        // The top menu shows the league that stays open.
        emit leagueShown(session_.context().LeagueName);
        refuseReentry();
        return false;
    }
    return runCommand([this, league] { doDbConnect(league); });
}

bool Shell::selectSeason(int index)
{
    if (commandWaiting()) {
        emit seasonShown(session_.selectedSeason());
        refuseReentry();
        return false;
    }
    return runCommand([this, index] { doSeasonReload(index); });
}

bool Shell::runOnLeague(const std::function<void(LeagueSession&)>& step)
{
    return runCommand([this, &step] { step(session_); });
}

void Shell::onLeagueConnected(QObject* receiver, std::function<void(const QString& league)> step)
{
    // Outside makeLateView making_ is null and only the connection is made; inside it the handler
    // is also kept so that catchUp can call it once for the league already open.
    if (making_) making_->connected.emplace_back(receiver, step);
    connect(this, &Shell::leagueConnected, receiver, std::move(step));
}

void Shell::onSeasonReloaded(QObject* receiver, std::function<void()> step)
{
    if (making_) making_->reloaded.emplace_back(receiver, step);
    connect(this, &Shell::seasonReloaded, receiver, std::move(step));
}

QWidget* Shell::makeLateView(const std::function<QWidget*()>& make)
{
    auto late = std::make_shared<LateView>();
    late->reloadMark = reloadChain_.mark();
    late->activationMark = teamActivation_.mark();
    QWidget* view = nullptr;
    {
        // A view made while another one is (one tab needing another) keeps its steps apart.
        const std::shared_ptr<LateView> outer = std::exchange(making_, late);
        const auto restore = qScopeGuard([&] { making_ = outer; });
        view = make();
    }
    catchUp(late);
    return view;
}

void Shell::catchUp(const std::shared_ptr<const LateView>& late)
{
    if (!session_.isConnected()) return;
    // A command waiting for a page or a box holds the league half-way: the new view catches up
    // once it is done.
    if (commandWaiting()) {
        // The shared pointer keeps late alive for the retry, and with the shell as context the
        // retry is dropped if the shell is destroyed.
        QTimer::singleShot(kCatchUpRetryMs, this, [this, late] { catchUp(late); });
        return;
    }
    runCommand([this, &late] {
        const QString league = session_.context().LeagueName;
        for (const auto& [receiver, step] : late->connected)
            if (receiver) step(league);
        // Without a selected season only the league handlers run; the reload steps and the team
        // activations wait for a season.
        if (session_.selectedSeason() < 0) return;
        reloadChain_.runAddedSince(late->reloadMark);
        for (const auto& [receiver, step] : late->reloaded)
            if (receiver) step();
        teamActivation_.replayAddedSince(late->activationMark);
    });
}

bool Shell::seasonReload()
{
    return runCommand([this] { doSeasonReload(session_.selectedSeason()); });
}

bool Shell::teamLists() { return runCommand([this] { doTeamLists(); }); }
bool Shell::fixedLists() { return runCommand([this] { doFixedLists(); }); }

bool Shell::selectNewestSeason()
{
    const int newest = int(session_.seasons().size()) - 1;
    // An empty season list, or the newest season already selected, needs nothing and counts as
    // success.
    if (newest < 0 || session_.selectedSeason() == newest) return true;
    return selectSeason(newest);
}

void Shell::doDbConnect(const QString& league)
{
    try {
        session_.connect(league);
    } catch (...) {
        // The league stays as it was: show it as it was too.
        emit leagueShown(session_.context().LeagueName);
        // The throw goes on so that runCommand reports it, after the top menu has been told which
        // league is still open.
        throw;
    }
    // Profiles and box scores read the league they were opened in: they go with it.
    if (details_) details_->closeAllDetails();
    emit leagueShown(league);
    QStringList names;
    for (const SeasonRow& s : session_.seasons()) names << s.name;
    // The newest season, last in the list, is selected after a connect; an empty list gives -1.
    const int selected = int(names.size()) - 1;
    emit seasonsListed(names, selected);
    logos_.setTeams(league, LogoLists::teamsOf(session_.database().read().query(
                                LeagueSession::teamLogosQuery())));
    if (window_) window_->setWindowTitle(QStringLiteral("[%1]Zorvex").arg(league));
    const QString& note = session_.database().maintenanceNote();
    if (!note.isEmpty()) emit statusNote(note);
    if (!session_.seasonProblems().isEmpty()) notifier_.error(session_.seasonProblems().join(QStringLiteral("\n\n")));
    emit leagueConnected(league);
    doTeamLists();
    doSeasonReload(selected);
}

void Shell::doSeasonReload(int index)
{
    std::unique_ptr<BusyIndicator> busy;
    if (window_) busy = std::make_unique<BusyIndicator>(window_);
    const int previous = session_.selectedSeason();
    // When no db2 row has SInDEX equal to index + 1 and a season was already selected, that season
    // is loaded again and nothing reloads; with none selected yet (-1), the reload goes on with
    // the context unchanged.
    if (!session_.selectSeason(index) && previous >= 0) {
        // The entry has no db2 row of its own: the tables shown stay, and so does their entry.
        session_.selectSeason(previous);
        emit seasonShown(previous);
        notifier_.error(missingSeasonText(index));
        return;
    }
    emit seasonShown(index);
    reloadChain_.run([&busy](int percent) {
        if (busy) busy->setPercent(percent);
    });
    emit seasonReloaded();
}

QString Shell::missingSeasonText(int index) const
{
    const QList<SeasonRow>& seasons = session_.seasons();
    // An index outside the list is shown by its one-based number, the same value as the SInDEX
    // that was sought.
    const QString name = index >= 0 && index < seasons.size() ? SeasonNames::shown(seasons[index].name) : QString::number(index + 1);
    return tr("The season \"%1\" has no row with SInDEX = %2 in db2: the season \"%3\" stays shown.")
        .arg(name.trimmed())
        .arg(index + 1)
        .arg(SeasonNames::shown(session_.context().SeasonName.trimmed()));
}

void Shell::doTeamLists()
{
    const QStringList teams = session_.teamsInTableOrder();
    bool ok = false;
    // The favourite team is the A2 field of the fteam settings row; a blank or non-numeric value
    // gives -1.
    int favourite = session_.setting(QStringLiteral("fteam"), QStringLiteral("A2")).trimmed().toInt(&ok);
    if (!ok) favourite = -1;
    lists_.fillTeamLists(teams, favourite);
    lists_.fillFantasyTeamLists(session_.fantasyTeams());
}

void Shell::doFixedLists()
{
    lists_.fillFixedLists();
    lists_.fillSettingsLists(session_.allSettings());
}

} // namespace zorvex
