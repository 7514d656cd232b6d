/*
 * Runs one sync of a league from its feed. run makes the league folder, then runLocked takes the
 * refresh lock on the league file and fetches the schedule, the due box scores and today's odds
 * through one FeedClient, writing them through one FeedLeagueWriter. Problems land in the Report's
 * status, refused entries and notes instead of escaping, since runLocked catches DatabaseError and
 * FeedError at its end.
 */
#include "feed/FeedSync.h"

#include "data/DatabaseError.h"
#include "data/LeagueDatabase.h"
#include "feed/FeedError.h"
#include "feed/FeedLeagueWriter.h"
#include "feed/FeedReader.h"
#include "refresh/RefreshLock.h"
#include "refresh/RefreshStatus.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QUrl>
#include <algorithm>
#include <memory>

namespace zorvex {

namespace {

// The exit status of a file that did not come.
int statusOf(const FeedClient::File& file)
{
    // Cancelled maps to kRefreshFailed, and any other failure, such as an HTTP status, to
    // kRefreshBadPage.
    switch (file.failure) {
    case RefreshPage::Failure::None: return kRefreshDone;
    case RefreshPage::Failure::Unreachable:
    case RefreshPage::Failure::TimedOut: return kRefreshServerUnreachable;
    case RefreshPage::Failure::Cancelled: return kRefreshFailed;
    default: return kRefreshBadPage;
    }
}

// Trace: Done then BadPage gives BadPage; Failed then Unreachable gives Unreachable; BadPage then
// Unreachable stays BadPage, because only Done or Failed is ever replaced.
void worsen(int& status, int now)
{
    // A refused page or record (1) says the least; the network's troubles say more.
    if (now != kRefreshDone && (status == kRefreshDone || (status == kRefreshFailed && now != kRefreshFailed))) status = now;
}

} // namespace

QString FeedSync::defaultFeed(const QString& league)
{
    // Any league name other than "WNBA" gets the NBA base.
    return league == QLatin1String("WNBA") ? QStringLiteral("https://cdn.wnba.com/static/json")
                                           : QStringLiteral("https://cdn.nba.com/static/json");
}

QStringList FeedSync::Report::describe() const
{
    // One summary line comes first, then a line per unknown team and per refused record, then the
    // notes as they stand.
    QStringList lines;
    lines << QCoreApplication::translate("FeedSync", "%1 %2 new games in the schedule, %3 box scores stored, %4 final games waiting for their box score, "
                            "%5 lines stored (%6 requests)")
                 .arg(created ? QCoreApplication::translate("FeedSync", "New league:") : QCoreApplication::translate("FeedSync", "Sync:"))
                 .arg(gamesAdded)
                 .arg(gamesLoaded)
                 .arg(gamesWaiting)
                 .arg(linesStored)
                 .arg(requests);
    for (const QString& team : unknownTeams) lines << QCoreApplication::translate("FeedSync", "Team not known to the program, added outside the conferences: %1").arg(team);
    for (const QString& r : refused) lines << QCoreApplication::translate("FeedSync", "Refused: %1").arg(r);
    lines << notes;
    return lines;
}

FeedSync::Report FeedSync::run()
{
    Report report;
    const QString file = LeagueDatabase::filePath(options_.dataRoot, options_.league);
    const QString folder = LeagueDatabase::folderPath(options_.dataRoot, options_.league);
    // This is read before mkpath so that the folder is removed afterwards only when this run made
    // it.
    const bool hadFolder = QFileInfo::exists(folder);
    if (!QDir().mkpath(folder)) {
        report.status = kRefreshFailed;
        report.notes << QStringLiteral("Cannot create the folder of %1").arg(file);
        return report;
    }
    runLocked(file, report);
    // A run that built nothing leaves no empty league folder behind.
    if (!hadFolder && !QFileInfo::exists(file)) QDir().rmdir(folder);
    return report;
}

void FeedSync::runLocked(const QString& file, Report& report)
{
    RefreshLock lock(file);
    // The lock is on the league file, so a second run for the same league returns
    // kRefreshAlreadyRunning without touching the file.
    if (!lock.tryLock()) {
        report.status = kRefreshAlreadyRunning;
        report.notes << lock.refusal();
        return;
    }
    try {
        const bool exists = QFileInfo::exists(file);
        QString base = options_.feedBase;
        // The feed base is chosen in order: the options' feedBase, then setting A5 of an existing
        // league, then defaultFeed.
        if (base.isEmpty() && exists) base = FeedLeagueWriter(file, options_.league).setting(QStringLiteral("A5"));
        if (base.isEmpty()) base = defaultFeed(options_.league);
        // The pace is for the leagues' servers; a feed on this machine (the demo's) is read at once.
        FeedClient::Options pace = options_.client;
        const QString host = QUrl(base.contains(QLatin1String("://")) ? base : QStringLiteral("https://") + base).host();
        if (host == QLatin1String("127.0.0.1") || host == QLatin1String("localhost") || host == QLatin1String("::1"))
            pace.pacingMs = 0;
        FeedClient client(base, pace);

        const FeedClient::File scheduleFile = client.get(FeedClient::schedulePath());
        // requests is copied after every get so the report counts what was asked even when the run
        // stops early.
        report.requests = client.requests();
        if (!scheduleFile.ok()) {
            report.status = statusOf(scheduleFile);
            report.notes << scheduleFile.error;
            return;
        }
        FeedSchedule schedule;
        try {
            // An unusable schedule returns before the league file is created or changed.
            schedule = FeedReader::schedule(scheduleFile.body);
        } catch (const FeedError& e) {
            report.status = kRefreshBadPage;
            report.notes << QStringLiteral("The schedule %1 cannot be used: %2").arg(client.address(FeedClient::schedulePath()), e.message());
            return;
        }
        report.refused << schedule.refused;
        // Box scores are fetched in date order, with ties in game-id order.
        std::stable_sort(schedule.games.begin(), schedule.games.end(), [](const FeedScheduleGame& a, const FeedScheduleGame& b) {
            return a.date != b.date ? a.date < b.date : a.gameId < b.gameId;
        });

        if (!exists) {
            FeedLeagueWriter::create(file, options_.league, base);
            report.created = true;
        }
        FeedLeagueWriter writer(file, options_.league);
        report.gamesAdded = writer.schedule(schedule);

        std::vector<const FeedScheduleGame*> due;
        for (const FeedScheduleGame& g : schedule.games)
            if (g.status == 3 && !g.postponed && g.date <= options_.today && !writer.isLoaded(g.gameId)) due.push_back(&g);
        int done = 0;
        for (const FeedScheduleGame* g : due) {
            const FeedClient::File box = client.get(FeedClient::boxScorePath(g->gameId));
            report.requests = client.requests();
            const int status = statusOf(box);
            // An unreachable server or a timeout stops the box scores here, and the odds below are
            // skipped for the same status.
            if (status == kRefreshServerUnreachable) {
                report.status = status;
                report.notes << box.error;
                break;
            }
            if (box.failure == RefreshPage::Failure::HttpStatus && box.httpStatus == 404) {
                // A missing box score counts the game as waiting, not refused; it stays unloaded
                // and is asked for again on the next run.
                ++report.gamesWaiting;
            } else if (!box.ok()) {
                report.refused << QStringLiteral("game %1: %2").arg(g->gameId, box.error);
                worsen(report.status, status);
            } else {
                try {
                    const FeedBoxScore score = FeedReader::boxScore(box.body);
                    // A box score that is not yet final counts as waiting. When writer.boxScore
                    // returns false the game was already loaded, and it is counted nowhere.
                    if (score.status != 3) ++report.gamesWaiting;
                    else if (writer.boxScore(*g, score)) ++report.gamesLoaded;
                } catch (const FeedError& e) {
                    report.refused << QStringLiteral("game %1: %2").arg(g->gameId, e.message());
                    worsen(report.status, kRefreshFailed);
                }
            }
            // Progress is reported for each due game, refused and waiting ones included, but not
            // for the game that broke the loop.
            if (progress_) progress_(++done, int(due.size()));
        }

        if (report.status != kRefreshServerUnreachable) {
            const FeedClient::File oddsFile = client.get(FeedClient::oddsPath());
            report.requests = client.requests();
            if (oddsFile.ok()) {
                try {
                    const FeedOdds odds = FeedReader::odds(oddsFile.body);
                    report.refused << odds.refused;
                    for (const FeedGameLine& line : odds.games) {
                        // Each line's game is found by a linear search of the schedule. Only games
                        // with status 1 get a line, so a game already under way keeps what is
                        // stored.
                        const auto game = std::find_if(schedule.games.begin(), schedule.games.end(),
                                                       [&](const FeedScheduleGame& g) { return g.gameId == line.gameId; });
                        // Lines are kept as they stood at tip-off.
                        if (game != schedule.games.end() && game->status == 1 && writer.line(line)) ++report.linesStored;
                    }
                } catch (const FeedError& e) {
                    report.notes << QStringLiteral("Today's lines cannot be used: %1").arg(e.message());
                }
            } else if (oddsFile.httpStatus != 404) {
                // A 404 for the odds adds no note. Any other failure adds a note but leaves the
                // status as it is.
                report.notes << QStringLiteral("Today's lines did not come: %1").arg(oddsFile.error);
            }
        }
        // finish also runs after a break on an unreachable server, so what was written still gets
        // its keys and statistics.
        writer.finish();
        report.unknownTeams = writer.unknownTeams();
        // Refused schedule games turn a Done status into kRefreshFailed at the end.
        if (!schedule.refused.isEmpty()) worsen(report.status, kRefreshFailed);
    } catch (const DatabaseError& e) {
        // This replaces whatever status was reached before the error, whichever kind it was.
        report.status = kRefreshFailed;
        report.notes << e.databaseMessage();
    } catch (const FeedError& e) {
        report.status = kRefreshFailed;
        report.notes << e.message();
    }
}

} // namespace zorvex
