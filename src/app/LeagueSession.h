#pragma once

#include "app/SeasonContext.h"
#include "data/LeagueDatabase.h"

#include <QList>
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
    LeagueDatabase& database();

    const QList<SeasonRow>& seasons() const { return seasons_; }
    // Loads the tables of the season whose SInDEX is listIndex + 1; false (context kept) when none.
    bool selectSeason(int listIndex, const QString& seasonName);

    // Team names: by division (the team tiles), in table order (every team list); fantasy teams.
    QStringList teamsByDivision();
    QStringList teamsInTableOrder();
    QStringList fantasyTeams();
    // A field of a settings row by row name ('fteam', 'thm', 'srv'); empty when absent.
    QString setting(const QString& rowName, const QString& field);

    SeasonContext& context() { return context_; }
    const SeasonContext& context() const { return context_; }
    const QString& dataRoot() const { return dataRoot_; }

private:
    QList<SeasonRow> readSeasons(Connection& connection) const;
    QStringList firstColumn(const QStringList& lines);

    QString dataRoot_;
    std::unique_ptr<LeagueDatabase> database_;
    QList<SeasonRow> seasons_;
    SeasonContext context_;
};

} // namespace zorvex
