#pragma once

#include "fantasy/FantasyTeamStore.h"

#include <QString>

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
} // namespace FantasyStoreAccess

} // namespace zorvex
