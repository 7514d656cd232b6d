/*
 * Builds each demo league into its league file, then writes the league's web output from the
 * stored result. buildLeague checks its arguments and empties the league's refresh-page folder. It
 * has LeagueBuilder write a database beside the real file, and moves that database into place only
 * after a complete build. It then reads the final file back for the portal, team pages, portraits,
 * fantasy site and feed files. buildAll repeats this for every catalog league with the same seed,
 * today and season count, and DemoSummary::describe turns the collected counts into one text line
 * per league.
 */
#include "demo/DemoGenerator.h"

#include "data/LeagueDatabase.h"
#include "demo/DemoFantasySite.h"
#include "demo/DemoFeedSite.h"
#include "demo/DemoPageData.h"
#include "demo/DemoPortalPages.h"
#include "demo/DemoPortraits.h"
#include "demo/DemoTeamPages.h"
#include "demo/LeagueBuilder.h"
#include "demo/TeamCatalog.h"

#include <QDir>
#include <QFile>
#include <QLocale>
#include <filesystem>
#include <stdexcept>

namespace zorvex {

namespace {

// Removes a SQLite database and its write-ahead, shared-memory and rollback-journal side files. A
// name that does not exist is skipped, but one that exists and cannot be removed throws, so no
// stale side file is left to pair with a new database.
void removeDatabaseFiles(const QString& file)
{
    // The empty suffix stands for the database file itself.
    for (const char* suffix : {"", "-wal", "-shm", "-journal"}) {
        const QString path = file + QLatin1String(suffix);
        if (QFile::exists(path) && !QFile::remove(path))
            throw std::runtime_error(QStringLiteral("Cannot remove %1").arg(path).toStdString());
    }
}

} // namespace

// For example, root "/d" and league "NBA" give "/d/pages/Refresh/NBA".
QString DemoGenerator::pagesFolder(const QString& dataRoot, const QString& league)
{
    return QDir(dataRoot).filePath(QStringLiteral("pages/Refresh/") + league);
}

DemoLeagueSummary DemoGenerator::buildLeague(const QString& dataRoot, const QString& league, const QDate& today,
                                             quint64 seed, int seasons)
{
    if (!TeamCatalog::leagues().contains(league))
        throw std::invalid_argument(QStringLiteral("No demo league \"%1\"").arg(league).toStdString());
    if (!today.isValid()) throw std::invalid_argument("The demo needs a valid date for today");
    // The same bounds as DemoOptions::parse, checked again because callers can pass seasons here
    // directly.
    if (seasons < 1 || seasons > DemoOptions::kMostSeasons)
        throw std::invalid_argument(
            QStringLiteral("The demo builds 1 to %1 seasons, not %2").arg(DemoOptions::kMostSeasons).arg(seasons).toStdString());

    const QString file = LeagueDatabase::filePath(dataRoot, league);
    const QString folder = LeagueDatabase::folderPath(dataRoot, league);
    if (!QDir().mkpath(folder)) throw std::runtime_error(QStringLiteral("Cannot create %1").arg(folder).toStdString());

    // The folder is there even when no game waits, so that a refresh server can serve it;
    // pages of an earlier demo would name games that the new league does not have.
    const QString pages = pagesFolder(dataRoot, league);
    if (!QDir().mkpath(pages)) throw std::runtime_error(QStringLiteral("Cannot create %1").arg(pages).toStdString());
    QDir pageDir(pages);
    // Only *.html files are removed; any other file in the folder stays.
    for (const QString& old : pageDir.entryList({QStringLiteral("*.html")}, QDir::Files))
        if (!pageDir.remove(old))
            throw std::runtime_error(QStringLiteral("Cannot remove %1").arg(pageDir.filePath(old)).toStdString());

    // Build beside the league file, then put it in place: a failed build leaves the old file.
    const QString building = file + QStringLiteral(".building");
    // A .building file left by an earlier interrupted run is cleared first, so the builder starts
    // from no database.
    removeDatabaseFiles(building);
    DemoLeagueSummary summary;
    try {
        summary = LeagueBuilder(league, today, seed, seasons).build(building, pages);
    } catch (...) {
        // A cleanup error is swallowed so that the rethrow below reports the build's own failure,
        // not the cleanup's.
        try {
            removeDatabaseFiles(building);
        } catch (...) {
        }
        throw;
    }
    // The old league file and its side files go before the rename; a leftover -wal or -shm would
    // otherwise be paired with the new database.
    removeDatabaseFiles(file);
    std::error_code error;
    std::filesystem::rename(building.toStdString(), file.toStdString(), error);
    if (error)
        throw std::runtime_error(
            QStringLiteral("Cannot move %1 to %2: %3").arg(building, file, QString::fromStdString(error.message())).toStdString());
    // Set only after the move, so the summary names the final path and not the .building one.
    summary.file = file;

    // The league's own web site, read from the league as stored: portal, injuries, team pages,
    // photos, and the fantasy site.
    const DemoPageData site = DemoPageData::read(dataRoot, league);
    // These writers run only after the rename, because DemoPageData::read, DemoPortraits and
    // DemoFeedSite open the league by data root and name, or by the final path, never the
    // .building file.
    summary.sitePages = DemoPortalPages::write(dataRoot, league, site, today, seed) + DemoTeamPages::write(dataRoot, league, site);
    summary.portraits = DemoPortraits::write(dataRoot, league);
    DemoFantasySite::write(dataRoot, league, file);
    summary.feedFiles = DemoFeedSite::write(dataRoot, league, file, today);
    return summary;
}

// Leagues are built one after another in catalog order. An exception from one stops the loop,
// leaving the leagues before it already rebuilt and returning no summary.
DemoSummary DemoGenerator::buildAll(const QString& dataRoot, const QDate& today, quint64 seed, int seasons)
{
    DemoSummary summary;
    for (const QString& league : TeamCatalog::leagues())
        summary.leagues.push_back(buildLeague(dataRoot, league, today, seed, seasons));
    return summary;
}

QStringList DemoSummary::describe() const
{
    // playerRows alone goes through the C locale, so its text does not follow the user's locale
    // settings.
    const QLocale c = QLocale::c();
    QStringList lines;
    // The two-argument arg fills %1 with the league and %2 with the file; each later arg fills the
    // lowest remaining marker, e.g. seasons goes to %3.
    for (const DemoLeagueSummary& s : leagues)
        lines << QStringLiteral("%1: %2 - %3 seasons (newest \"%4\"), %5 games (%6 loaded, %7 waiting), %8 player rows, "
                                "%9 players, %10 refresh pages in %11, %12 web pages, %13 portraits")
                     .arg(s.league, s.file)
                     .arg(s.seasons)
                     .arg(s.newestSeason)
                     .arg(s.games)
                     .arg(s.loadedGames)
                     .arg(s.waitingGames)
                     .arg(c.toString(s.playerRows))
                     .arg(s.players)
                     .arg(s.pages.size())
                     .arg(s.pagesFolder)
                     .arg(s.sitePages.size())
                     .arg(s.portraits);
    return lines;
}

} // namespace zorvex
