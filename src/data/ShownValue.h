#pragma once

#include <QCoreApplication>
#include <QString>

namespace zorvex {

// A value that came from outside (a line of a theme file, a field of a dBase table, a saved
// name) quoted in a message: whole when it is short, else its first characters and its length,
// so that a message stays short and quick to build whatever the value holds. Control
// characters show as blanks, so that the message stays on its lines.
class ShownValue {
    Q_DECLARE_TR_FUNCTIONS(ShownValue)
public:
    static constexpr qsizetype kMaxCharacters = 200;

    // The value as it may stand in a message, without quotes: `first 200 characters...`
    // followed by how long it is when it is longer.
    static QString of(const QString& value);
    // The same between double quotes: "Window=#FFF" or "Window=#FFF..." (52428800 characters).
    static QString quoted(const QString& value);
};

} // namespace zorvex
