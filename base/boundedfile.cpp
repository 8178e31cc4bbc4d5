#include "base/boundedfile.h"

#include <QFile>
#include <QFileInfo>

#include <cerrno>
#include <cstring>

#if defined(Q_OS_UNIX)
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#endif

using namespace Qt::Literals::StringLiterals;

namespace BoundedFile {

Result Read(const QString &path, qint64 limit)
{
    Result result;
#if defined(Q_OS_UNIX)
    // Opened without waiting for a writer (a FIFO), then checked through the same handle.
    const int handle =
        ::open(QFile::encodeName(path).constData(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    if (handle < 0) {
        const int error = errno;
        result.outcome =
            error == ENOENT || error == ENOTDIR ? Outcome::Missing : Outcome::Unreadable;
        result.reason = QString::fromLocal8Bit(std::strerror(error));
        return result;
    }
    struct stat status {};
    if (::fstat(handle, &status) != 0 || !S_ISREG(status.st_mode)) {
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
#else
    const QFileInfo info(path);
    if (!info.exists()) {
        result.outcome = info.isSymLink() ? Outcome::NotAFile : Outcome::Missing;
        return result;
    }
    if (!info.isFile()) {
        result.outcome = Outcome::NotAFile;
        return result;
    }
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        result.outcome = Outcome::Unreadable;
        result.reason = file.errorString();
        return result;
    }
#endif
    // One byte more than the limit: a file that grew since it was looked at is still bounded.
    result.bytes = file.read(limit + 1);
    if (file.error() != QFileDevice::NoError) {
        result.outcome = Outcome::Unreadable;
        result.reason = file.errorString();
        result.bytes.clear();
    } else if (result.bytes.size() > limit) {
        result.outcome = Outcome::TooLarge;
        result.bytes.clear();
    } else {
        result.outcome = Outcome::Read;
    }
    return result;
}

} // namespace BoundedFile
