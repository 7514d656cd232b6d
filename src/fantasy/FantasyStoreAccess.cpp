#include "fantasy/FantasyStoreAccess.h"

#include "app/Shell.h"

#include <QListWidget>

namespace zorvex::FantasyStoreAccess {

FantasyTeamStore store(Shell& shell)
{
    LeagueDatabase& database = shell.session().database();
    return FantasyTeamStore(database.read(), database.write());
}

void listLeagueTeam(Shell& shell, QListWidget* list, const QString& team)
{
    if (shell.context().SeasonPlayerTable.isEmpty()) return;
    list->clear();
    list->addItems(store(shell).leagueTeamLines(shell.context(), team));
    if (list->count() > 0) list->setCurrentRow(0);
}

void refreshChoosers(Shell& shell, const QString& selected)
{
    shell.lists().fillFantasyTeamLists(store(shell).names(), selected);
}

void refreshChoosersAtFirst(Shell& shell) { shell.lists().fillFantasyTeamLists(store(shell).names()); }

} // namespace zorvex::FantasyStoreAccess
