/*
 * Places league databases under a data root, creates new ones with the league tables, and opens an
 * existing one with a connection for writes and one for reads. Opening checks whether the folder
 * and the file can be written, refuses a file that lacks a fixed table, and, when it is writable,
 * gives the file any schema indexes it lacks in one transaction. The outcome of that is kept as a
 * note for the caller to show.
 */
#include "data/LeagueDatabase.h"

#include "data/DatabaseError.h"
#include "data/Schema.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFileInfo>
#include <QScopeGuard>
#include <sqlite3.h>

namespace zorvex {

QString LeagueDatabase::defaultDataRoot()
{
    // With XDG_DATA_HOME unset or empty, the root is ~/.local/share/zorvex.
    QString base = qEnvironmentVariable("XDG_DATA_HOME");
    if (base.isEmpty()) base = QDir::homePath() + QStringLiteral("/.local/share");
    return QDir(base).filePath(QStringLiteral("zorvex"));
}

QString LeagueDatabase::folderPath(const QString& dataRoot, const QString& league)
{
    // League "East" gives <root>/Data [East], and its file is <root>/Data [East]/league.sqlite.
    return QDir(dataRoot).filePath(QStringLiteral("Data [%1]").arg(league));
}

QString LeagueDatabase::filePath(const QString& dataRoot, const QString& league)
{
    return QDir(folderPath(dataRoot, league)).filePath(QStringLiteral("league.sqlite"));
}

bool LeagueDatabase::anyLeagueIn(const QString& dataRoot)
{
    const QDir root(dataRoot);
    // Brackets are wildcards in name filters: match the folder names by hand.
    for (const QString& folder : root.entryList(QDir::Dirs | QDir::NoDotAndDotDot))
        if (folder.startsWith(QLatin1String("Data [")) && folder.endsWith(QLatin1Char(']'))
            && QFileInfo::exists(root.filePath(folder + QStringLiteral("/league.sqlite")))) return true;
    return false;
}

void LeagueDatabase::createFile(const QString& file)
{
    // An existing file is never overwritten; the folder is made together with any missing parents.
    if (QFileInfo::exists(file)) throw DatabaseError(QString(), QStringLiteral("League database already exists: %1").arg(file));
    if (!QDir().mkpath(QFileInfo(file).absolutePath()))
        throw DatabaseError(QString(), QStringLiteral("Cannot create the folder of %1").arg(file));
    sqlite3* db = nullptr;
    if (sqlite3_open_v2(file.toUtf8().constData(), &db, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr) != SQLITE_OK) {
        // The handle can be null when opening fails for lack of memory, and sqlite3_close accepts
        // null.
        const QString message = db ? QString::fromUtf8(sqlite3_errmsg(db)) : QStringLiteral("out of memory");
        sqlite3_close(db);
        throw DatabaseError(file, QStringLiteral("Cannot create %1: %2").arg(file, message));
    }
    try {
        // WAL journal mode is kept in the file itself, so later connections open it in that mode
        // too.
        sqlite3_exec(db, "PRAGMA journal_mode=WAL", nullptr, nullptr, nullptr);
        Schema::createLeagueTables(db);
    } catch (...) {
        // The handle is closed before rethrowing, so a failure while making the tables does not
        // leave the file open.
        sqlite3_close(db);
        throw;
    }
    sqlite3_close(db);
}

LeagueDatabase::LeagueDatabase(const QString& dataRoot, const QString& league)
    : league_(league), file_(filePath(dataRoot, league))
{
    const QString folder = folderPath(dataRoot, league);
    if (!QFileInfo(folder).isDir())
        throw DatabaseError(QString(), QStringLiteral("League folder not found: %1").arg(folder));
    // The folder is checked first. A file that does not exist yet in a writable folder counts as
    // writable.
    if (!QFileInfo(folder).isWritable())
        readOnlyReason_ = QStringLiteral("The league folder %1 is read-only: nothing can be saved in it").arg(folder);
    else if (QFileInfo::exists(file_) && !QFileInfo(file_).isWritable())
        readOnlyReason_ = QStringLiteral("The league database %1 is read-only: nothing can be saved in it").arg(file_);
    if (isReadOnly()) {
        // Even read-only there is a write connection; it refuses changes with the reason, so
        // callers use the same object either way.
        write_ = std::make_unique<Connection>(file_, Connection::Mode::ReadOnly);
        write_->setChangesRefused(readOnlyReason_);
    } else {
        write_ = std::make_unique<Connection>(file_, Connection::Mode::ReadWrite);
    }
    read_ = std::make_unique<Connection>(file_, Connection::Mode::ReadOnly);
    SqliteCatalog catalog(read_->handle());
    for (const QString& table : Schema::fixedTableNames())
        if (!catalog.tableColumns(table.toStdString()))
            throw DatabaseError(QString(), QStringLiteral("Table %1 is missing in %2").arg(table, file_));
    // Indexes are added only when the file can be written.
    if (!isReadOnly()) addMissingIndexes();
}

void LeagueDatabase::addMissingIndexes()
{
    // A file written by an older version, or by another program, gets the schema's indexes
    // once, all of them or none. Opening without them only makes the views slower.
    QElapsedTimer timer;
    timer.start();
    try {
        const QList<Schema::Index> missing = Schema::missingIndexes(write_->handle());
        // Nothing missing returns here: no transaction, no note, and the caches are not cleared.
        if (missing.isEmpty()) return;
        QStringList tables;
        for (const Schema::Index& index : missing)
            if (!tables.contains(index.table)) tables << index.table;
        // Another program that holds the file is not waited for: the league opens without them.
        write_->setWaitForOtherPrograms(false);
        // The guard turns waiting back on at every exit of this block, including one by exception.
        const auto waitAgain = qScopeGuard([this] { write_->setWaitForOtherPrograms(true); });
        write_->beginTransaction();
        const int made = int(Schema::addMissingIndexes(write_->handle()).size());
        // Only the tables that received indexes are analyzed.
        Schema::analyze(write_->handle(), tables);
        // A key its rows do not allow is said along with the indexes, so only once too.
        QStringList held;
        for (const Schema::Index& key : Schema::keysHeldBack(write_->handle()))
            held << QStringLiteral("%1 holds the same %2 twice: it works without that key, more slowly")
                        .arg(key.table, key.columns.join(QStringLiteral(", ")));
        write_->commit();
        // For example, 12 indexes in 2340 ms give "given 12 indexes for faster views (once, 2.3
        // s)".
        maintenanceNote_ = QStringLiteral("The league database was given %1 indexes for faster views (once, %2 s)")
                               .arg(made)
                               .arg(double(timer.elapsed()) / 1000.0, 0, 'f', 1);
        if (!held.isEmpty()) maintenanceNote_ += QStringLiteral("; ") + held.join(QStringLiteral("; "));
    } catch (const DatabaseError& e) {
        // A DatabaseError rolls back every index of the transaction, so the file gets all of them
        // or none.
        write_->rollback();
        maintenanceNote_ = QStringLiteral("The league database could not be given its indexes (%1): the views work, more slowly")
                               .arg(e.databaseMessage());
    }
    // Runs after a commit or a caught failure, whether the indexes were added or rolled back.
    write_->clearCaches();
}

} // namespace zorvex
