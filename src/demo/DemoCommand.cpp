/*
 * Runs the demo command. It parses the options, builds the demo leagues with
 * DemoGenerator::buildAll, and prints each summary line and the build time in milliseconds. It
 * returns 1 after printing the usage on bad options, or after printing the message of any
 * std::exception thrown while building; otherwise it returns 0.
 */
#include "cli/Commands.h"
#include "demo/DemoGenerator.h"
#include "demo/DemoOptions.h"

#include <QElapsedTimer>
#include <exception>

namespace zorvex {

int runDemoCommand(const QStringList& args, QTextStream& out, QTextStream& err)
{
    QString error;
    const std::optional<DemoOptions> options = DemoOptions::parse(args, &error);
    if (!options) {
        err << "demo: " << error << "\n"
            << "usage: zorvex-league demo --data-dir D [--today YYYY-MM-DD] [--seed N] [--seasons N]\n";
        return 1;
    }
    try {
        QElapsedTimer clock;
        clock.start();
        const DemoSummary summary = DemoGenerator::buildAll(options->dataRoot, options->today, options->seed, options->seasons);
        out << "Demo leagues for " << options->today.toString(Qt::ISODate) << ", seed " << options->seed << ":\n";
        for (const QString& line : summary.describe()) out << "  " << line << "\n";
        out << "Built in " << clock.elapsed() << " ms\n";
        return 0;
    } catch (const std::exception& e) {
        err << "demo: " << QString::fromUtf8(e.what()) << "\n";
        return 1;
    }
}

} // namespace zorvex
