#pragma once

#include <QCoreApplication>
#include <QString>
#include <memory>

struct sqlite3;
struct sqlite3_stmt;

namespace zorvex {

// A league file built beside its final place ("league.sqlite.building"): written in one
// transaction without a journal, put in place by finish(), removed when dropped unfinished,
// so that a failed build leaves nothing half-written where the league is looked for.
class NewLeagueFile {
    Q_DECLARE_TR_FUNCTIONS(NewLeagueFile)
public:
    struct StatementDeleter {
        void operator()(sqlite3_stmt* statement) const;
    };
    using Statement = std::unique_ptr<sqlite3_stmt, StatementDeleter>;

    // Throws DatabaseError when the league file exists and may not be replaced, or when the
    // file under construction cannot be made. These errors carry no statement: their message
    // names the file once.
    NewLeagueFile(QString finalPath, bool replace);
    ~NewLeagueFile();
    NewLeagueFile(const NewLeagueFile&) = delete;
    NewLeagueFile& operator=(const NewLeagueFile&) = delete;

    sqlite3* handle() const { return db_; }
    const QString& finalPath() const { return finalPath_; }
    void exec(const QString& sql);
    Statement prepare(const QString& sql);
    // Runs a prepared statement once its values are bound, and resets it for the next row.
    void step(sqlite3_stmt* statement);

    // Commits, switches to the WAL journal, syncs and moves the file into place.
    void finish();

    // Removes a league file and its journal files; throws DatabaseError when one stays.
    static void remove(const QString& file);

private:
    void close();

    QString finalPath_;
    QString buildPath_;
    bool replace_;
    bool finished_ = false;
    sqlite3* db_ = nullptr;
};

} // namespace zorvex
