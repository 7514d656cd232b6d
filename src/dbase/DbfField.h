#pragma once

#include <QByteArray>
#include <QString>

namespace zorvex {

// One field of a dBase table: its descriptor, and where its bytes sit in a record.
struct DbfField {
    QByteArray name;    // ASCII, as stored (at most 10 characters)
    char type = 'C';    // C text, N and F numbers as text, D date yyyymmdd, L logical, I 32-bit integer
    int length = 0;     // bytes in a record
    int decimals = 0;
    int offset = 0;     // from the start of the record; byte 0 is the deletion mark
    int nullBit = -1;   // bit in the null flags of a Visual FoxPro table; -1 when the field cannot be null

    QString displayName() const { return QString::fromLatin1(name); }
    // The column type a table made for this field declares: INTEGER, REAL, TEXT or DATE.
    QString sqlType() const
    {
        switch (type) {
        case 'N': return decimals > 0 ? QStringLiteral("REAL") : QStringLiteral("INTEGER");
        case 'F': return QStringLiteral("REAL");
        case 'D': return QStringLiteral("DATE");
        case 'L':
        case 'I': return QStringLiteral("INTEGER");
        default: return QStringLiteral("TEXT");
        }
    }
};

} // namespace zorvex
