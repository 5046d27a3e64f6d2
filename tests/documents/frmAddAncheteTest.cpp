// The inquiry editor through its controls: the lists, the checks with their messages and focus,
// a new inquiry with the next identifier and an existing one rewritten.
#include "DocumentsFixture.h"

#include "documents/frmAddAnchete.h"
#include "platform/db/Query.h"
#include "platform/db/RecordSet.h"
#include "platform/ui/CodeCombo.h"
#include "platform/ui/NullableDateEdit.h"

#include <QApplication>
#include <QDir>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

using namespace documents;
using namespace doctest;
using testing_support::ScriptedPrompts;

namespace {

// Two families, each with an application (numbers 11 and 12); every test edits the inquiry of
// application 1.
class AnchetaTest : public DocumentsTest {
protected:
    void SetUp() override
    {
        DocumentsTest::SetUp();
        for (int id : {1, 2}) {
            adaugaFamilie(id, QStringLiteral("Lunca"), {}, {});
            adaugaCerere(id, {{QStringLiteral("NrCerere"), 10 + id}});
        }
        // The record set stays in the fixture so that it lasts as long as every dialog built from
        // it within a test.
        recCereri = std::make_unique<db::RecordSet>(baza(), QStringLiteral("SELECT * FROM Cereri WHERE CerereID = ?"),
                                                    QVariantList{1});
    }

    // Fills what the checks ask for.
    static void completeaza(frmAddAnchete& d)
    {
        // The leading and trailing spaces let the save tests show that the author is stored
        // trimmed.
        d.txtCerere[18]->setText(QStringLiteral("  Ionescu Maria "));
        // Housing type 3, legal regime 1 and heating 2 fill the three lists that the checks
        // require after the author.
        d.cboCerere[0]->setCurrentCode(3);
        d.cboCerere[1]->setCurrentCode(1);
        d.cboCerere[2]->setCurrentCode(2);
    }

    // Reads the given columns of the first inquiry of application 1 and returns them in order; the
    // list is empty when that application has no inquiry.
    QVariantList rand(const QString& coloane)
    {
        db::Query q(baza(), QStringLiteral("SELECT ") + coloane + QStringLiteral(" FROM Anchete WHERE CerereID = 1"));
        q.exec();
        QVariantList r;
        if (q.next())
            for (int i = 0; i < q.columnCount(); ++i)
                r << q.value(i);
        return r;
    }
    // Counts every inquiry, so a test can show that nothing was written.
    int numar() { return baza().scalar(QStringLiteral("SELECT COUNT(*) FROM Anchete")).toInt(); }

    std::unique_ptr<db::RecordSet> recCereri;
};

TEST_F(AnchetaTest, OpensEmptyWithTheSixListsAndTheLimits)
{
    frmAddAnchete d(*recCereri);
    // List k is filled from the DateGen rows of Tip k+4, so list 0 comes from Tip 4; each list
    // must have rows and must open with nothing chosen.
    for (int k = 0; k < NumarListeAncheta; ++k) {
        const int randuri = baza().scalar(QStringLiteral("SELECT COUNT(*) FROM DateGen WHERE Tip = ?"), {k + 4}).toInt();
        EXPECT_GT(randuri, 0) << k;
        EXPECT_EQ(d.cboCerere[k]->count(), randuri) << k;
        EXPECT_TRUE(d.cboCerere[k]->currentText().isEmpty()) << k;
    }
    EXPECT_EQ(d.cboCerere[0]->itemText(0), QStringLiteral("casa cu curte"));  // lower case
    for (QLineEdit* box : d.txtCerere)
        EXPECT_TRUE(box->text().isEmpty());
    // The text boxes cap their input, for example 2 characters for the room count and 50 for the
    // author.
    EXPECT_EQ(d.txtCerere[0]->maxLength(), 2);
    EXPECT_EQ(d.txtCerere[1]->maxLength(), 5);
    EXPECT_EQ(d.txtCerere[2]->maxLength(), 255);
    EXPECT_EQ(d.txtCerere[12]->maxLength(), 7);
    EXPECT_EQ(d.txtCerere[18]->maxLength(), 50);
    EXPECT_EQ(d.findChild<QLabel*>(QStringLiteral("lblTitlu"))->text(), QStringLiteral("Adaugare Ancheta"));
}

TEST_F(AnchetaTest, ChecksInOrderWithTheFocusOnTheField)
{
    frmAddAnchete d(*recCereri);
    struct Pas {
        std::function<void()> inainte;
        const char* mesaj;
        QWidget* camp;
    };
    // The checks run in this order: author, housing type, legal regime, heating. Each step's
    // lambda fixes the previous failure, so the next click stops at the next check, and a box
    // holding only spaces counts as empty.
    const Pas pasi[] = {
        {[] {}, "Nu puteti salva datele inainte de a introduce Intocmitorul", d.txtCerere[18]},
        {[&] { d.txtCerere[18]->setText(QStringLiteral("   ")); }, "Nu puteti salva datele inainte de a introduce Intocmitorul",
         d.txtCerere[18]},
        {[&] { d.txtCerere[18]->setText(QStringLiteral("Pop")); },
         "Nu puteti salva datele inainte de a introduce Tipul locuintei", d.cboCerere[0]},
        {[&] { d.cboCerere[0]->setCurrentCode(1); }, "Nu puteti salva datele inainte de a introduce Regimul juridic",
         d.cboCerere[1]},
        {[&] { d.cboCerere[1]->setCurrentCode(1); }, "Nu puteti salva datele inainte de a introduce Incalzire locuinta",
         d.cboCerere[2]},
    };
    for (const Pas& pas : pasi) {
        SCOPED_TRACE(pas.mesaj);
        pas.inainte();
        {
            ScriptedPrompts prompts;
            prompts.expectMessage(QLatin1String(pas.mesaj));
            d.cmdOK->click();
        }
        // After each failed check the focus rests on the field that the message names.
        EXPECT_EQ(d.focusWidget(), pas.camp);
        EXPECT_NE(d.result(), QDialog::Accepted);
    }
    // None of the failed clicks wrote a row.
    EXPECT_EQ(numar(), 0);
}

TEST_F(AnchetaTest, NewInquiryTakesTheNextIdAndEveryColumn)
{
    // The new identifier is one more than the largest stored one: 1 in an empty table, and 8 after
    // a row with identifier 7, even though that row belongs to application 2.
    for (int cazul : {0, 1}) {
        SCOPED_TRACE(cazul == 0 ? "empty table" : "after the largest identifier");
        baza().execute(QStringLiteral("DELETE FROM Anchete"));
        if (cazul == 1)
            baza().execute(QStringLiteral("INSERT INTO Anchete (AnchetaID, CerereID, Intocmitor) VALUES (7, 2, 'X')"));
        frmAddAnchete d(*recCereri);
        // A new inquiry opens dated 14 March 2008; the test then sets the date to 28 February to
        // show that the chosen date is the one saved.
        EXPECT_EQ(d.dtpData[0]->date(), QDate(2008, 3, 14));
        completeaza(d);
        d.dtpData[0]->setDate(QDate(2008, 2, 28));
        d.txtCerere[0]->setText(QStringLiteral("3"));
        d.txtCerere[1]->setText(QStringLiteral("12.5"));
        d.txtCerere[2]->setText(QStringLiteral(" televizor "));
        d.txtCerere[7]->setText(QStringLiteral("arabil"));
        d.txtCerere[10]->setText(QStringLiteral("1500"));
        d.cboCerere[4]->setCurrentCode(2);
        d.cboCerere[5]->setCurrentCode(1);
        // A box of spaces is stored as no text, like the boxes left empty.
        d.txtCerere[17]->setText(QStringLiteral("   "));
        d.cmdOK->click();
        EXPECT_EQ(d.result(), QDialog::Accepted);
        const QVariantList r = rand(QStringLiteral(
            "AnchetaID, Intocmitor, DataAncheta, TipLocuinta, RegimJuridic, Incalzire, NrCamere, SuprUtila, Bunuri, "
            "Teren1, Supr1, Supr2, TipDetinere, Optiune, TipLocuire, Neacordare, Igiena"));
        ASSERT_EQ(r.size(), 17);
        EXPECT_EQ(r[0].toInt(), cazul == 0 ? 1 : 8);
        EXPECT_EQ(r[1].toString(), QStringLiteral("Ionescu Maria"));
        EXPECT_EQ(r[2].toDate(), QDate(2008, 2, 28));
        EXPECT_EQ(r[3].toInt(), 3);
        EXPECT_EQ(r[4].toInt(), 1);
        EXPECT_EQ(r[5].toInt(), 2);
        // The text "3" is stored as NrCamere, "12.5" as SuprUtila, and " televizor " is trimmed to
        // "televizor".
        EXPECT_DOUBLE_EQ(r[6].toDouble(), 3);
        EXPECT_DOUBLE_EQ(r[7].toDouble(), 12.5);
        EXPECT_EQ(r[8].toString(), QStringLiteral("televizor"));
        EXPECT_EQ(r[9].toString(), QStringLiteral("arabil"));
        EXPECT_DOUBLE_EQ(r[10].toDouble(), 1500);
        EXPECT_DOUBLE_EQ(r[11].toDouble(), 0);  // left empty
        EXPECT_EQ(r[12].toInt(), 2);            // TipDetinere from cboCerere(4)
        EXPECT_EQ(r[13].toInt(), 1);            // Optiune from cboCerere(5)
        EXPECT_EQ(r[14].toInt(), 0);            // no choice
        EXPECT_EQ(r[15].toString(), QString());
        EXPECT_EQ(r[16].toString(), QString());
    }
}

TEST_F(AnchetaTest, ExistingInquiryOpensWithItsDataAndIsRewrittenInPlace)
{
    // Application 1 already has inquiry 5, with a legal regime and heating of 0 and an Aspecte
    // text.
    baza().execute(QStringLiteral(
        "INSERT INTO Anchete (AnchetaID, CerereID, Intocmitor, DataAncheta, TipLocuinta, RegimJuridic, Incalzire, "
        "NrCamere, SuprUtila, Supr3, TipDetinere, Optiune, Aspecte) "
        "VALUES (5, 1, 'Pop Ana', '2008-01-10', 2, 0, 0, 2, 40.25, 0, 0, 2, 'curat')"));
    frmAddAnchete d(*recCereri);
    EXPECT_EQ(d.txtCerere[18]->text(), QStringLiteral("Pop Ana"));
    EXPECT_EQ(d.dtpData[0]->date(), QDate(2008, 1, 10));
    EXPECT_EQ(d.cboCerere[0]->currentCode().toInt(), 2);
    EXPECT_EQ(d.txtCerere[0]->text(), QStringLiteral("2"));
    EXPECT_EQ(d.txtCerere[1]->text(), QStringLiteral("40.25"));
    // A stored Supr3 of 0 opens as the text "0" rather than an empty box.
    EXPECT_EQ(d.txtCerere[12]->text(), QStringLiteral("0"));
    EXPECT_EQ(d.txtCerere[15]->text(), QStringLiteral("curat"));
    EXPECT_EQ(d.cboCerere[5]->currentCode().toInt(), 2);
    // A stored heating of 0 opens empty, so the check asks for it; a stored legal regime of 0
    // is set like any code and, having no entry, shows no text either.
    EXPECT_TRUE(d.cboCerere[2]->currentText().isEmpty());
    // Once the legal regime is chosen, heating is the only missing field, so the click shows its
    // message and saves nothing.
    d.cboCerere[1]->setCurrentCode(2);
    {
        ScriptedPrompts prompts;
        prompts.expectMessage(QStringLiteral("Incalzire locuinta"));
        d.cmdOK->click();
    }
    // This click passes the checks: heating is set, Aspecte is cleared and SuprUtila changes from
    // 40.25 to 41.
    d.cboCerere[2]->setCurrentCode(1);
    d.txtCerere[15]->setText(QString());
    d.txtCerere[1]->setText(QStringLiteral("41"));
    d.cmdOK->click();
    EXPECT_EQ(d.result(), QDialog::Accepted);
    // The save rewrites inquiry 5 in place; no second row is added and the identifier stays 5.
    EXPECT_EQ(numar(), 1);
    const QVariantList r = rand(QStringLiteral("AnchetaID, SuprUtila, Incalzire, RegimJuridic, Aspecte, NrCamere"));
    ASSERT_EQ(r.size(), 6);
    EXPECT_EQ(r[0].toInt(), 5);
    EXPECT_DOUBLE_EQ(r[1].toDouble(), 41);
    EXPECT_EQ(r[2].toInt(), 1);
    EXPECT_EQ(r[3].toInt(), 2);
    // The cleared Aspecte is stored empty, and the untouched NrCamere keeps its stored 2.
    EXPECT_EQ(r[4].toString(), QString());
    EXPECT_DOUBLE_EQ(r[5].toDouble(), 2);
}

TEST_F(AnchetaTest, RenuntWritesNothing)
{
    frmAddAnchete d(*recCereri);
    completeaza(d);
    // Cancelling after every required field is filled still writes no inquiry.
    d.cmdCancel->click();
    EXPECT_EQ(d.result(), QDialog::Rejected);
    EXPECT_EQ(numar(), 0);
}

TEST_F(AnchetaTest, Screenshot)
{
    const QString folder = qEnvironmentVariable("TARVOLIN_SHOT_DIR");
    // The test runs only when a screenshot folder is given.
    if (folder.isEmpty())
        GTEST_SKIP() << "TARVOLIN_SHOT_DIR not set";
    frmAddAnchete d(*recCereri);
    completeaza(d);
    d.txtCerere[0]->setText(QStringLiteral("2"));
    d.txtCerere[1]->setText(QStringLiteral("48.5"));
    d.txtCerere[2]->setText(QStringLiteral("televizor, frigider"));
    d.txtCerere[7]->setText(QStringLiteral("arabil"));
    d.txtCerere[10]->setText(QStringLiteral("2500"));
    d.cboCerere[5]->setCurrentCode(1);
    d.show();
    d.txtCerere[3]->setFocus();
    // Processing events after show lays out and paints the dialog with its focus before the grab.
    QApplication::processEvents();
    EXPECT_TRUE(d.grab().save(QDir(folder).filePath(QStringLiteral("frmAddAnchete.png"))));
}

}  // namespace
