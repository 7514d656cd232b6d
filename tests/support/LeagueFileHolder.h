#pragma once

#include <QProcess>
#include <QString>

namespace zorvex::testrefresh {

// Another program (python3 with its own SQLite) that holds a league file until it is ended:
// for writing only (readers go on), or wholly (nobody else may even read).
class LeagueFileHolder {
public:
    enum class Hold { Writing, Everything };

    LeagueFileHolder(const QString& file, Hold hold);
    ~LeagueFileHolder();
    LeagueFileHolder(const LeagueFileHolder&) = delete;
    LeagueFileHolder& operator=(const LeagueFileHolder&) = delete;

    // Starts the program and waits until it holds the file; false (and why) when it does not.
    bool start(QString* error = nullptr);
    void stop();

private:
    QString file_;
    Hold hold_;
    QProcess process_;
};

} // namespace zorvex::testrefresh
