#pragma once

#include "league/SeasonContext.h"
#include "data/LeagueDatabase.h"

#include <QList>
#include <QMap>
#include <QStringList>
#include <memory>

namespace zorvex {

// One row of the season list (db2).
struct SeasonRow {
    int index = 0;
    QString name;
    QString shortName;
    QString playerTable;
    QString teamTable;
    QString lineTable;
};

// The open league and the season context: connecting, the season list, the selected season's
// tables and the lists read from the league. No widgets: the window shows what it holds.
class LeagueSession {
public:
    explicit LeagueSession(QString dataRoot);

    // Opens the league's database (both connections) and reads its seasons. On failure the
    // previous league stays open and the error (DatabaseError) propagates.
    void connect(const QString& league);
    bool isConnected() const { return database_ != nullptr; }
    // Why a league has no league file although one was to be made for it (its start-up import
    // failed): connecting to it while its file is missing says that, not only "not found".
    void setMissingReason(const QString& league, const QString& reason) { missingReasons_.insert(league, reason); }
    LeagueDatabase& database();

    // The season list, read once when the league is connected.
    const QList<SeasonRow>& seasons() const { return seasons_; }
    // What is wrong with the season list of the open league (skipped rows, no seasons at all),
    // one text a problem; empty when nothing is.
    const QStringList& seasonProblems() const { return seasonProblems_; }
    // The newest season (the last db2 row) was skipped: nothing may be loaded into an older one.
    bool newestSeasonSkipped() const { return newestSeasonSkipped_; }
    // Selects the entry listIndex of the season list and loads the tables of the season whose
    // SInDEX is listIndex + 1; false (tables kept) when there is none.
    bool selectSeason(int listIndex);
    int selectedSeason() const { return selectedSeason_; }

    // The values a view may change.
    void setWorkingDay(const QDate& day) { context_.GamesDay = day; }
    // Stores the favourite team (its name and its place in the team list) at once.
    void setFavouriteTeam(const QString& team, int listIndex);

    // Team names: by division (the team tiles), in table order (every team list); fantasy teams.
    QStringList teamsByDivision();
    QStringList teamsInTableOrder();
    QStringList fantasyTeams();
    // A field of a settings row by row name ('fteam', 'thm', 'srv'); empty when absent.
    QString setting(const QString& rowName, const QString& field);
    // Every settings row in table order, each its values as texts (read on the write connection).
    QList<QStringList> allSettings();

    const SeasonContext& context() const { return context_; }
    const QString& dataRoot() const { return dataRoot_; }

    // The query texts of the start-up, line by line.
    static QStringList seasonListQuery();
    static QStringList teamsByDivisionQuery();
    static QStringList teamsInTableOrderQuery();
    static QStringList fantasyTeamsQuery();
    // Every team's key and name, for the logos of the league.
    static QStringList teamLogosQuery();
    static QStringList allSettingsQuery();
    // Empty when the field is not a settings field (A1..A20, Sel).
    static QStringList settingQuery(const QString& rowName, const QString& field);
    static QStringList favouriteTeamUpdate(const QString& team, int listIndex);

private:
    // The usable rows of db2; the others are said in problems.
    QList<SeasonRow> readSeasons(Connection& connection, QStringList& problems, bool& newestSkipped) const;
    QStringList firstColumn(const QStringList& lines);

    QString dataRoot_;
    std::unique_ptr<LeagueDatabase> database_;
    QList<SeasonRow> seasons_;
    int selectedSeason_ = -1;
    QStringList seasonProblems_;
    bool newestSeasonSkipped_ = false;
    QMap<QString, QString> missingReasons_;
    SeasonContext context_;
};

} // namespace zorvex
