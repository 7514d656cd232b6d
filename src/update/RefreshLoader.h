#pragma once

#include "update/RefreshRecord.h"
#include "update/RefreshTarget.h"

#include <QObject>
#include <QString>
#include <QVector>

namespace zorvex {

class Connection;
class Value;
class LeagueDatabase;
class RefreshPageFetcher;

// Brings played games in from the refresh server: for every game before today that is not
// loaded yet (STD 0), fetches its page and runs its records, then marks the game loaded.
// Each page goes in whole or not at all: its records and its mark share one transaction,
// and the records, which come from outside, run under the database's outside-statement
// guard. The window and the command line show the signals in their own way.
class RefreshLoader : public QObject {
    Q_OBJECT
public:
    enum class Outcome {
        NothingToLoad,  // no game waits: "Обновление не требуется!"
        Finished,       // every page loaded, or the server had no more data
        Failed,         // a record was rejected or the database failed: the page was rolled back
        Cancelled,      // the wait for a page was ended from outside; nothing more was written
        Busy,           // a run was already going
    };
    struct Result {
        Outcome outcome = Outcome::Finished;
        int total = 0;   // games waiting when the run began
        int loaded = 0;  // games loaded by this run
    };

    static const QString kNothingToLoad;  // "Обновление не требуется!"
    static const QString kNoMoreData;     // "Больше данных на сервере нет!"
    static const QString kFinished;       // "Обновление завершено!"

    explicit RefreshLoader(RefreshPageFetcher& fetcher, QObject* parent = nullptr);

    // One run on the league's database (read connection for the list of games, read-write
    // connection for everything written).
    Result run(LeagueDatabase& database, const RefreshTarget& target);
    bool isRunning() const { return running_; }
    // Ends the run at its current page wait; nothing more is written.
    void cancel();

    // "Обновлено  :   n    из  total  игр."
    static QString progressText(int done, int total);
    // done x 100 / total rounded to a whole percent, halves to the even neighbour.
    static int gaugePercent(int done, int total);

signals:
    // After the list is read (done 0) and after each loaded game.
    void progress(int done, int total);
    // The run's messages to the user, in order.
    void message(const QString& text);
    // A rejected record or a database error; the run ends without its final message.
    void failed(const QString& text);
    // After the loop, before the final message: the views show the new games.
    void reloadRequested();

private:
    // Runs a page's records and the game's mark in one transaction; on failure rolls it back
    // and returns the text to show (empty when the page went in).
    QString loadPage(Connection& write, const RefreshTarget& target, const Value& key,
                     const QVector<RefreshRecord>& records);
    static void runRecord(Connection& write, const RefreshTarget& target, const RefreshRecord& record);

    RefreshPageFetcher& fetcher_;
    bool running_ = false;
};

} // namespace zorvex
