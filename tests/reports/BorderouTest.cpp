// The borderouri on a fixture database: the month each kind takes around the month's and the
// year's bounds, the title block, the heading of each kind, the data rows with the decision
// number and the state marks, the closing row and the lines.
#include "ReportsFixture.h"
#include "reports/Borderou.h"

using namespace reports_test;
using grid::Align;
using grid::Edge;
using grid::Line;
using reports::TipBorderou;

namespace {

// Builds each borderou into the shared grid. The title block and heading take rows 0 to 18, data
// rows start at row 19, and one closing row follows them, so a build with no match leaves 20 rows.
class BorderouTest : public ReportsTest {
protected:
    // The NrCerere of the listed rows, in order.
    QStringList listate(TipBorderou tip)
    {
        // Each call rebuilds into the same grid, so a later call replaces what an earlier one
        // wrote.
        reports::RapBorderou(grila, baza(), tip, colecteaza());
        QStringList nr;
        // Stopping one short of Rows() skips the closing row. With no match the range 19 to 18 is
        // empty.
        for (int r = 19; r < grila.Rows() - 1; ++r)
            nr << (tip == TipBorderou::Anexa7 ? grila.text(r, 17) : grila.text(r, 2));
        return nr;
    }
};

// The working month is set to December 2009. Anexa 7 keeps states 2 and 6 whose DataStare lies in
// [2010-01-01, 2010-02-01): A-ian1 and A-ian31, with the 23:59 text time still inside. It drops 31
// December, 1 February, state 1 and the null date. Anexa 14 keeps states 3, 4, 7 and 8 inside
// December itself, so B-nov30, B-ian1, the 2008 date and states 2 and 5 fall out.
TEST_F(BorderouTest, Anexa7TakesTheMonthAfterTheWorkingMonthAndAnexa14TheWorkingMonth)
{
    primarie();
    struct Caz {
        const char* nume;
        int stare;
        QVariant dataStare;
    };
    // The cases get NrCerere 1 to 15 in the order listed. Both kinds come out in that order.
    const Caz cazuri[] = {
        {"A-ian1", 2, QDate(2010, 1, 1)},
        {"A-ian31", 6, QStringLiteral("2010-01-31 23:59:00")},
        {"A-dec31", 2, QDate(2009, 12, 31)},
        {"A-feb1", 2, QDate(2010, 2, 1)},
        {"A-ian-stare1", 1, QDate(2010, 1, 10)},
        {"A-fara-data", 2, QVariant()},
        {"B-dec1", 3, QDate(2009, 12, 1)},
        {"B-dec31", 4, QStringLiteral("2009-12-31 18:00:00")},
        {"B-dec15-7", 7, QDate(2009, 12, 15)},
        {"B-dec16-8", 8, QDate(2009, 12, 16)},
        {"B-nov30", 3, QDate(2009, 11, 30)},
        {"B-ian1", 4, QDate(2010, 1, 1)},
        {"B-dec-2008", 3, QDate(2008, 12, 10)},
        {"B-dec-stare2", 2, QDate(2009, 12, 10)},
        {"B-dec-stare5", 5, QDate(2009, 12, 10)},
    };
    int nr = 0;
    for (const Caz& c : cazuri) {
        Cerere x;
        x.nrCerere = ++nr;
        x.stare = c.stare;
        x.dataStare = c.dataStare;
        x.titular.nume = QString::fromLatin1(c.nume);
        adauga(x);
    }
    luna(12, 2009);
    EXPECT_EQ(listate(TipBorderou::Anexa7), (QStringList{"1", "2"}));
    // Ties the number in column 17 to its titular: NrCerere 1 is A-ian1.
    EXPECT_EQ(grila.text(19, 2), "A-ian1");
    EXPECT_EQ(listate(TipBorderou::Anexa14), (QStringList{"B-dec1", "B-dec31", "B-dec15-7", "B-dec16-8"}));

    luna(5, 2009);  // nothing in June
    EXPECT_TRUE(listate(TipBorderou::Anexa7).isEmpty());
    // In November the month after is December. Nr 3 (A-dec31, state 2) and nr 14 (B-dec-stare2,
    // state 2) qualify for Anexa 7, while Anexa 14 keeps only B-nov30 from November itself.
    luna(11, 2009);  // December's new rights are November's Anexa 7
    EXPECT_EQ(listate(TipBorderou::Anexa7), (QStringList{"3", "14"}));
    EXPECT_EQ(listate(TipBorderou::Anexa14), (QStringList{"B-nov30"}));
}

// Working month March 2009, so Anexa 7 reads April. All three applications are in the default
// state 2 with an April DataStare, and they list as 41, 42, 43.
TEST_F(BorderouTest, Anexa7RowsCarryTheLatestDatedDecision)
{
    primarie();
    Cerere c;
    c.nrCerere = 41;
    c.dataStare = QDate(2009, 4, 3);
    c.tipLocuinta = 1;
    c.cuantum = db::Currency::fromRaw(1875000);
    c.bloc = QStringLiteral("C1");
    c.sc = QStringLiteral("2");
    c.etaj = QStringLiteral("3");
    c.ap = QStringLiteral("14");
    const int a = adauga(c);
    dispozitie(a, 10, QDate(2009, 4, 1));
    dispozitie(a, 12, QDate(2009, 4, 20));  // latest dated
    dispozitie(a, 11, QVariant());          // undated: only when none is dated
    Cerere doar;
    doar.nrCerere = 42;
    doar.dataStare = QDate(2009, 4, 30);
    doar.tipLocuinta = 5;
    doar.cuantum = db::Currency::fromUnits(250);
    doar.localitate.clear();
    const int b = adauga(doar);
    // The only decision of 42 has no date, so its number 77 is still shown.
    dispozitie(b, 77, QVariant());
    Cerere fara;
    fara.nrCerere = 43;
    fara.dataStare = QDate(2009, 4, 15);
    fara.tipLocuinta = 2;
    adauga(fara);

    reports::RapBorderou(grila, baza(), TipBorderou::Anexa7, colecteaza());
    // Rows 19 to 21 hold the three applications and row 22 closes the table.
    ASSERT_EQ(grila.Rows(), 19 + 3 + 1);
    EXPECT_EQ(rand(grila, 18), QString(22, u'\t'));  // row 18 stays empty
    // Columns 1 to 23 hold: running number, surname, first name, CNP, street, number, block,
    // staircase, floor, flat, an empty cell, locality, the town hall's OfPostal and CodPostal,
    // NrMembrii, the housing letter (tipLocuinta 1 gives A), NrCerere, decision 12, the cuantum
    // (raw 1875000 shows as 187.5), three X marks and an empty last cell.
    EXPECT_EQ(rand(grila, 19),
              "1\tPopescu\tIon\t1800101123456\tPrincipala\t12\tC1\t2\t3\t14\t\tBanc\tBanc 1\t547100\t3\tA\t41\t12\t187.5\tX\tX\tX\t");
    // With the locality cleared and tipLocuinta 5, columns 7 to 12 and the housing letter stay
    // empty. Columns 13 and 14 still come from DatePrimarie, and fromUnits(250) shows as 250.
    EXPECT_EQ(rand(grila, 20, 19), "2\tPopescu\tIon\t1800101123456\tPrincipala\t12\t\t\t\t\t\t\tBanc 1\t547100\t3\t\t42\t77\t250");
    // tipLocuinta 2 gives B.
    EXPECT_EQ(grila.text(21, 16), "B");
    EXPECT_EQ(grila.text(21, 18), "");  // no decision

    // The closing row is blank across its 23 cells, merged over columns 1 to 15 and bold.
    const int inchidere = 22;
    EXPECT_EQ(rand(grila, inchidere), QString(22, u'\t'));
    EXPECT_TRUE(areMerge(grila, inchidere, 1, inchidere, 15));
    EXPECT_TRUE(grila.effectiveFont(inchidere, 1).bold());
    // Thick lines run from the heading's top at row 16 around to the closing row's right and
    // bottom edges, and also above the closing row. Rules between data rows are thin.
    EXPECT_EQ(grila.border(16, 1, Edge::Top), Line::Thick);
    EXPECT_EQ(grila.border(inchidere, 23, Edge::Right), Line::Thick);
    EXPECT_EQ(grila.border(inchidere, 23, Edge::Bottom), Line::Thick);
    EXPECT_EQ(grila.border(inchidere, 10, Edge::Top), Line::Thick);
    EXPECT_EQ(grila.border(20, 10, Edge::Top), Line::Thin);
    // Data rows have thick vertical rules after columns 2, 5, 15 and 20, and a thin one after 21.
    for (int c : {2, 5, 15, 20})
        EXPECT_EQ(grila.border(21, c, Edge::Right), Line::Thick) << c;
    EXPECT_EQ(grila.border(21, 21, Edge::Right), Line::Thin);
    EXPECT_EQ(grila.effectiveAlignment(19, 19), Align::Center);
    EXPECT_EQ(grila.effectiveAlignment(19, 2), Align::Left);
}

// The town hall row here has an empty locality and street, house number 5, a two-word mayor and a
// three-word delegate.
TEST_F(BorderouTest, TitleBlockAndHeadingOfEachKind)
{
    primarie(QStringLiteral("Ionescu Vasile"), QStringLiteral("Marin Ana Maria"), QString(), QString(), QStringLiteral("5"));
    reports::RapBorderou(grila, baza(), TipBorderou::Anexa7, colecteaza());
    EXPECT_EQ(grila.Cols(), 24);
    EXPECT_EQ(grila.font().size, 8);
    EXPECT_EQ(grila.text(1, 17), "ANEXA Nr. 7\r\nla normele metodologice");
    EXPECT_TRUE(areMerge(grila, 1, 17, 1, 23));
    EXPECT_TRUE(grila.effectiveFont(1, 17).italic());
    EXPECT_EQ(grila.text(2, 4), "BORDEROU");
    EXPECT_TRUE(areMerge(grila, 3, 4, 3, 17));
    EXPECT_EQ(grila.text(3, 4), "Documente stabilire plati drepturi noi ");
    EXPECT_EQ(grila.effectiveFont(3, 4).pointSizeF(), 12);
    EXPECT_EQ(rand(grila, 4, 3), "\tADRESA\t, nr. 5");
    EXPECT_EQ(rand(grila, 7, 3), "\tOFICIU POSTAL\tBanc 1");
    EXPECT_EQ(grila.border(2, 2, Edge::Top), Line::Thick);
    EXPECT_EQ(grila.border(4, 2, Edge::Right), Line::Thick);  // heavy between the cells too
    EXPECT_EQ(grila.border(4, 2, Edge::Bottom), Line::Thick);
    EXPECT_EQ(grila.text(11, 2), "INSUSIT PRIMAR");
    EXPECT_EQ(grila.effectiveAlignment(11, 2), Align::CenterTop);
    EXPECT_EQ(grila.text(7, 8), "DELEGAT PRIMARIE");
    // The delegate's name is split at the first space: Marin as surname, Ana Maria as first names.
    // The CNP in row 10 comes from CNPAsSocial.
    EXPECT_EQ(rand(grila, 8, 11), "\t\t\t\t\t\t\tNume\t\tMarin\t");
    EXPECT_EQ(grila.text(9, 8), "Preume");
    EXPECT_EQ(grila.text(9, 10), "Ana Maria");
    EXPECT_EQ(grila.text(10, 10), "2750505123456");
    EXPECT_EQ(grila.border(8, 9, Edge::Right), Line::Thick);
    EXPECT_EQ(grila.effectiveAlignment(9, 10), Align::Left);

    EXPECT_TRUE(areMerge(grila, 16, 1, 17, 1));
    EXPECT_EQ(grila.text(16, 2), "TITULARUL");
    EXPECT_EQ(grila.text(17, 3), "Prenumele");
    EXPECT_TRUE(areMerge(grila, 16, 5, 16, 14));
    EXPECT_EQ(grila.text(17, 14), "Codul postal");
    EXPECT_EQ(grila.text(16, 15), "Nr. membrii/familie");
    EXPECT_TRUE(areMerge(grila, 16, 19, 17, 19));
    EXPECT_EQ(grila.text(16, 20), "Documente transmise");
    EXPECT_TRUE(areMerge(grila, 16, 20, 16, 22));
    EXPECT_EQ(grila.text(17, 21), "fisa calcul");
    EXPECT_EQ(grila.colWidth(22), 40);
    EXPECT_EQ(grila.colWidth(23), 0);
    EXPECT_TRUE(grila.effectiveFont(17, 21).bold());

    // Building Anexa 14 into the same grid rewrites the title, subtitle and heading, and zeroes
    // the widths of columns 21 to 23.
    reports::RapBorderou(grila, baza(), TipBorderou::Anexa14, colecteaza());
    EXPECT_EQ(grila.text(1, 17), "ANEXA Nr. 14\r\nla normele metodologice");
    EXPECT_EQ(grila.text(3, 4), "dispozitii schimbare titular/modificare cuantum/suspendare drept/incetare drept ");
    EXPECT_EQ(grila.text(16, 15), "Cuantum ajutor");
    EXPECT_EQ(grila.text(16, 17), "Tipul dispozitiei*)");
    EXPECT_TRUE(areMerge(grila, 16, 17, 16, 20));
    EXPECT_EQ(rand(grila, 17, 20).section(u'\t', 16), "Schimbare titular\tModificare cuantum\tSuspendare drept\tIncetare drept");
    EXPECT_FALSE(areMerge(grila, 16, 19, 17, 19));  // nothing of Anexa 7's heading remains
    for (int c : {21, 22, 23})
        EXPECT_EQ(grila.colWidth(c), 0) << c;
    EXPECT_EQ(grila.colWidth(20), 40);
}

// Four March 2009 applications in states 8, 7, 3 and 4, with cuantum 100 to 400 and decisions 501
// to 504. After the cuantum in column 15 and the decision in 16, the X lands in column 17, 18, 19
// or 20 in that order.
TEST_F(BorderouTest, Anexa14MarksTheStateInItsOwnColumn)
{
    primarie();
    int nr = 0;
    for (int stare : {8, 7, 3, 4}) {
        Cerere c;
        c.nrCerere = ++nr;
        c.stare = stare;
        c.dataStare = QDate(2009, 3, 10);
        c.cuantum = db::Currency::fromUnits(100 * nr);
        const int id = adauga(c);
        dispozitie(id, 500 + nr, QDate(2009, 3, 9));
    }
    reports::RapBorderou(grila, baza(), TipBorderou::Anexa14, colecteaza());
    // 19 rows before the data, 4 data rows and the closing row.
    ASSERT_EQ(grila.Rows(), 24);
    EXPECT_EQ(rand(grila, 19).section(u'\t', 14), "100\t501\tX\t\t\t\t\t\t");
    EXPECT_EQ(rand(grila, 20).section(u'\t', 14), "200\t502\t\tX\t\t\t\t\t");
    EXPECT_EQ(rand(grila, 21).section(u'\t', 14), "300\t503\t\t\tX\t\t\t\t");
    EXPECT_EQ(rand(grila, 22).section(u'\t', 14), "400\t504\t\t\t\tX\t\t\t");
    EXPECT_EQ(grila.border(22, 20, Edge::Right), Line::Thick);
}

// Without a DatePrimarie row the report still builds. One message asks for the town hall data and
// its cells stay blank. With no application, row 19 is the closing row, framed thick above and
// below.
TEST_F(BorderouTest, NoMatchKeepsTheFramedSkeletonAndMissingTownHallDataIsSaid)
{
    reports::RapBorderou(grila, baza(), TipBorderou::Anexa7, colecteaza());
    EXPECT_EQ(mesaje, std::vector<QString>{"Dupa ce iesiti din aceasta fereastra Introduceti datele primariei!"});
    EXPECT_EQ(grila.Rows(), 20);
    EXPECT_EQ(grila.text(2, 2), "PRIMARIA");
    EXPECT_EQ(grila.text(2, 3), "");
    EXPECT_EQ(grila.text(8, 10), "");
    EXPECT_EQ(grila.border(19, 1, Edge::Top), Line::Thick);
    EXPECT_EQ(grila.border(19, 1, Edge::Bottom), Line::Thick);
    EXPECT_EQ(grila.border(18, 15, Edge::Right), Line::Thick);
    EXPECT_TRUE(grila.redraw());
}

}  // namespace
