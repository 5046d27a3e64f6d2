/*
 * Drives the frmGrid window on the fixture's database in its two report modes, TipSituatie and
 * TipStatPlata. It checks the grid cells, the order boxes, archiving, the exported date, printing
 * and where the controls stand. Each test sets Tip before Form_Load and then reads cells by row
 * and column: the title at 7,3, application rows from 13 on, and the TOTAL row right after the
 * last of them. SetUp swaps the grid print sink for one that records what would be printed, and
 * TearDown puts the old sink back. ScriptedPrompts answers each expected message and input box in
 * order.
 */
#include "LemneFixture.h"
#include "XlsxCitit.h"

#include "payments/heating/ArhivareLemne.h"
#include "payments/heating/ExportLemne.h"
#include "payments/heating/LemneLayout.h"
#include "payments/heating/SituatieLemne.h"
#include "payments/heating/frmGrid.h"
#include "platform/grid/GridPrinting.h"
#include "platform/office/OfficeLauncher.h"
#include "platform/ui/NullableDateEdit.h"
#include "support/DateTyping.h"
#include "support/LayoutChecks.h"

#include <QComboBox>
#include <QCoreApplication>
#include <QDir>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTemporaryDir>

using namespace payments::heating;
using heating_test::LemneTest;
using testing_support::ScriptedPrompts;

class frmGridTest : public LemneTest {
protected:
    void SetUp() override
    {
        LemneTest::SetUp();
        // Records the requested page, the grid's orientation and the layout's page count, and
        // refuses any page above that count; page 0, which a whole-report print passes, is always
        // accepted.
        vechi_ = grid::setPrintSink([this](const grid::ReportGrid& g, const grid::PageLayout& layout, int page) {
            tiparite_ << page;
            orientare_ = g.pageSetup().orientation;
            pagini_ = int(layout.pages.size());
            return page > pagini_ ? grid::PrintResult::NoSuchPage : grid::PrintResult::Printed;
        });
    }
    void TearDown() override
    {
        // Restored before the base teardown, so later tests never call a sink that captured this
        // fixture.
        grid::setPrintSink(vechi_);
        LemneTest::TearDown();
    }

    // Finds a child by object name; a missing control fails the test with its name, and the null
    // pointer is still returned.
    template <typename T>
    T* control(frmGrid& f, const char* nume)
    {
        T* c = f.findChild<T*>(QLatin1String(nume));
        EXPECT_TRUE(c) << nume;
        return c;
    }

    // Sink that was installed before SetUp.
    grid::PrintSink vechi_;
    // Page numbers passed to the sink, in call order.
    QList<int> tiparite_;
    grid::Orientation orientare_ = grid::Orientation::Portrait;
    // Page count of the last layout printed.
    int pagini_ = 0;
};

// Situation mode: rows 13 to 15 hold the applications, and row 16 holds the total 3 × 290 = 870
// for the default five months.
TEST_F(frmGridTest, TheSituationOpensWithItsReportListsAndArchiveButton)
{
    treiCereri();
    frmGrid f(baza());
    f.Tip = TipSituatie;
    f.Form_Load();
    EXPECT_EQ(f.windowTitle(), "Situatie centralizatoare (Anexa 3) - lemne - ");
    EXPECT_EQ(f.NrCereriGrid(), 3);
    EXPECT_EQ(f.Grid().text(7, 3), "SITUATIA CENTRALIZATOARE");
    EXPECT_EQ(f.Grid().text(16, 9), "870");
    EXPECT_EQ(control<QLineEdit>(f, "txtNrLuni")->text(), "5");
    EXPECT_EQ(control<ui::NullableDateEdit>(f, "dtpDataDisp")->date(), QDate(2007, 1, 28));
    // No decision number yet, so a row's text is just the slash and the opening date.
    EXPECT_EQ(f.Grid().text(13, 5), "/ 28-1-2007");
    EXPECT_FALSE(control<QPushButton>(f, "cmdSave")->isHidden());
    EXPECT_FALSE(control<QLabel>(f, "lblAnexa3")->isHidden());
    QComboBox* cbo = control<QComboBox>(f, "cboOrd_0");
    EXPECT_FALSE(cbo->isHidden());
    // Five order items, none of them selected, in the order itemeOrdonare gives.
    EXPECT_EQ(cbo->count(), 5);
    EXPECT_EQ(cbo->currentIndex(), -1);
    EXPECT_EQ(cbo->itemText(2), "NrDispozitie");
}

// Payroll mode has its own title and column widths and hides the archive button.
TEST_F(frmGridTest, ThePayrollHasNoArchiveButton)
{
    treiCereri();
    frmGrid f(baza());
    f.Tip = TipStatPlata;
    f.Form_Load();
    EXPECT_EQ(f.windowTitle(), "Stat de plata - lemne - ");
    EXPECT_EQ(f.Grid().text(7, 3), "STAT DE PLATA");
    EXPECT_EQ(f.Grid().colWidth(10), 60);
    EXPECT_TRUE(control<QPushButton>(f, "cmdSave")->isHidden());
}

// A Tip other than the two modes shows MesajTipNeprecizat and leaves the grid empty and the order
// boxes and archive button hidden.
TEST_F(frmGridTest, AnUnknownModeIsSaidAndBuildsNothing)
{
    frmGrid f(baza());
    f.Tip = 9;
    ScriptedPrompts prompts;
    prompts.expectMessage(MesajTipNeprecizat);
    f.Form_Load();
    EXPECT_EQ(f.NrCereriGrid(), 0);
    EXPECT_TRUE(control<QComboBox>(f, "cboOrd_0")->isHidden());
    EXPECT_TRUE(control<QPushButton>(f, "cmdSave")->isHidden());
    EXPECT_EQ(f.Grid().text(7, 3), "");
}

// Typed values take effect only when an order is picked. setCurrentIndex alone does not emit
// activated, so the signal is emitted by hand.
TEST_F(frmGridTest, TypedFieldsTakeEffectWhenAnOrderIsPicked)
{
    treiCereri();
    frmGrid f(baza());
    f.Tip = TipSituatie;
    f.Form_Load();
    control<QLineEdit>(f, "txtNrLuni")->setText(QStringLiteral("7"));
    control<QLineEdit>(f, "txtNrDisp")->setText(QStringLiteral("125"));
    control<ui::NullableDateEdit>(f, "dtpDataDisp")->setDate(QDate(2008, 3, 5));
    EXPECT_EQ(f.Grid().text(13, 9), "290");  // nothing rebuilt yet
    QComboBox* cbo = control<QComboBox>(f, "cboOrd_0");
    cbo->setCurrentIndex(cbo->findText(QStringLiteral("Nume")));
    emit cbo->activated(cbo->currentIndex());
    EXPECT_EQ(f.Grid().text(13, 2), "Albu Dan");  // equal surnames keep the order of entry
    EXPECT_EQ(f.Grid().text(14, 2), "Albu Bogdan");
    EXPECT_EQ(f.Grid().text(13, 8), "7");
    // With seven months each row is 58 × 7 = 406, and the total row holds 3 × 406 = 1218.
    EXPECT_EQ(f.Grid().text(13, 9), "406");
    EXPECT_EQ(f.Grid().text(13, 5), "125/ 5-3-2008");
    EXPECT_EQ(f.Grid().text(16, 9), "1218");

    // A number of months beyond one byte is refused and the report stays.
    control<QLineEdit>(f, "txtNrLuni")->setText(QStringLiteral("300"));
    // The refusal message is scripted before the second order box triggers the rebuild, which it
    // does just like the first box.
    ScriptedPrompts prompts;
    prompts.expectMessage(MesajNrLuni);
    emit control<QComboBox>(f, "cboOrd_1")->activated(0);
    EXPECT_EQ(f.Grid().text(13, 9), "406");
}

// Checks the decision date box both by typing and by exporting through the button and Alt+E,
// reading the date back from the written workbook.
TEST_F(frmGridTest, TheDecisionDateIsTypedAndAlwaysHoldsADate)
{
    treiCereri();
    // The workbook export goes to the clerk's home folder and opens in the spreadsheet program.
    QTemporaryDir acasa;
    // HOME points at a temporary folder so the export lands there, and the office launcher is
    // replaced by one that reports success without starting any program; both are put back after
    // the check.
    const QByteArray homeVechi = qgetenv("HOME");
    qputenv("HOME", acasa.path().toUtf8());
    const office::Lansator lansatorVechi = office::setLansator([](const QString&, const QStringList&, QString*) { return true; });
    frmGrid f(baza());
    f.Tip = TipSituatie;
    f.Form_Load();
    f.show();
    auto* data = control<ui::NullableDateEdit>(f, "dtpDataDisp");
    // The decision date of the first row of the exported workbook ("nr/ d-M-yyyy").
    const auto exportata = [&acasa] {
        heating_test::XlsxCitit x;
        if (!x.citeste(caleRegistruLemne(acasa.path(), TipSituatie)))
            return QDate();
        // Takes the text of D13 after "/ " and parses it as d-M-yyyy; an unreadable workbook gives
        // an invalid date.
        return QDate::fromString(x.valoare(QStringLiteral("D13")).section(QStringLiteral("/ "), 1), QStringLiteral("d-M-yyyy"));
    };
    // Empty dates are refused by the box, and each export asks IntrebareExport first, answered
    // Yes.
    testing_support::expectTypableDateBox(
        data, testing_support::EmptyDate::Refused,
        {control<QPushButton>(f, "cmdExport"), QKeySequence(Qt::ALT | Qt::Key_E), exportata,
         [](ScriptedPrompts& prompts) { prompts.expectMessage(IntrebareExport, ui::Answer::Yes); }});
    office::setLansator(lansatorVechi);
    qputenv("HOME", homeVechi);

    // A typed date goes into every row's decision text at the next build.
    testing_support::typeDate(data, QStringLiteral("5.3.2008"));
    // Picking an order rebuilds the grid with the typed date and still no decision number.
    emit control<QComboBox>(f, "cboOrd_0")->activated(0);
    EXPECT_EQ(f.Grid().text(13, 5), "/ 5-3-2008");
}

// Confirming, naming the archive Lemne 2008 and acknowledging success marks all three applications
// with CentralizatorID 1.
TEST_F(frmGridTest, TheArchiveButtonArchivesTheApplicationsOfTheReport)
{
    treiCereri();
    frmGrid f(baza());
    f.Tip = TipSituatie;
    f.Form_Load();
    ScriptedPrompts prompts;
    prompts.expectMessage(QStringLiteral("Sigur vreti sa ARHIVATI?"), ui::Answer::Yes)
        .expectInput(PromptDenumire, QStringLiteral("Lemne 2008"))
        .expectMessage(MesajArhivareReusita);
    control<QPushButton>(f, "cmdSave")->click();
    EXPECT_EQ(numar(QStringLiteral("Cereri"), QStringLiteral("CentralizatorID = 1")), 3);
    EXPECT_EQ(f.Grid().text(16, 9), "870");  // the grid is not rebuilt

    // The next opening lists none of them.
    frmGrid a2a(baza());
    a2a.Tip = TipStatPlata;
    a2a.Form_Load();
    EXPECT_EQ(a2a.NrCereriGrid(), 0);
    // With no rows left to list, the TOTAL row takes row 13.
    EXPECT_EQ(a2a.Grid().text(13, 2), "TOTAL");
}

// Answering No prints nothing and leaves the page setup as it was. Yes prints the whole report
// once, as page 0, in landscape with a left margin of 1.4.
TEST_F(frmGridTest, PrintingAsksAndPrintsOnLandscapeA4)
{
    treiCereri();
    frmGrid f(baza());
    f.Tip = TipSituatie;
    f.Form_Load();
    ScriptedPrompts prompts;
    prompts.expectMessage(QStringLiteral("Doriti sa tipariti toate paginile?"), ui::Answer::No);
    f.cmdPrint_Click();
    EXPECT_TRUE(tiparite_.isEmpty());
    EXPECT_EQ(f.Grid().pageSetup().orientation, grid::Orientation::Portrait);  // no page setup on No

    prompts.expectMessage(QStringLiteral("Doriti sa tipariti toate paginile?"), ui::Answer::Yes);
    f.cmdPrint_Click();
    EXPECT_EQ(tiparite_, (QList<int>{0}));
    EXPECT_EQ(orientare_, grid::Orientation::Landscape);
    EXPECT_EQ(f.Grid().pageSetup().marginLeft, 1.4);

    // The report has one page: page 2 and page 7 are asked of the printing, which says they do
    // not exist.
    ASSERT_EQ(pagini_, 1);
    // Each case gives the answer typed into the page box (nullopt is Cancel), the message expected
    // and the pages expected at the sink.
    struct Caz {
        std::optional<QString> raspuns;
        QString mesaj;  // empty: no message
        QList<int> tiparite;
    };
    const Caz cazuri[] = {{QStringLiteral("1"), {}, {1}},
                          {QStringLiteral("1.4"), {}, {1}},
                          {QStringLiteral("0.5"), {}, {}},
                          {QStringLiteral("2.5"), QStringLiteral("Pagina 2 nu exista"), {}},
                          {QStringLiteral("  7 pag"), QStringLiteral("Pagina 7 nu exista"), {}},
                          {QStringLiteral("abc"), {}, {}},
                          {std::nullopt, {}, {}},
                          {QStringLiteral("-3"), {}, {}},
                          {QStringLiteral("99999999999"), {}, {}}};
    // Blanks before the number are skipped, trailing text is ignored and halves round to even. So
    // 1.4 prints page 1, while 0.5 rounds to 0 and prints nothing without a message. 2.5 becomes 2
    // and "7 pag" becomes 7, both above the one page, so only the message appears. Unreadable,
    // cancelled, negative and oversized answers do nothing.
    for (const Caz& c : cazuri) {
        SCOPED_TRACE(c.raspuns.value_or("Cancel").toStdString());
        // Cleared so that each case sees only its own pages.
        tiparite_.clear();
        prompts.expectInput(QStringLiteral("Introduceti nr paginii pe care doriti sa o tipariti"), c.raspuns);
        if (!c.mesaj.isEmpty())
            prompts.expectMessage(c.mesaj);
        f.cmdPrintPage_Click();
        EXPECT_EQ(tiparite_, c.tiparite);
    }
}

// In both modes the panel's boxes stand where the window's design puts them (twips, 15 to a
// pixel), each label before its box; no control lies on another and every text is whole.
TEST_F(frmGridTest, NoControlLiesOnAnotherAndEveryTextIsWholeInBothModes)
{
    treiCereri();
    // Designed rectangles in twips; dividing by 15 gives pixels, so txtNrLuni must stand at 528,
    // 42 with a size of 55 × 19.
    const std::pair<const char*, QRect> locuri[] = {
        {"txtNrLuni", {7920, 630, 825, 285}},  {"txtNrDisp", {7920, 990, 825, 285}},
        {"dtpDataDisp", {9600, 960, 1455, 315}}, {"cboOrd_0", {4860, 120, 2025, 315}},
        {"cboOrd_1", {4860, 480, 2025, 315}},  {"cmdSave", {6960, 60, 1800, 405}},
        {"cmdClose", {8790, 60, 1695, 405}},
    };
    struct Eticheta {
        const char* nume;
        QPoint twips;
        const char* caseta;
    };
    // Each label's designed top-left corner and the box it stands before.
    const Eticheta etichete[] = {
        {"Label7", {7200, 690}, "txtNrLuni"},     {"Label5", {6960, 1020}, "txtNrDisp"},
        {"Label6", {8820, 1020}, "dtpDataDisp"},  {"lblAnexa3", {3360, 150}, "cboOrd_0"},
        {"Label1", {3360, 510}, "cboOrd_1"},
    };
    for (uint8_t tip : {TipSituatie, TipStatPlata}) {
        SCOPED_TRACE(int(tip));
        frmGrid f(baza());
        f.Tip = tip;
        f.Form_Load();
        // It opens maximised; the smallest screen the forms were laid out for is 800 x 600.
        EXPECT_TRUE(testing_support::noFaults(testing_support::layoutFaultsAt(f, QSize(800, 600))));
        for (const auto& [nume, twips] : locuri) {
            const QRect loc(twips.x() / 15, twips.y() / 15, twips.width() / 15, twips.height() / 15);
            EXPECT_EQ(control<QWidget>(f, nume)->geometry(), loc) << nume;
        }
        // A label stands at its designed place when its text fits there before its box, and
        // otherwise just far enough to the left to end before it.
        for (const Eticheta& e : etichete) {
            const QRect loc = control<QLabel>(f, e.nume)->geometry();
            const int caseta = control<QWidget>(f, e.caseta)->x();
            EXPECT_EQ(loc.y(), e.twips.y() / 15) << e.nume;
            EXPECT_LT(loc.right(), caseta) << e.nume;
            // For example, Label7 is designed at 7200 / 15 = 480, before a box at 528, so it keeps
            // that place only if it is narrower than 48 pixels; otherwise it moves left.
            if (e.twips.x() / 15 + loc.width() < caseta)
                EXPECT_EQ(loc.x(), e.twips.x() / 15) << e.nume;
            else
                EXPECT_LT(loc.x(), e.twips.x() / 15) << e.nume;
        }
    }
}

// The DISABLED_ prefix keeps Google Test from running it unless disabled tests are requested. It
// saves a picture of the loaded situation window and checks that the result is not empty.
TEST_F(frmGridTest, DISABLED_Screenshot)
{
    treiCereri();
    frmGrid f(baza());
    f.Tip = TipSituatie;
    f.Form_Load();
    testing_support::layoutFaultsAt(f, QSize(800, 600));
    EXPECT_FALSE(testing_support::saveScreenshot(f, QStringLiteral("frmGrid")).isEmpty());
}
