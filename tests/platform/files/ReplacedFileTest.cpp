// The temporary file beside the file it replaces: hidden in that file's folder with the target's
// suffix, gone when not committed, renamed over the file when committed, with the rights a new
// file gets or the rights and group of the file it replaces. A target that is a symbolic link is
// written through: the file it names gets the new content and the link stays.
#include "platform/files/ReplacedFile.h"
#include "platform/files/WriteFailure.h"
#include "support/ChildProcess.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <cerrno>
#include <functional>
#include <gtest/gtest.h>
#include <map>
#include <optional>
#include <sys/stat.h>
#include <unistd.h>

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
    EXPECT_EQ(reason, QStringLiteral("folderul nu exista"));
}

QByteArray linkText(const QString& path)
{
    char named[4096];
    const ssize_t length = ::readlink(QFile::encodeName(path).constData(), named, sizeof named);
    return length < 0 ? QByteArray() : QByteArray(named, length);
}

void makeLink(const QString& path, const QByteArray& names)
{
    ASSERT_EQ(::symlink(names.constData(), QFile::encodeName(path).constData()), 0) << path.toStdString();
}

struct stat statOf(const QString& path)
{
    struct stat info {};
    ::stat(QFile::encodeName(path).constData(), &info);
    return info;
}

// A group other than the test's own that the test may give a file: any as root, else one of the
// groups it belongs to. Nothing when it has no second group.
std::optional<gid_t> secondGroup()
{
    if (::geteuid() == 0)
        return ::getegid() == 65534 ? gid_t(65533) : gid_t(65534);
    gid_t groups[256];
    const int count = ::getgroups(256, groups);
    for (int i = 0; i < count; ++i)
        if (groups[i] != ::getegid())
            return groups[i];
    return std::nullopt;
}

// Replaces `target` with "nou": the reason of the failure, or nothing.
QString replace(const QString& target)
{
    files::ReplacedFile file(target);
    QString reason;
    if (file.create(&reason) && file.write("nou", &reason) && file.commit(&reason))
        return QString();
    return reason;
}

// Every kind of target a writer may be handed. The clerk's folder and a shared folder beside it;
// links from one to the other as a clerk makes them (absolute, relative, through another link,
// to a file not there yet). Success writes the file the links name, in its own folder, keeps the
// links and its rights and group; a failure keeps everything as it was.
TEST(ReplacedFile, EveryKindOfTargetReplacesTheFileItNames)
{
    const std::optional<gid_t> shared = secondGroup();
    struct Case {
        const char* name;
        QString target;                       // in the clerk's folder
        std::function<void(const QString& clerk, const QString& share)> setUp;
        QString written;                      // the file with the new content, in the shared folder
        QString reason;                       // the failure's; empty: replaced
        mode_t mode = 0;                      // of the old file, kept; 0: none there
        bool group = false;                   // the old file is the shared folder's group
    };
    const auto old = [](const QString& path, mode_t mode) {
        writeFile(path, "vechi");
        ASSERT_EQ(::chmod(QFile::encodeName(path).constData(), mode), 0);
    };
    const Case cases[] = {
        {"a file in the shared folder, its group kept", QStringLiteral("../partajat/Trez_101.dbf"),
         [&](const QString&, const QString& share) {
             old(share + "/Trez_101.dbf", 0660);
             if (shared) {
                 ASSERT_EQ(::chown(QFile::encodeName(share + "/Trez_101.dbf").constData(), uid_t(-1), *shared), 0);
             }
         },
         QStringLiteral("Trez_101.dbf"), {}, 0660, true},
        {"a link to a file in another folder", QStringLiteral("Trez_101.dbf"),
         [&](const QString& clerk, const QString& share) {
             old(share + "/Trez_101.dbf", 0640);
             makeLink(clerk + "/Trez_101.dbf", QFile::encodeName(share + "/Trez_101.dbf"));
         },
         QStringLiteral("Trez_101.dbf"), {}, 0640},
        {"a relative link", QStringLiteral("Trez_102.dbf"),
         [&](const QString& clerk, const QString& share) {
             old(share + "/Trez_102.dbf", 0644);
             makeLink(clerk + "/Trez_102.dbf", "../partajat/Trez_102.dbf");
         },
         QStringLiteral("Trez_102.dbf"), {}, 0644},
        {"a link to a link, each relative to its own folder", QStringLiteral("anexa.dbf"),
         [&](const QString& clerk, const QString& share) {
             old(share + "/A2a_0324.dbf", 0600);
             makeLink(share + "/curenta.dbf", "A2a_0324.dbf");
             makeLink(clerk + "/anexa.dbf", "../partajat/curenta.dbf");
         },
         QStringLiteral("A2a_0324.dbf"), {}, 0600},
        {"a link to a file not written yet", QStringLiteral("nou.xlsx"),
         [&](const QString& clerk, const QString&) { makeLink(clerk + "/nou.xlsx", "../partajat/raport.xlsx"); },
         QStringLiteral("raport.xlsx"), {}},
        {"a link into a folder that is not there", QStringLiteral("pierdut.xlsx"),
         [&](const QString& clerk, const QString&) { makeLink(clerk + "/pierdut.xlsx", "../lipsa/raport.xlsx"); },
         {}, QStringLiteral("folderul nu exista")},
        {"links that lead round in a circle", QStringLiteral("cerc.xlsx"),
         [&](const QString& clerk, const QString&) {
             makeLink(clerk + "/cerc.xlsx", "inapoi.xlsx");
             makeLink(clerk + "/inapoi.xlsx", "cerc.xlsx");
         },
         {}, files::systemReason(ELOOP)},
    };
    QStringList notRun;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        if (c.group && !shared) {
            notRun << QString::fromUtf8(c.name) + QStringLiteral(": the test process belongs to no second group");
            continue;
        }
        QTemporaryDir dir;
        const QString clerk = dir.filePath(QStringLiteral("lucru"));
        const QString share = dir.filePath(QStringLiteral("partajat"));
        ASSERT_TRUE(QDir().mkpath(clerk) && QDir().mkpath(share));
        c.setUp(clerk, share);
        const auto snapshot = [&] {
            std::map<std::string, std::string> entries;
            for (const QString& folder : {clerk, share})
                for (const QFileInfo& f : QDir(folder).entryInfoList(QDir::AllEntries | QDir::Hidden | QDir::System
                                                                     | QDir::NoDotAndDotDot)) {
                    const QString path = f.absoluteFilePath();
                    entries[path.toStdString()] = (f.isSymLink() ? "-> " + linkText(path) : readFile(path)).toStdString();
                }
            return entries;
        };
        std::map<std::string, std::string> expected = snapshot();
        const struct stat before = statOf(share + u'/' + c.written);

        const QString reason = replace(clerk + u'/' + c.target);

        EXPECT_EQ(reason, c.reason);
        if (c.reason.isEmpty())
            expected[QFileInfo(share + u'/' + c.written).absoluteFilePath().toStdString()] = "nou";
        // The links as they were, the new content only in the file they name, nothing beside.
        EXPECT_EQ(snapshot(), expected);
        if (c.mode != 0) {
            const struct stat after = statOf(share + u'/' + c.written);
            EXPECT_EQ(after.st_mode & 07777, c.mode);
            EXPECT_EQ(after.st_gid, before.st_gid);
            EXPECT_NE(after.st_ino, before.st_ino) << "replaced in one step, not rewritten in place";
        }
    }
    if (!notRun.isEmpty())
        GTEST_SKIP() << notRun.join(u'\n').toStdString();
}

// A clerk who is not a member of the old file's group still replaces it: the new file takes the
// old rights and the clerk's own group, as before the group was kept.
TEST(ReplacedFile, AGroupTheClerkMayNotGiveStillReplacesTheFile)
{
    if (::geteuid() != 0)
        GTEST_SKIP() << "only root can leave a file of a group the writer does not belong to";
    QTemporaryDir dir;
    ASSERT_EQ(::chmod(QFile::encodeName(dir.path()).constData(), 0777), 0);
    const QString target = dir.filePath(QStringLiteral("Trez_101.dbf"));
    writeFile(target, "vechi");
    ASSERT_EQ(::chmod(QFile::encodeName(target).constData(), 0644), 0);
    ASSERT_EQ(::chown(QFile::encodeName(target).constData(), 0, 0), 0);
    bool setupFailed = false;
    const std::optional<QByteArray> fromChild = test_support::runInChild(
        {std::nullopt, true}, [&] { return replace(target).toUtf8(); }, &setupFailed);
    if (setupFailed)
        GTEST_SKIP() << "the child could not become the user nobody";
    ASSERT_TRUE(fromChild) << "the child did not finish";
    EXPECT_EQ(*fromChild, QByteArray());
    EXPECT_EQ(readFile(target), "nou");
    EXPECT_EQ(statOf(target).st_mode & 07777, 0644u);
    EXPECT_EQ(statOf(target).st_gid, 65534u);
}

}  // namespace
