// zorvex-league import-dbf / export-dbf: a league kept as a folder of dBase tables.
#include "cli/ArgumentReader.h"
#include "cli/Commands.h"
#include "data/DatabaseError.h"
#include "data/LeagueDatabase.h"
#include "data/ShownValue.h"
#include "dbase/DbfLeagueExporter.h"
#include "dbase/DbfLeagueImporter.h"

#include <exception>
#include <optional>

namespace zorvex {

namespace {

const char* const kImportUsage =
    "usage: zorvex-league import-dbf [--from DIR] --data-dir D --league NBA|WNBA [--replace]\n"
    "       (DIR defaults to the league folder \"D/Data [NBA]\")\n";
const char* const kExportUsage = "usage: zorvex-league export-dbf --data-dir D --league NBA|WNBA --to DIR [--replace]\n";

// The options both commands share: folder stays empty when its option was not given, and then
// import falls back to the league folder while export refuses.
struct DbfArguments {
    QString dataRoot;
    QString league;
    QString folder;
    bool replace = false;
};

// Reads the options both commands share; folderOption names the dBase folder's option.
std::optional<DbfArguments> readArguments(const QStringList& args, const QString& folderOption, const char* command,
                                          const char* usage, QTextStream& err)
{
    ArgumentReader reader(args);
    DbfArguments parsed;
    // Each take() removes its pair, so after these three only flags and stray words remain in
    // rest().
    parsed.dataRoot = reader.take(QStringLiteral("--data-dir"), LeagueDatabase::defaultDataRoot());
    parsed.league = reader.take(QStringLiteral("--league"), QStringLiteral("NBA"));
    parsed.folder = reader.take(folderOption);
    QStringList rest = reader.rest();
    // removeAll counts every "--replace", so a repeated flag is accepted; anything else still left
    // is an unexpected argument.
    parsed.replace = rest.removeAll(QStringLiteral("--replace")) > 0;
    // Only the first problem is shown, in this order: an option without a value, a league that is
    // not a plain word, then a stray argument.
    QString problem = reader.error();
    if (problem.isEmpty()) problem = ArgumentReader::leagueProblem(parsed.league);
    if (problem.isEmpty() && !rest.isEmpty()) problem = QStringLiteral("unexpected argument %1").arg(rest.first());
    if (!problem.isEmpty()) {
        err << command << ": " << problem << '\n' << usage;
        return std::nullopt;
    }
    return parsed;
}

// What went wrong, as one message: a database error's statement (its first line, shortened)
// only when it says something its message does not.
QString describe(const std::exception& e)
{
    // Only a DatabaseError carries a statement; any other exception is shown by its what() text
    // alone.
    if (const auto* database = dynamic_cast<const DatabaseError*>(&e)) {
        const QString statement = database->firstLine().trimmed();
        // A message that already quotes the statement's first line gets no second copy of it.
        if (statement.isEmpty() || database->databaseMessage().contains(statement)) return database->databaseMessage();
        return database->databaseMessage() + QLatin1Char('\n') + ShownValue::of(statement);
    }
    return QString::fromStdString(e.what());
}

} // namespace

int runImportDbfCommand(const QStringList& args, QTextStream& out, QTextStream& err)
{
    std::optional<DbfArguments> a = readArguments(args, QStringLiteral("--from"), "import-dbf", kImportUsage, err);
    if (!a) return 2;
    if (a->folder.isEmpty()) a->folder = LeagueDatabase::folderPath(a->dataRoot, a->league);
    try {
        // percent / 10 puts calls into groups of ten, and a line is written only when the group
        // changes. Example: shown starts at -1, which truncates to group 0, so calls of 0, 4 and 9
        // print nothing, 12 prints and sets shown to 12, 15 and 19 print nothing, and 23 prints.
        int shown = -1;
        const DbfImportReport report = DbfLeagueImporter::run(
            a->folder, LeagueDatabase::filePath(a->dataRoot, a->league), a->replace, [&](int percent) {
                if (percent / 10 == shown / 10) return;
                shown = percent;
                err << "import-dbf: " << percent << "%\n";
                err.flush();
            });
        // The notes come first, each indented, then the one-line summary; both go to out, while
        // progress went to err.
        for (const QString& note : report.notes) out << "  " << note << '\n';
        out << "Imported " << report.tables << " tables, " << report.records << " records from " << a->folder << " into "
            << report.file << " in " << QString::number(report.seconds, 'f', 2) << " s\n";
        return 0;
    } catch (const std::exception& e) {
        // A failed import gives status 1, which is distinct from the 2 for bad usage above and the
        // 0 for success.
        err << "import-dbf: " << describe(e) << "\nNo league file was written.\n";
        return 1;
    }
}

int runExportDbfCommand(const QStringList& args, QTextStream& out, QTextStream& err)
{
    const std::optional<DbfArguments> a = readArguments(args, QStringLiteral("--to"), "export-dbf", kExportUsage, err);
    if (!a) return 2;
    // Export has no default destination, so a missing --to is a usage error with status 2.
    if (a->folder.isEmpty()) {
        err << "export-dbf: --to names the folder to write\n" << kExportUsage;
        return 2;
    }
    // The data folder and the league folder are checked before any database is opened. A wrong
    // --data-dir or league therefore gives a usage message and status 2 rather than a database
    // error.
    if (const QString problem = ArgumentReader::leagueFolderProblem(a->dataRoot, a->league); !problem.isEmpty()) {
        err << "export-dbf: " << problem << '\n' << kExportUsage;
        return 2;
    }
    try {
        // Failures in opening the league and failures in the exporter are both caught below and
        // give status 1.
        LeagueDatabase league(a->dataRoot, a->league);
        const DbfExportReport report = DbfLeagueExporter::run(league, a->folder, a->replace);
        out << "Exported " << report.files.size() << " tables, " << report.records << " records to " << report.folder
            << " in " << QString::number(report.seconds, 'f', 2) << " s\n";
        return 0;
    } catch (const std::exception& e) {
        err << "export-dbf: " << describe(e) << '\n';
        return 1;
    }
}

} // namespace zorvex
