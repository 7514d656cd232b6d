#pragma once

#include <QString>
#include <QStringList>
#include <QTextStream>

namespace zorvex {

// The arguments that query and translate share: --data-dir, --league and one query text,
// where "-" reads the text from standard input.
struct QueryTextArguments {
    QString dataRoot;
    QString league;
    QString text;

    // False after writing what is wrong and the command's usage to err.
    bool read(const QString& command, const QStringList& args, QTextStream& in, QTextStream& err);
};

} // namespace zorvex
