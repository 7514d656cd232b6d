// libFuzzer target: any bytes as a dBase table. The reader must refuse what it cannot read
// with a DbfError, never crash or read outside the file. The same bytes are read twice: held
// in memory, and from a file on disk a few records at a time, as the import reads a league
// folder; both must say the same, value for value and error for error. Needs the reader, its
// code pages, the regular-file check, Value and Qt Core: clang++ -fsanitize=fuzzer,address
// src/dbase/DbfReader.cpp src/dbase/DbfCodePage.cpp src/data/RegularFile.cpp
// src/data/Value.cpp fuzz/dbf_reader_fuzz.cpp (Qt6Core flags).
#include "dbase/DbfError.h"
#include "dbase/DbfReader.h"

#include <QDir>
#include <QString>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <unistd.h>

namespace {

// Everything a read of the table gives, in order, as text: values, deletion marks, the error
// that stopped it.
QString readAll(const zorvex::DbfReader& table)
{
    QString seen = QStringLiteral("%1 records, %2 fields\n").arg(table.recordCount()).arg(table.fields().size());
    try {
        const qint64 records = qMin<qint64>(table.recordCount(), 256);
        for (qint64 r = 0; r < records; ++r) {
            if (table.isDeleted(r)) {
                seen += QStringLiteral("deleted\n");
                continue;
            }
            for (int f = 0; f < int(table.fields().size()); ++f) {
                const zorvex::Value v = table.value(r, f);
                seen += QString::number(int(v.kind())) + QLatin1Char(':') + v.toString() + QLatin1Char('|');
            }
            seen += QLatin1Char('\n');
        }
        // The last record, out of order: another window of the file.
        if (records > 1 && !table.isDeleted(records - 1)) seen += table.value(records - 1, 0).toString();
    } catch (const zorvex::DbfError& e) {
        seen += QStringLiteral("error: ") + QString::fromStdString(e.what());
    }
    return seen;
}

const QString& scratchFile()
{
    // In memory where the system has a place for it: millions of small writes.
    static const QString folder = QDir(QStringLiteral("/dev/shm")).exists() ? QStringLiteral("/dev/shm") : QDir::tempPath();
    static const QString path = QDir(folder).filePath(QStringLiteral("dbf_reader_fuzz.%1.dbf").arg(::getpid()));
    return path;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const QString& path = scratchFile();
    QString inMemory, onDisk;
    try {
        const zorvex::DbfReader table(QByteArray(reinterpret_cast<const char*>(data), qsizetype(size)), path);
        inMemory = readAll(table);
    } catch (const zorvex::DbfError& e) {
        inMemory = QStringLiteral("refused: ") + QString::fromStdString(e.what());
    }
    std::FILE* file = std::fopen(path.toLocal8Bit().constData(), "wb");
    if (!file || std::fwrite(data, 1, size, file) != size || std::fclose(file) != 0) std::abort();
    try {
        // Windows of 64 bytes: most records come in a read of their own.
        const zorvex::DbfReader table = zorvex::DbfReader::fromFile(path, 64);
        onDisk = readAll(table);
    } catch (const zorvex::DbfError& e) {
        onDisk = QStringLiteral("refused: ") + QString::fromStdString(e.what());
    }
    ::unlink(path.toLocal8Bit().constData());
    if (inMemory != onDisk) {
        std::fprintf(stderr, "in memory:\n%s\non disk:\n%s\n", qPrintable(inMemory.left(2000)), qPrintable(onDisk.left(2000)));
        std::abort();
    }
    return 0;
}
