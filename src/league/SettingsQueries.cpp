/*
 * Texts for the settings table's two named rows: 'thm' keeps skin, brightness and gamma in A1..A3,
 * and 'srv' keeps four addresses in A1..A4. Every value is written quoted, numbers included.
 */
#include "league/SettingsQueries.h"

#include "data/SqlText.h"

namespace zorvex::SettingsQueries {

QStringList themeRow() { return {"Select A1, A2, A3 from settings", "Where Name ='thm'"}; }

QList<QStringList> saveTheme(const QString& skin, int brightness, int gamma)
{
    return {{"UPDATE settings", "Set A1 =" + SqlText::quote(skin), "Where Name ='thm'"},
            {"UPDATE settings", "Set A2 =" + SqlText::quote(QString::number(brightness)), "Where Name ='thm'"},
            {"UPDATE settings", "Set A3 =" + SqlText::quote(QString::number(gamma)), "Where Name ='thm'"}};
}

QStringList addressRow() { return {"Select A1, A2, A3, A4 from settings", "Where Name ='srv'"}; }

QStringList saveAddresses(const QStringList& addresses)
{
    QStringList sets;
    // The loop always runs kAddressCount times. value(i) yields an empty string past the list's
    // end, so two addresses leave A3 and A4 empty, and a fifth address is ignored.
    for (int i = 0; i < kAddressCount; ++i)
        sets << QStringLiteral("A%1 =").arg(i + 1) + SqlText::quote(addresses.value(i));
    return {"UPDATE settings", "Set " + sets.join(QStringLiteral(", ")), "Where Name ='srv'"};
}

} // namespace zorvex::SettingsQueries
