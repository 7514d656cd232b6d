#pragma once

#include <QDate>
#include <QString>

namespace zorvex {

// Number and date display as the grids show them.
namespace DisplayFormat {
// Formats a number by a pattern of '0' (digit always shown) and '#' (digit shown when
// significant) around an optional '.', e.g. "0.0", "0", "#0", "#0.0", "#.0", "0.#".
// Rounds half away from zero on the 18-digit decimal expansion of the double, so exact
// binary halves round up (2.5 -> "3") while 5.05 (5.0499...) gives "5.0"; a result that
// rounds to zero has no minus sign. An empty pattern gives the shortest general form.
QString formatFloat(double value, const QString& pattern);
// General form of a real without a pattern: up to 15 significant digits, no trailing zeros.
QString general(double value);
// Dates in the grids: dd.MM.yyyy.
QString date(const QDate& date);
} // namespace DisplayFormat

} // namespace zorvex
