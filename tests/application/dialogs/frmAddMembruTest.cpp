// The member editor through its controls: the CNP checks on leaving the field, the stored person
// offered and reused, the panels by relation, the checks before OK and what OK and Cancel leave
// in the application's member list.
#include "DialogFixture.h"

#include "application/member/MembruLogic.h"
#include "application/member/frmAddMembru.h"
#include "core/settings/Setari.h"
#include "platform/ui/CodeCombo.h"
#include "platform/grid/EntryGrid.h"
#include "platform/ui/NullableDateEdit.h"

#include <QCheckBox>
#include <QClipboard>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <algorithm>
#include <map>
#include <memory>

namespace {

using application::frmAddMembru;
using testing_support::ScriptedPrompts;

const QString Titular = QStringLiteral("1800101123450");   // valid, born 1 January 1980
const QString Sotie = QStringLiteral("2850315123465");     // valid, born 15 March 1985
const QString Copil = QStringLiteral("5100620123476");     // valid, born 20 June 2010

// Builds the member editor on fields it owns. After OK or Cancel, each test reads adaug, elemMat,
// ok and membri to see what the dialog wrote back. Stored persons go straight into the test
// database through baza().
class frmAddMembruTest : public dialogs_test::DialogTest {
protected:
    // As the tests use it, mod 1 adds a member and mod 2 modifies the member at index elem. The
    // dialog is not shown here; tests that need focus or geometry show it themselves.
    std::unique_ptr<frmAddMembru> deschide(uint8_t mod, uint8_t elem = 0)
    {
        adaug = mod;
        elemMat = elem;
        ok = true;  // the dialog must set it on every exit
        // The four fields go to the dialog through the host. After OK or Cancel the tests read ok,
        // elemMat and membri back from them, so they must outlive the dialog.
        return std::make_unique<frmAddMembru>(application::GazdaMembru{adaug, elemMat, ok, membri});
    }

    QLineEdit* txt(frmAddMembru& d, int i) { return ctl<QLineEdit>(d, QStringLiteral("txtMembru_%1").arg(i)); }
    ui::CodeCombo* cbo(frmAddMembru& d, int i) { return ctl<ui::CodeCombo>(d, QStringLiteral("cboMembru_%1").arg(i)); }
    ui::CodeCombo* cnp(frmAddMembru& d) { return ctl<ui::CodeCombo>(d, QStringLiteral("cboCNP")); }
    QString label(frmAddMembru& d, const char* name) { return ctl<QLabel>(d, QString::fromLatin1(name))->text(); }

    void tasteazaCNP(frmAddMembru& d, const QString& cod)
    {
        // The box is cleared first because keyClicks appends to whatever it holds. leave then
        // moves the focus off, which runs the checks made on leaving the field.
        cnp(d)->lineEdit()->clear();
        QTest::keyClicks(cnp(d)->lineEdit(), cod);
        leave(cnp(d));
    }

    // The text of a combo's row with this code.
    static QString textCod(ui::CodeCombo* c, int cod) { return c->itemText(c->findCode(cod)); }

    // The fields that OK requires, apart from the CNP.
    void completeaza(frmAddMembru& d, const QString& nume, const QString& prenume, int rudenie)
    {
        // cboMembru_0 is the relation and cboMembru_6 the profession (the fields named by the OK
        // messages). Profession code 1 is picked so only the relation varies between callers.
        txt(d, 0)->setText(nume);
        txt(d, 1)->setText(prenume);
        cbo(d, 0)->setCurrentCode(rudenie);
        cbo(d, 6)->setCurrentCode(1);
    }

    void click(frmAddMembru& d, const char* buton) { ctl<QPushButton>(d, QString::fromLatin1(buton))->click(); }

    void adaugaPersoanaStocata(int id, const QString& cod, const QString& nume, const QString& prenume)
    {
        // Only the columns the fill-in reads are set. Document type 1, series, number, issuer and
        // issue date come back as the form's values.
        baza().execute(QStringLiteral("INSERT INTO Membrii (MembruID, Nume, Prenume, CNP, TipAct, SerieBI, NrBI, "
                                      "Eliberat, DataElib) VALUES (?, ?, ?, ?, 1, 'XB', '123456', 'Politia Mures', ?)"),
                       {id, nume, prenume, cod, QDate(2005, 6, 1)});
    }

    // The family and the application share one id. The person joins the application numbered
    // nrCerere, which is what the notice names.
    void adaugaInCerere(int cerereId, int nrCerere, int membruId)
    {
        baza().execute(QStringLiteral("INSERT INTO Familii (FamilieID) VALUES (?)"), {cerereId});
        baza().execute(QStringLiteral("INSERT INTO Cereri (CerereID, FamilieID, NrCerere) VALUES (?, ?, ?)"),
                       {cerereId, cerereId, nrCerere});
        baza().execute(QStringLiteral("INSERT INTO CereriMembrii (CerereID, MembruID, RudenieID) VALUES (?, ?, 1)"),
                       {cerereId, membruId});
    }

    // The dialog fills these on exit. ok is reset to true by each deschide so that Cancel's write
    // of false can be seen.
    uint8_t adaug = 0;
    uint8_t elemMat = 0;
    bool ok = false;
    core::ListaMembri membri;
};

TEST_F(frmAddMembruTest, FirstMemberIsTheTitularAndAValidCnpShowsBirthDateAndAge)
{
    auto d = deschide(1);
    // With no members yet, the relation list offers only the titular row.
    ASSERT_EQ(cbo(*d, 0)->count(), 1);
    EXPECT_EQ(cbo(*d, 0)->currentText(), "TITULARUL");
    EXPECT_EQ(label(*d, "lblVarsta"), "Varsta:");

    tasteazaCNP(*d, Titular);
    EXPECT_EQ(label(*d, "lblDataNast"), "1 Ianuarie 1980");
    EXPECT_EQ(label(*d, "lblVarsta"), "Varsta: 28");  // the working year 2008, not today's

    QTest::keyClicks(txt(*d, 0), QStringLiteral("popescu"));
    // Leaving the name box capitalises it: "popescu" becomes "Popescu".
    leave(txt(*d, 0));
    EXPECT_EQ(txt(*d, 0)->text(), "Popescu");
    // The surrounding blanks are trimmed on save, as Prenume shows below.
    txt(*d, 1)->setText(QStringLiteral(" Ion "));
    // Profession code 3 is stored together with its row text, "somer".
    cbo(*d, 6)->setCurrentCode(3);
    click(*d, "cmdOK");

    EXPECT_TRUE(ok);
    // elemMat is the index of the member written: 0 for the first added.
    EXPECT_EQ(elemMat, 0);
    ASSERT_EQ(membri.size(), 1u);
    const core::Membru& m = membri[0];
    // MembruID 0 is a person not taken from the database.
    EXPECT_EQ(m.MembruID, 0);
    EXPECT_EQ(m.CNP, Titular);
    EXPECT_EQ(m.Nume, "Popescu");
    EXPECT_EQ(m.Prenume, "Ion");
    EXPECT_EQ(m.RudenieID, 1);
    EXPECT_EQ(m.Rudenie, "TITULARUL");
    EXPECT_EQ(m.OcupatieID, 3);
    EXPECT_EQ(m.Ocupatie, "somer");
    EXPECT_EQ(m.DataNast, "1 Ianuarie 1980");
    EXPECT_EQ(m.DataElib, QDate(2008, 3, 14));  // today when adding
    EXPECT_FALSE(m.DataStare.isValid());
    // TipAct takes the code of the combo's second row, since that row is chosen at opening.
    EXPECT_EQ(m.TipAct, cbo(*d, 1)->codeAt(1).toInt());  // the second row is chosen at opening
    EXPECT_EQ(m.Stare, cbo(*d, 8)->codeAt(1).toInt());
    EXPECT_TRUE(m.MatAdev.empty());
}

// A name pasted with line breaks and tabs (a cell and the rows under it, copied from a sheet) is
// kept as its first line, the tabs as blanks: the member saved has a one-line name.
TEST_F(frmAddMembruTest, ANamePastedWithLineBreaksIsSavedAsItsFirstLine)
{
    auto d = deschide(1);
    d->show();
    d->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(d.get()));
    tasteazaCNP(*d, Titular);
    QLineEdit* nume = txt(*d, 0);
    nume->setFocus(Qt::TabFocusReason);
    QCoreApplication::processEvents();
    // A tab, then line breaks. The tab becomes a blank, and everything from the first line break
    // on is dropped.
    QGuiApplication::clipboard()->setText(QStringLiteral("Popescu\tIonescu\r\nIon\nVasile\r\n"));
    QTest::keyClick(nume, Qt::Key_V, Qt::ControlModifier);
    EXPECT_EQ(nume->text(), QStringLiteral("Popescu Ionescu"));
    txt(*d, 1)->setFocus(Qt::TabFocusReason);
    txt(*d, 1)->setText(QStringLiteral("Ion"));
    cbo(*d, 6)->setCurrentCode(1);
    click(*d, "cmdOK");
    ASSERT_EQ(membri.size(), 1u);
    EXPECT_EQ(membri[0].Nume, QStringLiteral("Popescu Ionescu"));
}

TEST_F(frmAddMembruTest, BirthDateReadFromTheCode)
{
    struct Caz {
        const char* cnp;
        const char* text;
        std::optional<int> varsta;
    } cazuri[] = {
        {"1800101123450", "1 Ianuarie 1980", 28},
        {"2851231000000", "31 Decembrie 1985", 23},
        {"5100620123476", "20 Iunie 2010", -2},
        {"1801301000000", "Luna incorecta", std::nullopt},
        {"1800001000000", "Luna incorecta", std::nullopt},
        {"1800132000000", "Zi incorecta", std::nullopt},
        {"1800100000000", "0 Ianuarie 1980", 28},   // day 00 is shown as 0
        {"3850315000000", "15 Martie 85", 1923},     // no century: the pair alone is the year
        {"9a20315000000", "15 Martie 0", 2008},      // a pair that starts with no digit is 0
    };
    // Called with the working year 2008. The age is 2008 minus the birth year, with no month or
    // day adjustment: 31 Decembrie 1985 gives 23, "85" gives 2008 - 85 = 1923. The age is empty
    // when the month or the day is refused.
    for (const Caz& c : cazuri) {
        const auto d = application::AfisDataNasterii(QString::fromLatin1(c.cnp), 2008);
        EXPECT_EQ(d.text, QString::fromLatin1(c.text)) << c.cnp;
        EXPECT_EQ(d.varsta, c.varsta) << c.cnp;
    }
}

TEST_F(frmAddMembruTest, InvalidCodeWarnsOnLeavingAndOkRefusesWhatIsNotThirteenCharacters)
{
    auto d = deschide(1);
    {
        ScriptedPrompts p;
        p.expectMessage(QStringLiteral("Nr caractere insuficiente"));
        // Leaving with twelve characters warns and leaves the birth-date label empty.
        tasteazaCNP(*d, Titular.left(12));
    }
    EXPECT_EQ(label(*d, "lblDataNast"), "");
    completeaza(*d, QStringLiteral("Pop"), QStringLiteral("Ion"), 1);
    {
        ScriptedPrompts p;
        p.expectMessage(QStringLiteral("CNP incorect"));
        // The warning on leaving did not block anything. OK refuses the same twelve characters
        // with its own message.
        click(*d, "cmdOK");
    }
    EXPECT_TRUE(membri.empty());

    // A 13-character code with a wrong control digit warns but may be saved.
    {
        ScriptedPrompts p;
        p.expectMessage(QStringLiteral("CNP-ul e posibil sa aiba codul judetului incorect."));
        tasteazaCNP(*d, QStringLiteral("1800101123451"));
    }
    EXPECT_EQ(label(*d, "lblDataNast"), "1 Ianuarie 1980");
    // Nothing was added earlier, so OK now appends this as the first member.
    click(*d, "cmdOK");
    ASSERT_EQ(membri.size(), 1u);
    EXPECT_EQ(membri[0].CNP, "1800101123451");
}

TEST_F(frmAddMembruTest, OkChecksRunInOrderWithTheirMessages)
{
    struct Caz {
        const char* cnp;
        const char* nume;
        const char* prenume;
        int rudenie;
        int ocupatie;
        const char* mesaj;
        const char* focus;
    } cazuri[] = {
        {"", "Pop", "Ion", 2, 1, "Nu puteti salva datele inainte de a introduce CNP-ul", "cboCNP"},
        {"2850315123465", "", "Ana", 2, 1, "Nu puteti salva datele inainte de a introduce Numele", "txtMembru_0"},
        {"2850315123465", "Pop", " ", 2, 1, "Nu puteti salva datele inainte de a introduce Prenumele", "txtMembru_1"},
        {"2850315123465", "Pop", "Ana", 0, 1, "Nu puteti salva datele inainte de a introduce Gradul de rudenie",
         "cboMembru_0"},
        {"2850315123465", "Pop", "Ana", 2, 0, "Nu puteti salva datele inainte de a introduce Profesia", "cboMembru_6"},
        {"1800101123450", "Pop", "Ana", 2, 1, "CNP-ul acestei persoane se gaseste deja in lista ", "cboCNP"},
    };
    // One member already holds Titular. Only the last case uses that code, so only it reaches the
    // duplicate check.
    membri.resize(1);
    membri[0].CNP = Titular;
    // Each row fills every field before the one it leaves wrong. The rows therefore follow the
    // order in which the checks run, and a blank first name counts as missing.
    for (const Caz& c : cazuri) {
        auto d = deschide(1);
        d->show();
        d->activateWindow();
        // setEditText writes the box without a change of focus, so no check on leaving runs before
        // VerificaMembru.
        cnp(*d)->setEditText(QString::fromLatin1(c.cnp));
        txt(*d, 0)->setText(QString::fromLatin1(c.nume));
        txt(*d, 1)->setText(QString::fromLatin1(c.prenume));
        // An empty QVariant clears the selection, which is how these cases express 0.
        cbo(*d, 0)->setCurrentCode(c.rudenie == 0 ? QVariant() : QVariant(c.rudenie));
        cbo(*d, 6)->setCurrentCode(c.ocupatie == 0 ? QVariant() : QVariant(c.ocupatie));
        ScriptedPrompts p;
        p.expectMessage(QString::fromLatin1(c.mesaj));
        // VerificaMembru is the check before OK on its own: it returns false and moves the focus
        // to the field at fault.
        EXPECT_FALSE(d->VerificaMembru()) << c.mesaj;
        QWidget* focus = d->focusWidget();
        // For a combo the focus can sit on its inner line edit, so the parent's name is accepted
        // too.
        EXPECT_TRUE(focus && (focus->objectName() == QLatin1String(c.focus)
                              || (focus->parentWidget() && focus->parentWidget()->objectName() == QLatin1String(c.focus))))
            << c.mesaj;
    }
    // None of the refused checks appended a member.
    EXPECT_EQ(membri.size(), 1u);
}

TEST_F(frmAddMembruTest, CodeAlreadyInTheApplicationIsReportedOnLeavingAndRefusedOnOk)
{
    membri.resize(1);
    membri[0].CNP = Titular;
    membri[0].RudenieID = 1;
    auto d = deschide(1);
    EXPECT_GT(cbo(*d, 0)->count(), 1);  // a further member gets the whole relation list
    {
        ScriptedPrompts p;
        p.expectMessage(QStringLiteral("CNP-ul acestei persoane se gaseste deja in lista "));
        // Leaving the box already reports the duplicate. OK repeats the message once the other
        // fields are complete.
        tasteazaCNP(*d, Titular);
    }
    completeaza(*d, QStringLiteral("Pop"), QStringLiteral("Ion"), 2);
    {
        ScriptedPrompts p;
        p.expectMessage(QStringLiteral("CNP-ul acestei persoane se gaseste deja in lista "));
        click(*d, "cmdOK");
    }
    EXPECT_EQ(membri.size(), 1u);

    // The member modified keeps its own code without a complaint.
    auto m = deschide(2, 0);
    tasteazaCNP(*m, Titular);
    EXPECT_EQ(label(*m, "lblDataNast"), "1 Ianuarie 1980");
}

TEST_F(frmAddMembruTest, StoredPersonInAnApplicationIsNoticedFilledInAndReused)
{
    adaugaPersoanaStocata(7, Sotie, QStringLiteral("Ionescu"), QStringLiteral("Maria"));
    // Person 7 is a member of application number 15, which the notice names.
    adaugaInCerere(3, 15, 7);
    membri.resize(1);
    membri[0].CNP = Titular;
    auto d = deschide(1);
    EXPECT_GE(cnp(*d)->findText(Sotie), 0);  // the stored persons are offered
    {
        ScriptedPrompts p;
        p.expectMessage(QStringLiteral("CNP-ul acestei persoane exista in Baza de Date la Ionescu Maria, cererea nr: 15"));
        tasteazaCNP(*d, Sotie);
    }
    // The form is filled from the stored row: names, series, number, issuer, issue date and
    // document type 1.
    EXPECT_EQ(txt(*d, 0)->text(), "Ionescu");
    EXPECT_EQ(txt(*d, 1)->text(), "Maria");
    EXPECT_EQ(txt(*d, 2)->text(), "XB");
    EXPECT_EQ(txt(*d, 3)->text(), "123456");
    EXPECT_EQ(cbo(*d, 9)->currentText(), "Politia Mures");
    EXPECT_EQ(ctl<ui::NullableDateEdit>(*d, QStringLiteral("dtpData_0"))->date(), QDate(2005, 6, 1));
    EXPECT_EQ(cbo(*d, 1)->currentCode().toInt(), 1);

    cbo(*d, 0)->setCurrentCode(2);
    cbo(*d, 6)->setCurrentCode(1);
    click(*d, "cmdOK");
    ASSERT_EQ(membri.size(), 2u);
    // elemMat 1: the person was appended after the existing member.
    EXPECT_EQ(elemMat, 1);
    // The stored id is kept, so the new member refers to the same person in the database.
    EXPECT_EQ(membri[1].MembruID, 7);
    EXPECT_EQ(membri[1].Nume, "Ionescu");
    EXPECT_EQ(membri[1].Eliberat, "Politia Mures");
    // The relation text comes from the list row for code 2.
    EXPECT_EQ(membri[1].Rudenie, "sot/sotie");
}

TEST_F(frmAddMembruTest, StoredPersonWithoutApplicationIsFilledInWithoutNotice)
{
    adaugaPersoanaStocata(4, Sotie, QStringLiteral("Ionescu"), QStringLiteral("Maria"));
    auto d = deschide(1);
    // Person 4 belongs to no application, so the form fills with no message expected.
    tasteazaCNP(*d, Sotie);
    EXPECT_EQ(txt(*d, 0)->text(), "Ionescu");

    // Modifying that person with the code unchanged fills nothing in.
    membri.resize(1);
    // Same id and code as the stored person: typing that code again keeps the edited name
    // "Schimbat".
    membri[0].MembruID = 4;
    membri[0].CNP = Sotie;
    membri[0].Nume = QStringLiteral("Schimbat");
    membri[0].RudenieID = 1;
    auto m = deschide(2, 0);
    EXPECT_EQ(cbo(*m, 0)->currentCode().toInt(), 1);  // the whole list, the member's relation chosen
    EXPECT_GT(cbo(*m, 0)->count(), 1);
    tasteazaCNP(*m, Sotie);
    EXPECT_EQ(txt(*m, 0)->text(), "Schimbat");
}

TEST_F(frmAddMembruTest, ModifyWithTheCodeOfAnotherStoredPersonFillsFromThatPersonWithoutNotice)
{
    adaugaPersoanaStocata(7, Sotie, QStringLiteral("Ionescu"), QStringLiteral("Maria"));
    adaugaInCerere(3, 15, 7);
    adaugaPersoanaStocata(8, Titular, QStringLiteral("Pop"), QStringLiteral("Ion"));
    adaugaInCerere(4, 16, 8);
    membri.resize(1);
    membri[0].MembruID = 8;
    membri[0].CNP = Titular;
    membri[0].Nume = QStringLiteral("Pop");
    membri[0].RudenieID = 1;
    membri[0].OcupatieID = 1;
    auto d = deschide(2, 0);
    tasteazaCNP(*d, Sotie);  // the chosen CNP row is that person: no notice
    EXPECT_EQ(txt(*d, 0)->text(), "Ionescu");
    click(*d, "cmdOK");
    ASSERT_EQ(membri.size(), 1u);
    // OK writes person 7's id and code into this slot, replacing person 8.
    EXPECT_EQ(membri[0].MembruID, 7);
    EXPECT_EQ(membri[0].CNP, Sotie);

    // In modify mode the notice names the person without the application's number.
    {
        ScriptedPrompts p;
        p.expectMessage(QStringLiteral("CNP-ul acestei persoane exista in Baza de Date la Pop Ion"));
        // Called directly. Mode 2 with MembruID 0 refuses Titular, which person 8 holds, and the
        // message names only the person.
        EXPECT_FALSE(application::VerificaCNPMembru(baza(), Titular, 2, 0));
    }
    // With the person's own id, 8, the same code passes.
    EXPECT_TRUE(application::VerificaCNPMembru(baza(), Titular, 2, 8));
}

TEST_F(frmAddMembruTest, PanelsFollowRelationCitizenshipAndResidenceAndHiddenValuesAreSaved)
{
    membri.resize(1);
    membri[0].CNP = Titular;
    // Opened with one member already in the list, so relations other than the titular are offered.
    auto d = deschide(1);
    QWidget* titular = ctl<QWidget>(*d, QStringLiteral("picTitular"));
    QWidget* elev = ctl<QWidget>(*d, QStringLiteral("picElev"));
    QWidget* cetatenie = ctl<QWidget>(*d, QStringLiteral("picCetatenie"));
    QWidget* resedinta = ctl<QWidget>(*d, QStringLiteral("picResedinta"));
    EXPECT_FALSE(titular->isHidden());
    EXPECT_TRUE(elev->isHidden());
    // The first citizenship and residence rows are chosen; code 1 hides the country boxes.
    EXPECT_EQ(cetatenie->isHidden(), cbo(*d, 2)->currentCode().toInt() == 1);
    EXPECT_EQ(resedinta->isHidden(), cbo(*d, 3)->currentCode().toInt() == 1);
    cbo(*d, 2)->setCurrentCode(2);
    EXPECT_FALSE(cetatenie->isHidden());
    cbo(*d, 2)->setCurrentCode(1);
    EXPECT_TRUE(cetatenie->isHidden());
    // No residence row chosen is not code 1, so the panel shows.
    cbo(*d, 3)->setCurrentIndex(-1);
    EXPECT_FALSE(resedinta->isHidden());

    // Civil status is set while the adult's panel shows, and it is still saved after relation 3
    // hides that panel.
    cbo(*d, 4)->setCurrentCode(2);  // civil status, on the adult's panel
    cnp(*d)->setEditText(Copil);
    // Relation code 3 hides picTitular and shows picElev.
    completeaza(*d, QStringLiteral("Pop"), QStringLiteral("Dan"), 3);
    EXPECT_TRUE(titular->isHidden());
    EXPECT_FALSE(elev->isHidden());
    cbo(*d, 10)->setEditText(QStringLiteral("Scoala nr 1"));
    txt(*d, 9)->setText(QStringLiteral("a II-a"));
    click(*d, "cmdOK");
    ASSERT_EQ(membri.size(), 2u);
    EXPECT_EQ(membri[1].RudenieID, 3);
    EXPECT_EQ(membri[1].StCivila, 2);      // kept from the hidden panel
    EXPECT_EQ(membri[1].CetatenieID, 1);
    EXPECT_EQ(membri[1].UScolara, "Scoala nr 1");
    EXPECT_EQ(membri[1].Clasa, "a II-a");
}

// The panels come and go with the relation, the citizenship and the residence; the window keeps
// the size it opened at.
TEST_F(frmAddMembruTest, PanelsComingAndGoingKeepTheWindowsSize)
{
    membri.resize(1);  // a second member: a child may be chosen
    membri[0].CNP = Titular;
    auto d = deschide(1);
    d->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(d.get()));
    const QSize opened = d->size();
    struct Choice {
        int combo;
        int code;
        const char* panel;
        bool shown;
    };
    // Some switches repeat, so each hide and show is checked from the state the previous row left.
    const Choice choices[] = {
        {0, 3, "picElev", true}, {0, 1, "picTitular", true}, {2, 2, "picCetatenie", true},
        {3, 2, "picResedinta", true}, {2, 1, "picCetatenie", false}, {3, 1, "picResedinta", false},
        {0, 3, "picElev", true}, {0, 1, "picElev", false},
    };
    for (const Choice& c : choices) {
        SCOPED_TRACE(std::string(c.panel) + " after code " + std::to_string(c.code));
        cbo(*d, c.combo)->setCurrentCode(c.code);
        QCoreApplication::processEvents();
        EXPECT_EQ(ctl<QWidget>(*d, QString::fromLatin1(c.panel))->isVisible(), c.shown);
        // The size is compared after each event pass, once the layout has had its chance to grow
        // the window.
        EXPECT_EQ(d->size(), opened);
    }
}

TEST_F(frmAddMembruTest, ModifyShowsTheMemberAndAnUnsetRelationMustBeChosen)
{
    core::Membru m;
    m.MembruID = 0;
    m.CNP = Sotie;
    m.Nume = QStringLiteral("Pop");
    m.Prenume = QStringLiteral("Ana");
    // RudenieID 0 matches no row: the list shows nothing chosen and OK refuses.
    m.RudenieID = 0;
    // TipAct 0 matches no row either, so the second row is shown and OK saves that row's code.
    m.TipAct = 0;
    m.OcupatieID = 5;
    m.DataStare = QDate(2008, 1, 10);
    m.Scutit = true;
    // Opening shows this stored text as the birth date while the age stays blank.
    m.DataNast = QStringLiteral("15 Martie 1985");
    membri = {m};
    auto d = deschide(2, 0);
    EXPECT_EQ(cnp(*d)->currentText(), Sotie);
    EXPECT_EQ(label(*d, "lblDataNast"), "15 Martie 1985");
    EXPECT_EQ(label(*d, "lblVarsta"), "Varsta:");
    EXPECT_EQ(cbo(*d, 0)->currentIndex(), -1);
    EXPECT_EQ(cbo(*d, 1)->currentIndex(), 1);  // TipAct 0 shows the second row
    EXPECT_EQ(ctl<ui::NullableDateEdit>(*d, QStringLiteral("dtpData_1"))->date(), QDate(2008, 1, 10));
    EXPECT_TRUE(ctl<QCheckBox>(*d, QStringLiteral("chkMembru_2"))->isChecked());
    {
        ScriptedPrompts p;
        p.expectMessage(QStringLiteral("Nu puteti salva datele inainte de a introduce Gradul de rudenie"));
        click(*d, "cmdOK");
    }
    // The refused OK wrote nothing back.
    EXPECT_EQ(membri[0].RudenieID, 0);
    cbo(*d, 0)->setCurrentCode(2);
    click(*d, "cmdOK");
    EXPECT_TRUE(ok);
    ASSERT_EQ(membri.size(), 1u);
    EXPECT_EQ(membri[0].RudenieID, 2);
    EXPECT_EQ(membri[0].TipAct, cbo(*d, 1)->codeAt(1).toInt());
    EXPECT_EQ(membri[0].OcupatieID, 5);
}

TEST_F(frmAddMembruTest, CancelLeavesTheMembersAsTheyWere)
{
    adaugaPersoanaStocata(4, Sotie, QStringLiteral("Ionescu"), QStringLiteral("Maria"));
    membri.resize(1);
    membri[0].CNP = Titular;
    membri[0].Nume = QStringLiteral("Pop");
    const core::ListaMembri inainte = membri;
    auto d = deschide(2, 0);
    tasteazaCNP(*d, Sotie);  // fills the form from the stored person
    EXPECT_EQ(txt(*d, 0)->text(), "Ionescu");
    click(*d, "cmdCancel");
    // Cancel wrote false over the true that deschide set.
    EXPECT_FALSE(ok);
    ASSERT_EQ(membri.size(), 1u);
    // The fill-in from person 4 stayed in the form and never reached the list.
    EXPECT_EQ(membri[0].Nume, "Pop");
    EXPECT_EQ(membri[0].CNP, inainte[0].CNP);
}

TEST_F(frmAddMembruTest, AnApplicationHoldsAtMost255Members)
{
    membri.resize(255);
    // Distinct codes so no duplicate message comes before the count check. 1000000000000 + i stays
    // 13 digits for i up to 254.
    for (size_t i = 0; i < membri.size(); ++i)
        membri[i].CNP = QString::number(1000000000000LL + qint64(i));
    auto d = deschide(1);
    cnp(*d)->setEditText(Sotie);
    completeaza(*d, QStringLiteral("Pop"), QStringLiteral("Ana"), 2);
    {
        ScriptedPrompts p;
        p.expectMessage(QStringLiteral("O cerere nu poate avea mai mult de 255 de membri"));
        click(*d, "cmdOK");
    }
    // The 256th member is refused and the dialog stays open.
    EXPECT_EQ(membri.size(), 255u);
    EXPECT_NE(d->result(), QDialog::Accepted);  // still open

    // With 254 members the add succeeds, and elemMat is the new last index, 254.
    membri.resize(254);
    auto e = deschide(1);
    cnp(*e)->setEditText(Sotie);
    completeaza(*e, QStringLiteral("Pop"), QStringLiteral("Ana"), 2);
    click(*e, "cmdOK");
    EXPECT_EQ(membri.size(), 255u);
    EXPECT_EQ(elemMat, 254);
}

TEST_F(frmAddMembruTest, KeyFiltersAndLengthsWithinTheStoringColumns)
{
    auto d = deschide(1);
    // The series box keeps only letters and upper-cases them: "ab1c" becomes "ABC".
    QTest::keyClicks(txt(*d, 2), QStringLiteral("ab1c"));
    EXPECT_EQ(txt(*d, 2)->text(), "ABC");
    // The number box keeps digits and the point: "12a.3-" becomes "12.3".
    QTest::keyClicks(txt(*d, 3), QStringLiteral("12a.3-"));
    EXPECT_EQ(txt(*d, 3)->text(), "12.3");

    struct Limita {
        QLineEdit* camp;
        int lungime;
    } limite[] = {
        {txt(*d, 0), 20}, {txt(*d, 1), 30}, {cnp(*d)->lineEdit(), 13}, {txt(*d, 2), 3}, {txt(*d, 3), 9},
        {txt(*d, 5), 30}, {txt(*d, 6), 30}, {txt(*d, 7), 30}, {txt(*d, 9), 15},
        {cbo(*d, 9)->lineEdit(), 30}, {cbo(*d, 10)->lineEdit(), 50}, {cbo(*d, 11)->lineEdit(), 30},
    };
    // Each field's maxLength must equal the width listed for it here.
    for (const Limita& l : limite)
        EXPECT_EQ(l.camp->maxLength(), l.lungime) << l.camp->objectName().toStdString();
}

// The name of the control with the focus (the inner box of a combo or picker counts as it).
QString numeFocus()
{
    // Climbs from the focus widget to the first ancestor with a name, skipping Qt's internal "qt_"
    // names, so a combo's inner box reports the combo.
    for (QWidget* w = QApplication::focusWidget(); w; w = w->parentWidget())
        if (!w->objectName().isEmpty() && !w->objectName().startsWith(QStringLiteral("qt_")))
            return w->objectName();
    // Empty when no widget has the focus.
    return {};
}

TEST_F(frmAddMembruTest, EnterMovesOnAsTabInScreenOrderAndAddsNoDocumentRow)
{
    membri.resize(1);
    membri[0].CNP = Titular;
    auto d = deschide(1);
    // Relation 3 puts the school panel into the order of fields.
    cbo(*d, 0)->setCurrentCode(3);  // a child: the school panel
    d->show();
    d->activateWindow();
    QApplication::processEvents();
    auto* grila = ctl<grid::EntryGrid>(*d, QStringLiteral("Grid"));
    // The rows are counted first to show that no Enter adds a document row.
    const int randuri = grila->Rows();

    cnp(*d)->setFocus(Qt::TabFocusReason);
    QApplication::sendPostedEvents();
    // The code is typed without leaving the box. The first Enter both leaves it, which fills the
    // birth date, and moves on.
    QTest::keyClicks(cnp(*d)->lineEdit(), Copil);
    QStringList ordine{numeFocus()};
    // 23 presses: 19 moves through the fields to the grid, then four more that stay on the grid.
    for (int i = 0; i < 23; ++i) {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
        QApplication::sendPostedEvents();
        ordine << numeFocus();
    }
    EXPECT_EQ(grila->Rows(), randuri);  // Enter in the CNP box pressed no button
    EXPECT_TRUE(d->isVisible());
    EXPECT_EQ(label(*d, "lblDataNast"), "20 Iunie 2010");  // the CNP was left for the next field
    const QStringList asteptat = {
        "cboCNP",      "txtMembru_0", "txtMembru_1",  "cboMembru_0", "cboMembru_1",  "txtMembru_2",
        "txtMembru_3", "cboMembru_9", "dtpData_0",    "cboMembru_10", "txtMembru_9", "chkMembru_1",
        "cboMembru_6", "cboMembru_7", "cboMembru_8",  "dtpData_1",   "cboMembru_11", "chkMembru_2",
        "chkMembru_3", "Grid",        "Grid",         "Grid",        "Grid",         "Grid"};
    EXPECT_EQ(ordine.join(u' ').toStdString(), asteptat.join(u' ').toStdString());
    EXPECT_EQ(grila->Rows(), randuri);
}

TEST_F(frmAddMembruTest, AnAdultGoesThroughTheCitizenshipPanelInScreenOrder)
{
    auto d = deschide(1);
    cbo(*d, 2)->setCurrentIndex(1);  // a foreign citizen: the country box
    cbo(*d, 3)->setCurrentIndex(1);  // living abroad: locality and country
    cnp(*d)->setEditText(Titular);
    d->show();
    d->activateWindow();
    QApplication::processEvents();
    // Starts at the issue date so the order is seen through the adult's citizenship and residence
    // panels.
    ctl<ui::NullableDateEdit>(*d, QStringLiteral("dtpData_0"))->setFocus(Qt::TabFocusReason);
    QStringList ordine{numeFocus()};
    for (int i = 0; i < 10; ++i) {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
        QApplication::sendPostedEvents();
        ordine << numeFocus();
    }
    const QStringList asteptat = {"dtpData_0",   "cboMembru_2", "txtMembru_5", "cboMembru_3", "txtMembru_6", "txtMembru_7",
                                  "cboMembru_4", "cboMembru_5", "chkMembru_0", "cboMembru_6", "cboMembru_7"};
    EXPECT_EQ(ordine.join(u' ').toStdString(), asteptat.join(u' ').toStdString());
}

TEST_F(frmAddMembruTest, TheAgeAppearsWithoutMovingAnythingAndTheColourFollowsTheFocus)
{
    membri.resize(1);
    membri[0].CNP = Titular;
    auto d = deschide(1);
    cbo(*d, 0)->setCurrentCode(3);
    d->show();
    d->activateWindow();
    QApplication::processEvents();
    // Geometry and size are taken before the age text appears.
    const QRect prenume = txt(*d, 1)->geometry();
    const QSize marime = d->size();
    tasteazaCNP(*d, Copil);
    QApplication::processEvents();
    // 2008 - 2010 = -2: the age comes from the working year.
    EXPECT_EQ(label(*d, "lblVarsta"), "Varsta: -2");
    EXPECT_EQ(txt(*d, 1)->geometry(), prenume);
    EXPECT_EQ(d->size(), marime);

    // The profession message takes the focus from the school list and sends it to "Profesie".
    completeaza(*d, QStringLiteral("Pop"), QStringLiteral("Ana"), 3);
    // Profession cleared so that OK fails on it.
    cbo(*d, 6)->setCurrentIndex(-1);
    cbo(*d, 10)->setFocus(Qt::TabFocusReason);
    QApplication::sendPostedEvents();
    // The box with the focus has the light-cyan base 192, 255, 255.
    EXPECT_EQ(cbo(*d, 10)->palette().color(QPalette::Base), QColor(192, 255, 255));
    {
        ScriptedPrompts p;
        p.expectMessage(QStringLiteral("Nu puteti salva datele inainte de a introduce Profesia"));
        // A focus-out is sent by hand, as a message box would take the focus, so the school list
        // gives up its colour before the refusal moves the focus.
        QFocusEvent mesaj(QEvent::FocusOut, Qt::ActiveWindowFocusReason);  // the box takes the focus
        QApplication::sendEvent(cbo(*d, 10), &mesaj);
        click(*d, "cmdOK");
    }
    QApplication::sendPostedEvents();
    // After the refusal, the focus and the colour are on the profession list.
    EXPECT_EQ(numeFocus(), "cboMembru_6");
    EXPECT_EQ(cbo(*d, 10)->palette().color(QPalette::Base), QColor(Qt::white));
    EXPECT_EQ(cbo(*d, 6)->palette().color(QPalette::Base), QColor(192, 255, 255));
}

// The colour most of a control's left part shows, as drawn on the screen: the face of a list.
QColor faceOnScreen(QWidget* control)
{
    // Counts pixel colours in the left two thirds, inside a 2-pixel margin, which leaves out the
    // border and the arrow, and returns the most frequent one.
    const QImage image = control->grab().toImage();
    std::map<QRgb, int> count;
    for (int y = 2; y < image.height() - 2; ++y)
        for (int x = 2; x < image.width() * 2 / 3; ++x)
            ++count[image.pixel(x, y)];
    // On a tie the smallest QRgb wins, since max_element keeps the first maximum in the map's
    // order.
    return QColor(std::max_element(count.begin(), count.end(), [](const auto& a, const auto& b) {
                      return a.second < b.second;
                  })->first);
}

// The fixed lists (Rudenie, Tip act, Cetatenie, Resedinta, Stare civila, Studii, Profesie,
// Beneficiar de alte dr de Asistenta Sociala, Statut membru) show the light-cyan focus colour on
// their face while they have the focus, as the boxes do, and their usual face once left.
TEST_F(frmAddMembruTest, TheFixedListsTakeTheFocusColourLikeTheBoxes)
{
    auto d = deschide(1);
    d->show();
    d->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(d.get()));
    tasteazaCNP(*d, Titular);
    // Combos 0 to 8 are the nine fixed lists named above, and each must be non-editable.
    for (int i = 0; i <= 8; ++i) {
        SCOPED_TRACE(i);
        ui::CodeCombo* list = cbo(*d, i);
        ASSERT_FALSE(list->isEditable());
        // The face before the focus is the reference the face after leaving must match.
        const QColor usual = faceOnScreen(list);
        list->setFocus(Qt::TabFocusReason);
        QApplication::sendPostedEvents();
        ASSERT_TRUE(list->hasFocus());
        const QColor focused = faceOnScreen(list);
        // Light cyan: green and blue full, red well below them.
        EXPECT_GT(focused.green(), focused.red() + 20) << focused.name().toStdString();
        EXPECT_GT(focused.blue(), focused.red() + 20) << focused.name().toStdString();
        // The palette's Button role must hold the exact focus colour.
        EXPECT_EQ(list->palette().color(QPalette::Button), QColor(192, 255, 255));
        txt(*d, 0)->setFocus(Qt::TabFocusReason);
        // Moving the focus to the name box must bring the face back to exactly its usual colour.
        EXPECT_EQ(faceOnScreen(list), usual);
    }
}

}  // namespace

