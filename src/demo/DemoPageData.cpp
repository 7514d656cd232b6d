/*
 * Reads back from a finished league file what the demo's web pages show. read fills the team list
 * and key-to-name map from db1, then walks db2 seasons from the highest SInDEX down to the first
 * one with loaded results. It then reads from plb the players found in that season's player table,
 * and in the next lower season's table for a playoffs entry. Their per-game averages come from the
 * results season alone. Everything goes through one read connection of LeagueDatabase, and the
 * returned struct holds only values.
 */
#include "demo/DemoPageData.h"

#include "data/LeagueDatabase.h"
#include "data/ResultSet.h"
#include "data/Schema.h"
#include "data/SqlText.h"

namespace zorvex {

namespace {

// Joins each sched game of the season with the team table twice, once for the home side and once
// for the away side. A game therefore appears only when both sides have a row for it; sFnl gives
// the final points.
QVector<DemoPageData::Result> resultsOf(Connection& read, int season)
{
    const QString ts = Schema::teamTableName(season);
    const ResultSet rows = read.query(QStringList{
        "Select GKey, GDate, HTEAMADR, ATEAMADR, h.sFnl as HomePoints, a.sFnl as AwayPoints",
        "from sched, " + ts + " h, " + ts + " a",
        "Where STD = 1 And Season = " + SqlText::number(season),
        "And h.TGKEY = GKey And h.STEAMADR = HTEAMADR And a.TGKEY = GKey And a.STEAMADR = ATEAMADR",
        "Order by GDate Desc, GKey Desc"});
    QVector<DemoPageData::Result> results;
    for (int r = 0; r < rows.rowCount(); ++r)
        results.push_back({rows.value(r, 0).toInt(), rows.value(r, 1).toDate(), rows.value(r, 2).toInt(),
                           rows.value(r, 3).toInt(), int(rows.value(r, 4).toInt()), int(rows.value(r, 5).toInt())});
    return results;
}

} // namespace

DemoPageData DemoPageData::read(const QString& dataRoot, const QString& league)
{
    LeagueDatabase database(dataRoot, league);
    Connection& read = database.read();
    DemoPageData data;

    const ResultSet teams = read.query(QStringLiteral("Select BTADR, TNAME, CONFERENCE from db1 Order by TNAME"));
    for (int r = 0; r < teams.rowCount(); ++r) {
        data.names.insert(teams.value(r, 0).toInt(), teams.value(r, 1).toString());
        // A team with a negative CONFERENCE still gets a name but no place in the team list,
        // because names must cover every team a result can name.
        if (teams.value(r, 2).toInt() >= 0) data.teams.push_back({teams.value(r, 0).toInt(), teams.value(r, 1).toString()});
    }

    // The newest season with loaded games gives the results and, with the regular season
    // before it when it is a playoffs entry, today's rosters.
    const ResultSet seasons = read.query(QStringLiteral("Select SInDEX, SNAME from db2 Order by SInDEX Desc"));
    QStringList rosterTables;
    // Seasons come highest SInDEX first, and the loop stops at the first one with any result, so
    // newer seasons without loaded games are passed over.
    for (int r = 0; r < seasons.rowCount(); ++r) {
        const int season = int(seasons.value(r, 0).toInt());
        data.results = resultsOf(read, season);
        if (data.results.isEmpty()) continue;
        data.seasonName = seasons.value(r, 1).toString();
        rosterTables << Schema::playerTableName(season);
        // The next row is the next lower SInDEX, taken as the regular season before the playoffs;
        // the test is only on the text "Playoffs" in the name.
        if (data.seasonName.contains(QLatin1String("Playoffs")) && r + 1 < seasons.rowCount())
            rosterTables << Schema::playerTableName(int(seasons.value(r + 1, 0).toInt()));
        break;
    }
    // With no loaded game anywhere, teams and names are filled but seasonName, results and players
    // stay empty.
    if (rosterTables.isEmpty()) return data;

    QString playing;
    // For example, two tables A and B give "Where BADR In (Select PADR from A) Or BADR In (Select
    // PADR from B)", so a player in both is listed once.
    for (const QString& table : rosterTables)
        playing += (playing.isEmpty() ? QStringLiteral("Where ") : QStringLiteral(" Or ")) +
                   QStringLiteral("BADR In (Select PADR from %1)").arg(table);
    const ResultSet players = read.query(QStringList{
        "Select BADR, PTADR, BPlayer, BPS, BNumber, BH, BW, BDOF from plb", playing, "Order by PTADR, BNumber, BADR"});
    // Averages use only the first table, the results season. A playoffs entry thus shows playoff
    // averages, and a player seen only in the regular season keeps games 0.
    const ResultSet averages = read.query(QStringList{
        "Select PADR, Count(*) as Games, Avg(Pts) as Points, Avg(TReb) as Rebounds, Avg(Ast) as Assists",
        "from " + rosterTables.first(), "Group by PADR"});
    QHash<qint64, int> averageRow;
    // Maps each player key to its averages row, so each player finds his averages without another
    // query.
    for (int r = 0; r < averages.rowCount(); ++r) averageRow.insert(averages.value(r, 0).toInt(), r);
    for (int r = 0; r < players.rowCount(); ++r) {
        Player p;
        p.key = players.value(r, 0).toInt();
        p.team = players.value(r, 1).toInt();
        p.name = players.value(r, 2).toString();
        p.position = players.value(r, 3).toString();
        // These plb columns are read as doubles and truncated, e.g. 23.0 becomes 23.
        p.number = int(players.value(r, 4).toDouble());
        p.height = int(players.value(r, 5).toDouble());
        p.weight = int(players.value(r, 6).toDouble());
        p.born = players.value(r, 7).toDate();
        const auto found = averageRow.constFind(p.key);
        if (found != averageRow.constEnd()) {
            p.games = int(averages.value(*found, 1).toInt());
            p.points = averages.value(*found, 2).toDouble();
            p.rebounds = averages.value(*found, 3).toDouble();
            p.assists = averages.value(*found, 4).toDouble();
        }
        data.players.push_back(p);
    }
    return data;
}

} // namespace zorvex
