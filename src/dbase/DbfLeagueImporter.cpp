/*
 * Imports a folder of dBase tables into a new league file. tablesIn maps lower-case table names to
 * files. ImportRun checks that set (required tables, regular files, the season tables db2 names)
 * and creates the schema. It copies the fixed tables first, then season tables, then any others.
 * Only after that does it build season indexes, missing keys and planner statistics. Failures on
 * the database side become DbfError naming the file and record, and progress is a percentage of
 * the bytes of all files. run finishes the NewLeagueFile only when the whole import succeeded.
 */
#include "dbase/DbfLeagueImporter.h"

#include "data/DatabaseError.h"
#include "data/LeagueDatabase.h"
#include "data/RegularFile.h"
#include "data/Schema.h"
#include "data/ShownValue.h"
#include "dbase/DbfColumnMatch.h"
#include "dbase/DbfError.h"
#include "dbase/DbfReader.h"
#include "dbase/NewLeagueFile.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFileInfo>
#include <QRegularExpression>
#include <new>
#include <sqlite3.h>

namespace zorvex {

namespace {

const QString kFileSuffix = QStringLiteral(".dbf");

QRegularExpressionMatch seasonTable(const QString& table)
{
    // Matches ps, ts or ls followed by two digits, such as ps07; group 2 is the season number.
    static const QRegularExpression pattern(QStringLiteral("^(ps|ts|ls)(\\d\\d)$"));
    return pattern.match(table);
}

bool isTableName(const QString& name)
{
    static const QRegularExpression pattern(QStringLiteral("^[a-z_][a-z0-9_]*$"));
    // Lower-case identifiers only, without SQLite's reserved sqlite_ prefix.
    return pattern.match(name).hasMatch() && !name.startsWith(QLatin1String("sqlite_"));
}

QString quotedName(QString name) { return QLatin1Char('"') + name.replace(QLatin1Char('"'), QStringLiteral("\"\"")) + QLatin1Char('"'); }

// The schema's statements of one season table: its CREATE TABLE, or its CREATE INDEX lines.
QStringList seasonStatements(const QString& table, bool indexes)
{
    // Index statements are recognised by ON followed by the quoted table, and table statements by
    // the quoted name followed by a parenthesis. For ps07 this picks the season 7 statements
    // containing ON "ps07".
    const QString own = indexes ? QStringLiteral("ON ") + quotedName(table) : quotedName(table) + QStringLiteral(" (");
    QStringList picked;
    for (const QString& statement : Schema::seasonTableStatements(seasonTable(table).captured(2).toInt()))
        if (statement.startsWith(indexes ? QLatin1String("CREATE INDEX") : QLatin1String("CREATE TABLE"))
            && statement.contains(own))
            picked << statement;
    return picked;
}

void bind(sqlite3_stmt* statement, int at, const Value& value)
{
    switch (value.kind()) {
    case ColumnKind::Integer: sqlite3_bind_int64(statement, at, value.toInt()); break;
    case ColumnKind::Real: sqlite3_bind_double(statement, at, value.toDouble()); break;
    case ColumnKind::Text:
    case ColumnKind::Date: {
        const QByteArray utf8 = value.toString().toUtf8();
        // SQLITE_TRANSIENT copies the text, since utf8 is destroyed when this case ends.
        sqlite3_bind_text(statement, at, utf8.constData(), int(utf8.size()), SQLITE_TRANSIENT);
        break;
    }
    // Null, and any other kind, is stored as NULL.
    default: sqlite3_bind_null(statement, at);
    }
}

// One import: the folder's tables into one new league file.
class ImportRun {
public:
    ImportRun(const QString& folder, NewLeagueFile& file, const DbfLeagueImporter::Progress& progress)
        : folder_(folder), file_(file), progress_(progress) {}

    void run(DbfImportReport& report)
    {
        QStringList skipped;
        tables_ = DbfLeagueImporter::tablesIn(folder_, &skipped);
        // Files whose names are not table names are noted and left out rather than stopping the
        // import.
        for (const QString& name : skipped) report.notes << DbfLeagueImporter::tr("%1: not a table name; left out").arg(name);
        // Each fixed table must have a file before anything is written.
        for (const QString& table : Schema::fixedTableNames())
            if (!tables_.contains(table)) throw DbfError(pathOf(table), DbfLeagueImporter::tr("is missing: every league has this table"));
        // Every file is looked at before any is opened: opening a FIFO would wait for ever.
        for (const QString& path : std::as_const(tables_))
            if (const QString problem = RegularFile::problem(path, DbfReader::kMaxFileBytes); !problem.isEmpty())
                throw DbfError(path, problem);
        // db2 is read before the league file gets any tables, so a missing season table stops the
        // import early.
        checkSeasonTablesOfDb2();
        // The total of all file sizes is the denominator of the progress percentage.
        for (const QString& path : std::as_const(tables_)) totalBytes_ += QFileInfo(path).size();

        Schema::createLeagueTables(file_.handle());
        QStringList order = Schema::fixedTableNames();
        QStringList seasons, others;
        // QMap keys come sorted, so season and other tables follow the fixed ones in name order.
        for (const QString& table : tables_.keys())
            if (!order.contains(table)) (seasonTable(table).hasMatch() ? seasons : others) << table;
        order << seasons << others;
        for (const QString& table : std::as_const(order)) importTable(table, report);
        // Indexes are built after all rows are in, so a row that breaks a unique key fails here
        // and is reported against its file.
        for (const QString& table : std::as_const(seasons)) {
            try {
                for (const QString& statement : seasonStatements(table, true)) file_.exec(statement);
            } catch (const DatabaseError& e) {
                throw DbfError(tables_.value(table), DbfLeagueImporter::tr("its records do not fit the keys of the league: %1")
                                                         .arg(ShownValue::of(e.databaseMessage())));
            }
        }
        // The keys the rows allow, and the planner's statistics, as a generated league has them.
        Schema::addMissingIndexes(file_.handle());
        Schema::analyze(file_.handle());
        // Counts every table imported, fixed ones included.
        report.tables = int(order.size());
    }

private:
    QString pathOf(const QString& table) const { return QDir(folder_).filePath(table + kFileSuffix); }

    // Every season table db2 names must be there.
    void checkSeasonTablesOfDb2() const
    {
        // The fields SPB, STB and SLB hold season table names and SINDEX holds the season; names
        // are compared in upper case.
        const DbfReader db2 = DbfReader::fromFile(tables_.value(QStringLiteral("db2")));
        static const QRegularExpression plainName(QStringLiteral("^[A-Za-z0-9_]{1,64}$"));
        std::vector<int> nameFields;
        int seasonField = -1;
        for (int f = 0; f < int(db2.fields().size()); ++f) {
            const QString name = db2.fields()[size_t(f)].displayName().toUpper();
            if (name == QLatin1String("SPB") || name == QLatin1String("STB") || name == QLatin1String("SLB")) nameFields.push_back(f);
            if (name == QLatin1String("SINDEX")) seasonField = f;
        }
        for (qint64 r = 0; r < db2.recordCount(); ++r) {
            if (db2.isDeleted(r)) continue;
            for (int f : nameFields) {
                const QString table = db2.value(r, f).toString().trimmed().toLower();
                // Blank names and tables that are present pass.
                if (table.isEmpty() || tables_.contains(table)) continue;
                // A name outside 1 to 64 letters, digits and underscores is reported with its
                // record number (from 1), not as a missing file.
                if (!plainName.match(table).hasMatch())
                    throw DbfError(db2.name(), DbfLeagueImporter::tr("field %1 names the season table %2, which is no table name")
                                                   .arg(db2.fields()[size_t(f)].displayName(), ShownValue::quoted(table)),
                                   r + 1);
                // Without SINDEX, the season is given by the record number.
                const QString season = seasonField >= 0 ? db2.value(r, seasonField).toString() : QString::number(r + 1);
                throw DbfError(pathOf(table), DbfLeagueImporter::tr("is missing: db2 names it for season %1").arg(ShownValue::of(season)));
            }
        }
    }

    QStringList columnsOf(const QString& table)
    {
        // Reads the columns the league file now has for the table, in declared order.
        NewLeagueFile::Statement statement = file_.prepare(QStringLiteral("SELECT name FROM pragma_table_info(?1)"));
        const QByteArray name = table.toUtf8();
        sqlite3_bind_text(statement.get(), 1, name.constData(), int(name.size()), SQLITE_TRANSIENT);
        QStringList columns;
        while (sqlite3_step(statement.get()) == SQLITE_ROW)
            columns << QString::fromUtf8(reinterpret_cast<const char*>(sqlite3_column_text(statement.get(), 0)));
        return columns;
    }

    // A negative value only reads the current column limit.
    int columnLimit() const { return sqlite3_limit(file_.handle(), SQLITE_LIMIT_COLUMN, -1); }

    void createTable(const QString& table, const DbfReader& reader, DbfImportReport& report)
    {
        // Fixed tables were already made by createLeagueTables.
        if (Schema::fixedTableNames().contains(table)) return;
        if (seasonTable(table).hasMatch()) {
            // Season tables take their definition from the schema, not from the file's fields.
            for (const QString& statement : seasonStatements(table, false)) file_.exec(statement);
            return;
        }
        // Checked before CREATE so that the message names the file rather than relaying SQLite's
        // error.
        if (qsizetype(reader.fields().size()) > columnLimit())
            throw DbfError(reader.name(), DbfLeagueImporter::tr("has %1 fields, more than the %2 columns a table of the league file may have")
                                              .arg(reader.fields().size())
                                              .arg(columnLimit()));
        QStringList columns;
        // Other tables get one column per field, with the field's own name and SQL type.
        for (const DbfField& field : reader.fields()) columns << quotedName(field.displayName()) + QLatin1Char(' ') + field.sqlType();
        file_.exec(QStringLiteral("CREATE TABLE %1 (%2)").arg(quotedName(table), columns.join(QStringLiteral(", "))));
        report.notes << DbfLeagueImporter::tr("%1: not a league table; kept as it is").arg(QFileInfo(reader.name()).fileName());
    }

    // One table's file into its table; what goes wrong on the league file's side (no room for
    // its columns, a value SQLite refuses, no memory) is said of the file and its record.
    void importTable(const QString& table, DbfImportReport& report)
    {
        const QString path = tables_.value(table);
        // Passed by reference so the handlers below know which record failed; 0 means no single
        // record.
        qint64 record = 0;
        try {
            const DbfReader reader = DbfReader::fromFile(path);
            copyTable(table, reader, record, report);
        } catch (const DatabaseError& e) {
            throw DbfError(path, DbfLeagueImporter::tr("cannot be stored in the league file: %1").arg(ShownValue::of(e.databaseMessage())),
                           record);
        } catch (const std::bad_alloc&) {
            throw DbfError(path, DbfLeagueImporter::tr("there is not enough memory to import it"), record);
        }
    }

    // `record` follows the record being written (from 1), for the caller's messages.
    void copyTable(const QString& table, const DbfReader& reader, qint64& record, DbfImportReport& report)
    {
        const QString fileName = QFileInfo(reader.name()).fileName();
        createTable(table, reader, report);
        const QStringList existing = columnsOf(table);
        const DbfColumnMatch match = DbfColumnMatch::match(reader.name(), reader.fields(), existing,
                                                           table == QLatin1String("settings"));
        // The table's current columns plus the added ones must fit the limit before any ALTER
        // runs.
        const qsizetype columns = existing.size() + qsizetype(match.added().size());
        if (columns > columnLimit())
            throw DbfError(reader.name(), DbfLeagueImporter::tr("has %1 fields, which would give the table %2 %3 columns, more than the "
                                                                "%4 a table of the league file may have")
                                              .arg(reader.fields().size())
                                              .arg(table)
                                              .arg(columns)
                                              .arg(columnLimit()));
        for (const DbfColumnMatch::Added& column : match.added()) {
            file_.exec(QStringLiteral("ALTER TABLE %1 ADD COLUMN %2 %3").arg(quotedName(table), quotedName(column.name), column.sqlType));
            report.notes << DbfLeagueImporter::tr("%1: field %2 kept as a new column").arg(fileName, column.name);
        }
        for (const QString& column : match.unfilled())
            report.notes << DbfLeagueImporter::tr("%1: no field for the column %2; left empty").arg(fileName, column);

        // The insert names the target columns in field order with one placeholder each, so
        // parameter f+1 binds field f.
        QStringList targets, marks;
        for (const QString& column : match.targets()) {
            targets << quotedName(column);
            marks << QStringLiteral("?");
        }
        NewLeagueFile::Statement insert = file_.prepare(QStringLiteral("INSERT INTO %1 (%2) VALUES (%3)")
                                                            .arg(quotedName(table), targets.join(QLatin1Char(',')), marks.join(QLatin1Char(','))));
        const int fieldCount = int(reader.fields().size());
        const qint64 fileSize = QFileInfo(reader.name()).size();
        qint64 deleted = 0;
        for (qint64 r = 0; r < reader.recordCount(); ++r) {
            record = r + 1;
            // Deleted records are counted, not inserted.
            if (reader.isDeleted(r)) {
                ++deleted;
                continue;
            }
            for (int f = 0; f < fieldCount; ++f) bind(insert.get(), f + 1, reader.value(r, f));
            file_.step(insert.get());
            // Every 8192 records (r = 0, 8192, …), progress moves by this file's share of bytes. A
            // 10 000-byte file at record 16384 of 32768 adds 5000.
            if ((r & 0x1FFF) == 0) advance(doneBytes_ + fileSize * r / reader.recordCount());
        }
        // Reset so that failures after the loop are not pinned to the last record.
        record = 0;
        // Once the file is done, its whole size counts as done.
        doneBytes_ += fileSize;
        advance(doneBytes_);
        // Only inserted records are counted here.
        report.records += reader.recordCount() - deleted;
        report.deletedRecords += deleted;
        if (deleted > 0) report.notes << DbfLeagueImporter::tr("%1: records marked deleted, left out: %2").arg(fileName).arg(deleted);
    }

    void advance(qint64 done)
    {
        // Whole percent of bytes done, so 250 of 1000 gives 25. With no bytes at all it is 100.
        const int percent = totalBytes_ > 0 ? int(done * 100 / totalBytes_) : 100;
        // The callback fires only when the percentage changes.
        if (progress_ && percent != lastPercent_) progress_(percent);
        lastPercent_ = percent;
    }

    QString folder_;
    NewLeagueFile& file_;
    // Held by reference, so the run must not outlive the league file or the caller's callback.
    const DbfLeagueImporter::Progress& progress_;
    // Lower-case table name to file path, as tablesIn returns them.
    QMap<QString, QString> tables_;
    qint64 totalBytes_ = 0;
    qint64 doneBytes_ = 0;
    // Starts at -1 so that the first advance always reports.
    int lastPercent_ = -1;
};

} // namespace

QMap<QString, QString> DbfLeagueImporter::tablesIn(const QString& folder, QStringList* skipped)
{
    QMap<QString, QString> tables;
    const QDir dir(folder);
    // QDir::System lists FIFOs, devices, sockets and dangling links too: the import names them.
    for (const QString& name : dir.entryList(QDir::Files | QDir::System, QDir::Name)) {
        // The suffix is matched regardless of case, so DB1.DBF gives db1.
        if (!name.endsWith(kFileSuffix, Qt::CaseInsensitive)) continue;
        const QString table = name.left(name.size() - kFileSuffix.size()).toLower();
        if (!isTableName(table)) {
            if (skipped) *skipped << name;
            continue;
        }
        // Two files that differ only in case, such as db1.dbf and DB1.DBF, name one table and stop
        // the scan.
        if (tables.contains(table))
            throw DbfError(dir.filePath(name), tr("holds the same table as %1").arg(QFileInfo(tables.value(table)).fileName()));
        tables.insert(table, dir.filePath(name));
    }
    return tables;
}

QStringList DbfLeagueImporter::leaguesWaiting(const QString& dataRoot)
{
    // Folder names of the form Data [X], with letters and digits in the brackets; group 1 is the
    // league.
    static const QRegularExpression leagueFolder(QStringLiteral("^Data \\[([A-Za-z0-9]+)\\]$"));
    QStringList leagues;
    for (const QString& folder : QDir(dataRoot).entryList(QDir::Dirs | QDir::NoDotAndDotDot, QDir::Name)) {
        const QRegularExpressionMatch m = leagueFolder.match(folder);
        if (!m.hasMatch()) continue;
        const QString league = m.captured(1);
        // A league whose file already exists is not waiting.
        if (QFileInfo::exists(LeagueDatabase::filePath(dataRoot, league))) continue;
        try {
            // A folder counts only when it holds a db1 file.
            if (tablesIn(LeagueDatabase::folderPath(dataRoot, league)).contains(QStringLiteral("db1"))) leagues << league;
        } catch (const DbfError&) {
            leagues << league; // two files of one table: the import says so
        }
    }
    return leagues;
}

DbfImportReport DbfLeagueImporter::run(const QString& folder, const QString& leagueFile, bool replace, const Progress& progress)
{
    QElapsedTimer clock;
    clock.start();
    if (!QFileInfo(folder).isDir()) throw DbfError(folder, tr("is not a folder"));
    DbfImportReport report;
    try {
        // finish is reached only when every table, index and statistic is in place.
        NewLeagueFile file(leagueFile, replace);
        ImportRun(folder, file, progress).run(report);
        file.finish();
    } catch (const std::bad_alloc&) {
        // Memory exhaustion outside a table's copy is reported against the folder as a whole.
        throw DbfError(folder, tr("there is not enough memory to import it"));
    }
    // The report names the file and the time taken only after success.
    report.file = leagueFile;
    report.seconds = clock.elapsed() / 1000.0;
    return report;
}

} // namespace zorvex
