// clsFile: file existence with result codes, whole-file read and write, settings-file keys.
#pragma once

#include "ComObject.h"

namespace kelbrix {

class ClsFile final : public ComObject<_clsFile> {
public:
    ClsFile() : ComObject(IID__clsFile) {}

    FILE_EXIST FileExist(const QString& FileName) override;
    QString ReadFile(const QString& FileName) override;
    bool WriteFile(const QString& FileName, const QString& sir, FileError* error = nullptr) override;
    long WriteKeyINI(const QString& FileName, const QString& Header, const QString& Key,
                     const QString& Value) override;
    QString ReadKeyINI(const QString& FileName, const QString& Header, const QString& Key) override;
};

}  // namespace kelbrix
