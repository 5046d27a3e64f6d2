#include "platform/files/WholeRead.h"

#include "platform/files/WriteFailure.h"

#include <QFile>

#include <cerrno>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace files {
namespace {

ReadFaultHook& faultHook()
{
    static ReadFaultHook hook;
    return hook;
}

// Closes the descriptor on every way out.
class Descriptor {
public:
    explicit Descriptor(int fd) : fd_(fd) {}
    ~Descriptor()
    {
        if (fd_ >= 0)
            ::close(fd_);
    }
    Descriptor(const Descriptor&) = delete;
    Descriptor& operator=(const Descriptor&) = delete;
    int get() const { return fd_; }

private:
    int fd_;
};

}  // namespace

QString readReason(int error)
{
    switch (error) {
    case ENOENT:
        return QStringLiteral("fisierul nu exista");
    case EACCES:
        return QStringLiteral("nu aveti dreptul sa cititi fisierul");
    default:
        return systemReason(error);
    }
}

void setReadFaultHook(ReadFaultHook hook)
{
    faultHook() = std::move(hook);
}

bool readWhole(const QString& path, QByteArray* bytes, QString* reason)
{
    bytes->clear();
    // Nothing of a failed read is kept: a part of the file is no file.
    const auto fail = [&](const QString& why) {
        *reason = why;
        bytes->clear();
        return false;
    };
    // Not blocking: a named pipe in the file's place would hold the program until something
    // wrote into it.
    const Descriptor fd(::open(QFile::encodeName(path).constData(), O_RDONLY | O_NONBLOCK | O_CLOEXEC));
    if (fd.get() < 0)
        return fail(readReason(errno));
    struct stat info {};
    if (::fstat(fd.get(), &info) != 0)
        return fail(readReason(errno));
    if (S_ISDIR(info.st_mode))
        return fail(readReason(EISDIR));
    // A pipe or a device has no size to check the bytes against.
    if (!S_ISREG(info.st_mode))
        return fail(QStringLiteral("in locul fisierului este altceva decat un fisier"));
    const qint64 size = info.st_size;
    bytes->reserve(size);
    char buffer[65536];
    for (;;) {
        if (faultHook())
            if (const int fault = faultHook()(bytes->size()); fault != 0)
                return fail(readReason(fault));
        const ssize_t n = ::read(fd.get(), buffer, sizeof buffer);
        if (n == 0)
            break;
        if (n < 0) {
            if (errno == EINTR)
                continue;
            return fail(readReason(errno));
        }
        bytes->append(buffer, n);
    }
    if (bytes->size() < size)
        return fail(QStringLiteral("au fost cititi doar %1 din cei %2 octeti ai fisierului").arg(bytes->size()).arg(size));
    if (bytes->size() > size)
        return fail(QStringLiteral("fisierul s-a schimbat in timp ce era citit"));
    return true;
}

}  // namespace files
