#pragma once

#include <QStringList>
#include <QTextStream>

namespace zorvex {

// Sub-commands of zorvex-league. Each takes the arguments after its name and returns the
// exit status; results go to out, progress and errors to err.
int runQueryCommand(const QStringList& args, QTextStream& in, QTextStream& out, QTextStream& err);
// The SQLite text the translator makes of a query text, for the league's file.
int runTranslateCommand(const QStringList& args, QTextStream& in, QTextStream& out, QTextStream& err);
int runDemoCommand(const QStringList& args, QTextStream& out, QTextStream& err);
// The refresh loader without a window; its exit statuses are those of update/RefreshStatus.h
// (0 done or no more data, 1 refused or failed, 2 usage, 3 server unreachable, 4 unusable
// page, 5 already running). Needs the application object (its network requests wait in events).
int runRefreshCommand(const QStringList& args, QTextStream& out, QTextStream& err);
// A league folder of dBase tables into a league file, and a league back to such a folder.
int runImportDbfCommand(const QStringList& args, QTextStream& out, QTextStream& err);
int runExportDbfCommand(const QStringList& args, QTextStream& out, QTextStream& err);
// A league built and kept from its public game feed (exit statuses as refresh), and lines of
// past games from a CSV file of the user's.
int runSyncCommand(const QStringList& args, QTextStream& out, QTextStream& err);
int runImportLinesCommand(const QStringList& args, QTextStream& out, QTextStream& err);

} // namespace zorvex
