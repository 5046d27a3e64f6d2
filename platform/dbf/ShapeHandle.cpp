#include "platform/dbf/ShapeHandle.h"

#include "platform/dbf/DbfError.h"
#include "platform/dbf/FileHeader.h"

#include <QFile>

#include <cstdio>
#include <strings.h>

namespace dbf::detail {
namespace {

// shapelib rebuilds the file name from its base and ".dbf" or ".DBF"; the file we found may
// spell its extension otherwise ("Trez_101.Dbf"), so the open goes to the exact path we mean.
thread_local const char* exactPath = nullptr;

SAFile openExact(const char* filename, const char* access)
{
    const char* path = exactPath && strcasecmp(filename, exactPath) == 0 ? exactPath : filename;
    return reinterpret_cast<SAFile>(std::fopen(path, access));
}

DbfError damagedHeader(const QString& path)
{
    return DbfError(QStringLiteral("Fisierul dBASE %1 are un antet deteriorat").arg(path));
}

}  // namespace

ShapeHandle::ShapeHandle(const QString& path, const char* access)
{
    const std::optional<FileHeader> header = readFileHeader(path);
    if (!header)
        throw DbfError(QStringLiteral("Fisierul dBASE %1 nu poate fi deschis").arg(path));
    // shapelib takes a header as it finds it: a damaged one is told as such here, never as a
    // missing file nor as rows read from the wrong bytes.
    if (!isSound(*header))
        throw damagedHeader(path);
    const QByteArray name = QFile::encodeName(path);
    SAHooks hooks;
    SASetupDefaultHooks(&hooks);
    hooks.FOpen = &openExact;
    exactPath = name.constData();
    handle_ = DBFOpenLL(name.constData(), access, &hooks);
    exactPath = nullptr;
    if (!handle_)
        throw DbfError(QStringLiteral("Fisierul dBASE %1 nu poate fi deschis").arg(path));
    const int count = DBFGetFieldCount(handle_);
    int offset = 1;
    for (int i = 0; i < count; ++i) {
        char name[XBASE_FLDNAME_LEN_READ + 1] = {};
        int width = 0;
        int decimals = 0;
        DBFGetFieldInfo(handle_, i, name, &width, &decimals);
        fields_.append(Field{QString::fromLatin1(name), DBFGetNativeFieldType(handle_, i), width, decimals});
        offsets_.append(offset);
        offset += width;
    }
    // shapelib must have read the layout we checked: fields past the record length would be
    // read from outside the record.
    if (offset != handle_->nRecordLength || count != fieldWidths(*header).size()) {
        close();
        throw damagedHeader(path);
    }
}

ShapeHandle::~ShapeHandle()
{
    close();
}

void ShapeHandle::close()
{
    if (handle_)
        DBFClose(handle_);
    handle_ = nullptr;
}

}  // namespace dbf::detail
