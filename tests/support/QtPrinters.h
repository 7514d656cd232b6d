#pragma once

// How GoogleTest prints Qt values in its failure messages: as the text Qt's own debug output
// gives ("O'Brien City", QVariant(int, 5)) instead of the object's bytes. Every logic test gets
// this header before its first line (tests/CMakeLists.txt), so the overloads are there wherever
// an assertion compares Qt values. They live in the global namespace, QString's and QVariant's
// own, where GoogleTest's argument-dependent lookup of PrintTo finds them.

#include <QDebug>
#include <QString>
#include <QVariant>
#include <ostream>

namespace zorvex::testsupport {

template <typename T>
std::string debugText(const T& value)
{
    QString text;
    QDebug(&text).nospace() << value;
    return text.toStdString();
}

} // namespace zorvex::testsupport

inline void PrintTo(const QString& text, std::ostream* out) { *out << zorvex::testsupport::debugText(text); }

inline void PrintTo(const QVariant& value, std::ostream* out) { *out << zorvex::testsupport::debugText(value); }
