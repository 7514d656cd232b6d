#pragma once

#include "data/Value.h"

#include <QString>
#include <QStringList>
#include <optional>
#include <vector>

namespace zorvex {

// Rows of a query fetched into memory, with a cursor, as the views use them:
// fields by position or by name (any case), cursor moves, partial-key locate,
// client-side sort, and per-field display format and colour marker.
class ResultSet {
public:
    ResultSet() = default;
    ResultSet(QStringList fieldNames, std::vector<std::vector<Value>> rows);

    int fieldCount() const { return int(fieldNames_.size()); }
    int rowCount() const { return int(rows_.size()); }
    bool isEmpty() const { return rows_.empty(); }
    const QStringList& fieldNames() const { return fieldNames_; }
    QString fieldName(int field) const { return fieldNames_.value(field); }
    // Position of a field by name, without regard to case; -1 when absent.
    int fieldIndex(const QString& name) const;

    // Values by row (in the current order) and field.
    const Value& value(int row, int field) const;
    const Value& value(int row, const QString& fieldName) const;
    const std::vector<Value>& row(int row) const { return rows_.at(order_.at(row)); }

    // Cursor: the current row (0-based record number - 1); -1 when empty.
    int position() const { return position_; }
    int recordNumber() const { return position_ + 1; }
    bool bof() const { return rows_.empty() || position_ <= 0; }
    bool eof() const { return rows_.empty() || atEnd_; }
    void first();
    void last();
    void next();
    void prior();
    void moveBy(int delta);
    void moveTo(int row);
    const Value& field(int field) const { return value(position_, field); }
    const Value& field(const QString& name) const { return value(position_, name); }

    // Moves to the first row whose field starts with (texts) or equals (other kinds) the key;
    // returns false and keeps the position when there is none.
    bool locate(const QString& fieldName, const Value& key, bool partialKey = true);

    // Client-side sort: "Field", "Field DESC", "Field ASC"; several keys separated by commas.
    // Stable; an empty text restores the fetched order. The cursor goes to the first row.
    void sort(const QString& sortText);
    QString sortText() const { return sortText_; }

    // Per-field presentation set by the views.
    void setDisplayFormat(int field, const QString& format);
    QString displayFormat(int field) const;
    void setColorMarker(int field, const QString& marker);
    QString colorMarker(int field) const;
    // The cell's text as a grid shows it (display format applied to numbers).
    QString displayText(int row, int field) const;

private:
    QStringList fieldNames_;
    std::vector<std::vector<Value>> rows_;
    std::vector<int> order_;
    QStringList formats_;
    QStringList markers_;
    QString sortText_;
    int position_ = -1;
    bool atEnd_ = true;
};

} // namespace zorvex
