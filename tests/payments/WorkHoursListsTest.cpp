// The two work-hours lists on a fixture database: which applications, the cells of a few rows,
// the days as the list rounds them, the totals, the closing rows, the messages and the lines.
#include "PaymentsFixture.h"
#include "payments/BorderouOre.h"

using namespace payments_test;
using grid::Edge;
using grid::Line;

namespace {

// Every person built here has series MS and number 123456, so the ID column reads "MS 123456".
Persoana pers(const QString& nume, const QString& prenume, const QString& cnp, bool scutit = false)
{
    return Persoana{nume, prenume, cnp, QStringLiteral("MS"), QStringLiteral("123456"), scutit};
}

class BorderouOreTest : public PaymentsTest {};

TEST_F(BorderouOreTest, ListsActiveApplicationsWithAidAndWorkersWithDaysTotalsAndClosingRows)
{
    primarie();
    Cerere a;
    a.nrCerere = 10; a.nrDosar = 7; a.strada = "Lunga"; a.nr = "5"; a.nrMembrii = 3;
    a.titular = pers("Pop", "Ion", "1800101123456");
    adauga(a);
    Cerere b = a;
    // b has stare 6 and is still listed in row 9, so this list takes both stare 2 and 6. An empty
    // street makes its address start ", nr. ".
    b.nrCerere = 11; b.nrDosar = 8; b.strada = ""; b.nr = "7"; b.stare = 6;
    b.titular = pers("Ana", "Maria", "2800101123457");
    adauga(b);
    // Four more applications numbered 90 must stay off the list: states 4 and 3, a zero amount,
    // and no workers.
    for (auto [stare, cuantum, lucratori] : {std::tuple{4, 100, 1}, {3, 100, 1}, {2, 0, 1}, {2, 100, 0}}) {
        Cerere x = a;
        x.nrCerere = 90; x.stare = stare; x.cuantum = db::Currency::fromUnits(cuantum); x.nrLucratori = lucratori;
        adauga(x);
    }
    Cerere f = a;
    // f has no theoretical hours and its only member is exempt. It is listed with empty hours and
    // days and gives the single message.
    f.nrCerere = 12; f.oreTeoretic.reset(); f.titular = pers("Scutit", "Tot", "1800101123458", true);
    f.dataCerere = QDate(2009, 5, 1);  // filed after the working month: listed all the same
    adauga(f);

    payments::RapBorderouOre(grila, baza(), -1, -1, colecteaza());

    ASSERT_EQ(mesaje.size(), 1u);
    EXPECT_EQ(mesaje[0], "Cererea nr 12 are 1. Verificati pentru ca aici nu apare niciunul");
    EXPECT_EQ(grila.Cols(), 10);
    EXPECT_EQ(grila.text(2, 1), "ROMANIA");
    EXPECT_EQ(grila.text(3, 1), "Judetul: Mures");
    EXPECT_EQ(grila.text(4, 1), "PRIMARIA: Banc");
    EXPECT_EQ(grila.text(5, 1), "BORDEROU ORE DE MUNCA Legea 416 / 2001");
    EXPECT_EQ(grila.text(6, 1), "Luna Martie anul 2009");
    EXPECT_EQ(rand(grila, 7), "Nr. Crt.\tNr. Dosar\tNume si prenume\tAdresa\tB.I./C.I.\tC.N.P\tNumar membri\tOre munca\tZile munca");
    // 13 hours give 13/8 = 1.625 days, written 1.62.
    EXPECT_EQ(rand(grila, 8), "1\t7\t  Pop Ion\tLunga, nr. 5\tMS 123456\t1800101123456\t3\t13\t1.62");
    EXPECT_EQ(rand(grila, 9), "2\t8\t  Ana Maria\t, nr. 7\tMS 123456\t2800101123457\t3\t13\t1.62");
    EXPECT_EQ(rand(grila, 10), "3\t7\t  Scutit Tot\tLunga, nr. 5\tMS 123456\t1800101123458\t3\t\t");
    // The days total is the rounded sum of the exact quotients, 1.625 + 1.625 = 3.25, not 1.62 +
    // 1.62 = 3.24.
    EXPECT_EQ(rand(grila, 11), "\t\t\t\tTOTAL\t\t\t26\t3.25");
    EXPECT_EQ(rand(grila, 12), "\tPrimar,\t\t\t\tAsistent social,\t\t\t");
    EXPECT_EQ(rand(grila, 13), "\tIon Primaru\t\t\t\tAna Asistenta\t\t\t");
    EXPECT_EQ(grila.Rows(), 15);  // one empty row closes the list

    // The title spans columns 1 to 7, and the social worker's name spans columns 6 to 8 of its
    // row.
    EXPECT_EQ(grila.mergedArea(5, 7), QRect(QPoint(1, 5), QPoint(7, 5)));
    EXPECT_EQ(grila.mergedArea(13, 8), QRect(QPoint(6, 13), QPoint(8, 13)));
    EXPECT_EQ(grila.rowHeight(7), 50);
    EXPECT_EQ(grila.colWidth(3), 150);
    EXPECT_EQ(grila.border(7, 1, Edge::Left), Line::Thin);
    EXPECT_EQ(grila.border(7, 9, Edge::Bottom), Line::Thin);
    EXPECT_EQ(grila.border(8, 1, Edge::Bottom), Line::None);  // no lines on the application rows
    EXPECT_TRUE(grila.effectiveFont(7, 9).bold());
    EXPECT_FALSE(grila.effectiveFont(8, 3).bold());
    EXPECT_EQ(grila.font().name, "Arial");
    EXPECT_TRUE(grila.redraw());
}

// Each case is one application with the given hours, and its days follow hours/8 with a half going
// to the even second decimal: 1/8 = 0.125 gives 0.12 and 7/8 = 0.875 gives 0.88.
TEST_F(BorderouOreTest, DaysAreHalvesToEvenAndTheTotalIsTheRoundedSumOfExactQuotients)
{
    primarie();
    struct Caz { double ore; const char* zile; };
    const Caz cazuri[] = {{13, "1.62"}, {11, "1.38"}, {1, "0.12"}, {7, "0.88"}, {12, "1.5"}, {16, "2"}};
    for (const Caz& c : cazuri) {
        Cerere x;
        x.oreTeoretic = c.ore;
        x.titular = pers("N", "P", "1");
        adauga(x);
    }
    payments::RapBorderouOre(grila, baza(), -1, -1, colecteaza());
    for (int i = 0; i < 6; ++i)
        EXPECT_EQ(grila.text(8 + i, 9), cazuri[i].zile) << cazuri[i].ore << " hours";
    // 60 hours: 7.5 days exactly.
    EXPECT_EQ(grila.text(14, 8), "60");
    // The hours total is 13 + 11 + 1 + 7 + 12 + 16 = 60, and 60/8 gives exactly 7.5.
    EXPECT_EQ(grila.text(14, 9), "7.5");
}

TEST_F(BorderouOreTest, WithoutTownHallDataTheHeadingHasTheBareLabels)
{
    Cerere a;
    a.titular = pers("Pop", "Ion", "1");
    // No primarie() call: without a town hall row, one message asks for its data and the heading
    // keeps bare labels. The total row comes right after the single application, in row 9.
    adauga(a);
    payments::RapBorderouOre(grila, baza(), -1, -1, colecteaza());
    ASSERT_EQ(mesaje.size(), 1u);
    EXPECT_EQ(mesaje[0], "Dupa ce iesiti din aceasta fereastra Introduceti datele primariei!");
    EXPECT_EQ(grila.text(3, 1), "Judetul:");
    EXPECT_EQ(grila.text(4, 1), "Unitatea administrativ-teritoriala:");
    EXPECT_EQ(grila.text(9, 5), "TOTAL");
}

TEST_F(BorderouOreTest, OrdersByTheFixedColumnsOfTheListsAndIgnoresTheSecondWithoutTheFirst)
{
    primarie();
    struct R { int nr; const char* strada; const char* nume; };
    for (const R& r : {R{3, "B", "Zet"}, R{1, "A", "Xu"}, R{2, "B", "Alb"}}) {
        Cerere c;
        c.nrCerere = r.nr; c.strada = r.strada; c.titular = pers(r.nume, "P", "1");
        adauga(c);
    }
    // Builds the list with order positions a and b and returns the three names in list order.
    auto ordine = [&](int a, int b) {
        payments::RapBorderouOre(grila, baza(), a, b, colecteaza());
        return QStringList{grila.text(8, 3), grila.text(9, 3), grila.text(10, 3)}.join(u',');
    };
    EXPECT_EQ(ordine(-1, 2), "  Zet P,  Xu P,  Alb P");  // order of entry
    // A first position of 0 ignores the second, just as -1 does.
    EXPECT_EQ(ordine(0, 2), "  Zet P,  Xu P,  Alb P");
    EXPECT_EQ(ordine(1, -1), "  Xu P,  Alb P,  Zet P");  // NrCerere
    // By Strada, A comes before B, and within B by Nume, Alb comes before Zet.
    EXPECT_EQ(ordine(3, 2), "  Xu P,  Alb P,  Zet P");   // Strada, then Nume
}

TEST_F(BorderouOreTest, ANewListClearsTheMergesAndLinesOfTheOneBefore)
{
    primarie();
    for (int i = 0; i < 5; ++i) {
        Cerere c;
        c.nrCerere = i + 1; c.titular = pers("N", "P", "1");
        adauga(c);
    }
    // Anexa 10 leaves a thick line at row 12, column 4. The work-hours list built next must remove
    // it, leave cell (1, 9) unmerged and not italic, and set 10 columns.
    payments::RapAnexa10(grila, baza(), QString(), -1, -1, colecteaza());
    EXPECT_EQ(grila.border(12, 4, Edge::Right), Line::Thick);
    payments::RapBorderouOre(grila, baza(), -1, -1, colecteaza());
    EXPECT_EQ(grila.border(12, 4, Edge::Right), Line::None);
    EXPECT_EQ(grila.mergedArea(1, 9), QRect(9, 1, 1, 1));
    EXPECT_FALSE(grila.effectiveFont(1, 9).italic());
    EXPECT_EQ(grila.Cols(), 10);
}

class Anexa10Test : public PaymentsTest {};

TEST_F(Anexa10Test, OneWorkingPersonPerApplicationWithTheCountMessagesAndTheFrame)
{
    primarie("Banc");
    Cerere a;
    // a has 2 workers, 40 theoretical and 38.5 worked hours, and a titular who is not exempt plus
    // one more member.
    a.nrCerere = 21; a.nrLucratori = 2; a.oreTeoretic = 40; a.oreLucrate = 38.5;
    a.titular = pers("Pop", "Ion", "1800101123456");
    a.altii = {pers("Pop", "Vasile", "1900101123451")};
    adauga(a);
    Cerere b = a;
    // b has an exempt titular and one other member, so only one person fit for work meets its 2
    // workers, which gives the first message.
    b.nrCerere = 22; b.oreLucrate.reset();
    b.titular = pers("Rus", "Ana", "2800101123457", true);
    b.altii = {pers("Rus", "Dan", "1950101123452")};
    adauga(b);
    Cerere c = a;
    // c has 1 worker but its only member is exempt, so no working person is listed and the second
    // message follows.
    c.nrCerere = 23; c.nrLucratori = 1;
    c.titular = pers("Mic", "Ema", "2800101123459", true);
    c.altii = {};
    adauga(c);

    payments::RapAnexa10(grila, baza(), QStringLiteral("Curatenie"), -1, -1, colecteaza());

    ASSERT_EQ(mesaje.size(), 2u);
    EXPECT_EQ(mesaje[0], "Cererea nr 22 are 2lucratori, insa nu exista decat 1 membrii apti de munca. Verificati!");
    EXPECT_EQ(mesaje[1], "Cererea nr 23 are 1 lucratori. Verificati, pentru ca aici nu apare niciunul");
    EXPECT_EQ(grila.Cols(), 11);
    EXPECT_EQ(grila.text(1, 9), "ANEXA Nr. 10\r\nla normele metodologice");
    EXPECT_EQ(grila.text(2, 2), "CONSILIUL LOCAL Banc");
    EXPECT_EQ(grila.text(3, 1), "CERTIFICARE\r\nPRIMAR");
    EXPECT_EQ(grila.text(4, 3), "SITUATIE LUNARA");
    EXPECT_EQ(grila.effectiveFont(4, 3).pointSizeF(), 16);
    EXPECT_EQ(grila.text(6, 1), "in luna Martie anul 2009");
    // Row 8 holds the name titles for the titular and the working person. Row 9 stays empty before
    // the applications.
    EXPECT_EQ(rand(grila, 8), "\tNumele\tPrenumele\tCNP\tNumele\tPrenumele\tCNP\t\t\t");
    EXPECT_EQ(rand(grila, 9), "\t\t\t\t\t\t\t\t\t");
    // The titular not exempt and first is the working person too.
    EXPECT_EQ(rand(grila, 10), "1\t  Pop\tIon\t1800101123456\tPop\tIon\t1800101123456\t40\t38.5\tCuratenie");
    EXPECT_EQ(rand(grila, 11), "2\t  Rus\tAna\t2800101123457\tRus\tDan\t1950101123452\t40\t\tCuratenie");
    EXPECT_EQ(rand(grila, 12), "3\t  Mic\tEma\t2800101123459\t\t\t\t40\t38.5\tCuratenie");
    EXPECT_EQ(grila.text(14, 5), "Intocmit");
    EXPECT_EQ(grila.text(14, 6), "Nume Ana Asistenta");
    EXPECT_EQ(grila.text(15, 6), "Semnatura..............................");
    EXPECT_EQ(grila.Rows(), 16);

    // Column 1 spans rows 7 to 8, the titular heading spans columns 2 to 4 of row 7, and the
    // certification block spans rows 3 to 4 of columns 1 to 2.
    EXPECT_EQ(grila.mergedArea(8, 1), QRect(QPoint(1, 7), QPoint(1, 8)));
    EXPECT_EQ(grila.mergedArea(7, 3), QRect(QPoint(2, 7), QPoint(4, 7)));
    EXPECT_EQ(grila.mergedArea(4, 1), QRect(QPoint(1, 3), QPoint(2, 4)));
    // The frame from row 7 to the last application row, thick outside and thin inside.
    EXPECT_EQ(grila.border(7, 1, Edge::Top), Line::Thick);
    EXPECT_EQ(grila.border(12, 5, Edge::Bottom), Line::Thick);
    EXPECT_EQ(grila.border(10, 10, Edge::Right), Line::Thick);
    EXPECT_EQ(grila.border(10, 5, Edge::Right), Line::Thin);
    EXPECT_EQ(grila.border(10, 5, Edge::Bottom), Line::Thin);
    // Thick right edges after columns 1, 4, 7 and 9 split number, titular, working person, hours
    // and activity.
    for (int c : {1, 4, 7, 9})
        EXPECT_EQ(grila.border(11, c, Edge::Right), Line::Thick) << "column " << c;
    EXPECT_EQ(grila.border(8, 9, Edge::Bottom), Line::Thick);
    EXPECT_EQ(grila.border(13, 5, Edge::Bottom), Line::None);  // the closing rows have no lines
    EXPECT_EQ(grila.border(2, 1, Edge::Left), Line::Thick);
}

// With no town hall data, dots fill the blanks: 57 after "CONSILIUL LOCAL" and 23 after "Nume".
// The frame still spans rows 7 to 9.
TEST_F(Anexa10Test, WithNoApplicationAndNoTownHallDataTheFrameSpansRowsSevenToNineAndTheLinesAreDotted)
{
    payments::RapAnexa10(grila, baza(), QString(), -1, -1, colecteaza());
    ASSERT_EQ(mesaje.size(), 1u);
    EXPECT_EQ(grila.text(2, 2), "CONSILIUL LOCAL" + QString(57, u'.'));
    EXPECT_EQ(grila.text(11, 6), "Nume" + QString(23, u'.'));
    EXPECT_EQ(grila.border(9, 3, Edge::Bottom), Line::Thick);
    EXPECT_EQ(grila.border(10, 3, Edge::Bottom), Line::None);
    EXPECT_EQ(grila.Rows(), 13);
}

}  // namespace
