#include "base/boundedfile.h"

#include <QFile>
#include <QFileInfo>

#ifdef Q_OS_UNIX
#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#endif

using namespace Qt::StringLiterals;

namespace BoundedFile {

namespace {

// Reads what the handle holds, expecting about expected bytes (its size when it was measured)
// and never taking more than limit + 1: one byte more than allowed shows a file that grew past
// the limit while it was read.
Result ReadOpened(QFile &file, qint64 expected, qint64 limit)
{
    Result result;
    QByteArray bytes(qMin(expected, limit) + 1, Qt::Uninitialized);
    qint64 got = 0;
    for (;;) {
        if (got == bytes.size()) {
            if (got > limit)
                break;
            bytes.resize(qMin(2 * got, limit + 1));
        }
        const qint64 read = file.read(bytes.data() + got, bytes.size() - got);
        if (read < 0) {
            result.outcome = Outcome::Unreadable;
            result.reason = file.errorString();
            return result;
        }
        if (read == 0)
            break;
        got += read;
    }
    if (got > limit) {
        result.outcome = Outcome::TooLarge;
        return result;
    }
    bytes.truncate(got);
    result.outcome = Outcome::Read;
    result.bytes = std::move(bytes);
    return result;
}

} // namespace

#ifdef Q_OS_UNIX

Result Read(const QString &path, qint64 limit)
{
    Result result;
    const QByteArray name = QFile::encodeName(path);
    // O_NONBLOCK: opening a FIFO for reading would otherwise wait for a writer for ever.
    int handle = -1;
    do {
        handle = ::open(name.constData(), O_RDONLY | O_NONBLOCK | O_CLOEXEC | O_NOCTTY);
    } while (handle < 0 && errno == EINTR);
    if (handle < 0) {
        const int error = errno;
        result.reason = QString::fromLocal8Bit(std::strerror(error));
        if (error == ENOENT || error == ENOTDIR)
            result.outcome = Outcome::Missing;
        else if (error == ELOOP || error == ENXIO || error == ENODEV)
            result.outcome = Outcome::NotAFile;
        else
            result.outcome = Outcome::Unreadable;
        return result;
    }
    struct stat status {};
    if (::fstat(handle, &status) != 0) {
        result.outcome = Outcome::Unreadable;
        result.reason = QString::fromLocal8Bit(std::strerror(errno));
        ::close(handle);
        return result;
    }
    if (!S_ISREG(status.st_mode)) {
        ::close(handle);
        result.outcome = Outcome::NotAFile;
        return result;
    }
    if (status.st_size > limit) {
        ::close(handle);
        result.outcome = Outcome::TooLarge;
        return result;
    }
    QFile file;
    if (!file.open(handle, QIODevice::ReadOnly, QFileDevice::AutoCloseHandle)) {
        ::close(handle);
        result.outcome = Outcome::Unreadable;
        result.reason = file.errorString();
        return result;
    }
    return ReadOpened(file, status.st_size, limit);
}

#else

Result Read(const QString &path, qint64 limit)
{
    Result result;
    const QFileInfo info(path);
    if (!info.exists()) {
        // A link to nothing exists as a link only.
        result.outcome = info.isSymLink() ? Outcome::NotAFile : Outcome::Missing;
        return result;
    }
    // Folders, devices and pipes are not files; a link is judged by what it leads to.
    if (!info.isFile()) {
        result.outcome = Outcome::NotAFile;
        return result;
    }
    if (info.size() > limit) {
        result.outcome = Outcome::TooLarge;
        return result;
    }
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        result.outcome = Outcome::Unreadable;
        result.reason = file.errorString();
        return result;
    }
    return ReadOpened(file, info.size(), limit);
}

#endif

} // namespace BoundedFile
