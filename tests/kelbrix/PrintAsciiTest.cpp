// clsPrintAscii: raw jobs (with a recording printer in-process, and the real library with no
// printer), and a grid turned into fixed-width text.
#include "KelbrixFixture.h"

#include "ClsPrintAscii.h"
#include "Messages.h"

#include <vector>

using namespace kelbrix_test;

namespace {

// Keeps each job's name and bytes in memory instead of printing. Setting available to false makes
// printRaw fail, as when no printer can be found.
class RecordingPrinter : public kelbrix::RawPrinter {
public:
    struct Job {
        QString name;
        QByteArray bytes;
    };
    bool printRaw(const QString& docName, const QByteArray& bytes) override
    {
        if (!available)
            return false;
        jobs.push_back({docName, bytes});
        return true;
    }
    bool available = true;
    std::vector<Job> jobs;
};

// A grid over fixed vectors: Rows is the number of cell rows and Cols the number of widths.
// CellText and ColumnWidth use at(), so an index out of range throws.
class FakeGrid : public kelbrix::IFlexGrid {
public:
    FakeGrid(std::vector<double> widths, std::vector<std::vector<QString>> cells)
        : widths_(std::move(widths)), cells_(std::move(cells)) {}
    int Rows() const override { return static_cast<int>(cells_.size()); }
    int Cols() const override { return static_cast<int>(widths_.size()); }
    QString CellText(int row, int col) const override { return cells_.at(row).at(col); }
    double ColumnWidth(int col) const override { return widths_.at(col); }

private:
    std::vector<double> widths_;
    std::vector<std::vector<QString>> cells_;
};

// The in-process class reports through the archive's own sink.
class RawPrinting : public KelbrixTest {
protected:
    // The print class is built directly around the recording printer, so its messages go through
    // kelbrix's own sink rather than com's. Both sinks point at forwardToPrompts, and the base
    // SetUp runs first so the folder is checked.
    void SetUp() override
    {
        KelbrixTest::SetUp();
        kelbrix::setMessageSink(&forwardToPrompts);
        printAscii = new kelbrix::ClsPrintAscii(printer);
    }
    // The object made with new is given up through Release. Then the kelbrix sink is cleared, and
    // the base TearDown clears the com sink.
    void TearDown() override
    {
        printAscii->Release();
        kelbrix::setMessageSink(nullptr);
        KelbrixTest::TearDown();
    }
    RecordingPrinter printer;
    kelbrix::ClsPrintAscii* printAscii = nullptr;
};

// Without a name, the job is called Name document, and CRLF is added after the text.
TEST_F(RawPrinting, PrintStringSendsOneJobWithTheTextAndCrLf)
{
    printAscii->PrintString("abc");
    ASSERT_EQ(printer.jobs.size(), 1u);
    EXPECT_EQ(printer.jobs[0].name, "Name document");
    EXPECT_EQ(printer.jobs[0].bytes, QByteArray("abc\r\n"));

    // Romanian letters go out in the ANSI code page, one byte each; comma-below as cedilla.
    printAscii->PrintString(QString::fromUtf8("\xc4\x83\xc3\xae\xc3\xa2\xc8\x99\xc5\xa3\r\nx"), "Lista");
    // Each call sends one job, named by the second argument.
    ASSERT_EQ(printer.jobs.size(), 2u);
    EXPECT_EQ(printer.jobs[1].name, "Lista");
    EXPECT_EQ(printer.jobs[1].bytes, QByteArray("\xe3\xee\xe2\xba\xfe\r\nx\r\n"));
}

// When the printer refuses, the message is shown under the library's title and no job is recorded.
TEST_F(RawPrinting, NoPrinterGivesTheMessageAndNoJob)
{
    printer.available = false;
    testing_support::ScriptedPrompts prompts;
    prompts.expectMessage("Nu o fost gasita nici o imprimanta.");
    printAscii->PrintString("abc");
    EXPECT_TRUE(printer.jobs.empty());
    EXPECT_EQ(prompts.seen().at(0).title, "Kelbrix");
}

// The file is sent under its own path as the job name. The lone LF becomes CRLF, a CRLF ends the
// last line, and one more CRLF follows: r1\nr2 becomes r1\r\nr2\r\n\r\n.
TEST_F(RawPrinting, PrintFileSendsTheFileUnderItsName)
{
    writeBytes(path("lista.txt"), "r1\nr2");
    printAscii->PrintFile(path("lista.txt"));
    ASSERT_EQ(printer.jobs.size(), 1u);
    EXPECT_EQ(printer.jobs[0].name, path("lista.txt"));
    EXPECT_EQ(printer.jobs[0].bytes, QByteArray("r1\r\nr2\r\n\r\n"));
}

// After the missing-file message, a job is still sent, holding only the trailing CRLF.
TEST_F(RawPrinting, PrintFileOfAMissingFileSendsOnlyCrLfAfterTheMessage)
{
    testing_support::ScriptedPrompts prompts;
    prompts.expectMessage("Nu exista fisierul " + path("absent.txt"));
    printAscii->PrintFile(path("absent.txt"));
    ASSERT_EQ(printer.jobs.size(), 1u);
    EXPECT_EQ(printer.jobs[0].bytes, QByteArray("\r\n"));
}

TEST_F(KelbrixTest, PrintStringWithoutAnyCupsDestinationShowsTheMessage)
{
    // A scheduler that is not there: no destination can be found or opened.
    EnvOverride server("CUPS_SERVER", QFile::encodeName(path("no-cupsd.sock")));
    // With PRINTER and LPDEST unset, no destination is named in the environment either.
    EnvOverride printerName("PRINTER", std::nullopt);
    EnvOverride lpdest("LPDEST", std::nullopt);
    auto printAscii = create<kelbrix::_clsPrintAscii>(kelbrix::CLSID_clsPrintAscii, kelbrix::IID__clsPrintAscii);
    testing_support::ScriptedPrompts prompts;
    prompts.expectMessage("Nu o fost gasita nici o imprimanta.");
    printAscii->PrintString("abc");
}

TEST_F(KelbrixTest, TransformFlexToStringPadsCellsToTheirColumns)
{
    auto printAscii = create<kelbrix::_clsPrintAscii>(kelbrix::CLSID_clsPrintAscii, kelbrix::IID__clsPrintAscii);
    struct Case {
        const char* name;
        FakeGrid grid;
        QString expected;
    };
    const Case cases[] = {
        {"only the fixed row", FakeGrid({50, 100}, {{"h", "H"}}), ""},
        {"empty cell, width 100: 16 blanks", FakeGrid({50, 100}, {{"", ""}, {"x", ""}}), "|" + QString(16, ' ') + "\r\n"},
        {"three characters: 13 blanks", FakeGrid({50, 100}, {{"", ""}, {"x", "abc"}}), "|abc" + QString(13, ' ') + "\r\n"},
        {"twenty characters: none", FakeGrid({50, 100}, {{"", ""}, {"x", QString(20, 'z')}}), "|" + QString(20, 'z') + "\r\n"},
        {"exact half rounds to even", FakeGrid({0, 3.15, 9.45}, {{"", "", ""}, {"", "", ""}}), "|" "|" + QString(2, ' ') + "\r\n"},
        {"3 rows, 3 cols: two lines of two cells",
         FakeGrid({99, 12.6, 6.3}, {{"f", "f", "f"}, {"row0", "a", "b"}, {"row0", "cc", "d"}}),
         "|a |b\r\n|cc|d\r\n"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(printAscii->TransformFlexToString(c.grid), c.expected);
    }
}

// The file holds the same text as TransformFlexToString plus one more CRLF: width 12.6 pads a to
// two characters. A missing folder makes it return false with error 76.
TEST_F(KelbrixTest, TransformFlexToFileEndsWithASecondCrLf)
{
    auto printAscii = create<kelbrix::_clsPrintAscii>(kelbrix::CLSID_clsPrintAscii, kelbrix::IID__clsPrintAscii);
    const FakeGrid grid({0, 12.6}, {{"", ""}, {"", "a"}});
    ASSERT_TRUE(printAscii->TransformFlexToFile(grid, path("grid.txt")));
    EXPECT_EQ(fileBytes(path("grid.txt")), QByteArray("|a \r\n\r\n"));

    kelbrix::FileError error;
    EXPECT_FALSE(printAscii->TransformFlexToFile(grid, path("nofolder/grid.txt"), &error));
    EXPECT_EQ(error.number, 76);
}

}  // namespace
