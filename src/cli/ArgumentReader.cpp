/*
 * Reads options by finding and removing "--name value" pairs from the held argument list, so
 * rest() ends with only what no take() claimed. The two static checks turn a --league value, and a
 * data folder with that league, into a message for the user that is empty when nothing is wrong.
 */
#include "cli/ArgumentReader.h"

#include "data/LeagueDatabase.h"

#include <QFileInfo>
#include <QRegularExpression>

namespace zorvex {

QString ArgumentReader::take(const QString& name, const QString& fallback)
{
    // Only the first occurrence is taken; a repeated option stays in the list and so later shows
    // up in rest().
    const int at = int(args_.indexOf(name));
    if (at < 0) return fallback;
    // The option is the last argument: it is removed alone, so it does not reappear in rest(), and
    // error() records what is wrong.
    if (at + 1 >= args_.size()) {
        error_ = name + QStringLiteral(" needs a value");
        args_.removeAt(at);
        return fallback;
    }
    const QString value = args_.at(at + 1);
    args_.remove(at, 2);
    return value;
}

QString ArgumentReader::leagueProblem(const QString& league)
{
    static const QRegularExpression plainName(QStringLiteral("^[A-Za-z0-9]+$"));
    if (plainName.match(league).hasMatch()) return {};
    constexpr qsizetype kShown = 40;
    return QStringLiteral("--league takes a league name such as NBA, not \"%1\"")
        .arg(league.size() <= kShown ? league : league.left(kShown) + QStringLiteral("…"));
}

QString ArgumentReader::leagueFolderProblem(const QString& dataRoot, const QString& league)
{
    const QFileInfo root(dataRoot);
    if (!root.exists()) return QStringLiteral("--data-dir %1 does not exist").arg(dataRoot);
    if (!root.isDir()) return QStringLiteral("--data-dir %1 is a file, not a folder").arg(dataRoot);
    const QString folder = LeagueDatabase::folderPath(dataRoot, league);
    if (!QFileInfo(folder).isDir())
        return QStringLiteral("there is no league %1 in %2 (no folder %3)").arg(league, dataRoot, QFileInfo(folder).fileName());
    return {};
}

} // namespace zorvex
