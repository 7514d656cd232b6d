/*
 * Runs a python3 child that opens the league file in autocommit mode, begins an immediate
 * transaction and makes a write that changes nothing, then sleeps while holding it. In
 * 'everything' mode it first switches to exclusive locking. stop, which the destructor also calls,
 * kills the child.
 */
#include "support/LeagueFileHolder.h"

namespace zorvex::testrefresh {

LeagueFileHolder::LeagueFileHolder(const QString& file, Hold hold) : file_(file), hold_(hold) {}

LeagueFileHolder::~LeagueFileHolder() { stop(); }

bool LeagueFileHolder::start(QString* error)
{
    const QString script = QStringLiteral(
        "import sqlite3, sys, time\n"
        "c = sqlite3.connect(sys.argv[1], isolation_level=None)\n"
        "if sys.argv[2] == 'everything':\n"
        "    c.execute('PRAGMA locking_mode=EXCLUSIVE')\n"
        "c.execute('BEGIN IMMEDIATE')\n"
        "c.execute('UPDATE db1 SET DIVISION = DIVISION')\n"
        "print('holding', flush=True)\n"
        "time.sleep(300)\n");
    process_.start(QStringLiteral("python3"), {QStringLiteral("-c"), script, file_,
                                               hold_ == Hold::Everything ? QStringLiteral("everything") : QStringLiteral("writing")});
    // The child prints only after its write, so reading holding means the lock is taken; 30
    // seconds without that line counts as failure.
    if (process_.waitForReadyRead(30000) && process_.readAllStandardOutput().startsWith("holding")) return true;
    if (error) *error = QString::fromUtf8(process_.readAllStandardError());
    return false;
}

void LeagueFileHolder::stop()
{
    if (process_.state() == QProcess::NotRunning) return;
    process_.kill();
    process_.waitForFinished(10000);
}

} // namespace zorvex::testrefresh
