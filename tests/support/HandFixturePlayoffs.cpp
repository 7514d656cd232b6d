#include "support/HandFixturePlayoffs.h"

#include "data/DatabaseError.h"
#include "data/Schema.h"

#include <sqlite3.h>

namespace zorvex::testviews {

namespace {

struct Game {
    int key;
    int home, away;
    bool homeWins;
};

// Boston 1, O'Brien City 2, Denver 3, Utah 4.
const Game kGames[] = {
    {10, 1, 2, true},  {11, 4, 3, true},  {12, 1, 2, true},  {13, 4, 3, true},  {14, 2, 1, true},
    {15, 3, 4, false}, {16, 2, 1, true},  {17, 3, 4, false}, {18, 1, 2, true},  {19, 2, 1, true},
    {20, 1, 2, true},  {21, 1, 4, true},  {22, 1, 4, false},
};

void exec(sqlite3* db, const QString& sql)
{
    char* message = nullptr;
    if (sqlite3_exec(db, sql.toUtf8().constData(), nullptr, nullptr, &message) != SQLITE_OK) {
        const QString text = QString::fromUtf8(message ? message : "failed");
        sqlite3_free(message);
        throw DatabaseError(sql, text);
    }
}

// A team box-score row: TGKEY, STEAMADR, VTEAMADR, four quarters, overtime, final, the rest.
QString teamRow(int key, int team, int opponent, int points)
{
    return QStringLiteral("INSERT INTO ts03 VALUES (%1,%2,%3,25,25,25,%4,0,%5,35,80,8,20,12,16,10,40,20,12,7,5,20)")
        .arg(key)
        .arg(team)
        .arg(opponent)
        .arg(points - 75)
        .arg(points);
}

} // namespace

void addPlayoffs(const QString& leagueFile)
{
    sqlite3* db = nullptr;
    if (sqlite3_open_v2(leagueFile.toUtf8().constData(), &db, SQLITE_OPEN_READWRITE, nullptr) != SQLITE_OK) {
        const QString message = db ? QString::fromUtf8(sqlite3_errmsg(db)) : QStringLiteral("out of memory");
        sqlite3_close(db);
        throw DatabaseError(leagueFile, message);
    }
    try {
        Schema::createSeasonTables(db, 3);
        exec(db, "BEGIN");
        exec(db, "INSERT INTO db2 VALUES (3, 'Playoffs 2008', 'PO 2008', 'ps03', 'ts03', 'ls03')");
        for (const Game& g : kGames) {
            exec(db, QStringLiteral("INSERT INTO sched VALUES (%1, 3, '2008-04-%2', %3, %4, 1, %3, %4)")
                         .arg(g.key)
                         .arg(g.key + 5)
                         .arg(g.home)
                         .arg(g.away));
            exec(db, teamRow(g.key, g.home, g.away, g.homeWins ? 100 : 90));
            exec(db, teamRow(g.key, g.away, g.home, g.homeWins ? 90 : 100));
        }
        exec(db, "COMMIT");
        Schema::addMissingIndexes(db);
    } catch (...) {
        sqlite3_close(db);
        throw;
    }
    sqlite3_close(db);
}

} // namespace zorvex::testviews
