/*
 * Imports, before the main window exists, every league whose folder under the data root holds
 * dBase tables waiting to be brought in. For each league it runs the importer into the league's
 * file, feeds the progress percentage to a busy indicator on a small splash frame and pumps events
 * so the indicator repaints. Each league's outcome becomes one note. A failure is caught, noted
 * and marks the result as failed, and the other leagues still run. The notes are joined with
 * semicolons into the status text.
 */
#include "app/StartupImport.h"

#include "app/BusyIndicator.h"
#include "data/LeagueDatabase.h"
#include "dbase/DbfLeagueImporter.h"

#include <QCoreApplication>
#include <QDir>
#include <QGuiApplication>
#include <QScreen>
#include <QWidget>
#include <exception>

namespace zorvex {

StartupImport StartupImport::run(const QString& dataRoot)
{
    StartupImport result;
    result.leagues_ = DbfLeagueImporter::leaguesWaiting(dataRoot);
    // No league waits: the list stays empty, so attempted() is false, and no frame is shown.
    if (result.leagues_.isEmpty()) return result;

    // The main window does not exist yet: the indicator sits on a small frame of its own.
    QWidget frame(nullptr, Qt::SplashScreen | Qt::FramelessWindowHint);
    frame.resize(100, 35);
    if (const QScreen* screen = QGuiApplication::primaryScreen())
        frame.move(screen->availableGeometry().center() - frame.rect().center());
    frame.show();
    BusyIndicator busy(&frame);
    QStringList notes;
    for (const QString& league : std::as_const(result.leagues_)) {
        const QString folder = LeagueDatabase::folderPath(dataRoot, league);
        const QString shown = QDir(folder).dirName();
        try {
            const DbfImportReport report =
                DbfLeagueImporter::run(folder, LeagueDatabase::filePath(dataRoot, league), false, [&busy](int percent) {
                    busy.setPercent(percent);
                    QCoreApplication::processEvents();
                });
            notes << QStringLiteral("%1: dBase tables imported (%2 records)").arg(shown).arg(report.records);
        } catch (const std::exception& e) {
            notes << QStringLiteral("%1: dBase tables not imported: %2").arg(shown, QString::fromStdString(e.what()));
            result.failed_ = true;
        }
    }
    result.note_ = notes.join(QStringLiteral("; "));
    return result;
}

} // namespace zorvex
