/*
 * Holds a QLockFile named after the league file plus ".refresh-lock" and turns a failed attempt
 * into words for the user, naming the holder's program, process and host when the lock file
 * records them.
 */
#include "refresh/RefreshLock.h"

namespace zorvex {

RefreshLock::RefreshLock(const QString& leagueFile) : file_(lockPath(leagueFile)), path_(lockPath(leagueFile))
{
    // A run may wait long for its pages: only a lock whose process has ended is stale.
    file_.setStaleLockTime(0);
}

RefreshLock::~RefreshLock() = default;

QString RefreshLock::lockPath(const QString& leagueFile) { return leagueFile + QStringLiteral(".refresh-lock"); }

bool RefreshLock::tryLock()
{
    // A zero timeout tries once and returns at once; the lock is then held until file_ is
    // destroyed with this object.
    if (file_.tryLock(0)) return true;
    if (file_.error() == QLockFile::LockFailedError) {
        qint64 pid = 0;
        QString host, program;
        if (file_.getLockInfo(&pid, &host, &program))
            refusal_ = QStringLiteral("A refresh of this league is already running (%1, process %2 on %3); "
                                      "this one does not start.")
                           .arg(program.isEmpty() ? QStringLiteral("another program") : program)
                           .arg(pid)
                           .arg(host);
        else
            refusal_ = QStringLiteral("A refresh of this league is already running; this one does not start.");
    } else {
        // Any error other than a held lock (no permission, an unwritable folder) means the lock
        // file cannot be made.
        refusal_ = QStringLiteral("The refresh cannot start: its lock file %1 cannot be made").arg(path_);
    }
    return false;
}

} // namespace zorvex
