// A dBASE file that cannot be written says so in the clerk's words: the file, the reason in
// Romanian and that the old file stayed as it was, which it does byte for byte with nothing left
// beside it. The full disk is a child process whose files may not grow past a limit; the folder
// without the right to write is run as the user nobody when the test runs as root.
#include "RawDbf.h"

#include "platform/dbf/CreateTable.h"
#include "platform/dbf/DbfError.h"
#include "platform/dbf/TableWriter.h"
#include "platform/files/WholeRead.h"
#include "platform/files/WriteFailure.h"
#include "support/ChildProcess.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <cerrno>
#include <gtest/gtest.h>

namespace {

const QList<dbf::Field> kLayout = {{"Nume", 'C', 40, 0}, {"Suma", 'N', 10, 2}};

QByteArray writeReport(const dbf::TableWriter& writer, const QString& target)
{
    try {
        writer.writeTo(target);
        return "ok";
    } catch (const dbf::DbfError& e) {
        return e.message().toUtf8();
    }
}

TEST(DbfWriteFailure, EveryFailureKeepsTheOldFileAndSaysWhyInRomanian)
{
    QTemporaryDir dir;
    const QString templatePath = dir.filePath(QStringLiteral("sablon.dbf"));
    dbf::createTable(templatePath, kLayout, dbf::kLanguageDriverWindows1250, QDate(2001, 2, 3));
    const QString folder = dir.filePath(QStringLiteral("radacina"));
    ASSERT_TRUE(QDir().mkpath(folder));
    // The user nobody reaches the folder and sees the old file in it.
    ASSERT_TRUE(QFile::setPermissions(dir.path(), QFile::permissions(dir.path()) | QFile::ExeOther | QFile::ExeGroup));
    const QString target = folder + QStringLiteral("/Trez_101.dbf");
    {
        dbf::TableWriter old(templatePath, {"Nume"});
        old.add({QStringLiteral("luna trecuta")});
        old.writeTo(target);
    }
    const QByteArray oldBytes = fileBytes(target);

    // Rows enough that shapelib writes many of them before it closes the file.
    dbf::TableWriter writer(templatePath, {"Nume", "Suma"});
    for (int i = 0; i < 600; ++i)
        writer.add({QStringLiteral("Popescu Ion %1").arg(i), dbf::Decimal{i * 100, 2}});
    const qint64 templateSize = QFileInfo(templatePath).size();
    const RawDbf layout = RawDbf::read(templatePath);
    const qint64 fullSize = layout.headerLength + 600LL * layout.recordLength + 1;

    const QString fullDisk = files::notWrittenMessage(target, files::systemReason(EFBIG), true);
    enum class Fault { FileSize, ReadOnlyFolder };
    struct Case {
        const char* name;
        Fault fault;
        qint64 limit;
        QString says;  // the whole message; empty: written
    };
    const Case cases[] = {
        {"disk full before the template is copied", Fault::FileSize, 0, fullDisk},
        {"disk full halfway through the rows", Fault::FileSize, templateSize + 300LL * layout.recordLength, fullDisk},
        {"disk full at the last byte", Fault::FileSize, fullSize - 1, fullDisk},
        {"room enough", Fault::FileSize, fullSize, QString()},
        {"a folder that cannot be written", Fault::ReadOnlyFolder, 0,
         files::notWrittenMessage(target, QStringLiteral("nu aveti dreptul sa scrieti in acest folder"), true)},
    };
    QStringList notRun;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        bool setupFailed = false;
        std::optional<QByteArray> report;
        if (c.fault == Fault::FileSize) {
            report = test_support::runInChild({rlim_t(c.limit), false}, [&] { return writeReport(writer, target); });
        } else {
            ASSERT_TRUE(QFile::setPermissions(folder, QFile::ReadOwner | QFile::ExeOwner | QFile::ReadGroup | QFile::ExeGroup
                                                          | QFile::ReadOther | QFile::ExeOther));
            report = test_support::runInChild({std::nullopt, true}, [&] { return writeReport(writer, target); },
                                              &setupFailed);
            QFile::setPermissions(folder, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
            if (setupFailed) {
                notRun << QString::fromUtf8(c.name) + QStringLiteral(": running as root, and the child could not become "
                                                                      "the user nobody");
                continue;
            }
        }
        ASSERT_TRUE(report) << "the child did not finish";
        if (c.says.isEmpty()) {
            EXPECT_EQ(*report, "ok");
            EXPECT_EQ(RawDbf::read(target).recordCount, 600);
            ASSERT_TRUE(writeFileBytes(target, oldBytes));
        } else {
            EXPECT_EQ(report->toStdString(), c.says.toStdString());
            EXPECT_TRUE(fileBytes(target) == oldBytes) << "the old file changed";
        }
        EXPECT_EQ(QDir(folder).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot),
                  QStringList{QStringLiteral("Trez_101.dbf")});
    }
    if (!notRun.isEmpty())
        GTEST_SKIP() << notRun.join(u'\n').toStdString();
}

// A folder that is not there is named as such, and no old file is said to be kept.
TEST(DbfWriteFailure, AMissingFolderIsSaid)
{
    QTemporaryDir dir;
    const QString templatePath = dir.filePath(QStringLiteral("sablon.dbf"));
    dbf::createTable(templatePath, kLayout, dbf::kLanguageDriverWindows1250, QDate(2001, 2, 3));
    dbf::TableWriter writer(templatePath, {"Nume"});
    const QString target = dir.filePath(QStringLiteral("lipsa/Trez_101.dbf"));
    EXPECT_EQ(QString::fromUtf8(writeReport(writer, target)),
              QStringLiteral("Fisierul ") + target + QStringLiteral(" nu a putut fi scris: folderul nu exista."));
}

// A template that cannot be read whole (the disk or share of the database lost as it is read) is
// refused with the reason before anything is written: its part would head a short table.
TEST(DbfWriteFailure, ATemplateNotReadWholeIsRefusedWithItsReason)
{
    QTemporaryDir dir;
    const QString templatePath = dir.filePath(QStringLiteral("sablon.dbf"));
    dbf::createTable(templatePath, kLayout, dbf::kLanguageDriverWindows1250, QDate(2001, 2, 3));
    files::setReadFaultHook([](qint64 done) { return done > 0 ? ESTALE : 0; });
    QString says;
    try {
        dbf::TableWriter writer(templatePath, {"Nume"});
    } catch (const dbf::DbfError& e) {
        says = e.message();
    }
    files::setReadFaultHook(nullptr);
    EXPECT_EQ(says.toStdString(), QStringLiteral("Sablonul dBASE %1 nu poate fi citit (legatura cu discul din retea s-a pierdut)")
                                      .arg(templatePath)
                                      .toStdString());
}

}  // namespace
