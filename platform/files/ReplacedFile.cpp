#include "platform/files/ReplacedFile.h"

#include <QFile>
#include <QFileInfo>
#include <QRandomGenerator>

#include <cerrno>
#include <cstdio>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace files {
namespace {

QString systemReason() { return qt_error_string(errno); }

QString randomPart()
{
    static constexpr char letters[] = "abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789";
    QString part;
    for (int i = 0; i < 6; ++i)
        part += QLatin1Char(letters[QRandomGenerator::global()->bounded(int(sizeof letters - 1))]);
    return part;
}

}  // namespace

ReplacedFile::ReplacedFile(const QString& target)
    : target_(target), replaces_(QFileInfo::exists(target))
{
}

ReplacedFile::~ReplacedFile()
{
    if (!committed_ && !temporary_.isEmpty())
        ::unlink(QFile::encodeName(temporary_).constData());
}

bool ReplacedFile::create(QString* reason)
{
    const QFileInfo info(target_);
    const QString suffix = info.suffix().isEmpty() ? QString() : u'.' + info.suffix();
    // A new name each try: another export of the same file may be writing beside us.
    for (int attempt = 0; attempt < 100; ++attempt) {
        const QString candidate = info.absolutePath() + QStringLiteral("/.~") + info.completeBaseName() + u'.'
            + randomPart() + suffix;
        // 0666: the umask gives the rights any new file of the program gets.
        const int fd = ::open(QFile::encodeName(candidate).constData(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
        if (fd >= 0) {
            temporary_ = candidate;
            if (::close(fd) != 0) {
                *reason = systemReason();
                return false;
            }
            return true;
        }
        if (errno != EEXIST) {
            *reason = systemReason();
            return false;
        }
    }
    *reason = qt_error_string(EEXIST);
    return false;
}

bool ReplacedFile::commit(QString* reason)
{
    const QByteArray temporary = QFile::encodeName(temporary_);
    const QByteArray target = QFile::encodeName(target_);
    // A write the disk could not take may only show when the data reaches it.
    const int fd = ::open(temporary.constData(), O_RDONLY | O_CLOEXEC);
    if (fd < 0) {
        *reason = systemReason();
        return false;
    }
    if (::fsync(fd) != 0) {
        *reason = systemReason();
        ::close(fd);
        return false;
    }
    if (::close(fd) != 0) {
        *reason = systemReason();
        return false;
    }
    struct stat old {};
    if (::stat(target.constData(), &old) == 0 && ::chmod(temporary.constData(), old.st_mode & 07777) != 0) {
        *reason = systemReason();
        return false;
    }
    if (std::rename(temporary.constData(), target.constData()) != 0) {
        *reason = systemReason();
        return false;
    }
    committed_ = true;
    return true;
}

}  // namespace files
