/*
 * Decides, at the first start of a data root with no league, whether to fetch real NBA and WNBA
 * seasons or to build demo leagues. When asking is allowed and the user agrees, each league is
 * synced from its feed in turn, and a busy indicator on a standalone frame shows progress.
 * Afterwards the data root is checked again; if it is still empty, the demo command runs. Notes
 * from each sync are joined into one status line and returned with the kind that was built.
 */
#include "program/FirstStartLeagues.h"

#include "app/BusyIndicator.h"
#include "app/Notifier.h"
#include "cli/Commands.h"
#include "data/LeagueDatabase.h"
#include "feed/FeedSync.h"
#include "refresh/RefreshStatus.h"

#include <QGuiApplication>
#include <QScreen>
#include <QStringList>
#include <QTextStream>
#include <QWidget>

namespace zorvex {

namespace {

// The demo command gets its own --data-dir and --today arguments. Its normal output goes into a
// local string that is thrown away, only errors reach err, and success means exit code 0.
bool buildDemo(const QString& dataRoot, const QDate& today, QTextStream& err)
{
    QString log;
    QTextStream out(&log);
    return runDemoCommand({QStringLiteral("--data-dir"), dataRoot, QStringLiteral("--today"), today.toString(Qt::ISODate)}, out,
                          err) == 0;
}

} // namespace

FirstStartLeagues::Result FirstStartLeagues::run(const QString& dataRoot, const QDate& today, Notifier& notifier, bool ask,
                                                 QTextStream& err, const QMap<QString, QString>& feeds)
{
    Result result;
    // An existing league means there is nothing to do: the result stays Built::None with an empty
    // note.
    if (LeagueDatabase::anyLeagueIn(dataRoot)) return result;
    // With ask false the question is skipped by short-circuit, so real is false and the demo path
    // follows.
    const bool real = ask && notifier.question(tr("Первый запуск"),
                                               tr("В папке данных %1 нет лиг.\n\nЗагрузить настоящие сезоны NBA и WNBA из "
                                                  "публичных данных лиг (нужен интернет, несколько минут)?\n\n"
                                                  "«Нет» построит демо-лиги.")
                                                   .arg(dataRoot));
    QStringList notes;
    if (real) {
        // The main window does not exist yet: the indicator sits on a small frame of its own.
        QWidget frame(nullptr, Qt::SplashScreen | Qt::FramelessWindowHint);
        frame.resize(100, 35);
        if (const QScreen* screen = QGuiApplication::primaryScreen())
            frame.move(screen->availableGeometry().center() - frame.rect().center());
        frame.show();
        BusyIndicator busy(&frame);
        for (const QString& league : {QStringLiteral("NBA"), QStringLiteral("WNBA")}) {
            FeedSync::Options options;
            options.dataRoot = dataRoot;
            options.league = league;
            options.feedBase = feeds.value(league);
            options.today = today;
            FeedSync sync(options);
            // A zero total counts as finished, so 30 of 120 shows 25 and 0 of 0 shows 100.
            sync.onProgress([&busy](int done, int total) { busy.setPercent(total ? done * 100 / total : 100); });
            const FeedSync::Report report = sync.run();
            // An unreachable server stops the loop only while notes is still empty, that is, on
            // the first league, so WNBA is not tried. Later unreachable leagues fall through to
            // the "not loaded" note.
            if (report.status == kRefreshServerUnreachable && notes.isEmpty()) {
                notes << tr("Нет связи с данными лиг: построены демо-лиги (%1)").arg(report.notes.value(0));
                break;
            }
            if (report.created) notes << tr("%1: сезон загружен, %2 игр с протоколами").arg(league).arg(report.gamesLoaded);
            else notes << tr("%1 не загружена: %2").arg(league, report.describe().join(QStringLiteral("; ")));
        }
    }
    // The folder is checked rather than the reports: one loaded league is enough for Real.
    // Otherwise the demo is built, and a failed demo leaves None.
    if (LeagueDatabase::anyLeagueIn(dataRoot)) {
        result.built = Built::Real;
    } else if (buildDemo(dataRoot, today, err)) {
        result.built = Built::Demo;
    }
    result.note = notes.join(QStringLiteral("; "));
    return result;
}

} // namespace zorvex
