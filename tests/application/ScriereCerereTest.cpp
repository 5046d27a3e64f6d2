// The writes of a save, on a temporary database: every table with its identifiers, the rewrite
// of an edited application, and a failure part-way that must leave the database as it was.
#include "AppFixture.h"
#include "application/AmprentaCerere.h"
#include "application/ScriereCerere.h"
#include "core/codes/CodeSets.h"

#include <QRegularExpression>
#include <gtest/gtest.h>
#include <memory>
#include <ostream>

using namespace application;
using db::Currency;

namespace {

// Builds a member from the given name, CNP, relation and occupation, with fixed identity-card
// fields (type 1, series XB, number 123456, issued 2005-06-01), civil state 2 and state 1, so the
// expected Membrii and CereriMembrii rows can spell those columns out.
Membru persoana(const char* nume, const char* prenume, const char* cnp, uint8_t rudenie, uint8_t ocupatie)
{
    Membru m;
    m.Nume = QString::fromLatin1(nume);
    m.Prenume = QString::fromLatin1(prenume);
    m.CNP = QString::fromLatin1(cnp);
    m.RudenieID = rudenie;
    m.OcupatieID = ocupatie;
    m.TipAct = 1;
    m.SerieBI = QStringLiteral("XB");
    m.NrBI = QStringLiteral("123456");
    m.DataElib = QDate(2005, 6, 1);
    m.StCivila = 2;
    m.Stare = 1;
    return m;
}

// Derives the document dates from the filing date: issued three days earlier and expiring three
// months later, so a filing on 2008-03-01 gives 2008-02-27 and 2008-06-01, as the Adeverinte rows
// expect.
AdevMembru adeverinta(uint8_t tip, const char* nr, QDate depusa)
{
    AdevMembru a;
    a.TipAdeverinta = tip;
    a.NrAdev = QString::fromLatin1(nr);
    a.DataAdeverinta = depusa.addDays(-3);
    a.DataDepunerii = depusa;
    a.DataExpAdev = depusa.addMonths(3);
    return a;
}

// Every test starts from one complete form and a two-member application: a working titular
// (relation 1) with one document, his wife (relation 2) with two, two nonzero incomes, two ticked
// dwelling kinds and the computed amounts in cifre. Tests change these fields or copies of them
// before further saves.
class ScriereCerereTest : public app_test::BazaTest {
protected:
    void SetUp() override
    {
        BazaTest::SetUp();
        formular.NrDosar = QStringLiteral("17");
        formular.NrCerere = QStringLiteral("105");
        formular.DataCerere = QDate(2008, 3, 10);
        // The save trims the spaces around the street, so Familii and Strazi hold "Strada Morii".
        formular.Strada = QStringLiteral("  Strada Morii ");
        formular.Nr = QStringLiteral("12");
        formular.Bloc = QStringLiteral("B2");
        formular.Localitate = QStringLiteral("Localitatea");
        formular.Judet = QStringLiteral("Judetul");
        formular.Telefon = QStringLiteral("0230111222");
        formular.ReprLegal = 1;
        formular.ModPlata = 2;
        formular.Stare = 2;
        formular.MotivStare = QStringLiteral("venituri mici");
        formular.DataStare = QDate(2008, 3, 12);
        formular.NumeTitularCont = QStringLiteral("Popescu Ion");
        formular.Cont = QStringLiteral("RO49AAAA1B31007593840000");
        formular.Banca = QStringLiteral("Banca");
        // Amounts typed as text are stored as raw currency with four decimals, so "52" becomes
        // 520000 in VenitTotal and "115" becomes 1150000 in DePlata.
        formular.VenitTotal = QStringLiteral("52");
        formular.VenitpeMembru = QStringLiteral("26");
        formular.NrLucratori = QStringLiteral("1");
        formular.DePlata = QStringLiteral("115");
        formular.NrOreLucrate = QStringLiteral("29");
        formular.NrOreTeoretic = QStringLiteral("58");

        Membru titular = persoana("Popescu", "Ion", "1780305123453", 1, 1);
        titular.Eliberat = QStringLiteral("Politia Orasului");
        titular.Lucrator = true;
        titular.MatAdev = {adeverinta(2, "A1", QDate(2008, 3, 1))};
        // The two members give the same issuing office in different letter case: Membrii keeps
        // each spelling, while Politii gets a single row named as first written.
        Membru sotie = persoana("Popescu", "Maria", "2800101123451", 2, 7);
        sotie.Eliberat = QStringLiteral("politia orasului");  // the same office in other letters
        sotie.UScolara = QStringLiteral("Scoala Nr 1");
        sotie.MotivStare = QStringLiteral("Pensie");
        sotie.MatAdev = {adeverinta(1, "S1", QDate(2008, 2, 1)), adeverinta(5, "S2", QDate(2008, 3, 2))};
        cerere.MatMembrii = {titular, sotie};
        // Income slot i is written with CodVenit i + 1, so slot 0 becomes code 1 and slot 4
        // becomes code 5; the zero in slot 2 produces no row.
        cerere.MatVenituri[0] = Currency::fromUnits(40);
        cerere.MatVenituri[4] = Currency::fromRaw(120000);  // 12
        cerere.MatVenituri[2] = Currency::fromUnits(0);
        // A ticked dwelling kind is written even with no rooms and no area: slot 6 becomes Cod 7
        // with 0 and 0, and slot 0 becomes Cod 1 with 2 rooms and 45.5.
        cerere.MatLocuinte[0] = {true, 2, 45.5f};
        cerere.MatLocuinte[6] = {true, 0, 0};
        cerere.CodGospodarire = 1;
        cerere.CodGospodLoc = 2;
        cerere.CodRegimJuridLoc = 3;
        cerere.CodTipIncalzire = 4;
        cerere.CodTipLocuinta = 1;
        cerere.SirBife = QStringLiteral("10000000000000000000000000001");

        // The three amounts reach Cereri as Cuantum, VenitMinim and Plata in raw units, with 230
        // becoming 2300000.
        cifre = {Currency::fromUnits(230), Currency::fromUnits(252), Currency::fromUnits(200), 1};
    }

    // These are the shared inputs of ScrieCerere; tests edit them between saves to describe the
    // next save.
    DateFormular formular;
    CerereEditata cerere;
    CifreAjutor cifre;
};

}  // namespace

// On the empty database a new save (mode 1, no keys) takes identifier 1 for the family, the
// application and the first person, and the checks below read back every table it fills.
TEST_F(ScriereCerereTest, CerereNouaScrieFiecareTabelCuIdentificatoriiNoi)
{
    const CheiCerere chei = ScrieCerere(baza(), 1, {}, formular, cerere, cifre);
    EXPECT_EQ(chei.CerereID, 1);
    EXPECT_EQ(chei.FamilieID, 1);

    EXPECT_EQ(randuri(QStringLiteral("Familii"),
                      QStringLiteral("FamilieID, NrDosar, Judet, Localitate, Strada, Nr, Bloc, Sc, Ap, Telefon, Mobil")),
              QStringList{QStringLiteral("1|17|Judetul|Localitatea|Strada Morii|12|B2|||0230111222|")});
    // MembruID1 and MembruID2 hold the titular and the spouse (relation 2), NrMembrii counts the
    // two members, and every amount is in raw units.
    EXPECT_EQ(randuri(QStringLiteral("Cereri"),
                      QStringLiteral("CerereID, FamilieID, NrCerere, DataCerere, MembruID1, MembruID2, Stare, "
                                     "MotivStare, DataStare, VenitTotal, VenitpeMembru, NrMembrii, Salar, Cuantum, "
                                     "VenitMinim, Plata, NrOreTeoretic, NrOreLucrate, DePlata, NrLucratori")),
              QStringList{QStringLiteral("1|1|105|2008-03-10|1|2|2|venituri mici|2008-03-12|520000|260000|2|1|2300000|"
                                         "2520000|2000000|58|29|1150000|1")});
    EXPECT_EQ(randuri(QStringLiteral("Cereri"),
                      QStringLiteral("ReprLegal, ModPlata, NumeTitularCont, Cont, Banca, Gospodarire, GospodLoc, "
                                     "RegimJuridLoc, TipIncalzire, TipLocuinta, Bife")),
              QStringList{QStringLiteral("1|2|Popescu Ion|RO49AAAA1B31007593840000|Banca|1|2|3|4|1|"
                                         "10000000000000000000000000001")});
    // Persons are numbered in list order, the titular 1 and his wife 2.
    EXPECT_EQ(randuri(QStringLiteral("Membrii"),
                      QStringLiteral("MembruID, Nume, Prenume, CNP, TipAct, SerieBI, NrBI, Eliberat, DataElib")),
              (QStringList{QStringLiteral("1|Popescu|Ion|1780305123453|1|XB|123456|Politia Orasului|2005-06-01"),
                           QStringLiteral("2|Popescu|Maria|2800101123451|1|XB|123456|politia orasului|2005-06-01")}));
    // Lucrator true is stored as 1, and fields the titular left empty come back as empty columns.
    EXPECT_EQ(randuri(QStringLiteral("CereriMembrii"),
                      QStringLiteral("CerereID, MembruID, RudenieID, OcupatieID, StCivila, UScolara, MotivStare, "
                                     "Lucrator, Stare")),
              (QStringList{QStringLiteral("1|1|1|1|2|||1|1"), QStringLiteral("1|2|2|7|2|Scoala Nr 1|Pensie|0|1")}));
    // AdevID is expected as 0 on every row, so rows are told apart by member and document number;
    // CerereID and MembruID are the identifiers of this save.
    EXPECT_EQ(randuri(QStringLiteral("Adeverinte"),
                      QStringLiteral("AdevID, CerereID, MembruID, TipAdeverinta, NrAdev, DataAdeverinta, "
                                     "DataDepunerii, DataExpAdev"),
                      QStringLiteral("3, 5")),
              (QStringList{QStringLiteral("0|1|1|2|A1|2008-02-27|2008-03-01|2008-06-01"),
                           QStringLiteral("0|1|2|1|S1|2008-01-29|2008-02-01|2008-05-01"),
                           QStringLiteral("0|1|2|5|S2|2008-02-28|2008-03-02|2008-06-02")}));
    // Only nonzero incomes have rows, and the raw 120000 is stored unchanged.
    EXPECT_EQ(randuri(QStringLiteral("Venituri"), QStringLiteral("CerereID, CodVenit, Valoare")),
              (QStringList{QStringLiteral("1|1|400000"), QStringLiteral("1|5|120000")}));
    EXPECT_EQ(randuri(QStringLiteral("Locuinte"), QStringLiteral("CerereID, Cod, NrCamere, Suprafata")),
              (QStringList{QStringLiteral("1|1|2|45.5"), QStringLiteral("1|7|0|0")}));

    // New lookup names, one row each whatever the letter case.
    EXPECT_EQ(randuri(QStringLiteral("Strazi"), QStringLiteral("Denumire, LocalitateID"), QStringLiteral("1")),
              QStringList{QStringLiteral("Strada Morii|1")});
    EXPECT_EQ(randuri(QStringLiteral("Politii"), QStringLiteral("PolitiaID, Denumire, LocalitateID")),
              QStringList{QStringLiteral("1|Politia Orasului|1")});
    EXPECT_EQ(randuri(QStringLiteral("Scoli"), QStringLiteral("ScoalaID, Denumire, LocalitateID")),
              QStringList{QStringLiteral("1|Scoala Nr 1|1")});
    // Motive is shared by the form's reason and the members' reasons and is numbered in the order
    // written: the form's "venituri mici" first, then the wife's "Pensie".
    EXPECT_EQ(randuri(QStringLiteral("Motive"), QStringLiteral("MotivID, Denumire")),
              (QStringList{QStringLiteral("1|venituri mici"), QStringLiteral("2|Pensie")}));

    // A second application takes the next numbers and finds the names already there.
    formular.Strada = QStringLiteral("STRADA MORII");
    // The second application has a single titular with a new CNP, so he takes MembruID 3.
    cerere.MatMembrii = {persoana("Ionescu", "Ana", "2750505123458", 1, 3)};
    const CheiCerere a2 = ScrieCerere(baza(), 1, {}, formular, cerere, cifre);
    EXPECT_EQ(a2.CerereID, 2);
    // The upper-case street matches the existing Strazi row, so no second row is added.
    EXPECT_EQ(numar(QStringLiteral("Strazi")), 1);
    // Both reasons are already in Motive, so this save adds none.
    EXPECT_EQ(numar(QStringLiteral("Motive")), 2);
    // Familii keeps the street as typed; ordering by FamilieID makes the last row the second
    // family.
    EXPECT_EQ(randuri(QStringLiteral("Familii"), QStringLiteral("Strada"), QStringLiteral("FamilieID")).last(),
              QStringLiteral("STRADA MORII"));
    // In "3|0" the new titular is person 3, and with no spouse MembruID2 is 0.
    EXPECT_EQ(randuri(QStringLiteral("Cereri"), QStringLiteral("MembruID1, MembruID2"), QStringLiteral("CerereID")).last(),
              QStringLiteral("3|0"));
}

// A stored application rewritten in mode 2 ends with exactly the rows its new contents call for,
// while rows of another application that shares a person stay untouched.
TEST_F(ScriereCerereTest, CerereModificataLasaExactRandurileNoi)
{
    // The keys of this first save identify the application that the later mode 2 save rewrites.
    const CheiCerere chei = ScrieCerere(baza(), 1, {}, formular, cerere, cifre);
    // Another application shares the titular.
    CerereEditata alta;
    // The shared titular keeps his CNP, so this save links him to application 2 instead of adding
    // a person; the final Membrii check finds only two persons.
    alta.MatMembrii = {cerere.MatMembrii[0]};
    alta.MatMembrii[0].MatAdev = {adeverinta(3, "X9", QDate(2008, 1, 5))};
    // This save becomes CerereID 2 with its own family, and its document X9 must survive the
    // rewrite.
    ScrieCerere(baza(), 1, {}, formular, alta, cifre);

    // The spouse is removed, an income changed, one removed, a dwelling kind unticked, the
    // titular's identity corrected and his documents gone.
    cerere.MatMembrii.pop_back();
    // The identity change lands on the shared person row, so application 2 sees it too.
    cerere.MatMembrii[0].NrBI = QStringLiteral("999999");
    cerere.MatMembrii[0].MatAdev.clear();
    cerere.MatVenituri[0] = Currency::fromRaw(455000);
    // A default Currency counts as no income, so the CodVenit 5 row is deleted.
    cerere.MatVenituri[4] = Currency();
    // An empty dwelling entry unticks the kind, leaving one Locuinte row for application 1.
    cerere.MatLocuinte[6] = {};
    formular.NrCerere = QStringLiteral("106");
    // Mode 2 with the stored keys rewrites application 1 in place.
    ScrieCerere(baza(), 2, chei, formular, cerere, cifre);

    // The rewrite updates the family row instead of adding one, leaving one family per
    // application.
    EXPECT_EQ(numar(QStringLiteral("Familii")), 2);
    // With the spouse gone, MembruID2 is 0 and NrMembrii is 1, and the new application number is
    // stored.
    EXPECT_EQ(randuri(QStringLiteral("Cereri"), QStringLiteral("CerereID, FamilieID, NrCerere, MembruID1, MembruID2, NrMembrii"),
                      QStringLiteral("1")).first(),
              QStringLiteral("1|1|106|1|0|1"));
    EXPECT_EQ(randuri(QStringLiteral("CereriMembrii"), QStringLiteral("CerereID, MembruID")),
              (QStringList{QStringLiteral("1|1"), QStringLiteral("2|1")}));
    // The removed member keeps no documents of this application; the other application's stay.
    EXPECT_EQ(randuri(QStringLiteral("Adeverinte"), QStringLiteral("CerereID, MembruID, NrAdev")),
              QStringList{QStringLiteral("2|1|X9")});
    // The regular expression keeps rows whose CerereID is 1; 455000 is 45.5 stored raw.
    EXPECT_EQ(randuri(QStringLiteral("Venituri"), QStringLiteral("CerereID, CodVenit, Valoare"),
                      QStringLiteral("1, 2")).filter(QRegularExpression(QStringLiteral("^1\\|"))),
              QStringList{QStringLiteral("1|1|455000")});
    EXPECT_EQ(numar(QStringLiteral("Locuinte"), QStringLiteral("CerereID = 1")), 1);
    // Persons are shared: both remain, the titular with the corrected identity and his number.
    EXPECT_EQ(randuri(QStringLiteral("Membrii"), QStringLiteral("MembruID, NrBI")),
              (QStringList{QStringLiteral("1|999999"), QStringLiteral("2|123456")}));
}

TEST_F(ScriereCerereTest, EsecInMijloculSalvariiLasaBazaNeschimbata)
{
    const CheiCerere chei = ScrieCerere(baza(), 1, {}, formular, cerere, cifre);
    const QStringList inainte = toateTabelele();
    // The trigger aborts every insert into Locuinte. The edits below would also add a street, an
    // office, a person and an income, so an unchanged snapshot after the throw shows that none of
    // the save's earlier writes remained.
    baza().execute(QStringLiteral("CREATE TRIGGER esec BEFORE INSERT ON Locuinte BEGIN "
                                  "SELECT RAISE(ABORT, 'esec provocat'); END"));

    formular.Strada = QStringLiteral("Strada Noua");
    cerere.MatMembrii[1].Eliberat = QStringLiteral("Alta Politie");
    cerere.MatMembrii.push_back(persoana("Popescu", "Dan", "5010101123450", 3, 8));
    cerere.MatVenituri[9] = Currency::fromUnits(5);

    // Both a new save (mode 1) and a rewrite of the stored application (mode 2) must throw and
    // leave every table as before; SCOPED_TRACE labels a failure with its mode.
    for (int mod : {1, 2}) {
        SCOPED_TRACE(mod);
        EXPECT_THROW(ScrieCerere(baza(), mod, chei, formular, cerere, cifre), db::DbException);
        EXPECT_EQ(toateTabelele(), inainte);
    }
}

TEST_F(ScriereCerereTest, RefuzuriLasaBazaNeschimbata)
{
    const CheiCerere chei = ScrieCerere(baza(), 1, {}, formular, cerere, cifre);
    const QStringList inainte = toateTabelele();

    // A text longer than its column.
    DateFormular lung = formular;
    // The street is changed too, so a partly applied save would show up as a new Strazi row in the
    // snapshot.
    lung.Strada = QStringLiteral("Strada Lunga");
    lung.Banca = QString(31, u'B');
    EXPECT_THROW(ScrieCerere(baza(), 2, chei, lung, cerere, cifre), db::DbException);
    EXPECT_EQ(toateTabelele(), inainte);

    // A stored application whose family row is gone.
    baza().execute(QStringLiteral("PRAGMA foreign_keys = OFF"));
    baza().execute(QStringLiteral("DELETE FROM Familii WHERE FamilieID = 1"));
    const QStringList faraFamilie = toateTabelele();
    formular.Strada = QStringLiteral("Alta Strada");
    try {
        ScrieCerere(baza(), 2, chei, formular, cerere, cifre);
        ADD_FAILURE() << "no failure";
    } catch (const db::DbException& e) {
        // The missing family is reported as NoCurrentRecord, and the new street is not written
        // either.
        EXPECT_EQ(e.number(), db::JetError::NoCurrentRecord);
    }
    EXPECT_EQ(toateTabelele(), faraFamilie);
}

TEST_F(ScriereCerereTest, IdentificatoriPeste16BitiSiLimitaLor)
{
    // Past the old 16-bit range the next numbers are taken as usual.
    baza().execute(QStringLiteral("INSERT INTO Familii (FamilieID, NrDosar) VALUES (40000, 1)"));
    // After MembruID 70000, the titular and the wife take 70001 and 70002 in list order.
    baza().execute(QStringLiteral("INSERT INTO Membrii (MembruID, CNP) VALUES (70000, '1')"));
    const CheiCerere chei = ScrieCerere(baza(), 1, {}, formular, cerere, cifre);
    EXPECT_EQ(chei.CerereID, 40001);
    EXPECT_EQ(randuri(QStringLiteral("CereriMembrii"), QStringLiteral("CerereID, MembruID")),
              (QStringList{QStringLiteral("40001|70001"), QStringLiteral("40001|70002")}));

    // The 32-bit limit still stops a save, and nothing of it is written.
    baza().execute(QStringLiteral("INSERT INTO Familii (FamilieID, NrDosar) VALUES (2147483647, 1)"));
    const QStringList inainte = toateTabelele();
    EXPECT_THROW(ScrieCerere(baza(), 1, {}, formular, cerere, cifre), db::DbException);
    EXPECT_EQ(toateTabelele(), inainte);
}

TEST_F(ScriereCerereTest, OChimbareFacutaDeAltCalculatorDeLaDeschidereOpresteSalvareaFaraScrieri)
{
    CheiCerere chei = ScrieCerere(baza(), 1, {}, formular, cerere, cifre);
    // The fingerprint of the stored rows goes into the keys; the mode 2 save below is refused once
    // those rows differ from it.
    chei.Amprenta = AmprentaCerere(baza(), chei.CerereID, chei.FamilieID);
    ASSERT_FALSE(chei.Amprenta.isEmpty());
    // Reading the fingerprint twice without a change gives the same value.
    EXPECT_EQ(AmprentaCerere(baza(), chei.CerereID, chei.FamilieID), chei.Amprenta);

    // Any row that the save rewrites, changed elsewhere, is seen.
    const struct {
        const char* ce;
        const char* sql;
    } schimbari[] = {
        {"the family", "UPDATE Familii SET Mobil = '0744' WHERE FamilieID = ?"},
        {"the application", "UPDATE Cereri SET Stare = 3 WHERE CerereID = ?"},
        {"an income", "UPDATE Venituri SET Valoare = 1 WHERE CerereID = ? AND CodVenit = 1"},
        {"a person", "UPDATE Membrii SET Prenume = 'Ionel' WHERE MembruID IN "
                     "(SELECT MembruID FROM CereriMembrii WHERE CerereID = ?)"},
        {"a member", "UPDATE CereriMembrii SET Clasa = 'V' WHERE CerereID = ?"},
        {"the dwelling", "DELETE FROM Locuinte WHERE CerereID = ?"},
    };
    // Each change runs inside a transaction that is never committed, so the next entry starts
    // again from the saved state.
    for (const auto& s : schimbari) {
        db::Transaction t(baza());
        // Every statement binds chei.CerereID, the family one included; both identifiers are 1
        // after the first save.
        baza().execute(QString::fromLatin1(s.sql), {chei.CerereID});
        EXPECT_NE(AmprentaCerere(baza(), chei.CerereID, chei.FamilieID), chei.Amprenta) << s.ce;
    }  // rolled back

    // This change is committed after the fingerprint was taken, so the mode 2 save must refuse
    // with WriteConflict and leave every table as it is, including Mobil from the form.
    baza().execute(QStringLiteral("UPDATE Familii SET Telefon = '0265999999' WHERE FamilieID = ?"), {chei.FamilieID});
    const QStringList inainte = toateTabelele();
    formular.Mobil = QStringLiteral("0744333333");
    try {
        ScrieCerere(baza(), 2, chei, formular, cerere, cifre);
        ADD_FAILURE() << "the save went through";
    } catch (const db::DbException& e) {
        EXPECT_EQ(e.number(), db::JetError::WriteConflict);
    }
    EXPECT_EQ(toateTabelele(), inainte);

    // Deleted elsewhere: no fingerprint, and the save is refused the same way.
    baza().execute(QStringLiteral("DELETE FROM Cereri WHERE CerereID = ?"), {chei.CerereID});
    EXPECT_TRUE(AmprentaCerere(baza(), chei.CerereID, chei.FamilieID).isEmpty());
    EXPECT_THROW(ScrieCerere(baza(), 2, chei, formular, cerere, cifre), db::DbException);
}


namespace {

// A person brought into a second application after a couple's application was saved.
struct CazPersoanaComuna {
    // The case name is used as the test name and by PrintTo.
    const char* nume;
    int stareCuplu;        // the state of the couple's application
    const char* cnp;       // the person brought in
    uint8_t rudenie;       // his relation in the second application
    bool cerereNoua;       // the second application is added; otherwise a stored one is rewritten
    bool douaCalculatoare; // the couple's application takes the same new person first, on another connection
};

// gtest prints a parameter through this overload, so a failing case shows only its name.
void PrintTo(const CazPersoanaComuna& c, std::ostream* os) { *os << c.nume; }

// The first two CNPs belong to the titular and the wife from SetUp; the third is in no application
// until a case adds it.
const char* const CnpTitular = "1780305123453";
const char* const CnpSotie = "2800101123451";
const char* const CnpNou = "5010101123450";

// Runs one saving scenario per CazPersoanaComuna on top of the couple's application built in
// SetUp.
class PersoanaComuna : public ScriereCerereTest, public ::testing::WithParamInterface<CazPersoanaComuna> {
protected:
    // "CerereID|RudenieID" of every application that holds the person.
    QStringList legaturi(const char* cnp)
    {
        QStringList r;
        // Joining on CNP finds the person whatever MembruID he has.
        db::Query::forEach(baza(),
                           QStringLiteral("SELECT CereriMembrii.CerereID, CereriMembrii.RudenieID FROM CereriMembrii "
                                          "INNER JOIN Membrii ON Membrii.MembruID = CereriMembrii.MembruID "
                                          "WHERE Membrii.CNP = ? ORDER BY CereriMembrii.CerereID"),
                           {QString::fromLatin1(cnp)},
                           [&r](const db::Query& q) { r << q.text(0) + u'|' + q.text(1); });
        return r;
    }

    // What the couple's application holds: its row, its members and their documents.
    QStringList cerereaCuplului()
    {
        // Each column list begins with CerereID, so the "^1\|" filter keeps only the couple's
        // application (CerereID 1).
        return randuri(QStringLiteral("Cereri"), QStringLiteral("CerereID, MembruID1, MembruID2, NrMembrii"), QStringLiteral("CerereID"))
                   .filter(QRegularExpression(QStringLiteral("^1\\|")))
            + randuri(QStringLiteral("CereriMembrii"), QStringLiteral("CerereID, MembruID, RudenieID"))
                  .filter(QRegularExpression(QStringLiteral("^1\\|")))
            + randuri(QStringLiteral("Adeverinte"), QStringLiteral("CerereID, MembruID, NrAdev"))
                  .filter(QRegularExpression(QStringLiteral("^1\\|")));
    }
};

}  // namespace

// However the person arrives, he stays one Membrii row with the same MembruID, takes the second
// clerk's data and gains one link, while the couple's application keeps its rows.
TEST_P(PersoanaComuna, SeSalveazaInRandulPersoaneiCuToateLegaturileEi)
{
    const CazPersoanaComuna& c = GetParam();
    // The couple, saved first.
    formular.Stare = c.stareCuplu;
    CheiCerere cuplu = ScrieCerere(baza(), 1, {}, formular, cerere, cifre);
    // The filters in cerereaCuplului rely on the couple's application being number 1.
    ASSERT_EQ(cuplu.CerereID, 1);

    DateFormular formular2 = formular;
    formular2.NrDosar = QStringLiteral("18");
    formular2.NrCerere = QStringLiteral("205");
    formular2.Stare = core::codes::StareCerere::Aprobata;
    CerereEditata cerere2;
    CheiCerere chei2;
    // For a stored second application, a different titular is saved first, so it takes CerereID 2
    // and is later rewritten in mode 2; otherwise the later mode 1 save creates CerereID 2.
    if (!c.cerereNoua) {
        cerere2.MatMembrii = {persoana("Georgescu", "Ion", "1690101123459", 1, 3)};
        chei2 = ScrieCerere(baza(), 1, {}, formular2, cerere2, cifre);
    }

    // Each workstation opens its application before either saves.
    const std::shared_ptr<db::Database> altul = c.douaCalculatoare ? db::Database::open(baza().path()) : nullptr;
    db::Database& ultimul = altul ? *altul : baza();
    if (!c.cerereNoua)
        chei2.Amprenta = AmprentaCerere(ultimul, chei2.CerereID, chei2.FamilieID);
    // The couple's workstation adds the new CNP and saves first through baza(), so the person
    // already exists when the second save runs.
    if (c.douaCalculatoare) {
        cuplu.Amprenta = AmprentaCerere(baza(), cuplu.CerereID, cuplu.FamilieID);
        cerere.MatMembrii.push_back(persoana("Popescu", "Dan", c.cnp, 3, 8));
        ScrieCerere(baza(), 2, cuplu, formular, cerere, cifre);
    }
    const QVariant idInainte = baza().scalar(QStringLiteral("SELECT MembruID FROM Membrii WHERE CNP = ?"), {QString::fromLatin1(c.cnp)});
    const QStringList legaturiInainte = legaturi(c.cnp);
    // In every case the person belongs to exactly one application, the couple's, before the second
    // save.
    ASSERT_EQ(legaturiInainte.size(), 1);
    const QStringList cuplulInainte = cerereaCuplului();

    // The person, as the clerk of the second application typed him.
    Membru adus = persoana("Ionescu", "Dan Andrei", c.cnp, c.rudenie, 7);
    adus.NrBI = QStringLiteral("654321");
    cerere2.MatMembrii.push_back(adus);
    // Mode 1 is used when the second application is new, and mode 2 with its keys when it is
    // stored.
    const CheiCerere salvata = ScrieCerere(ultimul, c.cerereNoua ? 1 : 2, chei2, formular2, cerere2, cifre);
    EXPECT_EQ(salvata.CerereID, 2);

    EXPECT_EQ(baza().scalar(QStringLiteral("SELECT COUNT(*) FROM Membrii WHERE CNP = ?"), {QString::fromLatin1(c.cnp)}).toInt(), 1);
    // No CNP appears twice anywhere in Membrii.
    EXPECT_EQ(baza().scalar(QStringLiteral("SELECT COUNT(*) - COUNT(DISTINCT CNP) FROM Membrii")).toInt(), 0);
    EXPECT_EQ(baza().scalar(QStringLiteral("SELECT MembruID FROM Membrii WHERE CNP = ?"), {QString::fromLatin1(c.cnp)}),
              idInainte);
    EXPECT_EQ(baza().scalar(QStringLiteral("SELECT Nume || '|' || Prenume || '|' || NrBI FROM Membrii WHERE CNP = ?"),
                            {QString::fromLatin1(c.cnp)}).toString(),
              QStringLiteral("Ionescu|Dan Andrei|654321"));
    // The only new link is to application 2, with the relation typed there.
    EXPECT_EQ(legaturi(c.cnp), legaturiInainte + QStringList{QStringLiteral("2|%1").arg(c.rudenie)});
    EXPECT_EQ(cerereaCuplului(), cuplulInainte);
    // When brought in as titular, the reused person is MembruID1 of application 2.
    if (c.rudenie == 1) {
        EXPECT_EQ(baza().scalar(QStringLiteral("SELECT MembruID1 FROM Cereri WHERE CerereID = 2")), idInainte);
    }
}

// The lambda names each instance after its case's nume.
INSTANTIATE_TEST_SUITE_P(
    Cazuri, PersoanaComuna,
    ::testing::Values(
        CazPersoanaComuna{"TitularulUneiCereriIncetateIntrOCerereNoua", core::codes::StareCerere::Incetata, CnpTitular, 1, true, false},
        CazPersoanaComuna{"TitularulUneiCereriActiveIntrOCerereNoua", core::codes::StareCerere::Aprobata, CnpTitular, 1, true, false},
        CazPersoanaComuna{"PersoanaDinAltaCerereAdaugataLaOCerereStocata", core::codes::StareCerere::Aprobata, CnpSotie, 2, false, false},
        CazPersoanaComuna{"DouaCalculatoareAdaugaAcelasiCnpNou", core::codes::StareCerere::Aprobata, CnpNou, 3, false, true}),
    [](const ::testing::TestParamInfo<CazPersoanaComuna>& info) { return std::string(info.param.nume); });
