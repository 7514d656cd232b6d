/*
 * Holds the open league's database and the season context derived from its season list. connect
 * opens a new LeagueDatabase and reads db2 through readSeasons. Only after both succeed does it
 * replace the database, seasons, problems and context, so a throw leaves the previous league in
 * place. selectSeason then copies one season's table names into the context. The list readers go
 * through database(), which throws when nothing is open.
 */
#include "league/LeagueSession.h"

#include "data/DatabaseError.h"
#include "data/SchemaCatalog.h"
#include "data/SeasonTableNames.h"
#include "data/SqlText.h"

#include <QFileInfo>

namespace zorvex {

LeagueSession::LeagueSession(QString dataRoot) : dataRoot_(std::move(dataRoot))
{
    context_.DataSourceName = QStringLiteral("dBase by Qorb");
    // The working day starts as today and changes only through setWorkingDay.
    context_.GamesDay = QDate::currentDate();
}

LeagueDatabase& LeagueSession::database()
{
    // Every reader and writer below goes through here, so calling one before connect throws
    // DatabaseError rather than touching a null pointer.
    if (!database_) throw DatabaseError(QString(), QStringLiteral("No league database is open"));
    return *database_;
}

QStringList LeagueSession::seasonListQuery() { return {"Select SInDEX, SNAME, SName_s, SPB, STB, SLB from db2"}; }

QStringList LeagueSession::teamLogosQuery() { return {"Select BTADR, TNAME from db1"}; }

QStringList LeagueSession::teamsByDivisionQuery()
{
    return {"SELECT TNAME as TEAM", "FROM db1", "Where CONFERENCE <> -1", "ORDER BY DIVISION"};
}

QStringList LeagueSession::teamsInTableOrderQuery() { return {"SELECT TNAME as TEAM", "FROM db1", "Where CONFERENCE <> -1"}; }

QStringList LeagueSession::fantasyTeamsQuery() { return {"Select Distinct TName from fan", "Order by TName"}; }

QStringList LeagueSession::allSettingsQuery() { return {"Select * from settings"}; }

QStringList LeagueSession::settingQuery(const QString& rowName, const QString& field)
{
    // Built once. A1 through A20 and Sel are the only field names let into the Select text, since
    // field is concatenated unquoted while rowName goes through quote.
    static const QStringList kFields = [] {
        QStringList f;
        for (int i = 1; i <= 20; ++i) f << QStringLiteral("A%1").arg(i);
        return f << QStringLiteral("Sel");
    }();
    // An unknown field gives an empty list, which setting turns into an empty result without
    // querying.
    if (!kFields.contains(field)) return {};
    return {"Select " + field + " from settings", "Where Name =" + SqlText::quote(rowName)};
}

QStringList LeagueSession::favouriteTeamUpdate(const QString& team, int listIndex)
{
    // The list index is stored as quoted text in A2: 3 becomes '3'.
    return {"Update settings Set A1 =" + SqlText::quote(team) + ", A2 =" + SqlText::quote(QString::number(listIndex)),
            "Where Name ='fteam'"};
}

QList<SeasonRow> LeagueSession::readSeasons(Connection& connection, QStringList& problems, bool& newestSkipped) const
{
    const ResultSet rows = connection.query(seasonListQuery());
    const SqliteCatalog catalog(connection.handle());
    QList<SeasonRow> seasons;
    for (int r = 0; r < rows.rowCount(); ++r) {
        SeasonRow s;
        s.index = int(rows.value(r, QStringLiteral("SInDEX")).toInt());
        s.name = rows.value(r, QStringLiteral("SNAME")).toString();
        s.shortName = rows.value(r, QStringLiteral("SName_s")).toString();
        s.playerTable = rows.value(r, QStringLiteral("SPB")).toString();
        s.teamTable = rows.value(r, QStringLiteral("STB")).toString();
        s.lineTable = rows.value(r, QStringLiteral("SLB")).toString();
        // The table names go into query texts: a row with a name that is not a plain table
        // name of this league is left out.
        QString problem;
        // The three tables are checked in order and the first problem is kept. Once one fails, the
        // later ones are not checked.
        for (const QString& table : {s.playerTable, s.teamTable, s.lineTable})
            if (problem.isEmpty()) problem = SeasonTableNames::problem(catalog, table);
        // Only the last row decides newestSkipped. With no rows at all, it keeps the caller's
        // value, which is false in connect.
        if (r == rows.rowCount() - 1) newestSkipped = !problem.isEmpty();
        if (problem.isEmpty())
            seasons << s;
        else
            problems << QStringLiteral("The season \"%1\" (SInDEX %2) of the season list db2 is left out: %3.")
                            .arg(s.name)
                            .arg(s.index)
                            .arg(problem);
    }
    return seasons;
}

void LeagueSession::connect(const QString& league)
{
    // A recorded reason is reported only while the league file is still absent. Once the file
    // exists, opening proceeds normally.
    if (missingReasons_.contains(league) && !QFileInfo::exists(LeagueDatabase::filePath(dataRoot_, league)))
        throw DatabaseError(QString(), missingReasons_.value(league));
    // The database is opened and read into locals first, so if either step throws, the members
    // assigned below stay untouched.
    auto opened = std::make_unique<LeagueDatabase>(dataRoot_, league);
    QStringList problems;
    bool newestSkipped = false;
    QList<SeasonRow> seasons = readSeasons(opened->read(), problems, newestSkipped);
    // An empty season list still connects; it is only recorded among the problems.
    if (seasons.isEmpty())
        problems << QStringLiteral("The league %1 has no seasons: its season list (db2) holds no usable row.").arg(league);
    database_ = std::move(opened);
    seasons_ = std::move(seasons);
    seasonProblems_ = problems;
    newestSeasonSkipped_ = newestSkipped;
    // The context's season fields are not cleared here; they change only when selectSeason finds a
    // match.
    selectedSeason_ = -1;
    context_.LeagueName = league;
    QStringList players, teams, lines;
    for (const SeasonRow& s : seasons_) {
        players << s.playerTable;
        teams << s.teamTable;
        lines << s.lineTable;
    }
    // Comma-joined in season-list order: tables p1 and p2 give "p1,p2".
    context_.AllSeasonPlayerTables = players.join(QLatin1Char(','));
    context_.AllSeasonTeamTables = teams.join(QLatin1Char(','));
    context_.AllSeasonLineTables = lines.join(QLatin1Char(','));
}

bool LeagueSession::selectSeason(int listIndex)
{
    // The index is stored even when no season matches.
    selectedSeason_ = listIndex;
    bool found = false;
    for (const SeasonRow& s : seasons_) {
        // List entry n matches SInDEX n + 1, so entry 0 loads SInDEX 1. Every matching row is
        // applied, so a duplicate SInDEX leaves the last one's tables.
        if (s.index != listIndex + 1) continue;
        context_.SeasonIndex = QString::number(s.index);
        context_.SeasonPlayerTable = s.playerTable;
        context_.SeasonTeamTable = s.teamTable;
        context_.SeasonLineTable = s.lineTable;
        found = true;
    }
    // The name is taken by list position, not from the matched row, and only when that position
    // lies inside the list.
    if (found && listIndex >= 0 && listIndex < seasons_.size()) context_.SeasonName = seasons_[listIndex].name;
    return found;
}

void LeagueSession::setFavouriteTeam(const QString& team, int listIndex)
{
    database().write().execute(favouriteTeamUpdate(team, listIndex));
}

QStringList LeagueSession::firstColumn(const QStringList& lines)
{
    // Uses the read connection and takes column 0 of each row as text; no rows give an empty list.
    const ResultSet rows = database().read().query(lines);
    QStringList out;
    for (int r = 0; r < rows.rowCount(); ++r) out << rows.value(r, 0).toString();
    return out;
}

QStringList LeagueSession::teamsByDivision() { return firstColumn(teamsByDivisionQuery()); }

QStringList LeagueSession::teamsInTableOrder() { return firstColumn(teamsInTableOrderQuery()); }

QStringList LeagueSession::fantasyTeams() { return firstColumn(fantasyTeamsQuery()); }

QString LeagueSession::setting(const QString& rowName, const QString& field)
{
    const QStringList text = settingQuery(rowName, field);
    if (text.isEmpty()) return {};
    const ResultSet rows = database().read().query(text);
    // Only the first row's first field counts; no row gives an empty string.
    return rows.isEmpty() ? QString() : rows.value(0, 0).toString();
}

QList<QStringList> LeagueSession::allSettings()
{
    // The write connection: settings just written are read back at once.
    const ResultSet rows = database().write().query(allSettingsQuery());
    QList<QStringList> values;
    for (int r = 0; r < rows.rowCount(); ++r) {
        QStringList row;
        // Every field of the row, in column order, converted to text.
        for (int f = 0; f < rows.fieldCount(); ++f) row << rows.value(r, f).toString();
        values << row;
    }
    return values;
}

} // namespace zorvex
