// The temporary file beside the target: hidden in the target's folder with the target's suffix,
// gone when not committed, renamed over the target when committed, with the rights a new file
// gets or those of the file it replaces.
#include "platform/files/ReplacedFile.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <cerrno>
#include <gtest/gtest.h>

namespace {

QStringList entries(const QString& folder)
{
    return QDir(folder).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot);
}

void writeFile(const QString& path, const QByteArray& bytes)
{
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
    f.write(bytes);
}

QByteArray readFile(const QString& path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

TEST(ReplacedFile, NothingIsLeftUnlessCommittedAndACommitReplacesInOneStep)
{
    QTemporaryDir dir;
    const QString target = dir.filePath(QStringLiteral("Trez_101.dbf"));
    writeFile(target, "vechi");
    QString reason;
    {
        files::ReplacedFile file(target);
        ASSERT_TRUE(file.create(&reason)) << reason.toStdString();
        EXPECT_TRUE(file.replacesAFile());
        const QFileInfo temporary(file.temporaryPath());
        EXPECT_EQ(temporary.absolutePath(), QFileInfo(target).absolutePath());
        EXPECT_TRUE(temporary.fileName().startsWith(QStringLiteral(".~Trez_101."))) << temporary.fileName().toStdString();
        EXPECT_EQ(temporary.suffix(), "dbf");
        writeFile(file.temporaryPath(), "jumatate");
    }
    EXPECT_EQ(entries(dir.path()), QStringList{QStringLiteral("Trez_101.dbf")});
    EXPECT_EQ(readFile(target), "vechi");

    ASSERT_TRUE(QFile::setPermissions(target, QFile::ReadOwner | QFile::WriteOwner | QFile::ReadGroup));
    {
        files::ReplacedFile file(target);
        ASSERT_TRUE(file.create(&reason));
        writeFile(file.temporaryPath(), "nou");
        ASSERT_TRUE(file.commit(&reason)) << reason.toStdString();
    }
    EXPECT_EQ(entries(dir.path()), QStringList{QStringLiteral("Trez_101.dbf")});
    EXPECT_EQ(readFile(target), "nou");
    const QFile::Permissions user = QFile::ReadUser | QFile::WriteUser | QFile::ExeUser;
    EXPECT_EQ(QFile::permissions(target) & ~user, QFile::ReadOwner | QFile::WriteOwner | QFile::ReadGroup);
}

TEST(ReplacedFile, ANewFileGetsTheRightsOfAnyNewFile)
{
    QTemporaryDir dir;
    const QString plain = dir.filePath(QStringLiteral("simplu.txt"));
    writeFile(plain, "x");
    const QString target = dir.filePath(QStringLiteral("nou.xlsx"));
    files::ReplacedFile file(target);
    EXPECT_FALSE(file.replacesAFile());
    QString reason;
    ASSERT_TRUE(file.create(&reason));
    ASSERT_TRUE(file.commit(&reason)) << reason.toStdString();
    EXPECT_EQ(QFile::permissions(target), QFile::permissions(plain));
}

TEST(ReplacedFile, AFolderThatIsNotThereIsSaid)
{
    files::ReplacedFile file(QStringLiteral("/nicaieri/lipsa/x.xlsx"));
    QString reason;
    EXPECT_FALSE(file.create(&reason));
    EXPECT_EQ(reason, qt_error_string(ENOENT));
}

}  // namespace
