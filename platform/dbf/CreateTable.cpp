/*
 * Creates an empty dBASE file through shapelib with the given fields, language driver and header
 * date. If a field cannot be added, the partial file is closed and removed.
 */
#include "platform/dbf/CreateTable.h"

#include "platform/dbf/DbfError.h"

#include <QFile>
#include <shapefil.h>

namespace dbf {

void createTable(const QString& path, const QList<Field>& fields, uint8_t languageDriver, const QDate& headerDate)
{
    QFile::remove(path);
    // shapelib writes the byte from an "LDID/n" code page string with n in decimal, so 0xC8 gives
    // "LDID/200".
    const QByteArray ldid = "LDID/" + QByteArray::number(languageDriver);
    DBFHandle h = DBFCreateEx(QFile::encodeName(path).constData(), ldid.constData());
    if (!h)
        throw DbfError(QStringLiteral("Fisierul dBASE %1 nu poate fi creat").arg(path));
    for (const Field& f : fields) {
        const QByteArray name = f.name.toLatin1();
        if (name.size() > XBASE_FLDNAME_LEN_WRITE
            || DBFAddNativeFieldType(h, name.constData(), f.type, f.width, f.decimals) < 0) {
            DBFClose(h);
            QFile::remove(path);
            throw DbfError(QStringLiteral("Campul %1 nu poate fi creat in %2").arg(f.name, path));
        }
    }
    // The header keeps the year as years since 1900, so the year is offset before it is written.
    DBFSetLastModifiedDate(h, headerDate.year() - 1900, headerDate.month(), headerDate.day());
    DBFClose(h);
}

}  // namespace dbf
