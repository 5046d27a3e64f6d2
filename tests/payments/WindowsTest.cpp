// The report windows through their controls: "OK" builds the chosen list, the commands print,
// preview and export whatever the grid holds, and the clerk's answers steer them; their panels
// fit the design screen.
#include "PaymentsFixture.h"
#include "XlsxReaderPayments.h"
#include "payments/frmBorderou.h"
#include "payments/frmStatPlata.h"
#include "payments/treasury/frmExportTrezo.h"
#include "platform/files/WorkbookFile.h"
#include "platform/grid/GridPrinting.h"
#include "platform/ui/Dialogs.h"
#include "support/LayoutChecks.h"

#include <QCheckBox>
#include <QDir>
#include <QFile>
#include <QComboBox>
#include <QLineEdit>
#include <QPdfWriter>
#include <QPushButton>
#include <QTest>
#include <memory>

using namespace payments_test;

namespace {

class ReportWindowsTest : public PaymentsTest {
protected:
    // HOME points to a temporary folder, so names proposed in the home folder land there. 60
    // applications make lists long enough for at least two pages.
    void SetUp() override
    {
        PaymentsTest::SetUp();
        // The temporary folder must exist before HOME is replaced.
        ASSERT_TRUE(home_.isValid());
        // The previous value is kept for TearDown.
        oldHome_ = qgetenv("HOME");
        qputenv("HOME", home_.path().toUtf8());
        primarie();
        for (int i = 1; i <= 60; ++i) {
            Cerere c;
            c.nrCerere = i;
            c.strada = QStringLiteral("Strada %1").arg(i % 7);
            c.nr = QString::number(i);
            // The CNP ends in the application number as two digits: application 1 gives
            // "1800101123401", which is read back later from cell G10.
            c.titular = Persoana{QStringLiteral("Nume%1").arg(i), "P", QStringLiteral("18001011234%1").arg(i, 2, 10, QLatin1Char('0')),
                                 "MS", "1"};
            adauga(c);
        }
        // The sink replaces real printing. It records each page requested (0 when all pages are
        // asked for, as the print-all case shows) and the layout's page count, then reports
        // success.
        grid::setPrintSink([this](const grid::ReportGrid&, const grid::PageLayout& layout, int page) {
            printed.push_back(page);
            pages = int(layout.pages.size());
            return grid::PrintResult::Printed;
        });
    }
    // The hooks are cleared and HOME is restored before the base teardown, so no later test prints
    // through this fixture or sees the temporary home.
    void TearDown() override
    {
        grid::setPrintSink({});
        ui::setDialogRunner({});
        qputenv("HOME", oldHome_);
        PaymentsTest::TearDown();
    }
    // Looks up a child control by object name. A missing control fails the current test and null
    // is returned.
    template <typename T>
    static T* control(QWidget& w, const char* name)
    {
        T* c = w.findChild<T*>(QString::fromLatin1(name));
        EXPECT_NE(c, nullptr) << name;
        return c;
    }

    std::vector<int> printed;
    int pages = 0;
    QTemporaryDir home_;
    QByteArray oldHome_;
};

// The window starts with the external list ticked, four order choices and no second order. Its
// grid keeps its design size until OK is clicked.
TEST_F(ReportWindowsTest, BorderouOpensOnTheExternalListAndOkBuildsTheTickedOne)
{
    payments::frmBorderou f(baza());
    EXPECT_TRUE(control<QCheckBox>(f, "chkExtern")->isChecked());
    EXPECT_EQ(control<QComboBox>(f, "cboOrd_0")->count(), 4);
    EXPECT_EQ(control<QComboBox>(f, "cboOrd_1")->currentIndex(), -1);
    EXPECT_EQ(f.grid().Rows(), 30);  // the empty design size until "OK"
    control<QLineEdit>(f, "txtActivitati")->setText(QStringLiteral("Curatenie"));
    QTest::mouseClick(control<QPushButton>(f, "cmdOK"), Qt::LeftButton);
    // With the external list ticked, OK builds Anexa 10 in 11 columns, and the activity typed
    // appears in column 10 of the first application row.
    EXPECT_EQ(f.grid().text(10, 10), "Curatenie");
    EXPECT_EQ(f.grid().Cols(), 11);
    control<QCheckBox>(f, "chkExtern")->setChecked(false);
    // Unticked, OK builds the work-hours list in 10 columns, ordered by NrCerere, so Nume1 comes
    // first.
    control<QComboBox>(f, "cboOrd_0")->setCurrentIndex(1);  // NrCerere
    QTest::mouseClick(control<QPushButton>(f, "cmdOK"), Qt::LeftButton);
    EXPECT_EQ(f.grid().text(5, 1), "BORDEROU ORE DE MUNCA Legea 416 / 2001");
    EXPECT_EQ(f.grid().text(8, 3), "  Nume1 P");
    EXPECT_EQ(f.grid().Cols(), 10);
}

TEST_F(ReportWindowsTest, PrintAllAsksAndPrintPageReadsTheAnswer)
{
    payments::frmBorderou f(baza());
    f.cmdOK_Click();
    {
        // The scripted prompts answer the window's dialogs in the order they are listed.
        testing_support::ScriptedPrompts prompts;
        prompts.expectMessage(QStringLiteral("Doriti sa tipariti toate paginile?"), ui::Answer::No)
            .expectMessage(QStringLiteral("Doriti sa tipariti toate paginile?"), ui::Answer::Yes);
        // Answering No prints nothing and applies no page setup, so the left margin stays 1.0.
        f.cmdPrint_Click();
        EXPECT_TRUE(printed.empty());
        EXPECT_EQ(f.grid().pageSetup().marginLeft, 1.0);  // No applies no page setup
        f.cmdPrint_Click();
    }
    // Answering Yes applies landscape with a 1.4 left margin, then prints page 0, which stands for
    // all pages.
    EXPECT_EQ(printed, std::vector<int>{0});
    EXPECT_EQ(f.grid().pageSetup().orientation, grid::Orientation::Landscape);
    EXPECT_EQ(f.grid().pageSetup().marginLeft, 1.4);
    EXPECT_GE(pages, 2);
    {
        testing_support::ScriptedPrompts prompts;
        const QString prompt = QStringLiteral("Introduceti nr paginii pe care doriti sa o tipariti");
        // Six clicks: "2.5" gives page 2 and "  1 pagina" gives 1. "abc" and a cancel print
        // nothing and say nothing. 99 is past the last page and is named in a message. 70000 is
        // out of range and is called an incorrect number. So only 2 and 1 follow the earlier 0.
        prompts.expectInput(prompt, QStringLiteral("2.5"))
            .expectInput(prompt, QStringLiteral("  1 pagina"))
            .expectInput(prompt, QStringLiteral("abc"))
            .expectInput(prompt, std::nullopt)
            .expectInput(prompt, QStringLiteral("99"))
            .expectMessage(QStringLiteral("Pagina 99 nu exista."))
            .expectInput(prompt, QStringLiteral("70000"))
            .expectMessage(QStringLiteral("Numarul paginii nu este corect."));
        for (int i = 0; i < 6; ++i)
            f.cmdPrintPage_Click();
    }
    EXPECT_EQ(printed, (std::vector<int>{0, 2, 1}));
}

// The pay list window, before any list is built, still previews its empty styled grid. The runner
// counts the dialog and returns 0 without showing it.
TEST_F(ReportWindowsTest, PreviewBeforeAnyListShowsTheEmptyStyledGrid)
{
    payments::frmStatPlata f(baza());
    int shown = 0;
    ui::setDialogRunner([&](QDialog& d) {
        auto* preview = dynamic_cast<grid::GridPreview*>(&d);
        EXPECT_NE(preview, nullptr);
        if (preview) {
            EXPECT_EQ(preview->pageCount(), 2);  // 29 empty rows of 36 pixels on landscape A4
        }
        ++shown;
        return 0;
    });
    f.cmdPreview_Click();
    EXPECT_EQ(shown, 1);
    EXPECT_EQ(f.grid().pageSetup().orientation, grid::Orientation::Landscape);
}

TEST_F(ReportWindowsTest, TheWorkHoursExportProposesTheMonthOfTodayAndWritesTheChosenFile)
{
    // Today is fixed, so the proposed export name carries month 03 and year 2024.
    core::setAzi(QDate(2024, 3, 15));
    payments::frmBorderou f(baza());
    f.cmdOK_Click();
    const QString chosen = home_.filePath(QStringLiteral("ales.xlsx"));
    {
        testing_support::ScriptedPrompts prompts;
        // The save dialog returns the chosen path, and the success message names that path.
        prompts.expectFile(ui::PromptKind::SaveFile, chosen)
            .expectMessage(QStringLiteral("Fisierul a fost exportat in ") + chosen);
        f.cmdExport_Click();
        ASSERT_FALSE(prompts.seen().empty());
        // The first prompt seen is the save dialog. Its initial name is the proposed one in the
        // temporary home.
        EXPECT_EQ(prompts.seen()[0].initial, home_.filePath(QStringLiteral("Borderou ore munca_03_2024.xlsx")));
        EXPECT_EQ(prompts.seen()[0].filter, "Fisier excel (*.xlsx)");
    }
    const grid_test::XlsxSheet s = grid_test::readXlsx(chosen);
    ASSERT_TRUE(s.ok) << s.error.toStdString();
    // The sheet's text has "\n" where the Anexa 10 grid text has "\r\n" between the two lines.
    EXPECT_EQ(s.text.value("I1"), "ANEXA Nr. 10\nla normele metodologice");
    EXPECT_EQ(s.text.value("G10"), "1800101123401");
    // The CNP is a string cell ("s"), so it is kept as text in the sheet.
    EXPECT_EQ(s.type.value("G10"), "s");
    EXPECT_TRUE(s.merges.contains("B7:D7"));
    {
        testing_support::ScriptedPrompts prompts;
        // An empty file name is a cancel: no message is scripted because nothing is said.
        prompts.expectFile(ui::PromptKind::SaveFile, QString());  // cancel: nothing is said
        f.cmdExport_Click();
    }
}

TEST_F(ReportWindowsTest, ThePayrollExportGoesToItsFixedFileAndAsksBeforeReplacingIt)
{
    payments::frmStatPlata f(baza());
    // After this click, exporting writes the pay list title into A5, so the grid holds the list by
    // then.
    QTest::mouseClick(control<QPushButton>(f, "cmdExportTre101"), Qt::LeftButton);
    const QString file = home_.filePath(QStringLiteral("StatPlata416.xlsx"));
    {
        testing_support::ScriptedPrompts prompts;
        // The first export writes the fixed name in the home folder without a question, as no file
        // is there yet.
        prompts.expectMessage(QStringLiteral("Fisierul a fost exportat in ") + file);
        f.cmdExport_Click();
    }
    EXPECT_EQ(grid_test::readXlsx(file).text.value("A5"), "STAT DE PLATA Legea 416 / 2001");
    {
        testing_support::ScriptedPrompts prompts;
        prompts.expectMessage(QStringLiteral("exista deja. Il inlocuiti?"), ui::Answer::No);
        // Answering No to the replace question ends the export with no further message.
        f.cmdExport_Click();
    }
    {
        testing_support::ScriptedPrompts prompts;
        prompts.expectMessage(QStringLiteral("exista deja. Il inlocuiti?"), ui::Answer::Yes)
            .expectMessage(QStringLiteral("Fisierul a fost exportat in "));
        f.cmdExport_Click();
    }
}

// Every report window saves its workbook through the one export command, in one of its three
// forms: a workbook that cannot be written is said, with its reason, where the success message
// would be, and the workbook there before stays as it was.
TEST_F(ReportWindowsTest, AWorkbookThatCannotBeWrittenIsSaidInsteadOfSuccessAndTheOldOneKept)
{
    // Each case gives the window to open, the file it saves to, and the prompts expected before
    // the save.
    struct Case {
        const char* name;
        std::function<std::unique_ptr<payments::ReportWindow>()> open;
        QString file;
        std::function<void(testing_support::ScriptedPrompts&)> before;  // the prompts before the save
    };
    const QString chosen = home_.filePath(QStringLiteral("ales.xlsx"));
    const Case cases[] = {
        {"fixed file, message after", [this] { return std::make_unique<payments::frmStatPlata>(baza()); },
         home_.filePath(QStringLiteral("StatPlata416.xlsx")),
         [](testing_support::ScriptedPrompts& p) { p.expectMessage(QStringLiteral("exista deja. Il inlocuiti?"), ui::Answer::Yes); }},
        {"save dialog", [this] { return std::make_unique<payments::frmBorderou>(baza()); }, chosen,
         [&chosen](testing_support::ScriptedPrompts& p) { p.expectFile(ui::PromptKind::SaveFile, chosen); }},
        {"fixed file, message before",
         [this] { return std::make_unique<payments::frmExportTrezo>(baza(), caleBD()); },
         home_.filePath(QStringLiteral("Trezo.xlsx")),
         [this](testing_support::ScriptedPrompts& p) {
             p.expectMessage(QStringLiteral("Se va exporta pe ") + home_.path() + QStringLiteral(" in fisierul Trezo.xlsx"));
         }},
    };
    // The hook makes every workbook write fail with the zip-operation error, so each window's
    // failure path runs.
    files::WorkbookFile::setFaultHook([](int) { return LXW_ERROR_ZIP_FILE_OPERATION; });
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        {
            // An old file is written first, to show that the failed save leaves it as it was.
            QFile old(c.file);
            ASSERT_TRUE(old.open(QIODevice::WriteOnly));
            old.write("semnat de primar");
        }
        std::unique_ptr<payments::ReportWindow> window = c.open();
        testing_support::ScriptedPrompts prompts;
        c.before(prompts);
        // The expected message starts with the error's number, names the file, and says the
        // existing file stayed unchanged.
        prompts.expectMessage(QString::number(LXW_ERROR_ZIP_FILE_OPERATION) + QStringLiteral(" Fisierul ") + c.file
                              + QStringLiteral(" nu a putut fi scris: registrul nu poate fi scris pe disc. Fisierul "
                                               "existent a ramas neschimbat. Export Excel"));
        window->cmdExport_Click();
        EXPECT_EQ(prompts.seen().back().icon, ui::Icon::Critical);
        QFile old(c.file);
        ASSERT_TRUE(old.open(QIODevice::ReadOnly));
        EXPECT_EQ(old.readAll(), "semnat de primar");
        // No hidden ".~*" temporary file is left in the home folder after the failure.
        EXPECT_EQ(QDir(home_.path()).entryList({QStringLiteral(".~*")}, QDir::Files | QDir::Hidden), QStringList());
    }
    // The hook is cleared so later writes succeed.
    files::WorkbookFile::setFaultHook({});
}

TEST_F(ReportWindowsTest, AFailedBuildIsReportedAndTheWindowKeepsItsGrid)
{
    payments::frmStatPlata f(baza());
    // The first build succeeds, and its row count is kept to compare after the failed one.
    f.RapStatPlata();
    const int rows = f.grid().Rows();
    // Without DatePrimarie the second build fails. Its message names the table, and the grid from
    // the first build stays with redraw on.
    baza().execute(QStringLiteral("DROP TABLE DatePrimarie"));
    {
        testing_support::ScriptedPrompts prompts;
        prompts.expectMessage(QStringLiteral("DatePrimarie"));
        f.RapStatPlata();
    }
    EXPECT_TRUE(f.grid().redraw());
    EXPECT_GT(rows, 8);
    EXPECT_EQ(f.grid().Cols(), 11);
}

// Each window opens maximised; on the smallest screen the forms were laid out for (800 x 600)
// its panel keeps every control apart and every text whole, before a list and with one.
TEST_F(ReportWindowsTest, EachWindowFitsTheDesignScreen)
{
    // Each panel is checked at 800 x 600 before a list is built, and the borderou panel again
    // after OK fills its grid.
    const QSize ecran(800, 600);
    payments::frmBorderou b(baza());
    EXPECT_TRUE(testing_support::noFaults(testing_support::layoutFaultsAt(b, ecran)));
    b.cmdOK_Click();
    EXPECT_TRUE(testing_support::noFaults(testing_support::layoutFaultsAt(b, ecran)));
    payments::frmStatPlata s(baza());
    EXPECT_TRUE(testing_support::noFaults(testing_support::layoutFaultsAt(s, ecran)));
}

// Renders each window with its list and prints each list to PDF, into the folder named by
// TARVOLIN_SHOTS, for a look by eye.
TEST_F(ReportWindowsTest, DISABLED_Screenshots)
{
    // The folder falls back to the system temporary folder. Being DISABLED_, the test runs only
    // when disabled tests are asked for.
    const QString out = qEnvironmentVariable("TARVOLIN_SHOTS", QDir::tempPath());
    auto shoot = [&](payments::ReportWindow& w, const QString& name) {
        // The window is taken out of its maximised state and sized so every shot has the same
        // size.
        w.setWindowState(Qt::WindowNoState);
        w.resize(1280, 760);
        w.show();
        QTest::qWait(50);
        w.grab().save(QDir(out).filePath(name + QStringLiteral(".png")));
        // The page setup is applied before the grid is printed to PDF as page 0, meaning all
        // pages.
        w.SetarePagina();
        QPdfWriter pdf(QDir(out).filePath(name + QStringLiteral(".pdf")));
        grid::printGrid(pdf, w.grid(), grid::paginate(w.grid()), 0);
    };
    payments::frmBorderou b(baza());
    b.txtActivitati->setText(QStringLiteral("Curatenie spatii verzi"));
    b.cmdOK_Click();
    shoot(b, QStringLiteral("anexa10"));
    b.chkExtern->setChecked(false);
    b.cmdOK_Click();
    shoot(b, QStringLiteral("borderou"));
    // StPlTabelat is set before the pay window builds its list, so the shot shows table lines.
    core::setari().StPlTabelat = 1;
    payments::frmStatPlata s(baza());
    s.RapStatPlata();
    shoot(s, QStringLiteral("statplata"));
    grid::GridPreview preview(s.grid(), 100);
    preview.resize(1100, 800);
    preview.show();
    QTest::qWait(50);
    preview.grab().save(QDir(out).filePath(QStringLiteral("preview.png")));
}

}  // namespace
