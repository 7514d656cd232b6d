#include "fantasy/FantasyStoreAccess.h"

#include "app/Notifier.h"
#include "app/Shell.h"

#include <QCoreApplication>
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

namespace {

QString translated(const char* text) { return QCoreApplication::translate("FantasyStoreAccess", text); }

} // namespace

bool confirmReplace(Shell& shell, const QString& team)
{
    return shell.notifier().question(
        QStringLiteral("Save"),
        translated("Really?\n\nКоманда \"%1\" будет удалена и записана заново такой, как её показывает список.").arg(team));
}

bool confirmDelete(Shell& shell, const QString& team)
{
    return shell.notifier().question(QStringLiteral("Delete(or Save)"),
                                     translated("Really?\n\nКоманда \"%1\" будет удалена.").arg(team));
}

std::optional<QString> askNewTeamName(Shell& shell)
{
    const auto typed = shell.notifier().askText(
        QStringLiteral("Save"),
        translated("Этот список ещё не загружен и не записан ни под каким названием. Введите название команды "
                   "([тег] название):"),
        kMaxTeamName);
    if (!typed || typed->trimmed().isEmpty()) return std::nullopt;
    const QString name = typed->trimmed();
    if (store(shell).names().contains(name)) {
        shell.notifier().message(translated("Такая команда уже существует!"));
        return std::nullopt;
    }
    return name;
}

} // namespace zorvex::FantasyStoreAccess
