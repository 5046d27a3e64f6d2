/*
 * Checks the wood-heating report builders against the fixture's database: the rows, addresses and
 * totals from construiesteSituatie, the helpers for address, decision text, number of months and
 * ordering clause, and the order selectCereriGrid gives. LemneTest cases fill the database first
 * through treiCereri, primarie or adauga and then build from it. The plain TEST cases call the
 * helpers with no database. The two local titulari helpers reduce a result to its holder names in
 * row order, so that a whole order can be compared as one list.
 */
#include "LemneFixture.h"

#include "payments/heating/OrdonareLemne.h"
#include "payments/heating/SituatieLemne.h"

using namespace payments::heating;
using heating_test::LemneTest;

namespace {

// Holder names of the situation's rows, in the order construiesteSituatie put them.
QStringList titulari(const SituatieLemne& s)
{
    QStringList r;
    for (const RandLemne& rand : s.randuri)
        r << rand.titular;
    return r;
}

// The same reduction for a plain row vector, as selectCereriGrid returns it.
QStringList titulari(const std::vector<RandLemne>& randuri)
{
    QStringList r;
    for (const RandLemne& rand : randuri)
        r << rand.titular;
    return r;
}

}  // namespace

TEST_F(LemneTest, ListsTheApplicationsThatAreNotStoppedWithTheirRowsAndTotals)
{
    treiCereri();
    // Five months and decision number 125; the expected figures fit one amount of 58 per row: 58 ×
    // 5 = 290 per row, and three rows give 3 × 58 = 174 and 3 × 290 = 870.
    const SituatieLemne s = construiesteSituatie(baza(), 5, QStringLiteral("125"), QDate(2008, 3, 5), {}, {});
    // Stare 4 and a Null state are left out; the others come in the order of entry.
    ASSERT_EQ(titulari(s), (QStringList{"Popescu Ana", "Albu Dan", "Albu Bogdan"}));
    EXPECT_EQ(s.randuri[0].cnp, "2800101200011");
    EXPECT_EQ(s.randuri[0].act, "AB 123456");  // the hidden column of the grid
    EXPECT_EQ(s.randuri[0].adresa, "Vadu, sat Lunca, nr. 12, ap. 3");
    EXPECT_EQ(s.randuri[1].adresa, "Deva, sat Crinului, nr. 7");
    // A Null locality starts with the street's comma, and an empty flat adds nothing.
    EXPECT_EQ(s.randuri[2].adresa, ", sat Lunca, sc. B");
    // Number, slash and blank, then the date as d-M-yyyy without leading zeros.
    EXPECT_EQ(s.textDispozitie, "125/ 5-3-2008");
    EXPECT_EQ(s.valoareRand(), 290);
    EXPECT_EQ(s.totalCuantum, db::Currency::fromUnits(174));
    EXPECT_EQ(s.totalValoare, db::Currency::fromUnits(870));
    EXPECT_TRUE(s.primarie.exista);
    EXPECT_EQ(s.primarie.judet, "Hunedoara");
    EXPECT_EQ(s.primarie.localitate, "Vadu");
    EXPECT_EQ(s.primarie.primar, "Ion Popa");
}

TEST_F(LemneTest, NoApplicationGivesZeroTotalsAndAMissingTownHallRowEmptyTexts)
{
    // With the town hall row removed, the build still succeeds, but primarie.exista is false and
    // its texts are empty.
    baza().execute(QStringLiteral("DELETE FROM DatePrimarie"));
    // Zero months and a null decision number, so the decision text keeps only the slash and the
    // date.
    const SituatieLemne s = construiesteSituatie(baza(), 0, QString(), QDate(2008, 3, 5), {}, {});
    EXPECT_TRUE(s.randuri.empty());
    EXPECT_EQ(s.totalCuantum, db::Currency());
    EXPECT_EQ(s.totalValoare, db::Currency());
    EXPECT_FALSE(s.primarie.exista);
    EXPECT_EQ(s.primarie.judet, "");
    EXPECT_EQ(s.primarie.primar, "");
    EXPECT_EQ(s.textDispozitie, "/ 5-3-2008");
}

TEST_F(LemneTest, AMissingFamilyRowGivesAnEmptyAddressAndKeepsTheApplication)
{
    primarie();
    // This application is added without its family row; the next one, added with its row, shows
    // that only the application lacking the row gets an empty address.
    heating_test::CerereTest fara{7, 70, 2, QStringLiteral("Singur"), QStringLiteral("Ion"), QStringLiteral("1")};
    fara.familie = false;
    adauga(fara);
    adauga({8, 80, 2, QStringLiteral("Urmator"), QStringLiteral("Ana"), QStringLiteral("2")});
    const SituatieLemne s = construiesteSituatie(baza(), 5, QString(), QDate(2008, 1, 28), {}, {});
    ASSERT_EQ(titulari(s), (QStringList{"Singur Ion", "Urmator Ana"}));
    EXPECT_EQ(s.randuri[0].adresa, "");
    EXPECT_EQ(s.randuri[1].adresa, "Vadu, sat Lunca, nr. 12, ap. 3");
}

// Locality comes first with no prefix; street, number, staircase and flat follow as ", sat ", ",
// nr. ", ", sc. " and ", ap. " only when they hold text. Tracing the fourth case: "Vadu", no
// street, ", nr. 5", ", sc. A" gives "Vadu, nr. 5, sc. A". An empty locality still leaves the
// street's leading comma.
TEST(AdresaTitular, AppendsOnlyThePartsThatHoldText)
{
    struct Caz {
        const char* localitate;
        const char* strada;
        const char* nr;
        const char* sc;
        const char* ap;
        const char* adresa;
    };
    const Caz cazuri[] = {
        {"Vadu", "Lunca", "12", "", "3", "Vadu, sat Lunca, nr. 12, ap. 3"},
        {"Deva", "Lunca", "7", "", "", "Deva, sat Lunca, nr. 7"},
        {"", "Lunca", "", "", "", ", sat Lunca"},
        {"Vadu", "", "5", "A", "", "Vadu, nr. 5, sc. A"},
        {"", "", "", "", "", ""},
    };
    for (const Caz& c : cazuri)
        EXPECT_EQ(adresaTitular(c.localitate, c.strada, c.nr, c.sc, c.ap), QString::fromUtf8(c.adresa)) << c.adresa;
}

TEST(TextDispozitie, NumberSlashBlankAndTheDateWithoutLeadingZeros)
{
    EXPECT_EQ(textDispozitie(QStringLiteral("125"), QDate(2009, 3, 5)), "125/ 5-3-2009");
    // A number that holds its own slash is kept as it is, so the text ends up with two slashes.
    EXPECT_EQ(textDispozitie(QStringLiteral("7/a"), QDate(2007, 12, 28)), "7/a/ 28-12-2007");
    EXPECT_EQ(textDispozitie(QString(), QDate(2008, 1, 28)), "/ 28-1-2008");
}

// Blanks before the number are skipped, trailing text is ignored and halves round to even (2.5 to
// 2, 3.5 to 4); no number at all reads as 0. A result outside 0..255 is nullopt, so 255.4 passes,
// while 255.5 rounds to 256 and is refused, like negatives and values too large for any integer.
TEST(NrLuni, ReadsTheLeadingNumberRoundedToEvenWithinOneByte)
{
    struct Caz {
        const char* text;
        std::optional<int> luni;
    };
    const Caz cazuri[] = {
        {"5", 5}, {"2.5", 2}, {"3.5", 4}, {"", 0}, {"abc", 0}, {"  7 luni", 7}, {"0", 0},
        {"255", 255}, {"255.4", 255}, {"255.5", std::nullopt}, {"256", std::nullopt},
        {"300", std::nullopt}, {"-1", std::nullopt}, {"99999999999999999999", std::nullopt},
    };
    for (const Caz& c : cazuri)
        EXPECT_EQ(citesteNrLuni(QString::fromUtf8(c.text)), c.luni) << c.text;
}

// MesajNrLuni is expected once, for the refused 300; the accepted 12 needs no scripted prompt.
TEST(NrLuni, ARefusedNumberIsSaid)
{
    testing_support::ScriptedPrompts prompts;
    prompts.expectMessage(MesajNrLuni);
    EXPECT_EQ(verificaNrLuni(QStringLiteral("300")), std::nullopt);
    EXPECT_EQ(verificaNrLuni(QStringLiteral("12")), 12);
}

// Each list name maps to one column. An empty, unknown or entry-order name adds nothing, and so
// does NrDispozitie. A repeated column is written once, and c.rowid always closes the clause as
// the tie-breaker. An entry-order first list drops the second list too, and text outside the map,
// like the injected statement, never reaches the SQL.
TEST(Ordonare, TheListsGiveAClauseThroughAFixedMap)
{
    const QString intrare = OrdineaIntroducerii;
    struct Caz {
        QString lista1, lista2, clauza;
    };
    const Caz cazuri[] = {
        {QString(), QStringLiteral("Nume"), " ORDER BY c.rowid"},
        {intrare, QStringLiteral("Nume"), " ORDER BY c.rowid"},
        {QStringLiteral("NrCerere"), QString(), " ORDER BY c.NrCerere, c.rowid"},
        {QStringLiteral("Nume"), QStringLiteral("Strada"), " ORDER BY m.Nume, f.Strada, c.rowid"},
        {QStringLiteral("Nume"), intrare, " ORDER BY m.Nume, c.rowid"},
        {QStringLiteral("NrDispozitie"), QString(), " ORDER BY c.rowid"},
        {QStringLiteral("NrDispozitie"), QStringLiteral("Nume"), " ORDER BY m.Nume, c.rowid"},
        {QStringLiteral("Strada"), QStringLiteral("Strada"), " ORDER BY f.Strada, c.rowid"},
        {QStringLiteral("Nume; DROP TABLE Cereri"), QString(), " ORDER BY c.rowid"},
    };
    for (const Caz& c : cazuri)
        EXPECT_EQ(clauzaOrdonare(c.lista1, c.lista2), c.clauza) << c.lista1.toStdString() << " / " << c.lista2.toStdString();
    // The order boxes offer the entry-order item first, then the four columns in this order.
    EXPECT_EQ(itemeOrdonare(), (QStringList{intrare, "NrCerere", "NrDispozitie", "Nume", "Strada"}));
}

// Orders the fixture's three applications, entered as Popescu Ana, Albu Dan, Albu Bogdan.
TEST_F(LemneTest, TheOrderingListsOrderTheListing)
{
    treiCereri();
    const auto ordine = [this](const char* a, const char* b) {
        return titulari(selectCereriGrid(baza(), QString::fromUtf8(a), QString::fromUtf8(b)));
    };
    EXPECT_EQ(ordine("Nume", "NrCerere"), (QStringList{"Albu Bogdan", "Albu Dan", "Popescu Ana"}));
    EXPECT_EQ(ordine("NrCerere", ""), (QStringList{"Albu Bogdan", "Albu Dan", "Popescu Ana"}));
    // Crinului sorts before Lunca, and the two Lunca holders keep their entry order through the
    // rowid tie-breaker.
    EXPECT_EQ(ordine("Strada", ""), (QStringList{"Albu Dan", "Popescu Ana", "Albu Bogdan"}));
    EXPECT_EQ(ordine("NrDispozitie", ""), (QStringList{"Popescu Ana", "Albu Dan", "Albu Bogdan"}));
    // NrDispozitie contributes no column, so the second list alone orders the rows.
    EXPECT_EQ(ordine("NrDispozitie", "NrCerere"), (QStringList{"Albu Bogdan", "Albu Dan", "Popescu Ana"}));
    // The entry-order item in the first list makes the listing ignore Nume in the second.
    EXPECT_EQ(ordine("Ordinea introducerii datelor", "Nume"), (QStringList{"Popescu Ana", "Albu Dan", "Albu Bogdan"}));
}
