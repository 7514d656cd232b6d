#pragma once

#include <QString>

namespace zorvex {

// What the browser tab opens: the captions of a tab and the team-page addresses.
namespace BrowserPages {
inline const QString kPortalTitle = QStringLiteral("Портал :");
inline const QString kInjuryTitle = QStringLiteral("Травмы :");
inline const QString kTeamsTitle = QStringLiteral("Команды :");
inline const QString kTeamPagePath = QStringLiteral("/nba/clubhouse?team=");

// "[" + the short name in capitals + "]"; without a short name "[" + the capital letters of the
// address + "]" ("[]" for an address without capitals).
QString addressCaption(const QString& address, const QString& shortName);
// The first three letters of the team name in lower case, or the code of the exceptions
// ("LA Lakers" -> "lal", "Golden State" -> "gsw" ...).
QString teamCode(const QString& teamName);
// base + "/nba/clubhouse?team=" + the team code (a trailing "/" of the base is dropped).
QString teamPage(const QString& base, const QString& teamName);
} // namespace BrowserPages

} // namespace zorvex
