#pragma once

#include "data/Value.h"
#include "dbase/DbfCodePage.h"
#include "dbase/DbfField.h"

#include <QByteArray>
#include <QString>
#include <vector>

namespace zorvex {

// Reads a dBase III/IV table (and the Visual FoxPro variant, for its I fields): the header,
// the field descriptors and the records with their deletion marks. Field types C, N, F, D, L
// and I; texts in the code page of the language byte. The header is checked against the file
// when the table is opened, so that a truncated file, a record count the size does not bear
// out or an unknown field type is refused before anything is read from it.
class DbfReader {
public:
    // Reads the whole file; throws DbfError naming it when it cannot be read or is not sound.
    static DbfReader fromFile(const QString& path);
    // A table held in memory; `name` names it in errors.
    DbfReader(QByteArray bytes, QString name);

    const QString& name() const { return name_; }
    // The fields in record order (the hidden null-flags field of Visual FoxPro left out).
    const std::vector<DbfField>& fields() const { return fields_; }
    qint64 recordCount() const { return recordCount_; }
    const DbfCodePage& codePage() const { return codePage_; }
    quint8 version() const { return version_; }

    // Records are counted from 0 here; errors name them from 1, as dBase does.
    bool isDeleted(qint64 record) const;
    // The value of a field: text (trailing blanks dropped), integer, real, date or null for a
    // blank number, date or logical. Throws DbfError naming the file, record and field when
    // the bytes are not a value of the field's type.
    Value value(qint64 record, int field) const;

private:
    void readHeader();
    void readFields(int headerLength, bool foxPro);
    const char* recordBytes(qint64 record) const;
    [[noreturn]] void fail(const QString& message, qint64 record = 0) const;
    Value number(const DbfField& field, const char* bytes, qint64 record) const;
    Value date(const DbfField& field, const char* bytes, qint64 record) const;
    Value logical(const DbfField& field, const char* bytes, qint64 record) const;
    bool flaggedNull(const DbfField& field, const char* record) const;

    QByteArray bytes_;
    QString name_;
    std::vector<DbfField> fields_;
    DbfCodePage codePage_ = DbfCodePage::windows1251();
    quint8 version_ = 0;
    qint64 recordCount_ = 0;
    int headerLength_ = 0;
    int recordLength_ = 0;
    int nullFlagsOffset_ = -1; // the null-flags field of a Visual FoxPro table, when it has one
    int nullFlagsLength_ = 0;
};

} // namespace zorvex
