#pragma once

#include <QList>
#include <QString>
#include <QStringList>

namespace zorvex {

// The query texts of the settings panel: the theme row 'thm' (skin, brightness, gamma) and the
// address row 'srv' (refresh server, photo base, fantasy site, team pages base).
namespace SettingsQueries {
inline constexpr int kAddressCount = 4;

QStringList themeRow();
// Three statements, each run by itself: the skin name, then the two slider positions.
QList<QStringList> saveTheme(const QString& skin, int brightness, int gamma);
QStringList addressRow();
// One statement: A1..A4 of 'srv' from the four addresses (missing ones empty).
QStringList saveAddresses(const QStringList& addresses);
} // namespace SettingsQueries

} // namespace zorvex
