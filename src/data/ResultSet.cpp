/*
 * Keeps fetched rows unchanged in rows_ and shows them through order_, which maps each displayed
 * row to a stored row. value(), the cursor and locate() all go through it, and sort() only
 * rebuilds it. The cursor is position_ together with atEnd_: stepping past the last row sets
 * atEnd_ while position_ stays on that row. formats_ and markers_ hold one entry per field,
 * matching fieldNames_ by position.
 */
#include "data/ResultSet.h"

#include "data/DisplayFormat.h"

#include <algorithm>
#include <numeric>

namespace zorvex {

namespace {
// One shared null value is returned for any access out of range, so callers always get a valid
// reference.
const Value kNullValue;
}

ResultSet::ResultSet(QStringList fieldNames, std::vector<std::vector<Value>> rows)
    : fieldNames_(std::move(fieldNames)), rows_(std::move(rows))
{
    order_.resize(rows_.size());
    // At first the displayed row i is stored row i.
    std::iota(order_.begin(), order_.end(), 0);
    // One empty entry per field, so the setters can assign by index without growing the lists.
    for (int i = 0; i < fieldNames_.size(); ++i) {
        formats_ << QString();
        markers_ << QString();
    }
    // The cursor starts on row 0, or at -1 with eof() true when there are no rows.
    first();
}

int ResultSet::fieldIndex(const QString& name) const
{
    for (int i = 0; i < fieldNames_.size(); ++i)
        if (fieldNames_[i].compare(name, Qt::CaseInsensitive) == 0) return i;
    return -1;
}

const Value& ResultSet::value(int row, int field) const
{
    // row is a displayed row. -1, the cursor of an empty set, gives the null value.
    if (row < 0 || row >= rowCount() || field < 0 || field >= fieldCount()) return kNullValue;
    return rows_[size_t(order_[size_t(row)])][size_t(field)];
}

const Value& ResultSet::value(int row, const QString& fieldName) const { return value(row, fieldIndex(fieldName)); }

void ResultSet::first()
{
    position_ = rows_.empty() ? -1 : 0;
    atEnd_ = rows_.empty();
}

void ResultSet::last()
{
    position_ = rows_.empty() ? -1 : rowCount() - 1;
    atEnd_ = rows_.empty();
}

void ResultSet::next()
{
    if (rows_.empty()) return;
    // At the last row the position does not move. With 3 rows at position 2, next() sets eof() and
    // field() still reads row 2.
    if (position_ >= rowCount() - 1) atEnd_ = true;
    else ++position_;
}

void ResultSet::prior()
{
    if (rows_.empty()) return;
    // prior() always clears eof(). From the eof state it moves one row back: with 3 rows, from
    // position 2 to position 1.
    atEnd_ = false;
    if (position_ > 0) --position_;
}

void ResultSet::moveBy(int delta)
{
    if (rows_.empty()) return;
    // The target is clamped by moveTo(): from position 1, moveBy(-5) lands on row 0.
    moveTo(position_ + delta);
}

void ResultSet::moveTo(int row)
{
    if (rows_.empty()) return;
    position_ = std::clamp(row, 0, rowCount() - 1);
    atEnd_ = false;
}

bool ResultSet::locate(const QString& fieldName, const Value& key, bool partialKey)
{
    const int field = fieldIndex(fieldName);
    if (field < 0) return false;
    // Rows are searched in displayed order, so after a sort the first match is the first in sorted
    // order.
    for (int r = 0; r < rowCount(); ++r) {
        const Value& v = value(r, field);
        bool match;
        // With partialKey and a text key, any non-null value is compared by its text,
        // case-sensitively, as a prefix. "Jo" matches "Jones" but not "jones", and an empty key
        // matches the first non-null value.
        if (partialKey && key.isText() && !v.isNull())
            match = v.toString().startsWith(key.toString(), Qt::CaseSensitive);
        else if (key.isDate() || v.isDate())
            match = v.toDate().isValid() && v.toDate() == key.toDate();
        else
            match = !v.isNull() && Value::compare(v, key) == 0;
        if (match) {
            moveTo(r);
            return true;
        }
    }
    return false;
}

void ResultSet::sort(const QString& sortText)
{
    sortText_ = sortText;
    struct Key { int field; bool descending; };
    std::vector<Key> keys;
    // "Pts DESC, Player" gives Pts descending, then Player ascending. Unknown fields are skipped,
    // words after the second are ignored, and any second word other than DESC means ascending.
    for (const QString& part : sortText.split(QLatin1Char(','), Qt::SkipEmptyParts)) {
        const QStringList words = part.simplified().split(QLatin1Char(' '));
        if (words.isEmpty()) continue;
        const int field = fieldIndex(words.first());
        if (field < 0) continue;
        const bool descending = words.size() > 1 && words[1].compare(QLatin1String("DESC"), Qt::CaseInsensitive) == 0;
        keys.push_back({field, descending});
    }
    // The fetched order is restored first, so keys never build on an earlier sort. Without keys
    // that order stays.
    std::iota(order_.begin(), order_.end(), 0);
    if (!keys.empty()) {
        // stable_sort keeps rows that tie on every key in their fetched order.
        std::stable_sort(order_.begin(), order_.end(), [&](int a, int b) {
            for (const Key& k : keys) {
                const int c = Value::compare(rows_[size_t(a)][size_t(k.field)], rows_[size_t(b)][size_t(k.field)]);
                if (c != 0) return k.descending ? c > 0 : c < 0;
            }
            return false;
        });
    }
    first();
}

void ResultSet::setDisplayFormat(int field, const QString& format)
{
    if (field >= 0 && field < fieldCount()) formats_[field] = format;
}

// QStringList::value gives an empty format for a field out of range.
QString ResultSet::displayFormat(int field) const { return formats_.value(field); }

void ResultSet::setColorMarker(int field, const QString& marker)
{
    if (field >= 0 && field < fieldCount()) markers_[field] = marker;
}

QString ResultSet::colorMarker(int field) const { return markers_.value(field); }

QString ResultSet::displayText(int row, int field) const
{
    const Value& v = value(row, field);
    if (v.isNull()) return {};
    // Dates are shown by DisplayFormat::date whatever format the field has.
    if (v.isDate()) return DisplayFormat::date(v.toDate());
    if (v.isNumber()) {
        const QString format = displayFormat(field);
        // An integer with no format is shown as its plain text. Any other number goes through
        // formatFloat with the field's format, even an empty one.
        if (format.isEmpty() && v.isInteger()) return v.toString();
        return DisplayFormat::formatFloat(v.toDouble(), format);
    }
    return v.toString();
}

} // namespace zorvex
