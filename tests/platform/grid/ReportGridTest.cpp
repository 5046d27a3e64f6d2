// The report grid without widgets: addressing, TAB rows, merges, lines where a later call wins,
// hidden columns, clearing for a new report, page breaking, printing to PDF and the workbook
// read back.
#include "platform/grid/GridPaint.h"
#include "platform/grid/ReportGrid.h"
#include "platform/grid/XlsxExport.h"
#include "XlsxReader.h"

#include <QDir>
#include <QFile>
#include <QPdfWriter>
#include <QProcess>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <clocale>
#include <gtest/gtest.h>

namespace {

using grid::Align;
using grid::Edge;
using grid::Line;
using grid::ReportGrid;

// A fresh grid has 30 rows and 5 columns, and both counts include the fixed row 0 and column 0. So
// setRows(1) leaves only the fixed row, and the next addRow becomes row 1.
TEST(ReportGrid, StartsAtItsDesignSizeAndCountsTheFixedRowAndColumn)
{
    ReportGrid g;
    EXPECT_EQ(g.Rows(), 30);
    EXPECT_EQ(g.Cols(), 5);
    g.setCols(4);
    g.setRows(1);
    EXPECT_EQ(g.Rows(), 1);
    // addRow splits on tabs and fills from column 1, so with 4 columns the pieces "a", "b" and "c"
    // land in columns 1 to 3.
    g.addRow(QStringLiteral("a\tb\tc"));
    EXPECT_EQ(g.Rows(), 2);
    EXPECT_EQ(g.text(1, 1), "a");
    EXPECT_EQ(g.text(1, 3), "c");
    EXPECT_EQ(g.text(1, 0), "");  // the fixed column stays empty
}

TEST(ReportGrid, AddRowSkipsEmptyPiecesAndDropsPiecesBeyondTheLastColumn)
{
    ReportGrid g;
    g.setCols(4);
    g.setRows(1);
    // The pieces are "", "x", "", "y" and "z", taken in order from column 1. An empty piece still
    // takes its column, so "x" lands in column 2. The last piece that fits goes to column 3 and is
    // empty, and "y" and "z" would need columns 4 and 5.
    g.addRow(QStringLiteral("\tx\t\ty\tz"));
    EXPECT_EQ(g.text(1, 1), "");
    EXPECT_EQ(g.text(1, 2), "x");
    EXPECT_EQ(g.text(1, 3), "");
    EXPECT_EQ(g.Cols(), 4);  // "y" and "z" fall beyond column 3
    // An empty string still appends a row, with every cell empty.
    g.addRow(QString());
    EXPECT_EQ(g.Rows(), 3);
    EXPECT_EQ(g.text(2, 1), "");
}

TEST(ReportGrid, ShrinkingDropsRowsAndTheirMerges)
{
    ReportGrid g;
    g.setRows(10);
    g.setText(8, 1, QStringLiteral("jos"));
    g.range(7, 1, 8, 2).merge();
    g.range(2, 1, 2, 3).merge();
    // Shrinking to 5 rows drops rows 5 to 9, with the text in row 8 and the merge over rows 7 and
    // 8. Growing back brings those rows back empty, and the merge on row 2 stays. In the QRect the
    // x runs over columns and the y over rows.
    g.setRows(5);
    g.setRows(10);
    EXPECT_EQ(g.text(8, 1), "");
    ASSERT_EQ(g.merges().size(), 1u);
    EXPECT_EQ(g.merges()[0], QRect(QPoint(1, 2), QPoint(3, 2)));
}

TEST(ReportGrid, MergeShowsTheTopLeftCellAndReplacesMergesItOverlaps)
{
    ReportGrid g;
    g.setText(2, 2, QStringLiteral("sus"));
    g.range(2, 2, 3, 4).merge();
    EXPECT_EQ(g.mergedArea(3, 4), QRect(QPoint(2, 2), QPoint(4, 3)));
    EXPECT_EQ(g.mergedArea(1, 1), QRect(1, 1, 1, 1));
    // The new block, row 3 columns 1 and 2, shares cell (3,2) with the first block, so the first
    // block is dropped. Only the new one is left, and (2,2) is a single cell again.
    g.range(3, 1, 3, 2).merge();  // overlaps the first block: it goes
    ASSERT_EQ(g.merges().size(), 1u);
    EXPECT_EQ(g.mergedArea(2, 2), QRect(2, 2, 1, 1));
}

TEST(ReportGrid, LinesOnSharedEdgesTakeTheLaterCall)
{
    ReportGrid g;
    g.setRows(6);
    // The frame and inner lines of a block, then thick lines over some of them.
    auto block = g.range(1, 1, 4, 4);
    // Each call on the block sets one side or one set of inner edges. The inner thin lines are set
    // after the frame, so they only cover edges inside the block.
    block.setBorder(Edge::Left, Line::Thick).setBorder(Edge::Right, Line::Thick).setBorder(Edge::Top, Line::Thick)
        .setBorder(Edge::Bottom, Line::Thick).setBorder(Edge::InsideVertical, Line::Thin)
        .setBorder(Edge::InsideHorizontal, Line::Thin);
    EXPECT_EQ(g.border(2, 2, Edge::Right), Line::Thin);
    EXPECT_EQ(g.border(2, 3, Edge::Left), Line::Thin);  // the same edge seen from the other cell
    // The right side of column 2 is the same edge as the inner vertical line between columns 2 and
    // 3, so the thick line replaces the thin one there.
    g.range(1, 2, 4, 2).setBorder(Edge::Right, Line::Thick);
    EXPECT_EQ(g.border(3, 3, Edge::Left), Line::Thick);
    EXPECT_EQ(g.border(3, 2, Edge::Right), Line::Thick);
    // A thin line set later on the outer frame replaces the thick one.
    g.range(4, 1, 4, 4).setBorder(Edge::Bottom, Line::Thin);
    // The bottom of row 4 and the top of row 5 are one edge, so both read back as the thin line
    // set last, while the top of row 1 keeps its thick line.
    EXPECT_EQ(g.border(4, 1, Edge::Bottom), Line::Thin);
    EXPECT_EQ(g.border(5, 1, Edge::Top), Line::Thin);
    EXPECT_EQ(g.border(1, 1, Edge::Top), Line::Thick);
    // One side of one cell, and a line below the last row survives adding rows.
    g.setRows(5);
    // setRows(5) has just dropped row 5. The line now set below row 4 has to show as the top of
    // the row that addRow makes next, and that new row has no bottom line.
    g.range(4, 1, 4, 1).setBorder(Edge::Bottom, Line::Thick);
    g.addRow(QStringLiteral("x"));
    EXPECT_EQ(g.border(5, 1, Edge::Top), Line::Thick);
    EXPECT_EQ(g.border(5, 1, Edge::Bottom), Line::None);
}

TEST(ReportGrid, FormatsPatchTheGridFontAndAlignmentFallsBackToTheColumn)
{
    ReportGrid g;
    g.setFont({QStringLiteral("Arial"), 12, false});
    g.setColAlignment(2, Align::Right);
    // Bold is set only as a patch on row 1, columns 1 and 2. Cell (1,2) still takes size 12 from
    // the grid font and right alignment from column 2.
    g.range(1, 1, 1, 2).setBold(true);
    g.range(2, 2, 2, 2).setFontSize(16).setItalic(true).setAlignment(Align::Center);
    EXPECT_TRUE(g.effectiveFont(1, 2).bold());
    EXPECT_EQ(g.effectiveFont(1, 2).pointSizeF(), 12);
    EXPECT_EQ(g.effectiveAlignment(1, 2), Align::Right);
    EXPECT_EQ(g.effectiveFont(2, 2).pointSizeF(), 16);
    EXPECT_TRUE(g.effectiveFont(2, 2).italic());
    EXPECT_FALSE(g.effectiveFont(2, 2).bold());
    EXPECT_EQ(g.effectiveAlignment(2, 2), Align::Center);
    // Cells (1,1) and (1,2) got the same patch, so they share one format id.
    EXPECT_EQ(g.formatId(1, 1), g.formatId(1, 2));  // one shared format for the same look
}

TEST(ReportGrid, ClearingForANewReportResetsTextsMergesLinesAndFormatsButKeepsSizes)
{
    ReportGrid g;
    g.setRows(6);
    g.setColWidth(2, 150);
    g.setRowHeight(3, 50);
    g.setText(1, 1, QStringLiteral("vechi"));
    g.range(1, 1, 2, 3).merge().setBold(true).setWrap(true);
    g.range(1, 1, 5, 4).setBorder(Edge::Bottom, Line::Thick).setBorder(Edge::Right, Line::Thick);
    // This clears rows 1 to 5 and columns 1 to 4, every cell but the fixed row and column.
    // Afterwards format id 0 means no format.
    g.clearForNewReport(1, 1, g.Rows() - 1, g.Cols() - 1);
    EXPECT_EQ(g.text(1, 1), "");
    EXPECT_TRUE(g.merges().empty());
    EXPECT_EQ(g.formatId(1, 1), 0);
    EXPECT_FALSE(g.wraps(1, 1));
    EXPECT_EQ(g.border(5, 1, Edge::Bottom), Line::None);
    EXPECT_EQ(g.border(1, 4, Edge::Right), Line::None);
    EXPECT_EQ(g.colWidth(2), 150);
    EXPECT_EQ(g.rowHeight(3), 50);
}

TEST(ReportGrid, RedrawOffHoldsTheListenerUntilItIsOnAgain)
{
    ReportGrid g;
    int calls = 0;
    g.setChangeListener([&] { ++calls; });
    // While redraw is off, changes do not call the listener. Switching it back on calls it once
    // for all 100 rows.
    g.setRedraw(false);
    for (int i = 0; i < 100; ++i)
        g.addRow(QStringLiteral("x"));
    EXPECT_EQ(calls, 0);
    g.setRedraw(true);
    EXPECT_EQ(calls, 1);
}

// ---- Pages --------------------------------------------------------------------------------

ReportGrid longGrid(int rows)
{
    // Only columns 1 to 3 get a width. Rows are filled with redraw off, and the text "rand i" in
    // column 1 lets the print tests find each row.
    ReportGrid g;
    g.setCols(4);
    g.setRows(1);
    g.setColWidth(1, 100);
    g.setColWidth(2, 100);
    g.setColWidth(3, 100);
    g.setRedraw(false);
    for (int i = 1; i <= rows; ++i)
        g.addRow(QStringLiteral("rand %1\tb\tc").arg(i));
    g.setRedraw(true);
    return g;
}

TEST(GridPages, ALongGridBreaksBetweenRowsAndEveryRowIsOnExactlyOnePage)
{
    ReportGrid g = longGrid(500);
    g.pageSetup().paper = grid::Paper::A4;
    g.pageSetup().orientation = grid::Orientation::Portrait;
    g.pageSetup().marginTop = 1.0;
    g.pageSetup().marginBottom = 1.0;
    // The margins are in centimetres: 297 − 2 × 10 = 277 mm, which is about 1047 pixels at 96 per
    // inch. That holds 52 rows of 20 pixels, so 500 rows take 10 pages.
    const grid::PageLayout layout = grid::paginate(g);
    // 277 mm of 20-pixel rows: 52 rows a page.
    ASSERT_EQ(layout.pages.size(), 10u);
    EXPECT_EQ(layout.pages[0].cells.firstRow, 1);
    EXPECT_EQ(layout.pages[0].cells.lastRow, 52);
    // Each page must start on the row after the last row of the page before. Ending at 501 means
    // that the last page ends at row 500.
    int next = 1;
    for (const auto& p : layout.pages) {
        EXPECT_EQ(p.cells.firstRow, next);
        next = p.cells.lastRow + 1;
    }
    EXPECT_EQ(next, 501);
    EXPECT_DOUBLE_EQ(layout.scale, 1.0);
}

TEST(GridPages, WideColumnsAreScaledDownToThePrintableWidth)
{
    ReportGrid g = longGrid(3);
    g.setColWidth(1, 2000);
    g.pageSetup().orientation = grid::Orientation::Landscape;
    g.pageSetup().marginLeft = 1.4;
    g.pageSetup().marginRight = 0.5;
    const grid::PageLayout layout = grid::paginate(g);
    // Margins of 1.4 + 0.5 cm leave 278 mm of the 297 mm landscape width, about 1051 pixels. The
    // 2200 is columns 1 to 3 (2000 + 100 + 100), so the fixed column is not counted, and the scale
    // is about 0.478.
    const double printablePx = (297 - 19) * 96 / 25.4;
    EXPECT_NEAR(layout.scale, printablePx / 2200, 1e-9);
    EXPECT_EQ(layout.pages.size(), 1u);
}

TEST(GridPages, AMergedBlockMovesWholeToTheNextPage)
{
    ReportGrid g = longGrid(60);
    // A page break would cut the merged rows 51 to 54, so the whole block goes to page 2 and page
    // 1 ends at row 50.
    g.range(51, 1, 54, 1).merge();
    const grid::PageLayout layout = grid::paginate(g);
    ASSERT_GE(layout.pages.size(), 2u);
    EXPECT_EQ(layout.pages[0].cells.lastRow, 50);
    EXPECT_EQ(layout.pages[1].cells.firstRow, 51);
}

TEST(GridPages, AnEmptyReportHasOnePage)
{
    ReportGrid g;
    g.setRows(1);
    // A grid with only the fixed row still makes one page.
    EXPECT_EQ(grid::paginate(g).pages.size(), 1u);
}

QString pdfText(const QString& pdf, int page)
{
    QProcess p;
    // -f and -l give the same page number, so only that page is turned to text, written to
    // standard output ("-"). If the tool fails, the result is an empty string, so a check with
    // contains fails.
    p.start(QStringLiteral("pdftotext"), {QStringLiteral("-f"), QString::number(page), QStringLiteral("-l"),
                                          QString::number(page), QStringLiteral("-layout"), pdf, QStringLiteral("-")});
    p.waitForFinished(20000);
    return QString::fromUtf8(p.readAllStandardOutput());
}

TEST(GridPrint, PrintsAllPagesOrOnePageAndRefusesAPageBeyondTheReport)
{
    if (QStandardPaths::findExecutable(QStringLiteral("pdftotext")).isEmpty())
        GTEST_SKIP() << "pdftotext (poppler-utils) is not installed";
    QTemporaryDir dir;
    ReportGrid g = longGrid(120);
    const grid::PageLayout layout = grid::paginate(g);
    ASSERT_EQ(layout.pages.size(), 3u);

    const QString all = dir.filePath(QStringLiteral("all.pdf"));
    {
        // The writer lives in its own scope, so the PDF is finished before pdftotext reads it.
        // Page 0 asks for every page.
        QPdfWriter pdf(all);
        EXPECT_EQ(grid::printGrid(pdf, g, layout, 0), grid::PrintResult::Printed);
    }
    // The trailing space in "rand 1 " keeps rows 10 to 19 and 100 to 120 from matching.
    EXPECT_TRUE(pdfText(all, 1).contains(QStringLiteral("rand 1 ")));
    EXPECT_TRUE(pdfText(all, 3).contains(QStringLiteral("rand 120")));
    EXPECT_FALSE(pdfText(all, 3).contains(QStringLiteral("rand 52 ")));

    const QString second = dir.filePath(QStringLiteral("second.pdf"));
    {
        QPdfWriter pdf(second);
        EXPECT_EQ(grid::printGrid(pdf, g, layout, 2), grid::PrintResult::Printed);
    }
    const QString text = pdfText(second, 1);
    EXPECT_TRUE(text.contains(QStringLiteral("rand 53"))) << text.toStdString();
    EXPECT_FALSE(text.contains(QStringLiteral("rand 1 ")));

    const QString none = dir.filePath(QStringLiteral("none.pdf"));
    QPdfWriter pdf(none);
    // The report has 3 pages, so 4 and −1 are both outside pages 1 to 3.
    EXPECT_EQ(grid::printGrid(pdf, g, layout, 4), grid::PrintResult::NoSuchPage);
    EXPECT_EQ(grid::printGrid(pdf, g, layout, -1), grid::PrintResult::NoSuchPage);
}

TEST(GridPrint, ThePageImageShowsTheReportLines)
{
    ReportGrid g;
    g.setRows(3);
    g.setCols(3);
    g.range(1, 1, 2, 2).setBorder(Edge::Left, Line::Thick).setBorder(Edge::Top, Line::Thick);
    g.pageSetup().marginLeft = 1.0;
    g.pageSetup().marginTop = 1.0;
    const QImage image = grid::renderPage(g, grid::paginate(g), 0, 96);
    // The thick top line runs 10 mm from the top edge, from 10 mm to the right.
    const int y = int(10 * 96 / 25.4);
    int dark = 0;
    // The scan starts at x = 45, past the left margin (about 38 pixels). It checks three pixel
    // rows to allow for the line's thickness and rounding, and counts each column at most once, so
    // more than 90 of 105 columns must be dark.
    for (int x = 45; x < 150; ++x)
        for (int dy = -1; dy <= 1; ++dy)
            if (qGray(image.pixel(x, y + dy)) < 100) { ++dark; break; }
    EXPECT_GT(dark, 90);
    EXPECT_EQ(qGray(image.pixel(300, 300)), 255);  // nothing below the report
}

// ---- Workbook ----------------------------------------------------------------------------

class XlsxExportTest : public ::testing::TestWithParam<const char*> {};

TEST_P(XlsxExportTest, WritesTextsMergesWidthsLinesAndPageSetup)
{
    if (QStandardPaths::findExecutable(QStringLiteral("unzip")).isEmpty())
        GTEST_SKIP() << "unzip is not installed";
    const char* locale = GetParam();
    // Under ro_RO the C library writes numbers with a decimal comma. Running under both locales
    // checks that the workbook still gets decimal points.
    if (!std::setlocale(LC_NUMERIC, locale))
        GTEST_SKIP() << "locale " << locale << " is not generated";
    QTemporaryDir dir;
    ReportGrid g;
    g.setCols(5);
    g.setRows(1);
    g.setColWidth(1, 40);
    g.setColWidth(2, 150);
    g.setColWidth(3, 0);  // hidden
    g.setColWidth(4, 120);
    g.setText(0, 1, QStringLiteral("fix"));  // the fixed row is never written
    g.addRow(QStringLiteral("STAT DE PLATA"));
    g.range(1, 1, 1, 4).merge().setAlignment(Align::Center).setBold(true);
    // The leading spaces must survive, and "ascuns" goes into hidden column 3. The 13-digit number
    // must not be turned into a number.
    g.addRow(QStringLiteral("1\t  Popescu Ion\tascuns\t1800101123456"));
    // "\r\n" is expected back as "\n", and "0123" keeps its leading zero as text.
    g.addRow(QStringLiteral("2\tLinia 1\r\nLinia 2\t\t0123"));
    g.addRow(QStringLiteral("\t\t\t123,5"));
    g.range(2, 1, 3, 4).setBorder(Edge::Bottom, Line::Thick).setBorder(Edge::InsideHorizontal, Line::Thin);
    // The fields are paper, orientation and then four margins in centimetres. The left margin of
    // 1.4 cm is 0.55 inches in the sheet.
    g.pageSetup() = grid::PageSetup{grid::Paper::A3, grid::Orientation::Landscape, 1.4, 0.5, 0.5, 1.0};

    const QString path = dir.filePath(QStringLiteral("raport.xlsx"));
    // A file that is not a workbook already sits at the path, so the export has to replace it.
    QFile old(path);
    ASSERT_TRUE(old.open(QIODevice::WriteOnly));
    old.write("not a workbook");
    old.close();
    grid::ExportError error;
    ASSERT_TRUE(grid::exportXlsx(g, path, &error)) << error.description.toStdString();
    // Setting C again before reading back keeps the reader and later tests away from the Romanian
    // locale.
    std::setlocale(LC_NUMERIC, "C");

    const grid_test::XlsxSheet s = grid_test::readXlsx(path);
    ASSERT_TRUE(s.ok) << s.error.toStdString();
    EXPECT_EQ(s.text.value("A1"), "STAT DE PLATA");
    EXPECT_TRUE(s.merges.contains("A1:D1"));
    EXPECT_EQ(s.text.value("B2"), "  Popescu Ion");
    EXPECT_EQ(s.text.value("D2"), "1800101123456");
    EXPECT_EQ(s.type.value("D2"), "s");  // the CNP stays text
    EXPECT_EQ(s.text.value("D3"), "0123");
    EXPECT_EQ(s.type.value("D3"), "s");
    EXPECT_EQ(s.text.value("D4"), "123,5");
    EXPECT_EQ(s.text.value("B3"), "Linia 1\nLinia 2");  // the workbook's line break
    EXPECT_FALSE(s.text.contains("A0"));
    EXPECT_FALSE(s.sheetXml.contains("fix"));
    EXPECT_TRUE(s.colHidden.value(3));
    EXPECT_FALSE(s.colHidden.value(2));
    // 150 pixels: about 20.7 characters, with a decimal point whatever the locale.
    const QString width = s.colWidth.value(2);
    EXPECT_TRUE(width.startsWith("20.") || width.startsWith("21")) << width.toStdString();
    EXPECT_FALSE(width.contains(','));
    // In the workbook format, paper size 8 is A3.
    EXPECT_EQ(s.pageSetup.value("paperSize"), "8");
    EXPECT_EQ(s.pageSetup.value("orientation"), "landscape");
    EXPECT_TRUE(s.margins.value("left").startsWith("0.55")) << s.margins.value("left").toStdString();
    EXPECT_EQ(s.pageSetup.value("fitToHeight"), "0");  // one page wide, as many pages tall as needed
    // No attribute value may look like "12,5", which would be a number written with a decimal
    // comma.
    EXPECT_FALSE(s.sheetXml.contains(QRegularExpression(QStringLiteral("=\"\\d+,\\d+\""))));
    // Lines: the thick bottom of the block is a medium border in the styles.
    EXPECT_TRUE(s.stylesXml.contains("medium"));
    EXPECT_TRUE(s.stylesXml.contains("thin"));
    EXPECT_TRUE(s.stylesXml.contains("<b/>"));
}

// The locale string holds '.' and '-', which cannot appear in a test name, hence the plain names.
INSTANTIATE_TEST_SUITE_P(Locales, XlsxExportTest, ::testing::Values("C", "ro_RO.UTF-8"),
                         [](const auto& info) { return std::string(info.index == 0 ? "C" : "Romanian"); });

TEST(XlsxExport, AFolderThatCannotBeWrittenIsAnError)
{
    ReportGrid g;
    grid::ExportError error;
    // The folder does not exist, so the file cannot be created. The error must carry a nonzero
    // number and some text.
    EXPECT_FALSE(grid::exportXlsx(g, QStringLiteral("/nonexistent-folder/x.xlsx"), &error));
    EXPECT_NE(error.number, 0);
    EXPECT_FALSE(error.description.isEmpty());
}

}  // namespace
