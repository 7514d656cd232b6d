#include "cli/Commands.h"

namespace zorvex {

int runDemoCommand(const QStringList&, QTextStream&, QTextStream& err)
{
    err << "demo: not built yet\n";
    return 1;
}

} // namespace zorvex
