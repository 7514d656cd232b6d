// zorvex-league sync: build and keep a league from its public game feed, for cron.
#include "cli/ArgumentReader.h"
#include "cli/Commands.h"
#include "data/LeagueDatabase.h"
#include "feed/FeedSync.h"
#include "refresh/RefreshStatus.h"

#include <QCoreApplication>

namespace zorvex {

namespace {

// Printed after any argument problem; the statuses it lists are the ones the refresh command uses.
const char* const kUsage =
    "usage: zorvex-league sync --data-dir D --league NBA|WNBA [--feed URL] [--today YYYY-MM-DD]\n"
    "exit status: as refresh (0 done, 1 a game refused or a database error, 2 usage, 3 the feed cannot\n"
    "             be reached, 4 a file was unusable, 5 a run on the league is already going on)\n";

} // namespace

int runSyncCommand(const QStringList& args, QTextStream& out, QTextStream& err)
{
    ArgumentReader reader(args);
    FeedSync::Options options;
    // Missing options fall back to the default data root and the first league. An empty --feed
    // leaves the choice of feed to FeedSync.
    options.dataRoot = reader.take(QStringLiteral("--data-dir"), LeagueDatabase::defaultDataRoot());
    options.league = reader.take(QStringLiteral("--league"), QStringLiteral("NBA"));
    options.feedBase = reader.take(QStringLiteral("--feed"));
    const QString todayText = reader.take(QStringLiteral("--today"));
    // Each later check runs only while problem is still empty, so the message names the earliest
    // failure.
    QString problem = reader.error();
    if (problem.isEmpty() && !reader.rest().isEmpty()) problem = QStringLiteral("unexpected argument %1").arg(reader.rest().first());
    if (problem.isEmpty() && options.league != QLatin1String("NBA") && options.league != QLatin1String("WNBA"))
        problem = QStringLiteral("--league is NBA or WNBA, not %1").arg(options.league);
    // Without --today the machine's current date is used. A bad date is reported only when no
    // earlier problem was found.
    options.today = todayText.isEmpty() ? QDate::currentDate() : QDate::fromString(todayText, Qt::ISODate);
    if (problem.isEmpty() && !options.today.isValid()) problem = QStringLiteral("--today needs a date YYYY-MM-DD, not %1").arg(todayText);
    if (!problem.isEmpty()) {
        err << "sync: " << problem << '\n' << kUsage;
        return kRefreshUsage;
    }
    // FeedSync's network requests need a QCoreApplication; without one the command ends with the
    // usage status before any run starts.
    if (!QCoreApplication::instance()) {
        err << "sync: needs the application object for its network requests\n";
        return kRefreshUsage;
    }
    FeedSync sync(options);
    // Progress goes to err at every fiftieth box score and at the last one: 120 games print at 50,
    // 100 and 120.
    sync.onProgress([&err](int done, int total) {
        if (done == total || done % 50 == 0) err << "box scores: " << done << " of " << total << Qt::endl;
    });
    const FeedSync::Report report = sync.run();
    // The report goes to out only when the run is done; for every other status all of its lines go
    // to err.
    for (const QString& line : report.describe()) (report.status == kRefreshDone ? out : err) << line << '\n';
    return report.status;
}

} // namespace zorvex
