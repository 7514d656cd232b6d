#pragma once

#include <QDate>
#include <QString>
#include <QStringList>

namespace zorvex {

// Command-line options of the program.
struct AppOptions {
    QString dataDir;          // --data-dir DIR (default: the user's data folder)
    QString league;           // --league NBA|WNBA (default: the first league)
    QDate today;              // --today YYYY-MM-DD (default: the system date)
    QString language;         // --lang en|ru (default: the saved choice, else the system's)
    QString screenshotFile;   // --screenshot FILE
    int screenshotTab = 0;    // --tab N
    QStringList actions;      // --do "A; B" or --do-file FILE, one action a line
    bool help = false;        // -h, --help: print the help text and stop
    bool version = false;     // --version: print the version and stop

    bool offscreen() const { return !screenshotFile.isEmpty() || !actions.isEmpty(); }

    // Parses the arguments after the program name; on a bad option returns false and sets error.
    // --help and --version end the parse: the options after them are not read.
    static bool parse(const QStringList& args, AppOptions& options, QString& error);
};

} // namespace zorvex
