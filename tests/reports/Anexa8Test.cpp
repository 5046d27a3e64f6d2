// The situatie centralizatoare on a fixture database: the boxes above the table with the town
// hall's data, the heading, the data rows of the running rights, the TOTAL row and the lines.
#include "ReportsFixture.h"
#include "reports/Anexa8.h"

using namespace reports_test;
using grid::Align;
using grid::Edge;
using grid::Line;

namespace {

// The expected strings of rand hold the cells of a row from column 1 on, separated by tabs: three
// cells for rand(grila, r, 3), and the 24 columns 1 to 24 when no count is given.
class Anexa8Test : public ReportsTest {};

// The report fills the 24 columns after column 0 (Cols() is 25); Martie is the month the fixture
// holds unless luna() changes it, as the next test does.
TEST_F(Anexa8Test, HeaderBoxesAndHeadingAsLaidOut)
{
    primarie();
    reports::RapAnexa8(grila, baza(), colecteaza());
    EXPECT_TRUE(mesaje.empty());
    EXPECT_EQ(grila.Cols(), 25);
    EXPECT_EQ(grila.text(1, 20), "ANEXA Nr. 8\r\nla normele metodologice");
    EXPECT_TRUE(areMerge(grila, 1, 20, 1, 24));
    EXPECT_EQ(grila.effectiveAlignment(1, 20), Align::Right);
    EXPECT_TRUE(grila.effectiveFont(1, 20).italic());
    EXPECT_TRUE(grila.effectiveFont(1, 20).underline());
    EXPECT_TRUE(grila.wraps(1, 20));
    EXPECT_EQ(grila.text(2, 1), "SITUATIE CENTRALIZATOARE");
    EXPECT_EQ(grila.text(3, 1), "Plati VMG aferente lunii Martie");
    for (int r : {2, 3}) {
        EXPECT_TRUE(areMerge(grila, r, 1, r, 24));
        EXPECT_TRUE(grila.effectiveFont(r, 1).bold());
        EXPECT_EQ(grila.effectiveFont(r, 1).pointSizeF(), 12);
    }
    for (auto [r, h] : {std::pair{1, 36}, {2, 25}, {4, 36}, {8, 80}, {17, 70}})
        EXPECT_EQ(grila.rowHeight(r), h) << r;

    // Registration box, delegate, mayor with the town hall's data.
    EXPECT_EQ(grila.text(5, 1), "INREGISTRARE IESIRE PRIMARIE");
    EXPECT_TRUE(areMerge(grila, 6, 2, 6, 4));
    EXPECT_TRUE(areMerge(grila, 7, 3, 7, 4));
    EXPECT_EQ(grila.effectiveAlignment(6, 1), Align::Left);
    EXPECT_EQ(grila.text(11, 1), "DELEGAT PRIMARIE");
    // Columns 1 to 3 of rows 12 to 14 hold the label, an empty cell, then the delegate's data; the
    // CNP instead stands in column 2 and leaves column 3 empty.
    EXPECT_EQ(rand(grila, 12, 3), "NUMELE\t\tMarin");
    EXPECT_EQ(rand(grila, 13, 3), "Prenumle\t\tAna");
    EXPECT_EQ(rand(grila, 14, 3), "CNP\t2750505123456\t");
    EXPECT_EQ(grila.text(5, 6), "APROBAT Primar");
    EXPECT_TRUE(areMerge(grila, 5, 6, 5, 11));
    // The mayor's name is split at its first blank: the first word in column 6, the rest in the
    // merged cells 8 to 11.
    EXPECT_EQ(grila.text(7, 6), "Ionescu");
    EXPECT_EQ(grila.text(7, 8), "Vasile Mihai");  // the rest of the name, with its blank
    EXPECT_TRUE(areMerge(grila, 7, 8, 7, 11));
    EXPECT_EQ(grila.text(8, 6), "Semnatura si stampila");
    EXPECT_TRUE(grila.wraps(8, 6));
    EXPECT_EQ(grila.effectiveAlignment(8, 6), Align::Center);
    EXPECT_EQ(grila.effectiveAlignment(9, 6), Align::General);
    EXPECT_EQ(grila.text(11, 6), "ADRESA");
    EXPECT_EQ(grila.text(11, 8), "Banc, str. Garii, nr. 3");
    EXPECT_EQ(grila.text(14, 6), "OFICIUL POSTAL");
    EXPECT_EQ(grila.text(14, 8), "Banc 1");

    // Heading.
    EXPECT_TRUE(areMerge(grila, 16, 3, 16, 5));
    EXPECT_EQ(grila.text(16, 3), "TITULAR");
    EXPECT_TRUE(areMerge(grila, 16, 6, 16, 15));
    EXPECT_TRUE(areMerge(grila, 16, 16, 16, 20));
    EXPECT_EQ(grila.text(16, 21), "MOD PLATA");
    EXPECT_TRUE(areMerge(grila, 16, 24, 17, 24));
    EXPECT_EQ(grila.text(16, 24), "Nr membrii");
    EXPECT_EQ(grila.text(17, 18), "Total suma (suma restanta + total suma)");
    // Row 18 numbers the columns, from 0 in column 1 to 23 in column 24.
    EXPECT_EQ(grila.text(18, 1), "0");
    EXPECT_EQ(grila.text(18, 24), "23");
    EXPECT_EQ(grila.effectiveAlignment(17, 4), Align::Center);  // the heading overrides the column
    EXPECT_TRUE(grila.effectiveFont(18, 7).bold());
    EXPECT_EQ(grila.colWidth(18), 60);
    EXPECT_EQ(grila.colAlignment(7), Align::Right);

    // The boxes are framed: thick outline, thin inside.
    EXPECT_EQ(grila.border(5, 1, Edge::Top), Line::Thick);
    EXPECT_EQ(grila.border(7, 4, Edge::Right), Line::Thick);
    EXPECT_EQ(grila.border(6, 1, Edge::Right), Line::Thin);
    EXPECT_EQ(grila.border(14, 11, Edge::Bottom), Line::Thick);
    EXPECT_EQ(grila.border(9, 7, Edge::Right), Line::Thin);
}

// Three applications are listed: a and c in the fixture's default state, and b in state 6; the
// states 1, 3, 4, 5, 7 and 8 and an application without a titular are left out.
TEST_F(Anexa8Test, RunningRightsGiveDataRowsAndTheTotal)
{
    primarie();
    Cerere a;
    a.cont = QStringLiteral("RO49AAAA1B31007593840000");
    a.banca = QStringLiteral("BCR");
    a.bloc = QStringLiteral("B2");
    a.sc = QStringLiteral("A");
    a.etaj = QStringLiteral("1");
    a.ap = QStringLiteral("4");
    adauga(a);
    Cerere b;
    b.stare = 6;
    // The raw amount counts ten-thousandths: 1505000 shows as 150.5 in column 16.
    b.dePlata = db::Currency::fromRaw(1505000);
    b.titular = {QStringLiteral("Stan"), QStringLiteral("Maria"), QStringLiteral("2800101123456")};
    adauga(b);
    Cerere c;
    // An application with no amount leaves columns 16 and 18 of its row empty.
    c.dePlata.reset();
    c.titular.nume = QStringLiteral("Rusu");
    adauga(c);
    for (int stare : {1, 3, 4, 5, 7, 8}) {  // never listed
        Cerere x;
        x.stare = stare;
        adauga(x);
    }
    Cerere fara;
    fara.faraTitular = true;  // no titular: not listed
    adauga(fara);
    luna(12, 2009);

    reports::RapAnexa8(grila, baza(), colecteaza());
    // Rows() counts row 0 as well: heading to row 18, data rows 19 to 21, TOTAL at row 22, so 23
    // rows.
    ASSERT_EQ(grila.Rows(), 19 + 3 + 1);
    EXPECT_EQ(rand(grila, 19),
              "1\tVMG\t1800101123456\tPopescu\tIon\tPrincipala\t12\tB2\tA\t1\t4\t\tBanc\tBanc 1\t547100\t100\t\t100\t"
              "Decembrie\t2009\tM\tRO49AAAA1B31007593840000\tBCR\t3");
    EXPECT_EQ(grila.text(20, 1), "2");
    EXPECT_EQ(grila.text(20, 16), "150.5");
    EXPECT_EQ(grila.text(21, 4), "Rusu");
    EXPECT_EQ(grila.text(21, 16), "");
    EXPECT_EQ(grila.text(21, 18), "");
    EXPECT_EQ(grila.text(3, 1), "Plati VMG aferente lunii Decembrie");

    const int total = 22;
    // Column 16 adds 100 from the first row and 150.5 from the second, the empty amount counting
    // for nothing: 250.5. Column 17 sums to 0, and column 18 comes to the same 250.5.
    EXPECT_EQ(rand(grila, total), "TOTAL\t\t\t\t\t\t\t\t\t\t\t\t\t\t\t250.5\t0\t250.5\t\t\t\t\t\t");
    EXPECT_TRUE(areMerge(grila, total, 1, total, 15));
    EXPECT_TRUE(grila.effectiveFont(total, 1).bold());
    EXPECT_EQ(grila.effectiveAlignment(total, 16), Align::Right);

    // Lines: the table framed from row 16, a thick line over the TOTAL row, thick right sides of
    // columns 2, 5, 15 and 20 down to the last data row.
    EXPECT_EQ(grila.border(16, 1, Edge::Top), Line::Thick);
    EXPECT_EQ(grila.border(total, 24, Edge::Bottom), Line::Thick);
    EXPECT_EQ(grila.border(total, 24, Edge::Right), Line::Thick);
    EXPECT_EQ(grila.border(total, 16, Edge::Top), Line::Thick);
    EXPECT_EQ(grila.border(20, 16, Edge::Top), Line::Thin);
    EXPECT_EQ(grila.border(20, 3, Edge::Right), Line::Thin);
    for (int c : {2, 5, 15, 20}) {
        EXPECT_EQ(grila.border(21, c, Edge::Right), Line::Thick) << c;
        EXPECT_EQ(grila.border(19, c, Edge::Right), Line::Thick) << c;
    }
    EXPECT_EQ(grila.border(total, 20, Edge::Right), Line::Thin);
    // The grid's redraw is expected to be on again once the report returns.
    EXPECT_TRUE(grila.redraw());
}

// With no DatePrimarie rows the report asks for them and still lays out the heading; the one
// application, in state 3, is not listed, so TOTAL moves up to row 19 with zeros and Rows() is 20.
TEST_F(Anexa8Test, WithoutTownHallDataOrApplicationsTheSkeletonStands)
{
    Cerere a;
    a.stare = 3;
    adauga(a);
    reports::RapAnexa8(grila, baza(), colecteaza());
    EXPECT_EQ(mesaje, std::vector<QString>{"Dupa ce iesiti din aceasta fereastra Introduceti datele primariei!"});
    EXPECT_EQ(grila.Rows(), 20);
    EXPECT_EQ(grila.text(19, 1), "TOTAL");
    EXPECT_EQ(grila.text(19, 16), "0");
    EXPECT_EQ(grila.text(19, 17), "0");
    EXPECT_EQ(grila.text(19, 18), "0");
    EXPECT_EQ(grila.text(12, 1), "NUMELE");
    EXPECT_EQ(grila.text(12, 3), "");
    EXPECT_EQ(grila.text(9, 6), "PRIMARIA");
    EXPECT_EQ(grila.text(9, 8), "");
    EXPECT_EQ(grila.border(19, 1, Edge::Bottom), Line::Thick);
    EXPECT_EQ(grila.border(18, 2, Edge::Right), Line::Thick);
    EXPECT_NE(grila.border(19, 2, Edge::Right), Line::Thick);  // the thick sides stop above the TOTAL row
}

TEST_F(Anexa8Test, NamesAndAddressOfTheTownHallAreCutAsTheyCome)
{
    struct Caz { QString primar, asSocial, localitate, str, nr; QString nume, prenume, delegatNume, delegatPrenume, adresa; };
    // A name without a blank leaves both name cells empty; otherwise the first word goes in the
    // surname cell and the rest, blanks kept, in the first-name cell. The address joins the town,
    // ", str. " with the street, and ", nr. " with the number, each part only when not empty, so
    // an empty town leaves the address starting with a comma.
    const Caz cazuri[] = {
        {"Ionescu", "Marin Ana Maria", "Banc", "", "7", "", "", "Marin", "Ana Maria", "Banc, nr. 7"},
        {"Pop Ion", "Marin", "", "Garii", "", "Pop", "Ion", "", "", ", str. Garii"},
        {"", "", "Banc", "", "", "", "", "", "", "Banc"},
    };
    for (const Caz& c : cazuri) {
        // Each case empties DatePrimarie and fills it again, so each report sees only that case's
        // town hall data.
        baza().execute(QStringLiteral("DELETE FROM DatePrimarie"));
        primarie(c.primar, c.asSocial, c.localitate, c.str, c.nr);
        reports::RapAnexa8(grila, baza(), colecteaza());
        EXPECT_EQ(grila.text(7, 6), c.nume) << c.primar.toStdString();
        EXPECT_EQ(grila.text(7, 8), c.prenume) << c.primar.toStdString();
        EXPECT_EQ(grila.text(12, 3), c.delegatNume) << c.asSocial.toStdString();
        EXPECT_EQ(grila.text(13, 3), c.delegatPrenume) << c.asSocial.toStdString();
        EXPECT_EQ(grila.text(11, 8), c.adresa);
    }
}

}  // namespace
