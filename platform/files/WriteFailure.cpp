/*
 * Turns system error numbers into short Romanian reasons and builds the sentence the clerk reads
 * when a file cannot be written. The errors of a lost share, and those of too many open files,
 * each share one text.
 */
#include "platform/files/WriteFailure.h"

#include <QDir>

#include <cerrno>

namespace files {

QString systemReason(int error)
{
    switch (error) {
    // Callers set errno to zero before the calls they report, so zero here means the call failed
    // without giving a number.
    case 0:
        return QStringLiteral("sistemul nu a dat motivul");
    case ENOSPC:
        return QStringLiteral("discul este plin");
    case EDQUOT:
        return QStringLiteral("spatiul permis pe disc este depasit");
    case EFBIG:
        return QStringLiteral("fisierul depaseste marimea permisa");
    case EACCES:
        return QStringLiteral("nu aveti dreptul sa scrieti in acest folder");
    case EPERM:
        return QStringLiteral("sistemul nu permite operatia");
    case EROFS:
        return QStringLiteral("discul poate fi doar citit");
    case ENOENT:
        return QStringLiteral("folderul nu exista");
    case ENOTDIR:
        return QStringLiteral("o parte a caii nu este un folder");
    case EISDIR:
        return QStringLiteral("in locul fisierului este un folder");
    case EIO:
        return QStringLiteral("discul nu a putut fi citit sau scris");
    case ENAMETOOLONG:
        return QStringLiteral("numele fisierului este prea lung");
    case EINVAL:
        return QStringLiteral("discul nu accepta numele fisierului");
    case ELOOP:
        return QStringLiteral("calea trece prin prea multe legaturi simbolice");
    case EEXIST:
        return QStringLiteral("fisierul exista deja");
    case EXDEV:
        return QStringLiteral("fisierul temporar si fisierul tinta sunt pe discuri diferite");
    case EBUSY:
    case ETXTBSY:
        return QStringLiteral("fisierul este folosit de alt program");
    case EMFILE:
    case ENFILE:
        return QStringLiteral("sunt prea multe fisiere deschise");
    case ENOMEM:
        return QStringLiteral("memoria nu ajunge");
    // The network mode keeps its files on a share.
    case ESTALE:
    case ENOTCONN:
    case ETIMEDOUT:
    case EHOSTDOWN:
    case EHOSTUNREACH:
    case ENETDOWN:
    case ENETUNREACH:
        return QStringLiteral("legatura cu discul din retea s-a pierdut");
    default:
        // A number not listed is still shown, as its bare value.
        return QStringLiteral("eroarea de sistem %1").arg(error);
    }
}

QString notWrittenMessage(const QString& file, const QString& reason, bool oldFileKept)
{
    // The path is shown with the platform's separators. This line adds the full stop after the
    // reason, so a reason is passed without one.
    QString message = QStringLiteral("Fisierul ") + QDir::toNativeSeparators(file) + QStringLiteral(" nu a putut fi scris: ")
        + reason + u'.';
    if (oldFileKept)
        message += QStringLiteral(" Fisierul existent a ramas neschimbat.");
    return message;
}

}  // namespace files
