// The report grid from a window: the view draws the model and follows it, printing goes to the
// print sink with the page asked, a page beyond the report and a missing printer are told.
#include "platform/grid/GridPrinting.h"
#include "platform/grid/ReportGridView.h"
#include "platform/print/DefaultPrinter.h"
#include "support/ScriptedPrompts.h"

#include <QImage>
#include <QPrinterInfo>
#include <gtest/gtest.h>

namespace {

using grid::ReportGridView;

int darkPixels(const QImage& image, const QRect& area)
{
    int n = 0;
    for (int y = area.top(); y <= area.bottom(); ++y)
        for (int x = area.left(); x <= area.right(); ++x)
            if (qGray(image.pixel(x, y)) < 80) ++n;
    return n;
}

TEST(ReportGridView, DrawsTheModelAndRepaintsWhenDrawingIsSwitchedOn)
{
    ReportGridView view;
    view.resize(600, 400);
    auto& g = view.model();
    g.setRedraw(false);
    g.setCols(3);
    g.setRows(1);
    g.setColWidth(1, 200);
    g.addRow(QStringLiteral("TITLU MARE"));
    g.range(1, 1, 1, 2).merge().setBold(true);
    g.range(1, 1, 1, 2).setBorder(grid::Edge::Bottom, grid::Line::Thick);
    const QImage before = view.grab().toImage();
    g.setRedraw(true);
    const QImage after = view.grab().toImage();
    // Text and the thick line below row 1 (row 0 is 20 pixels, row 1 ends at 40).
    EXPECT_GT(darkPixels(after, QRect(70, 20, 200, 19)), 20);
    EXPECT_GT(darkPixels(after, QRect(80, 39, 150, 3)), 100);
}

TEST(GridPrinting, PrintsThroughTheSinkAndTellsOfAPageBeyondTheReport)
{
    grid::ReportGrid g;
    g.setRows(1);
    for (int i = 0; i < 120; ++i)
        g.addRow(QStringLiteral("r%1").arg(i));
    std::vector<int> printed;
    grid::setPrintSink([&](const grid::ReportGrid&, const grid::PageLayout& layout, int page) {
        EXPECT_EQ(layout.pages.size(), 3u);
        printed.push_back(page);
        return grid::PrintResult::Printed;
    });
    EXPECT_TRUE(grid::printReport(nullptr, g, 0));
    EXPECT_TRUE(grid::printReport(nullptr, g, 3));
    {
        testing_support::ScriptedPrompts prompts;
        prompts.expectMessage(QStringLiteral("Pagina 4 nu exista. Raportul are 3 pagini."));
        EXPECT_FALSE(grid::printReport(nullptr, g, 4));
    }
    grid::setPrintSink({});
    EXPECT_EQ(printed, (std::vector<int>{0, 3}));
}

// A print that fails is told with its error (the spooler's reason when it gave one) and is no
// success: the clerk must not take the page for printed.
TEST(GridPrinting, APrintThatFailsIsToldAndIsNoSuccess)
{
    struct Case {
        std::function<grid::PrintResult()> printer;
        QString message;
    };
    const Case cases[] = {
        {[]() -> grid::PrintResult {
             throw db::DbException(print::printerError(QStringLiteral("Destination \"Birou\" is not accepting jobs.")));
         },
         QStringLiteral("482 Printer error: Destination \"Birou\" is not accepting jobs. Tarvolin")},
        {[] { return grid::PrintResult::Failed; }, QStringLiteral("482 Printer error Tarvolin")},
    };
    grid::ReportGrid g;
    g.setRows(1);
    g.addRow(QStringLiteral("r"));
    for (const Case& c : cases) {
        grid::setPrintSink([&](const grid::ReportGrid&, const grid::PageLayout&, int) { return c.printer(); });
        testing_support::ScriptedPrompts prompts;
        prompts.expectMessage(c.message);
        EXPECT_FALSE(grid::printReport(nullptr, g, 1)) << c.message.toStdString();
    }
    grid::setPrintSink({});
}

TEST(GridPrinting, WithoutAPrinterSaysSo)
{
    if (!QPrinterInfo::defaultPrinter().isNull())
        GTEST_SKIP() << "this machine has a default printer";
    grid::ReportGrid g;
    testing_support::ScriptedPrompts prompts;
    prompts.expectMessage(QStringLiteral("Nu o fost gasita nici o imprimanta."));
    EXPECT_FALSE(grid::printReport(nullptr, g, 0));
}

TEST(GridPrinting, ThePreviewLaysOutThePagesOfTheGrid)
{
    grid::ReportGrid g;
    g.setRows(1);
    for (int i = 0; i < 120; ++i)
        g.addRow(QStringLiteral("r%1").arg(i));
    g.pageSetup().orientation = grid::Orientation::Landscape;
    grid::GridPreview preview(g, 100);
    EXPECT_EQ(preview.pageCount(), 4);  // 190 mm of landscape page: 35 rows a page
    EXPECT_FALSE(preview.grab().toImage().isNull());
}

}  // namespace
