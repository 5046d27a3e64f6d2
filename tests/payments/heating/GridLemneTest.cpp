/*
 * Tests the on-screen report grid for the heating-aid lists. construieste builds a situation from
 * the fixture's applications, resets the grid with initGridLemne and fills it through
 * afisSituatieLemne, using the layout modLemne gives for the report type. The tests then read
 * texts, fonts, alignments, widths, borders and merges cell by cell from the ReportGrid, and
 * finally paginate the grid and print it to a PDF. The same grid member is reused across builds
 * within a test, which is how the rebuild test checks that nothing of the earlier report remains.
 */
#include "LemneFixture.h"

#include "payments/heating/GridLemne.h"
#include "platform/grid/GridPaint.h"

#include <QPdfWriter>

using namespace payments::heating;
using grid::Edge;
using grid::Line;
using heating_test::LemneTest;

class GridTest : public LemneTest {
protected:
    // Decision number 125 and the date 5 March 2008 give the text "125/ 5-3-2008" seen in each
    // row; luni fills the months column.
    void construieste(int tip, int luni = 5)
    {
        const SituatieLemne s = construiesteSituatie(baza(), luni, QStringLiteral("125"), QDate(2008, 3, 5), {}, {});
        initGridLemne(g);
        afisSituatieLemne(g, *modLemne(tip), s);
    }
    // Texts of columns 1 to Cols()-1 of one row; with 11 columns that is columns 1 to 10.
    QStringList rand(int r) const
    {
        QStringList t;
        for (int c = 1; c < g.Cols(); ++c)
            t << g.text(r, c);
        return t;
    }
    // Kept across calls to construieste, so a second build shows what initGridLemne clears.
    grid::ReportGrid g;
};

TEST_F(GridTest, TheSituationHasItsHeadingRowsHiddenColumnsTotalsAndSignature)
{
    treiCereri();
    construieste(TipSituatie);
    EXPECT_EQ(g.Cols(), 11);
    EXPECT_EQ(g.Rows(), 20);  // 13 + 3 rows + TOTAL + 3 signature rows
    EXPECT_EQ(g.text(2, 2), "ROMANIA");
    EXPECT_EQ(g.text(3, 3), "Hunedoara");
    EXPECT_EQ(g.effectiveFont(3, 3).family(), "MS Sans Serif");
    EXPECT_EQ(g.border(3, 3, Edge::Bottom), Line::Thin);
    EXPECT_EQ(g.text(4, 2), "Primar comuna/oras/municipiu/sector mun.");
    EXPECT_EQ(g.text(4, 4), "Vadu");
    EXPECT_EQ(g.text(7, 3), "SITUATIA CENTRALIZATOARE");
    EXPECT_TRUE(g.effectiveFont(7, 3).bold());
    EXPECT_EQ(g.effectiveFont(7, 3).pointSizeF(), 14);
    EXPECT_EQ(g.text(9, 1), TextSubtitlu);
    EXPECT_EQ(g.text(10, 3), "Perioada");
    EXPECT_EQ(g.effectiveAlignment(10, 3), grid::Align::Right);
    EXPECT_EQ(g.rowHeight(10), 30);
    EXPECT_EQ(g.rowHeight(12), 115);
    // QPoint takes column then row, so the first rectangle joins columns 2 and 3 of row 4.
    EXPECT_EQ(g.merges(), (std::vector<QRect>{QRect(QPoint(2, 4), QPoint(3, 4)), QRect(QPoint(4, 4), QPoint(6, 4)),
                                              QRect(QPoint(3, 7), QPoint(7, 7)), QRect(QPoint(1, 9), QPoint(8, 9)),
                                              QRect(QPoint(5, 10), QPoint(6, 10))}));
    EXPECT_EQ(rand(12), (QStringList{TitluNrCrt, TitluTitular, TitluCnp, TitluAct, TitluDispozitie, TitluAdresa,
                                     TitluCuantum, TitluLuni, TitluValoare, TitluSemnatura}));
    EXPECT_TRUE(g.wraps(12, 5));
    EXPECT_EQ(g.effectiveAlignment(12, 9), grid::Align::Center);

    // Columns: the document column hidden, the signature column hidden in the situation.
    const int latimi[] = {38, 190, 100, 0, 110, 220, 110, 100, 90, 0};
    // Column 4 (the document) and column 10 (the signature) have width 0, which is how the grid
    // hides them.
    for (int c = 1; c <= 10; ++c)
        EXPECT_EQ(g.colWidth(c), latimi[c - 1]) << "column " << c;
    EXPECT_EQ(g.colAlignment(1), grid::Align::Center);
    EXPECT_EQ(g.colAlignment(9), grid::Align::Right);

    // Row 13 is the first application: 58 a month for 5 months gives the value 290, and the
    // signature cell is empty.
    EXPECT_EQ(rand(13), (QStringList{"1", "Popescu Ana", "2800101200011", "AB 123456", "125/ 5-3-2008",
                                     "Vadu, sat Lunca, nr. 12, ap. 3", "58", "5", "290", ""}));
    // Row 15 holds the third listed application, CerereID 5.
    EXPECT_EQ(rand(15).mid(0, 2), (QStringList{"3", "Albu Bogdan"}));
    // Totals over three rows: 3 × 58 = 174 and 3 × 290 = 870; the months column gets no sum.
    EXPECT_EQ(rand(16), (QStringList{"", "TOTAL", "", "", "", "", "174", "", "870", ""}));
    // Row 17 is a blank spacer between the table and the signature.
    EXPECT_EQ(rand(17), QStringList(10));
    EXPECT_EQ(g.text(18, 5), "PRIMAR,");
    EXPECT_EQ(g.text(19, 5), "Ion Popa");

    // Lines around and inside the table, from the titles to the TOTAL row, and none below it.
    for (int r = 12; r <= 16; ++r)
        for (int c = 1; c <= 10; ++c) {
            EXPECT_EQ(g.border(r, c, Edge::Top), Line::Thin) << r << "," << c;
            EXPECT_EQ(g.border(r, c, Edge::Left), Line::Thin) << r << "," << c;
        }
    EXPECT_EQ(g.border(16, 10, Edge::Right), Line::Thin);
    EXPECT_EQ(g.border(16, 5, Edge::Bottom), Line::Thin);
    // No line under the spacer row and none above the title row.
    EXPECT_EQ(g.border(17, 5, Edge::Bottom), Line::None);
    EXPECT_EQ(g.border(11, 5, Edge::Top), Line::None);
    EXPECT_TRUE(g.wraps(14, 6));
    EXPECT_FALSE(g.wraps(14, 9));
    EXPECT_TRUE(g.redraw());
}

TEST_F(GridTest, ThePayrollShowsTheSignatureColumn)
{
    treiCereri();
    // Zero months is accepted and still lists every application.
    construieste(TipStatPlata, 0);
    EXPECT_EQ(g.text(7, 3), "STAT DE PLATA");
    EXPECT_EQ(g.colWidth(10), 60);
    EXPECT_EQ(g.colWidth(4), 0);
    EXPECT_EQ(g.text(10, 3), "Perioada");  // column 4 is hidden
    // 0 months: 58 still shown, every value and the value total 0.
    EXPECT_EQ(rand(14).mid(6, 3), (QStringList{"58", "0", "0"}));
    EXPECT_EQ(rand(16), (QStringList{"", "TOTAL", "", "", "", "", "174", "", "0", ""}));
}

TEST_F(GridTest, ANewBuildKeepsNothingOfTheReportBefore)
{
    treiCereri();
    construieste(TipSituatie);
    // Removing the town hall and stopping every application (state 4) leaves a report with no
    // application rows and empty heading fields.
    baza().execute(QStringLiteral("DELETE FROM DatePrimarie"));
    baza().execute(QStringLiteral("UPDATE Cereri SET Stare = 4"));
    construieste(TipSituatie);
    EXPECT_EQ(g.Rows(), 17);  // 13 + TOTAL + 3 signature rows
    EXPECT_EQ(g.text(3, 3), "");
    EXPECT_EQ(g.text(4, 4), "");
    EXPECT_EQ(rand(13), (QStringList{"", "TOTAL", "", "", "", "", "0", "", "0", ""}));
    EXPECT_EQ(g.text(15, 5), "PRIMAR,");
    EXPECT_EQ(g.text(16, 5), "");
    EXPECT_EQ(g.border(14, 5, Edge::Top), Line::Thin);   // the TOTAL row's bottom line
    EXPECT_EQ(g.border(15, 5, Edge::Bottom), Line::None);
    // Still five merges, so the rebuild does not add to those of the first build.
    EXPECT_EQ(g.merges().size(), 5u);
}

TEST_F(GridTest, ATabInAStoredNameStaysInItsCell)
{
    primarie();
    // A tab inside the stored surname stays in the name cell and does not push the CNP out of
    // column 3.
    adauga({1, 1, 2, QStringLiteral("Pop\tescu"), QStringLiteral("Ana"), QStringLiteral("2800101200011")});
    construieste(TipSituatie);
    EXPECT_EQ(rand(13).mid(0, 3), (QStringList{"1", "Pop\tescu Ana", "2800101200011"}));
}

TEST_F(GridTest, TheReportPrintsOnLandscapeA4)
{
    treiCereri();
    construieste(TipSituatie);
    grid::PageSetup setup = g.pageSetup();
    // Only the orientation is changed; the rest of the page setup is the grid's own.
    setup.orientation = grid::Orientation::Landscape;
    g.setPageSetup(setup);
    const grid::PageLayout layout = grid::paginate(g);
    ASSERT_EQ(layout.pages.size(), 1u);
    // The page reaches row 19, the row with the mayor's name, so the whole report fits on it.
    EXPECT_EQ(layout.pages[0].cells.lastRow, 19);
    // The PDF goes into a temporary folder that is removed with the test.
    QTemporaryDir dir;
    QPdfWriter pdf(dir.filePath(QStringLiteral("lemne.pdf")));
    EXPECT_EQ(grid::printGrid(pdf, g, layout, 0), grid::PrintResult::Printed);
}
