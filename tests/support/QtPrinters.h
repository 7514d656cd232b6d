#pragma once

// How GoogleTest prints Qt values in its failure messages: as the text of Qt's own debug
// output ("O'Brien City", QVariant(int, 5), QRect(108,332 390x22)) instead of the object's
// bytes. Every logic test gets this header before its first line (tests/CMakeLists.txt), so
// the overloads are there wherever an assertion compares Qt values. They live in the global
// namespace, the Qt types' own, where GoogleTest's argument-dependent lookup of PrintTo finds them.

#include <QDate>
#include <QDebug>
#include <QRect>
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

inline void PrintTo(const QDate& date, std::ostream* out) { *out << zorvex::testsupport::debugText(date); }

inline void PrintTo(const QPoint& point, std::ostream* out) { *out << zorvex::testsupport::debugText(point); }

inline void PrintTo(const QRect& rect, std::ostream* out) { *out << zorvex::testsupport::debugText(rect); }
