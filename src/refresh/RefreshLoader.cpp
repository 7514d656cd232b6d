#include "refresh/RefreshLoader.h"

#include "data/Connection.h"
#include "data/DatabaseError.h"
#include "data/LeagueDatabase.h"
#include "league/RefreshQueries.h"
#include "refresh/GameConfinement.h"
#include "refresh/PageTransaction.h"
#include "refresh/RefreshLock.h"
#include "refresh/RefreshPageCheck.h"
#include "refresh/RefreshPageFetcher.h"
#include "refresh/RefreshPageParser.h"

#include <QEventLoop>
#include <QScopeGuard>
#include <QThread>

#include <deque>
#include <functional>
#include <memory>
#include <optional>

namespace zorvex {

const char* const RefreshLoader::kNothingToLoad = QT_TRANSLATE_NOOP("zorvex::RefreshLoader", "Обновление не требуется!");
const char* const RefreshLoader::kNoMoreData = QT_TRANSLATE_NOOP("zorvex::RefreshLoader", "Больше данных на сервере нет!");
const char* const RefreshLoader::kFinished = QT_TRANSLATE_NOOP("zorvex::RefreshLoader", "Обновление завершено!");

namespace {

class RunningFlag {
public:
    explicit RunningFlag(bool& flag) : flag_(flag) { flag_ = true; }
    ~RunningFlag() { flag_ = false; }

private:
    bool& flag_;
};

// Runs work on a thread of its own and waits for it in a local event loop, so this thread
// goes on handling its events (a window repaints and takes input). When the loop ends early
// (the application quits), the work is stopped and waited for.
template <class Work>
void runAside(Work work, const std::function<void()>& stop)
{
    QEventLoop loop;
    const std::unique_ptr<QThread> thread(QThread::create(std::move(work)));
    QObject::connect(thread.get(), &QThread::finished, &loop, &QEventLoop::quit);
    thread->start();
    loop.exec();
    if (!thread->isFinished()) {
        stop();
        thread->wait();
    }
}

} // namespace

RefreshLoader::RefreshLoader(RefreshPageFetcher& fetcher, QObject* parent) : QObject(parent), fetcher_(fetcher) {}

RefreshLoader::~RefreshLoader() = default;

QString RefreshLoader::progressText(int done, int total)
{
    return tr("Обновлено  :   %1    из  %2  игр.").arg(done).arg(total);
}

int RefreshLoader::gaugePercent(int done, int total)
{
    if (total <= 0) return 0;
    const qint64 scaled = qint64(done) * 100;
    qint64 percent = scaled / total;
    const qint64 twiceRest = (scaled % total) * 2;
    if (twiceRest > total || (twiceRest == total && percent % 2 != 0)) ++percent;
    return int(percent);
}

void RefreshLoader::cancel()
{
    if (!running_) return;
    cancelled_ = true;
    fetcher_.cancel();
    if (current_) current_->stop();
}

RefreshLoader::Result RefreshLoader::run(LeagueDatabase& database, const RefreshTarget& target)
{
    Result result;
    if (running_) {
        result.outcome = Outcome::Busy;
        return result;
    }
    RunningFlag running(running_);
    cancelled_ = false;

    if (database.isReadOnly()) {
        emit failed(database.readOnlyReason() + QStringLiteral(".\n\nThe refresh cannot load games into it."));
        result.outcome = Outcome::Failed;
        return result;
    }
    RefreshLock lock(database.file());
    if (!lock.tryLock()) {
        emit message(lock.refusal());
        result.outcome = Outcome::AlreadyRunning;
        return result;
    }

    // The season tables the pages write are the ones named now, and only season tables of the
    // file: a page that changed the season list would not widen what the next pages reach.
    std::optional<GameConfinement> confinement;
    try {
        confinement.emplace(database.write().handle(), target);
    } catch (const DatabaseError& e) {
        emit failed(e.databaseMessage());
        result.outcome = Outcome::Failed;
        return result;
    }

    // A page's rows and its game's mark are one transaction: a page that a power cut takes back
    // leaves its game waiting for the next run, so the pages need not wait for the disk one by
    // one. The run's end writes them through.
    Connection& write = database.write();
    write.setDurableCommits(false);
    const auto durableAgain = qScopeGuard([&write] {
        try {
            write.setDurableCommits(true);
        } catch (const DatabaseError&) {
            // The pages are in; the next commit of the connection writes them through.
        }
    });

    // A season table that pages made gets the planner's statistics once the run is over, so
    // that the views read it as they read the others.
    write.takeCreatedTables();
    const auto statistics = qScopeGuard([&write] {
        for (const QString& table : write.takeCreatedTables()) {
            try {
                write.updateStatistics({table});
            } catch (const DatabaseError&) {
                // A table of a page taken back is gone; statistics only speed the views up.
            }
        }
    });

    std::vector<Value> keys;
    try {
        const ResultSet rows = database.read().query(RefreshQueries::gamesToLoad(target.today));
        for (int r = 0; r < rows.rowCount(); ++r) keys.push_back(rows.value(r, 0));
    } catch (const DatabaseError& e) {
        emit failed(QStringLiteral("The games to load cannot be read: %1\n\n%2").arg(e.databaseMessage(), e.statementText()));
        result.outcome = Outcome::Failed;
        return result;
    }
    if (keys.empty()) {
        emit message(tr(kNothingToLoad));
        result.outcome = Outcome::NothingToLoad;
        return result;
    }

    result.total = int(keys.size());
    emit progress(0, result.total);
    auto address = [&](int index) {
        return RefreshPageFetcher::pageAddress(target.serverBase, target.league, keys[size_t(index)].toString());
    };
    // Pages are asked for a few games ahead, so that the server's answers overlap each other
    // and the database work; what is still on its way when the run ends is given up.
    std::deque<int> tickets;
    int asked = 0;
    auto askAhead = [&] {
        while (asked < result.total && int(tickets.size()) < kPagesAhead) tickets.push_back(fetcher_.start(address(asked++)));
    };
    const auto dropAsked = qScopeGuard([&] {
        for (const int ticket : tickets) fetcher_.drop(ticket);
    });
    askAhead();
    for (int n = 1; n <= result.total; ++n) {
        const Value& key = keys[size_t(n - 1)];
        const RefreshPage page = fetcher_.wait(tickets.front());
        tickets.pop_front();
        if (page.failure == RefreshPage::Failure::Cancelled || cancelled_) {
            result.outcome = Outcome::Cancelled;
            return result;
        }
        if (!page.hasData()) {
            result.stop = page.failure;
            result.httpStatus = page.httpStatus;
            emit message(page.failure == RefreshPage::Failure::None ? tr(kNoMoreData)
                                                                    : tr(kNoMoreData) + QLatin1Char('\n') + page.error);
            break;
        }
        askAhead();
        const QVector<RefreshRecord> records = RefreshPageParser::records(page.markup);
        const QString refusal = RefreshPageCheck::refusal(key.toString(), page, records);
        if (!refusal.isEmpty()) {
            emit failed(refusal);
            result.outcome = Outcome::Failed;
            return result;
        }
        QString failure;
        switch (loadPage(database, target, *confinement, key, records, failure)) {
        case PageTransaction::Result::Loaded:
            ++result.loaded;
            break;
        case PageTransaction::Result::AlreadyLoaded:
            ++result.skipped;
            break;
        case PageTransaction::Result::Stopped:
            result.outcome = Outcome::Cancelled;
            return result;
        case PageTransaction::Result::Failed:
            emit failed(failure);
            result.outcome = Outcome::Failed;
            return result;
        }
        emit progress(n, result.total);
    }
    emit reloadRequested();
    emit message(tr(kFinished));
    result.outcome = Outcome::Finished;
    return result;
}

PageTransaction::Result RefreshLoader::loadPage(LeagueDatabase& database, const RefreshTarget& target,
                                                GameConfinement& confinement, const Value& key,
                                                const QVector<RefreshRecord>& records, QString& message)
{
    PageTransaction transaction(database.write(), target, confinement, pageBudget_, pageBounds_);
    current_ = &transaction;
    const auto forget = qScopeGuard([this] { current_ = nullptr; });
    PageTransaction::Result result = PageTransaction::Result::Stopped;
    runAside([&] { result = transaction.run(key, records); }, [&] { transaction.stop(); });
    message = transaction.message();
    return result;
}

} // namespace zorvex
