#pragma once

#include "league/HomeAway.h"
#include "league/SeasonContext.h"

#include <QDate>
#include <QString>
#include <QStringList>

namespace zorvex {

// The query texts behind the z-scores of a rating run and its week of games.
namespace FantasyPoolQueries {

// Every player's season sums over the games of the period (and arena) a run rates: PADR,
// GMS, MNS, then one sum per statistic in the order of fantasyPoolStats(). Players of every
// position and team, so that the pool a Z is measured against is the same for every view.
QStringList playerTotals(const SeasonContext& season, const QString& periodClause, HomeAway arena);

// The Monday of the week a run counts games in: the week of the chosen day when a week is
// chosen, otherwise the coming week (the one that starts today on a Monday).
QDate weekMonday(const QDate& chosenDay, const QDate& today);

// The condition that leaves out every player on a fantasy team of the league tagged tag
// ("[tag] team" names): one line for the main query.
QString freeAgentClause(const QString& tag);

} // namespace FantasyPoolQueries

} // namespace zorvex
