/*
 * Maps POSIX file calls onto the outcomes and numbered errors the library's file methods report.
 * checkReadable, readAll and writeAll call open directly and turn a failing errno into a FileError
 * through errorFromErrno, which builds its text with makeError. checkReadable and writeAll also
 * use folderOfExists to tell a missing file from a missing folder. In every function the error
 * pointer may be null; the outcome is still returned.
 */
#include "FileAccess.h"

#include "Messages.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <cerrno>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace kelbrix {
namespace {

// Error numbers in the manner of the file statements the callers were written against.
constexpr long kBadFileName = 52;
constexpr long kFileNotFound = 53;
constexpr long kDeviceIO = 57;
constexpr long kDiskFull = 61;
constexpr long kPermissionDenied = 70;
constexpr long kPathFileAccess = 75;
constexpr long kPathNotFound = 76;

// The description is "what: path", e.g. "Disc plin: /tmp/a.txt", and the source is always the
// library's name.
FileError makeError(long number, const QString& what, const QString& path)
{
    return FileError{number, QStringLiteral("%1: %2").arg(what, path), kLibraryName};
}

// Several errno values share one number; any errno not listed falls back to 75 with the system's
// own text appended in parentheses.
FileError errorFromErrno(int err, const QString& path)
{
    switch (err) {
    case ENOENT: return makeError(kFileNotFound, QStringLiteral("Fisierul nu a fost gasit"), path);
    case ENOTDIR: return makeError(kPathNotFound, QStringLiteral("Calea nu a fost gasita"), path);
    case EACCES:
    case EPERM: return makeError(kPermissionDenied, QStringLiteral("Acces interzis"), path);
    case ENAMETOOLONG:
    case EILSEQ:
    case ELOOP:
    case EINVAL: return makeError(kBadFileName, QStringLiteral("Nume de fisier gresit"), path);
    case EIO: return makeError(kDeviceIO, QStringLiteral("Eroare de intrare/iesire"), path);
    case ENOSPC:
    case EDQUOT: return makeError(kDiskFull, QStringLiteral("Disc plin"), path);
    case EISDIR: return makeError(kPathFileAccess, QStringLiteral("Numele denumeste un folder"), path);
    default:
        return makeError(kPathFileAccess,
                         QStringLiteral("Eroare de acces la cale/fisier (%1)").arg(QString::fromLocal8Bit(strerror(err))),
                         path);
    }
}

// A share that cannot be reached is, to the caller, a folder that is not there.
bool isUnreachable(int err)
{
    switch (err) {
    case ENOTDIR:
    case ESTALE:
    case EHOSTDOWN:
    case EHOSTUNREACH:
    case ENETDOWN:
    case ENETUNREACH:
    case ETIMEDOUT:
    case ENOTCONN: return true;
    default: return false;
    }
}

// Checks the folder part of the path, e.g. "/data/x.txt" checks "/data"; a relative path is first
// resolved against the current directory.
bool folderOfExists(const QString& path)
{
    return QFileInfo(QFileInfo(path).absolutePath()).isDir();
}

}  // namespace

FILE_EXIST checkReadable(const QString& path, FileError* error)
{
    FileError local;
    // With a null pointer the error goes to a local and is dropped, so the body can assign
    // unconditionally.
    FileError& e = error ? *error : local;
    if (path.isEmpty()) {
        e = makeError(kBadFileName, QStringLiteral("Nume de fisier gresit"), path);
        return OtherError;
    }
    // Non-blocking so that a named pipe does not hold the caller.
    const int fd = ::open(QFile::encodeName(path).constData(), O_RDONLY | O_CLOEXEC | O_NONBLOCK);
    if (fd >= 0) {
        struct stat st {};
        const bool isFolder = ::fstat(fd, &st) == 0 && S_ISDIR(st.st_mode);
        ::close(fd);
        if (isFolder) {
            // Linux opens a folder for reading; the file statements never did.
            e = errorFromErrno(EISDIR, path);
            return OtherError;
        }
        return FileExists;
    }
    const int err = errno;
    // A missing name in an existing folder is FileNotExist; a missing folder along the path is
    // PathNotExist.
    if (err == ENOENT)
        return folderOfExists(path) ? FileNotExist : PathNotExist;
    // Tested before errorFromErrno, so ENOTDIR and network failures come back as PathNotExist with
    // no error filled in.
    if (isUnreachable(err))
        return PathNotExist;
    e = errorFromErrno(err, path);
    return OtherError;
}

bool readAll(const QString& path, QByteArray* bytes, FileError* error)
{
    bytes->clear();
    const int fd = ::open(QFile::encodeName(path).constData(), O_RDONLY | O_CLOEXEC);
    if (fd < 0) {
        if (error)
            *error = errorFromErrno(errno, path);
        return false;
    }
    char buffer[65536];
    for (;;) {
        // Reads in 64 KiB chunks until read returns 0 at end of file; a read interrupted by a
        // signal is retried.
        const ssize_t n = ::read(fd, buffer, sizeof buffer);
        if (n == 0)
            break;
        if (n < 0) {
            if (errno == EINTR)
                continue;
            const int err = errno;
            ::close(fd);
            if (error)
                *error = errorFromErrno(err, path);
            return false;
        }
        bytes->append(buffer, n);
    }
    ::close(fd);
    return true;
}

bool writeAll(const QString& path, const QByteArray& bytes, FileError* error)
{
    // Shared by every failure path; an ENOENT whose folder is missing is reported as 76 instead of
    // errorFromErrno's 53.
    auto fail = [&](int err) {
        if (error) {
            *error = errorFromErrno(err, path);
            if (err == ENOENT && !folderOfExists(path))
                *error = makeError(kPathNotFound, QStringLiteral("Calea nu a fost gasita"), path);
        }
        return false;
    };
    // Mode 0666 is narrowed by the process umask; O_TRUNC empties an existing file before anything
    // is written.
    const int fd = ::open(QFile::encodeName(path).constData(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0666);
    if (fd < 0)
        return fail(errno);
    qsizetype done = 0;
    // write may take fewer bytes than asked, so the loop advances by what was written; an empty
    // array only creates or truncates the file.
    while (done < bytes.size()) {
        const ssize_t n = ::write(fd, bytes.constData() + done, bytes.size() - done);
        if (n < 0) {
            if (errno == EINTR)
                continue;
            const int err = errno;
            ::close(fd);
            return fail(err);
        }
        done += n;
    }
    // A network file system may report a failed write only at close.
    if (::close(fd) != 0)
        return fail(errno);
    return true;
}

QString errorMessage(const FileError& error)
{
    // For example, number 53 with "Fisierul nu a fost gasit: /x" from "Kelbrix" gives "53 Fisierul
    // nu a fost gasit: /x Kelbrix".
    return QStringLiteral("%1 %2 %3").arg(error.number).arg(error.description, error.source);
}

}  // namespace kelbrix
