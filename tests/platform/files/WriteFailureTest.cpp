// Why a file was not written reaches the clerk in Romanian without diacritics: the system's
// error numbers and every error of the workbook library, whose own texts are English.
#include "platform/files/WorkbookFile.h"
#include "platform/files/WriteFailure.h"

#include <QTemporaryDir>
#include <cerrno>
#include <cstring>
#include <gtest/gtest.h>

namespace {

bool plainAscii(const QString& text)
{
    for (QChar c : text)
        if (c.unicode() < 0x20 || c.unicode() > 0x7E)
            return false;
    return true;
}

TEST(WriteFailure, SystemReasonsAreTheClerksWords)
{
    const int errors[] = {ENOSPC, EDQUOT, EFBIG, EACCES, EPERM, EROFS, ENOENT, ENOTDIR, EISDIR, EIO, ENAMETOOLONG,
                          EINVAL, ELOOP, EEXIST, EXDEV, EBUSY, EMFILE, ENOMEM, ESTALE, ETIMEDOUT, EOVERFLOW, 0};
    QStringList seen;
    for (int error : errors) {
        SCOPED_TRACE(std::strerror(error));
        const QString reason = files::systemReason(error);
        EXPECT_FALSE(reason.isEmpty());
        EXPECT_TRUE(plainAscii(reason)) << reason.toStdString();
        EXPECT_FALSE(reason.contains(QString::fromUtf8(std::strerror(error)), Qt::CaseInsensitive)) << reason.toStdString();
        seen << reason;
    }
    // The reasons a clerk can act on differ from one another.
    for (int i = 0; i < 8; ++i)
        EXPECT_EQ(seen.count(seen[i]), 1) << seen[i].toStdString();
    // A number without a text of its own is still named.
    EXPECT_TRUE(files::systemReason(EOVERFLOW).contains(QString::number(EOVERFLOW)));
}

// Each error the library can return, met at its first call, is told without its English text.
TEST(WriteFailure, NoLibraryErrorShowsTheLibrarysEnglish)
{
    QTemporaryDir dir;
    const QString target = dir.filePath(QStringLiteral("raport.xlsx"));
    for (int code = LXW_NO_ERROR + 1; code < LXW_MAX_ERRNO; ++code) {
        const lxw_error error = lxw_error(code);
        SCOPED_TRACE(lxw_strerror(error));
        files::WorkbookFile::setFaultHook([error](int) { return error; });
        QString description;
        try {
            files::WorkbookFile file(target);
            file.addWorksheet();
            file.close();
        } catch (const files::WorkbookError& e) {
            EXPECT_EQ(e.number(), code);
            description = e.description();
        }
        files::WorkbookFile::setFaultHook({});
        EXPECT_TRUE(description.startsWith(QStringLiteral("Fisierul ") + target + QStringLiteral(" nu a putut fi scris: ")))
            << description.toStdString();
        EXPECT_TRUE(plainAscii(description)) << description.toStdString();
        QString english = QString::fromUtf8(lxw_strerror(error));
        english.chop(1);  // its full stop
        EXPECT_FALSE(description.contains(english, Qt::CaseInsensitive)) << description.toStdString();
    }
}

}  // namespace
