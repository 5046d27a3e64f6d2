// The decision-print choice through its controls, the decisions in batch and the bulk
// generation of decision rows.
#include "DocumentsFixture.h"

#include "core/settings/Setari.h"
#include "core/startup/Globals.h"
#include "documents/DispozitiiLot.h"
#include "documents/GenerareDispozitii.h"
#include "documents/Sablon.h"
#include "documents/frmAnexa2.h"
#include "platform/db/Query.h"
#include "platform/ui/CodeCombo.h"
#include "platform/ui/NullableDateEdit.h"

#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QProcess>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpression>
#include <QTemporaryDir>

using namespace documents;
using namespace doctest;
using testing_support::ScriptedPrompts;

namespace {

// The main window's side of the choice.
struct Fereastra : IAnexa2Caller {
    // Start values the dialog never writes (mode -1, numbers -7), so a check can tell a member the
    // dialog left alone from one it set; the cases table below uses -7 for "left as they were".
    bool esteOk = false;
    int32_t mod = -1;
    int16_t min = -7;
    int16_t max = -7;
    // The batch runs compare this against CaptionDupaTiparire after a run, and against
    // CaptionToateDisp when the run never starts (cancel, unbuilt modes).
    QString caption = QLatin1String(CaptionToateDisp);

    // Each override only stores or returns its field, so every effect of the dialog or the batch
    // run on the window can be read straight back from the struct.
    void setESTE_OK(bool ok) override { esteOk = ok; }
    bool ESTE_OK() const override { return esteOk; }
    void setModTiparAnexa2(int32_t m) override { mod = m; }
    int32_t modTiparAnexa2() const override { return mod; }
    void setNrActMin(int16_t n) override { min = n; }
    int16_t nrActMin() const override { return min; }
    void setNrActMax(int16_t n) override { max = n; }
    int16_t nrActMax() const override { return max; }
    QString captionToateDisp() const override { return caption; }
    void setCaptionToateDisp(const QString& c) override { caption = c; }
};

class AlegereTest : public DocumentsTest {
protected:
    void SetUp() override
    {
        DocumentsTest::SetUp();
        // Working month 9 differs from the month the dialog offers by default (3, from the
        // fixture's date), so a check can tell whether OK wrote the list's month back.
        core::setari().LunaSetata = 9;
    }
};

TEST_F(AlegereTest, OpensOnTheMonthOptionWithItsListsFilled)
{
    Fereastra f;
    frmAnexa2 d(f);
    EXPECT_EQ(d.windowTitle(), QStringLiteral("Selectati modul de tiparire a dispozitiilor"));
    // The month list starts disabled although its option is checked; only a click on the option
    // enables it, as the back-and-forth test below shows.
    EXPECT_TRUE(d.opt[0]->isChecked());
    EXPECT_FALSE(d.cboLuna->isEnabled());
    EXPECT_EQ(d.cboLuna->count(), 12);
    EXPECT_EQ(d.cboLuna->currentCode().toInt(), 3);  // today is 14 March 2008
    for (QLineEdit* box : {d.txtCerereMin, d.txtCerereMax, d.txtDispozitieMin, d.txtDispozitieMax})
        EXPECT_FALSE(box->isEnabled()) << box->objectName().toStdString();
    // The month list for generation opens with no current code, so nothing is generated for a
    // month the clerk did not pick.
    ASSERT_EQ(d.cboDispoz[1]->count(), 12);
    EXPECT_EQ(d.cboDispoz[1]->itemText(0), QStringLiteral("Ianuarie"));
    EXPECT_EQ(d.cboDispoz[1]->itemText(11), QStringLiteral("Decembrie"));
    EXPECT_TRUE(d.cboDispoz[1]->currentCode().isNull());
    // Two kinds of application, the second with code 2, and none chosen: generation refuses to run
    // without a kind ("tipul cererii").
    ASSERT_EQ(d.cboTipCerere->count(), 2);
    EXPECT_EQ(d.cboTipCerere->itemText(0), QStringLiteral("cu sot/sotie/etc"));
    EXPECT_EQ(d.cboTipCerere->codeAt(1).toInt(), 2);
    EXPECT_TRUE(d.cboTipCerere->currentCode().isNull());
    EXPECT_EQ(d.cboCuantum->count(), 2);
    EXPECT_EQ(d.cboAn->count(), 0);
    // The date box defaults to the fixture's today, 14 March 2008.
    EXPECT_EQ(d.dtpData[0]->date(), QDate(2008, 3, 14));
    EXPECT_TRUE(d.txtDispoz[0]->text().isEmpty());
    EXPECT_TRUE(d.txtDispoz[1]->text().isEmpty());
}

TEST_F(AlegereTest, EachOptionHandsBackItsMembers)
{
    struct Case {
        const char* name;
        int optiune;
        QString min, max;
        int32_t mod;
        int16_t nrMin, nrMax;  // -7: left as they were
        int luna;              // the working month afterwards
    };
    // The mode handed back is the option index plus one. Range text is trimmed and rounded half to
    // even: " 7.5 " gives 8, "2.5" gives 2, "3.5" gives 4. Only the month option moves the working
    // month, here to today's 3; the others leave 9.
    const Case cases[] = {
        {"OK at once: the month option, today's month", 0, {}, {}, 1, -7, -7, 3},
        {"application numbers", 1, QStringLiteral("12"), QStringLiteral(" 7.5 "), 2, 12, 8, 9},
        {"halves to even", 1, QStringLiteral("2.5"), QStringLiteral("3.5"), 2, 2, 4, 9},
        {"decision numbers", 2, QStringLiteral("0"), QStringLiteral("32767"), 3, 0, 32767, 9},
        {"the list shown", 3, {}, {}, 4, -7, -7, 9},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Reset each round, because the first case moves the working month to 3 and the next one
        // would start from it.
        core::setari().LunaSetata = 9;
        Fereastra f;
        frmAnexa2 d(f);
        // Option 0 is already checked on open, so it is not clicked; the first case thus presses
        // OK on the dialog exactly as it opens.
        if (c.optiune != 0)
            d.opt[c.optiune]->click();
        // Indexed by option: only options 1 and 2 have range boxes, the month and list options
        // have none.
        QLineEdit* const min[] = {nullptr, d.txtCerereMin, d.txtDispozitieMin, nullptr};
        QLineEdit* const max[] = {nullptr, d.txtCerereMax, d.txtDispozitieMax, nullptr};
        if (min[c.optiune]) {
            EXPECT_TRUE(min[c.optiune]->isEnabled());
            // Clicking a range option moves the focus to its lower box.
            EXPECT_EQ(d.focusWidget(), min[c.optiune]);
            min[c.optiune]->setText(c.min);
            max[c.optiune]->setText(c.max);
        }
        d.cmdOK->click();
        EXPECT_EQ(d.result(), QDialog::Accepted);
        EXPECT_TRUE(f.esteOk);
        EXPECT_EQ(f.mod, c.mod);
        EXPECT_EQ(f.min, c.nrMin);
        EXPECT_EQ(f.max, c.nrMax);
        EXPECT_EQ(core::setari().LunaSetata, c.luna);
    }
}

TEST_F(AlegereTest, MonthChosenInTheListBecomesTheWorkingMonthOnlyInMemory)
{
    Fereastra f;
    frmAnexa2 d(f);
    d.opt[1]->click();
    d.opt[0]->click();  // back: the month list is enabled again, the range boxes not
    EXPECT_TRUE(d.cboLuna->isEnabled());
    EXPECT_FALSE(d.txtCerereMin->isEnabled());
    // Code 11 is taken as the working month without the settings file being written.
    d.cboLuna->setCurrentCode(11);
    d.cmdOK->click();
    EXPECT_EQ(f.mod, 1);
    EXPECT_EQ(core::setari().LunaSetata, 11);
    EXPECT_FALSE(QFile::exists(core::fisierSetari()));
}

TEST_F(AlegereTest, RangesThatAreNotNumbersInRangeAreRefused)
{
    // Empty, trailing letters, no digits, negative, one above 32767 and far past the 16-bit range:
    // each is refused with the same message.
    const std::pair<QString, QString> cases[] = {
        {QString(), QStringLiteral("5")},          {QStringLiteral("12abc"), QStringLiteral("5")},
        {QStringLiteral("abc"), QStringLiteral("5")}, {QStringLiteral("-1"), QStringLiteral("5")},
        {QStringLiteral("5"), QStringLiteral("32768")}, {QStringLiteral("5"), QStringLiteral("99999999999")},
    };
    for (const auto& [min, max] : cases) {
        SCOPED_TRACE((min + u'/' + max).toStdString());
        Fereastra f;
        frmAnexa2 d(f);
        d.opt[2]->click();
        d.txtDispozitieMin->setText(min);
        d.txtDispozitieMax->setText(max);
        {
            ScriptedPrompts prompts;
            prompts.expectMessage(QStringLiteral("Introduceti un numar intre 0 si 32767!"));
            d.cmdOK->click();
        }
        // The dialog stays open and the window keeps its sentinel mode -1.
        EXPECT_NE(d.result(), QDialog::Accepted);
        EXPECT_FALSE(f.esteOk);
        EXPECT_EQ(f.mod, -1);
        // The focus goes to the faulty box: when the lower value is the valid "5", the fault is in
        // the upper box.
        EXPECT_EQ(d.focusWidget(), min == QStringLiteral("5") ? d.txtDispozitieMax : d.txtDispozitieMin);
    }
    // A month typed by hand that is no month of the list.
    Fereastra f;
    frmAnexa2 d(f);
    d.opt[0]->click();
    // An editable month list accepts typed text, which must still match an item of the list.
    d.cboLuna->setEditText(QStringLiteral("Brumarel"));
    {
        ScriptedPrompts prompts;
        prompts.expectMessage(QStringLiteral("Selectati luna din lista!"));
        d.cmdOK->click();
    }
    EXPECT_FALSE(f.esteOk);
    // The refused month leaves the working month at the fixture's 9.
    EXPECT_EQ(core::setari().LunaSetata, 9);
}

TEST_F(AlegereTest, RenuntChangesOnlyEsteOk)
{
    Fereastra f;
    // Values set beforehand show that Cancel leaves every member but esteOk as it found it, even
    // with a range typed and another month chosen.
    f.esteOk = true;
    f.mod = 2;
    f.min = 4;
    f.max = 6;
    frmAnexa2 d(f);
    d.opt[1]->click();
    d.txtCerereMin->setText(QStringLiteral("100"));
    d.cboLuna->setCurrentCode(5);
    d.cmdCancel->click();
    EXPECT_EQ(d.result(), QDialog::Rejected);
    EXPECT_FALSE(f.esteOk);
    EXPECT_EQ(f.mod, 2);
    EXPECT_EQ(f.min, 4);
    EXPECT_EQ(f.max, 6);
    EXPECT_EQ(core::setari().LunaSetata, 9);
}

TEST_F(AlegereTest, Screenshot)
{
    // Runs only when a folder for the pictures is given; it saves the dialog as it opens and again
    // with the range option filled in.
    const QString folder = qEnvironmentVariable("TARVOLIN_SHOT_DIR");
    if (folder.isEmpty())
        GTEST_SKIP() << "TARVOLIN_SHOT_DIR not set";
    Fereastra f;
    frmAnexa2 d(f);
    d.show();
    // Lets the shown dialog lay out and paint before it is grabbed.
    QApplication::processEvents();
    EXPECT_TRUE(d.grab().save(QDir(folder).filePath(QStringLiteral("frmAnexa2.png"))));
    d.opt[1]->click();
    d.txtCerereMin->setText(QStringLiteral("10"));
    d.txtCerereMax->setText(QStringLiteral("25"));
    d.cboTipCerere->setCurrentCode(1);
    d.cboDispoz[1]->setCurrentCode(4);
    d.txtDispoz[1]->setText(QStringLiteral("2008"));
    d.txtDispoz[0]->setText(QStringLiteral("120"));
    d.txtCerereMax->setFocus();
    QApplication::processEvents();
    EXPECT_TRUE(d.grab().save(QDir(folder).filePath(QStringLiteral("frmAnexa2_interval.png"))));
}

// ---------------------------------------------------------------- decisions in batch

class LotTest : public DocumentsTest {
protected:
    void SetUp() override
    {
        DocumentsTest::SetUp();
        // One town hall row, whose values the decision template fills.
        adaugaPrimarie({QStringLiteral("Olt"), QStringLiteral("123"), QStringLiteral("Lunca"), QStringLiteral("Primar P"),
                        QStringLiteral("Secretar S"), QStringLiteral("Asistent A")});
        // Applications 10, 11, 12 (identifiers in another order), 11 without a decision, 12 refused.
        const struct {
            int id;
            int nr;
            const char* nume;
            const char* cnp;
        } cereri[] = {{3, 10, "Popescu", "1800101123456"}, {1, 11, "Ionescu", "2800101123456"},
                      {2, 12, "Vasilescu", "2790202123456"}};
        for (const auto& c : cereri) {
            adaugaMembru(c.id, QLatin1String(c.nume), QStringLiteral("Ana"), QLatin1String(c.cnp));
            adaugaFamilie(c.id, QStringLiteral("Lunca"), QStringLiteral("Morii"), QString::number(c.nr));
            // The application date's day equals its number, e.g. application 10 is dated 10
            // February 2008.
            adaugaCerere(c.id, {{QStringLiteral("NrCerere"), c.nr}, {QStringLiteral("MembruID1"), c.id},
                                {QStringLiteral("DataCerere"), QDate(2008, 2, c.nr)}});
        }
        // Decision 1 belongs to application id 3 (Popescu, no. 10) and decision 2 to id 2
        // (Vasilescu, no. 12); id 1 (Ionescu, no. 11) has none.
        adaugaDispozitie(1, 3, {{QStringLiteral("NrDisp"), 501}, {QStringLiteral("Actiune"), 1}});
        adaugaDispozitie(2, 2, {{QStringLiteral("NrDisp"), 502}, {QStringLiteral("Actiune"), 2}});
    }

    // The choice answered as the dialog would; counts how often it was shown.
    std::function<void()> alegere(Fereastra& f, int32_t mod, int16_t min = 0, int16_t max = 0, bool ok = true)
    {
        // Stands in for showing the dialog; it holds f by reference, so f must outlive the call.
        // On cancel it only clears esteOk, as the real dialog's Cancel does.
        return [&f, mod, min, max, ok, this] {
            ++aratari;
            f.esteOk = ok;
            if (!ok)
                return;
            f.mod = mod;
            f.min = min;
            f.max = max;
        };
    }
    // Counts the shows, so a run can be proved to skip the dialog or to ask again.
    int aratari = 0;
};

TEST_F(LotTest, RangeGivesOnePagePerDecisionInApplicationOrderOnTheGrantTemplate)
{
    Fereastra f;
    {
        ScriptedPrompts prompts;
        prompts.expectMessage(QStringLiteral("Cererea nr 11 nu are dispozitie!"));
        prompts.expectMessage(QStringLiteral("Au fost generate 2 dispozitii!"));
        // Mode 2 with range 10 to 12 reaches three applications; no. 11 has no decision, so two
        // are printed.
        mnuToateDisp_Click(f, alegere(f, 2, 10, 12));
    }
    EXPECT_EQ(f.caption, QLatin1String(CaptionDupaTiparire));
    const QByteArray doc = document(QStringLiteral("Disp.rtf"));
    ASSERT_FALSE(doc.isEmpty());
    EXPECT_TRUE(acoladeEchilibrate(doc));
    const std::optional<Sablon> acordare = imparteSablon(sablonImplicit(QStringLiteral("acordare.rtf")));
    ASSERT_TRUE(acordare.has_value());
    EXPECT_TRUE(doc.startsWith(acordare->antet));  // the refused one too comes out on the grant template
    EXPECT_TRUE(doc.endsWith('}'));
    // Bodies are joined by one page break each, so two decisions give exactly one "\page ".
    EXPECT_EQ(doc.count("\\page "), 1);
    const qsizetype pagina = doc.indexOf("\\page ");
    const qsizetype primul = doc.indexOf("Popescu");
    const qsizetype alDoilea = doc.indexOf("Vasilescu");
    // Application order: Popescu (no. 10) before the break, Vasilescu (no. 12) after it.
    EXPECT_TRUE(primul > 0 && primul < pagina && pagina < alDoilea) << primul << ' ' << pagina << ' ' << alDoilea;
    EXPECT_FALSE(doc.contains("Ionescu"));
    // After the break only decision 502 appears, so each page carries its own decision's number.
    EXPECT_TRUE(doc.mid(pagina).contains("502"));
    EXPECT_FALSE(doc.mid(pagina).contains("501"));
    // The finished document is opened once, by a launch naming Disp.rtf.
    ASSERT_EQ(lansari.size(), 1u);
    EXPECT_TRUE(lansari[0].argumente.join(u' ').contains(QStringLiteral("Disp.rtf")));
    EXPECT_TRUE(QDir(folderProgram()).entryList({QStringLiteral("*.rtf*")}, QDir::Files).size() == 1)
        << "no temporary file left beside the document";

    // The page count needs LibreOffice to make a PDF and pdfinfo to read it; without either the
    // check is skipped, not failed.
    if (caleSoffice().isEmpty())
        GTEST_SKIP() << "LibreOffice (libreoffice-writer) is not installed: page count not checked";
    QTemporaryDir iesire;
    QString eroare;
    ASSERT_TRUE(convertesteCuLibreOffice({QDir(folderProgram()).filePath(QStringLiteral("Disp.rtf"))},
                                         QStringLiteral("pdf"), iesire.path(), &eroare))
        << eroare.toStdString();
    QProcess info;
    info.start(QStringLiteral("pdfinfo"), {QDir(iesire.path()).filePath(QStringLiteral("Disp.pdf"))});
    if (!info.waitForFinished(30000) || info.exitCode() != 0)
        GTEST_SKIP() << "pdfinfo (poppler-utils) did not run";
    // pdfinfo prints a "Pages: N" line; two pages are expected, one per decision.
    const QRegularExpressionMatch pagini =
        QRegularExpression(QStringLiteral("Pages:\\s+(\\d+)")).match(QString::fromLatin1(info.readAllStandardOutput()));
    ASSERT_TRUE(pagini.hasMatch());
    EXPECT_EQ(pagini.captured(1).toInt(), 2);
}

TEST_F(LotTest, EmptyRangesUnbuiltModesCancelAndTheStopChoice)
{
    {
        SCOPED_TRACE("range 20 to 10");
        Fereastra f;
        ScriptedPrompts prompts;
        prompts.expectMessage(QStringLiteral("Nu exista nici o dispozitie de tiparit. Faceti o alta selectie!"));
        // A lower bound above the upper one finds no decision; the run still counts as started, so
        // the caption changes.
        mnuToateDisp_Click(f, alegere(f, 2, 20, 10));
        EXPECT_EQ(f.caption, QLatin1String(CaptionDupaTiparire));
    }
    // Modes 1 and 3 stop before any run: the caption stays as it was.
    for (int32_t mod : {1, 3}) {
        SCOPED_TRACE(mod);
        Fereastra f;
        ScriptedPrompts prompts;
        prompts.expectMessage(QStringLiteral("Aceasta facilitate nu e realizata inca!"));
        mnuToateDisp_Click(f, alegere(f, mod));
        EXPECT_EQ(f.caption, QLatin1String(CaptionToateDisp));
    }
    {
        SCOPED_TRACE("the list shown: no application, no document");
        Fereastra f;
        ScriptedPrompts prompts;
        prompts.expectMessage(QStringLiteral("Au fost generate 0 dispozitii!"));
        // Mode 4 runs but, with no application listed, generates nothing.
        mnuToateDisp_Click(f, alegere(f, 4));
        EXPECT_EQ(f.caption, QLatin1String(CaptionDupaTiparire));
    }
    {
        SCOPED_TRACE("cancelled");
        Fereastra f;
        ScriptedPrompts prompts;
        // No message is expected on cancel, and the caption stays.
        mnuToateDisp_Click(f, alegere(f, 2, 10, 12, false));
        EXPECT_EQ(f.caption, QLatin1String(CaptionToateDisp));
    }
    {
        SCOPED_TRACE("chosen while it reads Opreste tiparirea");
        Fereastra f;
        f.caption = QLatin1String(CaptionOpresteTiparirea);
        const int inainte = aratari;
        ScriptedPrompts prompts;
        prompts.expectMessage(QStringLiteral("Au fost generate 0 dispozitii!"));
        // While the caption reads "stop printing" the dialog is not shown again (the show count is
        // unchanged) and the run reports 0.
        mnuToateDisp_Click(f, alegere(f, 2, 10, 12));
        EXPECT_EQ(aratari, inainte);
        EXPECT_EQ(f.caption, QLatin1String(CaptionDupaTiparire));
    }
    // None of the runs above wrote the document or launched anything.
    EXPECT_TRUE(document(QStringLiteral("Disp.rtf")).isEmpty());
    EXPECT_TRUE(lansari.empty());
}

TEST_F(LotTest, MissingGrantTemplateRestoresTheCaptionAndTheNextClickAsksAgain)
{
    // Without the grant template every run fails to load it.
    ASSERT_TRUE(QFile::remove(QDir(folderBD()).filePath(QStringLiteral("acte/acordare.rtf"))));
    Fereastra f;
    {
        ScriptedPrompts prompts;
        prompts.expectMessage(QStringLiteral("acordare.rtf nu exita"));
        mnuToateDisp_Click(f, alegere(f, 2, 10, 12));
    }
    EXPECT_EQ(f.caption, QLatin1String(CaptionDupaTiparire));
    {
        ScriptedPrompts prompts;
        prompts.expectMessage(QStringLiteral("acordare.rtf nu exita"));
        mnuToateDisp_Click(f, alegere(f, 2, 10, 12));
    }
    // The caption is restored after the failure, so the second click shows the dialog again
    // instead of acting as "stop printing".
    EXPECT_EQ(aratari, 2);
    EXPECT_TRUE(document(QStringLiteral("Disp.rtf")).isEmpty());
}

TEST_F(LotTest, DatabaseFailureMidRunStillRestoresTheCaption)
{
    // Renaming a table the run reads makes its query fail mid-run.
    baza().execute(QStringLiteral("ALTER TABLE Familii RENAME TO FamiliiMutate"));
    Fereastra f;
    // The database error passes out to the caller, but the caption is still restored first.
    EXPECT_THROW(mnuToateDisp_Click(f, alegere(f, 2, 10, 12)), db::DbException);
    EXPECT_EQ(f.caption, QLatin1String(CaptionDupaTiparire));
}

// ---------------------------------------------------------------- bulk generation

class GenerareTest : public DocumentsTest {
protected:
    void SetUp() override
    {
        DocumentsTest::SetUp();
        // Kind 1: NrCerere 7, 3, 12; kind 2: NrCerere 5.
        const int cereri[][3] = {{1, 7, 1}, {2, 3, 1}, {3, 12, 1}, {4, 5, 2}};
        for (const auto& c : cereri) {
            adaugaFamilie(c[0], QStringLiteral("Lunca"), {}, {});
            // Cuantum is the id times 1000000 in raw units, e.g. application 1 gets
            // fromRaw(1000000), checked below.
            adaugaCerere(c[0], {{QStringLiteral("NrCerere"), c[1]}, {QStringLiteral("TipCerere"), c[2]},
                                {QStringLiteral("Cuantum"), QVariant::fromValue(db::Currency::fromRaw(c[0] * 1000000))}});
        }
    }

    static ParametriGenerare martie2010()
    {
        // Kind 1, first number "50", decision date 20 February 2010, March, year "2010", in the
        // order the parameter fields are changed below.
        return {1, QStringLiteral("50"), QDate(2010, 2, 20), 3, QStringLiteral("2010")};
    }

    // NrCerere, NrDisp, DispozitieID of the generated rows, in DispozitieID order.
    std::vector<std::array<qint64, 3>> randuri(const QString& conditie = QStringLiteral("An IS NOT NULL"))
    {
        std::vector<std::array<qint64, 3>> r;
        // The condition is pasted into the SQL as it stands; the default one keeps only rows
        // carrying a year, which the generation fills.
        db::Query::forEach(baza(),
                           QStringLiteral("SELECT c.NrCerere, d.NrDisp, d.DispozitieID FROM Dispozitii d JOIN Cereri c "
                                          "ON c.CerereID = d.CerereID WHERE ") +
                               conditie + QStringLiteral(" ORDER BY d.DispozitieID"),
                           {}, [&](db::Query& q) { r.push_back({q.integer(0), q.integer(1), q.integer(2)}); });
        return r;
    }
    // Counts every decision row, hand-recorded ones included.
    int numar() { return baza().scalar(QStringLiteral("SELECT COUNT(*) FROM Dispozitii")).toInt(); }
};

TEST_F(GenerareTest, NumbersInApplicationOrderThroughTheDialogAndSkipsExistingOnesOnASecondRun)
{
    Fereastra f;
    frmAnexa2 d(f);
    d.cboTipCerere->setCurrentCode(1);
    d.txtDispoz[0]->setText(QStringLiteral("50"));
    d.dtpData[0]->setDate(QDate(2010, 2, 20));
    d.cboDispoz[1]->setCurrentCode(3);
    d.txtDispoz[1]->setText(QStringLiteral("2010"));
    {
        ScriptedPrompts prompts;
        prompts.expectMessage(QStringLiteral("Continuati?"), ui::Answer::Yes);
        prompts.expectMessage(QStringLiteral("Au fost generate : 3 dispozitii, de la nr 50 la nr 52"));
        prompts.expectMessage(QStringLiteral("A pornit de la NrCerere: 3 pana la NrCerere: 12"));
        d.cmdGenerate->click();
    }
    // Kind 1 applications by number, 3, 7, 12, get 50, 51, 52 and identifiers 1 to 3; the kind 2
    // application (no. 5) gets none.
    const std::vector<std::array<qint64, 3>> asteptat{{3, 50, 1}, {7, 51, 2}, {12, 52, 3}};
    EXPECT_EQ(randuri(), asteptat);
    // Every column of a generated row.
    db::Query q(baza(), QStringLiteral("SELECT CerereID, DataDisp, DinData, Actiune, Cuantum, An, Luna, BeneficiarID, "
                                       "TipDomiciliu, Motiv, TipPlata, LocPlata, PerioadaPlata FROM Dispozitii "
                                       "WHERE DispozitieID = 2"));
    q.exec();
    ASSERT_TRUE(q.next());
    EXPECT_EQ(q.integer(0), 1);
    EXPECT_EQ(q.date(1), QDate(2010, 2, 20));
    // The decision is dated with the typed date, but it takes effect on the first day of the
    // chosen month, 1 March 2010.
    EXPECT_EQ(q.date(2), QDate(2010, 3, 1));
    EXPECT_EQ(q.integer(3), 1);
    EXPECT_EQ(q.currency(4), db::Currency::fromRaw(1000000));
    EXPECT_EQ(q.integer(5), 2010);
    EXPECT_EQ(q.integer(6), 3);
    // Beneficiary, residence type, reason and the three payment columns are left empty.
    for (int i = 7; i <= 12; ++i)
        EXPECT_TRUE(q.isNull(i)) << i;
    // The dialog stays open and hands nothing back.
    EXPECT_NE(d.result(), QDialog::Accepted);
    EXPECT_EQ(f.mod, -1);

    {
        SCOPED_TRACE("the same month again");
        ScriptedPrompts prompts;
        prompts.expectMessage(QStringLiteral("Continuati?"), ui::Answer::Yes);
        // Nothing new for the same month: the last number is start plus count minus one, 50 + 0 -
        // 1 = 49, and both application numbers read 0.
        prompts.expectMessage(QStringLiteral("Au fost generate : 0 dispozitii, de la nr 50 la nr 49"));
        prompts.expectMessage(QStringLiteral("A pornit de la NrCerere: 0 pana la NrCerere: 0"));
        prompts.expectMessage(QStringLiteral("3 cereri aveau deja dispozitie pentru luna aleasa"));
        d.cmdGenerate->click();
    }
    EXPECT_EQ(numar(), 3);
    {
        SCOPED_TRACE("the next month: every application again, identifiers go on");
        // Another month (April) counts as new, so all three applications are numbered again from
        // 60, with identifiers continuing at 4.
        d.cboDispoz[1]->setCurrentCode(4);
        d.txtDispoz[0]->setText(QStringLiteral("60"));
        ScriptedPrompts prompts;
        prompts.expectMessage(QStringLiteral("Continuati?"), ui::Answer::Yes);
        prompts.expectMessage(QStringLiteral("Au fost generate : 3 dispozitii, de la nr 60 la nr 62"));
        prompts.expectMessage(QStringLiteral("A pornit de la NrCerere: 3 pana la NrCerere: 12"));
        d.cmdGenerate->click();
    }
    const std::vector<std::array<qint64, 3>> aprilie{{3, 60, 4}, {7, 61, 5}, {12, 62, 6}};
    EXPECT_EQ(randuri(QStringLiteral("Luna = 4")), aprilie);
}

TEST_F(GenerareTest, DecisionRecordedByHandForTheMonthCountsAsExistingOne)
{
    // A decision for application no. 12 in force from 15 March counts as March's; the one for no.
    // 7 from 1 April does not.
    adaugaDispozitie(40, 3, {{QStringLiteral("NrDisp"), 9}, {QStringLiteral("DinData"), QDate(2010, 3, 15)}});
    adaugaDispozitie(41, 1, {{QStringLiteral("NrDisp"), 8}, {QStringLiteral("DinData"), QDate(2010, 4, 1)}});
    ScriptedPrompts prompts;
    prompts.expectMessage(QStringLiteral("Continuati?"), ui::Answer::Yes);
    prompts.expectMessage(QStringLiteral("Au fost generate : 2 dispozitii, de la nr 50 la nr 51"));
    prompts.expectMessage(QStringLiteral("A pornit de la NrCerere: 3 pana la NrCerere: 7"));
    prompts.expectMessage(QStringLiteral("1 cereri aveau deja dispozitie"));
    GenerareDispozitii(martie2010());
    // Only no. 3 and no. 7 get numbers, and the identifiers continue after the hand-recorded 40
    // and 41.
    const std::vector<std::array<qint64, 3>> asteptat{{3, 50, 42}, {7, 51, 43}};
    EXPECT_EQ(randuri(), asteptat);
}

TEST_F(GenerareTest, FailureHalfwayLeavesNoNewRow)
{
    // The second application's row is refused by the database.
    baza().execute(QStringLiteral("CREATE TRIGGER refuz BEFORE INSERT ON Dispozitii WHEN NEW.CerereID = 1 "
                                  "BEGIN SELECT RAISE(ABORT, 'refuzat'); END"));
    {
        ScriptedPrompts prompts;
        prompts.expectMessage(QStringLiteral("Continuati?"), ui::Answer::Yes);
        prompts.expectMessage(QStringLiteral("Nu a fost generata nici o dispozitie."));
        GenerareDispozitii(martie2010());
    }
    // The row written before the refusal is undone as well.
    EXPECT_EQ(numar(), 0);
    // The lower-level call takes parsed numbers, throws the database error itself and leaves no
    // transaction open.
    EXPECT_THROW(GenereazaDispozitii(baza(), {1, 50, QDate(2010, 2, 20), 3, 2010}), db::DbException);
    EXPECT_EQ(numar(), 0);
    EXPECT_FALSE(baza().inTransaction());
}

TEST_F(GenerareTest, RefusesToRunWithoutItsChoicesAndAsksBeforeWriting)
{
    struct Case {
        const char* name;
        ParametriGenerare p;
        const char* mesaj;
        CampGenerare camp;
    };
    const ParametriGenerare bun = martie2010();
    // Copies the valid parameters and changes one field, so each case fails for a single reason.
    const auto cu = [&bun](auto schimbare) {
        ParametriGenerare p = bun;
        schimbare(p);
        return p;
    };
    // Each bad field gets a message naming it and is returned as the field to correct; a start of
    // 0 or nine digits is refused, and the year needs exactly four digits.
    const Case cases[] = {
        {"no kind", cu([](auto& p) { p.tipCerere = QVariant(); }), "tipul cererii", CampGenerare::TipCerere},
        {"no start number", cu([](auto& p) { p.start.clear(); }), "numarul primei dispozitii", CampGenerare::Start},
        {"start number not a number", cu([](auto& p) { p.start = QStringLiteral("5a"); }), "numarul primei dispozitii",
         CampGenerare::Start},
        {"start number 0", cu([](auto& p) { p.start = QStringLiteral("0"); }), "numarul primei dispozitii",
         CampGenerare::Start},
        {"start number too long", cu([](auto& p) { p.start = QStringLiteral("100000000"); }),
         "numarul primei dispozitii", CampGenerare::Start},
        {"no date", cu([](auto& p) { p.dataDisp = QDate(); }), "data dispozitiilor", CampGenerare::DataDisp},
        {"no month", cu([](auto& p) { p.luna = QVariant(); }), "luna de inceput", CampGenerare::Luna},
        {"two-digit year", cu([](auto& p) { p.an = QStringLiteral("10"); }), "anul cu patru cifre", CampGenerare::An},
        {"no year", cu([](auto& p) { p.an.clear(); }), "anul cu patru cifre", CampGenerare::An},
        {"five digits", cu([](auto& p) { p.an = QStringLiteral("20100"); }), "anul cu patru cifre", CampGenerare::An},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ScriptedPrompts prompts;
        prompts.expectMessage(QLatin1String(c.mesaj));
        EXPECT_EQ(GenerareDispozitii(c.p), c.camp);
    }
    {
        SCOPED_TRACE("the clerk says No");
        ScriptedPrompts prompts;
        prompts.expectMessage(QStringLiteral("Continuati?"), ui::Answer::No);
        // Answering No returns no field and writes nothing.
        EXPECT_EQ(GenerareDispozitii(bun), std::nullopt);
    }
    EXPECT_EQ(numar(), 0);
}

TEST_F(GenerareTest, KindWithoutApplicationsAddsNothing)
{
    baza().execute(QStringLiteral("DELETE FROM Cereri WHERE TipCerere = 2"));
    ScriptedPrompts prompts;
    prompts.expectMessage(QStringLiteral("Continuati?"), ui::Answer::Yes);
    // With no application of kind 2 left, the numbers read from 100 to 99 and no row is added.
    prompts.expectMessage(QStringLiteral("Au fost generate : 0 dispozitii, de la nr 100 la nr 99"));
    prompts.expectMessage(QStringLiteral("A pornit de la NrCerere: 0 pana la NrCerere: 0"));
    ParametriGenerare p = martie2010();
    p.tipCerere = 2;
    p.start = QStringLiteral("100");
    GenerareDispozitii(p);
    EXPECT_EQ(numar(), 0);
}

}  // namespace
