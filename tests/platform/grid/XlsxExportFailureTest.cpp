// The report workbook never replaces a good file with a bad one: a disk that fills up at any
// point (a child process whose files may not grow past a limit), a library call that fails, a
// folder that cannot be written and a cell the library refuses all leave the old workbook byte
// for byte, no temporary file beside it, and an error that says why instead of success.
#include "platform/files/WorkbookFile.h"
#include "platform/files/WriteFailure.h"
#include "platform/grid/ReportGrid.h"
#include "platform/grid/XlsxExport.h"
#include "support/ChildProcess.h"
#include "XlsxReader.h"

#include <QDir>
#include <QFile>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <cerrno>
#include <gtest/gtest.h>

namespace {

using grid::ReportGrid;

QByteArray bytes(const QString& path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// A list long enough that its sheet, as the library spells it out in a scratch file before
// compressing it, is many times the size of the finished workbook.
ReportGrid longList()
{
    ReportGrid g;
    g.setCols(5);
    g.setRows(1);
    g.addRow(QStringLiteral("STAT DE PLATA"));
    g.range(1, 1, 1, 4).merge().setBold(true);
    for (int i = 1; i <= 3000; ++i)
        g.addRow(QStringLiteral("%1\tPopescu Ion\t18001011234%2\tStrada Lunga nr. %1").arg(i).arg(i % 100, 2, 10, QLatin1Char('0')));
    g.range(2, 1, g.Rows() - 1, 4).setBorder(grid::Edge::InsideHorizontal, grid::Line::Thin);
    g.addRow(QStringLiteral("\tTOTAL"));
    return g;
}

// What an export reports, in one line the child process can send back: "ok", or the error.
QByteArray exportReport(const ReportGrid& g, const QString& path)
{
    grid::ExportError error;
    if (grid::exportXlsx(g, path, &error))
        return "ok";
    return QByteArray::number(error.number) + ' ' + error.description.toUtf8();
}

class XlsxExportFailure : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(dir_.isValid());
        target_ = dir_.filePath(QStringLiteral("raport.xlsx"));
        ReportGrid old;
        old.setCols(3);
        old.setRows(1);
        old.addRow(QStringLiteral("luna trecuta\tsemnat"));
        ASSERT_TRUE(grid::exportXlsx(old, target_));
        oldBytes_ = bytes(target_);
        ASSERT_FALSE(oldBytes_.isEmpty());
    }
    void TearDown() override { files::WorkbookFile::setFaultHook({}); }

    // The old workbook is there as it was and nothing else is in its folder.
    void expectOldFileKept(const QByteArray& report, const QByteArray& says)
    {
        EXPECT_NE(report, "ok");
        EXPECT_TRUE(report.contains("Fisierul " + target_.toUtf8() + " nu a putut fi scris: ")) << report.constData();
        EXPECT_TRUE(report.contains("Fisierul existent a ramas neschimbat.")) << report.constData();
        EXPECT_TRUE(report.contains(says)) << report.constData();
        EXPECT_FALSE(report.startsWith("0 ")) << "an error has a number: " << report.constData();
        EXPECT_TRUE(bytes(target_) == oldBytes_) << "the old workbook changed";
        expectNothingBeside();
    }
    void expectNothingBeside() const
    {
        EXPECT_EQ(QDir(dir_.path()).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot),
                  QStringList{QStringLiteral("raport.xlsx")});
    }

    QTemporaryDir dir_;
    QString target_;
    QByteArray oldBytes_;
};

TEST_F(XlsxExportFailure, EveryFailureKeepsTheOldWorkbookAndSaysWhy)
{
    const ReportGrid g = longList();
    // The finished workbook's size, and the number of library calls that write it, the close last.
    QTemporaryDir scratch;
    const QString sample = scratch.filePath(QStringLiteral("proba.xlsx"));
    int calls = 0;
    files::WorkbookFile::setFaultHook([&calls](int call) {
        calls = call;
        return LXW_NO_ERROR;
    });
    ASSERT_EQ(exportReport(g, sample), "ok");
    files::WorkbookFile::setFaultHook({});
    const qint64 size = QFileInfo(sample).size();
    ASSERT_GT(calls, 100);

    const QByteArray tooLarge = files::systemReason(EFBIG).toUtf8();
    const QByteArray cutSheet = "discul sau spatiul permis pot fi pline (partea xl/worksheets/sheet1.xml";
    enum class Fault { FileSize, FailingCall, ReadOnlyFolder, LongText };
    struct Case {
        const char* name;
        Fault fault;
        qint64 at;         // the file-size limit in bytes, or the number of the failing call
        QByteArray says;   // in the error; null: the export succeeds
    };
    const Case cases[] = {
        {"disk full before the first byte", Fault::FileSize, 0, tooLarge},
        // The library's scratch file of the sheet, larger than the workbook, meets the limit first.
        {"disk full halfway through the workbook", Fault::FileSize, size / 2, cutSheet},
        {"disk full at the workbook's last byte", Fault::FileSize, size - 1, cutSheet},
        // The library spells the sheet out in a scratch file it never checks: the zip it then
        // builds is sound, but holds a cut sheet. Only reading the workbook back tells.
        {"disk full in the library's scratch file", Fault::FileSize, size * 2,
         "registrul scris este incomplet, discul sau spatiul permis pot fi pline (partea xl/worksheets/sheet1.xml"},
        {"room enough", Fault::FileSize, size * 64, QByteArray()},
        {"the first library call fails", Fault::FailingCall, 1, "memoria nu ajunge"},
        {"a cell in the middle fails", Fault::FailingCall, calls / 2, "nu poate fi scrisa: memoria nu ajunge"},
        {"the close fails", Fault::FailingCall, calls, "memoria nu ajunge"},
        {"a folder that cannot be written", Fault::ReadOnlyFolder, 0,
         "nu se poate crea un fisier (nu aveti dreptul sa scrieti in acest folder)"},
        {"a text the library refuses", Fault::LongText, 0,
         "celula B3 (randul 3, coloana 2) nu poate fi scrisa: textul are mai mult de 32767 de caractere"},
    };
    QStringList notRun;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        QByteArray report;
        switch (c.fault) {
        case Fault::FileSize: {
            const std::optional<QByteArray> fromChild = test_support::runInChild(
                {rlim_t(c.at), false}, [&] { return exportReport(g, target_); });
            ASSERT_TRUE(fromChild) << "the child did not finish";
            report = *fromChild;
            break;
        }
        case Fault::FailingCall:
            files::WorkbookFile::setFaultHook([&c](int call) { return call == c.at ? LXW_ERROR_MEMORY_MALLOC_FAILED : LXW_NO_ERROR; });
            report = exportReport(g, target_);
            files::WorkbookFile::setFaultHook({});
            break;
        case Fault::ReadOnlyFolder: {
            // Root writes where the rights say no: the child gives up root first.
            ASSERT_TRUE(QFile::setPermissions(dir_.path(), QFile::ReadOwner | QFile::ExeOwner | QFile::ReadGroup
                                                               | QFile::ExeGroup | QFile::ReadOther | QFile::ExeOther));
            bool setupFailed = false;
            const std::optional<QByteArray> fromChild = test_support::runInChild(
                {std::nullopt, true}, [&] { return exportReport(g, target_); }, &setupFailed);
            QFile::setPermissions(dir_.path(), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
            if (setupFailed) {
                notRun << QString::fromUtf8(c.name) + QStringLiteral(": running as root, and the child could not become "
                                                                      "the user nobody");
                continue;
            }
            ASSERT_TRUE(fromChild) << "the child did not finish";
            report = *fromChild;
            break;
        }
        case Fault::LongText: {
            ReportGrid refused = g;
            refused.setText(3, 2, QString(32768, u'a'));
            report = exportReport(refused, target_);
            break;
        }
        }
        if (!c.says.isNull()) {
            expectOldFileKept(report, c.says);
        } else {
            EXPECT_EQ(report, "ok");
            const grid_test::XlsxSheet s = grid_test::readXlsx(target_);
            EXPECT_EQ(s.text.value(QStringLiteral("B%1").arg(g.Rows() - 1)), "TOTAL");
            expectNothingBeside();
            // The next case starts again from the old workbook.
            QFile::remove(target_);
            QFile restore(target_);
            ASSERT_TRUE(restore.open(QIODevice::WriteOnly));
            restore.write(oldBytes_);
        }
    }
    if (!notRun.isEmpty())
        GTEST_SKIP() << notRun.join(u'\n').toStdString();
}

// A new workbook gets the rights any new file gets; one that replaces another keeps its rights.
TEST_F(XlsxExportFailure, AReplacedWorkbookKeepsTheRightsOfTheOldOne)
{
    ASSERT_TRUE(QFile::setPermissions(target_, QFile::ReadOwner | QFile::WriteOwner | QFile::ReadGroup | QFile::WriteGroup));
    ReportGrid g;
    g.addRow(QStringLiteral("nou"));
    ASSERT_EQ(exportReport(g, target_), "ok");
    const QFile::Permissions user = QFile::ReadUser | QFile::WriteUser | QFile::ExeUser;
    EXPECT_EQ(QFile::permissions(target_) & ~user, QFile::ReadOwner | QFile::WriteOwner | QFile::ReadGroup | QFile::WriteGroup);
    EXPECT_NE(bytes(target_), oldBytes_);
    expectNothingBeside();
}

}  // namespace
