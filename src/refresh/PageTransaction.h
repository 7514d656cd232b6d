#pragma once

#include "data/WorkBudget.h"
#include "data/WriteBounds.h"
#include "refresh/RefreshRecord.h"
#include "refresh/RefreshTarget.h"

#include <QString>
#include <QVector>
#include <atomic>

namespace zorvex {

class Connection;
class GameConfinement;
class Value;

// One refresh page into the league database, whole or not at all: in one transaction
// (BEGIN IMMEDIATE, so two writers never interleave) it checks that the game still waits
// (STD 0), runs the records under the outside-statement rules, kept to the page's own game,
// within the page's work budget and the bounds of what it may write, and marks the game
// loaded. Any failure rolls everything back. Runs on any one thread.
class PageTransaction {
public:
    enum class Result {
        Loaded,
        AlreadyLoaded,  // another run loaded the game meanwhile: nothing was written
        Failed,         // rolled back; message() says why, naming the record
        Stopped,        // stopped from outside; rolled back
    };

    PageTransaction(Connection& write, const RefreshTarget& target, GameConfinement& confinement,
                    WorkBudget::Limits budget, WriteBounds::Limits bounds = {});

    Result run(const Value& key, const QVector<RefreshRecord>& records);
    const QString& message() const { return message_; }
    // From any thread: ends the running work at its next step; the page rolls back.
    void stop() { stop_.store(true); }

private:
    void runRecords(const Value& key, const QVector<RefreshRecord>& records, int& recordNumber);
    void runRecord(const RefreshRecord& record);
    QString failure(const Value& key, const QVector<RefreshRecord>& records, int recordNumber, const QString& reason,
                    const QString& statement) const;

    Connection& write_;
    RefreshTarget target_;
    GameConfinement& confinement_;
    WorkBudget::Limits budget_;
    WriteBounds::Limits bounds_;
    std::atomic<bool> stop_{false};
    QString message_;
};

} // namespace zorvex
