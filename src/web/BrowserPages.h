#pragma once

#include <QString>

namespace zorvex {

// What the browser tab opens: the captions of a tab, translated where they are shown (team-page
// addresses: TeamPageAddress).
namespace BrowserPages {
inline const char* const kPortalTitle = QT_TRANSLATE_NOOP("zorvex::BrowserTab", "Портал :");
inline const char* const kInjuryTitle = QT_TRANSLATE_NOOP("zorvex::BrowserTab", "Травмы :");
inline const char* const kTeamsTitle = QT_TRANSLATE_NOOP("zorvex::BrowserTab", "Команды :");

// "[" + the short name in capitals + "]"; without a short name "[" + the capital letters of the
// address + "]" ("[]" for an address without capitals).
QString addressCaption(const QString& address, const QString& shortName);
} // namespace BrowserPages

} // namespace zorvex
