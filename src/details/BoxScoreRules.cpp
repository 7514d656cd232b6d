/*
 * Builds the texts and the starter cell rule of the box score window from DisplayFormat output and
 * the PSB column.
 */
#include "details/BoxScoreRules.h"

#include "data/DisplayFormat.h"
#include "data/ResultSet.h"

namespace zorvex {

namespace {

// An invalid date yields an empty text, so dateLabel() gives "[]".
QString dateText(const QDate& date) { return date.isValid() ? DisplayFormat::date(date) : QString(); }

QString percent(double value)
{
    // The value is taken as a percentage already and only formatted, e.g. 45.3 gives [45.3%].
    return QStringLiteral("[") + DisplayFormat::formatFloat(value, QStringLiteral("0.0")) + QStringLiteral("%]");
}

} // namespace

QString BoxScoreRules::percentages(double fieldGoals, double threes, double freeThrows)
{
    const QString gap = QStringLiteral("   ");
    return percent(fieldGoals) + gap + percent(threes) + gap + percent(freeThrows);
}

QString BoxScoreRules::dateLabel(const QDate& date) { return QStringLiteral("[") + dateText(date) + QStringLiteral("]"); }

QString BoxScoreRules::title(const QDate& date, const QString& home, const QString& away)
{
    return dateLabel(date) + QStringLiteral(" ") + home + QStringLiteral("-") + away;
}

CellStyle BoxScoreRules::starterStyle(const ResultSet& rows, int row, int /*column*/)
{
    CellStyle style;
    const int place = rows.fieldIndex(QStringLiteral("PSB"));
    // The cell is bold only when the PSB column exists, the row is in range, and its value is not
    // null and below 6; the column is ignored.
    if (place >= 0 && row >= 0 && row < rows.rowCount() && !rows.value(row, place).isNull()
        && rows.value(row, place).toInt() < 6)
        style.bold = true;
    return style;
}

} // namespace zorvex
