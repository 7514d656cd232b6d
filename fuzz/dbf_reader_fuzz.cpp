// libFuzzer target: any bytes as a dBase table. The reader must refuse what it cannot read
// with a DbfError, never crash or read outside the file. Needs only the reader, its code
// pages, Value and Qt Core: clang++ -fsanitize=fuzzer,address src/dbase/DbfReader.cpp
// src/dbase/DbfCodePage.cpp src/data/Value.cpp fuzz/dbf_reader_fuzz.cpp (Qt6Core flags).
#include "dbase/DbfError.h"
#include "dbase/DbfReader.h"

#include <cstddef>
#include <cstdint>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    try {
        const zorvex::DbfReader table(QByteArray(reinterpret_cast<const char*>(data), qsizetype(size)),
                                      QStringLiteral("fuzz.dbf"));
        const qint64 records = qMin<qint64>(table.recordCount(), 256);
        for (qint64 r = 0; r < records; ++r) {
            if (table.isDeleted(r)) continue;
            for (int f = 0; f < int(table.fields().size()); ++f) (void)table.value(r, f).toString();
        }
    } catch (const zorvex::DbfError&) {
    }
    return 0;
}
