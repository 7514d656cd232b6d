/*
 * Collects the values of one column and plans a dBase field that can hold them all. add sorts each
 * value into counters (texts, date texts, numbers, reals) and tracks the widest text, whole part
 * and fraction. field then picks the type and width from those counters and the declared kind. It
 * throws DbfError for a bad name, a non-finite number or a value too wide.
 */
#include "dbase/DbfFieldPlanner.h"

#include "dbase/DbfError.h"

#include <QRegularExpression>
#include <charconv>
#include <cmath>

namespace zorvex {

namespace {

bool isFieldName(const QString& name)
{
    // Ten characters at most, starting with a letter.
    static const QRegularExpression pattern(QStringLiteral("^[A-Za-z][A-Za-z0-9_]{0,9}$"));
    return pattern.match(name).hasMatch();
}

// The shortest fixed-point text that reads back as the same double.
QString shortestFixed(double value)
{
    char text[400];
    // Without a precision, to_chars writes the shortest digits that read back as the same double.
    // A failure gives an empty text.
    const auto [end, ec] = std::to_chars(text, text + sizeof text, value, std::chars_format::fixed);
    return ec == std::errc() ? QString::fromLatin1(text, int(end - text)) : QString();
}

} // namespace

DbfFieldPlanner::DbfFieldPlanner(QString table, QString column, ColumnKind declared, DbfCodePage codePage)
    : table_(std::move(table)), column_(std::move(column)), declared_(declared), codePage_(codePage)
{
}

void DbfFieldPlanner::fail(const QString& message) const
{
    throw DbfError(table_, QStringLiteral("column %1: %2").arg(column_, message));
}

void DbfFieldPlanner::addNumberText(const QString& text)
{
    // Worked example: -12.5 gives a whole part of 3 (the sign counts), 1 decimal and a text width
    // of 5.
    const qsizetype point = text.indexOf(QLatin1Char('.'));
    const int whole = int(point < 0 ? text.size() : point);
    const int decimals = int(point < 0 ? 0 : text.size() - point - 1);
    widestWhole_ = qMax(widestWhole_, whole);
    mostDecimals_ = qMax(mostDecimals_, decimals);
    widestText_ = qMax(widestText_, int(text.size()));
}

void DbfFieldPlanner::add(const Value& value)
{
    // Nulls add nothing, so a column of nulls alone falls to the declared kind.
    if (value.isNull()) return;
    if (value.isInteger()) {
        ++numbers_;
        addNumberText(QString::number(value.toInt()));
    } else if (value.isReal()) {
        ++numbers_;
        ++reals_;
        // Infinity and NaN are noted but not measured, and field() later refuses the column with
        // this text.
        if (!std::isfinite(value.toDouble())) {
            unwritable_ = value.toString();
            return;
        }
        addNumberText(shortestFixed(value.toDouble()));
    } else {
        ++texts_;
        const QString text = value.toString();
        // A text counts as a date when the value is one or when it parses as yyyy-mm-dd.
        if (value.isDate() || QDate::fromString(text, Qt::ISODate).isValid()) ++dateTexts_;
        QByteArray encoded;
        // A character the code page lacks is refused by the writer, with its record.
        widestText_ = qMax(widestText_, int(codePage_.encode(text, encoded) ? encoded.size() : text.size()));
    }
}

DbfField DbfFieldPlanner::field() const
{
    // The name is checked first, so a bad name is reported before an unwritable value.
    if (!isFieldName(column_))
        fail(QStringLiteral("a dBase field name has at most 10 letters, digits or underscores, and starts with a letter"));
    if (!unwritable_.isEmpty()) fail(QStringLiteral("%1 has no dBase form").arg(unwritable_));
    DbfField field;
    field.name = column_.toUpper().toLatin1();
    // D is chosen only for a DATE column whose every text is a date and which holds no numbers.
    if (texts_ > 0 && declared_ == ColumnKind::Date && dateTexts_ == texts_ && numbers_ == 0) {
        field.type = 'D';
        field.length = 8;
    } else if (texts_ > 0) {
        // The width is in encoded bytes, and numbers added to a text column count toward it.
        if (widestText_ > kWidestText)
            fail(QStringLiteral("a text of %1 bytes is longer than a dBase text field (%2)").arg(widestText_).arg(kWidestText));
        field.type = 'C';
        // Texts get at least kTextRoom bytes, so a widest text of 12 still gives 32.
        field.length = qMax(widestText_, kTextRoom);
    } else if (numbers_ == 0) { // no values: the declared kind decides
        // With no values, Integer and Real give N of width 6 (one decimal for Real), Date gives D
        // of 8, and other kinds give C of 32.
        field.type = declared_ == ColumnKind::Date ? 'D' : (declared_ == ColumnKind::Integer || declared_ == ColumnKind::Real) ? 'N' : 'C';
        field.length = field.type == 'D' ? 8 : field.type == 'C' ? kTextRoom : 6;
        field.decimals = declared_ == ColumnKind::Real ? 1 : 0;
    } else {
        field.type = 'N';
        if (widestWhole_ > kWidestNumber)
            fail(QStringLiteral("a number of %1 digits is wider than a dBase number (%2)").arg(widestWhole_).arg(kWidestNumber));
        // Exact fractions come before room to grow; a fraction longer than dBase keeps is rounded.
        const bool fractions = reals_ > 0 || declared_ == ColumnKind::Real;
        // Decimals cover the longest fraction, at least one, but leave room within 20 for the
        // whole part and the point. With a whole part of 3 and fractions of one digit, this gives
        // 1.
        const int decimals = fractions ? qMax(0, qMin(qMax(mostDecimals_, 1), kWidestNumber - widestWhole_ - 1)) : 0;
        field.decimals = decimals;
        // Two spare whole digits, at least 4, plus the point and the decimals, capped at 20. -12.5
        // gives min(5 + 2, 20) = 7, and 42 alone gives 4.
        field.length = qMin(qMax(widestWhole_ + 2, 4) + (decimals > 0 ? decimals + 1 : 0), kWidestNumber);
    }
    return field;
}

} // namespace zorvex
