/*
 * Guards the reading of files from outside. problem() looks at the path with stat(), without
 * opening it. open() checks the same way, then opens without blocking, repeats the kind and size
 * check on the opened descriptor with fstat(), restores blocking mode and hands the descriptor to
 * QFile, which closes it from then on. Every reason is a translated tail of a sentence that begins
 * with the file's name.
 */
#include "data/RegularFile.h"

#include <QFile>
#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace zorvex {

namespace {

// The system's text for the error number, decoded from the local 8-bit encoding.
QString systemMessage(int error) { return QString::fromLocal8Bit(std::strerror(error)); }

// The kind of a file that stat() described, and its size against the bound.
QString kindProblem(const struct stat& info, qint64 maxBytes)
{
    if (S_ISREG(info.st_mode)) {
        // Only a regular file's size is compared. With maxBytes at 1 MB, a file of 2000000 bytes
        // gives "is 2000000 bytes, more than the 1 MB such a file may have".
        if (qint64(info.st_size) > maxBytes)
            return RegularFile::tr("is %1 bytes, more than the %2 such a file may have")
                .arg(qint64(info.st_size))
                .arg(RegularFile::sizeText(maxBytes));
        return {};
    }
    if (S_ISDIR(info.st_mode)) return RegularFile::tr("is a folder, not a file");
    if (S_ISFIFO(info.st_mode)) return RegularFile::tr("is a FIFO (named pipe), not a regular file");
    if (S_ISCHR(info.st_mode)) return RegularFile::tr("is a character device, not a regular file");
    if (S_ISBLK(info.st_mode)) return RegularFile::tr("is a block device, not a regular file");
    if (S_ISSOCK(info.st_mode)) return RegularFile::tr("is a socket, not a regular file");
    return RegularFile::tr("is not a regular file");
}

} // namespace

QString RegularFile::problem(const QString& path, qint64 maxBytes)
{
    const QByteArray native = QFile::encodeName(path);
    struct stat info {};
    // stat() follows symbolic links, so a link to a regular file is judged as that file.
    if (::stat(native.constData(), &info) != 0) {
        const int error = errno;
        struct stat link {};
        if (error == ELOOP) return tr("is a loop of symbolic links");
        // stat() reports a missing file while lstat() finds a link at the path, so the link points
        // at nothing.
        if (error == ENOENT && ::lstat(native.constData(), &link) == 0 && S_ISLNK(link.st_mode))
            return tr("is a symbolic link to a file that does not exist");
        if (error == ENOENT) return tr("does not exist");
        // Any other error, such as a folder on the path that may not be searched, comes back with
        // the system's own text.
        return tr("cannot be read: %1").arg(systemMessage(error));
    }
    return kindProblem(info, maxBytes);
}

bool RegularFile::open(QFile& file, const QString& path, qint64 maxBytes, QString* why)
{
    auto refuse = [why](const QString& reason) {
        if (why) *why = reason;
        return false;
    };
    // A path that already fails the check is never opened.
    if (const QString reason = problem(path, maxBytes); !reason.isEmpty()) return refuse(reason);
    // Without waiting: the path may have become a FIFO since it was looked at.
    const int fd = ::open(QFile::encodeName(path).constData(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
    if (fd < 0) return refuse(tr("cannot be opened: %1").arg(systemMessage(errno)));
    struct stat info {};
    // If the path was replaced between stat() and open(), this check sees the file that was
    // actually opened.
    QString reason = ::fstat(fd, &info) == 0 ? kindProblem(info, maxBytes) : tr("cannot be read: %1").arg(systemMessage(errno));
    if (reason.isEmpty()) {
        const int flags = ::fcntl(fd, F_GETFL);
        // Blocking mode is restored so that QFile reads as usual. If the flags cannot be read or
        // set, the file counts as unreadable.
        if (flags < 0 || ::fcntl(fd, F_SETFL, flags & ~O_NONBLOCK) != 0) reason = tr("cannot be read: %1").arg(systemMessage(errno));
    }
    // With AutoCloseHandle, QFile closes the descriptor when the file is closed or destroyed.
    if (reason.isEmpty() && !file.open(fd, QIODevice::ReadOnly, QFileDevice::AutoCloseHandle))
        reason = tr("cannot be opened: %1").arg(file.errorString());
    if (!reason.isEmpty()) {
        // Once QFile has opened the descriptor it owns it. Otherwise the descriptor would stay
        // open, so it is closed here.
        if (!file.isOpen()) ::close(fd);
        return refuse(reason);
    }
    return true;
}

QString RegularFile::sizeText(qint64 bytes)
{
    constexpr qint64 kMB = 1024 * 1024;
    constexpr qint64 kGB = 1024 * kMB;
    // Only exact multiples get a larger unit: 1536 MB of bytes is not a whole number of GB, so it
    // reads "1536 MB", and 1000000 reads "1000000 bytes".
    if (bytes >= kGB && bytes % kGB == 0) return tr("%1 GB").arg(bytes / kGB);
    if (bytes >= kMB && bytes % kMB == 0) return tr("%1 MB").arg(bytes / kMB);
    return tr("%1 bytes").arg(bytes);
}

} // namespace zorvex
