// zorvex-league: the command-line side of the league library.
#include "cli/Commands.h"

#include "ProgramHelp.h"

#include <QCoreApplication>
#include <cstdio>

int main(int argc, char* argv[])
{
    QCoreApplication app(argc, argv);
    QTextStream in(stdin), out(stdout), err(stderr);
    QStringList args = app.arguments().mid(1);
    const QString usage = QString::fromUtf8(zorvex::programhelp::kUsage);
    if (args.isEmpty()) {
        err << usage;
        return 2;
    }
    const QString command = args.takeFirst();
    if (command == QLatin1String("--help") || command == QLatin1String("-h")) {
        out << zorvex::programhelp::kText;
        return 0;
    }
    if (command == QLatin1String("--version")) {
        out << zorvex::programhelp::kVersionLine;
        return 0;
    }
    int status = 2;
    if (command == QLatin1String("query")) status = zorvex::runQueryCommand(args, in, out, err);
    else if (command == QLatin1String("translate")) status = zorvex::runTranslateCommand(args, in, out, err);
    else if (command == QLatin1String("demo")) status = zorvex::runDemoCommand(args, out, err);
    else if (command == QLatin1String("refresh")) status = zorvex::runRefreshCommand(args, out, err);
    else if (command == QLatin1String("import-dbf")) status = zorvex::runImportDbfCommand(args, out, err);
    else if (command == QLatin1String("export-dbf")) status = zorvex::runExportDbfCommand(args, out, err);
    else if (command == QLatin1String("sync")) status = zorvex::runSyncCommand(args, out, err);
    else if (command == QLatin1String("import-lines")) status = zorvex::runImportLinesCommand(args, out, err);
    else err << "zorvex-league: unknown command: " << command << "\n" << usage;
    out.flush();
    err.flush();
    return status;
}
