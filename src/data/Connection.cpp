#include "data/Connection.h"

#include "data/DatabaseError.h"
#include "data/Schema.h"

#include <QRegularExpression>

#include <QDir>
#include <QFileInfo>
#include <sqlite3.h>

namespace zorvex {

namespace {

// Outside statements may read and write the league's tables and create new season tables;
// nothing else (no ATTACH, PRAGMA, DROP, ALTER, extension loading, schema tables).
int outsideAuthorizer(void* allowSchemaWrite, int action, const char* a, const char*, const char*, const char*)
{
    auto isSystemTable = [](const char* name) { return name && sqlite3_strnicmp(name, "sqlite_", 7) == 0; };
    switch (action) {
    case SQLITE_SELECT:
    case SQLITE_READ:
    case SQLITE_RECURSIVE:
        return SQLITE_OK;
    case SQLITE_INSERT:
    case SQLITE_UPDATE:
    case SQLITE_DELETE:
        if (isSystemTable(a)) return *static_cast<bool*>(allowSchemaWrite) ? SQLITE_OK : SQLITE_DENY;
        return SQLITE_OK;
    case SQLITE_CREATE_TABLE:
    case SQLITE_CREATE_INDEX:
        return isSystemTable(a) ? SQLITE_DENY : SQLITE_OK;
    case SQLITE_FUNCTION:
        return (a && sqlite3_stricmp(a, "load_extension") == 0) ? SQLITE_DENY : SQLITE_OK;
    default:
        return SQLITE_DENY;
    }
}

QString sqliteMessage(sqlite3* db) { return QString::fromUtf8(sqlite3_errmsg(db)); }

} // namespace

Connection::Connection(const QString& file, Mode mode) : file_(file), mode_(mode)
{
    const QFileInfo info(file);
    if (!info.dir().exists())
        throw DatabaseError(QString(), QStringLiteral("League folder not found: %1").arg(info.absolutePath()));
    if (!info.exists())
        throw DatabaseError(QString(), QStringLiteral("League database not found: %1").arg(info.absoluteFilePath()));
    const int flags = (mode == Mode::ReadOnly ? SQLITE_OPEN_READONLY : SQLITE_OPEN_READWRITE) | SQLITE_OPEN_NOMUTEX;
    if (sqlite3_open_v2(file.toUtf8().constData(), &db_, flags, nullptr) != SQLITE_OK) {
        const QString message = db_ ? sqliteMessage(db_) : QStringLiteral("out of memory");
        sqlite3_close(db_);
        db_ = nullptr;
        throw DatabaseError(QString(), QStringLiteral("Cannot open %1: %2").arg(file, message));
    }
    sqlite3_busy_timeout(db_, 5000);
    sqlite3_extended_result_codes(db_, 1);
    // Touch the schema now, so that a file that is not a database fails here with its name.
    if (sqlite3_exec(db_, "SELECT count(*) FROM sqlite_master", nullptr, nullptr, nullptr) != SQLITE_OK) {
        const QString message = sqliteMessage(db_);
        sqlite3_close(db_);
        db_ = nullptr;
        throw DatabaseError(file, QStringLiteral("%1 is not a league database: %2").arg(file, message));
    }
    if (mode == Mode::ReadWrite) exec("PRAGMA journal_mode=WAL");
    JetTranslator::registerFunctions(db_);
    catalog_ = std::make_unique<SqliteCatalog>(db_);
    translator_ = std::make_unique<JetTranslator>(*catalog_);
}

Connection::~Connection()
{
    for (auto& [sql, stmt] : statements_) sqlite3_finalize(stmt);
    sqlite3_close(db_);
}

void Connection::exec(const char* sql)
{
    char* error = nullptr;
    if (sqlite3_exec(db_, sql, nullptr, nullptr, &error) != SQLITE_OK) {
        const QString message = QString::fromUtf8(error ? error : "unknown error");
        sqlite3_free(error);
        throw DatabaseError(QString::fromUtf8(sql), message);
    }
}

const JetTranslation& Connection::translation(const QString& jetText)
{
    auto it = translations_.find(jetText);
    if (it == translations_.end()) it = translations_.emplace(jetText, translator_->translate(jetText)).first;
    return it->second;
}

sqlite3_stmt* Connection::statement(const QString& jetText, const JetTranslation& t)
{
    if (!outside_) {
        auto it = statements_.find(t.sql);
        if (it != statements_.end()) {
            sqlite3_reset(it->second);
            return it->second;
        }
    }
    bool allowSchemaWrite = t.kind == JetTranslation::Kind::CreateTable;
    if (outside_) sqlite3_set_authorizer(db_, outsideAuthorizer, &allowSchemaWrite);
    sqlite3_stmt* stmt = nullptr;
    const int rc = sqlite3_prepare_v2(db_, t.sql.c_str(), int(t.sql.size()), &stmt, nullptr);
    if (outside_) sqlite3_set_authorizer(db_, nullptr, nullptr);
    if (rc != SQLITE_OK) {
        const QString message = sqliteMessage(db_);
        sqlite3_finalize(stmt);
        throw DatabaseError(jetText, message);
    }
    if (!outside_) statements_.emplace(t.sql, stmt);
    return stmt;
}

ResultSet Connection::query(const QString& jetText)
{
    const JetTranslation& t = translation(jetText);
    if (t.kind != JetTranslation::Kind::Select)
        throw DatabaseError(jetText, QStringLiteral("Not a query: use execute for statements that change data"));
    sqlite3_stmt* stmt = statement(jetText, t);
    const int columns = sqlite3_column_count(stmt);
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
    int rc;
    while ((rc = sqlite3_step(stmt)) == SQLITE_ROW) {
        std::vector<Value> row;
        row.reserve(size_t(columns));
        for (int c = 0; c < columns; ++c) {
            switch (sqlite3_column_type(stmt, c)) {
            case SQLITE_INTEGER: {
                const auto v = std::int64_t(sqlite3_column_int64(stmt, c));
                row.emplace_back(kinds[size_t(c)] == ColumnKind::Real ? Value(double(v)) : Value(v));
                break;
            }
            case SQLITE_FLOAT:
                row.emplace_back(sqlite3_column_double(stmt, c));
                break;
            case SQLITE_TEXT: {
                const QString text = QString::fromUtf8(reinterpret_cast<const char*>(sqlite3_column_text(stmt, c)),
                                                       sqlite3_column_bytes(stmt, c));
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
    const QString message = rc == SQLITE_DONE ? QString() : sqliteMessage(db_);
    sqlite3_reset(stmt);
    if (outside_) sqlite3_finalize(stmt);
    if (rc != SQLITE_DONE) throw DatabaseError(jetText, message);
    return ResultSet(names, std::move(rows));
}

int Connection::execute(const QString& jetText)
{
    if (mode_ == Mode::ReadOnly)
        throw DatabaseError(jetText, QStringLiteral("The read connection does not change data"));
    const JetTranslation t = translation(jetText); // copy: clearCaches() below drops the cache
    if (t.kind == JetTranslation::Kind::Select)
        throw DatabaseError(jetText, QStringLiteral("A query returns rows: use query"));
    sqlite3_stmt* stmt = statement(jetText, t);
    const int rc = sqlite3_step(stmt);
    const QString message = rc == SQLITE_DONE ? QString() : sqliteMessage(db_);
    const int changed = rc == SQLITE_DONE ? sqlite3_changes(db_) : 0;
    sqlite3_reset(stmt);
    if (outside_) sqlite3_finalize(stmt);
    if (rc != SQLITE_DONE) throw DatabaseError(jetText, message);
    if (t.kind == JetTranslation::Kind::CreateTable) {
        indexSeasonTables(t.createdTables);
        clearCaches();
    }
    return changed;
}

void Connection::indexSeasonTables(const std::vector<std::string>& tables)
{
    // A season table made by a refresh page gets the join-key indexes of the schema.
    static const QRegularExpression seasonTable(QStringLiteral("^(ps|ts|ls)(\\d\\d)$"));
    for (const std::string& name : tables) {
        const auto match = seasonTable.match(QString::fromStdString(name).toLower());
        if (!match.hasMatch()) continue;
        const QString quoted = QLatin1Char('"') + match.captured(0) + QLatin1Char('"');
        for (const QString& statement : Schema::seasonTableStatements(match.captured(2).toInt()))
            if (statement.startsWith(QLatin1String("CREATE INDEX")) && statement.contains(QStringLiteral("ON ") + quoted))
                exec(statement.toUtf8().constData());
    }
}

void Connection::setOutsideStatements(bool on) { outside_ = on; }

void Connection::beginTransaction() { exec("BEGIN IMMEDIATE"); }
void Connection::commit() { exec("COMMIT"); }
void Connection::rollback()
{
    if (!sqlite3_get_autocommit(db_)) exec("ROLLBACK");
}

void Connection::clearCaches()
{
    for (auto& [sql, stmt] : statements_) sqlite3_finalize(stmt);
    statements_.clear();
    translations_.clear();
}

} // namespace zorvex
