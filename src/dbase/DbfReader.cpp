/*
 * Parses a dBase table and decodes its records into Values, either from a whole table held in
 * memory or from a QFile of which only the header is read. Both constructors run readHeader, which
 * checks the version byte and the code page mark, reads the header length, and then has readFields
 * walk the 32-byte field descriptors to lay out each field's offset. It then checks the header's
 * record count against the file size. value and isDeleted go through recordBytes, which on disk
 * reloads a window of records whenever the asked record lies outside it. Every error goes through
 * fail, which throws DbfError naming the table and, when given, a record counted from 1.
 */
#include "dbase/DbfReader.h"

#include "data/RegularFile.h"
#include "dbase/DbfError.h"

#include <QFile>
#include <QSet>
#include <algorithm>
#include <charconv>
#include <cstring>

namespace zorvex {

namespace {

// The main header and each field descriptor take 32 bytes. 0x0D ends the descriptor list, and 0x1A
// is the optional byte after the last record.
constexpr int kHeaderSize = 32;
constexpr int kDescriptorSize = 32;
constexpr char kFieldsEnd = 0x0D;
constexpr char kFileEnd = 0x1A;

// Builds the value from the highest byte down, so the two bytes 0x10 0x27 give 0x2710 = 10000.
quint32 littleEndian(const char* p, int size)
{
    quint32 v = 0;
    for (int i = size - 1; i >= 0; --i) v = (v << 8) | static_cast<unsigned char>(p[i]);
    return v;
}

// Only these versions get the hidden null-flags field ('0') and the nullable flag read in
// readFields.
bool isVisualFoxPro(quint8 version) { return version == 0x30 || version == 0x31 || version == 0x32; }

bool isReadableVersion(quint8 version)
{
    switch (version) {
    case 0x02: // FoxBASE
    case 0x03: // dBase III and IV without memo
    case 0x43: // dBase IV SQL table
    case 0x63: // dBase IV SQL system table
    case 0x83: // dBase III with memo
    case 0x8B: // dBase IV with memo
    case 0xCB: // dBase IV SQL table with memo
    case 0xF5: // FoxPro 2 with memo
    case 0xFB: // FoxBASE with memo
        return true;
    default:
        return isVisualFoxPro(version);
    }
}

// A field name as dBase allows it: a letter, then letters, digits and underscores.
bool isFieldName(const QByteArray& name)
{
    // A name longer than 10 is refused; a descriptor with no zero in its 11 name bytes yields 11
    // characters and fails here.
    if (name.isEmpty() || name.size() > 10) return false;
    for (qsizetype i = 0; i < name.size(); ++i) {
        const char c = name.at(i);
        const bool letter = (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z');
        // Digits and underscores count only after the first character, so "1ST" fails and "ST_1"
        // passes.
        const bool ok = letter || (i > 0 && ((c >= '0' && c <= '9') || c == '_'));
        if (!ok) return false;
    }
    return true;
}

// The field bytes for a message: printable ASCII as it is, anything else as \xNN.
QString shown(const char* bytes, int size)
{
    QString text;
    for (int i = 0; i < size; ++i) {
        const auto c = static_cast<unsigned char>(bytes[i]);
        // A carriage return shows as \x0d, so a bad byte can be seen in a message; trimmed drops
        // the blanks around it.
        text += (c >= 0x20 && c < 0x7F) ? QString(QChar(c)) : QStringLiteral("\\x%1").arg(c, 2, 16, QLatin1Char('0'));
    }
    return text.trimmed();
}

// Padding can be either spaces or zero bytes, and both count as blank.
bool isBlank(char c) { return c == ' ' || c == '\0'; }

} // namespace

// The size is taken once here, and every header check uses it; a file that shrinks later is caught
// only when loadWindow reads short.
DbfReader DbfReader::fromFile(const QString& path, qint64 windowBytes)
{
    try {
        auto file = std::make_unique<QFile>();
        QString why;
        if (!RegularFile::open(*file, path, kMaxFileBytes, &why)) throw DbfError(path, why);
        const qint64 size = file->size();
        return DbfReader(std::move(file), size, path, windowBytes);
    } catch (const std::bad_alloc&) {
        throw DbfError(path, tr("there is not enough memory to read it"));
    }
}

// In memory the whole table is bytes_, so loadHeader returns at once and records are addressed
// directly.
DbfReader::DbfReader(QByteArray bytes, QString name) : bytes_(std::move(bytes)), size_(bytes_.size()), name_(std::move(name))
{
    readHeader();
}

// bytes_ starts empty here; readHeader fills it with the header only.
DbfReader::DbfReader(std::unique_ptr<QFile> file, qint64 size, QString name, qint64 windowBytes)
    : file_(std::move(file)), size_(size), windowBytes_(windowBytes), name_(std::move(name))
{
    readHeader();
}

DbfReader::DbfReader(DbfReader&&) noexcept = default;
DbfReader& DbfReader::operator=(DbfReader&&) noexcept = default;
DbfReader::~DbfReader() = default;

// Record 0 names no record; callers pass the 0-based record plus 1.
void DbfReader::fail(const QString& message, qint64 record) const { throw DbfError(name_, message, record); }

void DbfReader::loadHeader(int length)
{
    // The second call, with the full header length, reads again from offset 0 and replaces the 32
    // bytes loaded first, so pointers taken into bytes_ before it are no longer valid.
    if (!file_ || bytes_.size() >= length) return;
    if (!file_->seek(0)) fail(tr("cannot be read: %1").arg(file_->errorString()));
    bytes_ = file_->read(length);
    if (bytes_.size() != length) fail(tr("cannot be read: its header ends early (%1)").arg(file_->errorString()));
}

char DbfReader::byteAt(qint64 offset) const
{
    if (!file_) return bytes_.at(offset);
    char byte = 0;
    if (!file_->seek(offset) || !file_->getChar(&byte)) fail(tr("cannot be read: %1").arg(file_->errorString()));
    return byte;
}

void DbfReader::readHeader()
{
    const qint64 size = size_;
    // With fewer than 32 bytes there is no header to read.
    if (size < kHeaderSize) fail(tr("too short for a dBase table (%1 bytes)").arg(size));
    loadHeader(kHeaderSize);
    const char* header = bytes_.constData();
    version_ = static_cast<quint8>(header[0]);
    // dBase 7 tables are refused with a hint rather than with the generic version message.
    if (version_ == 0x04 || version_ == 0x8C)
        fail(tr("is a dBase 7 table; save it as a dBase III or IV table first"));
    if (!isReadableVersion(version_))
        fail(tr("is not a dBase III/IV table (version byte 0x%1)").arg(version_, 2, 16, QLatin1Char('0')));
    // Header layout: the record count as 4 bytes at offset 4, the header length as 2 at 8, the
    // record length as 2 at 10, and the code page mark at 29.
    recordCount_ = littleEndian(header + 4, 4);
    const int headerLength = int(littleEndian(header + 8, 2));
    recordLength_ = int(littleEndian(header + 10, 2));
    const auto mark = static_cast<quint8>(header[29]);
    const std::optional<DbfCodePage> codePage = DbfCodePage::fromMark(mark);
    if (!codePage)
        fail(tr("has the code page mark 0x%1, which this program does not read (it reads Windows-1251, "
                "CP866 and Windows-1252)")
                 .arg(mark, 2, 16, QLatin1Char('0')));
    codePage_ = *codePage;
    // The header must be longer than 32 bytes, because it needs at least the end mark, and it
    // cannot be longer than the file.
    if (headerLength <= kHeaderSize || headerLength > size)
        fail(tr("header length %1 does not fit a file of %2 bytes").arg(headerLength).arg(size));
    headerLength_ = headerLength;
    loadHeader(headerLength);
    // readFields takes its own pointer into bytes_, because loadHeader just replaced the buffer
    // that header pointed into.
    readFields(headerLength, isVisualFoxPro(version_));

    // The size the header gives, against the file's, before any record is read.
    const qint64 expected = headerLength_ + recordCount_ * recordLength_;
    if (size < expected) {
        // A 570-byte file gives (570 - 97) / 50 = 9 whole records, so the message says it ends
        // inside record 10.
        const qint64 whole = (size - headerLength_) / recordLength_;
        fail(tr("the file is truncated: the header counts %1 records, but it ends inside record %2")
                 .arg(recordCount_)
                 .arg(whole + 1));
    }
    // One extra byte is allowed only when it is 0x1A. In the example above, 598 bytes ending in
    // 0x1A pass, while 599 bytes are refused with room for (599 - 97) / 50 = 10.04 records.
    const qint64 extra = size - expected;
    if (extra > 1 || (extra == 1 && byteAt(expected) != kFileEnd))
        fail(tr("the header counts %1 records, but the file size (%2 bytes) makes room for %3")
                 .arg(recordCount_)
                 .arg(size)
                 .arg(double(size - headerLength_) / recordLength_, 0, 'g', 12));
}

void DbfReader::readFields(int headerLength, bool foxPro)
{
    const char* header = bytes_.constData();
    int at = kHeaderSize;
    // Field offsets start at 1 because byte 0 of each record is the deletion mark.
    int offset = 1;
    int nullBits = 0;
    QSet<QByteArray> seen;
    while (true) {
        if (at >= headerLength) fail(tr("the field list has no end mark inside the header"));
        // The end mark is looked for before the room for a descriptor is checked, so a header that
        // ends right after the mark is accepted.
        if (header[at] == kFieldsEnd) break;
        if (at + kDescriptorSize > headerLength) fail(tr("the field list runs past the header"));
        const char* d = header + at;
        const int number = int(fields_.size()) + 1;
        DbfField field;
        // The name runs to the first zero byte, at most 11 bytes.
        field.name = QByteArray(d, int(strnlen(d, 11)));
        field.type = d[11];
        field.length = static_cast<unsigned char>(d[16]);
        field.decimals = static_cast<unsigned char>(d[17]);
        field.offset = offset;
        const auto flags = static_cast<unsigned char>(d[18]);
        at += kDescriptorSize;
        if (field.type == 'C') { // Clipper and FoxPro keep the high byte of a long text's length in the decimals
            // A length byte of 44 with a decimals byte of 1 gives 44 + 256 = 300 characters.
            field.length += field.decimals * 256;
            field.decimals = 0;
        }
        offset += field.length;
        // The null-flags field still moves the offset of the fields after it, but it is kept out
        // of fields_ and skips the name and type checks.
        if (foxPro && field.type == '0') { // the hidden null flags of Visual FoxPro
            nullFlagsOffset_ = field.offset;
            nullFlagsLength_ = field.length;
            continue;
        }
        if (!isFieldName(field.name))
            fail(tr("field %1 has no valid name (\"%2\")").arg(number).arg(shown(d, 11)));
        const QString name = field.displayName();
        // Names are compared in upper case, so "Name" and "NAME" count as the same field.
        if (seen.contains(field.name.toUpper())) fail(tr("field %1 appears twice").arg(name));
        seen.insert(field.name.toUpper());
        auto bad = [&](const QString& what) {
            fail(tr("field %1 (type %2) %3").arg(name, QString(QChar::fromLatin1(field.type)), what));
        };
        switch (field.type) {
        case 'C':
            if (field.length < 1) bad(tr("has no length"));
            break;
        case 'N':
        case 'F':
            // N and F fields hold 1 to 32 characters, with fewer decimals than characters: length
            // 5 with 5 decimals is refused, while length 1 with 0 decimals passes.
            if (field.length < 1 || field.length > 32) bad(tr("has the length %1").arg(field.length));
            if (field.decimals >= field.length && field.decimals > 0)
                bad(tr("has %1 decimals in %2 characters").arg(field.decimals).arg(field.length));
            break;
        case 'D':
            if (field.length != 8) bad(tr("has the length %1 instead of 8").arg(field.length));
            break;
        case 'L':
            if (field.length != 1) bad(tr("has the length %1 instead of 1").arg(field.length));
            break;
        case 'I':
            if (field.length != 4) bad(tr("has the length %1 instead of 4").arg(field.length));
            break;
        default:
            fail(tr("field %1 has the type '%2', which this program does not read (it reads C, N, F, D, "
                                "L and I)")
                     .arg(name, shown(&field.type, 1)));
        }
        // Nullable fields get bit numbers 0, 1, 2 and so on in field order, only in Visual FoxPro
        // tables.
        if (foxPro && (flags & 0x02)) field.nullBit = nullBits++;
        fields_.push_back(field);
    }
    if (fields_.empty()) fail(tr("has no fields"));
    // The deletion byte plus all field lengths must equal the header's record length.
    if (offset != recordLength_)
        fail(tr("the header gives records of %1 bytes, but the fields take %2").arg(recordLength_).arg(offset));
    // For example, 9 nullable fields need 2 bytes of flags, so a one-byte flags field is refused.
    if (nullBits > nullFlagsLength_ * 8) fail(tr("has nullable fields but no room for their null flags"));
}

const char* DbfReader::recordBytes(qint64 record) const
{
    // Callers pass 0 to recordCount() - 1. In memory the record is addressed straight in bytes_.
    if (!file_) return bytes_.constData() + headerLength_ + record * recordLength_;
    // A miss loads a window that starts at the asked record, so reading forward loads each part of
    // the file once.
    if (record < windowFirst_ || record >= windowFirst_ + windowRecords_) loadWindow(record);
    return window_.constData() + (record - windowFirst_) * recordLength_;
}

void DbfReader::loadWindow(qint64 record) const
{
    // Cleared first, so that a failure below leaves no window that claims records it does not
    // hold.
    windowRecords_ = 0;
    // With a 256 KiB window and 100-byte records this gives 2621 records, capped by the records
    // left; a record wider than the window still gets a window of 1.
    const qint64 count = qMin(qMax<qint64>(1, windowBytes_ / recordLength_), recordCount_ - record);
    const qint64 bytes = count * recordLength_;
    try {
        window_.resize(bytes);
    } catch (const std::bad_alloc&) {
        // The buffer is emptied so that no half-sized window stays behind.
        window_ = QByteArray();
        fail(tr("there is not enough memory to read it"), record + 1);
    }
    if (!file_->seek(headerLength_ + record * recordLength_)) fail(tr("cannot be read: %1").arg(file_->errorString()), record + 1);
    const qint64 got = file_->read(window_.data(), bytes);
    if (got < 0) fail(tr("cannot be read: %1").arg(file_->errorString()), record + 1);
    if (got < bytes) {
        // This finds where the file now ends. For example, 1000 bytes with a 97-byte header and
        // 50-byte records give 903 / 50 + 1 = record 19.
        const qint64 endsInside = qMax<qint64>(0, file_->size() - headerLength_) / recordLength_ + 1;
        // The record named is the first one that the read did not fully return.
        fail(tr("the file ends inside record %1: it was shortened while it was read").arg(endsInside),
             record + got / recordLength_ + 1);
    }
    windowFirst_ = record;
    windowRecords_ = count;
}

bool DbfReader::isDeleted(qint64 record) const
{
    const char mark = recordBytes(record)[0];
    // Only a blank or * is taken as a deletion mark; any other byte is refused rather than
    // guessed.
    if (mark == ' ') return false;
    if (mark == '*') return true;
    fail(tr("the deletion mark is \"%1\" instead of a blank or *").arg(shown(&mark, 1)), record + 1);
}

bool DbfReader::flaggedNull(const DbfField& field, const char* record) const
{
    // Bit n sits in byte n / 8 of the flags field, lowest bit first, so nullBit 10 is bit 2 of
    // byte 1.
    const auto byte = static_cast<unsigned char>(record[nullFlagsOffset_ + field.nullBit / 8]);
    return (byte >> (field.nullBit % 8)) & 1;
}

Value DbfReader::value(qint64 record, int index) const
{
    const DbfField& field = fields_[size_t(index)];
    const char* rec = recordBytes(record);
    if (field.nullBit >= 0 && flaggedNull(field, rec)) return {};
    const char* bytes = rec + field.offset;
    switch (field.type) {
    case 'C': {
        int size = field.length;
        while (size > 0 && isBlank(bytes[size - 1])) --size;
        return codePage_.decode(bytes, size);
    }
    case 'N':
    case 'F': return number(field, bytes, record);
    case 'D': return date(field, bytes, record);
    case 'L': return logical(field, bytes, record);
    // The four little-endian bytes are read as a signed value, so FF FF FF FF gives -1.
    default: return std::int64_t(qint32(littleEndian(bytes, 4))); // I
    }
}

Value DbfReader::number(const DbfField& field, const char* bytes, qint64 record) const
{
    const char* begin = bytes;
    const char* end = bytes + field.length;
    while (begin < end && isBlank(*begin)) ++begin;
    while (end > begin && isBlank(end[-1])) --end;
    // A field of blanks only is null, not zero.
    if (begin == end) return {};
    const char* digits = (*begin == '+') ? begin + 1 : begin;
    // A '-' counts only as the first character, so "+-5" fails. digits keeps the '-' for
    // from_chars, while first skips it for the check below.
    const char* first = (digits < end && *digits == '-' && digits == begin) ? digits + 1 : digits;
    // A digit or a point must open the number: no second sign, no "inf" or "nan".
    if (first < end && ((*first >= '0' && *first <= '9') || *first == '.')) {
        // Without a point or exponent an integer is tried first. A value past the int64 range,
        // such as twenty digits, fails there and falls through to a double.
        if (std::find_if(first, end, [](char c) { return c == '.' || c == 'e' || c == 'E'; }) == end) {
            std::int64_t whole = 0;
            const auto [ptr, ec] = std::from_chars(digits, end, whole);
            if (ec == std::errc() && ptr == end) return whole;
        }
        double real = 0;
        const auto [ptr, ec] = std::from_chars(digits, end, real);
        // The whole field must parse, so "12abc" is refused instead of read as 12.
        if (ec == std::errc() && ptr == end) return real;
    }
    fail(tr("field %1 holds \"%2\", which is not a number").arg(field.displayName(), shown(bytes, field.length)),
         record + 1);
}

Value DbfReader::date(const DbfField& field, const char* bytes, qint64 record) const
{
    // Eight blanks or zeros, such as "00000000", mean no date.
    if (std::all_of(bytes, bytes + 8, [](char c) { return isBlank(c) || c == '0'; })) return {};
    int parts[3] = {0, 0, 0};
    const int widths[3] = {4, 2, 2};
    const char* p = bytes;
    bool digits = true;
    // Reads the digits as yyyy, mm and dd, with widths 4, 2 and 2.
    for (int i = 0; i < 3; ++i)
        for (int k = 0; k < widths[i]; ++k, ++p) {
            digits = digits && *p >= '0' && *p <= '9';
            parts[i] = parts[i] * 10 + (*p - '0');
        }
    // A non-digit or a day that does not exist, such as February 30, leaves d invalid and is
    // refused.
    const QDate d = digits ? QDate(parts[0], parts[1], parts[2]) : QDate();
    if (!d.isValid())
        fail(tr("field %1 holds \"%2\", which is not a date yyyymmdd").arg(field.displayName(), shown(bytes, 8)),
             record + 1);
    return d;
}

Value DbfReader::logical(const DbfField& field, const char* bytes, qint64 record) const
{
    switch (bytes[0]) {
    // T, t, Y and y give 1; F, f, N and n give 0; a blank, ? or zero byte gives null.
    case 'T': case 't': case 'Y': case 'y': return 1;
    case 'F': case 'f': case 'N': case 'n': return 0;
    case ' ': case '?': case '\0': return {};
    default:
        fail(tr("field %1 holds \"%2\", which is not a logical value").arg(field.displayName(), shown(bytes, 1)),
             record + 1);
    }
}

} // namespace zorvex
