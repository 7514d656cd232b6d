/*
 * Writes every user table of a league database into a folder as dBase files, one per table. For
 * each table it reads the rows once so that one DbfFieldPlanner per column can choose the field.
 * It then rewinds the query and reads the rows again to append records to a DbfWriter, which saves
 * the file. Before anything is written, run finds existing table files and either refuses or
 * clears them. While writing, it remembers newly created paths so that a failure can delete them.
 */
#include "dbase/DbfLeagueExporter.h"

#include "data/DatabaseError.h"
#include "data/LeagueDatabase.h"
#include "data/SchemaCatalog.h"
#include "dbase/DbfError.h"
#include "dbase/DbfFieldPlanner.h"
#include "dbase/DbfLeagueImporter.h"
#include "dbase/DbfWriter.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <memory>
#include <sqlite3.h>

namespace zorvex {

namespace {

using Statement = std::unique_ptr<sqlite3_stmt, decltype(&sqlite3_finalize)>;

Statement prepare(sqlite3* db, const QString& sql)
{
    sqlite3_stmt* statement = nullptr;
    // On error the statement may be null or partly made; finalizing it is harmless. The returned
    // pointer finalizes the statement when destroyed.
    if (sqlite3_prepare_v2(db, sql.toUtf8().constData(), -1, &statement, nullptr) != SQLITE_OK) {
        sqlite3_finalize(statement);
        throw DatabaseError(sql, QString::fromUtf8(sqlite3_errmsg(db)));
    }
    return Statement(statement, &sqlite3_finalize);
}

QString text(sqlite3_stmt* statement, int column)
{
    // sqlite3_column_text is called before sqlite3_column_bytes so that the byte count is that of
    // the UTF-8 text.
    return QString::fromUtf8(reinterpret_cast<const char*>(sqlite3_column_text(statement, column)),
                             sqlite3_column_bytes(statement, column));
}

// Runs a query to its end, handing each row to `row`.
template <typename Row> void eachRow(sqlite3* db, sqlite3_stmt* statement, Row row)
{
    int rc;
    while ((rc = sqlite3_step(statement)) == SQLITE_ROW) row();
    // Any end other than SQLITE_DONE throws with the statement's SQL and the connection's message.
    if (rc != SQLITE_DONE) throw DatabaseError(QString::fromUtf8(sqlite3_sql(statement)), QString::fromUtf8(sqlite3_errmsg(db)));
}

Value valueAt(sqlite3_stmt* statement, int column, const QString& table)
{
    // Integers, reals, texts and nulls map onto Value; only blobs have no dBase form.
    switch (sqlite3_column_type(statement, column)) {
    case SQLITE_INTEGER: return std::int64_t(sqlite3_column_int64(statement, column));
    case SQLITE_FLOAT: return sqlite3_column_double(statement, column);
    case SQLITE_TEXT: return text(statement, column);
    case SQLITE_NULL: return {};
    default:
        throw DbfError(table, QStringLiteral("column %1 holds binary data, which a dBase table cannot keep")
                                  .arg(QString::fromUtf8(sqlite3_column_name(statement, column))));
    }
}

struct TableColumns {
    QStringList names;
    std::vector<ColumnKind> kinds;
};

TableColumns columnsOf(sqlite3* db, const QString& table)
{
    Statement statement = prepare(db, QStringLiteral("SELECT name, type FROM pragma_table_info(?1)"));
    const QByteArray name = table.toUtf8();
    // SQLITE_TRANSIENT makes SQLite keep its own copy of the bytes.
    sqlite3_bind_text(statement.get(), 1, name.constData(), int(name.size()), SQLITE_TRANSIENT);
    TableColumns columns;
    eachRow(db, statement.get(), [&] {
        columns.names << text(statement.get(), 0);
        // Declared types become kinds, so the planner knows DATE and REAL columns even when they
        // hold no values.
        columns.kinds.push_back(SqliteCatalog::kindFromDeclaredType(text(statement.get(), 1).toStdString()));
    });
    return columns;
}

// One table as a dBase file: its fields planned from its values, then its records.
DbfWriter tableFile(sqlite3* db, const QString& table)
{
    const TableColumns columns = columnsOf(db, table);
    // Double quotes inside the name are doubled, so any table name forms a single quoted
    // identifier.
    const QString quoted = QLatin1Char('"') + QString(table).replace(QLatin1Char('"'), QStringLiteral("\"\"")) + QLatin1Char('"');
    // Ordering by rowid makes both passes see the rows in the same order.
    Statement rows = prepare(db, QStringLiteral("SELECT * FROM %1 ORDER BY rowid").arg(quoted));
    const int count = int(columns.names.size());
    std::vector<DbfFieldPlanner> planners;
    for (int c = 0; c < count; ++c) planners.emplace_back(table, columns.names.at(c), columns.kinds[size_t(c)]);
    // First pass: every value of every column is shown to its planner.
    eachRow(db, rows.get(), [&] {
        for (int c = 0; c < count; ++c) planners[size_t(c)].add(valueAt(rows.get(), c, table));
    });
    std::vector<DbfField> fields;
    // field() throws for a column with no dBase form before any record is written.
    for (const DbfFieldPlanner& planner : planners) fields.push_back(planner.field());
    DbfWriter writer(table, std::move(fields));
    // Reset rewinds the query for the second pass, which fills the records.
    sqlite3_reset(rows.get());
    std::vector<Value> record(static_cast<size_t>(count));
    eachRow(db, rows.get(), [&] {
        for (int c = 0; c < count; ++c) record[size_t(c)] = valueAt(rows.get(), c, table);
        writer.append(record);
    });
    return writer;
}

} // namespace

DbfExportReport DbfLeagueExporter::run(LeagueDatabase& league, const QString& folder, bool replace, const QDate& lastUpdate)
{
    QElapsedTimer clock;
    clock.start();
    sqlite3* db = league.read().handle();
    QStringList tables;
    // The ESCAPE makes the underscore literal, so only names starting with sqlite_ are left out.
    Statement list = prepare(db, QStringLiteral("SELECT name FROM sqlite_master WHERE type = 'table' AND name NOT LIKE 'sqlite!_%' "
                                                "ESCAPE '!' ORDER BY rowid"));
    eachRow(db, list.get(), [&] { tables << text(list.get(), 0); });

    if (!QDir().mkpath(folder)) throw DbfError(folder, QStringLiteral("cannot be created"));
    // Keys are lower-case table names, and values are the paths found, whatever their case.
    const QMap<QString, QString> existing = DbfLeagueImporter::tablesIn(folder);
    for (const QString& table : std::as_const(tables)) {
        const QString old = existing.value(table.toLower());
        if (old.isEmpty()) continue;
        if (!replace) throw DbfError(old, QStringLiteral("already exists; give --replace to overwrite it"));
        // A file whose name differs from the one the export writes, such as DB1.DBF for db1.dbf,
        // is removed first. A file with exactly that name is overwritten by save.
        if (QFileInfo(old).fileName() != table.toLower() + QStringLiteral(".dbf") && !QFile::remove(old))
            throw DbfError(old, QStringLiteral("cannot be removed"));
    }

    DbfExportReport report;
    report.folder = folder;
    QStringList written;
    try {
        for (const QString& table : std::as_const(tables)) {
            const DbfWriter writer = tableFile(db, table);
            const QString name = table.toLower() + QStringLiteral(".dbf");
            const QString path = QDir(folder).filePath(name);
            // Only paths that did not exist are recorded, so a failure removes what this run
            // created.
            const bool existed = QFileInfo::exists(path);
            writer.save(path, lastUpdate);
            if (!existed) written << path;
            report.files << name;
            report.records += writer.recordCount();
        }
    } catch (...) {
        // Removes the new files, then rethrows the original error.
        for (const QString& path : std::as_const(written)) QFile::remove(path);
        throw;
    }
    report.seconds = clock.elapsed() / 1000.0;
    return report;
}

} // namespace zorvex
