#pragma once

#include "data/Value.h"
#include "dbase/DbfCodePage.h"
#include "dbase/DbfField.h"

#include <QByteArray>
#include <QCoreApplication>
#include <QString>
#include <memory>
#include <vector>

class QFile;

namespace zorvex {

// Reads a dBase III/IV table (and the Visual FoxPro variant, for its I fields): the header,
// the field descriptors and the records with their deletion marks. Field types C, N, F, D, L
// and I; texts in the code page of the language byte. The header is checked against the file
// when the table is opened, so that a truncated file, a record count the size does not bear
// out or an unknown field type is refused before anything is read from it.
//
// A table on disk must be a regular file of at most kMaxFileBytes; only its header is read
// when it is opened, its records a window at a time as they are asked for, so that reading
// never holds more than a small part of the file.
class DbfReader {
    Q_DECLARE_TR_FUNCTIONS(DbfReader)
public:
    // dBase keeps a table in at most 2 GB.
    static constexpr qint64 kMaxFileBytes = qint64(2) * 1024 * 1024 * 1024;
    // Records are read from disk in windows of about this size (at least one record).
    static constexpr qint64 kWindowBytes = 256 * 1024;

    // Opens a table on disk and reads its header; throws DbfError naming it when it is no
    // regular file of a sane size, cannot be read or is not sound. windowBytes: how much of
    // the records is read at a time (at least one record).
    static DbfReader fromFile(const QString& path, qint64 windowBytes = kWindowBytes);
    // A table held in memory; `name` names it in errors.
    DbfReader(QByteArray bytes, QString name);
    DbfReader(DbfReader&&) noexcept;
    DbfReader& operator=(DbfReader&&) noexcept;
    ~DbfReader();

    const QString& name() const { return name_; }
    // The fields in record order (the hidden null-flags field of Visual FoxPro left out).
    const std::vector<DbfField>& fields() const { return fields_; }
    qint64 recordCount() const { return recordCount_; }
    const DbfCodePage& codePage() const { return codePage_; }
    quint8 version() const { return version_; }

    // Records are counted from 0 here; errors name them from 1, as dBase does. A record of a
    // table on disk that can no longer be read (the file shrank, a read error, no memory for
    // its window) throws DbfError naming the file and the record.
    bool isDeleted(qint64 record) const;
    // The value of a field: text (trailing blanks dropped), integer, real, date or null for a
    // blank number, date or logical. Throws DbfError naming the file, record and field when
    // the bytes are not a value of the field's type.
    Value value(qint64 record, int field) const;

private:
    DbfReader(std::unique_ptr<QFile> file, qint64 size, QString name, qint64 windowBytes);
    void readHeader();
    // Makes the first `length` bytes of the file available in bytes_ (a table on disk).
    void loadHeader(int length);
    char byteAt(qint64 offset) const;
    void loadWindow(qint64 record) const;
    void readFields(int headerLength, bool foxPro);
    const char* recordBytes(qint64 record) const;
    [[noreturn]] void fail(const QString& message, qint64 record = 0) const;
    Value number(const DbfField& field, const char* bytes, qint64 record) const;
    Value date(const DbfField& field, const char* bytes, qint64 record) const;
    Value logical(const DbfField& field, const char* bytes, qint64 record) const;
    bool flaggedNull(const DbfField& field, const char* record) const;

    // In memory: the whole table. On disk: the header; records come through the window.
    QByteArray bytes_;
    std::unique_ptr<QFile> file_;
    qint64 size_ = 0;
    mutable QByteArray window_;
    mutable qint64 windowFirst_ = 0;
    mutable qint64 windowRecords_ = 0;
    qint64 windowBytes_ = kWindowBytes;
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
