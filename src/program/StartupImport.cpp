/*
 * Before the main window exists, imports every league under the data root that waits as dBase
 * tables, with progress shown on a small standalone frame. Leagues are imported one after another.
 * A failure is caught, recorded with its reason, and does not stop the others. The result keeps
 * the leagues found, a joined status note and per-league failure messages, which
 * explainMissingLeagues later hands to the session.
 */
#include "program/StartupImport.h"

#include "app/BusyIndicator.h"
#include "league/LeagueSession.h"
#include "data/DatabaseError.h"
#include "data/LeagueDatabase.h"
#include "data/ShownValue.h"
#include "dbase/DbfLeagueImporter.h"

#include <QCoreApplication>
#include <QDir>
#include <QGuiApplication>
#include <QScreen>
#include <QWidget>
#include <exception>
#include <new>

namespace zorvex {

namespace {

// What stopped an import, naming the file (and record) once.
QString reasonOf(const std::exception& e)
{
    // For a database error, the statement's first line is appended in parentheses only when it is
    // non-empty and not already inside the message, so the file is named once.
    if (const auto* database = dynamic_cast<const DatabaseError*>(&e)) {
        const QString statement = database->firstLine().trimmed();
        if (statement.isEmpty() || database->databaseMessage().contains(statement)) return database->databaseMessage();
        return database->databaseMessage() + QStringLiteral(" (") + ShownValue::of(statement) + QLatin1Char(')');
    }
    // Running out of memory gets a translated sentence instead of the exception's own text.
    if (dynamic_cast<const std::bad_alloc*>(&e)) return StartupImport::tr("there is not enough memory for it");
    return QString::fromStdString(e.what());
}

} // namespace

StartupImport StartupImport::run(const QString& dataRoot)
{
    StartupImport result;
    result.leagues_ = DbfLeagueImporter::leaguesWaiting(dataRoot);
    // With no waiting league nothing is shown and attempted() stays false.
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
        // The note uses the folder's own name, while the failures map is keyed and worded by the
        // league.
        const QString shown = QDir(folder).dirName();
        try {
            const DbfImportReport report =
                DbfLeagueImporter::run(folder, LeagueDatabase::filePath(dataRoot, league), false, [&busy](int percent) {
                    busy.setPercent(percent);
                    // Processing events inside the progress callback lets the frame repaint while
                    // the import blocks the event loop.
                    QCoreApplication::processEvents();
                });
            notes << tr("%1: dBase tables imported (%2 records)").arg(shown).arg(report.records);
        } catch (const std::exception& e) {
            const QString reason = reasonOf(e);
            notes << tr("%1: dBase tables not imported: %2").arg(shown, reason);
            result.failures_.insert(league, tr("The league %1 was not imported from its dBase tables: %2").arg(league, reason));
        }
    }
    result.note_ = notes.join(QStringLiteral("; "));
    return result;
}

void StartupImport::explainMissingLeagues(LeagueSession& session) const
{
    for (auto it = failures_.cbegin(); it != failures_.cend(); ++it) session.setMissingReason(it.key(), it.value());
}

} // namespace zorvex
