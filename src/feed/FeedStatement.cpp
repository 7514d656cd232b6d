/*
 * Wraps one SQLite prepared statement. The constructor prepares the text, and run, value and rows
 * each reset the statement and bind their values before stepping it. Any SQLite error becomes a
 * DatabaseError carrying the statement text and SQLite's message. The destructor finalizes the
 * statement, while db_ is only borrowed.
 */
#include "feed/FeedStatement.h"

#include "data/DatabaseError.h"

#include <sqlite3.h>

namespace zorvex {

FeedStatement::FeedStatement(sqlite3* db, const QString& sql) : db_(db), sql_(sql)
{
    if (sqlite3_prepare_v2(db_, sql.toUtf8().constData(), -1, &statement_, nullptr) != SQLITE_OK) fail();
}

FeedStatement::~FeedStatement() { sqlite3_finalize(statement_); }

void FeedStatement::fail() const { throw DatabaseError(sql_, QString::fromUtf8(sqlite3_errmsg(db_))); }

void FeedStatement::bind(const QVariantList& values)
{
    // The reset lets a statement left mid-step by an earlier call be bound again; clearing the
    // bindings leaves every parameter past values.size() NULL.
    sqlite3_reset(statement_);
    sqlite3_clear_bindings(statement_);
    for (int i = 0; i < values.size(); ++i) {
        const QVariant& v = values.at(i);
        // SQLite numbers its parameters from 1.
        const int at = i + 1;
        int rc = SQLITE_OK;
        switch (v.typeId()) {
        case QMetaType::UnknownType: rc = sqlite3_bind_null(statement_, at); break;
        case QMetaType::Int:
        case QMetaType::LongLong:
        // A bool binds as 0 or 1.
        case QMetaType::Bool: rc = sqlite3_bind_int64(statement_, at, v.toLongLong()); break;
        case QMetaType::Double: rc = sqlite3_bind_double(statement_, at, v.toDouble()); break;
        default: {
            // A null value of any other type binds as NULL. Anything else binds as UTF-8 text,
            // which SQLite copies (SQLITE_TRANSIENT) because utf8 ends with this block.
            if (v.isNull()) {
                rc = sqlite3_bind_null(statement_, at);
                break;
            }
            const QByteArray utf8 = v.toString().toUtf8();
            rc = sqlite3_bind_text(statement_, at, utf8.constData(), int(utf8.size()), SQLITE_TRANSIENT);
        }
        }
        if (rc != SQLITE_OK) fail();
    }
}

QVariant FeedStatement::column(int at) const
{
    switch (sqlite3_column_type(statement_, at)) {
    case SQLITE_INTEGER: return QVariant(qint64(sqlite3_column_int64(statement_, at)));
    case SQLITE_FLOAT: return QVariant(sqlite3_column_double(statement_, at));
    case SQLITE_NULL: return QVariant();
    // Text and blob columns both come back as a QString read as UTF-8.
    default: return QVariant(QString::fromUtf8(reinterpret_cast<const char*>(sqlite3_column_text(statement_, at))));
    }
}

int FeedStatement::run(const QVariantList& values)
{
    bind(values);
    int rc;
    // Any rows the statement returns are stepped past and dropped. sqlite3_changes then gives the
    // count from the connection's latest insert, update or delete.
    while ((rc = sqlite3_step(statement_)) == SQLITE_ROW) {
    }
    if (rc != SQLITE_DONE) fail();
    return sqlite3_changes(db_);
}

QVariant FeedStatement::value(const QVariantList& values)
{
    bind(values);
    const int rc = sqlite3_step(statement_);
    if (rc == SQLITE_ROW) {
        const QVariant v = column(0);
        // Resetting after the first row ends the query at once; further rows are never read.
        sqlite3_reset(statement_);
        return v;
    }
    if (rc != SQLITE_DONE) fail();
    return QVariant();
}

QList<QVariantList> FeedStatement::rows(const QVariantList& values)
{
    bind(values);
    QList<QVariantList> out;
    int rc;
    while ((rc = sqlite3_step(statement_)) == SQLITE_ROW) {
        QVariantList row;
        for (int i = 0; i < sqlite3_column_count(statement_); ++i) row << column(i);
        out << row;
    }
    if (rc != SQLITE_DONE) fail();
    return out;
}

} // namespace zorvex
