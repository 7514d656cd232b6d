#pragma once

#include <QString>

namespace zorvex {

// What the browser tab opens: the captions of a tab (team-page addresses: TeamPageAddress).
namespace BrowserPages {
inline const QString kPortalTitle = QStringLiteral("Портал :");
inline const QString kInjuryTitle = QStringLiteral("Травмы :");
inline const QString kTeamsTitle = QStringLiteral("Команды :");

// "[" + the short name in capitals + "]"; without a short name "[" + the capital letters of the
// address + "]" ("[]" for an address without capitals).
QString addressCaption(const QString& address, const QString& shortName);
} // namespace BrowserPages

} // namespace zorvex
