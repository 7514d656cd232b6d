#pragma once

#include "app/ChoiceLists.h"
#include "app/SeasonReloadChain.h"
#include "app/TeamActivation.h"
#include "grid/GridPresenter.h"
#include "grid/LogoLists.h"
#include "league/LeagueSession.h"

#include <functional>

class QObject;
class QString;
class QWidget;

namespace zorvex {

class DetailOpener;
class Notifier;

// What a tab, a panel or a detail window is handed: the season it shows, one way to reach
// the open league (always inside the one error boundary of commands), the notifier, the grids'
// presenter and the logos, the two staged-step chains and the detail opener. The shell
// implements it; a view needs nothing else of the shell, and nothing of the other views.
class ViewHost {
public:
    virtual ~ViewHost() = default;

    virtual const SeasonContext& context() const = 0;

    // Runs one step as a command: errors are shown, never thrown (see Shell::runCommand).
    virtual bool runCommand(const std::function<void()>& step) = 0;
    // True while a command waits in a nested event loop: a command now would be refused.
    virtual bool commandWaiting() const = 0;
    // Runs one step on the open league as a command: the step hands the league's connections
    // (and settings) to a model, which runs the queries; a failing query is shown, not thrown.
    virtual bool runOnLeague(const std::function<void(LeagueSession&)>& step) = 0;
    // Reloads the selected season; selects the newest season unless it is selected already.
    virtual bool seasonReload() = 0;
    virtual bool selectNewestSeason() = 0;
    // Runs step (while receiver lives) after each league connected, told the league's name,
    // and after each season reload.
    virtual void onLeagueConnected(QObject* receiver, std::function<void(const QString& league)> step) = 0;
    virtual void onSeasonReloaded(QObject* receiver, std::function<void()> step) = 0;

    virtual Notifier& notifier() = 0;
    virtual ChoiceLists& lists() = 0;
    virtual GridPresenter& grids() = 0;
    virtual LogoLists& logos() = 0;
    virtual SeasonReloadChain& reloadChain() = 0;
    virtual TeamActivation& teamActivation() = 0;
    // Opens the floating detail windows; throws when none is set.
    virtual DetailOpener& details() = 0;
    // The main window, the parent of the dialogs a view opens.
    virtual QWidget* window() const = 0;
};

} // namespace zorvex
