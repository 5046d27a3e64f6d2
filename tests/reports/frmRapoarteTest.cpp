// The report window through its controls: the lists at load, the state list shown for the lists
// of applications, "&OK" building the chosen report, the page choice in preview and print, the
// export proposed and read back, a failed build, and renders of the window and of each report.
#include "ReportsFixture.h"
#include "platform/grid/GridPrinting.h"
#include "platform/grid/XlsxExport.h"
#include "platform/ui/Dialogs.h"
#include "platform/grid/XlsxReader.h"
#include "reports/frmRapoarte.h"
#include "support/LayoutChecks.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QLabel>
#include <QListWidget>
#include <QPdfWriter>
#include <QProcess>
#include <QPushButton>
#include <QStandardPaths>
#include <QTest>

using namespace reports_test;

namespace {

// The report window on 40 generated applications, with a print sink that records calls instead of
// printing.
class frmRapoarteTest : public ReportsTest {
protected:
    void SetUp() override
    {
        ReportsTest::SetUp();
        // HOME points at a temporary folder, so the export's proposed path and the saved workbook
        // stay inside it. TearDown puts the old value back.
        ASSERT_TRUE(home_.isValid());
        oldHome_ = qgetenv("HOME");
        qputenv("HOME", home_.path().toUtf8());
        primarie();
        db::Transaction scriere(baza());
        for (int i = 1; i <= 40; ++i) {
            Cerere c;
            c.nrCerere = i;
            // States cycle through 1 to 8, so states 2 and 3 occur five times each (i = 1, 9, …
            // and i = 2, 10, …). The default ticks therefore give ten rows in the full list.
            c.stare = i % 8 + 1;
            // Even i fall in March and odd i in April, on day 1 + i % 28.
            c.dataStare = QDate(2009, 3 + i % 2, 1 + i % 28);
            c.tipLocuinta = i % 3;
            // Each titular gets a distinct surname and a CNP ending in i as two digits, e.g.
            // 1800101123401 for i = 1.
            c.titular = {QStringLiteral("Nume%1").arg(i), QStringLiteral("Prenume"),
                         QStringLiteral("18001011234%1").arg(i, 2, 10, QLatin1Char('0'))};
            const int id = adauga(c);
            dispozitie(id, 100 + i, QDate(2009, 3, 1));
            act(id, titularul(id), i % 5 + 1, QDate(2009, 3, 1 + i % 28));
        }
        scriere.commit();
        // Each call records the page argument and the grid's page setup at that moment, and
        // reports Printed.
        grid::setPrintSink([this](const grid::ReportGrid& g, const grid::PageLayout&, int page) {
            printed.push_back(page);
            setups.push_back(g.pageSetup());
            return grid::PrintResult::Printed;
        });
    }
    void TearDown() override
    {
        // Clears both hooks so they do not outlive this fixture.
        grid::setPrintSink({});
        ui::setDialogRunner({});
        qputenv("HOME", oldHome_);
        ReportsTest::TearDown();
    }
    template <typename T>
    static T* control(QWidget& w, const char* name)
    {
        // Looks the control up by objectName, and a miss fails the test naming the control.
        T* c = w.findChild<T*>(QString::fromLatin1(name));
        EXPECT_NE(c, nullptr) << name;
        return c;
    }
    // Chooses the report index and clicks OK, as a user builds a report.
    void alege(reports::frmRapoarte& f, int raport)
    {
        control<QComboBox>(f, "cboTipRaport")->setCurrentIndex(raport);
        QTest::mouseClick(control<QPushButton>(f, "cmdOK"), Qt::LeftButton);
    }

    std::vector<int> printed;
    std::vector<grid::PageSetup> setups;
    QTemporaryDir home_;
    QByteArray oldHome_;
};

// At load no report is chosen, the paper is A4 and landscape, and the state list shows with items
// 1 and 2 ticked. Since item i gives state i + 1, stariBifate returns {2, 3}. The list hides for
// report 1 and shows for 5 and 6, and a tick made while it is hidden is kept.
TEST_F(frmRapoarteTest, LoadFillsTheListsAndTheStateListFollowsTheChosenReport)
{
    reports::frmRapoarte f(baza());
    f.show();
    auto* tip = control<QComboBox>(f, "cboTipRaport");
    ASSERT_EQ(tip->count(), 7);
    EXPECT_EQ(tip->itemText(3), "Anexa 18 - Plati MVG");
    EXPECT_EQ(tip->currentIndex(), -1);
    EXPECT_EQ(control<QComboBox>(f, "cboFormatPagina")->currentText(), "A4");
    EXPECT_FALSE(control<QCheckBox>(f, "chkPortret")->isChecked());
    auto* stari = control<QListWidget>(f, "lstStare");
    ASSERT_GE(stari->count(), 3);
    EXPECT_EQ(stari->item(0)->checkState(), Qt::Unchecked);
    EXPECT_EQ(stari->item(1)->checkState(), Qt::Checked);
    EXPECT_EQ(stari->item(2)->checkState(), Qt::Checked);
    EXPECT_EQ(f.stariBifate(), (std::vector<int>{2, 3}));
    EXPECT_TRUE(stari->isVisible());
    EXPECT_EQ(control<QPushButton>(f, "cmdClose")->text(), "&Iesire <Alt-I>");
    EXPECT_TRUE(control<QPushButton>(f, "cmdPreview")->toolTip().isEmpty());

    tip->setCurrentIndex(6);
    EXPECT_TRUE(stari->isVisible());
    tip->setCurrentIndex(1);
    EXPECT_FALSE(stari->isVisible());
    stari->item(0)->setCheckState(Qt::Checked);
    tip->setCurrentIndex(5);
    EXPECT_TRUE(stari->isVisible());
    EXPECT_EQ(f.stariBifate(), (std::vector<int>{1, 2, 3}));
}

// The top strip's controls stay where the window's design puts them (twips, 15 to a pixel)
// whichever report is chosen, the state list showing or hiding included, so a click aimed at
// "&OK" after a choice still lands on it; none lies on another and every text is whole.
TEST_F(frmRapoarteTest, ControlsKeepTheirDesignedPlacesWhicheverReportIsChosen)
{
    // Design values are in twips, and integer division by 15 gives pixels: cmdOK's (7950, 90, 810,
    // 405) becomes (530, 6, 54, 27).
    const std::pair<const char*, QRect> locuri[] = {
        {"cmdPrint", {60, 75, 1050, 405}},        {"cmdPreview", {1140, 75, 1485, 405}},
        {"cmdPrintPage", {60, 540, 1020, 555}},   {"cmdExport", {1140, 540, 1485, 405}},
        {"Label8", {2700, 210, 1005, 225}},       {"cboTipRaport", {3705, 120, 4200, 345}},
        {"Label9", {2700, 600, 1245, 225}},       {"cboFormatPagina", {4005, 540, 900, 345}},
        {"chkPortret", {5040, 600, 2415, 225}},   {"cmdOK", {7950, 90, 810, 405}},
        {"cmdClose", {8790, 90, 1695, 405}},      {"lstStare", {60, 1170, 3105, 930}},
    };
    reports::frmRapoarte f(baza());
    // It opens maximised; its controls fit even the main window's design size.
    const QSize marime(718, 517);
    EXPECT_TRUE(testing_support::noFaults(testing_support::layoutFaultsAt(f, marime)));
    auto* picSus = control<QWidget>(f, "picSus");
    // 2835 / 15 = 189 pixels.
    EXPECT_EQ(picSus->height(), 2835 / 15);
    auto* tip = control<QComboBox>(f, "cboTipRaport");
    // Starting at -1 covers the no-choice state as well as each report.
    for (int raport = -1; raport < tip->count(); ++raport) {
        SCOPED_TRACE(raport);
        tip->setCurrentIndex(raport);
        // Lets queued layout and show or hide events run before geometry is read.
        QCoreApplication::processEvents();
        for (const auto& [nume, twips] : locuri) {
            const QRect loc(twips.x() / 15, twips.y() / 15, twips.width() / 15, twips.height() / 15);
            EXPECT_EQ(control<QWidget>(f, nume)->geometry(), loc) << nume;
            EXPECT_EQ(control<QWidget>(f, nume)->parentWidget(), picSus) << nume;
        }
        EXPECT_EQ(f.size(), marime);
        EXPECT_TRUE(testing_support::noFaults(testing_support::overlappingControls(f)));
        EXPECT_TRUE(testing_support::noFaults(testing_support::cutTexts(f)));
    }
}

// Renders the window before and after a report is chosen, for a look by eye.
TEST_F(frmRapoarteTest, DISABLED_ScreenshotsBeforeAndAfterChoosingAReport)
{
    reports::frmRapoarte f(baza());
    // Lays the window out at the design size before the first render.
    testing_support::layoutFaultsAt(f, QSize(718, 517));
    EXPECT_FALSE(testing_support::saveScreenshot(f, QStringLiteral("frmRapoarte-inainte")).isEmpty());
    alege(f, 1);
    QCoreApplication::processEvents();
    EXPECT_FALSE(testing_support::saveScreenshot(f, QStringLiteral("frmRapoarte-dupa")).isEmpty());
}

// OK with no report chosen leaves the designed 30 by 5 grid. Index 3, Anexa 18, leaves it
// unchanged too.
TEST_F(frmRapoarteTest, OkBuildsTheChosenReportAndNothingForAnexa18)
{
    reports::frmRapoarte f(baza());
    QTest::mouseClick(control<QPushButton>(f, "cmdOK"), Qt::LeftButton);
    EXPECT_EQ(f.grid().Rows(), 30);  // no report chosen: the designed empty grid
    EXPECT_EQ(f.grid().Cols(), 5);
    alege(f, 3);
    EXPECT_EQ(f.grid().Rows(), 30);

    const std::pair<int, QString> titluri[] = {
        {0, "ANEXA Nr. 7\r\nla normele metodologice"},
        {1, "SITUATIE CENTRALIZATOARE"},
        {2, "ANEXA Nr. 14\r\nla normele metodologice"},
        {4, "LISTA ACTE CARE EXPIRA IN LUNA MARTIE"},
        {5, "LISTA CERERI IN LUNA Martie"},
        {6, "LISTA CERERI"},
    };
    for (const auto& [raport, titlu] : titluri) {
        alege(f, raport);
        const grid::ReportGrid& g = f.grid();
        // Anexa 7 and 14 put their title at row 1, column 17; the others put it at row 2, column
        // 1.
        const QString text = raport == 0 || raport == 2 ? g.text(1, 17) : raport == 1 ? g.text(2, 1) : g.text(2, 1);
        EXPECT_EQ(text, titlu) << raport;
        EXPECT_TRUE(g.redraw()) << raport;
        // Every build resets the grid font to the configured FontName0.
        EXPECT_EQ(g.font().name, core::setari().FontName0) << raport;
    }
    // The lists of applications take the ticked states: 2 and 3 of the 40, all dates.
    EXPECT_EQ(f.grid().Rows(), 7 + 10 + 1);
    auto* stari = control<QListWidget>(f, "lstStare");
    // Unticking every state leaves the full list with only heading rows and the closing row, 8 in
    // all.
    for (int i = 0; i < stari->count(); ++i)
        stari->item(i)->setCheckState(Qt::Unchecked);
    alege(f, 6);
    EXPECT_EQ(f.grid().Rows(), 8);
}

// The dialog runner stands in for the modal preview and reads the grid's page setup as the preview
// opens, so it sees what the window applied just before. Index 2 with Portrait ticked gives A5
// portrait with a 1.4 left margin.
TEST_F(frmRapoarteTest, PreviewAndPrintTakeThePaperAndOrientationChosen)
{
    reports::frmRapoarte f(baza());
    alege(f, 1);
    grid::PageSetup vazut;
    ui::setDialogRunner([&](QDialog& d) {
        auto* preview = dynamic_cast<grid::GridPreview*>(&d);
        EXPECT_NE(preview, nullptr);
        vazut = f.grid().pageSetup();
        return 0;
    });
    control<QComboBox>(f, "cboFormatPagina")->setCurrentIndex(2);
    control<QCheckBox>(f, "chkPortret")->setChecked(true);
    f.cmdPreview_Click();
    EXPECT_EQ(vazut.paper, grid::Paper::A5);
    EXPECT_EQ(vazut.orientation, grid::Orientation::Portrait);
    EXPECT_EQ(vazut.marginLeft, 1.4);
    control<QCheckBox>(f, "chkPortret")->setChecked(false);
    f.cmdPreview_Click();
    EXPECT_EQ(vazut.orientation, grid::Orientation::Landscape);

    control<QComboBox>(f, "cboFormatPagina")->setCurrentIndex(0);
    {
        testing_support::ScriptedPrompts prompts;
        const QString prompt = QStringLiteral("Introduceti nr paginii pe care doriti sa o tipariti");
        // First Print: No to all pages asks nothing more and prints nothing. Second Print: Yes
        // reaches the sink as page 0. Of the page prompts, 3.5 is taken as page 4 and refused, an
        // empty answer prints nothing, and " 1 pagina" prints page 1.
        prompts.expectMessage(QStringLiteral("Doriti sa tipariti toate paginile?"), ui::Answer::No)
            .expectMessage(QStringLiteral("Doriti sa tipariti toate paginile?"), ui::Answer::Yes)
            .expectInput(prompt, QStringLiteral("3.5"))  // page 4, which this report does not have
            .expectMessage(QStringLiteral("Pagina 4 nu exista."))
            .expectInput(prompt, QString())
            .expectInput(prompt, QStringLiteral(" 1 pagina"));
        f.cmdPrint_Click();
        f.cmdPrint_Click();
        f.cmdPrintPage_Click();
        f.cmdPrintPage_Click();
        f.cmdPrintPage_Click();
    }
    EXPECT_EQ(printed, (std::vector<int>{0, 1}));
    ASSERT_FALSE(setups.empty());
    // The first recorded print uses index 0, A3, and landscape, as chosen before it.
    EXPECT_EQ(setups[0].paper, grid::Paper::A3);
    EXPECT_EQ(setups[0].orientation, grid::Orientation::Landscape);
}

// Today is set to 15 January 2010, so the proposed file is Denumire_01_2010.xlsx in HOME. Workbook
// letters count from grid column 1 = A and rows keep their numbers. So A2 is the grid's (2, 1),
// and P of the total row is grid column 16.
TEST_F(frmRapoarteTest, ExportProposesTodaysMonthAndTheWorkbookReadsBack)
{
    core::setAzi(QDate(2010, 1, 15));
    reports::frmRapoarte f(baza());
    alege(f, 1);
    const QString ales = home_.filePath(QStringLiteral("anexa8.xlsx"));
    {
        testing_support::ScriptedPrompts prompts;
        prompts.expectFile(ui::PromptKind::SaveFile, ales)
            .expectMessage(QStringLiteral("Fisierul a fost exportat in ") + ales);
        f.cmdExport_Click();
        ASSERT_FALSE(prompts.seen().empty());
        EXPECT_EQ(prompts.seen()[0].initial, home_.filePath(QStringLiteral("Denumire_01_2010.xlsx")));
    }
    const grid_test::XlsxSheet s = grid_test::readXlsx(ales);
    ASSERT_TRUE(s.ok) << s.error.toStdString();
    EXPECT_EQ(s.text.value("T1"), "ANEXA Nr. 8\nla normele metodologice");
    EXPECT_EQ(s.text.value("A2"), "SITUATIE CENTRALIZATOARE");
    EXPECT_TRUE(s.merges.contains("A2:X2"));
    EXPECT_TRUE(s.merges.contains("X16:X17"));
    // Row 19 holds the first application, i = 1.
    EXPECT_EQ(s.text.value("C19"), "1800101123401");
    EXPECT_EQ(s.type.value("C19"), "s");  // a CNP stays text
    EXPECT_EQ(s.text.value("B19"), "VMG");
    const int total = f.grid().Rows() - 1;
    EXPECT_EQ(s.text.value(QStringLiteral("A%1").arg(total)), "TOTAL");
    EXPECT_EQ(s.text.value(QStringLiteral("P%1").arg(total)), f.grid().text(total, 16));
    {
        testing_support::ScriptedPrompts prompts;
        prompts.expectFile(ui::PromptKind::SaveFile, QString());  // cancel: nothing is said
        f.cmdExport_Click();
    }
    // Cancelling leaves the built report in place.
    EXPECT_EQ(f.grid().text(2, 1), "SITUATIE CENTRALIZATOARE");
}

// Dropping Adeverinte makes the next build of the expiring documents fail. A message naming the
// table is shown and the grid still redraws.
TEST_F(frmRapoarteTest, AFailedBuildIsReportedAndTheWindowStaysUsable)
{
    reports::frmRapoarte f(baza());
    alege(f, 4);
    baza().execute(QStringLiteral("DROP TABLE Adeverinte"));
    {
        testing_support::ScriptedPrompts prompts;
        prompts.expectMessage(QStringLiteral("Adeverinte"));
        alege(f, 4);
    }
    EXPECT_TRUE(f.grid().redraw());
    alege(f, 6);  // the other reports still build
    EXPECT_EQ(f.grid().text(2, 1), "LISTA CERERI");
}

// The window and every report, for a look by eye: a PNG of the window and a PDF of each report
// into TARVOLIN_SHOTS (a temporary folder otherwise), and each PDF's text checked for its title.
TEST_F(frmRapoarteTest, EachReportPrintsToPdf)
{
    const QString out = qEnvironmentVariable("TARVOLIN_SHOTS", home_.path());
    reports::frmRapoarte f(baza());
    // Leaving the maximised state lets resize fix 1280 by 760 for the PNG.
    f.setWindowState(Qt::WindowNoState);
    f.resize(1280, 760);
    f.show();
    const std::pair<int, const char*> rapoarte[] = {{0, "anexa7"}, {1, "anexa8"}, {2, "anexa14"},
                                                    {4, "acte"},   {5, "cereri-luna"}, {6, "cereri-toate"}};
    const bool arePdftotext = !QStandardPaths::findExecutable(QStringLiteral("pdftotext")).isEmpty();
    for (const auto& [raport, nume] : rapoarte) {
        alege(f, raport);
        if (raport == 1)
            f.grab().save(QDir(out).filePath(QStringLiteral("frmRapoarte.png")));
        // Applies the chosen paper and orientation to the grid before it is paginated into the
        // PDF.
        f.SetarePagina();
        const QString pdf = QDir(out).filePath(QString::fromLatin1(nume) + QStringLiteral(".pdf"));
        {
            QPdfWriter writer(pdf);
            // Passes page 0, the value the all-pages print hands the sink above.
            EXPECT_EQ(grid::printGrid(writer, f.grid(), grid::paginate(f.grid()), 0), grid::PrintResult::Printed);
        }
        // Without pdftotext each PDF is still written and its print result checked. The skip is
        // reported only after the loop.
        if (!arePdftotext)
            continue;
        QProcess p;
        p.start(QStringLiteral("pdftotext"), {QStringLiteral("-layout"), pdf, QStringLiteral("-")});
        // Waits at most 20 seconds for the text.
        ASSERT_TRUE(p.waitForFinished(20000));
        const QString text = QString::fromUtf8(p.readAllStandardOutput());
        const char* titlu = raport == 0 ? "ANEXA Nr. 7" : raport == 1 ? "SITUATIE CENTRALIZATOARE"
                          : raport == 2 ? "ANEXA Nr. 14" : raport == 4 ? "LISTA ACTE CARE EXPIRA" : "LISTA CERERI";
        EXPECT_TRUE(text.contains(QString::fromLatin1(titlu))) << nume;
    }
    if (!arePdftotext)
        GTEST_SKIP() << "pdftotext is not installed: the PDFs were written but not read back";
}

}  // namespace
