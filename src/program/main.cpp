#include "app/AppLook.h"
#include "program/AppOptions.h"
#include "league/LeagueSession.h"
#include "program/MainWindow.h"
#include "app/Notifier.h"
#include "app/Shell.h"
#include "program/FirstStartLeagues.h"
#include "program/StartupImport.h"
#include "program/WindowPlacement.h"
#include "automation/ScriptRunner.h"
#include "details/DetailWindows.h"
#include "cli/Commands.h"
#include "data/LeagueDatabase.h"
#include "web/WebEngineSetup.h"
#include "language/InterfaceLanguage.h"

#include "ProgramHelp.h"

#include <QApplication>
#include <QIcon>
#include <QSettings>
#include <QStatusBar>
#include <QTabWidget>
#include <QTextStream>
#include <QTimer>
#include <cstdio>

using namespace zorvex;

int main(int argc, char* argv[])
{
    AppOptions options;
    QString error;
    QStringList rawArgs;
    for (int i = 1; i < argc; ++i) rawArgs << QString::fromLocal8Bit(argv[i]);
    const bool parsed = AppOptions::parse(rawArgs, options, error);
    // The language: --lang, else the one chosen in the settings, else the system's.
    const InterfaceLanguage::Language language = InterfaceLanguage::forRun(options.language);
    const bool russian = language == InterfaceLanguage::Language::Russian;
    if (!parsed) {
        std::fprintf(stderr, "zorvex: %s\n%s", qPrintable(error), programhelp::usage(russian));
        return 2;
    }
    if (options.help || options.version) {
        std::fputs(options.help ? programhelp::text(russian) : programhelp::kVersionLine, stdout);
        return 0;
    }
    if (options.offscreen() && qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");

    WebEngineSetup::beforeApplication();
    QApplication app(argc, argv);
    // Before any widget is made: every caption is translated as the widget sets it.
    if (!InterfaceLanguage::install(language)) std::fputs("zorvex: the English translation cannot be loaded\n", stderr);
    // On X11 the window's class is (program name, application name): ("zorvex", "Zorvex").
    QApplication::setApplicationName(QStringLiteral("Zorvex"));
    QApplication::setOrganizationName(QStringLiteral("zorvex"));
    // Ties the window to the installed menu entry and its icon (no icon when run from the checkout).
    QApplication::setDesktopFileName(QStringLiteral("zorvex"));
    QApplication::setWindowIcon(QIcon::fromTheme(QStringLiteral("zorvex")));
    AppLook::apply(app);
    QTextStream err(stderr);

    // A folder of dBase tables is the user's own league: no demo is built over it, even when
    // its import failed (the status bar says why).
    const StartupImport imported = StartupImport::run(options.dataDir);
    if (imported.failed()) err << "zorvex: " << imported.note() << '\n';
    // A data root without leagues: the real seasons from the leagues' feeds, or the demo. A run
    // without a person at the screen (scripted, offscreen) gets the demo without a question.
    MessageBoxNotifier firstStartBoxes(nullptr);
    const bool someoneToAsk = !options.offscreen() && QGuiApplication::platformName() != QLatin1String("offscreen");
    const FirstStartLeagues::Result first =
        imported.attempted() ? FirstStartLeagues::Result{}
                             : FirstStartLeagues::run(options.dataDir, options.today, firstStartBoxes, someoneToAsk, err);
    const bool demo = first.built == FirstStartLeagues::Built::Demo;
    LeagueSession session(options.dataDir);
    imported.explainMissingLeagues(session);
    // Scripted and screenshot runs never block on a box: what would be shown is recorded.
    RecordingNotifier recorder;
    MessageBoxNotifier boxes(nullptr);
    Notifier& notifier = options.offscreen() ? static_cast<Notifier&>(recorder) : boxes;
    MainWindow window(session, notifier);
    if (options.screenshotTab >= window.pages()->count()) {
        std::fprintf(stderr, "zorvex: --tab needs a tab number from 0 to %d, not %d\n%s", int(window.pages()->count()) - 1,
                     options.screenshotTab, programhelp::usage(russian));
        return 2;
    }

    const bool started = window.startUp(options.league, options.today);
    if (imported.attempted()) window.statusBar()->showMessage(imported.note());
    if (demo) window.statusBar()->showMessage(QStringLiteral("Demo data is shown: generated leagues in %1").arg(options.dataDir));
    if (!first.note.isEmpty()) window.statusBar()->showMessage(first.note);

    if (!options.screenshotFile.isEmpty()) {
        for (const QString& line : recorder.lines()) std::fprintf(stdout, "%s\n", qPrintable(line));
        if (!started) {
            std::fprintf(stderr, "zorvex: start-up failed\n");
            return 1;
        }
        window.showTab(options.screenshotTab);
        window.show();
        QApplication::processEvents();
        if (!window.grab().save(options.screenshotFile)) {
            std::fprintf(stderr, "zorvex: cannot write %s\n", qPrintable(options.screenshotFile));
            return 1;
        }
        return 0;
    }
    if (!options.actions.isEmpty()) {
        QTextStream out(stdout);
        for (const QString& line : recorder.takeLines()) out << line << '\n';
        if (!started) {
            err << "zorvex: start-up failed\n";
            return 1;
        }
        ScriptRunner runner(window, recorder, out, err);
        runner.setWindowLister([&window] { return window.details().listing(); });
        if (!runner.prepare(options.actions)) return 1;
        window.show();
        runner.start();
        app.exec();
        return runner.exitCode();
    }
    // The window opens where the user left it, on screen, and keeps its place for the next start.
    QSettings settings;
    WindowPlacement::restore(window, settings, MainWindow::kDescribedSize);
    window.show();
    const int status = app.exec();
    WindowPlacement::remember(settings, window.isMaximized() ? window.normalGeometry() : window.geometry());
    return status;
}
