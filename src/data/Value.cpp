/*
 * Reads, converts and orders the single typed values of result sets, each held in a variant whose
 * alternative index gives its kind.
 */
#include "data/Value.h"

#include <cmath>

namespace zorvex {

ColumnKind Value::kind() const
{
    // The indexes follow the variant's order: 0 null, 1 integer, 2 real, 3 text, 4 date.
    switch (data_.index()) {
    case 1: return ColumnKind::Integer;
    case 2: return ColumnKind::Real;
    case 3: return ColumnKind::Text;
    case 4: return ColumnKind::Date;
    default: return ColumnKind::Unknown;
    }
}

std::int64_t Value::toInt() const
{
    if (isInteger()) return std::get<std::int64_t>(data_);
    // Reals round half away from zero: 2.5 gives 3, and -2.5 gives -3.
    if (isReal()) return std::int64_t(std::llround(std::get<double>(data_)));
    if (isText()) {
        bool ok = false;
        const QString t = std::get<QString>(data_).trimmed();
        // Text tries a whole integer first, then a rounded real: " 3.6 " gives 4, and "abc" gives
        // 0.
        const qlonglong n = t.toLongLong(&ok);
        if (ok) return n;
        const double d = t.toDouble(&ok);
        return ok ? std::int64_t(std::llround(d)) : 0;
    }
    return 0;
}

double Value::toDouble() const
{
    if (isInteger()) return double(std::get<std::int64_t>(data_));
    if (isReal()) return std::get<double>(data_);
    if (isText()) {
        bool ok = false;
        const double d = std::get<QString>(data_).trimmed().toDouble(&ok);
        return ok ? d : 0.0;
    }
    return 0.0;
}

QString Value::toString() const
{
    if (isInteger()) return QString::number(std::get<std::int64_t>(data_));
    // Fifteen significant digits drop binary noise, so 0.1 shows as "0.1".
    if (isReal()) return QString::number(std::get<double>(data_), 'g', 15);
    if (isText()) return std::get<QString>(data_);
    if (isDate()) return std::get<QDate>(data_).toString(Qt::ISODate);
    return {};
}

QDate Value::toDate() const
{
    if (isDate()) return std::get<QDate>(data_);
    // Only the first ten characters are read, so a yyyy-MM-dd text followed by a time still gives
    // its day; anything else gives an invalid date.
    if (isText()) return QDate::fromString(std::get<QString>(data_).left(10), Qt::ISODate);
    return {};
}

QVariant Value::toVariant() const
{
    switch (data_.index()) {
    case 1: return QVariant::fromValue<qlonglong>(std::get<std::int64_t>(data_));
    case 2: return std::get<double>(data_);
    case 3: return std::get<QString>(data_);
    case 4: return std::get<QDate>(data_);
    default: return {};
    }
}

int Value::compare(const Value& a, const Value& b)
{
    // A null sorts before any value and equals another null: null against 5 gives 0 - 1 = -1.
    if (a.isNull() || b.isNull()) return int(!a.isNull()) - int(!b.isNull());
    if (a.isNumber() && b.isNumber()) {
        if (a.isInteger() && b.isInteger()) {
            const auto x = std::get<std::int64_t>(a.data_), y = std::get<std::int64_t>(b.data_);
            return x < y ? -1 : (x > y ? 1 : 0);
        }
        // An integer against a real compares as doubles: 2 against 2.5 gives -1.
        const double x = a.toDouble(), y = b.toDouble();
        return x < y ? -1 : (x > y ? 1 : 0);
    }
    if (a.isDate() && b.isDate()) {
        const auto x = std::get<QDate>(a.data_), y = std::get<QDate>(b.data_);
        return x < y ? -1 : (x > y ? 1 : 0);
    }
    // Mixed kinds: numbers before dates before texts; texts compare exactly.
    auto rank = [](const Value& v) { return v.isNumber() ? 0 : (v.isDate() ? 1 : 2); };
    // Mixed kinds order by rank alone, so 7 against a date gives 0 - 1 = -1; only two texts reach
    // the exact string compare.
    if (rank(a) != rank(b)) return rank(a) - rank(b);
    const int c = QString::compare(a.toString(), b.toString(), Qt::CaseSensitive);
    return c < 0 ? -1 : (c > 0 ? 1 : 0);
}

} // namespace zorvex
