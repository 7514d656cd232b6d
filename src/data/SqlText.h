#pragma once

#include <QDate>
#include <QString>

namespace zorvex {

// The one way values enter query texts: never raw.
namespace SqlText {
// 'text' with every apostrophe doubled: O'Brien -> 'O''Brien'.
QString quote(const QString& text);
// A number with a point, whatever the locale: 1.5, -3, 0.001.
QString number(double value);
QString number(qint64 value);
QString number(int value);
// A date literal of the dialect: {d'2009-01-31'}.
QString date(const QDate& date);
} // namespace SqlText

} // namespace zorvex
