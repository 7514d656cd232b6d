/*
 * Builds a dBase III table (version 0x03) in memory and writes it out. The constructor lays out
 * each field at the running record length and clears its null bit, since written tables carry no
 * null flags. Each append checks and encodes one row of Values into records_ as fixed-width bytes.
 * bytes() then puts the header and descriptors in front of those records and the 0x1A end mark
 * after them. save writes that through QSaveFile, so the target is replaced only when the whole
 * content was written and committed.
 */
#include "dbase/DbfWriter.h"

#include "data/ShownValue.h"
#include "dbase/DbfError.h"

#include <QSaveFile>
#include <cstdint>
#include <cstring>

namespace zorvex {

namespace {

void putLittleEndian(char* out, quint32 value, int size)
{
    for (int i = 0; i < size; ++i) out[i] = char((value >> (8 * i)) & 0xFF);
}

} // namespace

DbfWriter::DbfWriter(QString name, std::vector<DbfField> fields, DbfCodePage codePage)
    : name_(std::move(name)), fields_(std::move(fields)), codePage_(codePage)
{
    // A table holds 1 to 255 fields.
    if (fields_.empty() || fields_.size() > 255) throw DbfError(name_, QStringLiteral("a table has 1 to 255 fields"));
    for (DbfField& field : fields_) {
        field.offset = recordLength_;
        field.nullBit = -1;
        recordLength_ += field.length;
    }
    // The header keeps the record length in two bytes.
    if (recordLength_ > 0xFFFF) throw DbfError(name_, QStringLiteral("a record of %1 bytes is too long").arg(recordLength_));
}

void DbfWriter::fail(const DbfField& field, const QString& message) const
{
    // recordCount_ + 1 is the record being appended, counted from 1 as the reader does.
    throw DbfError(name_, QStringLiteral("field %1: %2").arg(field.displayName(), message), recordCount_ + 1);
}

void DbfWriter::append(const std::vector<Value>& values)
{
    if (values.size() != fields_.size())
        throw DbfError(name_, QStringLiteral("%1 values for %2 fields").arg(values.size()).arg(fields_.size()),
                       recordCount_ + 1);
    const qsizetype start = records_.size();
    // The new record starts as blanks, so the deletion mark is a space and short texts are padded
    // with blanks.
    records_.resize(start + recordLength_, ' ');
    char* record = records_.data() + start;
    for (size_t i = 0; i < fields_.size(); ++i) {
        const DbfField& field = fields_[i];
        const Value& value = values[i];
        char* out = record + field.offset;
        // Null N, F, D and C fields stay blank, which the reader reads back as null, or as an
        // empty text for C.
        if (value.isNull()) {
            if (field.type == 'L') *out = '?';
            if (field.type == 'I') std::memset(out, 0, 4);
            continue;
        }
        switch (field.type) {
        case 'C': putText(field, value, out); break;
        case 'N':
        case 'F': putNumber(field, value, out); break;
        case 'D': putDate(field, value, out); break;
        // Any non-zero integer is written as true.
        case 'L': *out = value.toInt() != 0 ? 'T' : 'F'; break;
        case 'I': {
            if (!value.isInteger() || value.toInt() < INT32_MIN || value.toInt() > INT32_MAX)
                fail(field, QStringLiteral("%1 is not a 32-bit integer").arg(ShownValue::quoted(value.toString())));
            putLittleEndian(out, quint32(qint32(value.toInt())), 4);
            break;
        }
        default: fail(field, QStringLiteral("the type '%1' cannot be written").arg(QChar::fromLatin1(field.type)));
        }
    }
    ++recordCount_;
}

void DbfWriter::putText(const DbfField& field, const Value& value, char* out) const
{
    QByteArray encoded;
    QChar missing;
    const QString text = value.toString();
    // encoding fails on the first character the code page lacks, and missing names it.
    if (!codePage_.encode(text, encoded, &missing))
        fail(field, QStringLiteral("%1 holds the character %2 (U+%3), which %4 cannot hold")
                        .arg(ShownValue::quoted(text), missing,
                             QStringLiteral("%1").arg(missing.unicode(), 4, 16, QLatin1Char('0')).toUpper(), codePage_.name()));
    // The length is counted in encoded bytes, not in characters.
    if (encoded.size() > field.length)
        fail(field, QStringLiteral("%1 takes %2 bytes, more than the %3 of the field")
                        .arg(ShownValue::quoted(text), QString::number(encoded.size()), QString::number(field.length)));
    std::memcpy(out, encoded.constData(), size_t(encoded.size()));
}

void DbfWriter::putNumber(const DbfField& field, const Value& value, char* out) const
{
    QString text;
    // An integer with no decimals is written as it is. Anything else is fixed to the field's
    // decimals, so 3.14159 with 2 decimals becomes "3.14".
    if (value.isInteger() && field.decimals == 0) text = QString::number(value.toInt());
    else if (value.isNumber()) text = QString::number(value.toDouble(), 'f', field.decimals);
    else fail(field, QStringLiteral("%1 is not a number").arg(ShownValue::quoted(value.toString())));
    // For example, 123456 is refused for a field of 5 characters.
    if (text.size() > field.length)
        fail(field, QStringLiteral("%1 does not fit %2 characters").arg(text).arg(field.length));
    const QByteArray ascii = text.toLatin1();
    // Numbers are right-aligned: 42 in a field of 5 becomes "   42".
    std::memcpy(out + field.length - ascii.size(), ascii.constData(), size_t(ascii.size()));
}

void DbfWriter::putDate(const DbfField& field, const Value& value, char* out) const
{
    const QDate date = value.toDate();
    // Years 1 to 9999 keep yyyyMMdd at exactly the 8 bytes copied below.
    if (!date.isValid() || date.year() < 1 || date.year() > 9999)
        fail(field, QStringLiteral("%1 is not a date").arg(ShownValue::quoted(value.toString())));
    const QByteArray text = date.toString(QStringLiteral("yyyyMMdd")).toLatin1();
    std::memcpy(out, text.constData(), 8);
}

QByteArray DbfWriter::bytes(const QDate& lastUpdate) const
{
    // 32 header bytes, 32 per field and the end mark: 3 fields give 129.
    const int headerLength = 32 + 32 * int(fields_.size()) + 1;
    QByteArray file(headerLength, '\0');
    char* header = file.data();
    header[0] = 0x03;
    // The year is stored as years since 1900, clamped to one byte.
    header[1] = char(qBound(0, lastUpdate.year() - 1900, 255));
    header[2] = char(lastUpdate.month());
    header[3] = char(lastUpdate.day());
    putLittleEndian(header + 4, quint32(recordCount_), 4);
    putLittleEndian(header + 8, quint32(headerLength), 2);
    putLittleEndian(header + 10, quint32(recordLength_), 2);
    header[29] = char(codePage_.mark());
    char* descriptor = header + 32;
    for (const DbfField& field : fields_) {
        // Names are cut to 10 bytes; the rest of the descriptor stays zero from the zero-filled
        // header.
        std::memcpy(descriptor, field.name.constData(), size_t(qMin<qsizetype>(field.name.size(), 10)));
        descriptor[11] = field.type;
        // A long text keeps the high byte of its length where the decimals go.
        descriptor[16] = char(field.length & 0xFF);
        // As the reader expects, a C field keeps the high byte of its length in the decimals byte:
        // 300 is written as 44 and 1.
        descriptor[17] = char(field.type == 'C' ? field.length >> 8 : field.decimals);
        descriptor += 32;
    }
    header[headerLength - 1] = 0x0D;
    file.append(records_);
    file.append(char(0x1A));
    return file;
}

void DbfWriter::save(const QString& path, const QDate& lastUpdate) const
{
    // Until commit the data goes to a temporary file, so a failed write leaves any existing file
    // at path as it was.
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly)) throw DbfError(path, QStringLiteral("cannot be written: %1").arg(file.errorString()));
    const QByteArray content = bytes(lastUpdate);
    if (file.write(content) != content.size() || !file.commit())
        throw DbfError(path, QStringLiteral("cannot be written: %1").arg(file.errorString()));
}

} // namespace zorvex
