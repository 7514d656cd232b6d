#pragma once

#include <QLockFile>
#include <QString>

namespace zorvex {

// Keeps refresh runs on one league file one at a time, across processes (the window, cron)
// and within one: a lock file beside the league file, held for the whole run. A lock left
// by a process that has ended is taken over.
class RefreshLock {
public:
    explicit RefreshLock(const QString& leagueFile);
    ~RefreshLock();
    RefreshLock(const RefreshLock&) = delete;
    RefreshLock& operator=(const RefreshLock&) = delete;

    // Takes the lock without waiting; false when another run holds it or it cannot be made.
    bool tryLock();
    // Why tryLock() failed, in words for the user.
    const QString& refusal() const { return refusal_; }

    static QString lockPath(const QString& leagueFile);

private:
    QLockFile file_;
    QString path_;
    QString refusal_;
};

} // namespace zorvex
