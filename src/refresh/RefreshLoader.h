#pragma once

#include "data/WorkBudget.h"
#include "refresh/PageTransaction.h"
#include "refresh/RefreshPage.h"
#include "refresh/RefreshRecord.h"
#include "refresh/RefreshTarget.h"

#include <QObject>
#include <QString>
#include <QVector>

namespace zorvex {

class GameConfinement;
class LeagueDatabase;
class RefreshPageFetcher;
class Value;

// Brings played games in from the refresh server: for every game before today that is not
// loaded yet (STD 0), fetches its page and runs its records, then marks the game loaded.
// Each page goes in whole or not at all (see PageTransaction), changes its own game only (the
// season tables it writes are fixed when the run begins), under the page's work budget,
// on a thread of its own while this thread goes on handling its events: a window stays
// responsive. One run at a time per league file, across processes. The window and the
// command line show the signals in their own way.
class RefreshLoader : public QObject {
    Q_OBJECT
public:
    enum class Outcome {
        NothingToLoad,   // no game waits: "Обновление не требуется!"
        Finished,        // every page loaded, or a page could not be had (see Result::stop)
        Failed,          // a page or record was refused, or the database failed: the page was rolled back
        Cancelled,       // the run was ended from outside; nothing more was written
        Busy,            // this loader was running already
        AlreadyRunning,  // another run (this program or another) holds the league's refresh
    };
    struct Result {
        Outcome outcome = Outcome::Finished;
        int total = 0;    // games waiting when the run began
        int loaded = 0;   // games loaded by this run
        int skipped = 0;  // games another run loaded while this one went
        // Why the run stopped early at a page ("Больше данных на сервере нет!"): None when the
        // server answered with a page that has no data, else the reason the page could not be had.
        RefreshPage::Failure stop = RefreshPage::Failure::None;
        int httpStatus = 0;  // of the page it stopped at
    };

    static const char* const kNothingToLoad;  // "Обновление не требуется!"
    static const char* const kNoMoreData;     // "Больше данных на сервере нет!"
    static const char* const kFinished;       // "Обновление завершено!"
    // How many pages are asked for before the first of them is written.
    static constexpr int kPagesAhead = 8;

    explicit RefreshLoader(RefreshPageFetcher& fetcher, QObject* parent = nullptr);
    ~RefreshLoader() override;

    // One run on the league's database (read connection for the list of games, read-write
    // connection for everything written).
    Result run(LeagueDatabase& database, const RefreshTarget& target);
    bool isRunning() const { return running_; }
    // Ends the run at its current page wait or page work; nothing more is written.
    void cancel();

    // The database work one page may take (10 s by default).
    void setPageBudget(WorkBudget::Limits limits) { pageBudget_ = limits; }
    const WorkBudget::Limits& pageBudget() const { return pageBudget_; }
    // What one page may write: its longest value, the file's growth, SQLite's memory.
    void setPageBounds(WriteBounds::Limits limits) { pageBounds_ = limits; }
    const WriteBounds::Limits& pageBounds() const { return pageBounds_; }

    // "Обновлено  :   n    из  total  игр."
    static QString progressText(int done, int total);
    // done x 100 / total rounded to a whole percent, halves to the even neighbour.
    static int gaugePercent(int done, int total);

signals:
    // After the list is read (done 0) and after each game done.
    void progress(int done, int total);
    // The run's messages to the user, in order.
    void message(const QString& text);
    // A refused page or record or a database error; the run ends without its final message.
    void failed(const QString& text);
    // After the loop, before the final message: the views show the new games.
    void reloadRequested();

private:
    // Runs the page's transaction on a thread of its own and waits for it here, handling events.
    PageTransaction::Result loadPage(LeagueDatabase& database, const RefreshTarget& target,
                                     GameConfinement& confinement, const Value& key,
                                     const QVector<RefreshRecord>& records, QString& message);

    RefreshPageFetcher& fetcher_;
    WorkBudget::Limits pageBudget_;
    WriteBounds::Limits pageBounds_;
    PageTransaction* current_ = nullptr;  // the page being written, while it is
    bool running_ = false;
    bool cancelled_ = false;
};

} // namespace zorvex
