#pragma once

#include "app/ChoiceLists.h"
#include "league/LeagueSession.h"
#include "app/SeasonReloadChain.h"
#include "app/TeamActivation.h"
#include "app/ViewHost.h"
#include "grid/GridPresenter.h"
#include "grid/LogoLists.h"

#include <QObject>
#include <QPointer>
#include <functional>
#include <memory>

class QWidget;

namespace zorvex {

class DetailOpener;
class Notifier;

// The start-up logic as commands: DB connect, season reload, team lists, fixed lists.
// A failing command shows one error (the database's message and the first line of the
// statement) and the rest of that command is skipped; the window stays usable.
//
// The league and the season change only through selectLeague and selectSeason; the shell
// announces every change, and the top menu (or anyone else) shows it.
class Shell : public QObject, public ViewHost {
    Q_OBJECT
public:
    static inline const QStringList kLeagues{QStringLiteral("NBA"), QStringLiteral("WNBA")};

    Shell(LeagueSession& session, Notifier& notifier, QWidget* window);

    ChoiceLists& lists() override { return lists_; }
    SeasonReloadChain& reloadChain() override { return reloadChain_; }
    // What a click on a calendar game activates in the views that joined.
    TeamActivation& teamActivation() override { return teamActivation_; }
    LeagueSession& session() { return session_; }
    const SeasonContext& context() const override { return session_.context(); }
    Notifier& notifier() override { return notifier_; }
    // The title strips of every grid of the window, and the team logos of the open league.
    GridPresenter& grids() override { return grids_; }
    LogoLists& logos() override { return logos_; }
    QWidget* window() const override { return window_; }
    // Opens the floating detail windows (profiles, box scores); the main window sets it.
    // Throws when none is set.
    DetailOpener& details() override;
    void setDetailOpener(DetailOpener* opener) { details_ = opener; }

    // Makes a view after the start-up (a tab made when it is first shown) and brings it to
    // where it would be had it been there all along: its lists are filled, and the steps it
    // added for the league connected, the season reload and the last activated game run for it
    // alone, as one command. Returns the view.
    QWidget* makeLateView(const std::function<QWidget*()>& make);

    // Steps that the start-up runs after the fixed lists (themes, detail-window slots...).
    void addStartUpStep(std::function<void()> step) { startUpSteps_.push_back(std::move(step)); }

    // The start-up: working date, league list, DB connect, fixed lists, the added steps.
    bool startUp(const QString& league, const QDate& today);
    // The one way into a league and a season. A league that cannot be opened leaves the
    // previous one (and its season) in place; a season index is a row of the season list.
    bool selectLeague(const QString& league);
    bool selectSeason(int index);
    // Reloads the selected season (after a refresh run, for instance).
    bool seasonReload() override;
    bool teamLists();      // fill the team lists and the fantasy-team lists
    bool fixedLists();     // fill the fixed choice lists and the address lists
    // The newest season, unless it is already selected; true when it is selected afterwards.
    bool selectNewestSeason() override;

    // Runs one step as a command of its own: errors are shown, never thrown. A command called
    // from inside another one (on the same call stack) runs as part of it. A command that
    // arrives while another one waits in an event loop of its own (a message box, a page being
    // loaded) is refused, said, and false is returned: the waiting command still holds the
    // league and the views half-way.
    bool runCommand(const std::function<void()>& step) override;
    bool runOnLeague(const std::function<void(LeagueSession&)>& step) override;
    void onLeagueConnected(QObject* receiver, std::function<void(const QString& league)> step) override;
    void onSeasonReloaded(QObject* receiver, std::function<void()> step) override;
    // True while a command waits in a nested event loop: a command now would be refused.
    bool commandWaiting() const override;

signals:
    // The league list and the selected league (also when a league could not be opened).
    void leaguesListed(const QStringList& leagues, const QString& selected);
    void leagueShown(const QString& league);
    // The season list of the league just connected, and the season selected in it.
    void seasonsListed(const QStringList& names, int selected);
    void seasonShown(int index);
    void leagueConnected(const QString& league);
    // A line for the status bar: what opening the league did to its file.
    void statusNote(const QString& text);
    void seasonReloaded();

private:
    // Says why a command that came in while another one waited is not run.
    void refuseReentry();
    void doDbConnect(const QString& league);
    void doSeasonReload(int index);
    void doTeamLists();
    QString missingSeasonText(int index) const;
    void doFixedLists();

    LeagueSession& session_;
    Notifier& notifier_;
    QWidget* window_;
    ChoiceLists lists_;
    GridPresenter grids_;
    LogoLists logos_;
    SeasonReloadChain reloadChain_;
    TeamActivation teamActivation_;
    std::vector<std::function<void()>> startUpSteps_;
    DetailOpener* details_ = nullptr;
    // A view made late, with what it must run to catch up: the steps it asked to run after a
    // league connect and after a season reload, and the marks of the staged steps it added.
    struct LateView {
        std::vector<std::pair<QPointer<QObject>, std::function<void(const QString&)>>> connected;
        std::vector<std::pair<QPointer<QObject>, std::function<void()>>> reloaded;
        std::size_t reloadMark = 0;
        std::size_t activationMark = 0;
    };
    void catchUp(const std::shared_ptr<const LateView>& late);
    static constexpr int kCatchUpRetryMs = 100;
    std::shared_ptr<LateView> making_;  // the late view being made, while it is
    int depth_ = 0;
    int commandLoopLevel_ = 0;  // the event-loop level the outermost command runs on
};

} // namespace zorvex
