// A file read whole to be written elsewhere: every byte the file reported, or a refusal with the
// reason in Romanian and nothing kept. The failures are real files (a folder, a named pipe, a
// file of the kernel that reports more than it holds, a file cut short or grown while it is
// read) and, for a read that fails part way, the error number given through the read's seam.
#include "platform/files/WholeRead.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <cerrno>
#include <functional>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

constexpr qint64 kBlock = 65536;  // one read of the routine

void writeFile(const QString& path, const QByteArray& bytes)
{
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
    ASSERT_EQ(f.write(bytes), bytes.size());
}

// A file of the kernel that reports a page's size and holds a few bytes, when this system has one.
QString kernelFileShorterThanItsSize()
{
    for (const char* path : {"/sys/devices/system/cpu/online", "/sys/kernel/mm/transparent_hugepage/enabled"}) {
        QFile f(QString::fromLatin1(path));
        if (f.open(QIODevice::ReadOnly) && f.readAll().size() < QFileInfo(f).size())
            return f.fileName();
    }
    return {};
}

class WholeRead : public ::testing::Test {
protected:
    void TearDown() override { files::setReadFaultHook(nullptr); }
    QTemporaryDir dir_;
};

TEST_F(WholeRead, EveryByteOrARefusalWithItsReason)
{
    // Three blocks and a part: the reads after the first count too.
    QByteArray bytes(3 * kBlock + 1000, '\0');
    for (qsizetype i = 0; i < bytes.size(); ++i)
        bytes[i] = char(i * 7 % 251);
    const QString file = dir_.filePath(QStringLiteral("bdtempl.dbf"));
    const QString kernelFile = kernelFileShorterThanItsSize();

    struct Case {
        const char* name;
        std::function<QString()> prepare;  // the path to read
        files::ReadFaultHook fault;
        QString reason;  // empty: read whole
    };
    const Case cases[] = {
        {"a file of several blocks", [&] { writeFile(file, bytes); return file; }, nullptr, {}},
        {"an empty file", [&] { writeFile(file, {}); return file; }, nullptr, {}},
        {"no file", [&] { return dir_.filePath(QStringLiteral("lipsa.dbf")); }, nullptr,
         QStringLiteral("fisierul nu exista")},
        {"a folder", [&] {
             const QString folder = dir_.filePath(QStringLiteral("folder.dbf"));
             EXPECT_TRUE(QDir().mkpath(folder));
             return folder;
         },
         nullptr, QStringLiteral("in locul fisierului este un folder")},
        {"a named pipe that nothing writes into", [&] {
             const QString pipe = dir_.filePath(QStringLiteral("teava.dbf"));
             EXPECT_EQ(::mkfifo(QFile::encodeName(pipe).constData(), 0600), 0);
             return pipe;
         },
         nullptr, QStringLiteral("in locul fisierului este altceva decat un fisier")},
        {"the share lost after the first block", [&] { writeFile(file, bytes); return file; },
         [](qint64 done) { return done == kBlock ? ESTALE : 0; },
         QStringLiteral("legatura cu discul din retea s-a pierdut")},
        {"a read error on the last check for more", [&] { writeFile(file, bytes); return file; },
         [&](qint64 done) { return done == bytes.size() ? EIO : 0; },
         QStringLiteral("discul nu a putut fi citit sau scris")},
        {"cut short as it is read", [&] { writeFile(file, bytes); return file; },
         [&](qint64 done) {
             if (done == kBlock) {
                 EXPECT_EQ(::truncate(QFile::encodeName(file).constData(), 2 * kBlock), 0);
             }
             return 0;
         },
         QStringLiteral("au fost cititi doar %1 din cei %2 octeti ai fisierului").arg(2 * kBlock).arg(bytes.size())},
        {"grown as it is read", [&] { writeFile(file, bytes); return file; },
         [&](qint64 done) {
             if (done == kBlock) {
                 QFile f(file);
                 EXPECT_TRUE(f.open(QIODevice::Append));
                 f.write("mai mult");
             }
             return 0;
         },
         QStringLiteral("fisierul s-a schimbat in timp ce era citit")},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const QString path = c.prepare();
        files::setReadFaultHook(c.fault);
        QByteArray read = "ramas de dinainte";
        QString reason;
        const bool whole = files::readWhole(path, &read, &reason);
        if (c.reason.isEmpty()) {
            EXPECT_TRUE(whole) << reason.toStdString();
            QFile f(path);
            ASSERT_TRUE(f.open(QIODevice::ReadOnly));
            EXPECT_TRUE(read == f.readAll()) << read.size() << " bytes read";
        } else {
            EXPECT_FALSE(whole);
            EXPECT_EQ(reason.toStdString(), c.reason.toStdString());
            EXPECT_TRUE(read.isEmpty()) << "a part kept: " << read.size() << " bytes";
        }
    }

    // A file that says it is larger than what it gives, as files of the kernel do; a share that
    // lost part of a file can answer the same way.
    if (kernelFile.isEmpty())
        GTEST_SKIP() << "no file of the kernel that reports more than it holds on this system";
    files::setReadFaultHook(nullptr);
    QFile kernel(kernelFile);
    ASSERT_TRUE(kernel.open(QIODevice::ReadOnly));
    const qint64 held = kernel.readAll().size();
    QByteArray read;
    QString reason;
    EXPECT_FALSE(files::readWhole(kernelFile, &read, &reason));
    EXPECT_EQ(reason.toStdString(), QStringLiteral("au fost cititi doar %1 din cei %2 octeti ai fisierului")
                                        .arg(held)
                                        .arg(QFileInfo(kernelFile).size())
                                        .toStdString());
    EXPECT_TRUE(read.isEmpty());
}

}  // namespace
