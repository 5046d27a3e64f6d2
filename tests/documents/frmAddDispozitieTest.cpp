// The decision editor through its controls: what it shows, its checks in order with the focus
// on the faulty field, and the save of a new row and of an existing one.
#include "DocumentsFixture.h"

#include "documents/frmAddDispozitie.h"
#include "platform/db/Query.h"
#include "platform/db/RecordSet.h"
#include "platform/ui/CodeCombo.h"
#include "platform/ui/NullableDateEdit.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

using namespace documents;
using doctest::DocumentsTest;

namespace {

// Members 1 and 2 each have an application: application 1 with amount 2315000 and application 2
// with 1000000. Both share family 1's address.
class EditorTest : public DocumentsTest {
protected:
    void SetUp() override
    {
        DocumentsTest::SetUp();
        adaugaMembru(1, QStringLiteral("Pop"), QStringLiteral("Ion"), QStringLiteral("1800101000000"));
        adaugaMembru(2, QStringLiteral("Pop"), QStringLiteral("Ioana"), QStringLiteral("2800101000000"));
        adaugaFamilie(1, QStringLiteral("Lunca"), QStringLiteral("Morii"), QStringLiteral("7"));
        adaugaCerere(1, {{"NrCerere", 12}, {"MembruID1", 1}, {"Cuantum", 2315000}});
        adaugaCerere(2, {{"NrCerere", 13}, {"MembruID1", 2}, {"Cuantum", 1000000}});
    }

    // Opens the editor on one application, replacing the fixture's record set. It then shows and
    // activates the window and processes events, so focus checks see a real focus widget.
    std::unique_ptr<frmAddDispozitie> deschide(int cerereId)
    {
        rec = std::make_unique<db::RecordSet>(baza(), QStringLiteral("SELECT * FROM Cereri WHERE CerereID = ?"),
                                              QVariantList{cerereId});
        auto f = std::make_unique<frmAddDispozitie>(*rec);
        f->show();
        f->activateWindow();
        QApplication::processEvents();
        return f;
    }

    template <typename T>
    static T* control(QWidget* w, const char* name)
    {
        // Finds a child by object name and records a failure naming it when the child is absent;
        // the null pointer is still returned.
        T* c = w->findChild<T*>(QLatin1String(name));
        EXPECT_NE(c, nullptr) << name;
        return c;
    }

    // Gives each decision row in identifier order as its columns joined by "|", with NULL for null
    // columns, so whole rows compare as strings; for example "8|1|40|NULL|..." is a row that has
    // only a number and an action.
    QStringList randuri()
    {
        QStringList r;
        db::Query::forEach(baza(),
                           QStringLiteral("SELECT DispozitieID, CerereID, NrDisp, DataDisp, DinData, Actiune, Cuantum, "
                                          "BeneficiarID, TipDomiciliu, Motiv, TipPlata, LocPlata, PerioadaPlata "
                                          "FROM Dispozitii ORDER BY DispozitieID"),
                           {}, [&r](db::Query& q) {
                               QStringList c;
                               for (int i = 0; i < q.columnCount(); ++i)
                                   c << (q.isNull(i) ? QStringLiteral("NULL") : q.value(i).toString());
                               r << c.join(u'|');
                           });
        return r;
    }

    std::unique_ptr<db::RecordSet> rec;
};

TEST_F(EditorTest, NewDecisionShowsDefaultsAndSavesWithTheNextId)
{
    auto f = deschide(1);
    EXPECT_EQ(f->windowTitle(), QStringLiteral("Adaugare dispozitii"));
    // The stored amount 2315000 is shown divided by 10000: 231.5 lei.
    EXPECT_EQ(control<QLabel>(f.get(), "lblCuantum")->text(), QStringLiteral("231.5 lei"));
    EXPECT_EQ(control<QLabel>(f.get(), "lblBeneficiar")->text(), QStringLiteral("Pop Ion"));
    EXPECT_EQ(control<QLabel>(f.get(), "lblAdresa")->text(), QStringLiteral("Lunca, Morii, 7"));
    // A new decision defaults to the action "acordare", the domicile "cu domiciliu in", payment
    // code 3 and the date 14 March 2008.
    EXPECT_EQ(control<ui::CodeCombo>(f.get(), "cboDispoz_0")->currentText(), QStringLiteral("acordare"));
    EXPECT_EQ(control<ui::CodeCombo>(f.get(), "cboDispoz_1")->currentText(), QStringLiteral("cu domiciliu in"));
    EXPECT_EQ(control<ui::CodeCombo>(f.get(), "cboDispoz_2")->currentCode().toInt(), 3);
    EXPECT_EQ(control<ui::NullableDateEdit>(f.get(), "dtpDispozitie")->date(), QDate(2008, 3, 14));

    // Only digits and the point go into the number box; then only the number is typed.
    auto* nr = control<QLineEdit>(f.get(), "txtDispoz_0");
    nr->setFocus();
    // The letter and the space are refused, so typing "1a2 " leaves "12".
    QTest::keyClicks(nr, QStringLiteral("1a2 "));
    EXPECT_EQ(nr->text(), QStringLiteral("12"));
    control<QPushButton>(f.get(), "cmdOK")->click();
    EXPECT_EQ(f->result(), QDialog::Accepted);
    // The new row gets identifier 1 and the same date as its decision date and start date. Its
    // amount is 231.5 and its beneficiary is member 1. The motive, place and period are saved as
    // empty text, not NULL.
    EXPECT_EQ(randuri(), QStringList{"1|1|12|2008-03-14|2008-03-14|1|231.5|1|1||3||"});
}

TEST_F(EditorTest, ExistingDecisionIsShownAndItsFirstRowRewritten)
{
    // Application 1 has two rows; the editor loads row 5, the first, and leaves row 8 alone.
    adaugaDispozitie(5, 1, {{"NrDisp", 31}, {"DataDisp", "2008-02-01"}, {"DinData", "2008-02-15"}, {"Actiune", 4},
                            {"Cuantum", 1500000}, {"BeneficiarID", 2}, {"TipDomiciliu", 3}, {"Motiv", "venit"},
                            {"TipPlata", 2}, {"LocPlata", "cont"}, {"PerioadaPlata", "1-5"}});
    adaugaDispozitie(8, 1, {{"NrDisp", 40}, {"Actiune", 1}});  // a later row of the bulk generation
    auto f = deschide(1);
    EXPECT_EQ(control<QLineEdit>(f.get(), "txtDispoz_0")->text(), QStringLiteral("31"));
    EXPECT_EQ(control<ui::NullableDateEdit>(f.get(), "dtpDispoz2")->date(), QDate(2008, 2, 15));
    EXPECT_EQ(control<ui::CodeCombo>(f.get(), "cboDispoz_0")->currentText(), QStringLiteral("suspendare"));
    EXPECT_EQ(control<ui::CodeCombo>(f.get(), "cboDispoz_1")->currentText(), QStringLiteral("care locuieste in"));
    // The stored amount and beneficiary are shown ...
    EXPECT_EQ(control<QLabel>(f.get(), "lblCuantum")->text(), QStringLiteral("150 lei"));
    EXPECT_EQ(control<QLabel>(f.get(), "lblBeneficiar")->text(), QStringLiteral("Pop Ioana"));
    EXPECT_EQ(control<QLineEdit>(f.get(), "txtDispoz_3")->text(), QStringLiteral("1-5"));

    // The braces and the non-ASCII letter must come back unchanged in the saved motive.
    control<QLineEdit>(f.get(), "txtDispoz_1")->setText(QStringLiteral("venit {nou} \u0219i"));
    control<QPushButton>(f.get(), "cmdOK")->click();
    // ... and the save takes the application's current ones; the later row stays as it was.
    EXPECT_EQ(randuri(), (QStringList{"5|1|31|2008-02-01|2008-02-15|4|231.5|1|3|venit {nou} \u0219i|2|cont|1-5",
                                      "8|1|40|NULL|NULL|1|NULL|NULL|NULL|NULL|NULL|NULL|NULL"}));
}

TEST_F(EditorTest, ChecksInOrderWithTheFocusOnTheFaultyField)
{
    // Application 2's row 3 exists so the new identifier has to be 4.
    adaugaDispozitie(3, 2, {{"NrDisp", 1}, {"Actiune", 1}});  // another application's row: the next id is 4
    auto f = deschide(1);
    auto* ok = control<QPushButton>(f.get(), "cmdOK");
    struct Pas {
        const char* name;
        std::function<void()> strica;   // makes this check fail (the earlier ones already pass)
        std::function<void()> repara;
        const char* mesaj;
        const char* camp;
    };
    auto* nr = control<QLineEdit>(f.get(), "txtDispoz_0");
    auto* data1 = control<ui::NullableDateEdit>(f.get(), "dtpDispozitie");
    auto* data2 = control<ui::NullableDateEdit>(f.get(), "dtpDispoz2");
    auto* cbo0 = control<ui::CodeCombo>(f.get(), "cboDispoz_0");
    auto* cbo1 = control<ui::CodeCombo>(f.get(), "cboDispoz_1");
    auto* cbo2 = control<ui::CodeCombo>(f.get(), "cboDispoz_2");
    // The checks run in this order: number, decision date, start date, action, domicile, payment.
    // A typed action or domicile that is not a list entry is refused, and so is a payment list
    // with no choice and no text.
    const Pas pasi[] = {
        {"blank number", [&] { nr->setText(QStringLiteral("   ")); }, [&] { nr->setText(QStringLiteral("7")); },
         "Nu puteti salva datele inainte de a introduce Numarul dispozitiei", "txtDispoz_0"},
        {"no decision date", [&] { data1->clear(); }, [&] { data1->setDate(QDate(2008, 3, 1)); },
         "Nu puteti salva datele inainte de a Data dispozitia", "dtpDispozitie"},
        {"no start date", [&] { data2->clear(); }, [&] { data2->setDate(QDate(2008, 4, 1)); },
         "Nu puteti salva datele inainte de a preciza data de la care se acorda dispozitia", "dtpDispoz2"},
        {"typed action", [&] { cbo0->setEditText(QStringLiteral("acord")); },
         [&] { cbo0->setEditText(QStringLiteral("Respingere")); },
         "Tip Dispozitie incorect. Selectati din lista un tip corect", "cboDispoz_0"},
        {"typed domicile", [&] { cbo1->setEditText(QStringLiteral("xyz")); }, [&] { cbo1->setCurrentCode(2); },
         "Tip Domiciliu incorect. Selectati din lista un tip corect", "cboDispoz_1"},
        {"no payment", [&] { cbo2->setCurrentIndex(-1); cbo2->setEditText({}); }, [&] { cbo2->setCurrentCode(1); },
         "Tip Plata incorect. Selectati din lista un tip corect", "cboDispoz_2"},
    };
    for (const Pas& p : pasi) {
        SCOPED_TRACE(p.name);
        p.strica();
        {
            testing_support::ScriptedPrompts prompts;
            prompts.expectMessage(QLatin1String(p.mesaj));
            ok->click();
        }
        // After each failed check the dialog stays open, the focus is on the faulty field, and
        // only row 3 exists.
        EXPECT_TRUE(f->isVisible());
        EXPECT_EQ(QApplication::focusWidget() ? QApplication::focusWidget()->objectName() : QString(),
                  QLatin1String(p.camp));
        EXPECT_EQ(randuri().size(), 1);
        p.repara();
    }
    ok->click();
    EXPECT_EQ(f->result(), QDialog::Accepted);
    // Once every step is repaired the save succeeds: row 4, number 7, both repaired dates, action
    // 2, domicile 2 and payment 1.
    EXPECT_EQ(randuri().value(1), QStringLiteral("4|1|7|2008-03-01|2008-04-01|2|231.5|1|2||1||"));
}

TEST_F(EditorTest, BulkRowWithEmptyColumnsShowsNoChoiceAndCancelWritesNothing)
{
    // A row like those of the bulk generation, with no domicile, payment or beneficiary.
    adaugaDispozitie(1, 2, {{"NrDisp", 9}, {"DataDisp", "2008-03-01"}, {"DinData", "2008-03-01"}, {"Actiune", 1},
                            {"Cuantum", 1000000}});
    auto f = deschide(2);
    // NULL domicile and payment columns open with no choice, and a NULL beneficiary leaves the
    // label empty.
    EXPECT_TRUE(control<ui::CodeCombo>(f.get(), "cboDispoz_1")->currentCode().isNull());
    EXPECT_TRUE(control<ui::CodeCombo>(f.get(), "cboDispoz_2")->currentCode().isNull());
    EXPECT_EQ(control<QLabel>(f.get(), "lblBeneficiar")->text(), QString());
    control<QLineEdit>(f.get(), "txtDispoz_1")->setText(QStringLiteral("schimbat"));
    control<QPushButton>(f.get(), "cmdCancel")->click();
    EXPECT_EQ(f->result(), QDialog::Rejected);
    // The edited motive is thrown away; the row reads back exactly as inserted, with the 1000000
    // given to the helper reading back as 100.
    EXPECT_EQ(randuri(), QStringList{"1|2|9|2008-03-01|2008-03-01|1|100|NULL|NULL|NULL|NULL|NULL|NULL"});
}

TEST_F(EditorTest, UnreachableDatabaseStopsTheSave)
{
    auto f = deschide(1);
    control<QLineEdit>(f.get(), "txtDispoz_0")->setText(QStringLiteral("5"));
    const QString fisier = QDir(folderBD()).filePath(QStringLiteral("Tarvolin.mdb"));
    // Renaming the database file makes the save fail to reach it; the file is renamed back before
    // the checks that query the database.
    ASSERT_TRUE(QFile::rename(fisier, fisier + QStringLiteral(".mutat")));
    {
        testing_support::ScriptedPrompts p;
        p.expectMessage(QStringLiteral("Baza de date nu a fost gasita. Probabil nu functioneaza reteaua. Verificati!"));
        control<QPushButton>(f.get(), "cmdOK")->click();
    }
    ASSERT_TRUE(QFile::rename(fisier + QStringLiteral(".mutat"), fisier));
    // After the failed save the dialog stays open and no row was written.
    EXPECT_TRUE(f->isVisible());
    EXPECT_TRUE(randuri().isEmpty());
}

// Renders the editor filled in, for a look by eye. Writes PNGs into $TARVOLIN_SHOT_DIR when set.
TEST_F(EditorTest, Screenshot)
{
    const QString folder = qEnvironmentVariable("TARVOLIN_SHOT_DIR");
    if (folder.isEmpty())
        GTEST_SKIP() << "TARVOLIN_SHOT_DIR not set";
    // A fully filled decision for application 1, shown by the first screenshot.
    adaugaDispozitie(1, 1, {{"NrDisp", 31}, {"DataDisp", "2008-03-10"}, {"DinData", "2008-04-01"}, {"Actiune", 1},
                            {"Cuantum", 2315000}, {"BeneficiarID", 1}, {"TipDomiciliu", 1},
                            {"Motiv", "venitul net al familiei sub nivelul venitului minim garantat"},
                            {"TipPlata", 1}, {"LocPlata", "oficiul postal nr. 2 Lunca"}, {"PerioadaPlata", "10-15"}});
    auto f = deschide(1);
    control<QLineEdit>(f.get(), "txtDispoz_1")->setFocus();
    QApplication::processEvents();
    EXPECT_TRUE(f->grab().save(QDir(folder).filePath(QStringLiteral("frmAddDispozitie.png"))));
    // A second editor, on application 2 with no decision, shows a new decision's defaults.
    auto nou = deschide(2);
    EXPECT_TRUE(nou->grab().save(QDir(folder).filePath(QStringLiteral("frmAddDispozitie_nou.png"))));
}

}  // namespace
