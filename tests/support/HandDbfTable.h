#pragma once

#include <QByteArray>
#include <cstring>
#include <vector>

namespace zorvex::testdbf {

// A dBase table put together byte by byte as the format describes it, without the program's
// own writer, so that the reader is checked against the format and not against itself.
struct HandTable {
    struct Field {
        const char* name;
        char type;
        int length;
        int decimals = 0;
        int flags = 0;
    };
    quint8 version = 0x03;
    quint8 codePage = 0xC9;
    std::vector<Field> fields;
    std::vector<QByteArray> records; // each with its deletion mark
    int backlink = 0;                // bytes between the field list and the records (Visual FoxPro: 263)

    QByteArray bytes() const
    {
        int recordLength = 1;
        for (const Field& f : fields) recordLength += f.length;
        const int headerLength = 32 + 32 * int(fields.size()) + 1 + backlink;
        QByteArray out(32, '\0');
        out[0] = char(version);
        out[1] = char(124);
        out[2] = 5;
        out[3] = 17;
        for (int i = 0; i < 4; ++i) out[4 + i] = char((records.size() >> (8 * i)) & 0xFF);
        out[8] = char(headerLength & 0xFF);
        out[9] = char(headerLength >> 8);
        out[10] = char(recordLength & 0xFF);
        out[11] = char(recordLength >> 8);
        out[29] = char(codePage);
        for (const Field& f : fields) {
            QByteArray d(32, '\0');
            d.replace(0, int(strlen(f.name)), f.name);
            d[11] = f.type;
            d[16] = char(f.length);
            d[17] = char(f.decimals);
            d[18] = char(f.flags);
            out += d;
        }
        out += char(0x0D);
        out += QByteArray(backlink, '\0');
        for (const QByteArray& r : records) out += r;
        out += char(0x1A);
        return out;
    }
};

} // namespace zorvex::testdbf
