/*
 * Wraps one SQLite connection to a league file. Opening checks the folder and file, touches the
 * schema and, for writing, switches to WAL. Query texts are translated by a JetTranslator over the
 * connection's catalog, and translations and prepared statements are cached. Each statement is
 * prepared or reused, bound, stepped and ended through done(). When outside rules are set, an
 * authorizer judges each outside statement from its preparation to done(), and such statements are
 * kept in a separate bounded cache.
 */
#include "data/Connection.h"

#include <utility>

#include "data/DatabaseError.h"
#include "data/OutsideStatementRules.h"
#include "data/Schema.h"

#include <QDir>
#include <QFileInfo>
#include <QUrl>
#include <sqlite3.h>

namespace zorvex {

namespace {

QString sqliteMessage(sqlite3* db) { return QString::fromUtf8(sqlite3_errmsg(db)); }

// Extended result codes keep the primary code in their low byte, so masking with 0xff matches busy
// and locked whatever the extension.
bool isLocked(int code) { return (code & 0xff) == SQLITE_BUSY || (code & 0xff) == SQLITE_LOCKED; }

// Why a file that opened cannot be used, in the words a user needs.
QString openFailure(sqlite3* db, const QString& file)
{
    const int code = sqlite3_extended_errcode(db);
    if (isLocked(code))
        return QStringLiteral("The league database %1 is locked: another program holds it. Close that program and try again.")
            .arg(file);
    if ((code & 0xff) == SQLITE_READONLY || (code & 0xff) == SQLITE_CANTOPEN)
        return QStringLiteral("The league database %1 cannot be opened for writing: its folder or file is read-only (%2)")
            .arg(file, sqliteMessage(db));
    return QStringLiteral("%1 is not a league database: %2").arg(file, sqliteMessage(db));
}

} // namespace

Connection::Connection(const QString& file, Mode mode) : file_(file), mode_(mode)
{
    const QFileInfo info(file);
    // A missing folder and a missing file get their own messages, and neither set of flags
    // includes SQLITE_OPEN_CREATE, so no file is ever created here.
    if (!info.dir().exists())
        throw DatabaseError(QString(), QStringLiteral("League folder not found: %1").arg(info.absolutePath()));
    if (!info.exists())
        throw DatabaseError(QString(), QStringLiteral("League database not found: %1").arg(info.absoluteFilePath()));
    // NOMUTEX leaves the connection without its own locking, so one thread at a time must use it.
    int flags = (mode == Mode::ReadOnly ? SQLITE_OPEN_READONLY : SQLITE_OPEN_READWRITE) | SQLITE_OPEN_NOMUTEX;
    QByteArray name = file.toUtf8();
    if (mode == Mode::ReadOnly && !QFileInfo(info.absolutePath()).isWritable()) {
        // A reader of a WAL database needs its shared-memory file beside it; where none can be
        // made nobody can change the file either, so it is read as it stands.
        name = "file:" + QUrl::toPercentEncoding(info.absoluteFilePath(), "/") + "?immutable=1";
        flags |= SQLITE_OPEN_URI;
    }
    // A failed open may still return a handle that carries the message; that handle is read and
    // then closed, while a null handle means the allocation failed.
    if (sqlite3_open_v2(name.constData(), &db_, flags, nullptr) != SQLITE_OK) {
        const QString message = db_ ? sqliteMessage(db_) : QStringLiteral("out of memory");
        sqlite3_close(db_);
        db_ = nullptr;
        throw DatabaseError(QString(), QStringLiteral("Cannot open %1: %2").arg(file, message));
    }
    // Statements wait up to five seconds on a busy file, and extended codes give isLocked and the
    // thrown errors the full detail.
    setWaitForOtherPrograms(true);
    sqlite3_extended_result_codes(db_, 1);
    // fail closes the handle itself, because a constructor that throws runs no destructor; the
    // file name becomes the error's statement text.
    auto fail = [this, &file](const QString& message) {
        sqlite3_close(db_);
        db_ = nullptr;
        throw DatabaseError(file, message);
    };
    // Touch the schema now, so that a file that is not a database fails here with its name.
    if (sqlite3_exec(db_, "SELECT count(*) FROM sqlite_master", nullptr, nullptr, nullptr) != SQLITE_OK)
        fail(openFailure(db_, file));
    if (mode == Mode::ReadWrite) {
        // A read-write open can end up read-only when the file is not writable, so the main
        // database is asked directly.
        if (sqlite3_db_readonly(db_, "main") == 1)
            fail(QStringLiteral("The league database %1 cannot be opened for writing: the file is read-only").arg(file));
        if (sqlite3_exec(db_, "PRAGMA journal_mode=WAL", nullptr, nullptr, nullptr) != SQLITE_OK) fail(openFailure(db_, file));
    }
    // The functions are registered before anything is translated; the catalog reads this handle
    // and the translator reads the catalog, so they are made in that order.
    JetTranslator::registerFunctions(db_);
    catalog_ = std::make_unique<SqliteCatalog>(db_);
    translator_ = std::make_unique<JetTranslator>(*catalog_);
}

Connection::~Connection()
{
    // Keeps the planner's statistics current, the way SQLite recommends: on closing; but
    // closing waits for no other program that holds the file.
    if (mode_ == Mode::ReadWrite) {
        setWaitForOtherPrograms(false);
        sqlite3_exec(db_, "PRAGMA optimize", nullptr, nullptr, nullptr);
    }
    // Cached statements are finalized and the translator is dropped before the catalog it refers
    // to, so that close finds no statement of the program left open.
    clearCaches();
    translator_.reset();
    catalog_.reset();  // its statements end before the connection
    sqlite3_close(db_);
}

void Connection::exec(const char* sql)
{
    char* error = nullptr;
    if (sqlite3_exec(db_, sql, nullptr, nullptr, &error) != SQLITE_OK) {
        // The message that sqlite3_exec allocated is copied and then freed before throwing.
        const QString message = QString::fromUtf8(error ? error : "unknown error");
        sqlite3_free(error);
        throw DatabaseError(QString::fromUtf8(sql), message);
    }
}

const JetTranslation& Connection::translation(const QString& jetText)
{
    // Texts without parameters are cached under their text. A text with parameters is translated
    // again on each call and held in single_, which the next such call overwrites, so a caller
    // must finish with the reference before translating again.
    auto it = translations_.find(jetText);
    if (it != translations_.end()) return it->second;
    JetTranslation t = translator_->translate(jetText, JetTranslator::Values::Bound);
    // Such a text is one of many of its statement: the statement is kept, not the text.
    if (!t.parameters.empty()) {
        single_ = std::move(t);
        return single_;
    }
    return translations_.emplace(jetText, std::move(t)).first->second;
}

int Connection::authorize(void* connection, int action, const char* first, const char* second, const char*,
                          const char*)
{
    // While checking_ is null every action is allowed, so only statements between statement() and
    // done() under rules are judged.
    OutsideStatementRules* rules = static_cast<Connection*>(connection)->checking_;
    return rules ? rules->decide(action, first, second) : SQLITE_OK;
}

sqlite3_stmt* Connection::statement(const QString& jetText, const JetTranslation& t)
{
    // The program's own statements are kept; of the outside ones only those with bound values,
    // which serve every record of their table and fields, and a bounded number of them.
    constexpr size_t kOutsideStatementsKept = 64;
    // Without rules, every statement is kept in statements_ under its SQL. With rules, only those
    // with bound values go into outsideStatements_, and the rest are prepared fresh and finalized
    // in done().
    auto& kept = rules_ ? outsideStatements_ : statements_;
    const bool keep = !rules_ || !t.parameters.empty();
    if (rules_) {
        // Checked from its preparation to its end: a kept statement that SQLite prepares again
        // while it runs (the tables changed) is checked again.
        rules_->begin(t.kind == JetTranslation::Kind::CreateTable);
        checking_ = rules_;
    }
    sqlite3_stmt* stmt = nullptr;
    if (keep) {
        const auto it = kept.find(t.sql);
        // A kept statement is reset before reuse, so it starts again from its first row; its
        // values are bound again below.
        if (it != kept.end()) {
            stmt = it->second;
            sqlite3_reset(stmt);
        }
    }
    if (!stmt) {
        if (sqlite3_prepare_v2(db_, t.sql.c_str(), int(t.sql.size()), &stmt, nullptr) != SQLITE_OK) {
            // The message and code are read before finalizing, and checking_ is cleared, so a
            // failed preparation leaves no rules active.
            const QString message = failureMessage();
            const int code = sqlite3_extended_errcode(db_);
            sqlite3_finalize(stmt);
            checking_ = nullptr;
            throw DatabaseError(jetText, message, code);
        }
        if (keep) {
            // When the outside cache holds 64 statements, all of them are finalized at once, and
            // then the new one is added.
            if (rules_ && outsideStatements_.size() >= kOutsideStatementsKept) dropOutsideStatements();
            kept.emplace(t.sql, stmt);
        }
    }
    bind(stmt, t.parameters, jetText);
    return stmt;
}

void Connection::bind(sqlite3_stmt* stmt, const std::vector<Value>& values, const QString& jetText)
{
    // Parameters are numbered from 1 in vector order. Text is bound with SQLITE_TRANSIENT because
    // its byte array ends with the loop body.
    for (size_t i = 0; i < values.size(); ++i) {
        const Value& v = values[i];
        const int n = int(i) + 1;
        int rc;
        if (v.isNull()) {
            rc = sqlite3_bind_null(stmt, n);
        } else if (v.isInteger()) {
            rc = sqlite3_bind_int64(stmt, n, v.toInt());
        } else if (v.isReal()) {
            rc = sqlite3_bind_double(stmt, n, v.toDouble());
        } else {
            const QByteArray text = v.toString().toUtf8();
            rc = sqlite3_bind_text(stmt, n, text.constData(), int(text.size()), SQLITE_TRANSIENT);
        }
        // A failed bind ends the statement through done() before throwing, the same way step()
        // does.
        if (rc != SQLITE_OK) {
            const QString message = sqliteMessage(db_);
            done(stmt);
            throw DatabaseError(jetText, message, rc);
        }
    }
}

bool Connection::isKeptOutside(sqlite3_stmt* stmt) const
{
    // The cache is keyed by SQL, so a statement counts as kept only when the cached handle for its
    // SQL is this very one.
    const auto it = outsideStatements_.find(sqlite3_sql(stmt));
    return it != outsideStatements_.end() && it->second == stmt;
}

void Connection::dropOutsideStatements()
{
    for (auto& [sql, stmt] : outsideStatements_) sqlite3_finalize(stmt);
    outsideStatements_.clear();
}

QString Connection::failureMessage() const
{
    QString message = sqliteMessage(db_);
    if (rules_ && !rules_->refusal().isEmpty()) message += QStringLiteral(": the statement ") + rules_->refusal();
    return message;
}

void Connection::done(sqlite3_stmt* stmt)
{
    // Every statement is reset here; without rules that is all, since each one stays prepared in
    // statements_.
    sqlite3_reset(stmt);
    if (!rules_) return;
    // The rules end with the outside statement, and the statement with them unless it is kept.
    checking_ = nullptr;
    if (!isKeptOutside(stmt)) sqlite3_finalize(stmt);
}

int Connection::step(sqlite3_stmt* stmt, const QString& jetText)
{
    const int rc = sqlite3_step(stmt);
    // Only ROW and DONE carry on; any other code ends the statement through done() and throws with
    // the extended code.
    if (rc == SQLITE_ROW || rc == SQLITE_DONE) return rc;
    const QString message = failureMessage();
    const int code = sqlite3_extended_errcode(db_);
    done(stmt);
    throw DatabaseError(jetText, message, code);
}

qint64 Connection::countRows(const QString& jetText)
{
    const JetTranslation& t = translation(jetText);
    if (t.kind != JetTranslation::Kind::Select)
        throw DatabaseError(jetText, QStringLiteral("Not a query: use execute for statements that change data"));
    sqlite3_stmt* stmt = statement(jetText, t);
    qint64 rows = 0;
    while (step(stmt, jetText) == SQLITE_ROW) ++rows;
    done(stmt);
    return rows;
}

ResultSet Connection::query(const QString& jetText)
{
    const JetTranslation& t = translation(jetText);
    if (t.kind != JetTranslation::Kind::Select)
        throw DatabaseError(jetText, QStringLiteral("Not a query: use execute for statements that change data"));
    sqlite3_stmt* stmt = statement(jetText, t);
    const int columns = sqlite3_column_count(stmt);
    // Column kinds come first from the translation and then, where it leaves a column Unknown,
    // from the declared type of a table column; an expression column with neither stays Unknown.
    std::vector<ColumnKind> kinds(size_t(columns), ColumnKind::Unknown);
    for (int c = 0; c < columns; ++c) {
        if (size_t(c) < t.columnKinds.size()) kinds[size_t(c)] = t.columnKinds[size_t(c)];
        if (kinds[size_t(c)] == ColumnKind::Unknown) {
            const char* declared = sqlite3_column_decltype(stmt, c);
            if (declared) kinds[size_t(c)] = SqliteCatalog::kindFromDeclaredType(declared);
        }
    }
    QStringList names;
    for (int c = 0; c < columns; ++c)
        names << (size_t(c) < t.columnNames.size() ? t.columnNames[size_t(c)]
                                                   : QString::fromUtf8(sqlite3_column_name(stmt, c)));
    std::vector<std::vector<Value>> rows;
    while (step(stmt, jetText) == SQLITE_ROW) {
        std::vector<Value> row;
        row.reserve(size_t(columns));
        for (int c = 0; c < columns; ++c) {
            switch (sqlite3_column_type(stmt, c)) {
            case SQLITE_INTEGER: {
                const auto v = std::int64_t(sqlite3_column_int64(stmt, c));
                // In a Real column, a cell stored as an integer comes back as a double, for
                // example 12 as 12.0.
                row.emplace_back(kinds[size_t(c)] == ColumnKind::Real ? Value(double(v)) : Value(v));
                break;
            }
            case SQLITE_FLOAT:
                row.emplace_back(sqlite3_column_double(stmt, c));
                break;
            case SQLITE_TEXT: {
                const QString text = QString::fromUtf8(reinterpret_cast<const char*>(sqlite3_column_text(stmt, c)),
                                                       sqlite3_column_bytes(stmt, c));
                // Date columns parse only the first ten characters as an ISO date, so a time part
                // is ignored; text that does not parse stays text.
                if (kinds[size_t(c)] == ColumnKind::Date) {
                    const QDate d = QDate::fromString(text.left(10), Qt::ISODate);
                    row.emplace_back(d.isValid() ? Value(d) : Value(text));
                } else {
                    row.emplace_back(text);
                }
                break;
            }
            case SQLITE_NULL:
                row.emplace_back();
                break;
            default: // blobs are not part of a league database; show them as text
                row.emplace_back(QString::fromUtf8(static_cast<const char*>(sqlite3_column_blob(stmt, c)),
                                                   sqlite3_column_bytes(stmt, c)));
            }
        }
        rows.push_back(std::move(row));
    }
    done(stmt);
    return ResultSet(names, std::move(rows));
}

int Connection::execute(const QString& jetText)
{
    // A read-only connection refuses before translating, using changesRefused_ as its message when
    // it is set.
    if (mode_ == Mode::ReadOnly)
        throw DatabaseError(jetText, changesRefused_.isEmpty() ? QStringLiteral("The read connection does not change data")
                                                               : changesRefused_);
    const JetTranslation t = translation(jetText); // copy: clearCaches() below drops the cache
    if (t.kind == JetTranslation::Kind::Select)
        throw DatabaseError(jetText, QStringLiteral("A query returns rows: use query"));
    sqlite3_stmt* stmt = statement(jetText, t);
    step(stmt, jetText);
    // The count is read right after stepping and before done().
    const int changed = sqlite3_changes(db_);
    done(stmt);
    // A new table gets its season indexes and is remembered for takeCreatedTables(), and every
    // cache is dropped because cached translations were built against the tables as they were
    // before.
    if (t.kind == JetTranslation::Kind::CreateTable) {
        indexSeasonTables(t.createdTables);
        for (const std::string& table : t.createdTables) createdTables_ << QString::fromStdString(table);
        clearCaches();
    }
    return changed;
}

void Connection::indexSeasonTables(const std::vector<std::string>& tables)
{
    // A season table made by a refresh page gets the indexes of the schema.
    for (const std::string& name : tables)
        for (const QString& statement : Schema::seasonIndexStatements(QString::fromStdString(name)))
            exec(statement.toUtf8().constData());
}

void Connection::updateStatistics(const QStringList& tables)
{
    Schema::analyze(db_, tables);
}

// With 5000 ms, statements retry while another program holds the file; with 0 they fail at once as
// busy.
void Connection::setWaitForOtherPrograms(bool wait) { sqlite3_busy_timeout(db_, wait ? 5000 : 0); }

QStringList Connection::takeCreatedTables() { return std::exchange(createdTables_, {}); }

void Connection::setOutsideRules(OutsideStatementRules* rules)
{
    // A statement kept for a table that the rules before created was allowed for them alone.
    if (rules_ && !rules_->createdTables().isEmpty()) dropOutsideStatements();
    rules_ = rules;
    checking_ = nullptr;
    if (!rules_) return;
    // Once set, the authorizer stays installed; clearing the rules only nulls checking_, which
    // makes it allow everything.
    if (!authorizerSet_) {
        sqlite3_set_authorizer(db_, &Connection::authorize, this);
        authorizerSet_ = true;
    }
    // Which season tables a statement may write was checked when it was prepared.
    if (rules_->seasonTables() != outsideStatementsTables_) {
        dropOutsideStatements();
        outsideStatementsTables_ = rules_->seasonTables();
    }
}

void Connection::beginTransaction()
{
    // IMMEDIATE takes the write lock at the start, so a competing writer is met here rather than
    // at a later statement, after the busy timeout.
    if (sqlite3_exec(db_, "BEGIN IMMEDIATE", nullptr, nullptr, nullptr) == SQLITE_OK) return;
    const int code = sqlite3_extended_errcode(db_);
    throw DatabaseError(QStringLiteral("BEGIN IMMEDIATE"),
                        isLocked(code) ? QStringLiteral("The league database %1 is locked: another program holds it for writing")
                                             .arg(file_)
                                       : sqliteMessage(db_));
}
void Connection::commit() { exec("COMMIT"); }

void Connection::setDurableCommits(bool durable)
{
    // Read connections ignore this. In WAL mode, FULL syncs the journal on each commit, while
    // NORMAL syncs it only at checkpoints.
    if (mode_ != Mode::ReadWrite) return;
    exec(durable ? "PRAGMA synchronous = FULL" : "PRAGMA synchronous = NORMAL");
    // A checkpoint writes the journal through to the disk before it copies it to the file.
    if (durable) sqlite3_wal_checkpoint_v2(db_, nullptr, SQLITE_CHECKPOINT_PASSIVE, nullptr, nullptr);
}
void Connection::rollback()
{
    // The rollback happens only inside a transaction, so calling this after the transaction has
    // already ended does nothing instead of throwing.
    if (!sqlite3_get_autocommit(db_)) exec("ROLLBACK");
}

void Connection::setRewrites(JetPassSet passes)
{
    // An unchanged set keeps the translator and the caches; a new set rebuilds the translator over
    // the same catalog and drops every cached translation and statement.
    if (passes == passes_) return;
    passes_ = passes;
    translator_ = std::make_unique<JetTranslator>(*catalog_, passes_);
    clearCaches();
}

void Connection::clearCaches()
{
    // clearTextCaches alone leaves the outside statements in place, while this clears both.
    clearTextCaches();
    dropOutsideStatements();
}

void Connection::clearTextCaches()
{
    for (auto& [sql, stmt] : statements_) sqlite3_finalize(stmt);
    statements_.clear();
    translations_.clear();
}

} // namespace zorvex
