/*
 * Reads the data behind the conference standings through one read connection and the selected
 * season's context. It finds the team table to draw from and each conference with its record
 * columns and display formats. It also reads the play-off bracket and the team keys by name.
 */
#include "models/StandingsModel.h"

#include "data/Connection.h"
#include "league/PlayoffBracketReader.h"
#include "league/RosterQueries.h"
#include "league/StandingsQueries.h"
#include "league/StandingsRecords.h"

namespace zorvex {

QString StandingsModel::teamTable()
{
    if (!season_.SeasonName.contains(QLatin1String("Playoffs"))) return season_.SeasonTeamTable;
    // A playoffs entry shows the standings of the entry listed before it.
    const int selectedEntry = season_.SeasonIndex.toInt() - 1;
    // For a playoffs entry at index 5 the table of entry 4 is read; when no row comes back the
    // name is empty.
    const ResultSet rows = read_.query(RosterQueries::playoffTable(selectedEntry));
    return rows.isEmpty() ? QString() : rows.value(0, 0).toString();
}

ResultSet StandingsModel::conference(const QString& teamTable, int conference)
{
    const ResultSet standings = read_.query(RosterQueries::standings(teamTable, conference));
    const ResultSet games = read_.query(StandingsQueries::teamGames(teamTable, conference));
    ResultSet rows = StandingsRecords::withRecords(standings, games);
    // Columns 4 to 6 get a tenth; the first column after the query's own fields, games behind,
    // shows 0.0 so that half games appear.
    for (const int f : {4, 5, 6}) rows.setDisplayFormat(f, QStringLiteral("#.0"));
    rows.setDisplayFormat(kStandingsFields, QStringLiteral("0.0"));  // games behind, halves shown
    return rows;
}

PlayoffBracketData StandingsModel::bracket(const QList<SeasonRow>& seasons)
{
    return PlayoffBracketReader::read(read_, seasons, season_.SeasonIndex.toInt());
}

QHash<QString, int> StandingsModel::teamKeys()
{
    const ResultSet teams = read_.query(LeagueSession::teamLogosQuery());
    QHash<QString, int> keys;
    // A name listed twice keeps the key from its last row.
    for (int r = 0; r < teams.rowCount(); ++r) keys.insert(teams.value(r, 1).toString(), int(teams.value(r, 0).toInt()));
    return keys;
}

} // namespace zorvex
