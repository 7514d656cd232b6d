#pragma once

#include "models/FantasyTeamStore.h"

#include <QString>
#include <functional>
#include <optional>

class QListWidget;

namespace zorvex {

class ViewHost;

// The fantasy team store of the open league, as the sub-tabs reach it through the host, and
// the refill of the fantasy team choosers of every sub-tab after a change.
namespace FantasyStoreAccess {
// Runs step on the store of the open league, as a command (a failing query is shown).
bool withStore(ViewHost& host, const std::function<void(FantasyTeamStore&)>& step);
// Fills the list with the league team's players of the season, the first line selected.
void listLeagueTeam(ViewHost& host, QListWidget* list, const QString& team);
// Refills the choosers with the stored names, the entry `selected` chosen (none when absent).
void refreshChoosers(ViewHost& host, const QString& selected);
// Refills the choosers with the first entry chosen.
void refreshChoosersAtFirst(ViewHost& host);

// The longest team name a list can be stored under: "[" + 7 + "] " + 21 characters.
constexpr int kMaxTeamName = 31;
// The questions before a stored team is replaced by a list or deleted; each names the team.
bool confirmReplace(ViewHost& host, const QString& team);
bool confirmDelete(ViewHost& host, const QString& team);
// The name for a list that has none yet: asked, trimmed; nullopt when the user gives none or
// cancels. A name already stored is said ("Такая команда уже существует!") and not given.
std::optional<QString> askNewTeamName(ViewHost& host);
} // namespace FantasyStoreAccess

} // namespace zorvex
