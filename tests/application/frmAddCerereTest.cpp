// The application editor through its controls: opening for a new and a stored application, the
// member commands through the dialog seam, the recomputation, and the save with its network
// lock, its question and its failures.
#include "AppFixture.h"
#include "application/BlocareRetea.h"
#include "application/BoxValue.h"
#include "application/frmAddCerere.h"
#include "application/incomes/frmAddVenituri.h"
#include "application/member/frmAddMembru.h"
#include "core/codes/CodeSets.h"
#include "core/routines/Functii.h"
#include "core/routines/ListaMembri.h"
#include "platform/db/RecordSet.h"
#include "platform/grid/EntryGrid.h"
#include "platform/ui/CodeCombo.h"
#include "platform/ui/KeySender.h"
#include "platform/ui/NullableDateEdit.h"
#include "support/AddCerereCallerFake.h"
#include "support/DateTyping.h"

#include <QApplication>
#include <QClipboard>
#include <QDialog>
#include <QDir>
#include <QFile>
#include <QFocusEvent>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <QTreeWidget>
#include <gtest/gtest.h>
#include <functional>
#include <memory>
#include <optional>
#include <tuple>

using namespace application;
using testing_support::ScriptedPrompts;

namespace {

using Apelant = testing_support::AddCerereCallerFake;

// Stands in for the member editor: appends or rewrites the member it is given.
struct EditorMembruDeTest {
    std::vector<Membru> deAdaugat;
    bool renunta = false;
    void operator()(frmAddCerere& e)
    {
        if (renunta || deAdaugat.empty()) {
            e.ESTE_OK = false;
            return;
        }
        Membru m = deAdaugat.front();
        deAdaugat.erase(deAdaugat.begin());
        auto& lista = e.cerere().MatMembrii;
        if (e.Adaug == 1) {
            e.ElemMat = static_cast<uint8_t>(core::ArrayMembriCount(lista));
            lista.push_back(m);
        } else {
            lista[e.ElemMat] = m;
        }
        e.ESTE_OK = true;
    }
};

Membru membru(const char* nume, const char* cnp, uint8_t rudenie, uint8_t ocupatie, bool lucrator)
{
    Membru m;
    m.Nume = QString::fromLatin1(nume);
    m.Prenume = QStringLiteral("P");
    m.CNP = QString::fromLatin1(cnp);
    m.RudenieID = rudenie;
    m.Rudenie = rudenie == 1 ? QStringLiteral("TITULARUL") : QStringLiteral("sot/sotie");
    m.OcupatieID = ocupatie;
    m.Lucrator = lucrator;
    return m;
}

// The form of a stored application that passes the validation.
DateFormular formularValid(const char* nrDosar, const char* nrCerere)
{
    DateFormular df;
    df.NrDosar = QString::fromLatin1(nrDosar);
    df.NrCerere = QString::fromLatin1(nrCerere);
    df.DataCerere = df.DataStare = QDate(2008, 3, 1);
    df.Localitate = df.Judet = QStringLiteral("X");
    df.ReprLegal = 1;
    df.ModPlata = 3;
    df.Stare = 1;
    return df;
}

// A caller that opens the stored application `cerereId` of `baza` for a change.
std::unique_ptr<Apelant> apelantModificare(db::Database& baza, int cerereId)
{
    auto a = std::make_unique<Apelant>();
    a->adaug = 2;
    a->recCereri.emplace(baza, QStringLiteral("SELECT * FROM Cereri WHERE CerereID = ?"), QVariantList{cerereId});
    return a;
}

class frmAddCerereTest : public app_test::BazaTest {
protected:
    void SetUp() override
    {
        BazaTest::SetUp();
        core::InitLuni();
        vechi_ = setDialoguriCerere({});
    }
    void TearDown() override
    {
        setDialoguriCerere(vechi_);
        BazaTest::TearDown();
    }

    template <typename T>
    static T* gaseste(frmAddCerere& e, const QString& nume)
    {
        T* w = e.findChild<T*>(nume);
        EXPECT_NE(w, nullptr) << nume.toStdString();
        return w;
    }
    static QLineEdit* txt(frmAddCerere& e, int i) { return gaseste<QLineEdit>(e, QStringLiteral("txtCerere_%1").arg(i)); }
    static ui::CodeCombo* cbo(frmAddCerere& e, int i) { return gaseste<ui::CodeCombo>(e, QStringLiteral("cboCerere_%1").arg(i)); }
    static ui::NullableDateEdit* dtp(frmAddCerere& e, int i)
    {
        return gaseste<ui::NullableDateEdit>(e, QStringLiteral("dtpData_%1").arg(i));
    }
    static QTreeWidget* lvw(frmAddCerere& e) { return gaseste<QTreeWidget>(e, QStringLiteral("lvw")); }
    static QPushButton* buton(frmAddCerere& e, const char* nume) { return gaseste<QPushButton>(e, QString::fromLatin1(nume)); }

    // A new application filled in as a clerk would: two members through the member editor.
    void completeazaCerereNoua(frmAddCerere& e, EditorMembruDeTest& editor)
    {
        editor.deAdaugat = {membru("Popescu", "1780305123453", 1, 1, true), membru("Popescu", "2800101123451", 2, 7, false)};
        e.cmdAdd_Click();
        e.cmdAdd_Click();
        txt(e, 0)->setText(QStringLiteral("17"));
        txt(e, 1)->setText(QStringLiteral("105"));
        cbo(e, 0)->setEditText(QStringLiteral("Strada Morii"));
        cbo(e, 4)->setCurrentCode(2);
        e.scrieCaseta(18, QStringLiteral("29"));
        e.scrieCaseta(12, QStringLiteral("79"));  // 2 persons: 181 - 79 = 102, +15 % = 117.3
    }

    // The new application above entered through the editor and saved with OK; the member
    // editor stays `editor` for what the test does next.
    void salveazaCerereNoua(Apelant& apelant, EditorMembruDeTest& editor)
    {
        setDialoguriCerere({std::ref(editor), {}, {}, {}});
        frmAddCerere e(apelant);
        completeazaCerereNoua(e, editor);
        e.SaveCerere();
        EXPECT_EQ(e.result(), QDialog::Accepted);
        EXPECT_TRUE(e.cerere().esteGoala());
    }

    // OK refused with a message that starts with `mesaj`: nothing written, the editor open.
    void salvareRefuzata(frmAddCerere& e, const Apelant& apelant, const QString& mesaj)
    {
        const QStringList inainte = toateTabelele();
        {
            ScriptedPrompts p;
            p.expectMessage(mesaj);
            e.SaveCerere();
        }
        EXPECT_EQ(toateTabelele(), inainte);
        EXPECT_NE(e.result(), QDialog::Accepted);
        EXPECT_FALSE(apelant.esteOk.has_value());
    }

    DialoguriCerere vechi_;
};

}  // namespace

TEST_F(frmAddCerereTest, CerereNouaPornesteDinImplicite)
{
    Apelant apelant;
    frmAddCerere e(apelant);
    EXPECT_EQ(e.windowTitle(), QStringLiteral("Adaugare cerere"));
    EXPECT_EQ(dtp(e, 0)->date(), QDate(2008, 3, 14));
    EXPECT_EQ(dtp(e, 1)->date(), QDate(2008, 3, 14));
    EXPECT_EQ(txt(e, 6)->text(), QStringLiteral("De completat"));
    EXPECT_EQ(txt(e, 5)->text(), QStringLiteral("De completat"));
    EXPECT_EQ(cbo(e, 1)->currentCode().toInt(), 1);
    EXPECT_EQ(cbo(e, 2)->currentCode().toInt(), 3);
    EXPECT_TRUE(cbo(e, 4)->currentCode().isNull());
    EXPECT_EQ(lvw(e)->topLevelItemCount(), 0);
    EXPECT_FALSE(buton(e, "cmdEdit")->isEnabled());
    EXPECT_FALSE(buton(e, "cmdDelete")->isEnabled());
    EXPECT_TRUE(e.cerere().esteGoala());

    // The bank panel follows the payment mode and keeps its texts while hidden.
    auto* panou = gaseste<QWidget>(e, QStringLiteral("picPlata"));
    EXPECT_TRUE(panou->isHidden());
    cbo(e, 2)->setCurrentCode(2);
    EXPECT_FALSE(panou->isHidden());
    txt(e, 10)->setText(QStringLiteral("RO49"));
    cbo(e, 2)->setCurrentCode(1);
    EXPECT_TRUE(panou->isHidden());
    EXPECT_EQ(txt(e, 10)->text(), QStringLiteral("RO49"));
}

// The bank panel comes and goes with the payment mode; the window keeps the size it opened at.
TEST_F(frmAddCerereTest, PanoulBancarNuSchimbaMarimeaFerestrei)
{
    Apelant apelant;
    frmAddCerere e(apelant);
    e.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&e));
    const QSize deschisa = e.size();
    for (int mod : {2, 1, 2, 1}) {
        SCOPED_TRACE(mod);
        cbo(e, 2)->setCurrentCode(mod);
        QCoreApplication::processEvents();
        EXPECT_EQ(gaseste<QWidget>(e, QStringLiteral("picPlata"))->isVisible(), mod == 2);
        EXPECT_EQ(e.size(), deschisa);
    }
}

TEST_F(frmAddCerereTest, TastareaEsteLimitataLaColoanaDarSumeleScriseDeProgramRamanIntregi)
{
    Apelant apelant;
    frmAddCerere e(apelant);
    QTest::keyClicks(txt(e, 12), QStringLiteral("1234567"));
    EXPECT_EQ(txt(e, 12)->text(), QStringLiteral("12345"));
    QTest::keyClicks(txt(e, 11), QString(40, u'b'));
    EXPECT_EQ(txt(e, 11)->text().size(), 30);  // Cereri.Banca
    QTest::keyClicks(txt(e, 0), QStringLiteral("1a2"));
    EXPECT_EQ(txt(e, 0)->text(), QStringLiteral("12"));
    // Pasted, a number box keeps both its digits and its length.
    for (const char* lipit : {"3b", "3456789012", "345"}) {
        QApplication::clipboard()->setText(QString::fromLatin1(lipit));
        txt(e, 0)->paste();
    }
    EXPECT_EQ(txt(e, 0)->text(), QStringLiteral("12345"));

    e.cerere().MatVenituri[0] = db::Currency::fromRaw(10005000);
    e.cerere().MatVenituri[7] = db::Currency::fromRaw(2340600);
    e.cmdVenit_Click();
    EXPECT_EQ(txt(e, 12)->text(), QStringLiteral("1234.56"));
    // Such a text can be shortened, not lengthened.
    txt(e, 12)->setCursorPosition(7);
    QTest::keyClick(txt(e, 12), Qt::Key_Backspace);
    EXPECT_EQ(txt(e, 12)->text(), QStringLiteral("1234.5"));
    QTest::keyClicks(txt(e, 12), QStringLiteral("9"));
    EXPECT_EQ(txt(e, 12)->text(), QStringLiteral("1234.5"));
}

TEST_F(frmAddCerereTest, MembriiAdaugatiSiStersiRecalculeaza)
{
    EditorMembruDeTest editor;
    setDialoguriCerere({std::ref(editor), {}, {}, {}});
    Apelant apelant;
    frmAddCerere e(apelant);
    completeazaCerereNoua(e, editor);
    EXPECT_EQ(lvw(e)->topLevelItemCount(), 2);
    EXPECT_TRUE(buton(e, "cmdEdit")->isEnabled());
    EXPECT_EQ(txt(e, 15)->text(), QStringLiteral("2"));
    EXPECT_EQ(txt(e, 16)->text(), QStringLiteral("1"));
    EXPECT_EQ(txt(e, 14)->text(), QStringLiteral("117"));
    EXPECT_EQ(gaseste<QLabel>(e, QStringLiteral("lblCuantum"))->text(), QStringLiteral("102"));
    EXPECT_EQ(gaseste<QLabel>(e, QStringLiteral("lblNrOre"))->text(), QStringLiteral("30"));  // 170 x 117.3 / 670 = 29.76
    EXPECT_EQ(txt(e, 17)->text(), QStringLiteral("113"));  // 29 x 117.3 / 30 = 113.39
    EXPECT_EQ(txt(e, 13)->text(), QStringLiteral("39.5"));

    // A cancelled member editor changes nothing.
    editor.renunta = true;
    lvw(e)->topLevelItem(0)->setSelected(true);
    e.cmdEdit_Click();
    EXPECT_EQ(lvw(e)->topLevelItemCount(), 2);

    // Removing the last row selects the new last row; removing the only one empties all.
    {
        ScriptedPrompts p;
        p.expectMessage(QStringLiteral("Sigur doriti sa eliminati datele persoanei Popescu P din aceasta cerere?"),
                        ui::Answer::Yes);
        lvw(e)->clearSelection();
        lvw(e)->topLevelItem(1)->setSelected(true);
        e.cmdDelete_Click();
    }
    EXPECT_EQ(lvw(e)->topLevelItemCount(), 1);
    EXPECT_TRUE(lvw(e)->topLevelItem(0)->isSelected());
    EXPECT_EQ(txt(e, 14)->text(), QStringLiteral("24"));  // 100 - 79 = 21, +15 % = 24.15
    {
        ScriptedPrompts p;
        p.expectMessage(QStringLiteral("Sigur doriti"), ui::Answer::No);
        e.cmdDelete_Click();
    }
    EXPECT_EQ(e.cerere().MatMembrii.size(), 1u);
    {
        ScriptedPrompts p;
        p.expectMessage(QStringLiteral("Sigur doriti"), ui::Answer::Yes);
        e.cmdDelete_Click();
    }
    EXPECT_TRUE(e.cerere().MatMembrii.empty());
    EXPECT_FALSE(buton(e, "cmdEdit")->isEnabled());
    EXPECT_FALSE(buton(e, "cmdDelete")->isEnabled());
    EXPECT_EQ(txt(e, 15)->text(), QStringLiteral("0"));
}

// Enter typed ahead that reaches the member list while the member editor it opened is still
// open opens no second member editor over the same member.
TEST_F(frmAddCerereTest, EnterAjunsInListaCatTimpEditorulDeMembruEsteDeschisNuDeschideAltul)
{
    EditorMembruDeTest editor;
    setDialoguriCerere({std::ref(editor), {}, {}, {}});
    Apelant apelant;
    frmAddCerere e(apelant);
    completeazaCerereNoua(e, editor);
    lvw(e)->setCurrentItem(lvw(e)->topLevelItem(0));
    const auto enter = [&e] {
        QKeyEvent tasta(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier);
        QApplication::sendEvent(lvw(e), &tasta);
    };
    int deschise = 0;
    setDialoguriCerere({[&](frmAddCerere& ed) {
                            ed.ESTE_OK = false;
                            if (++deschise > 1)
                                return;
                            QDialog membru(&ed);
                            membru.setWindowModality(Qt::ApplicationModal);
                            membru.show();
                            // A key aimed at the list itself stays with it under the member
                            // editor (one typed ahead would go on to the editor).
                            ui::sendKeys(QStringLiteral("~"), ui::KeyDelivery::Queued, lvw(e));
                            QApplication::processEvents();
                        },
                        {}, {}, {}});
    enter();
    EXPECT_EQ(deschise, 1);
    // Back in the editor, Enter opens the member editor again.
    enter();
    EXPECT_EQ(deschise, 2);
}

TEST_F(frmAddCerereTest, SalvareaUneiCereriNoiSiModificareaEi)
{
    EditorMembruDeTest editor;
    Apelant apelant;
    salveazaCerereNoua(apelant, editor);
    ASSERT_EQ(apelant.esteOk, std::optional<bool>(true));
    ASSERT_TRUE(apelant.recCereri && apelant.recFam);
    EXPECT_EQ(apelant.recCereri->value(QStringLiteral("CerereID")).toInt(), 1);
    EXPECT_EQ(apelant.recCereri->value(QStringLiteral("MembruID1")).toInt(), 1);
    EXPECT_EQ(apelant.recCereri->value(QStringLiteral("MembruID2")).toInt(), 2);
    EXPECT_EQ(apelant.recFam->value(QStringLiteral("FamilieID")).toInt(), 1);
    EXPECT_EQ(randuri(QStringLiteral("Cereri"), QStringLiteral("Cuantum, VenitMinim, Plata, Salar, NrOreTeoretic, DePlata, "
                                                               "NrLucratori, Stare, ModPlata, ReprLegal")),
              QStringList{QStringLiteral("1170000|1810000|1020000|1|30|1130000|1|2|3|1")});
    EXPECT_EQ(randuri(QStringLiteral("Strazi"), QStringLiteral("Denumire")), QStringList{QStringLiteral("Strada Morii")});

    // Opened again for a change: the stored figures as stored, the members with their list rows.
    apelant.adaug = 2;
    apelant.esteOk.reset();
    frmAddCerere e(apelant);
    EXPECT_EQ(e.windowTitle(), QStringLiteral("Modificare cerere"));
    EXPECT_EQ(txt(e, 0)->text(), QStringLiteral("17"));
    EXPECT_EQ(txt(e, 12)->text(), QStringLiteral("79"));
    EXPECT_EQ(txt(e, 13)->text(), QStringLiteral("39.5"));
    EXPECT_EQ(txt(e, 14)->text(), QStringLiteral("117"));
    EXPECT_EQ(txt(e, 17)->text(), QStringLiteral("113"));
    EXPECT_EQ(cbo(e, 0)->currentText(), QStringLiteral("Strada Morii"));
    EXPECT_EQ(cbo(e, 4)->currentCode().toInt(), 2);
    ASSERT_EQ(lvw(e)->topLevelItemCount(), 2);
    ASSERT_EQ(e.cerere().MatMembrii.size(), 2u);
    EXPECT_EQ(lvw(e)->topLevelItem(0)->text(5), QStringLiteral("TITULARUL"));
    EXPECT_EQ(lvw(e)->topLevelItem(0)->text(4), QStringLiteral("Salariat"));
    EXPECT_EQ(lvw(e)->topLevelItem(0)->text(10), QStringLiteral("05 Martie 78"));
    EXPECT_TRUE(buton(e, "cmdDelete")->isEnabled());

    // The spouse removed, an income entered through the incomes dialog.
    {
        ScriptedPrompts p;
        p.expectMessage(QStringLiteral("Sigur doriti"), ui::Answer::Yes);
        lvw(e)->topLevelItem(1)->setSelected(true);
        e.cmdDelete_Click();
    }
    setDialoguriCerere({std::ref(editor), [](frmAddCerere& d) {
                            EXPECT_EQ(d.Adaug, 2);
                            d.cerere().MatVenituri[2] = db::Currency::fromUnits(50);
                        },
                        {}, {}});
    e.cmdVenit_Click();
    EXPECT_EQ(txt(e, 12)->text(), QStringLiteral("50"));
    e.SaveCerere();
    EXPECT_EQ(apelant.esteOk, std::optional<bool>(true));
    EXPECT_EQ(randuri(QStringLiteral("CereriMembrii"), QStringLiteral("CerereID, MembruID")), QStringList{QStringLiteral("1|1")});
    EXPECT_EQ(randuri(QStringLiteral("Venituri"), QStringLiteral("CerereID, CodVenit, Valoare")),
              QStringList{QStringLiteral("1|3|500000")});
    EXPECT_EQ(randuri(QStringLiteral("Cereri"), QStringLiteral("CerereID, MembruID2, NrMembrii, VenitTotal, Cuantum")),
              QStringList{QStringLiteral("1|0|1|500000|580000")});  // 100 - 50 = 50, +15 % = 57.5 -> 58
    EXPECT_EQ(numar(QStringLiteral("Familii")), 1);
}

TEST_F(frmAddCerereTest, IdentificatoriPeste32767SeSalveazaSiSeCitescPrinEditor)
{
    // An application and a person numbered past the old 16-bit range.
    baza().execute(QStringLiteral("INSERT INTO Familii (FamilieID, NrDosar, Strada) VALUES (40000, 5, 'Lunga')"));
    baza().execute(QStringLiteral("INSERT INTO Cereri (CerereID, FamilieID, NrCerere, MembruID1, Stare) "
                                  "VALUES (40000, 40000, 9, 70000, 2)"));
    baza().execute(QStringLiteral("INSERT INTO Membrii (MembruID, Nume, CNP) VALUES (70000, 'Ionescu', '2750505123458')"));
    baza().execute(QStringLiteral("INSERT INTO CereriMembrii (CerereID, MembruID, RudenieID) VALUES (40000, 70000, 1)"));

    EditorMembruDeTest editor;
    Apelant apelant;
    salveazaCerereNoua(apelant, editor);
    ASSERT_TRUE(apelant.recCereri);
    EXPECT_EQ(apelant.recCereri->value(QStringLiteral("CerereID")).toInt(), 40001);
    EXPECT_EQ(apelant.recCereri->value(QStringLiteral("MembruID1")).toInt(), 70001);
    EXPECT_EQ(apelant.recCereri->value(QStringLiteral("MembruID2")).toInt(), 70002);

    // Both applications read back into the editor.
    apelant.adaug = 2;
    for (const auto& [cerereId, nrDosar, membri] : {std::tuple{40001, "17", 2}, std::tuple{40000, "5", 1}}) {
        SCOPED_TRACE(cerereId);
        apelant.recCereri.emplace(baza(), QStringLiteral("SELECT * FROM Cereri WHERE CerereID = ?"), QVariantList{cerereId});
        frmAddCerere e(apelant);
        EXPECT_EQ(txt(e, 0)->text(), QString::fromLatin1(nrDosar));
        ASSERT_EQ(lvw(e)->topLevelItemCount(), membri);
        EXPECT_EQ(lvw(e)->topLevelItem(0)->text(0), QString::number(cerereId == 40000 ? 70000 : 70001));
    }
}

TEST_F(frmAddCerereTest, InReteaFisierulDeBlocareSiIntrebarea)
{
    EditorMembruDeTest editor;
    setDialoguriCerere({std::ref(editor), {}, {}, {}});
    core::setari().ReteaSetat = 1;
    Apelant apelant;
    frmAddCerere e(apelant);
    completeazaCerereNoua(e, editor);
    const QString snet = QDir(folder()).filePath(BlocareRetea::numeFisier());

    {
        ScriptedPrompts p;
        p.expectMessage(QStringLiteral("Fisierul snet.txt lipseste din folderul bazei de date"));
        e.SaveCerere();
    }
    ASSERT_TRUE(QFile(snet).open(QIODevice::WriteOnly));
    {
        BlocareRetea altCalculator(folder());
        ASSERT_EQ(altCalculator.stare(), BlocareRetea::Stare::Luata);
        ScriptedPrompts p;
        p.expectMessage(QStringLiteral("Tocmai se salveaza pe alt calculator. Asteptati putin si dati 'OK' din nou!"));
        e.SaveCerere();
    }
    {
        ScriptedPrompts p;
        p.expectMessage(QStringLiteral("Salvati?"), ui::Answer::No);
        e.SaveCerere();
    }
    EXPECT_EQ(numar(QStringLiteral("Cereri")), 0);
    EXPECT_FALSE(apelant.esteOk.has_value());
    EXPECT_EQ(e.cerere().MatMembrii.size(), 2u);
    EXPECT_EQ(BlocareRetea(folder()).stare(), BlocareRetea::Stare::Luata);  // released after No
    {
        ScriptedPrompts p;
        p.expectMessage(QStringLiteral("Salvati?"), ui::Answer::Yes);
        e.SaveCerere();
    }
    EXPECT_EQ(numar(QStringLiteral("Cereri")), 1);
    EXPECT_EQ(apelant.esteOk, std::optional<bool>(true));
    EXPECT_EQ(BlocareRetea(folder()).stare(), BlocareRetea::Stare::Luata);
    EXPECT_TRUE(QFile::exists(snet));
}

TEST_F(frmAddCerereTest, EroareaBazeiDeDateLasaEditorulDeschisCuDatele)
{
    EditorMembruDeTest editor;
    setDialoguriCerere({std::ref(editor), {}, {}, {}});
    Apelant apelant;
    frmAddCerere e(apelant);
    completeazaCerereNoua(e, editor);
    baza().execute(QStringLiteral("CREATE TRIGGER esec BEFORE INSERT ON CereriMembrii BEGIN "
                                  "SELECT RAISE(ABORT, 'esec provocat'); END"));
    salvareRefuzata(e, apelant, QStringLiteral("esec provocat"));
    EXPECT_EQ(e.cerere().MatMembrii.size(), 2u);
    EXPECT_EQ(txt(e, 0)->text(), QStringLiteral("17"));

    // Once the fault is gone, OK again saves.
    baza().execute(QStringLiteral("DROP TRIGGER esec"));
    e.SaveCerere();
    EXPECT_EQ(apelant.esteOk, std::optional<bool>(true));
    EXPECT_EQ(numar(QStringLiteral("CereriMembrii")), 2);
}

TEST_F(frmAddCerereTest, RenuntareaGolesteStareaSiNuScrieNimic)
{
    EditorMembruDeTest editor;
    setDialoguriCerere({std::ref(editor), {}, {}, {}});
    Apelant apelant;
    apelant.esteOk = true;
    frmAddCerere e(apelant);
    completeazaCerereNoua(e, editor);
    e.cerere().MatLocuinte[0].Bifat = true;
    e.cerere().SirBife = QStringLiteral("1");
    e.cmdCancel_Click();
    EXPECT_EQ(apelant.esteOk, std::optional<bool>(false));
    EXPECT_TRUE(e.cerere().esteGoala());
    EXPECT_EQ(numar(QStringLiteral("Cereri")), 0);
}

TEST_F(frmAddCerereTest, CerereIncarcataPartialNuSeSalveaza)
{
    CerereEditata cerere;
    cerere.MatMembrii = {membru("Popescu", "1780305123453", 1, 1, true)};
    DateFormular df;
    df.NrDosar = QStringLiteral("17");
    ScrieCerere(baza(), 1, {}, df, cerere, {});
    baza().execute(QStringLiteral("PRAGMA foreign_keys = OFF"));
    baza().execute(QStringLiteral("DELETE FROM Familii"));

    auto apelant = apelantModificare(baza(), 1);
    ScriptedPrompts p;
    p.expectMessage(QStringLiteral("Eroare in AfisDate: 3021"));
    frmAddCerere e(*apelant);
    p.expectMessage(QStringLiteral("Cererea nu a putut fi incarcata complet"));
    e.SaveCerere();
    EXPECT_NE(e.result(), QDialog::Accepted);
    EXPECT_EQ(numar(QStringLiteral("Familii")), 0);
}

TEST_F(frmAddCerereTest, ParasireaCampurilor)
{
    CerereEditata stocata;
    stocata.MatMembrii = {membru("Ionescu", "2750505123458", 1, 3, false)};
    DateFormular df;
    df.NrDosar = QStringLiteral("17");
    df.NrCerere = QStringLiteral("105");
    ScrieCerere(baza(), 1, {}, df, stocata, {});

    EditorMembruDeTest editor;
    setDialoguriCerere({std::ref(editor), {}, {}, {}});
    Apelant apelant;
    frmAddCerere e(apelant);
    auto paraseste = [](QWidget* w, Qt::FocusReason motiv = Qt::TabFocusReason) {
        QFocusEvent ev(QEvent::FocusOut, motiv);
        QApplication::sendEvent(w, &ev);
    };

    cbo(e, 0)->setEditText(QStringLiteral("strada morii"));
    paraseste(cbo(e, 0));
    EXPECT_EQ(cbo(e, 0)->currentText(), QStringLiteral("Strada morii"));

    txt(e, 0)->setText(QStringLiteral("17"));
    txt(e, 1)->setText(QStringLiteral("105"));
    {
        ScriptedPrompts p;
        p.expectMessage(QStringLiteral("Numarul 17 a fost alocat altui dosar"))
            .expectMessage(QStringLiteral("Numarul 105 a fost alocat altei cereri"));
        paraseste(txt(e, 0));
        paraseste(txt(e, 1));
        paraseste(txt(e, 0), Qt::ActiveWindowFocusReason);  // the warning box itself
    }

    // Leaving the state list rewrites only the aid box.
    completeazaCerereNoua(e, editor);
    txt(e, 14)->setText(QStringLiteral("1"));
    const QString dePlata = txt(e, 17)->text();
    paraseste(cbo(e, 4));
    EXPECT_EQ(txt(e, 14)->text(), QStringLiteral("117"));
    EXPECT_EQ(txt(e, 17)->text(), dePlata);
}

TEST_F(frmAddCerereTest, MembriiIncarcatiCuDataNasteriiSiActeleCeleMaiNoiIntai)
{
    CerereEditata stocata;
    Membru titular = membru("Ionescu", "2781305123458", 1, 0, false);  // month 13
    titular.MatAdev = {{0, 1, QStringLiteral("vechi"), {}, QDate(2008, 1, 5), {}},
                       {0, 2, QStringLiteral("nou"), {}, QDate(2008, 3, 5), {}}};
    stocata.MatMembrii = {titular, membru("Ionescu", "278030512345", 3, 99, false), membru("Ionescu", "1780305123453", 4, 3, false)};
    stocata.MatVenituri[11] = db::Currency::fromUnits(7);
    stocata.MatLocuinte[2] = {true, 3, 60};
    stocata.SirBife = QStringLiteral("01");
    DateFormular df;
    df.NrDosar = QStringLiteral("17");
    ScrieCerere(baza(), 1, {}, df, stocata, {});

    auto apelant = apelantModificare(baza(), 1);
    ScriptedPrompts p;
    p.expectMessage(QStringLiteral("CNP este gresit. Va rog sa corectati!")).expectMessage(QStringLiteral("CNP gresit!"));
    frmAddCerere e(*apelant);
    const auto& membri = e.cerere().MatMembrii;
    ASSERT_EQ(membri.size(), 3u);
    auto* lista = lvw(e);
    EXPECT_EQ(lista->topLevelItem(0)->text(10), QStringLiteral("GRESIT"));
    EXPECT_EQ(lista->topLevelItem(1)->text(10), QString());
    EXPECT_EQ(lista->topLevelItem(2)->text(10), QStringLiteral("05 Martie 78"));
    EXPECT_EQ(lista->topLevelItem(0)->text(4), QString());  // no occupation, no lookup
    EXPECT_EQ(lista->topLevelItem(1)->text(4), QString());  // a code without its row
    EXPECT_EQ(lista->topLevelItem(2)->text(4), QStringLiteral("Somer"));
    EXPECT_EQ(lista->topLevelItem(1)->text(5), QStringLiteral("elev"));
    ASSERT_EQ(membri[0].MatAdev.size(), 2u);
    EXPECT_EQ(membri[0].MatAdev[0].NrAdev, QStringLiteral("nou"));
    EXPECT_TRUE(membri[1].MatAdev.empty());
    EXPECT_EQ(e.cerere().MatVenituri[11], db::Currency::fromUnits(7));
    EXPECT_EQ(e.cerere().MatLocuinte[2], (Locuinta{true, 3, 60}));
    EXPECT_FALSE(e.cerere().MatLocuinte[0].Bifat);
    EXPECT_EQ(e.cerere().SirBife, QStringLiteral("01"));
}

TEST_F(frmAddCerereTest, CerereStearsaIntreTimpInchideEditorulFaraSalvare)
{
    CerereEditata stocata;
    stocata.MatMembrii = {membru("Ionescu", "1780305123453", 1, 3, false)};
    ScrieCerere(baza(), 1, {}, formularValid("17", "5"), stocata, {});

    auto apelant = apelantModificare(baza(), 1);
    frmAddCerere e(*apelant);
    baza().execute(QStringLiteral("DELETE FROM Cereri"));
    const QStringList inainte = toateTabelele();
    ScriptedPrompts p;
    p.expectMessage(QStringLiteral("Aceasta cerere a fost stearsa de alt utilizator."));
    e.SaveCerere();
    EXPECT_EQ(apelant->esteOk, std::optional<bool>(false));
    EXPECT_EQ(e.result(), QDialog::Rejected);
    EXPECT_TRUE(e.cerere().esteGoala());
    EXPECT_EQ(toateTabelele(), inainte);
}

TEST_F(frmAddCerereTest, DouaCalculatoareSalveazaAceeasiCerereACelDeAlDoileaEsteRefuzataFaraPierderi)
{
    CerereEditata stocata;
    stocata.MatMembrii = {membru("Ionescu", "1780305123453", 1, 3, false)};
    DateFormular df = formularValid("17", "5");
    df.Telefon = QStringLiteral("0265111111");
    ScrieCerere(baza(), 1, {}, df, stocata, {});

    // Two workstations: two connections on the one file, each with the application open.
    std::shared_ptr<db::Database> altul = db::Database::open(baza().path());
    auto apelant1 = apelantModificare(baza(), 1);
    auto apelant2 = apelantModificare(baza(), 1);
    frmAddCerere primul(*apelant1);
    frmAddCerere alDoilea(*apelant2);

    txt(primul, 7)->setText(QStringLiteral("0265222222"));
    primul.SaveCerere();
    ASSERT_EQ(primul.result(), QDialog::Accepted);

    txt(alDoilea, 8)->setText(QStringLiteral("0744333333"));
    salvareRefuzata(alDoilea, *apelant2, QStringLiteral("Cererea a fost modificata sau stearsa pe alt calculator"));
    EXPECT_EQ(txt(alDoilea, 8)->text(), QStringLiteral("0744333333"));  // the clerk's entry stays
    EXPECT_EQ(alDoilea.cerere().MatMembrii.size(), 1u);
    EXPECT_EQ(altul->scalar(QStringLiteral("SELECT Telefon || '/' || Mobil FROM Familii WHERE FamilieID = 1")).toString(),
              QStringLiteral("0265222222/"));

    // Opened again, the clerk's change goes in over the other one.
    auto apelant3 = apelantModificare(baza(), 1);
    frmAddCerere redeschis(*apelant3);
    txt(redeschis, 8)->setText(QStringLiteral("0744333333"));
    redeschis.SaveCerere();
    EXPECT_EQ(redeschis.result(), QDialog::Accepted);
    EXPECT_EQ(altul->scalar(QStringLiteral("SELECT Telefon || '/' || Mobil FROM Familii WHERE FamilieID = 1")).toString(),
              QStringLiteral("0265222222/0744333333"));
}

TEST_F(frmAddCerereTest, AceeasiPersoanaNouaInDouaCereriNoiSeSalveazaOSinguraDataInAmbele)
{
    // Two editors, each with a new application, both with the same new person before either saves.
    EditorMembruDeTest editor;
    setDialoguriCerere({std::ref(editor), {}, {}, {}});
    Apelant apelant1, apelant2;
    frmAddCerere primul(apelant1);
    frmAddCerere alDoilea(apelant2);
    completeazaCerereNoua(primul, editor);
    editor.deAdaugat = {membru("Ionescu", "1690101123459", 1, 7, false), membru("Vasile", "2800101123451", 2, 7, false)};
    alDoilea.cmdAdd_Click();
    alDoilea.cmdAdd_Click();
    txt(alDoilea, 0)->setText(QStringLiteral("18"));
    txt(alDoilea, 1)->setText(QStringLiteral("106"));
    cbo(alDoilea, 4)->setCurrentCode(2);

    primul.SaveCerere();
    ASSERT_EQ(primul.result(), QDialog::Accepted);
    alDoilea.SaveCerere();
    EXPECT_EQ(alDoilea.result(), QDialog::Accepted);
    EXPECT_EQ(apelant2.esteOk, std::optional<bool>(true));
    EXPECT_EQ(randuri(QStringLiteral("Membrii"), QStringLiteral("CNP, Nume"), QStringLiteral("MembruID")),
              (QStringList{QStringLiteral("1780305123453|Popescu"), QStringLiteral("2800101123451|Vasile"),
                           QStringLiteral("1690101123459|Ionescu")}));
    EXPECT_EQ(randuri(QStringLiteral("CereriMembrii"), QStringLiteral("CerereID, MembruID, RudenieID")),
              (QStringList{QStringLiteral("1|1|1"), QStringLiteral("1|2|2"), QStringLiteral("2|2|2"),
                           QStringLiteral("2|3|1")}));
}

TEST_F(frmAddCerereTest, PersoanaDinAltaCerereAdusaPrinEditorulDeMembruEsteDoarAnuntata)
{
    // A couple's application, ceased; the wife, remarried, is the titular of a new one.
    const QString cnpSotie = QStringLiteral("2850315123465");
    CerereEditata cuplu;
    cuplu.MatMembrii = {membru("Ionescu", "1800101123450", 1, 3, false), membru("Ionescu", "2850315123465", 2, 7, false)};
    DateFormular df = formularValid("17", "5");
    df.Stare = core::codes::StareCerere::Incetata;
    ScrieCerere(baza(), 1, {}, df, cuplu, {});

    // The member editor as the clerk uses it: the code typed and left, the new surname, OK.
    setDialoguriCerere({[&cnpSotie](frmAddCerere& e) {
                            frmAddMembru d(gazdaMembru(e), &e);
                            auto* cnp = d.findChild<ui::CodeCombo*>(QStringLiteral("cboCNP"));
                            ASSERT_NE(cnp, nullptr);
                            QTest::keyClicks(cnp->lineEdit(), cnpSotie);
                            {
                                ScriptedPrompts p;
                                p.expectMessage(QStringLiteral("CNP-ul acestei persoane exista in Baza de Date la "
                                                               "Ionescu P, cererea nr: 5"));
                                QFocusEvent iesire(QEvent::FocusOut, Qt::TabFocusReason);
                                QApplication::sendEvent(cnp, &iesire);
                            }
                            auto* nume = d.findChild<QLineEdit*>(QStringLiteral("txtMembru_0"));
                            ASSERT_NE(nume, nullptr);
                            EXPECT_EQ(nume->text(), QStringLiteral("Ionescu"));  // filled from the stored person
                            nume->setText(QStringLiteral("Vasile"));
                            d.findChild<ui::CodeCombo*>(QStringLiteral("cboMembru_6"))->setCurrentCode(7);
                            d.findChild<QPushButton*>(QStringLiteral("cmdOK"))->click();
                            EXPECT_EQ(d.result(), QDialog::Accepted);
                        },
                        {}, {}, {}});
    Apelant apelant;
    frmAddCerere e(apelant);
    e.cmdAdd_Click();
    ASSERT_EQ(e.cerere().MatMembrii.size(), 1u);
    txt(e, 0)->setText(QStringLiteral("18"));
    txt(e, 1)->setText(QStringLiteral("6"));
    cbo(e, 4)->setCurrentCode(2);
    e.SaveCerere();

    EXPECT_EQ(e.result(), QDialog::Accepted);
    EXPECT_EQ(apelant.esteOk, std::optional<bool>(true));
    EXPECT_EQ(randuri(QStringLiteral("Membrii"), QStringLiteral("MembruID, Nume"), QStringLiteral("MembruID")),
              (QStringList{QStringLiteral("1|Ionescu"), QStringLiteral("2|Vasile")}));
    EXPECT_EQ(randuri(QStringLiteral("CereriMembrii"), QStringLiteral("CerereID, MembruID, RudenieID")),
              (QStringList{QStringLiteral("1|1|1"), QStringLiteral("1|2|2"), QStringLiteral("2|2|1")}));
    EXPECT_EQ(randuri(QStringLiteral("Cereri"), QStringLiteral("CerereID, Stare, MembruID1, MembruID2")),
              (QStringList{QStringLiteral("1|4|1|2"), QStringLiteral("2|2|2|0")}));
}

TEST_F(frmAddCerereTest, AjutorulScazutLaZeroLasaDePlataZero)
{
    EditorMembruDeTest editor;
    setDialoguriCerere({std::ref(editor), {}, {}, {}});
    Apelant apelant;
    frmAddCerere e(apelant);
    completeazaCerereNoua(e, editor);
    txt(e, 18)->clear();
    QTest::keyClicks(txt(e, 18), QStringLiteral("15"));
    ASSERT_EQ(txt(e, 14)->text(), QStringLiteral("117"));
    ASSERT_EQ(txt(e, 17)->text(), QStringLiteral("59"));  // 15 x 117.3 / 30 = 58.65

    // The income raised above the minimum, key by key.
    txt(e, 12)->clear();
    QTest::keyClicks(txt(e, 12), QStringLiteral("500"));
    EXPECT_EQ(txt(e, 14)->text(), QStringLiteral("0"));
    EXPECT_EQ(gaseste<QLabel>(e, QStringLiteral("lblNrOre"))->text(), QStringLiteral("0"));
    EXPECT_EQ(txt(e, 17)->text(), QStringLiteral("0"));

    e.SaveCerere();
    EXPECT_EQ(e.result(), QDialog::Accepted);
    EXPECT_EQ(randuri(QStringLiteral("Cereri"), QStringLiteral("Cuantum, NrOreTeoretic, NrOreLucrate, DePlata")),
              QStringList{QStringLiteral("0|0|15|0")});
}

TEST_F(frmAddCerereTest, DePlataPesteAjutorEsteIntrebataInainteaCelorlalteIntrebari)
{
    // Typed by the clerk above the aid of 117 (an arrear, say), in network mode.
    EditorMembruDeTest editor;
    setDialoguriCerere({std::ref(editor), {}, {}, {}});
    core::setari().ReteaSetat = 1;
    ASSERT_TRUE(QFile(QDir(folder()).filePath(BlocareRetea::numeFisier())).open(QIODevice::WriteOnly));
    Apelant apelant;
    frmAddCerere e(apelant);
    completeazaCerereNoua(e, editor);
    e.show();
    QApplication::setActiveWindow(&e);
    txt(e, 17)->clear();
    QTest::keyClicks(txt(e, 17), QStringLiteral("118"));
    const QString intrebare =
        QStringLiteral("Suma de plata (118 lei) este mai mare decat cuantumul ajutorului (117 lei). Salvati totusi?");
    {
        ScriptedPrompts p;
        p.expectMessage(intrebare, ui::Answer::No);
        e.SaveCerere();
    }
    EXPECT_EQ(numar(QStringLiteral("Cereri")), 0);
    EXPECT_NE(e.result(), QDialog::Accepted);
    EXPECT_FALSE(apelant.esteOk.has_value());
    EXPECT_EQ(QApplication::focusWidget(), txt(e, 17));
    EXPECT_EQ(txt(e, 17)->text(), QStringLiteral("118"));
    EXPECT_EQ(BlocareRetea(folder()).stare(), BlocareRetea::Stare::Luata);  // the lock was not kept
    {
        ScriptedPrompts p;
        p.expectMessage(intrebare, ui::Answer::Yes);
        p.expectMessage(QStringLiteral("Salvati?"), ui::Answer::Yes);
        e.SaveCerere();
    }
    EXPECT_EQ(e.result(), QDialog::Accepted);
    EXPECT_EQ(randuri(QStringLiteral("Cereri"), QStringLiteral("Cuantum, DePlata")), QStringList{QStringLiteral("1170000|1180000")});
    core::setari().ReteaSetat = 0;

    // Kept from a stored application whose aid under today's levels is 0: a change of its
    // telephone number is saved with the amount as shown.
    CerereEditata stocata;
    stocata.MatMembrii = {membru("Ionescu", "1690101123459", 1, 7, true)};
    DateFormular df = formularValid("18", "106");
    df.VenitTotal = QStringLiteral("500");
    df.NrLucratori = QStringLiteral("1");
    df.NrOreLucrate = QStringLiteral("15");
    df.DePlata = QStringLiteral("58");
    const CheiCerere chei = ScrieCerere(baza(), 1, {}, df, stocata, {});
    auto apelant2 = apelantModificare(baza(), chei.CerereID);
    frmAddCerere deschisa(*apelant2);
    ASSERT_EQ(txt(deschisa, 17)->text(), QStringLiteral("58"));
    txt(deschisa, 7)->setText(QStringLiteral("0265111111"));
    {
        ScriptedPrompts p;
        p.expectMessage(QStringLiteral("Suma de plata (58 lei) este mai mare decat cuantumul ajutorului (0 lei). "
                                       "Salvati totusi?"),
                        ui::Answer::Yes);
        deschisa.SaveCerere();
    }
    EXPECT_EQ(deschisa.result(), QDialog::Accepted);
    EXPECT_EQ(randuri(QStringLiteral("Cereri"), QStringLiteral("DePlata"), QStringLiteral("CerereID")).last(),
              QStringLiteral("580000"));
    EXPECT_EQ(baza().scalar(QStringLiteral("SELECT Telefon FROM Familii WHERE FamilieID = ?"), {chei.FamilieID}).toString(),
              QStringLiteral("0265111111"));
}

// The name of the control that has the focus (an inner box of a combo or date picker counts
// as its control).
QString numeFocus()
{
    for (QWidget* w = QApplication::focusWidget(); w; w = w->parentWidget())
        if (!w->objectName().isEmpty() && !w->objectName().startsWith(QStringLiteral("qt_")))
            return w->objectName();
    return {};
}

TEST_F(frmAddCerereTest, OSumaPreaMareEsteRefuzataDeVenituriSiDeEditorFaraSaSeScrieCeva)
{
    CerereEditata stocata;
    stocata.MatMembrii = {membru("Ionescu", "1780305123453", 1, 3, true)};
    stocata.MatVenituri[0] = db::Currency::fromUnits(79);
    DateFormular df = formularValid("17", "5");
    df.VenitTotal = QStringLiteral("79");
    df.NrLucratori = QStringLiteral("1");
    df.NrOreLucrate = QStringLiteral("10");
    df.DePlata = QStringLiteral("20");
    ScrieCerere(baza(), 1, {}, df, stocata, {});
    const QStringList stocat = toateTabelele();

    // The incomes dialog: an amount one past the end is refused at OK, the cursor on its cell.
    setDialoguriCerere({{}, [](frmAddCerere& e) {
                            frmAddVenituri d(e.Adaug, e.cerere(), &e);
                            auto* g = d.findChild<grid::EntryGrid*>(QStringLiteral("Grid"));
                            ASSERT_NE(g, nullptr);
                            g->setText(2, ColoanaVenit::Suma, QStringLiteral("922337203685477.5808"));
                            {
                                ScriptedPrompts p;
                                p.expectMessage(mesajSumaPreaMare());
                                d.findChild<QPushButton*>(QStringLiteral("cmdOK"))->click();
                            }
                            EXPECT_NE(d.result(), QDialog::Accepted);
                            EXPECT_EQ(g->currentRowIndex(), 2);
                            EXPECT_EQ(g->currentColIndex(), ColoanaVenit::Suma);
                            d.findChild<QPushButton*>(QStringLiteral("cmdCancel"))->click();
                        },
                        {}, {}});
    auto apelant = apelantModificare(baza(), 1);
    frmAddCerere e(*apelant);
    e.show();
    QApplication::setActiveWindow(&e);
    e.cmdVenit_Click();
    EXPECT_EQ(e.cerere().MatVenituri[1], db::Currency());
    EXPECT_EQ(txt(e, 12)->text(), QStringLiteral("79"));

    // The editor: one past the end, far past it, in the amount to pay and in the hours worked.
    const struct {
        int caseta;
        QString text;
    } refuzate[] = {
        {17, QStringLiteral("922337203685477.5808")},
        {17, QStringLiteral("-922337203685477.5809")},
        {17, QString(20, u'9')},
        {18, QString(40, u'9')},
    };
    for (const auto& r : refuzate) {
        SCOPED_TRACE(r.text.toStdString());
        const QString ore = txt(e, 18)->text();
        const QString dePlata = txt(e, 17)->text();
        txt(e, r.caseta)->clear();
        QTest::keyClicks(txt(e, r.caseta), r.text);
        EXPECT_EQ(txt(e, r.caseta)->text(), r.text);  // typed whole, without a message at every key
        salvareRefuzata(e, *apelant, mesajSumaPreaMare());
        EXPECT_EQ(QApplication::focusWidget(), txt(e, r.caseta));
        EXPECT_EQ(txt(e, r.caseta)->text(), r.text);  // the clerk's entry stays, to be mended
        txt(e, 18)->setText(ore);
        txt(e, 17)->setText(dePlata);
    }
    e.cmdCancel_Click();

    // Opened again from the database: what was stored, and nothing else.
    EXPECT_EQ(toateTabelele(), stocat);
    auto redeschis = apelantModificare(baza(), 1);
    frmAddCerere f(*redeschis);
    EXPECT_EQ(txt(f, 17)->text(), QStringLiteral("20"));
    EXPECT_EQ(txt(f, 18)->text(), QStringLiteral("10"));
    EXPECT_EQ(txt(f, 12)->text(), QStringLiteral("79"));
    EXPECT_EQ(f.cerere().MatVenituri[0], db::Currency::fromUnits(79));
    EXPECT_EQ(f.cerere().MatVenituri[1], db::Currency());

    // The amounts at the ends of the range are taken as typed.
    txt(f, 17)->setText(QStringLiteral("922337203685477.5807"));
    {
        ScriptedPrompts p;
        p.expectMessage(QStringLiteral("Suma de plata (922337203685477.5807 lei) este mai mare decat cuantumul "
                                       "ajutorului"),
                        ui::Answer::Yes);
        f.SaveCerere();
    }
    EXPECT_EQ(f.result(), QDialog::Accepted);
    EXPECT_EQ(randuri(QStringLiteral("Cereri"), QStringLiteral("DePlata")), QStringList{QStringLiteral("9223372036854775807")});
}

TEST_F(frmAddCerereTest, OSumaCareTreceDeDomeniuOpresteCalcululAjutoruluiCuMesaj)
{
    // Incomes that each fit, whose total does not: told, and the total and the aid stay as shown.
    EditorMembruDeTest editor;
    setDialoguriCerere({std::ref(editor), [](frmAddCerere& d) {
                            d.cerere().MatVenituri[0] = db::Currency::fromUnits(500000000000000);
                            d.cerere().MatVenituri[5] = db::Currency::fromUnits(500000000000000);
                        },
                        {}, {}});
    Apelant apelant;
    frmAddCerere e(apelant);
    completeazaCerereNoua(e, editor);
    ASSERT_EQ(txt(e, 14)->text(), QStringLiteral("117"));
    {
        ScriptedPrompts p;
        p.expectMessage(mesajSumaPreaMare());
        e.cmdVenit_Click();
    }
    EXPECT_EQ(txt(e, 12)->text(), QStringLiteral("79"));
    EXPECT_EQ(txt(e, 14)->text(), QStringLiteral("117"));
    EXPECT_EQ(txt(e, 17)->text(), QStringLiteral("113"));
    e.cmdCancel_Click();

    // A guaranteed minimum income for one person near the end of the range and an employed
    // member: the aid with its 15 % passes the range, and the save stops with nothing written.
    CerereEditata stocata;
    stocata.MatMembrii = {membru("Ionescu", "1780305123453", 1, 1, false)};
    DateFormular df = formularValid("17", "5");
    df.VenitTotal = QStringLiteral("0");
    df.DePlata = QStringLiteral("20");
    ScrieCerere(baza(), 1, {}, df, stocata, {});
    baza().execute(QStringLiteral("UPDATE Barem SET Barem = ? WHERE NrPers = 1"),
                   {db::Currency::fromUnits(900000000000000).toVariant()});
    auto apelant2 = apelantModificare(baza(), 1);
    frmAddCerere stocataDeschisa(*apelant2);
    salvareRefuzata(stocataDeschisa, *apelant2, mesajSumaPreaMare());
    EXPECT_EQ(randuri(QStringLiteral("Cereri"), QStringLiteral("Cuantum, DePlata")), QStringList{QStringLiteral("0|200000")});
}

// "Nr ore lucrate" past the range with a worker in the family: a member added (Alt+A leaves the
// cursor in the box) or removed, and keys typed into "Total venituri", recompute what they can
// without a message; the amount to pay waits for the hours. The box is told of once when the
// clerk leaves it (Tab, or a click on OK), with the cursor back in it, and once at OK.
TEST_F(frmAddCerereTest, OValoarePesteDomeniuEsteSpusaOSinguraDataPentruCasetaEi)
{
    EditorMembruDeTest editor;
    setDialoguriCerere({std::ref(editor), {}, {}, {}});
    Apelant apelant;
    frmAddCerere e(apelant);
    completeazaCerereNoua(e, editor);  // the titular works; 79 lei, 29 hours
    e.show();
    QApplication::setActiveWindow(&e);
    QLineEdit* ore = txt(e, 18);
    QLineEdit* venit = txt(e, 12);
    const QString multeOre(20, u'9');
    QString dePlata;
    {
        ScriptedPrompts p;
        ore->setFocus(Qt::TabFocusReason);
        ore->selectAll();
        QTest::keyClicks(ore, multeOre);
        dePlata = txt(e, 17)->text();  // as the last number that fitted left it
        editor.deAdaugat = {membru("Popescu", "5100620123476", 3, 8, false)};
        e.cmdAdd_Click();
        ASSERT_EQ(lvw(e)->topLevelItemCount(), 3);
        lvw(e)->setCurrentItem(lvw(e)->topLevelItem(2));
        p.expectMessage(QStringLiteral("Sigur doriti sa eliminati datele persoanei"), ui::Answer::Yes);
        e.cmdDelete_Click();
        ASSERT_EQ(lvw(e)->topLevelItemCount(), 2);
        const QString ajutor = txt(e, 14)->text();
        venit->setFocus(Qt::MouseFocusReason);
        QApplication::processEvents();
        venit->selectAll();
        QTest::keyClicks(venit, QStringLiteral("150"));
        QApplication::processEvents();
        EXPECT_EQ(venit->text(), QStringLiteral("150"));
        EXPECT_NE(txt(e, 14)->text(), ajutor);       // the aid follows the income
        EXPECT_EQ(txt(e, 17)->text(), dePlata);      // the amount to pay waits for the hours
        ore->setFocus(Qt::TabFocusReason);
        QApplication::processEvents();
    }
    EXPECT_EQ(ore->text(), multeOre);

    const QStringList inainte = toateTabelele();
    auto odata = [&](const char* cum, const std::function<void()>& fa) {
        SCOPED_TRACE(cum);
        {
            ScriptedPrompts p;
            p.expectMessage(mesajSumaPreaMare());
            fa();
            QApplication::processEvents();
        }
        EXPECT_EQ(numeFocus(), QStringLiteral("txtCerere_18"));
        EXPECT_EQ(ore->text(), multeOre);
    };
    odata("Tab", [&] { QTest::keyClick(ore, Qt::Key_Tab); });
    odata("a click on OK", [&] { QTest::mouseClick(buton(e, "cmdOK"), Qt::LeftButton); });
    odata("OK by its shortcut", [&] { e.SaveCerere(); });
    EXPECT_EQ(toateTabelele(), inainte);
    EXPECT_TRUE(e.isVisible());
    EXPECT_FALSE(apelant.esteOk.has_value());

    // Mended, the amount to pay follows the hours again and OK saves.
    ore->selectAll();
    QTest::keyClicks(ore, QStringLiteral("29"));
    EXPECT_NE(txt(e, 17)->text(), dePlata);
    {
        ScriptedPrompts p;
        e.SaveCerere();
    }
    EXPECT_EQ(e.result(), QDialog::Accepted);
}

// A number below zero in "Total venituri", "Nr ore lucrate" or "De plata" cannot be meant (an
// income, hours worked, an amount to pay): OK refuses it with a message naming the box, the
// cursor on it, nothing written; once mended, OK saves. The same for such a number stored earlier.
TEST_F(frmAddCerereTest, UnNumarNegativInSumeSauOreEsteRefuzatLaOKFaraSaSeScrieCeva)
{
    EditorMembruDeTest editor;
    setDialoguriCerere({std::ref(editor), {}, {}, {}});
    Apelant apelant;
    frmAddCerere e(apelant);
    completeazaCerereNoua(e, editor);
    e.show();
    QApplication::setActiveWindow(&e);
    const struct {
        int caseta;
        const char* text;
        const char* eticheta;
    } negative[] = {
        {12, "-9999", "Total venituri"},
        {17, "-922337203685477.5808", "De plata"},
        {17, "-0.0001", "De plata"},
        {18, "-5", "Nr ore lucrate"},
    };
    for (const auto& n : negative) {
        SCOPED_TRACE(n.text);
        QLineEdit* caseta = txt(e, n.caseta);
        const QString inainte = caseta->text();
        caseta->setFocus(Qt::TabFocusReason);
        caseta->selectAll();
        QTest::keyClicks(caseta, QString::fromLatin1(n.text));
        ASSERT_EQ(caseta->text(), QString::fromLatin1(n.text));
        QWidget* alta = txt(e, 0);
        alta->setFocus(Qt::TabFocusReason);  // the cursor elsewhere: OK brings it back
        salvareRefuzata(e, apelant, mesajValoareNegativa(QString::fromLatin1(n.eticheta)));
        EXPECT_EQ(QApplication::focusWidget(), caseta);
        EXPECT_EQ(caseta->text(), QString::fromLatin1(n.text));  // the clerk's entry stays, to be mended
        caseta->setText(inainte);
    }
    e.SaveCerere();
    EXPECT_EQ(e.result(), QDialog::Accepted);
    EXPECT_EQ(randuri(QStringLiteral("Cereri"), QStringLiteral("VenitTotal, NrOreLucrate, DePlata")),
              QStringList{QStringLiteral("790000|29|1130000")});

    // An application stored with a total income below zero, as a wrapped total was stored.
    CerereEditata stocata;
    stocata.MatMembrii = {membru("Ionescu", "1780305123453", 1, 1, false)};
    DateFormular df = formularValid("18", "6");
    df.VenitTotal = QStringLiteral("-900000000000000");
    const CheiCerere chei = ScrieCerere(baza(), 1, {}, df, stocata, {});
    auto apelant2 = apelantModificare(baza(), chei.CerereID);
    frmAddCerere stocataDeschisa(*apelant2);
    ASSERT_EQ(txt(stocataDeschisa, 12)->text(), QStringLiteral("-900000000000000"));
    salvareRefuzata(stocataDeschisa, *apelant2, mesajValoareNegativa(QStringLiteral("Total venituri")));
}

// Walks the window with the keyboard from its first field, Enter in the fields and Tab on the
// buttons (Enter would press them), and lists the controls in the order they got the focus.
QStringList ordineaTastaturii(QWidget& fereastra, QWidget* primul, int pasi)
{
    fereastra.show();
    fereastra.activateWindow();
    QApplication::processEvents();
    primul->setFocus(Qt::TabFocusReason);
    QApplication::sendPostedEvents();
    QStringList ordine{numeFocus()};
    for (int i = 1; i < pasi; ++i) {
        QWidget* w = QApplication::focusWidget();
        QTest::keyClick(w, qobject_cast<QPushButton*>(w) ? Qt::Key_Tab : Qt::Key_Return);
        QApplication::sendPostedEvents();
        ordine << numeFocus();
    }
    return ordine;
}

// The four computed figures (Venit/membru, Nr membrii, Cuantum:, Nr Lucratori) are in the walk in
// their place on the screen: they take the focus, with its colour and their text selected, but
// no typing.
TEST_F(frmAddCerereTest, TastaturaUrmeazaEcranulSiCifreleCalculateIauFocusulFaraTastare)
{
    EditorMembruDeTest editor;
    setDialoguriCerere({std::ref(editor), {}, {}, {}});
    Apelant apelant;
    frmAddCerere e(apelant);
    completeazaCerereNoua(e, editor);
    cbo(e, 2)->setCurrentCode(2);  // the bank boxes shown
    const QStringList asteptat = {
        "txtCerere_0",  "txtCerere_1",  "dtpData_0",    "cboCerere_0", "txtCerere_2", "txtCerere_19", "txtCerere_3",
        "txtCerere_4",  "txtCerere_5",  "txtCerere_6",  "txtCerere_7", "txtCerere_8", "cboCerere_1",  "cboCerere_2",
        "txtCerere_9",  "txtCerere_10", "txtCerere_11", "txtCerere_12", "txtCerere_13", "txtCerere_15", "txtCerere_14",
        "txtCerere_16", "txtCerere_18", "txtCerere_17", "cboCerere_4",
        "dtpData_1",    "cboCerere_5",  "lvw",          "cmdAdd",      "cmdEdit",     "cmdDelete",    "cmdVenit",
        "cmdBife",      "cmdLocuinta",  "cmdOK",        "cmdCancel",   "txtCerere_0"};
    // Enter in the member list modifies a member; the walk goes on from the buttons.
    QStringList ordine = ordineaTastaturii(e, txt(e, 0), 28);
    gaseste<QPushButton>(e, QStringLiteral("cmdAdd"))->setFocus(Qt::TabFocusReason);
    QStringList rest;
    for (int i = 0; i < 9; ++i) {
        rest << numeFocus();
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    }
    EXPECT_EQ((ordine + rest).join(u' ').toStdString(), asteptat.join(u' ').toStdString());
    EXPECT_EQ(lvw(e)->topLevelItemCount(), 2);  // no button was pressed on the way

    for (int i : {Caseta::VenitMembru, Caseta::Cuantum, Caseta::NrMembrii, Caseta::NrLucratori}) {
        QLineEdit* caseta = txt(e, i);
        const QString inainte = caseta->text();
        ASSERT_FALSE(inainte.isEmpty()) << i;
        caseta->setFocus(Qt::TabFocusReason);
        QApplication::sendPostedEvents();
        ASSERT_EQ(QApplication::focusWidget(), caseta) << i;
        EXPECT_EQ(caseta->palette().color(QPalette::Base), QColor(192, 255, 255)) << i;
        EXPECT_EQ(caseta->selectedText(), inainte) << i;
        QTest::keyClicks(caseta, QStringLiteral("7,5"));
        QTest::keyClick(caseta, Qt::Key_Backspace);
        QTest::keyClick(caseta, Qt::Key_Delete);
        EXPECT_EQ(caseta->text(), inainte) << i;
    }
}

TEST_F(frmAddCerereTest, VirgulaTastataIntraCaPunctSiOreleInPlusNuPlatescMaiMult)
{
    EditorMembruDeTest editor;
    setDialoguriCerere({std::ref(editor), {}, {}, {}});
    Apelant apelant;
    frmAddCerere e(apelant);
    completeazaCerereNoua(e, editor);
    txt(e, 12)->clear();
    QTest::keyClicks(txt(e, 12), QStringLiteral("55,5"));
    EXPECT_EQ(txt(e, 12)->text(), QStringLiteral("55.5"));
    EXPECT_EQ(txt(e, 13)->text(), QStringLiteral("27.75"));  // 55.5 over two members

    // 2 persons: 181 - 55.5 = 125.5, +15 % = 144.325; computed hours 170 x 144.325 / 670 = 36.6.
    ASSERT_EQ(txt(e, 14)->text(), QStringLiteral("144"));
    ASSERT_EQ(gaseste<QLabel>(e, QStringLiteral("lblNrOre"))->text(), QStringLiteral("37"));
    const auto oreLucrate = [&](const QString& ore) {
        txt(e, 18)->clear();
        QTest::keyClicks(txt(e, 18), ore);
        return txt(e, 17)->text();
    };
    EXPECT_EQ(oreLucrate(QStringLiteral("100")), QStringLiteral("144"));  // the aid, not 390
    EXPECT_EQ(oreLucrate(QStringLiteral("37")), QStringLiteral("144"));
    EXPECT_EQ(oreLucrate(QStringLiteral("18,5")), QStringLiteral("72"));  // half the hours, half the aid
    e.Calcule();  // the member list's recomputation caps the hours the same way
    txt(e, 18)->setText(QStringLiteral("100"));
    e.Calcule();
    EXPECT_EQ(txt(e, 17)->text(), QStringLiteral("144"));
}

// The editor's OK keeps its caption "OK" without an access mark, yet Alt+O presses it, as its
// tool tip says: what is typed is taken as for a click (the street left gets its initial
// capital). Alt with a letter that no command takes types nothing and saves nothing.
TEST_F(frmAddCerereTest, AltOSalveazaCaUnClicSiAltCuAltaLiteraNuScrieNimic)
{
    EditorMembruDeTest editor;
    setDialoguriCerere({std::ref(editor), {}, {}, {}});
    Apelant apelant;
    frmAddCerere e(apelant);
    completeazaCerereNoua(e, editor);
    e.show();
    e.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&e));
    EXPECT_EQ(buton(e, "cmdOK")->text(), QStringLiteral("OK"));
    QLineEdit* telefon = txt(e, 7);
    telefon->setFocus(Qt::TabFocusReason);
    QCoreApplication::processEvents();
    QTest::keyClicks(telefon, QStringLiteral("0740123456"));
    QTest::keyClick(telefon, Qt::Key_X, Qt::AltModifier);
    QCoreApplication::processEvents();
    EXPECT_EQ(telefon->text().toStdString(), "0740123456");
    EXPECT_TRUE(e.isVisible());
    EXPECT_FALSE(apelant.esteOk.has_value());
    EXPECT_EQ(numar(QStringLiteral("Familii")), 0);

    ui::CodeCombo* strada = cbo(e, 0);
    strada->setFocus(Qt::TabFocusReason);
    QCoreApplication::processEvents();
    strada->lineEdit()->selectAll();
    QTest::keyClicks(strada->lineEdit(), QStringLiteral("strada morii"));
    testing_support::pressCommand({buton(e, "cmdOK"), QKeySequence(Qt::ALT | Qt::Key_O), {}});
    EXPECT_EQ(apelant.esteOk, std::optional<bool>(true));
    EXPECT_EQ(e.result(), QDialog::Accepted);
    EXPECT_EQ(randuri(QStringLiteral("Familii"), QStringLiteral("Telefon, Strada")).join(u';').toStdString(),
              "0740123456|Strada morii");
}

// Renders the editor with a filled-in application to a PNG for a look by eye (run with
// --gtest_also_run_disabled_tests; the image goes to $TMPDIR/tarvolin-dialogs).
TEST_F(frmAddCerereTest, DISABLED_Screenshot)
{
    EditorMembruDeTest editor;
    setDialoguriCerere({std::ref(editor), {}, {}, {}});
    Apelant apelant;
    frmAddCerere e(apelant);
    completeazaCerereNoua(e, editor);
    e.show();
    QCoreApplication::processEvents();
    const QString dir = QDir::temp().filePath(QStringLiteral("tarvolin-dialogs"));
    QDir().mkpath(dir);
    EXPECT_TRUE(e.grab().save(QDir(dir).filePath(QStringLiteral("frmAddCerere.png"))));
}
