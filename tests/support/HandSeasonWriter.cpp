/*
 * Opens an existing league file, adds the season-3 tables, runs the caller's inserts in one
 * transaction and then adds the indexes. Every failure closes the connection before it is
 * rethrown.
 */
#include "support/HandSeasonWriter.h"

#include "data/DatabaseError.h"
#include "data/Schema.h"

#include <sqlite3.h>

namespace zorvex::testviews {

void writeHandSeason(const QString& leagueFile, const std::function<void(const HandStatement& exec)>& rows)
{
    sqlite3* db = nullptr;
    // Without SQLITE_OPEN_CREATE, a missing file fails here instead of being created empty.
    if (sqlite3_open_v2(leagueFile.toUtf8().constData(), &db, SQLITE_OPEN_READWRITE, nullptr) != SQLITE_OK) {
        const QString message = db ? QString::fromUtf8(sqlite3_errmsg(db)) : QStringLiteral("out of memory");
        sqlite3_close(db);
        throw DatabaseError(leagueFile, message);
    }
    const HandStatement exec = [db](const QString& sql) {
        char* message = nullptr;
        if (sqlite3_exec(db, sql.toUtf8().constData(), nullptr, nullptr, &message) != SQLITE_OK) {
            const QString text = QString::fromUtf8(message ? message : "failed");
            sqlite3_free(message);
            throw DatabaseError(sql, text);
        }
    };
    try {
        Schema::createSeasonTables(db, 3);
        exec(QStringLiteral("BEGIN"));
        rows(exec);
        exec(QStringLiteral("COMMIT"));
        Schema::addMissingIndexes(db);
    } catch (...) {
        sqlite3_close(db);
        throw;
    }
    sqlite3_close(db);
}

} // namespace zorvex::testviews
