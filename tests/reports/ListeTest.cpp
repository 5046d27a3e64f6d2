// The expiring documents and the lists of applications on a fixture database: which rows each
// selects (states, month and year bounds), the rows' cells, the empty lists and the lines.
#include "ReportsFixture.h"
#include "reports/ActeExpira.h"
#include "reports/ListaCereri.h"
#include "reports/Rapoarte.h"


using namespace reports_test;
using grid::Align;
using grid::Edge;
using grid::Line;

namespace {

// A fresh grid holds DesignRows rows, and one AdaugaRand adds a single row to them.
int ReportGridRowsAfterOneAppend() { return grid::ReportGrid::DesignRows + 1; }

class ActeExpiraTest : public ReportsTest {};

// Working month March 2009. Only applications in state 2 (a, by default) and state 6 (b) are read,
// so the six other states with a March act add nothing. Of a's acts, those expiring 31 March, 1
// March and 15 March at noon are listed; 2010, 1 April, 28 February and the null date are not. The
// result is b's one row, then a's three.
TEST_F(ActeExpiraTest, DocumentsExpiringInTheWorkingMonthOfRunningRights)
{
    Cerere a;
    a.nrCerere = 20;
    a.motiv = QStringLiteral("venit nou");
    a.bloc = QStringLiteral("B9");  // the block is not part of this address
    a.sc = QStringLiteral("A");
    a.ap = QStringLiteral("7");
    const int ca = adauga(a);
    const int copil = persoana(QStringLiteral("Popescu"), QStringLiteral("Dan"), QStringLiteral("5100101123456"));
    act(ca, titularul(ca), 1, QDate(2009, 3, 31));
    act(ca, copil, QVariant(), QDate(2009, 3, 1));          // no kind: "nesetat"
    act(ca, copil, 9, QStringLiteral("2009-03-15 12:00:00"));  // a kind without a text
    act(ca, copil, 2, QDate(2010, 3, 15));                  // another year
    act(ca, copil, 2, QDate(2009, 4, 1));
    act(ca, copil, 2, QDate(2009, 2, 28));
    act(ca, copil, 2, QVariant());                          // no expiry date
    Cerere b;
    b.nrCerere = 5;
    b.stare = 6;
    b.localitate.clear();
    b.nr.clear();
    const int cb = adauga(b);
    act(cb, titularul(cb), 5, QDate(2009, 3, 10));
    for (int stare : {1, 3, 4, 5, 7, 8}) {
        Cerere x;
        x.nrCerere = 100 + stare;
        x.stare = stare;
        const int cx = adauga(x);
        act(cx, titularul(cx), 1, QDate(2009, 3, 10));
    }

    reports::RapActeExpira(grila, baza());
    EXPECT_EQ(grila.Cols(), 11);
    // This title writes the month name in capitals.
    EXPECT_EQ(grila.text(2, 1), "LISTA ACTE CARE EXPIRA IN LUNA MARTIE");
    EXPECT_TRUE(areMerge(grila, 2, 1, 2, 10));
    EXPECT_EQ(rand(grila, 6), "Nr. Crt.\tNumele\tPrenumele\tCNP\tAdresa\tTip act\tData Dep\tData Act\tData expirarii\tMotivul");
    EXPECT_EQ(grila.rowHeight(6), 40);
    EXPECT_EQ(grila.rowHeight(1), 30);
    // The heading is row 6, data rows are 7 to 10, and row 11 closes the table.
    ASSERT_EQ(grila.Rows(), 7 + 4 + 1);
    // Dates as a Romanian desktop writes them, whatever the desktop.
    EXPECT_EQ(rand(grila, 7), "5\tPopescu\tIon\t1800101123456\t, str. Principala\tPensie\t01.09.2008\t20.08.2008\t"
                              "10.03.2009\t");
    // With locality and number cleared, b's address still starts with a comma. The two fixture
    // default dates show as 01.09.2008 and 20.08.2008. On a's rows, kind 1 reads AJOFM (somaj) and
    // the address omits the block.
    EXPECT_EQ(rand(grila, 8, 6), "20\tPopescu\tIon\t1800101123456\tBanc, str. Principala, nr. 12, sc. A, ap. 7\tAJOFM (somaj)");
    EXPECT_EQ(grila.text(8, 10), "venit nou");
    // The child's acts list under the same NrCerere with the child's own name and CNP.
    EXPECT_EQ(rand(grila, 9, 6), "20\tPopescu\tDan\t5100101123456\tBanc, str. Principala, nr. 12, sc. A, ap. 7\tnesetat");
    // Kind 9 shows necunoscut, and its ISO text with a time is still read as 15 March.
    EXPECT_EQ(grila.text(10, 6), "necunoscut");
    EXPECT_EQ(grila.text(10, 9), "15.03.2009");

    const int ultim = 11;
    // The closing row is blank across its ten cells.
    EXPECT_EQ(rand(grila, ultim), QString(9, u'\t'));
    // A thick frame runs from the heading's top to the closing row, with thick rules after columns
    // 2 and 5 on data rows and thin lines between rows. On the closing row the rule after column 5
    // is thin.
    EXPECT_EQ(grila.border(6, 1, Edge::Top), Line::Thick);
    EXPECT_EQ(grila.border(ultim, 10, Edge::Bottom), Line::Thick);
    EXPECT_EQ(grila.border(ultim, 4, Edge::Top), Line::Thick);
    EXPECT_EQ(grila.border(9, 4, Edge::Top), Line::Thin);
    EXPECT_EQ(grila.border(10, 2, Edge::Right), Line::Thick);
    EXPECT_EQ(grila.border(10, 5, Edge::Right), Line::Thick);
    EXPECT_EQ(grila.border(ultim, 5, Edge::Right), Line::Thin);
    // The CNP column is centred and the running number right-aligned.
    EXPECT_EQ(grila.effectiveAlignment(9, 4), Align::Center);
    EXPECT_EQ(grila.effectiveAlignment(9, 1), Align::Right);
}

// Building resets column settings left by an earlier report: column 6 goes back to General
// alignment and column 9 to width 100. In December, 31 December 2009 is kept and 1 January 2010 is
// not, giving heading, one row and closing row.
TEST_F(ActeExpiraTest, DecemberAndAnEmptyMonth)
{
    grila.setCols(11);  // what a report before left: a right-aligned column 6, a narrow column 9
    grila.setColAlignment(6, Align::Right);
    grila.setColWidth(9, 20);
    Cerere a;
    const int ca = adauga(a);
    act(ca, titularul(ca), 1, QDate(2009, 12, 31));
    act(ca, titularul(ca), 1, QDate(2010, 1, 1));
    luna(12, 2009);
    reports::RapActeExpira(grila, baza());
    EXPECT_EQ(grila.text(2, 1), "LISTA ACTE CARE EXPIRA IN LUNA DECEMBRIE");
    EXPECT_EQ(grila.Rows(), 9);
    EXPECT_EQ(grila.effectiveAlignment(7, 6), Align::General);
    EXPECT_EQ(grila.colWidth(9), 100);

    // No act expires in June, so row 7 is the closing row. Its rule after column 2 is thin, while
    // the heading row's rule there is thick.
    luna(6, 2009);
    reports::RapActeExpira(grila, baza());
    EXPECT_EQ(grila.Rows(), 8);  // rows 0 to 7: row 7 is the closing empty row
    EXPECT_EQ(grila.border(7, 1, Edge::Bottom), Line::Thick);
    EXPECT_EQ(grila.border(7, 1, Edge::Top), Line::Thick);
    EXPECT_EQ(grila.border(6, 2, Edge::Right), Line::Thick);
    EXPECT_EQ(grila.border(7, 2, Edge::Right), Line::Thin);
}

class ListaCereriTest : public ReportsTest {};

// Rows are filtered by the ticked states, and InLuna also needs DataStare inside the working
// month. Toate with {2, 3} gives 10, 20, 30, 40, 60 in NrCerere order: 50 is state 4, and 60's
// null date is no bar. InLuna for March 2009 keeps 10 (a text time on 31 March) and 30, dropping
// 20 (2008), 40 (April) and 60.
TEST_F(ListaCereriTest, TheTickedStatesAndTheMonthOfTheLastStateChange)
{
    struct Caz {
        int nrCerere, stare;
        QVariant dataStare;
    };
    const Caz cazuri[] = {
        {30, 2, QDate(2009, 3, 1)},  {10, 3, QStringLiteral("2009-03-31 10:00:00")}, {20, 2, QDate(2008, 3, 15)},
        {40, 3, QDate(2009, 4, 1)},  {50, 4, QDate(2009, 3, 5)},                      {60, 2, QVariant()},
    };
    for (const Caz& c : cazuri) {
        Cerere x;
        x.nrCerere = c.nrCerere;
        x.stare = c.stare;
        x.dataStare = c.dataStare;
        adauga(x);
    }
    // Column 2 holds NrCerere. Data rows begin at row 7 and the last row closes the table.
    auto listate = [&](reports::TipLista tip, const std::vector<int>& stari) {
        reports::RapListaCereri(grila, baza(), tip, stari);
        QStringList nr;
        for (int r = 7; r < grila.Rows() - 1; ++r)
            nr << grila.text(r, 2);
        return nr;
    };
    EXPECT_EQ(listate(reports::TipLista::Toate, {2, 3}), (QStringList{"10", "20", "30", "40", "60"}));
    EXPECT_EQ(grila.text(2, 1), "LISTA CERERI");
    EXPECT_EQ(grila.text(9, 1), "3");  // the running number, not the application number
    EXPECT_EQ(listate(reports::TipLista::InLuna, {2, 3}), (QStringList{"10", "30"}));
    EXPECT_EQ(grila.text(2, 1), "LISTA CERERI IN LUNA Martie");
    EXPECT_EQ(listate(reports::TipLista::InLuna, {4}), (QStringList{"50"}));
    // With no state ticked nothing is listed: heading rows plus the closing row make 8.
    EXPECT_EQ(listate(reports::TipLista::Toate, {}), QStringList());
    EXPECT_EQ(grila.Rows(), 8);
    luna(3, 2008);
    EXPECT_EQ(listate(reports::TipLista::InLuna, {2, 3}), (QStringList{"20"}));
    luna(7, 2009);
    EXPECT_EQ(listate(reports::TipLista::InLuna, {2, 3, 4}), QStringList());
    // The month name follows the working month, written in title case here, unlike the capitals of
    // the expiring documents.
    EXPECT_EQ(grila.text(2, 1), "LISTA CERERI IN LUNA Iulie");
}

// Application a shows the full address with bl. B2 and the cuantum raw 1875000 as 187.5.
// Application b, without locality and street, gives ", nr. 12", and its missing first name leaves
// "Popescu " with a trailing space. Application c, whose MembruID1 has no Membrii row, keeps its
// row with empty name and CNP.
TEST_F(ListaCereriTest, RowsHeadingAndLines)
{
    Cerere a;
    a.nrCerere = 7;
    a.cuantum = db::Currency::fromRaw(1875000);
    a.motiv = QStringLiteral("aprobata");
    a.bloc = QStringLiteral("B2");
    a.sc = QStringLiteral("1");
    a.ap = QStringLiteral("3");
    adauga(a);
    Cerere b;  // no locality, no street, a house number only; a titular without first name
    b.nrCerere = 8;
    b.localitate.clear();
    b.strada.clear();
    b.titular.prenume.clear();
    adauga(b);
    Cerere c;  // a titular missing from Membrii keeps the row
    c.nrCerere = 9;
    c.faraTitular = true;
    c.strada = QString();
    adauga(c);

    reports::RapListaCereri(grila, baza(), reports::TipLista::Toate, {2});
    EXPECT_EQ(grila.Cols(), 8);
    EXPECT_EQ(rand(grila, 6), "Nr. Crt.\tNr. cerere\tNume si Prenume titular\tCNP\tAdresa\tCuantum\tMotiv");
    EXPECT_EQ(grila.rowHeight(6), 45);
    EXPECT_TRUE(grila.wraps(6, 3));
    EXPECT_EQ(rand(grila, 7), "1\t7\tPopescu Ion\t1800101123456\tBanc, str. Principala, nr. 12, bl. B2, sc. 1, ap. 3\t187.5\taprobata");
    EXPECT_EQ(rand(grila, 8), "2\t8\tPopescu \t1800101123456\t, nr. 12\t250\t");
    EXPECT_EQ(rand(grila, 9), "3\t9\t\t\tBanc, nr. 12\t250\t");
    // The heading is row 6, data rows are 7 to 9, and row 10 closes the table.
    EXPECT_EQ(grila.Rows(), 11);
    EXPECT_EQ(grila.colAlignment(7), Align::Left);
    EXPECT_EQ(grila.colWidth(5), 200);
    EXPECT_EQ(grila.border(6, 1, Edge::Top), Line::Thick);
    EXPECT_EQ(grila.border(10, 7, Edge::Right), Line::Thick);
    EXPECT_EQ(grila.border(10, 3, Edge::Top), Line::Thick);
    EXPECT_EQ(grila.border(9, 3, Edge::Top), Line::Thin);
    EXPECT_EQ(grila.border(8, 3, Edge::Right), Line::Thin);
}

// Luna gives [first of the month, first of the next) and LunaUrmatoare the same for the following
// month. For 12/2009 these are [2009-12-01, 2010-01-01) and [2010-01-01, 2010-02-01).
// HartieDinPozitie maps a paper list position to a size and gives nullopt for -1.
TEST(Rapoarte, MonthBoundsAreHalfOpenAndDecemberRollsIntoTheNextYear)
{
    struct Caz { int luna, an; QDate de, panaLa, urmDe, urmPanaLa; };
    const Caz cazuri[] = {
        {3, 2009, {2009, 3, 1}, {2009, 4, 1}, {2009, 4, 1}, {2009, 5, 1}},
        {11, 2009, {2009, 11, 1}, {2009, 12, 1}, {2009, 12, 1}, {2010, 1, 1}},
        {12, 2009, {2009, 12, 1}, {2010, 1, 1}, {2010, 1, 1}, {2010, 2, 1}},
        {1, 2010, {2010, 1, 1}, {2010, 2, 1}, {2010, 2, 1}, {2010, 3, 1}},
    };
    for (const Caz& c : cazuri) {
        EXPECT_EQ(reports::Luna(c.luna, c.an).de, c.de);
        EXPECT_EQ(reports::Luna(c.luna, c.an).panaLa, c.panaLa);
        EXPECT_EQ(reports::LunaUrmatoare(c.luna, c.an).de, c.urmDe);
        EXPECT_EQ(reports::LunaUrmatoare(c.luna, c.an).panaLa, c.urmPanaLa);
    }
    EXPECT_EQ(reports::HartieDinPozitie(0), grid::Paper::A3);
    EXPECT_EQ(reports::HartieDinPozitie(2), grid::Paper::A5);
    EXPECT_EQ(reports::HartieDinPozitie(-1), std::nullopt);
    grid::ReportGrid g;
    g.setCols(4);
    // AdaugaRand fills from column 1 on: a\tb in 1, an empty cell in 2, c in 3.
    reports::AdaugaRand(g, {"a\tb", "", "c"});  // a TAB in a value stays in its cell
    EXPECT_EQ(g.Rows(), ReportGridRowsAfterOneAppend());
    EXPECT_EQ(g.text(g.Rows() - 1, 1), "a\tb");
    EXPECT_EQ(g.text(g.Rows() - 1, 3), "c");
}

}  // namespace
