#pragma once

#include <QCoreApplication>
#include <QString>

class QFile;

namespace zorvex {

// A file that comes from outside the program (a table of a dBase folder, a theme's palette
// file) is read only when it is a regular file of bounded size: a FIFO would hold the reader
// for ever, a device such as /dev/zero never ends, a loop of symbolic links leads nowhere and a
// sparse file of gigabytes costs as much memory as it claims. A symbolic link to a regular file
// is followed.
class RegularFile {
    Q_DECLARE_TR_FUNCTIONS(RegularFile)
public:
    // Why path is not a regular file of at most maxBytes, as the rest of a sentence that starts
    // with the file's name ("is a FIFO (named pipe), not a regular file"); empty when it is one.
    // Looks at the file without opening it.
    static QString problem(const QString& path, qint64 maxBytes);

    // Opens path for reading when it is a regular file of at most maxBytes. The kind and the
    // size are checked again on the opened file, so that what was checked is what is read, and
    // opening never waits on a FIFO. False, with the reason as problem() gives it in *why, when
    // it is not one or cannot be opened.
    static bool open(QFile& file, const QString& path, qint64 maxBytes, QString* why);

    // A size for a message: "512 bytes", "1 MB", "2 GB".
    static QString sizeText(qint64 bytes);
};

} // namespace zorvex
