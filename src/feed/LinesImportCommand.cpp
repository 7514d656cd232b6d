// zorvex-league import-lines: lines of past games from the user's own records.
#include "cli/ArgumentReader.h"
#include "cli/Commands.h"
#include "data/DatabaseError.h"
#include "data/LeagueDatabase.h"
#include "feed/LinesImport.h"

#include <QFile>

namespace zorvex {

// Imports a lines CSV into an existing league file. Returns 2 for usage problems, and 1 for an
// unreadable file, a database error or any unmatched row.
int runImportLinesCommand(const QStringList& args, QTextStream& out, QTextStream& err)
{
    ArgumentReader reader(args);
    const QString dataRoot = reader.take(QStringLiteral("--data-dir"), LeagueDatabase::defaultDataRoot());
    const QString league = reader.take(QStringLiteral("--league"), QStringLiteral("NBA"));
    const QString csv = reader.take(QStringLiteral("--csv"));
    QString problem = reader.error();
    if (problem.isEmpty() && csv.isEmpty()) problem = QStringLiteral("--csv FILE is needed");
    if (problem.isEmpty() && !reader.rest().isEmpty()) problem = QStringLiteral("unexpected argument %1").arg(reader.rest().first());
    // The league name and its folder are checked only after the arguments themselves pass, so the
    // first problem found is the one printed.
    if (problem.isEmpty()) problem = ArgumentReader::leagueProblem(league);
    if (problem.isEmpty()) problem = ArgumentReader::leagueFolderProblem(dataRoot, league);
    if (!problem.isEmpty()) {
        err << "import-lines: " << problem << "\nusage: zorvex-league import-lines --data-dir D --league NBA|WNBA --csv FILE\n";
        return 2;
    }
    QFile file(csv);
    // Files over 64 MB are refused before opening. A missing file passes the size test and then
    // fails at open.
    if (file.size() > 64 * 1024 * 1024 || !file.open(QIODevice::ReadOnly)) {
        err << "import-lines: cannot read " << csv << " (a file of at most 64 MB)\n";
        return 1;
    }
    try {
        // The whole file is read at once and decoded as UTF-8.
        const LinesImport::Result result = LinesImport::run(LeagueDatabase::filePath(dataRoot, league), league, QString::fromUtf8(file.readAll()));
        out << result.stored << " games given their lines\n";
        for (const QString& row : result.unmatched) out << "Unmatched: " << row << '\n';
        // Status 1 still leaves the matched rows committed; only the unmatched ones are left out.
        return result.unmatched.isEmpty() ? 0 : 1;
    } catch (const DatabaseError& e) {
        err << "import-lines: " << e.databaseMessage() << '\n';
        return 1;
    }
}

} // namespace zorvex
