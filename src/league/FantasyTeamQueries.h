#pragma once

#include "league/SeasonContext.h"

#include <QString>
#include <QStringList>

namespace zorvex {

// The query texts of the fantasy team store (table fan) and of the league import, line by
// line. Values go in through SqlText.
namespace FantasyTeamQueries {

// Everyone who played for the league team in the season's box scores, by the name from its
// third character on: Player, TName, the sort key, PADR.
QStringList leagueTeamPlayers(const SeasonContext& season, const QString& team);
// The rows of one fantasy team in the order they were written: TPlayer, TPOS.
QStringList teamRows(const QString& teamName);
// A player's name, current team name and id.
QStringList playerLookup(qint64 player);
QStringList insertRow(const QString& teamName, qint64 player, bool reserve);
QStringList deleteTeam(const QString& teamName);
// Every team whose name begins with "[" + league + "]".
QStringList deleteLeague(const QString& league);
// The distinct team names, ascending.
QStringList teamNames();

} // namespace FantasyTeamQueries

} // namespace zorvex
