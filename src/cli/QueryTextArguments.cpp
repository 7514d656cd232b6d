/*
 * Parses the arguments that query and translate share. It takes --data-dir and --league with their
 * defaults, requires exactly one remaining word, and checks the league name and then its folder.
 * When that word is "-", the text is read from standard input.
 */
#include "cli/QueryTextArguments.h"

#include "cli/ArgumentReader.h"
#include "data/LeagueDatabase.h"

namespace zorvex {

bool QueryTextArguments::read(const QString& command, const QStringList& args, QTextStream& in, QTextStream& err)
{
    ArgumentReader reader(args);
    dataRoot = reader.take(QStringLiteral("--data-dir"), LeagueDatabase::defaultDataRoot());
    league = reader.take(QStringLiteral("--league"), QStringLiteral("NBA"));
    // A missing option value is reported ahead of a wrong argument count.
    if (!reader.error().isEmpty() || reader.rest().size() != 1) {
        err << (reader.error().isEmpty() ? command + QStringLiteral(": give one query text, or - to read it") : reader.error())
            << "\nusage: zorvex-league " << command << " --data-dir D --league NBA|WNBA \"TEXT\" | -\n";
        return false;
    }
    QString problem = ArgumentReader::leagueProblem(league);
    if (problem.isEmpty()) problem = ArgumentReader::leagueFolderProblem(dataRoot, league);
    if (!problem.isEmpty()) {
        err << command << ": " << problem << "\nusage: zorvex-league " << command
            << " --data-dir D --league NBA|WNBA \"TEXT\" | -\n";
        return false;
    }
    text = reader.rest().first();
    // Standard input is read to its end, its lines are joined with newlines, and blank space
    // around the whole text is trimmed.
    if (text == QLatin1String("-")) {
        QStringList lines;
        while (!in.atEnd()) lines << in.readLine();
        text = lines.join(QLatin1Char('\n')).trimmed();
    }
    return true;
}

} // namespace zorvex
