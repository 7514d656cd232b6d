/*
 * Reaches the open league's fantasy team store through host.runOnLeague. Each step gets a store
 * built on that league's read and write database handles and used for that step only. The list
 * fill, the chooser refreshes and the name check are built on this. The confirm questions and the
 * name prompt go through the host's notifier.
 */
#include "fantasy/FantasyStoreAccess.h"

#include "app/Notifier.h"
#include "app/ViewHost.h"

#include <QCoreApplication>
#include <QListWidget>

namespace zorvex::FantasyStoreAccess {

bool withStore(ViewHost& host, const std::function<void(FantasyTeamStore&)>& step)
{
    // Returns what runOnLeague returns; a fresh store is built for every call.
    return host.runOnLeague([&step](LeagueSession& league) {
        FantasyTeamStore store(league.database().read(), league.database().write());
        step(store);
    });
}

void listLeagueTeam(ViewHost& host, QListWidget* list, const QString& team)
{
    // Without a season player table the list keeps its old lines.
    if (host.context().SeasonPlayerTable.isEmpty()) return;
    // Cleared before the query, so a failing query leaves the list empty.
    list->clear();
    withStore(host, [&](FantasyTeamStore& store) { list->addItems(store.leagueTeamLines(host.context(), team)); });
    // The first row is made current only when the store gave lines.
    if (list->count() > 0) list->setCurrentRow(0);
}

void refreshChoosers(ViewHost& host, const QString& selected)
{
    withStore(host, [&](FantasyTeamStore& store) { host.lists().fillFantasyTeamLists(store.names(), selected); });
}

void refreshChoosersAtFirst(ViewHost& host)
{
    withStore(host, [&host](FantasyTeamStore& store) { host.lists().fillFantasyTeamLists(store.names()); });
}

namespace {


} // namespace

bool confirmReplace(ViewHost& host, const QString& team)
{
    return host.notifier().question(
        QCoreApplication::translate("FantasyStoreAccess", "Save"),
        QCoreApplication::translate("FantasyStoreAccess", "Really?\n\nКоманда \"%1\" будет удалена и записана заново такой, как её показывает список.").arg(team));
}

bool confirmDelete(ViewHost& host, const QString& team)
{
    return host.notifier().question(QCoreApplication::translate("FantasyStoreAccess", "Delete(or Save)"),
                                     QCoreApplication::translate("FantasyStoreAccess", "Really?\n\nКоманда \"%1\" будет удалена.").arg(team));
}

std::optional<QString> askNewTeamName(ViewHost& host)
{
    const auto typed = host.notifier().askText(
        QCoreApplication::translate("FantasyStoreAccess", "Save"),
        QCoreApplication::translate("FantasyStoreAccess", "Этот список ещё не загружен и не записан ни под каким названием. Введите название команды "
                   "([тег] название):"),
        kMaxTeamName);
    // Cancelling and entering only blanks both give nullopt.
    if (!typed || typed->trimmed().isEmpty()) return std::nullopt;
    const QString name = typed->trimmed();
    bool taken = false;
    // Compares the trimmed name with the stored names. If the store step fails, taken stays false
    // and the name is returned.
    withStore(host, [&](FantasyTeamStore& store) { taken = store.names().contains(name); });
    if (taken) {
        host.notifier().message(QCoreApplication::translate("FantasyStoreAccess", "Такая команда уже существует!"));
        return std::nullopt;
    }
    return name;
}

} // namespace zorvex::FantasyStoreAccess
