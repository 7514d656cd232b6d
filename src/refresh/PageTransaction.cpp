#include "refresh/PageTransaction.h"

#include "data/Connection.h"
#include "data/DatabaseError.h"
#include "data/OutsideStatementRules.h"
#include "data/Value.h"
#include "league/RefreshQueries.h"
#include "refresh/GameConfinement.h"

#include <QScopeGuard>

#include <optional>

namespace zorvex {

namespace {

// A record's text for a message box: long ones are cut.
QString shownRecord(const RefreshRecord& record)
{
    constexpr qsizetype kShown = 400;
    const QString text = record.text();
    return text.size() <= kShown ? text : text.left(kShown) + QStringLiteral("… (%1 characters)").arg(text.size());
}

} // namespace

PageTransaction::PageTransaction(Connection& write, const RefreshTarget& target, GameConfinement& confinement,
                                 WorkBudget::Limits budget, WriteBounds::Limits bounds)
    : write_(write), target_(target), confinement_(confinement), budget_(budget), bounds_(bounds)
{
}

PageTransaction::Result PageTransaction::run(const Value& key, const QVector<RefreshRecord>& records)
{
    message_.clear();
    // Every page brings texts of its own (the mark names the key): keep no texts of earlier
    // pages, so the caches stay small; the prepared INSERTs of the records serve every page.
    const auto clearCaches = qScopeGuard([this] { write_.clearTextCaches(); });
    int recordNumber = 0;  // the record being run; 0 outside the records
    QString budgetEnd;
    bool stopped = false;
    std::optional<WriteBounds> bounds;  // from the transaction's start to the end of the page
    try {
        write_.beginTransaction();
        try {
            bounds.emplace(write_.handle(), bounds_);
            bool waiting = false;
            {
                const WorkBudget budget(write_.handle(), budget_, &stop_);
                try {
                    waiting = write_.countRows(RefreshQueries::gameWaiting(key))
                              > 0;
                    if (waiting) {
                        runRecords(key, records, recordNumber);
                        recordNumber = 0;
                        write_.execute(RefreshQueries::markLoaded(key));
                    }
                } catch (...) {
                    stopped = budget.end() == WorkBudget::End::Stopped;
                    budgetEnd = budget.endText();
                    throw;
                }
            }
            if (!waiting) {
                write_.rollback();
                return Result::AlreadyLoaded;
            }
            write_.commit();
        } catch (...) {
            write_.rollback();
            throw;
        }
    } catch (const std::exception& e) {
        if (stopped) return Result::Stopped;
        const auto* databaseError = dynamic_cast<const DatabaseError*>(&e);
        QString reason = databaseError ? databaseError->databaseMessage() : QString::fromUtf8(e.what());
        const QString bound = databaseError && bounds ? bounds->explain(databaseError->code()) : QString();
        if (!bound.isEmpty()) reason = bound;
        if (!budgetEnd.isEmpty()) reason = QStringLiteral("it needed ") + budgetEnd + QStringLiteral(" (the page's limit)");
        message_ = failure(key, records, recordNumber, reason, databaseError ? databaseError->statementText() : QString());
        return Result::Failed;
    }
    return Result::Loaded;
}

void PageTransaction::runRecords(const Value& key, const QVector<RefreshRecord>& records, int& recordNumber)
{
    OutsideStatementRules rules({target_.playerTable, target_.teamTable, target_.lineTable});
    write_.setOutsideRules(&rules);
    confinement_.beginPage(key, &rules);
    const auto ownStatementsAgain = qScopeGuard([this] {
        confinement_.endPage();
        write_.setOutsideRules(nullptr);
    });
    for (const RefreshRecord& record : records) {
        ++recordNumber;
        runRecord(record);
        // Season tables the page made have no triggers of their own: their rows are checked here.
        if (!rules.createdTables().isEmpty()) {
            const QString stray = confinement_.strayRows();
            if (!stray.isEmpty()) throw DatabaseError(QString(), stray);
        }
    }
}

void PageTransaction::runRecord(const RefreshRecord& record)
{
    QString table;
    switch (record.kind.unicode()) {
    case u'0':
        // A statement of the server's own, run as it stands; a query's rows are counted, not kept.
        if (write_.kindOf(record.payload) == JetTranslation::Kind::Select) write_.countRows(record.payload);
        else write_.execute(record.payload);
        return;
    case u'1': table = target_.playerTable; break;
    case u'2': table = target_.teamTable; break;
    case u'3': table = target_.lineTable; break;
    default: return;  // a kind this program does not know
    }
    write_.execute(RefreshQueries::recordInsert(table, record.payload));
}

QString PageTransaction::failure(const Value& key, const QVector<RefreshRecord>& records, int recordNumber,
                                 const QString& reason, const QString& statement) const
{
    if (recordNumber > 0) {
        const RefreshRecord& record = records[recordNumber - 1];
        return QStringLiteral("Record %1 of game %2 (kind \"%3\") was rejected: %4\n\n%5\n\n"
                              "The game's page was rolled back; the game stays to be loaded.")
            .arg(recordNumber)
            .arg(key.toString(), record.kind.isNull() ? QString() : QString(record.kind), reason, shownRecord(record));
    }
    return QStringLiteral("Game %1 could not be loaded: %2%3\n\nThe game's page was rolled back.")
        .arg(key.toString(), reason, statement.isEmpty() ? QString() : QStringLiteral("\n\n") + statement);
}

} // namespace zorvex
