/*
 * Loads played games from the refresh server. It reads the keys of unloaded games dated before
 * today, then fetches each game's page through the fetcher, starting the next request while the
 * current page is written. Each page's records and the game's mark run in one transaction.
 * Progress, user messages and failures go out as signals in order. Small RAII guards hold the
 * outside-statement mode and the running flag. Helpers turn the key into a SQL literal and a
 * record back into its page form for error texts.
 */
#include "update/RefreshLoader.h"

#include "data/Connection.h"
#include "data/DatabaseError.h"
#include "data/LeagueDatabase.h"
#include "data/QueryHelpers.h"
#include "data/SqlText.h"
#include "update/RefreshPageFetcher.h"
#include "update/RefreshPageParser.h"

#include <QScopeGuard>

namespace zorvex {

const QString RefreshLoader::kNothingToLoad = QStringLiteral("Обновление не требуется!");
const QString RefreshLoader::kNoMoreData = QStringLiteral("Больше данных на сервере нет!");
const QString RefreshLoader::kFinished = QStringLiteral("Обновление завершено!");

namespace {

// Statements run while this lives come from outside: the connection guards them.
class OutsideStatements {
public:
    // The mode is switched off in the destructor, so it also ends when a record throws.
    explicit OutsideStatements(Connection& connection) : connection_(connection) { connection_.setOutsideStatements(true); }
    ~OutsideStatements() { connection_.setOutsideStatements(false); }
    OutsideStatements(const OutsideStatements&) = delete;
    OutsideStatements& operator=(const OutsideStatements&) = delete;

private:
    Connection& connection_;
};

class RunningFlag {
public:
    // running_ is cleared on every return path of run, so a second call made while the first waits
    // for a page returns Busy.
    explicit RunningFlag(bool& flag) : flag_(flag) { flag_ = true; }
    ~RunningFlag() { flag_ = false; }

private:
    bool& flag_;
};

// The game key as it goes into the mark statement.
QString keyLiteral(const Value& key)
{
    // Integer keys go in bare, real keys as numbers, and anything else quoted, so the mark
    // compares the key in its own type.
    if (key.isInteger()) return SqlText::number(qint64(key.toInt()));
    if (key.isReal()) return SqlText::number(key.toDouble());
    return SqlText::quote(key.toString());
}

QString recordText(const RefreshRecord& record)
{
    // A record of kind '1' with payload "5,6" comes out as "1:###(5,6)###".
    return (record.kind.isNull() ? QString() : QString(record.kind)) + QStringLiteral(":###(") + record.payload
           + QStringLiteral(")###");
}

} // namespace

RefreshLoader::RefreshLoader(RefreshPageFetcher& fetcher, QObject* parent) : QObject(parent), fetcher_(fetcher) {}

QString RefreshLoader::progressText(int done, int total)
{
    return QStringLiteral("Обновлено  :   ") + QString::number(done) + QStringLiteral("    из  ") + QString::number(total)
           + QStringLiteral("  игр.");
}

int RefreshLoader::gaugePercent(int done, int total)
{
    // A zero or negative total gives 0 instead of a division.
    if (total <= 0) return 0;
    const qint64 scaled = qint64(done) * 100;
    qint64 percent = scaled / total;
    const qint64 twiceRest = (scaled % total) * 2;
    // Halves round to even. For 1 of 8, 100/8 is 12 with 4 left; twiceRest 8 equals total and 12
    // is even, so 12. For 3 of 8, 300/8 is 37 with 4 left; 37 is odd, so 38.
    if (twiceRest > total || (twiceRest == total && percent % 2 != 0)) ++percent;
    return int(percent);
}

void RefreshLoader::cancel() { fetcher_.cancel(); }

RefreshLoader::Result RefreshLoader::run(LeagueDatabase& database, const RefreshTarget& target)
{
    Result result;
    // running_ is checked before RunningFlag is made, so a refused call does not clear the flag of
    // the run in progress.
    if (running_) {
        result.outcome = Outcome::Busy;
        return result;
    }
    RunningFlag running(running_);

    std::vector<Value> keys;
    try {
        // Only games dated before target.today whose STD is 0 are taken, in the order the query
        // returns them.
        const ResultSet rows = database.read().query(
            QStringList{"Select GKey from sched", "Where GDate < " + DateToODBC(target.today), "AND STD = 0"});
        for (int r = 0; r < rows.rowCount(); ++r) keys.push_back(rows.value(r, 0));
    } catch (const DatabaseError& e) {
        emit failed(QStringLiteral("The games to load cannot be read: %1\n\n%2").arg(e.databaseMessage(), e.statementText()));
        result.outcome = Outcome::Failed;
        return result;
    }
    if (keys.empty()) {
        emit message(kNothingToLoad);
        result.outcome = Outcome::NothingToLoad;
        return result;
    }

    result.total = int(keys.size());
    emit progress(0, result.total);
    auto address = [&](int index) {
        return RefreshPageFetcher::pageAddress(target.serverBase, target.league, keys[size_t(index)].toString());
    };
    // The first page is requested before the loop; each pass waits on the current ticket and then
    // starts the next.
    int ticket = fetcher_.start(address(0));
    // When run returns early, a prefetched ticket still outstanding is dropped. ticket is zeroed
    // after each wait, so a ticket already waited on is not dropped again.
    const auto dropNext = qScopeGuard([&] {
        if (ticket > 0) fetcher_.drop(ticket);
    });
    for (int n = 1; n <= result.total; ++n) {
        const Value& key = keys[size_t(n - 1)];
        const RefreshPage page = fetcher_.wait(ticket);
        ticket = 0;
        if (page.cancelled) {
            result.outcome = Outcome::Cancelled;
            return result;
        }
        // The break leads on to reloadRequested and kFinished, so the outcome is Finished with
        // loaded below total.
        if (!page.hasData()) {
            emit message(kNoMoreData);
            break;
        }
        // The next page loads while this one goes into the database.
        if (n < result.total) ticket = fetcher_.start(address(n));
        const QString failure = loadPage(database.write(), target, key, RefreshPageParser::records(page.markup));
        // Every page brings texts of its own (the mark names the key): keep no statements of
        // earlier pages, so the caches stay small and the guard's switching stays cheap.
        database.write().clearCaches();
        // Games before this one stay loaded; the prefetched next page is dropped by the guard.
        if (!failure.isEmpty()) {
            emit failed(failure);
            result.outcome = Outcome::Failed;
            return result;
        }
        // loaded is n because games are loaded strictly in order and a failure returns before this
        // line.
        result.loaded = n;
        emit progress(n, result.total);
    }
    emit reloadRequested();
    emit message(kFinished);
    result.outcome = Outcome::Finished;
    return result;
}

QString RefreshLoader::loadPage(Connection& write, const RefreshTarget& target, const Value& key,
                                const QVector<RefreshRecord>& records)
{
    int recordNumber = 0;  // the record being run; 0 outside the records
    try {
        write.beginTransaction();
        try {
            {
                const OutsideStatements outside(write);
                for (const RefreshRecord& record : records) {
                    ++recordNumber;
                    runRecord(write, target, record);
                }
            }
            // This is reset before the mark, so a failing mark or commit is reported as a game
            // error rather than blamed on the last record.
            recordNumber = 0;
            write.execute(QStringList{"Update sched", "Set STD = 1", "Where Gkey = " + keyLiteral(key)});
            write.commit();
        } catch (...) {
            write.rollback();
            throw;
        }
    } catch (const std::exception& e) {
        // Only a DatabaseError supplies the database message and statement text; other exceptions
        // give their what() text.
        const auto* databaseError = dynamic_cast<const DatabaseError*>(&e);
        const QString reason = databaseError ? databaseError->databaseMessage() : QString::fromUtf8(e.what());
        if (recordNumber > 0) {
            const RefreshRecord& record = records[recordNumber - 1];
            return QStringLiteral("Record %1 of game %2 (kind \"%3\") was rejected: %4\n\n%5\n\n"
                                  "The game's page was rolled back; the game stays to be loaded.")
                .arg(recordNumber)
                .arg(key.toString(), record.kind.isNull() ? QString() : QString(record.kind), reason, recordText(record));
        }
        return QStringLiteral("Game %1 could not be loaded: %2%3\n\nThe game's page was rolled back.")
            .arg(key.toString(), reason,
                 databaseError ? QStringLiteral("\n\n") + databaseError->statementText() : QString());
    }
    return {};
}

void RefreshLoader::runRecord(Connection& write, const RefreshTarget& target, const RefreshRecord& record)
{
    QString table;
    // A null kind has code 0 and falls to the default, so it is skipped like any unknown kind.
    switch (record.kind.unicode()) {
    case u'0':
        // A statement of the server's own, run as it stands; a query's rows are not needed.
        if (write.kindOf(record.payload) == JetTranslation::Kind::Select) write.query(record.payload);
        else write.execute(record.payload);
        return;
    case u'1': table = target.playerTable; break;
    case u'2': table = target.teamTable; break;
    case u'3': table = target.lineTable; break;
    default: return;  // a kind this program does not know
    }
    // The payload goes into the VALUES list exactly as the page gave it.
    write.execute(QStringList{"Insert into " + table, "Values (" + record.payload + ")"});
}

} // namespace zorvex
