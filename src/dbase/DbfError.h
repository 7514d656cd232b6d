#pragma once

#include <QString>
#include <stdexcept>

namespace zorvex {

// A dBase table that cannot be read or written. Names the file and, where one record is at
// fault, that record (counted from 1, as dBase counts them).
class DbfError : public std::runtime_error {
public:
    DbfError(const QString& file, const QString& message, qint64 record = 0)
        : std::runtime_error(describe(file, message, record).toStdString()), file_(file), message_(message),
          record_(record) {}

    const QString& file() const { return file_; }
    const QString& message() const { return message_; }
    // 0 when the fault is not in one record.
    qint64 record() const { return record_; }

    static QString describe(const QString& file, const QString& message, qint64 record)
    {
        return record > 0 ? QStringLiteral("%1: record %2: %3").arg(file).arg(record).arg(message)
                          : QStringLiteral("%1: %2").arg(file, message);
    }

private:
    QString file_;
    QString message_;
    qint64 record_;
};

} // namespace zorvex
