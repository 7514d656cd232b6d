/*
 * Builds a new league database under a side name and moves it to its final path only when finish()
 * succeeds. The constructor opens the build file with journaling and syncing off and starts one
 * transaction. Callers then use exec(), prepare() and step(), and finish() commits, switches to
 * WAL, syncs and renames. Until finished_ is set, the destructor deletes the build file and its
 * sidecar files.
 */
#include "dbase/NewLeagueFile.h"

#include "data/DatabaseError.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <sqlite3.h>
#include <unistd.h>

namespace zorvex {

void NewLeagueFile::StatementDeleter::operator()(sqlite3_stmt* statement) const { sqlite3_finalize(statement); }

NewLeagueFile::NewLeagueFile(QString finalPath, bool replace)
    : finalPath_(std::move(finalPath)), buildPath_(finalPath_ + QStringLiteral(".building")), replace_(replace)
{
    // Checked again in finish(), because the final file may appear while the build runs.
    if (!replace_ && QFileInfo::exists(finalPath_))
        throw DatabaseError(QString(), tr("League database already exists: %1").arg(finalPath_));
    if (!QDir().mkpath(QFileInfo(finalPath_).absolutePath()))
        throw DatabaseError(QString(), tr("Cannot create the folder of %1").arg(finalPath_));
    // Runs before opening, so a stale build file or its -wal, -shm or -journal files are not
    // reopened as part of this build.
    remove(buildPath_); // left over from a build that was cut short
    if (sqlite3_open_v2(buildPath_.toUtf8().constData(), &db_, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE | SQLITE_OPEN_NOMUTEX,
                        nullptr) != SQLITE_OK) {
        // sqlite3_open_v2 can leave db_ null when it cannot allocate a handle; otherwise the
        // handle carries the message and must still be closed.
        const QString message = db_ ? QString::fromUtf8(sqlite3_errmsg(db_)) : QStringLiteral("out of memory");
        close();
        throw DatabaseError(QString(), tr("Cannot create %1: %2").arg(buildPath_, message));
    }
    try {
        exec(QStringLiteral("PRAGMA journal_mode=OFF"));
        exec(QStringLiteral("PRAGMA synchronous=OFF"));
        exec(QStringLiteral("BEGIN"));
    } catch (...) {
        close();
        QFile::remove(buildPath_);
        throw;
    }
}

NewLeagueFile::~NewLeagueFile()
{
    close();
    if (!finished_) {
        // Errors are swallowed because a destructor must not throw; a leftover build file is
        // cleared by the next constructor.
        try {
            remove(buildPath_);
        } catch (const DatabaseError&) {
        }
    }
}

void NewLeagueFile::close()
{
    if (db_) sqlite3_close_v2(db_);
    db_ = nullptr;
}

void NewLeagueFile::remove(const QString& file)
{
    for (const char* suffix : {"", "-wal", "-shm", "-journal"}) {
        const QString path = file + QLatin1String(suffix);
        if (QFileInfo::exists(path) && !QFile::remove(path))
            throw DatabaseError(QString(), tr("Cannot remove %1").arg(path));
    }
}

void NewLeagueFile::exec(const QString& sql)
{
    char* error = nullptr;
    if (sqlite3_exec(db_, sql.toUtf8().constData(), nullptr, nullptr, &error) != SQLITE_OK) {
        const QString message = QString::fromUtf8(error ? error : sqlite3_errmsg(db_));
        sqlite3_free(error);
        throw DatabaseError(sql, message);
    }
}

NewLeagueFile::Statement NewLeagueFile::prepare(const QString& sql)
{
    sqlite3_stmt* statement = nullptr;
    if (sqlite3_prepare_v2(db_, sql.toUtf8().constData(), -1, &statement, nullptr) != SQLITE_OK) {
        sqlite3_finalize(statement);
        throw DatabaseError(sql, QString::fromUtf8(sqlite3_errmsg(db_)));
    }
    return Statement(statement);
}

void NewLeagueFile::step(sqlite3_stmt* statement)
{
    const int rc = sqlite3_step(statement);
    // Resets on every outcome so the statement can be bound again for the next row; any result but
    // SQLITE_DONE, a returned row included, throws.
    sqlite3_reset(statement);
    if (rc != SQLITE_DONE)
        throw DatabaseError(QString::fromUtf8(sqlite3_sql(statement)), QString::fromUtf8(sqlite3_errmsg(db_)));
}

void NewLeagueFile::finish()
{
    exec(QStringLiteral("COMMIT"));
    // The WAL setting is stored in the file itself, so the finished league opens in WAL mode.
    exec(QStringLiteral("PRAGMA journal_mode=WAL"));
    close();
    // Written without syncing for speed: one sync of the finished file before it is used.
    QFile written(buildPath_);
    if (!written.open(QIODevice::ReadWrite) || ::fsync(written.handle()) != 0)
        throw DatabaseError(QString(), tr("Cannot sync %1").arg(buildPath_));
    written.close();
    // finished_ is set only after the rename, so a throw anywhere above leaves the destructor to
    // delete the build file.
    if (replace_) remove(finalPath_);
    else if (QFileInfo::exists(finalPath_))
        throw DatabaseError(QString(), tr("League database already exists: %1").arg(finalPath_));
    QFile building(buildPath_);
    if (!building.rename(finalPath_))
        throw DatabaseError(QString(), tr("Cannot move %1 to %2: %3").arg(buildPath_, finalPath_, building.errorString()));
    finished_ = true;
}

} // namespace zorvex
