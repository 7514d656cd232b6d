/*
 * Reads and writes the stored fantasy rosters. load turns each stored row into a roster line,
 * looking the player up row by row. Every write converts roster lines into Member values and
 * inserts one row each. insert, replace and replaceLeague run through inTransaction, so a thrown
 * database error rolls back the whole change. remove alone runs outside a transaction, and replace
 * calls it inside its own.
 */
#include "models/FantasyTeamStore.h"

#include "data/Connection.h"
#include "models/FantasyRosterLines.h"
#include "league/FantasyTeamQueries.h"

namespace zorvex {

namespace {

// Runs the writes as one transaction: a failure in the middle leaves the table as it was.
template <typename Writes>
void inTransaction(Connection& write, Writes writes)
{
    write.beginTransaction();
    try {
        writes();
        write.commit();
    } catch (...) {
        write.rollback();
        // Rethrows after the rollback, so the caller still receives the original error.
        throw;
    }
}

} // namespace

QStringList FantasyTeamStore::leagueTeamLines(const SeasonContext& season, const QString& team)
{
    const ResultSet rows = read_.query(FantasyTeamQueries::leagueTeamPlayers(season, team));
    QStringList lines;
    for (int r = 0; r < rows.rowCount(); ++r)
        lines << FantasyRosterLines::leagueLine(rows.value(r, 0).toString(), rows.value(r, 3).toInt());
    return lines;
}

QStringList FantasyTeamStore::load(const QString& name)
{
    const ResultSet rows = read_.query(FantasyTeamQueries::teamRows(name));
    QStringList lines;
    for (int r = 0; r < rows.rowCount(); ++r) {
        const qint64 id = rows.value(r, 0).toInt();
        // A stored "b" marks a reserve; any other value loads as a regular roster player.
        const bool reserve = rows.value(r, 1).toString() == QLatin1String("b");
        // One lookup query per stored row, so loading a team of n players runs n + 1 queries.
        const ResultSet player = read_.query(FantasyTeamQueries::playerLookup(id));
        // An empty lookup still yields a line carrying the stored id, so saving the roster again
        // keeps that player.
        lines << (player.isEmpty() ? FantasyRosterLines::unknownLine(id, reserve)
                                   : FantasyRosterLines::loadedLine(player.value(0, 0).toString(),
                                                                    player.value(0, 1).toString(), id, reserve));
    }
    return lines;
}

void FantasyTeamStore::insertMembers(const QString& name, const std::vector<Member>& members)
{
    for (const Member& member : members) write_.execute(FantasyTeamQueries::insertRow(name, member.player, member.reserve));
}

std::vector<FantasyTeamStore::Member> FantasyTeamStore::members(const QStringList& lines)
{
    std::vector<Member> members;
    for (const QString& line : lines) members.push_back({FantasyRosterLines::storedId(line), FantasyRosterLines::isReserve(line)});
    return members;
}

void FantasyTeamStore::insert(const QString& name, const QStringList& lines)
{
    inTransaction(write_, [&] { insertMembers(name, members(lines)); });
}

void FantasyTeamStore::replace(const QString& name, const QStringList& lines)
{
    inTransaction(write_, [&] {
        // Delete and insert share one transaction: if an insert throws, the old team is restored
        // as it was.
        remove(name);
        insertMembers(name, members(lines));
    });
}

void FantasyTeamStore::remove(const QString& name) { write_.execute(FantasyTeamQueries::deleteTeam(name)); }

QStringList FantasyTeamStore::names()
{
    const ResultSet rows = read_.query(FantasyTeamQueries::teamNames());
    QStringList names;
    for (int r = 0; r < rows.rowCount(); ++r) names << rows.value(r, 0).toString();
    return names;
}

void FantasyTeamStore::replaceLeague(const QString& league, const std::vector<Team>& teams)
{
    inTransaction(write_, [&] {
        // Every team under the league goes first; an empty teams list leaves the league with no
        // stored teams.
        write_.execute(FantasyTeamQueries::deleteLeague(league));
        for (const Team& team : teams) insertMembers(team.name, team.members);
    });
}

} // namespace zorvex
