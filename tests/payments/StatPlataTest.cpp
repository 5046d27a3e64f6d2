// The payroll list on a fixture database: which applications, the cells of a few rows, the
// totals, the optional "Nr. Cer" column and table lines, and the closing rows.
#include "PaymentsFixture.h"
#include "payments/StatPlata.h"

using namespace payments_test;
using grid::Edge;
using grid::Line;

namespace {

class StatPlataTest : public PaymentsTest {
protected:
    void fixture()
    {
        primarie();
        Cerere a;
        a.nrCerere = 31; a.strada = "Lunga"; a.nr = "5"; a.nrMembrii = 4;
        a.cuantum = db::Currency::fromRaw(1505000);  // 150.5
        a.dePlata = db::Currency::fromUnits(150);
        a.dataCerere = QDate(2009, 2, 28);  // the day before the working month
        a.titular = Persoana{"Pop", "Ion", "1800101123456", "MS", "123456"};
        adauga(a);
        Cerere pe1 = a;
        pe1.nrCerere = 90; pe1.dataCerere = QDate(2009, 3, 1);  // the first day: not listed
        adauga(pe1);
        Cerere activ = a;
        activ.nrCerere = 91; activ.stare = 6;
        adauga(activ);
        Cerere zero = a;
        zero.nrCerere = 92; zero.cuantum = db::Currency(); zero.dePlata = db::Currency::fromUnits(10);
        adauga(zero);
        Cerere b = a;
        b.nrCerere = 32; b.strada = ""; b.nr = "7"; b.nrMembrii = 1; b.dePlata.reset();
        b.cuantum = db::Currency::fromUnits(200);
        b.titular = Persoana{"Rus", "Ana", "2800101123457", "", ""};
        adauga(b);
    }
};

TEST_F(StatPlataTest, ListsApprovedApplicationsFiledBeforeTheMonthWithTotalsAndSignatures)
{
    fixture();
    payments::RapStatPlata(grila, baza(), -1, -1, colecteaza());
    EXPECT_TRUE(mesaje.empty());
    EXPECT_EQ(grila.Cols(), 11);
    EXPECT_EQ(grila.text(2, 1), "ROMANIA");
    EXPECT_EQ(grila.text(3, 1), "Judetul: Mures");
    EXPECT_EQ(grila.text(4, 1), "PRIMARIA: Banc");
    EXPECT_EQ(grila.text(5, 1), "STAT DE PLATA Legea 416 / 2001");
    EXPECT_EQ(grila.text(6, 1), "Luna Martie anul 2009");
    EXPECT_EQ(rand(grila, 7), "Nr. Crt.\tNume si prenume\tAdresa\tB.I./C.I.\tC.N.P\tNumar membri\tSuma calculata\t"
                              "Suma aprobata\tDe plata\tSemnatura");
    EXPECT_EQ(rand(grila, 8), "1\t  Pop Ion\tLunga, nr. 5\tMS 123456\t1800101123456\t4\t150.5\t150\t150\t");
    // No street: the address begins ", nr. "; a Null amount to pay leaves its cells empty.
    EXPECT_EQ(rand(grila, 9), "2\t  Rus Ana\t, nr. 7\t \t2800101123457\t1\t200\t\t\t");
    EXPECT_EQ(rand(grila, 10), "\t\t\t\tTOTAL\t\t350.5\t150\t150\t");
    EXPECT_EQ(rand(grila, 11), "\tPrimar,\t\t\t\t\tAsistent social,\t\t\t");
    EXPECT_EQ(rand(grila, 12), "\tIon Primaru\t\t\t\t\tAna Asistenta\t\t\t");
    EXPECT_EQ(grila.Rows(), 16);  // three empty rows close the list
    EXPECT_EQ(grila.mergedArea(6, 10), QRect(QPoint(1, 6), QPoint(10, 6)));
    EXPECT_EQ(grila.mergedArea(12, 9), QRect(QPoint(7, 12), QPoint(9, 12)));
    EXPECT_EQ(grila.defaultRowHeight(), 36);
    EXPECT_EQ(grila.rowHeight(9), 36);
    EXPECT_EQ(grila.rowHeight(7), 50);
    // Without "Tabelat" only the title row is framed.
    EXPECT_EQ(grila.border(7, 1, Edge::Top), Line::Thin);
    EXPECT_EQ(grila.border(7, 10, Edge::Right), Line::Thin);
    EXPECT_EQ(grila.border(8, 1, Edge::Bottom), Line::None);
}

TEST_F(StatPlataTest, WithTheApplicationNumberColumnAndTableLines)
{
    fixture();
    core::setari().StPlColNrC = 1;
    core::setari().StPlTabelat = 1;
    payments::RapStatPlata(grila, baza(), 2, -1, colecteaza());  // by titular's surname
    EXPECT_EQ(grila.Cols(), 12);
    EXPECT_EQ(grila.text(7, 2), "Nr. Cer");
    EXPECT_EQ(rand(grila, 8), "1\t31\t  Pop Ion\tLunga, nr. 5\tMS 123456\t1800101123456\t4\t150.5\t150\t150\t");
    EXPECT_EQ(grila.text(10, 6), "TOTAL");
    EXPECT_EQ(grila.text(10, 8), "350.5");
    EXPECT_EQ(grila.mergedArea(5, 1), QRect(QPoint(1, 5), QPoint(10, 5)));  // still columns 1 to 10
    // Lines from the titles to TOTAL, inner ones included; the top of row 7 stays from the frame.
    EXPECT_EQ(grila.border(8, 3, Edge::Right), Line::Thin);
    EXPECT_EQ(grila.border(9, 3, Edge::Top), Line::Thin);
    EXPECT_EQ(grila.border(10, 11, Edge::Bottom), Line::Thin);
    EXPECT_EQ(grila.border(11, 1, Edge::Bottom), Line::None);
}

TEST_F(StatPlataTest, NoApplicationAndNoTownHallDataGiveTheBareHeadingAndZeroTotals)
{
    payments::RapStatPlata(grila, baza(), -1, -1, colecteaza());
    ASSERT_EQ(mesaje.size(), 1u);
    EXPECT_EQ(grila.text(3, 1), "Judetul:");
    EXPECT_EQ(grila.text(4, 1), "Unitatea administrativ-teritoriala:");
    EXPECT_EQ(rand(grila, 8), "\t\t\t\tTOTAL\t\t0\t0\t0\t");
}

TEST_F(StatPlataTest, AmountsUseTheRegionalDecimalSeparator)
{
    fixture();
    const QLocale before;
    QLocale::setDefault(QLocale(QLocale::Romanian, QLocale::Romania));
    payments::RapStatPlata(grila, baza(), -1, -1, colecteaza());
    QLocale::setDefault(before);
    EXPECT_EQ(grila.text(8, 7), "150,5");
    EXPECT_EQ(grila.text(10, 7), "350,5");
}

}  // namespace
