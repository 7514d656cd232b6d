#pragma once

#include <QStringList>
#include <QTextStream>

namespace zorvex {

// Sub-commands of zorvex-league. Each takes the arguments after its name and returns the
// exit status; results go to out, progress and errors to err.
int runQueryCommand(const QStringList& args, QTextStream& in, QTextStream& out, QTextStream& err);
int runDemoCommand(const QStringList& args, QTextStream& out, QTextStream& err);

} // namespace zorvex
