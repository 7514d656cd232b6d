/*
 * Builds the refresh loader's statement texts as lists of lines. Games still waiting carry STD = 0
 * and are found either by a date before today or by key. markLoaded sets STD to 1, and
 * recordInsert wraps a record's values in an insert.
 */
#include "league/RefreshQueries.h"

#include "data/QueryHelpers.h"
#include "data/SqlText.h"

namespace zorvex::RefreshQueries {

namespace {

// The game key as it goes into the loader's statements.
QString keyLiteral(const Value& key)
{
    // Integer keys are checked before real ones, and both go in as bare numbers. A key of any
    // other kind is quoted as text.
    if (key.isInteger()) return SqlText::number(qint64(key.toInt()));
    if (key.isReal()) return SqlText::number(key.toDouble());
    return SqlText::quote(key.toString());
}

} // namespace

QStringList gamesToLoad(const QDate& today)
{
    return {"Select GKey from sched", "Where GDate < " + DateToODBC(today), "AND STD = 0"};
}

QStringList gameWaiting(const Value& key)
{
    return {"Select GKey from sched", "Where GKey = " + keyLiteral(key), "AND STD = 0"};
}

// Once STD is 1, neither gamesToLoad nor gameWaiting returns this key again.
QStringList markLoaded(const Value& key) { return {"Update sched", "Set STD = 1", "Where Gkey = " + keyLiteral(key)}; }

QStringList recordInsert(const QString& table, const QString& values)
{
    return {"Insert into " + table, "Values (" + values + ")"};
}

} // namespace zorvex::RefreshQueries
