/*
 * Builds the queries of the fantasy team store and of the league import, each returned as a list
 * of SQL lines for a caller to run. Each function only assembles text. Names and ids go through
 * quote and number, and teamNames reuses the session's fantasy-team query.
 */
#include "league/FantasyTeamQueries.h"

#include "league/LeagueSession.h"
#include "data/SqlText.h"

namespace zorvex::FantasyTeamQueries {

using SqlText::number;
using SqlText::quote;

QStringList leagueTeamPlayers(const SeasonContext& season, const QString& team)
{
    // Right(Player,Len(Player)-2) drops the name's first two characters and serves as the sort
    // key. BTADR = PTEAMADR joins db1 to the season's player table.
    return {"Select Distinct Player, TName, Right(Player,Len(Player)-2), PADR from db1," + season.SeasonPlayerTable,
            "Where TName =" + quote(team), "And BTADR = PTEAMADR", "Order by Right(Player,Len(Player)-2)"};
}

QStringList teamRows(const QString& teamName) { return {"Select TPlayer, TPOS from fan", "Where TName =" + quote(teamName)}; }

QStringList playerLookup(qint64 player)
{
    return {"Select BPlayer, TNAME, BADR from plb,db1", "Where BADR =" + number(player), "And PTADR = BTADR"};
}

QStringList insertRow(const QString& teamName, qint64 player, bool reserve)
{
    // A reserve row writes "b" into the third column; any other row writes the quoted empty
    // string.
    return {"Insert", "Into fan",
            "Values(" + quote(teamName) + "," + number(player) + "," + quote(reserve ? QStringLiteral("b") : QString()) + ")"};
}

QStringList deleteTeam(const QString& teamName) { return {"Delete", "From fan", "Where TName = " + quote(teamName)}; }

QStringList deleteLeague(const QString& league)
{
    // The prefix is the bracketed tag: league "East" gives "[East]", 6 characters long, so the
    // test becomes Left(Tname,6) = '[East]'.
    const QString prefix = "[" + league + "]";
    return {"Delete", "from fan", "Where Left(Tname," + number(int(prefix.size())) + ") = " + quote(prefix)};
}

QStringList teamNames() { return LeagueSession::fantasyTeamsQuery(); }

} // namespace zorvex::FantasyTeamQueries
