#pragma once

#include "fantasy/FantasyTeamStore.h"

#include <QString>
#include <optional>

class QListWidget;

namespace zorvex {

class Shell;

// The fantasy team store of the open league, as the sub-tabs reach it through the shell, and
// the refill of the fantasy team choosers of every sub-tab after a change.
namespace FantasyStoreAccess {
FantasyTeamStore store(Shell& shell);
// Fills the list with the league team's players of the season, the first line selected.
void listLeagueTeam(Shell& shell, QListWidget* list, const QString& team);
// Refills the choosers with the stored names, the entry `selected` chosen (none when absent).
void refreshChoosers(Shell& shell, const QString& selected);
// Refills the choosers with the first entry chosen.
void refreshChoosersAtFirst(Shell& shell);

// The longest team name a list can be stored under: "[" + 7 + "] " + 21 characters.
constexpr int kMaxTeamName = 31;
// The questions before a stored team is replaced by a list or deleted; each names the team.
bool confirmReplace(Shell& shell, const QString& team);
bool confirmDelete(Shell& shell, const QString& team);
// The name for a list that has none yet: asked, trimmed; nullopt when the user gives none or
// cancels. A name already stored is said ("Такая команда уже существует!") and not given.
std::optional<QString> askNewTeamName(Shell& shell);
} // namespace FantasyStoreAccess

} // namespace zorvex
