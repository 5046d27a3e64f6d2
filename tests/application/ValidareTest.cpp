// The checks before a save: each message in its order with its field, and the warnings on
// numbers that another application already uses.
#include "AppFixture.h"
#include "application/ScriereCerere.h"
#include "application/Validare.h"

#include <functional>
#include <gtest/gtest.h>

using namespace application;

namespace {

// Only the relation, the CNP (empty by default) and a name are set, which is enough for the checks
// on the member list.
Membru cuRudenie(uint8_t rudenie, const char* cnp = "")
{
    Membru m;
    m.RudenieID = rudenie;
    m.CNP = QString::fromLatin1(cnp);
    m.Nume = QStringLiteral("Nume");
    return m;
}

// Passes every check: both numbers, the date, the place, the four selections, and two list rows
// matching the two members each case starts from.
FormularValidare formularValid()
{
    FormularValidare f;
    f.nrDosar = QStringLiteral("17");
    f.nrCerere = QStringLiteral("105");
    f.areDataCerere = true;
    f.localitate = QStringLiteral("Localitatea");
    f.judet = QStringLiteral("Judetul");
    f.areReprLegal = f.areModPlata = f.areStare = f.areDataStare = true;
    f.randuriLista = 2;
    return f;
}

// strica breaks a valid form or member list; mesaj is the one message expected, and focus is the
// field the check should select.
struct CazValidare {
    const char* nume;
    std::function<void(FormularValidare&, core::ListaMembri&)> strica;
    const char* mesaj;
    CampValidare focus;
};

// The database lets the checks look up numbers held by stored applications.
class ValidareTest : public app_test::BazaTest {};

}  // namespace

TEST_F(ValidareTest, FiecareVerificareCuMesajulSiCampulEi)
{
    // Cases follow the order of the checks. The first breaks both numbers, yet only the dosar
    // message appears, so checking stops at the first failure; text made only of spaces counts as
    // empty.
    const CazValidare cazuri[] = {
        {"dosar si cerere goale", [](auto& f, auto&) { f.nrDosar = QStringLiteral("  "); f.nrCerere.clear(); },
         "Nu puteti salva datele inainte de a introduce Numarul Dosarului", CampValidare::NrDosar},
        {"cerere goala", [](auto& f, auto&) { f.nrCerere = QStringLiteral(" "); },
         "Nu puteti salva datele inainte de a introduce Numarul Cererii", CampValidare::NrCerere},
        {"fara data", [](auto& f, auto&) { f.areDataCerere = false; },
         "Nu puteti salva datele inainte de a Data cererea", CampValidare::DataCerere},
        {"fara localitate", [](auto& f, auto&) { f.localitate = QStringLiteral("   "); },
         "Nu puteti salva datele inainte de a introduce Localitatea", CampValidare::Localitate},
        {"fara judet", [](auto& f, auto&) { f.judet.clear(); },
         "Nu puteti salva datele inainte de a introduce Judetul", CampValidare::Judet},
        {"fara reprezentant", [](auto& f, auto&) { f.areReprLegal = false; },
         "Selectati din lista: Reprezentant legal!", CampValidare::ReprLegal},
        {"fara plata", [](auto& f, auto&) { f.areModPlata = false; },
         "Selectati din lista: Modalitati de plata!", CampValidare::ModPlata},
        {"fara statut", [](auto& f, auto&) { f.areStare = false; },
         "Statut incorect. Selectati din lista un statut corect", CampValidare::Stare},
        {"fara data statut", [](auto& f, auto&) { f.areDataStare = false; },
         "Nu puteti salva datele inainte de a scrie Data Aprobarii/Repunerii/etc", CampValidare::DataStare},
        {"fara membri", [](auto& f, auto& m) { f.randuriLista = 0; m.clear(); },
         "Este obligatorie adaugarea titularului cererii", CampValidare::AdaugaMembru},
        {"doi titulari", [](auto&, auto& m) { m[1].RudenieID = 1; },
         "Cererea trebuie sa aiba exact un titular. Corectati", CampValidare::ListaMembri},
        {"doar un sot", [](auto& f, auto& m) { m = {cuRudenie(2)}; f.randuriLista = 1; },
         "Cererea trebuie sa aiba exact un titular. Corectati", CampValidare::ListaMembri},
        {"doi soti", [](auto& f, auto& m) { m = {cuRudenie(1), cuRudenie(2), cuRudenie(2)}; f.randuriLista = 3; },
         "Cererea nu poate sa aiba mai mult de un sot/sotie. Corectati", CampValidare::ListaMembri},
        {"rudenie 0", [](auto& f, auto& m) { m.push_back(cuRudenie(0)); f.randuriLista = 3; },
         "Exceptie Calderix: Nr de persoane din matrice nu corespunde cu numarul de persoane din lista",
         CampValidare::ListaMembri},
        {"rudenie 6", [](auto& f, auto& m) { m.push_back(cuRudenie(6)); f.randuriLista = 3; },
         "Exceptie Calderix: Nr de persoane din matrice nu corespunde cu numarul de persoane din lista",
         CampValidare::ListaMembri},
        {"lista mai lunga", [](auto& f, auto&) { f.randuriLista = 3; },
         "Exceptie Calderix: Nr de persoane din matrice nu corespunde cu numarul de persoane din lista",
         CampValidare::ListaMembri},
    };
    for (const auto& c : cazuri) {
        SCOPED_TRACE(c.nume);
        FormularValidare f = formularValid();
        // Relations 0 and 6 are not counted against the rows, so three rows with three members
        // still mismatch; relations 3 and 5 are counted.
        core::ListaMembri membri = {cuRudenie(1), cuRudenie(3)};
        c.strica(f, membri);
        // A fresh ScriptedPrompts per case expects exactly the case's message, and seen() then
        // confirms it was the only one shown.
        testing_support::ScriptedPrompts prompts;
        prompts.expectMessage(QString::fromLatin1(c.mesaj));
        const RezultatValidare r = VerificaControale(baza(), f, membri);
        EXPECT_FALSE(r.ok);
        // A failed check here keeps the editor open.
        EXPECT_FALSE(r.inchideEditorul);
        EXPECT_EQ(r.focus, c.focus);
        ASSERT_EQ(prompts.seen().size(), 1u);
        EXPECT_EQ(prompts.seen()[0].text, QString::fromLatin1(c.mesaj));
    }

    // Relation 5 passes, no message is expected, and no field gets the focus.
    const RezultatValidare bun = VerificaControale(baza(), formularValid(), {cuRudenie(1), cuRudenie(5)});
    EXPECT_TRUE(bun.ok);
    EXPECT_EQ(bun.focus, CampValidare::Niciunul);
}

TEST_F(ValidareTest, NumereFolositeDeAltaCerereDauDoarAvertisment)
{
    CerereEditata cerere;
    cerere.MatMembrii = {cuRudenie(1, "1780305123453")};
    DateFormular df;
    df.NrDosar = QStringLiteral("17");
    df.NrCerere = QStringLiteral("105");
    // A stored application now holds dosar 17 and cerere 105, saved with empty amounts.
    const CheiCerere stocata = ScrieCerere(baza(), 1, {}, df, cerere, {});

    core::ListaMembri membri = {cuRudenie(1)};
    FormularValidare f = formularValid();
    // One list row matches the single titular.
    f.randuriLista = 1;
    {
        // A new application with both numbers taken: two warnings, then the save goes on.
        testing_support::ScriptedPrompts prompts;
        prompts.expectMessage(QStringLiteral("Numarul 17 a fost alocat altui dosar"))
            .expectMessage(QStringLiteral("Numarul 105 a fost alocat altei cereri"));
        const RezultatValidare r = VerificaControale(baza(), f, membri);
        EXPECT_TRUE(r.ok);
        // Warnings do not stop the save, but the focus moves to the last field warned about.
        EXPECT_EQ(r.focus, CampValidare::NrCerere);
    }
    {
        // A later failure moves the focus on.
        testing_support::ScriptedPrompts prompts;
        // 106 is free, so only the dosar warns before the empty county stops the check and takes
        // the focus.
        prompts.expectMessage(QStringLiteral("Numarul 17 a fost alocat altui dosar"))
            .expectMessage(QStringLiteral("Nu puteti salva datele inainte de a introduce Judetul"));
        FormularValidare g = f;
        g.nrCerere = QStringLiteral("106");
        g.judet.clear();
        const RezultatValidare r = VerificaControale(baza(), g, membri);
        EXPECT_FALSE(r.ok);
        EXPECT_EQ(r.focus, CampValidare::Judet);
    }
    {
        // The stored application itself, modified: its own numbers give no warning.
        f.mod = 2;
        f.cerereId = stocata.CerereID;
        f.familieId = stocata.FamilieID;
        EXPECT_TRUE(VerificaControale(baza(), f, membri).ok);
        // Dosar 17 belongs only to the family being edited, so it gives no warning.
        EXPECT_FALSE(VerificaNrDosar(baza(), 2, stocata.FamilieID, QStringLiteral("17")));
        // A number that no application holds gives no warning for a new application.
        EXPECT_FALSE(VerificaNrCerere(baza(), 1, 0, QStringLiteral("999")));
    }
}

// Mode 2 on identifiers 41, which no stored row has, is treated as a deletion by another user: one
// message, and the result asks to close the editor.
TEST_F(ValidareTest, CerereStearsaDeAltUtilizatorInchideEditorul)
{
    FormularValidare f = formularValid();
    f.mod = 2;
    f.cerereId = 41;
    f.familieId = 41;
    testing_support::ScriptedPrompts prompts;
    prompts.expectMessage(QStringLiteral("Aceasta cerere a fost stearsa de alt utilizator. Modificarile dvs. nu pot "
                                         "avea loc. Aceasta fereastra se va inchide!"));
    const RezultatValidare r = VerificaControale(baza(), f, {cuRudenie(1), cuRudenie(3)});
    EXPECT_FALSE(r.ok);
    EXPECT_TRUE(r.inchideEditorul);
}

// Asks only when the amount exceeds the maximum: 117 against 117 passes silently, and empty or
// non-numeric text is not asked about; 117.01 is asked and quoted as typed.
TEST(VerificaDePlata, PesteAjutorIntreabaSiDaDoarRaspunsulDa)
{
    struct {
        const char* dePlata;
        int64_t maxim;
        const char* intrebare;  // empty when the amount is not asked about
        ui::Answer raspuns;
    } const cazuri[] = {
        {"117", 117, "", ui::Answer::Ok},
        {"", 0, "", ui::Answer::Ok},
        {"abc", 0, "", ui::Answer::Ok},
        {"118", 117, "Suma de plata (118 lei) este mai mare decat cuantumul ajutorului (117 lei). Salvati totusi?",
         ui::Answer::Yes},
        {"117.01", 117, "Suma de plata (117.01 lei) este mai mare decat cuantumul ajutorului (117 lei). Salvati totusi?",
         ui::Answer::No},
        {"58", 0, "Suma de plata (58 lei) este mai mare decat cuantumul ajutorului (0 lei). Salvati totusi?",
         ui::Answer::No},
    };
    for (const auto& c : cazuri) {
        SCOPED_TRACE(c.dePlata);
        testing_support::ScriptedPrompts prompts;
        // An empty question string marks a case that shows no prompt.
        const bool intrebat = *c.intrebare != '\0';
        if (intrebat)
            prompts.expectMessage(QString::fromLatin1(c.intrebare), c.raspuns);
        const RezultatValidare r = VerificaDePlata(QString::fromLatin1(c.dePlata), db::Currency::fromUnits(c.maxim));
        // Only Yes lets the save go on; No fails with the focus on DePlata.
        const bool oprit = intrebat && c.raspuns != ui::Answer::Yes;
        EXPECT_EQ(r.ok, !oprit);
        EXPECT_EQ(r.focus, oprit ? CampValidare::DePlata : CampValidare::Niciunul);
        if (intrebat) {
            ASSERT_EQ(prompts.seen().size(), 1u);
            // The question offers Yes and No buttons.
            EXPECT_EQ(prompts.seen()[0].buttons, ui::Buttons::YesNo);
        }
    }
}
