#pragma once

#include "app/ChoiceLists.h"
#include "app/LeagueSession.h"
#include "app/SeasonReloadChain.h"
#include "grid/GridPresenter.h"
#include "grid/LogoLists.h"

#include <QObject>
#include <functional>

class QWidget;

namespace zorvex {

class DetailWindows;
class Notifier;
class TopMenuPanel;

// The start-up logic as commands: DB connect, season reload, team lists, fixed lists.
// A failing command shows one error (the database's message and the first line of the
// statement) and the rest of that command is skipped; the window stays usable.
class Shell : public QObject {
    Q_OBJECT
public:
    Shell(LeagueSession& session, Notifier& notifier, QWidget* window, TopMenuPanel* topMenu);

    ChoiceLists& lists() { return lists_; }
    SeasonReloadChain& reloadChain() { return reloadChain_; }
    LeagueSession& session() { return session_; }
    SeasonContext& context() { return session_.context(); }
    Notifier& notifier() { return notifier_; }
    // The title strips of every grid of the window, and the team logos of the open league.
    GridPresenter& grids() { return grids_; }
    LogoLists& logos() { return logos_; }
    QWidget* window() const { return window_; }
    // The floating detail windows (profiles, box scores) and their manager; made on first use.
    DetailWindows& details();

    // Steps that the start-up runs after the fixed lists (themes, detail-window slots...).
    void addStartUpStep(std::function<void()> step) { startUpSteps_.push_back(std::move(step)); }

    // The start-up: working date, league list, DB connect, fixed lists, the added steps.
    bool startUp(const QString& league, const QDate& today);
    bool dbConnect();      // connect to the selected league, load the seasons
    bool seasonReload();   // load the selected season and refresh all views
    bool teamLists();      // fill the team lists and the fantasy-team lists
    bool fixedLists();     // fill the fixed choice lists and the address lists

    // Runs one step as a command of its own: errors are shown, never thrown.
    bool runCommand(const std::function<void()>& step);

signals:
    void leagueConnected(const QString& league);
    void seasonReloaded();

private:
    void doDbConnect();
    void doSeasonReload();
    void doTeamLists();
    void doFixedLists();

    LeagueSession& session_;
    Notifier& notifier_;
    QWidget* window_;
    TopMenuPanel* topMenu_;
    ChoiceLists lists_;
    GridPresenter grids_;
    LogoLists logos_;
    SeasonReloadChain reloadChain_;
    std::vector<std::function<void()>> startUpSteps_;
    DetailWindows* details_ = nullptr;  // a child object of the shell
    int depth_ = 0;
};

} // namespace zorvex
