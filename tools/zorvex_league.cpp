// zorvex-league: the command-line side of the league library.
#include "cli/Commands.h"

#include "ProgramHelp.h"
#include "language/InterfaceLanguage.h"

#include <QCoreApplication>
#include <cstdio>

int main(int argc, char* argv[])
{
    QCoreApplication app(argc, argv);
    QTextStream in(stdin), out(stdout), err(stderr);
    // Dropping the first entry removes the program path, so args holds only the user's words.
    QStringList args = app.arguments().mid(1);
    // "--lang en|ru" before the command, else the language the program chooses.
    QString languageOption;
    // The option is recognised only as the very first argument and only with a value after it; a
    // lone "--lang" becomes the command and is reported as unknown.
    if (args.size() >= 2 && args.first() == QLatin1String("--lang")) {
        args.removeFirst();
        languageOption = args.takeFirst();
        // An unrecognised code ends the run with status 2 before any command runs.
        if (!zorvex::InterfaceLanguage::fromCode(languageOption)) {
            err << "zorvex-league: --lang must be en or ru, not " << languageOption << "\n";
            return 2;
        }
    }
    using zorvex::InterfaceLanguage;
    const InterfaceLanguage::Language language = InterfaceLanguage::forRun(languageOption);
    const bool russian = language == InterfaceLanguage::Language::Russian;
    // A failed install only prints a warning; the run carries on.
    if (!InterfaceLanguage::install(language)) err << "zorvex-league: the English translation cannot be loaded\n";
    const QString usage = QString::fromUtf8(zorvex::programhelp::usage(russian));
    // With no command left, the short usage goes to stderr with status 2, while --help prints the
    // full text to stdout with status 0.
    if (args.isEmpty()) {
        err << usage;
        return 2;
    }
    const QString command = args.takeFirst();
    if (command == QLatin1String("--help") || command == QLatin1String("-h")) {
        out << QString::fromUtf8(zorvex::programhelp::text(russian));
        return 0;
    }
    if (command == QLatin1String("--version")) {
        out << zorvex::programhelp::kVersionLine;
        return 0;
    }
    // Starting at 2 makes an unknown command exit with the same status as other usage errors.
    int status = 2;
    // Only query and translate receive the stdin stream.
    if (command == QLatin1String("query")) status = zorvex::runQueryCommand(args, in, out, err);
    else if (command == QLatin1String("translate")) status = zorvex::runTranslateCommand(args, in, out, err);
    else if (command == QLatin1String("demo")) status = zorvex::runDemoCommand(args, out, err);
    else if (command == QLatin1String("refresh")) status = zorvex::runRefreshCommand(args, out, err);
    else if (command == QLatin1String("import-dbf")) status = zorvex::runImportDbfCommand(args, out, err);
    else if (command == QLatin1String("export-dbf")) status = zorvex::runExportDbfCommand(args, out, err);
    else if (command == QLatin1String("sync")) status = zorvex::runSyncCommand(args, out, err);
    else if (command == QLatin1String("import-lines")) status = zorvex::runImportLinesCommand(args, out, err);
    else err << "zorvex-league: unknown command: " << command << "\n" << usage;
    // Buffered text on both streams is pushed out before the status is returned.
    out.flush();
    err.flush();
    return status;
}
