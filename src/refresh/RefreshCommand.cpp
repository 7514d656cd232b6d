// zorvex-league refresh: the refresh loader without a window, for cron.
#include "league/LeagueSession.h"
#include "cli/ArgumentReader.h"
#include "cli/Commands.h"
#include "data/DatabaseError.h"
#include "data/LeagueDatabase.h"
#include "refresh/RefreshLoader.h"
#include "refresh/RefreshPageFetcher.h"
#include "refresh/RefreshStatus.h"

#include <QCoreApplication>
#include <QDate>

namespace zorvex {

namespace {

// Printed after any problem with the arguments, including a bad --today, below the line naming the
// problem.
const char* const kUsage =
    "usage: zorvex-league refresh --data-dir D --league NBA|WNBA [--server URL] [--today YYYY-MM-DD]\n"
    "exit status: 0 loaded or no more data, 1 a page or record refused or a database error, 2 usage,\n"
    "             3 the server cannot be reached or did not answer, 4 the server's page was unusable\n"
    "             (an HTTP error, incomplete, too large), 5 a refresh of the league is already running\n";

} // namespace

int runRefreshCommand(const QStringList& args, QTextStream& out, QTextStream& err)
{
    ArgumentReader reader(args);
    // Each option falls back to its default when absent; anything left over is caught by the
    // rest() check below.
    const QString dataRoot = reader.take(QStringLiteral("--data-dir"), LeagueDatabase::defaultDataRoot());
    const QString league = reader.take(QStringLiteral("--league"), QStringLiteral("NBA"));
    const QString server = reader.take(QStringLiteral("--server"));
    const QString todayText = reader.take(QStringLiteral("--today"));
    // The checks are chained so only the first problem is reported: the reader's own error, then a
    // stray argument, then the league name, then its folder.
    QString problem = reader.error();
    if (problem.isEmpty() && !reader.rest().isEmpty()) problem = QStringLiteral("unexpected argument %1").arg(reader.rest().first());
    if (problem.isEmpty()) problem = ArgumentReader::leagueProblem(league);
    if (problem.isEmpty()) problem = ArgumentReader::leagueFolderProblem(dataRoot, league);
    if (!problem.isEmpty()) {
        err << "refresh: " << problem << '\n' << kUsage;
        return kRefreshUsage;
    }
    // Without --today, the run uses the current local date.
    QDate today = QDate::currentDate();
    if (!todayText.isEmpty()) {
        today = QDate::fromString(todayText, Qt::ISODate);
        // A date that does not parse as an ISO date ends the run with the usage status rather than
        // falling back to today.
        if (!today.isValid()) {
            err << "refresh: --today needs a date YYYY-MM-DD, not " << todayText << '\n' << kUsage;
            return kRefreshUsage;
        }
    }
    // The fetcher's network requests need an application object, so the caller must have created
    // one before calling this.
    if (!QCoreApplication::instance()) {
        err << "refresh: needs the application object for its network requests\n";
        return kRefreshUsage;
    }

    LeagueSession session(dataRoot);
    RefreshTarget target;
    try {
        session.connect(league);
        // Problems with the season list are reported but do not stop the run.
        for (const QString& problem : session.seasonProblems()) err << "refresh: " << problem << '\n';
        // The rows of a run always go into the newest season's tables.
        const QList<SeasonRow>& seasons = session.seasons();
        // Fails when there are no seasons, when the newest one was skipped, or when selecting it
        // fails; with five seasons, index 4 is selected.
        if (seasons.isEmpty() || session.newestSeasonSkipped() || !session.selectSeason(int(seasons.size()) - 1)) {
            err << "refresh: the league " << league << " has no newest season to load into\n";
            return kRefreshFailed;
        }
        const SeasonContext& context = session.context();
        target.league = league;
        // --server wins; otherwise the value comes from A1 of the 'srv' settings row.
        target.serverBase = server.isEmpty() ? session.setting(QStringLiteral("srv"), QStringLiteral("A1")) : server;
        target.playerTable = context.SeasonPlayerTable;
        target.teamTable = context.SeasonTeamTable;
        target.lineTable = context.SeasonLineTable;
        target.today = today;
    } catch (const DatabaseError& e) {
        // Any database error while connecting or selecting the season ends the run with the
        // failure status.
        err << "refresh: " << e.databaseMessage() << '\n';
        return kRefreshFailed;
    }
    // A server made only of spaces counts as none.
    if (target.serverBase.trimmed().isEmpty()) {
        err << "refresh: no refresh server: give --server or set A1 of the 'srv' settings row\n";
        return kRefreshFailed;
    }

    RefreshPageFetcher fetcher;
    RefreshLoader loader(fetcher);
    // The loader is the connection context, so these lambdas are disconnected along with it; a
    // percentage is added only once at least one page is done.
    QObject::connect(&loader, &RefreshLoader::progress, &loader, [&err](int done, int total) {
        err << RefreshLoader::progressText(done, total);
        if (done > 0) err << "  " << RefreshLoader::gaugePercent(done, total) << '%';
        err << Qt::endl;
    });
    QObject::connect(&loader, &RefreshLoader::message, &loader, [&out](const QString& text) { out << text << Qt::endl; });
    QObject::connect(&loader, &RefreshLoader::failed, &loader, [&err](const QString& text) { err << text << Qt::endl; });

    // The loader's result is mapped to the exit statuses listed in the usage text.
    const RefreshLoader::Result result = loader.run(session.database(), target);
    return refreshExitStatus(result);
}

} // namespace zorvex
