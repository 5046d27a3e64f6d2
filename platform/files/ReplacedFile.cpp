#include "platform/files/ReplacedFile.h"

#include "platform/files/WriteFailure.h"

#include <QFile>
#include <QFileInfo>
#include <QRandomGenerator>

#include <cerrno>
#include <climits>
#include <cstdio>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace files {
namespace {

QString lastReason() { return systemReason(errno); }

QString randomPart()
{
    static constexpr char letters[] = "abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789";
    QString part;
    for (int i = 0; i < 6; ++i)
        part += QLatin1Char(letters[QRandomGenerator::global()->bounded(int(sizeof letters - 1))]);
    return part;
}

// The file a path names once its symbolic links are followed, as the system follows them: a
// relative link counts from the folder the link sits in, and a link may name another link. A
// link that names nothing gives the path it names, so that file is written. The path is joined as
// text and never tidied: "folder/../x" means what the system makes of it when a folder on the way
// is itself a link. 0 in `error`, or why the links could not be followed.
QString followLinks(const QString& path, int* error)
{
    *error = 0;
    QByteArray current = QFile::encodeName(path);
    // As many links as the system itself follows in one path before it gives up with ELOOP.
    for (int links = 0; links <= 40; ++links) {
        struct stat info {};
        if (::lstat(current.constData(), &info) != 0 || !S_ISLNK(info.st_mode))
            return QFile::decodeName(current);  // the final file, or nothing yet
        char named[PATH_MAX];
        const ssize_t length = ::readlink(current.constData(), named, sizeof named);
        if (length < 0 || length == ssize_t(sizeof named)) {
            *error = length < 0 ? errno : ENAMETOOLONG;
            return path;
        }
        QByteArray next(named, length);
        if (!next.startsWith('/'))
            next.prepend(current.left(current.lastIndexOf('/') + 1));
        current = next;
    }
    *error = ELOOP;
    return path;
}

QString folderOf(const QString& path)
{
    const qsizetype slash = path.lastIndexOf(u'/');
    return slash < 0 ? QStringLiteral(".") : slash == 0 ? QStringLiteral("/") : path.left(slash);
}

}  // namespace

ReplacedFile::ReplacedFile(const QString& target) : target_(target), replaces_(QFileInfo::exists(target))
{
    replaced_ = followLinks(target, &linkError_);
}

ReplacedFile::~ReplacedFile()
{
    if (!committed_ && !temporary_.isEmpty())
        ::unlink(QFile::encodeName(temporary_).constData());
}

bool ReplacedFile::create(QString* reason)
{
    if (linkError_ != 0) {
        *reason = systemReason(linkError_);
        return false;
    }
    // The target's own name and suffix: a writer may open the file only under the ending it knows
    // (shapelib a table under ".dbf"), whatever the file a link names is called.
    const QFileInfo named(target_);
    const QString suffix = named.suffix().isEmpty() ? QString() : u'.' + named.suffix();
    const QString folder = folderOf(replaced_);
    const QString prefix = (folder == QLatin1String("/") ? QString() : folder) + QStringLiteral("/.~");
    // A new name each try: another export of the same file may be writing beside us.
    for (int attempt = 0; attempt < 100; ++attempt) {
        const QString candidate = prefix + named.completeBaseName() + u'.' + randomPart() + suffix;
        // 0666: the umask gives the rights any new file of the program gets.
        const int fd = ::open(QFile::encodeName(candidate).constData(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
        if (fd >= 0) {
            temporary_ = candidate;
            if (::close(fd) != 0) {
                *reason = lastReason();
                return false;
            }
            return true;
        }
        if (errno != EEXIST) {
            *reason = lastReason();
            return false;
        }
    }
    *reason = systemReason(EEXIST);
    return false;
}

bool ReplacedFile::write(const QByteArray& bytes, QString* reason)
{
    const int fd = ::open(QFile::encodeName(temporary_).constData(), O_WRONLY | O_TRUNC | O_CLOEXEC);
    if (fd < 0) {
        *reason = lastReason();
        return false;
    }
    for (qsizetype done = 0; done < bytes.size();) {
        const ssize_t n = ::write(fd, bytes.constData() + done, size_t(bytes.size() - done));
        if (n < 0 && errno == EINTR)
            continue;
        if (n <= 0) {
            *reason = n < 0 ? lastReason() : systemReason(ENOSPC);
            ::close(fd);
            return false;
        }
        done += n;
    }
    if (::close(fd) != 0) {
        *reason = lastReason();
        return false;
    }
    return true;
}

bool ReplacedFile::commit(QString* reason)
{
    const QByteArray temporary = QFile::encodeName(temporary_);
    const QByteArray replaced = QFile::encodeName(replaced_);
    const int fd = ::open(temporary.constData(), O_RDONLY | O_CLOEXEC);
    if (fd < 0) {
        *reason = lastReason();
        return false;
    }
    const auto fail = [&] {
        *reason = lastReason();
        ::close(fd);
        return false;
    };
    struct stat old {};
    struct stat made {};
    if (::stat(replaced.constData(), &old) == 0) {
        // The old file's group, so that the other users of a shared folder read the new file as
        // they read the old one; first, because a change of group may clear bits the rights then
        // set again.
        if (::fstat(fd, &made) == 0 && made.st_gid != old.st_gid && ::fchown(fd, uid_t(-1), old.st_gid) != 0) {
            // Refused (a group the clerk is not a member of, a share that keeps no groups): the
            // file is written all the same, with the old rights and the clerk's own group, as
            // before the group was kept. Refusing the save would keep old data the clerk asked to
            // replace, and whoever keeps the share can set its group again.
        }
        if (::fchmod(fd, old.st_mode & 07777) != 0)
            return fail();
    }
    // A write the disk could not take may only show when the data reaches it.
    if (::fsync(fd) != 0)
        return fail();
    if (::close(fd) != 0) {
        *reason = lastReason();
        return false;
    }
    if (std::rename(temporary.constData(), replaced.constData()) != 0) {
        *reason = lastReason();
        return false;
    }
    committed_ = true;
    return true;
}

QString ReplacedFile::notWritten(const QString& reason) const
{
    return notWrittenMessage(target_, reason, replaces_);
}

}  // namespace files
