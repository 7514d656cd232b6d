/*
 * Reads league settings through the read connection and writes them through a connection the
 * caller passes. value looks up one setting, addresses reads a fixed number of address fields, and
 * theme reads skin, brightness and gamma. save writes the theme and the addresses together.
 */
#include "models/LeagueSettingsModel.h"

#include "data/Connection.h"
#include "data/ResultSet.h"
#include "league/LeagueSession.h"
#include "league/SettingsQueries.h"

namespace zorvex {

QString LeagueSettingsModel::value(const QString& rowName, const QString& field)
{
    const QStringList text = LeagueSession::settingQuery(rowName, field);
    // An empty query text returns an empty value without touching the database.
    if (text.isEmpty()) return {};
    const ResultSet rows = read_.query(text);
    return rows.isEmpty() ? QString() : rows.value(0, 0).toString();
}

QStringList LeagueSettingsModel::addresses()
{
    const ResultSet row = read_.query(SettingsQueries::addressRow());
    QStringList values;
    // Without a stored row each of the kAddressCount entries is empty, so the list always has that
    // length.
    for (int i = 0; i < SettingsQueries::kAddressCount; ++i) values << (row.isEmpty() ? QString() : row.value(0, i).toString());
    return values;
}

LeagueSettingsModel::Theme LeagueSettingsModel::theme()
{
    const ResultSet row = read_.query(SettingsQueries::themeRow());
    // No stored row gives a default Theme; a read row is marked saved.
    if (row.isEmpty()) return {};
    return {.saved = true,
            .skin = row.value(0, 0).toString(),
            .brightness = row.value(0, 1).toString().trimmed().toInt(),
            .gamma = row.value(0, 2).toString().trimmed().toInt()};
}

void LeagueSettingsModel::save(Connection& write, const Theme& theme, const QStringList& addresses)
{
    // The theme may take several statements, run in order; they and the addresses write share no
    // transaction here.
    for (const QStringList& statement : SettingsQueries::saveTheme(theme.skin, theme.brightness, theme.gamma))
        write.execute(statement);
    write.execute(SettingsQueries::saveAddresses(addresses));
}

} // namespace zorvex
