#pragma once

#include "demo/BoxScore.h"
#include "demo/DemoPlayer.h"
#include "demo/ScheduledGame.h"
#include "demo/SeasonRows.h"
#include "demo/TeamCatalog.h"

#include <QString>
#include <QStringList>
#include <vector>

struct sqlite3;
struct sqlite3_stmt;

namespace zorvex {

// Writes a new league file through prepared statements, everything (the fixed tables too) in
// one transaction without a journal: the file is new and is thrown away when building fails.
// The file must not exist; it is left in WAL journal mode when finished.
class LeagueFileWriter {
public:
    explicit LeagueFileWriter(const QString& file);
    ~LeagueFileWriter();
    LeagueFileWriter(const LeagueFileWriter&) = delete;
    LeagueFileWriter& operator=(const LeagueFileWriter&) = delete;

    void teams(const QVector<DemoTeam>& teams);
    void positions();
    // A db2 row and the season's three tables; later games go into them.
    void season(int index, const QString& name, const QString& shortName);
    void schedule(const ScheduledGame& game, int key, int season, bool loaded);
    // The box scores and, when the game has one, the line.
    void game(const GameRecord& game);
    void player(const DemoPlayer& player, int team);
    void fantasy(const QString& team, int player, bool reserve);
    // A settings row: Name, the twenty text fields (missing ones empty), the selection.
    void setting(const QString& name, const QStringList& fields, int selection);
    // Makes the keys, commits, gathers the planner's statistics, switches the journal to WAL
    // and closes the file.
    void finish();

private:
    sqlite3_stmt* prepare(const QString& sql);
    void run(sqlite3_stmt* statement, const std::vector<SqlCell>& cells);
    void exec(const QString& sql);
    void finalizeSeason();
    void close();

    QString file_;
    sqlite3* db_ = nullptr;
    sqlite3_stmt* teamRow_ = nullptr;
    sqlite3_stmt* seasonRow_ = nullptr;
    sqlite3_stmt* scheduleRow_ = nullptr;
    sqlite3_stmt* playerInfo_ = nullptr;
    sqlite3_stmt* fantasyRow_ = nullptr;
    sqlite3_stmt* settingRow_ = nullptr;
    sqlite3_stmt* playerBox_ = nullptr;
    sqlite3_stmt* teamBox_ = nullptr;
    sqlite3_stmt* lineRow_ = nullptr;
};

} // namespace zorvex
