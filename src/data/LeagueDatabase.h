#pragma once

#include "data/Connection.h"

#include <QString>
#include <memory>

namespace zorvex {

// The database of one league: "<data root>/Data [<league>]/league.sqlite", reached through
// a read-only connection (every read) and a read-write one (every write).
class LeagueDatabase {
public:
    // Opens both connections; throws DatabaseError naming the folder, file or missing table.
    // A file that lacks indexes of the schema gets them first (see maintenanceNote()).
    // A league whose folder or file cannot be written opens for reading only: both
    // connections read, and a change is refused with readOnlyReason().
    LeagueDatabase(const QString& dataRoot, const QString& league);

    // $XDG_DATA_HOME/zorvex (~/.local/share/zorvex).
    static QString defaultDataRoot();
    static QString folderPath(const QString& dataRoot, const QString& league);
    static QString filePath(const QString& dataRoot, const QString& league);
    // Creates a new, empty league file with the fixed tables (WAL journal). Replaces none.
    static void createFile(const QString& file);
    // True when the data root holds at least one league file.
    static bool anyLeagueIn(const QString& dataRoot);

    const QString& league() const { return league_; }
    const QString& file() const { return file_; }
    Connection& read() { return *read_; }
    Connection& write() { return *write_; }
    bool isReadOnly() const { return !readOnlyReason_.isEmpty(); }
    // "The league folder ... is read-only": why nothing can be written; empty when it can.
    const QString& readOnlyReason() const { return readOnlyReason_; }

    // What opening did to the file, for the status bar ("The league database was given 12
    // indexes ..."); empty when it did nothing.
    const QString& maintenanceNote() const { return maintenanceNote_; }

private:
    void addMissingIndexes();

    QString league_;
    QString file_;
    QString readOnlyReason_;
    QString maintenanceNote_;
    std::unique_ptr<Connection> write_;
    std::unique_ptr<Connection> read_;
};

} // namespace zorvex
