/*
 * Holds one open league database and the season context derived from it. connect opens the
 * database, reads the db2 season list and fills the league name and the comma-joined table lists
 * of all seasons; selectSeason then fills the chosen season's own tables. The list and settings
 * readers query the read connection, and through database() each throws a DatabaseError when no
 * league is open.
 */
#include "app/LeagueSession.h"

#include "data/DatabaseError.h"
#include "data/SqlText.h"

namespace zorvex {

LeagueSession::LeagueSession(QString dataRoot) : dataRoot_(std::move(dataRoot))
{
    context_.DataSourceName = QStringLiteral("dBase by Qorb");
    context_.GridColor = QColor(0xEF, 0xEF, 0xEF);
    context_.GamesDay = QDate::currentDate();
}

LeagueDatabase& LeagueSession::database()
{
    if (!database_) throw DatabaseError(QString(), QStringLiteral("No league database is open"));
    return *database_;
}

QList<SeasonRow> LeagueSession::readSeasons(Connection& connection) const
{
    // Columns are read by position, so the order of the select decides which field lands in which
    // SeasonRow member.
    const ResultSet rows = connection.query(QStringLiteral("Select SInDEX, SNAME, SName_s, SPB, STB, SLB from db2"));
    QList<SeasonRow> seasons;
    for (int r = 0; r < rows.rowCount(); ++r) {
        SeasonRow s;
        s.index = int(rows.value(r, 0).toInt());
        s.name = rows.value(r, 1).toString();
        s.shortName = rows.value(r, 2).toString();
        s.playerTable = rows.value(r, 3).toString();
        s.teamTable = rows.value(r, 4).toString();
        s.lineTable = rows.value(r, 5).toString();
        seasons << s;
    }
    return seasons;
}

void LeagueSession::connect(const QString& league)
{
    // The new database and its seasons are read in full before either member is replaced, so a
    // throwing open or query leaves the previous league in place.
    auto opened = std::make_unique<LeagueDatabase>(dataRoot_, league);
    QList<SeasonRow> seasons = readSeasons(opened->read());
    database_ = std::move(opened);
    seasons_ = std::move(seasons);
    context_.LeagueName = league;
    QStringList players, teams;
    for (const SeasonRow& s : seasons_) {
        players << s.playerTable;
        teams << s.teamTable;
    }
    // For example, seasons with player tables p1 and p2 give "p1,p2".
    context_.AllSeasonPlayerTables = players.join(QLatin1Char(','));
    context_.AllSeasonTeamTables = teams.join(QLatin1Char(','));
}

bool LeagueSession::selectSeason(int listIndex, const QString& seasonName)
{
    // The season list is read again rather than taken from seasons_, and each row with the
    // matching index is applied, so among duplicates the last one wins.
    const QList<SeasonRow> seasons = readSeasons(database().read());
    bool found = false;
    for (const SeasonRow& s : seasons) {
        if (s.index != listIndex + 1) continue;
        context_.SeasonIndex = QString::number(s.index);
        context_.SeasonPlayerTable = s.playerTable;
        context_.SeasonTeamTable = s.teamTable;
        context_.SeasonLineTable = s.lineTable;
        found = true;
    }
    if (found) context_.SeasonName = seasonName;
    return found;
}

QStringList LeagueSession::firstColumn(const QStringList& lines)
{
    const ResultSet rows = database().read().query(lines);
    QStringList out;
    for (int r = 0; r < rows.rowCount(); ++r) out << rows.value(r, 0).toString();
    return out;
}

QStringList LeagueSession::teamsByDivision()
{
    return firstColumn({"SELECT TNAME as TEAM", "FROM db1", "Where CONFERENCE <> -1", "ORDER BY DIVISION"});
}

QStringList LeagueSession::teamsInTableOrder()
{
    return firstColumn({"SELECT TNAME as TEAM", "FROM db1", "Where CONFERENCE <> -1"});
}

QStringList LeagueSession::fantasyTeams()
{
    return firstColumn({"Select Distinct TName from fan", "Order by TName"});
}

QString LeagueSession::setting(const QString& rowName, const QString& field)
{
    static const QStringList kFields = [] {
        QStringList f;
        for (int i = 1; i <= 20; ++i) f << QStringLiteral("A%1").arg(i);
        return f << QStringLiteral("Sel");
    }();
    // The field name is joined into the SQL unquoted, so only A1 to A20 and Sel are accepted; any
    // other name gives an empty string without a query.
    if (!kFields.contains(field)) return {};
    const ResultSet rows = database().read().query(
        QStringList{"Select " + field + " from settings", "Where Name =" + SqlText::quote(rowName)});
    // Only the first matching row's value is returned.
    return rows.isEmpty() ? QString() : rows.value(0, 0).toString();
}

} // namespace zorvex
