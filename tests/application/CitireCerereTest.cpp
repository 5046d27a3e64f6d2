// Reading an application back, without a display: what the save wrote comes back as the editor
// shows it, the members with their documents newest first, and the faults of a stored
// application (no family row, a faulty personal numeric code) come out as the editor reports them.
#include "AppFixture.h"
#include "application/CitireCerere.h"
#include "application/ScriereCerere.h"
#include "core/routines/Functii.h"

#include <gtest/gtest.h>

using namespace application;
using db::Currency;

namespace {

// Every member built here shares the same first name, identity document, civil status, employment
// flag and school; only surname, personal code, kinship and occupation vary, and callers add any
// documents themselves.
Membru persoana(const QString& nume, const QString& cnp, uint8_t rudenie, uint8_t ocupatie)
{
    Membru m;
    m.Nume = nume;
    m.Prenume = QStringLiteral("Ion");
    m.CNP = cnp;
    m.RudenieID = rudenie;
    m.OcupatieID = ocupatie;
    m.TipAct = 1;
    m.SerieBI = QStringLiteral("XB");
    m.NrBI = QStringLiteral("123456");
    m.Eliberat = QStringLiteral("Politia");
    m.DataElib = QDate(2005, 6, 1);
    m.StCivila = 2;
    m.Stare = 1;
    m.Lucrator = true;
    m.UScolara = QStringLiteral("Scoala Nr 1");
    return m;
}

class CitireCerereTest : public app_test::BazaTest {
protected:
    void SetUp() override
    {
        BazaTest::SetUp();
        // Month names are set up after the base fixture's database and fixed date, since reading
        // members turns the month digits of a personal code into a name such as "Martie".
        core::InitLuni();
    }

    // Fills the form and the edited application with known values and saves them through
    // ScrieCerere; the members below keep what was written so each test can compare the read-back
    // against it.
    CheiCerere scrie()
    {
        formular.NrDosar = QStringLiteral("17");
        formular.NrCerere = QStringLiteral("105");
        formular.DataCerere = QDate(2008, 3, 10);
        formular.Strada = QStringLiteral("Strada Morii");
        formular.Nr = QStringLiteral("12");
        formular.Bloc = QStringLiteral("B2");
        formular.Sc = QStringLiteral("A");
        formular.Ap = QStringLiteral("3");
        formular.Localitate = QStringLiteral("Localitatea");
        formular.Judet = QStringLiteral("Judetul");
        formular.Telefon = QStringLiteral("0230111222");
        formular.Mobil = QStringLiteral("0744000000");
        formular.ReprLegal = 1;
        formular.ModPlata = 2;
        formular.Stare = 6;
        formular.MotivStare = QStringLiteral("venituri mici");
        formular.DataStare = QDate(2008, 3, 12);
        formular.NumeTitularCont = QStringLiteral("Popescu Ion");
        formular.Cont = QStringLiteral("RO49");
        formular.Banca = QStringLiteral("Banca");
        formular.VenitTotal = QStringLiteral("52.5");
        formular.VenitpeMembru = QStringLiteral("26.25");
        formular.NrLucratori = QStringLiteral("1");
        formular.DePlata = QStringLiteral("115");
        formular.NrOreLucrate = QStringLiteral("29.5");
        formular.NrOreTeoretic = QStringLiteral("58");

        Membru titular = persoana(QStringLiteral("Popescu"), QStringLiteral("1780305123453"), 1, 3);
        // Two documents for the holder: "vechi" is older and has an expiry date, "nou" is newer
        // and has none, so reading back must put "nou" first.
        titular.MatAdev = {{0, 1, QStringLiteral("vechi"), QDate(2008, 1, 2), QDate(2008, 1, 5), QDate(2008, 4, 5)},
                           {0, 2, QStringLiteral("nou"), QDate(2008, 3, 2), QDate(2008, 3, 5), {}}};
        // The second member has occupation 0 and no documents, covering the empty lookup and the
        // empty document list.
        cerere.MatMembrii = {titular, persoana(QStringLiteral("Popescu"), QStringLiteral("2800101123451"), 2, 0)};
        // One income is set by whole units and one by raw value, at the first and a far index, so
        // both survive the round trip.
        cerere.MatVenituri[0] = Currency::fromUnits(40);
        cerere.MatVenituri[79] = Currency::fromRaw(125000);
        cerere.MatLocuinte[0] = {true, 2, 45.5f};
        cerere.MatLocuinte[7] = {true, 0, 0};
        cerere.CodGospodarire = 1;
        cerere.CodGospodLoc = 2;
        cerere.CodRegimJuridLoc = 3;
        cerere.CodTipIncalzire = 4;
        cerere.CodTipLocuinta = 1;
        cerere.SirBife = QStringLiteral("0101");
        // The raw payment amount comes back as the text "200.5" in r.Plata, and the first amount
        // as "230" in r.Cuantum.
        cifre = {Currency::fromUnits(230), Currency::fromUnits(252), Currency::fromRaw(2005000), 1};
        return ScrieCerere(baza(), 1, {}, formular, cerere, cifre);
    }

    DateFormular formular;
    CerereEditata cerere;
    CifreAjutor cifre;
};

TEST_F(CitireCerereTest, CerereaSalvataSeCitesteInapoiCaInFormular)
{
    const CheiCerere chei = scrie();
    CerereEditata citita;
    const CerereCitita r = CitesteCerere(baza(), chei, citita);
    const DateFormular& f = r.formular;

    // Each pair is a read text box against the text written in scrie(); r.NrMembrii is expected as
    // "2" because two members were saved.
    const std::pair<QString, QString> casete[] = {
        {f.NrDosar, QStringLiteral("17")},        {f.NrCerere, QStringLiteral("105")},
        {f.Strada, QStringLiteral("Strada Morii")}, {f.Nr, QStringLiteral("12")},
        {f.Bloc, QStringLiteral("B2")},           {f.Sc, QStringLiteral("A")},
        {f.Ap, QStringLiteral("3")},              {f.Localitate, QStringLiteral("Localitatea")},
        {f.Judet, QStringLiteral("Judetul")},     {f.Telefon, QStringLiteral("0230111222")},
        {f.Mobil, QStringLiteral("0744000000")},  {f.NumeTitularCont, QStringLiteral("Popescu Ion")},
        {f.Cont, QStringLiteral("RO49")},         {f.Banca, QStringLiteral("Banca")},
        {f.VenitTotal, QStringLiteral("52.5")},   {f.VenitpeMembru, QStringLiteral("26.25")},
        {f.NrLucratori, QStringLiteral("1")},     {f.DePlata, QStringLiteral("115")},
        {f.NrOreLucrate, QStringLiteral("29.5")}, {f.NrOreTeoretic, QStringLiteral("58")},
        {f.MotivStare, QStringLiteral("venituri mici")},
        {r.Cuantum, QStringLiteral("230")},       {r.NrMembrii, QStringLiteral("2")},
        {r.Plata, QStringLiteral("200.5")},
    };
    for (const auto& [citit, asteptat] : casete)
        EXPECT_EQ(citit, asteptat);
    EXPECT_EQ(f.DataCerere, QDate(2008, 3, 10));
    EXPECT_EQ(f.DataStare, QDate(2008, 3, 12));
    // The three codes come back as filled optionals when the columns hold values.
    EXPECT_EQ(r.ReprLegal, std::optional<int>(1));
    EXPECT_EQ(r.ModPlata, std::optional<int>(2));
    EXPECT_EQ(r.Stare, std::optional<int>(6));

    // The parts of the application that the dialogs edit come back whole.
    EXPECT_EQ(citita.MatVenituri, cerere.MatVenituri);
    // Only entries 0 and 7 of the housing table were set; comparing the whole table also checks
    // that the other entries stay at their defaults.
    EXPECT_EQ(citita.MatLocuinte, cerere.MatLocuinte);
    EXPECT_EQ(citita.SirBife, cerere.SirBife);
    // The five codes are compared as one vector so a failure shows all of them together.
    EXPECT_EQ(std::vector<int>({citita.CodGospodarire, citita.CodGospodLoc, citita.CodRegimJuridLoc,
                                citita.CodTipIncalzire, citita.CodTipLocuinta}),
              std::vector<int>({1, 2, 3, 4, 1}));
}

TEST_F(CitireCerereTest, CoduriLipsaRamanNealeseSiBifeleNescriseNuSeSchimba)
{
    const CheiCerere chei = scrie();
    // The codes and the check-box string are cleared in the stored row after the save, to see how
    // the reader handles NULL columns.
    baza().execute(QStringLiteral("UPDATE Cereri SET ReprLegal = NULL, ModPlata = NULL, Stare = NULL, Bife = NULL"));
    CerereEditata citita;
    // A preset string shows that a NULL Bife column leaves the caller's value as it was instead of
    // clearing it.
    citita.SirBife = QStringLiteral("11");
    const CerereCitita r = CitesteCerere(baza(), chei, citita);
    EXPECT_FALSE(r.ReprLegal);
    EXPECT_FALSE(r.ModPlata);
    EXPECT_FALSE(r.Stare);
    EXPECT_EQ(citita.SirBife, QStringLiteral("11"));
}

TEST_F(CitireCerereTest, FaraRandDeFamilieSauFaraCerereNuSeCitesteNimic)
{
    const CheiCerere chei = scrie();
    // The passes add up: in the second pass the family rows are already gone as well as the
    // applications.
    for (const char* sterge : {"DELETE FROM Familii", "DELETE FROM Cereri"}) {
        SCOPED_TRACE(sterge);
        // Foreign keys are turned off so the delete is not refused or cascaded because of rows
        // that refer to the deleted ones.
        baza().execute(QStringLiteral("PRAGMA foreign_keys = OFF"));
        baza().execute(QString::fromLatin1(sterge));
        CerereEditata citita;
        try {
            CitesteCerere(baza(), chei, citita);
            ADD_FAILURE() << "no failure";
        } catch (const db::DbException& e) {
            // A missing row surfaces as the NoCurrentRecord error number, not as an empty result.
            EXPECT_EQ(e.number(), db::JetError::NoCurrentRecord);
        }
        // On failure the output application must stay empty, with nothing half filled.
        EXPECT_TRUE(citita.esteGoala());
    }
}

TEST_F(CitireCerereTest, MembriiCuPersoanaLegaturaTexteleSiActeleCeleMaiNoiIntai)
{
    const CheiCerere chei = scrie();
    const MembriCititi r = CitesteMembrii(baza(), chei.CerereID);
    ASSERT_EQ(r.membri.size(), 2u);
    // A valid personal code gives an empty warning, with one warning slot per member in member
    // order.
    EXPECT_EQ(r.avertizariCnp, std::vector<QString>(2));

    const Membru& t = r.membri[0];
    const Membru& scris = cerere.MatMembrii[0];
    // Members come back in the order they were saved, the holder first with ID 1.
    EXPECT_EQ(t.MembruID, 1);
    for (const auto& [citit, asteptat] : {std::pair{t.Nume, scris.Nume}, {t.CNP, scris.CNP}, {t.SerieBI, scris.SerieBI},
                                          {t.NrBI, scris.NrBI}, {t.Eliberat, scris.Eliberat},
                                          {t.UScolara, scris.UScolara}})
        EXPECT_EQ(citit, asteptat);
    EXPECT_EQ(t.DataElib, scris.DataElib);
    EXPECT_EQ(t.StCivila, 2);
    EXPECT_TRUE(t.Lucrator);
    EXPECT_FALSE(t.Scutit);
    // The birth date is taken from the code: "780305" gives day 05, month 3 as "Martie" and year
    // 78.
    EXPECT_EQ(t.DataNast, QStringLiteral("05 Martie 78"));
    // Kinship 1 and occupation 3 are turned into texts from the starter database's lookup tables.
    EXPECT_EQ(t.Rudenie, QStringLiteral("TITULARUL"));
    EXPECT_EQ(t.Ocupatie, QStringLiteral("Somer"));
    EXPECT_EQ(r.membri[1].Ocupatie, QString());  // occupation 0: no text looked up

    ASSERT_EQ(t.MatAdev.size(), 2u);
    EXPECT_EQ(t.MatAdev[0].NrAdev, QStringLiteral("nou"));
    EXPECT_EQ(t.MatAdev[0].DataExpAdev, QDate());
    EXPECT_EQ(t.MatAdev[1].NrAdev, QStringLiteral("vechi"));
    EXPECT_EQ(t.MatAdev[1].TipAdeverinta, 1);
    EXPECT_EQ(t.MatAdev[1].DataExpAdev, QDate(2008, 4, 5));
    EXPECT_TRUE(r.membri[1].MatAdev.empty());
    // An application with no members gives an empty list rather than an error.
    EXPECT_TRUE(CitesteMembrii(baza(), chei.CerereID + 1).membri.empty());
}

TEST(DataNasteriiDinCnp, LunaSiLungimeaCodului)
{
    // Month 13 or 00 gives the date "GRESIT" with a request to correct; a code of 12 digits or an
    // empty code gives no date and the short warning.
    const struct {
        const char* cnp;
        const char* dataNast;
        const char* avertizare;
    } cazuri[] = {
        {"1780305123453", "05 Martie 78", ""},
        {"2991231123456", "31 Decembrie 99", ""},
        {"2781305123458", "GRESIT", "CNP este gresit. Va rog sa corectati!"},
        {"2780005123458", "GRESIT", "CNP este gresit. Va rog sa corectati!"},
        {"278030512345", "", "CNP gresit!"},
        {"", "", "CNP gresit!"},
    };
    core::InitLuni();
    for (const auto& c : cazuri) {
        SCOPED_TRACE(c.cnp);
        const DataNasteriiCnp d = DataNasteriiDinCnp(QString::fromLatin1(c.cnp));
        EXPECT_EQ(d.dataNast, QString::fromLatin1(c.dataNast));
        EXPECT_EQ(d.avertizare, QString::fromLatin1(c.avertizare));
    }
}

TEST_F(CitireCerereTest, CnpGresitAreAvertizareaLuiPeRandulMembrului)
{
    const CheiCerere chei = scrie();
    // One member gets a five-digit code and the other has none, to check both edge cases in a
    // single read.
    baza().execute(QStringLiteral("UPDATE Membrii SET CNP = '27813' WHERE MembruID = 2"));
    baza().execute(QStringLiteral("UPDATE Membrii SET CNP = NULL WHERE MembruID = 1"));
    const MembriCititi r = CitesteMembrii(baza(), chei.CerereID);
    ASSERT_EQ(r.membri.size(), 2u);
    // A NULL code is not checked at all: no warning and no birth date, unlike a short code, which
    // is reported.
    EXPECT_EQ(r.avertizariCnp[0], QString());  // no code: nothing to check
    EXPECT_EQ(r.membri[0].DataNast, QString());
    EXPECT_EQ(r.avertizariCnp[1], QStringLiteral("CNP gresit!"));
}

}  // namespace
