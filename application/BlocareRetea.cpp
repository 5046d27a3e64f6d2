#include "application/BlocareRetea.h"

#include <QDir>
#include <QFile>
#include <cerrno>
#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

namespace application {

BlocareRetea::BlocareRetea(const QString& folderBazaDate)
    : cale_(QDir(folderBazaDate).filePath(numeFisier()))
{
    // Read only and never created: the file must already lie in the database folder.
    fd_ = ::open(QFile::encodeName(cale_).constData(), O_RDONLY | O_CLOEXEC);
    if (fd_ < 0) {
        stare_ = (errno == ENOENT || errno == ENOTDIR) ? Stare::Lipseste : Stare::Ocupata;
        return;
    }
    // A lock of the open file itself, so that a second opener fails even in this process.
    if (::flock(fd_, LOCK_EX | LOCK_NB) != 0) {
        ::close(fd_);
        fd_ = -1;
        stare_ = Stare::Ocupata;
        return;
    }
    stare_ = Stare::Luata;
}

BlocareRetea::~BlocareRetea()
{
    elibereaza();
}

void BlocareRetea::elibereaza()
{
    if (fd_ >= 0) {
        ::flock(fd_, LOCK_UN);
        ::close(fd_);
        fd_ = -1;
    }
}

}  // namespace application
