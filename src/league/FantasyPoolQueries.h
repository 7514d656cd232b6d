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

// The league tags of the stored fantasy teams ("Dream Team" of "[NBA] Dream Team" is "NBA"),
// each once, in the order of the names.
QStringList leagueTags(const QStringList& teamNames);

// The pool size kept with the settings: the row 'zpl', field A1.
inline const QString kPoolSettingRow = QStringLiteral("zpl");
inline constexpr int kDefaultPoolSize = 12 * 13;
// The stored text read as a pool size: the default when it is no number of at least 2.
int poolSizeOf(const QString& stored);
// Two statements, each run by itself: the old row out, the new one in.
QList<QStringList> savePoolSize(int players);

} // namespace FantasyPoolQueries

} // namespace zorvex
