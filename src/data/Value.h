#pragma once

#include <QDate>
#include <QString>
#include <QVariant>
#include <cstdint>
#include <variant>

namespace zorvex {

// The kinds of value a league database column holds.
enum class ColumnKind { Unknown, Integer, Real, Text, Date };

// One typed value of a result set: null, integer, real, text or date.
class Value {
public:
    Value() = default;
    Value(std::int64_t v) : data_(v) {}
    Value(int v) : data_(std::int64_t(v)) {}
    Value(double v) : data_(v) {}
    Value(const QString& v) : data_(v) {}
    Value(const char* v) : data_(QString::fromUtf8(v)) {}
    Value(const QDate& v) : data_(v) {}

    bool isNull() const { return std::holds_alternative<std::monostate>(data_); }
    bool isInteger() const { return std::holds_alternative<std::int64_t>(data_); }
    bool isReal() const { return std::holds_alternative<double>(data_); }
    bool isNumber() const { return isInteger() || isReal(); }
    bool isText() const { return std::holds_alternative<QString>(data_); }
    bool isDate() const { return std::holds_alternative<QDate>(data_); }
    ColumnKind kind() const;

    // Conversions as the original data layer did them: numbers from numeric texts,
    // 0 from null, texts from anything (dates as yyyy-mm-dd, reals without trailing zeros).
    std::int64_t toInt() const;
    double toDouble() const;
    QString toString() const;
    QDate toDate() const;
    QVariant toVariant() const;

    // Order used by client-side sorting: nulls first, numbers by value, texts exactly, dates by day.
    static int compare(const Value& a, const Value& b);
    bool operator==(const Value& other) const { return compare(*this, other) == 0 && isNull() == other.isNull(); }

private:
    std::variant<std::monostate, std::int64_t, double, QString, QDate> data_;
};

} // namespace zorvex
