/*
 * Reads a player's profile through ProfileQueries and prepares it for display: the biography as
 * texts from one row, the team's logo key, and the season tables with their number formats. The
 * season tables need the selected season's player table and come back empty without it.
 */
#include "models/ProfileModel.h"

#include "data/Connection.h"
#include "data/DisplayFormat.h"
#include "league/ProfileQueries.h"
#include "models/GameResultColumns.h"

namespace zorvex {

namespace {

// A value read as text, as the biography shows it: dates in the short form of the grids.
QString text(const ResultSet& rows, int field)
{
    // Only the first row is read; with no row every field is empty text.
    if (rows.isEmpty()) return {};
    const Value& v = rows.value(0, field);
    if (v.isDate()) return DisplayFormat::date(v.toDate());
    return v.toString();
}

void format(ResultSet& rows, std::initializer_list<int> fields, const QString& pattern)
{
    for (const int f : fields) rows.setDisplayFormat(f, pattern);
}

} // namespace

ProfileModel::Biography ProfileModel::biography(qint64 playerId)
{
    const ResultSet rows = read_.query(ProfileQueries::biography(playerId));
    // Fields 0 to 6 go to name, team, position, height, weight, number and born, in that order.
    return {text(rows, 0), text(rows, 1), text(rows, 2), text(rows, 3), text(rows, 4), text(rows, 5), text(rows, 6)};
}

int ProfileModel::teamKey(const QString& team)
{
    const ResultSet rows = read_.query(ProfileQueries::teamKey(team));
    // A missing row and a null key both give -1.
    return rows.isEmpty() || rows.value(0, 0).isNull() ? -1 : int(rows.value(0, 0).toInt());
}

ResultSet ProfileModel::seasonLines(qint64 playerId)
{
    if (!seasonShown()) return {};
    ResultSet rows = read_.query(ProfileQueries::seasonLines(season_.SeasonPlayerTable, playerId));
    format(rows, {3, 5, 7, 9, 10, 11, 12, 13, 14, 15, 16}, QStringLiteral("#0.0"));
    return rows;
}

ResultSet ProfileModel::gameLog(qint64 playerId)
{
    if (!seasonShown()) return {};
    ResultSet rows = GameResultColumns::shaped(
        read_.query(ProfileQueries::gameLog(season_.SeasonPlayerTable, season_.SeasonTeamTable, playerId)));
    // The formats are set on the shaped rows, so these indices refer to the columns after shaping.
    format(rows, {2, 9, 10, 11, 12, 13, 14, 15}, QStringLiteral("#0"));
    format(rows, {4, 6, 8}, QStringLiteral("#0.0"));
    return rows;
}

ResultSet ProfileModel::lastGames(qint64 playerId, qint64 lower, qint64 upper)
{
    if (!seasonShown()) return {};
    ResultSet rows = read_.query(ProfileQueries::lastGames(season_.SeasonPlayerTable, playerId, lower, upper));
    format(rows, {2, 4, 6, 8, 9, 10, 11, 12, 13, 14, 15}, QStringLiteral("#0.0"));
    return rows;
}

} // namespace zorvex
