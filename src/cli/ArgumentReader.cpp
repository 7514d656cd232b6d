#include "cli/ArgumentReader.h"

namespace zorvex {

QString ArgumentReader::take(const QString& name, const QString& fallback)
{
    const int at = int(args_.indexOf(name));
    if (at < 0) return fallback;
    if (at + 1 >= args_.size()) {
        error_ = name + QStringLiteral(" needs a value");
        args_.removeAt(at);
        return fallback;
    }
    const QString value = args_.at(at + 1);
    args_.remove(at, 2);
    return value;
}

} // namespace zorvex
