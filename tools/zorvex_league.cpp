// zorvex-league: the command-line side of the league library.
#include "cli/Commands.h"

#include <QCoreApplication>
#include <cstdio>

int main(int argc, char* argv[])
{
    QCoreApplication app(argc, argv);
    QTextStream in(stdin), out(stdout), err(stderr);
    QStringList args = app.arguments().mid(1);
    const QString usage = QStringLiteral(
        "usage: zorvex-league demo --data-dir D [--today YYYY-MM-DD] [--seed N] [--seasons N]\n"
        "       zorvex-league query --data-dir D --league NBA|WNBA \"TEXT\" | -\n"
        "       zorvex-league refresh --data-dir D --league NBA|WNBA [--server URL] [--today YYYY-MM-DD]\n"
        "       zorvex-league import-dbf [--from DIR] --data-dir D --league NBA|WNBA [--replace]\n"
        "       zorvex-league export-dbf --data-dir D --league NBA|WNBA --to DIR [--replace]\n");
    if (args.isEmpty()) {
        err << usage;
        return 2;
    }
    const QString command = args.takeFirst();
    int status = 2;
    if (command == QLatin1String("query")) status = zorvex::runQueryCommand(args, in, out, err);
    else if (command == QLatin1String("demo")) status = zorvex::runDemoCommand(args, out, err);
    else if (command == QLatin1String("refresh")) status = zorvex::runRefreshCommand(args, out, err);
    else if (command == QLatin1String("import-dbf")) status = zorvex::runImportDbfCommand(args, out, err);
    else if (command == QLatin1String("export-dbf")) status = zorvex::runExportDbfCommand(args, out, err);
    else err << "unknown command: " << command << "\n" << usage;
    out.flush();
    err.flush();
    return status;
}
