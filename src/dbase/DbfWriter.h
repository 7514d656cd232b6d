#pragma once

#include "data/Value.h"
#include "dbase/DbfCodePage.h"
#include "dbase/DbfField.h"

#include <QByteArray>
#include <QDate>
#include <QString>
#include <vector>

namespace zorvex {

// Writes a dBase III table: header with the code page mark, field descriptors, records, end
// mark. Field types C, N, F, D, L and I (I only for readers that know Visual FoxPro's type).
// A value that does not fit its field is refused, never cut.
class DbfWriter {
public:
    // `name` names the table in errors. The fields' offsets are set here, in the given order.
    DbfWriter(QString name, std::vector<DbfField> fields, DbfCodePage codePage = DbfCodePage::windows1251());

    const std::vector<DbfField>& fields() const { return fields_; }
    qint64 recordCount() const { return recordCount_; }

    // Appends a record of one value per field; null leaves a field blank. Throws DbfError
    // naming the table, the record and the field when a value does not fit.
    void append(const std::vector<Value>& values);

    // The whole file, with the given date of the last change in its header.
    QByteArray bytes(const QDate& lastUpdate) const;
    // Writes the file through a temporary one that replaces `path` only when complete.
    void save(const QString& path, const QDate& lastUpdate) const;

private:
    [[noreturn]] void fail(const DbfField& field, const QString& message) const;
    void putText(const DbfField& field, const Value& value, char* out) const;
    void putNumber(const DbfField& field, const Value& value, char* out) const;
    void putDate(const DbfField& field, const Value& value, char* out) const;

    QString name_;
    std::vector<DbfField> fields_;
    DbfCodePage codePage_;
    int recordLength_ = 1;
    qint64 recordCount_ = 0;
    QByteArray records_;
};

} // namespace zorvex
