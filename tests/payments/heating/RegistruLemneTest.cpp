/*
 * Tests the workbook export of the heating-aid lists. RegistruTest writes a situation with
 * scrieRegistruLemne and reads the file back through XlsxCitit, checking values, styles, merges,
 * widths and formulas cell by cell. Further tests make the writer fail through the WorkbookFile
 * fault hook, a file-size limit in a child process or an over-long cell, and require the earlier
 * workbook to stay byte for byte with no temporary file left. ExportTest replaces the office
 * launcher with a recorder and drives comandaExportLemne through scripted prompts, covering
 * refusals, replacing an existing file and a program that does not start. A last test converts a
 * workbook with LibreOffice and reads its text.
 */
#include "LemneFixture.h"
#include "XlsxCitit.h"

#include "payments/heating/ExportLemne.h"
#include "payments/heating/FoaieCalcul.h"
#include "payments/heating/LemneLayout.h"
#include "payments/heating/RegistruLemne.h"
#include "platform/files/WorkbookFile.h"
#include "platform/office/OfficeLauncher.h"
#include "support/ChildProcess.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QRegularExpression>
#include <QStandardPaths>
#include <clocale>
#include <string>

using namespace payments::heating;
using heating_test::LemneTest;
using heating_test::XlsxCitit;
using testing_support::ScriptedPrompts;

class RegistruTest : public LemneTest {
protected:
    // Builds paths inside the fixture's folder(), where every workbook of these tests is written.
    QString cale(const char* nume) const { return QDir(folder()).filePath(QString::fromUtf8(nume)); }

    SituatieLemne situatie(int luni = 5)
    {
        // Decision 125 dated 5 March 2009, so each row shows "125/ 5-3-2009".
        return construiesteSituatie(baza(), luni, QStringLiteral("125"), QDate(2009, 3, 5), {}, {});
    }

    // Writes to a fixed lemne.xlsx, so each call overwrites the last; a read failure is reported,
    // but the test goes on with whatever was read.
    XlsxCitit scrieSiCiteste(int raport, const SituatieLemne& s)
    {
        const QString fisier = cale("lemne.xlsx");
        scrieRegistruLemne(fisier, raport, s);
        XlsxCitit x;
        EXPECT_TRUE(x.citeste(fisier)) << "unzip could not read " << fisier.toStdString();
        return x;
    }
};

namespace {

// A table cell has a thin line on all four sides.
void expectTabel(const heating_test::StilCitit& s, const char* ref)
{
    EXPECT_EQ(s.sus, "thin") << ref;
    EXPECT_EQ(s.jos, "thin") << ref;
    EXPECT_EQ(s.stanga, "thin") << ref;
    EXPECT_EQ(s.dreapta, "thin") << ref;
}

// A width as stored: the width asked for plus the spreadsheet's cell padding.
void expectLatime(double stocata, double ceruta)
{
    // For a requested 13.3 the stored width must lie in [13.3, 14.3).
    EXPECT_GE(stocata, ceruta);
    EXPECT_LT(stocata, ceruta + 1);
}

}  // namespace

TEST_F(RegistruTest, TheSituationHasItsHeadingRowsTotalFormulasAndSignature)
{
    treiCereri();
    const XlsxCitit x = scrieSiCiteste(RaportSituatie, situatie());

    // Heading.
    EXPECT_EQ(x.valoare("B2"), "ROMANIA");
    EXPECT_EQ(x.valoare("B3"), "Judet");
    EXPECT_EQ(x.valoare("C3"), "Hunedoara");
    EXPECT_EQ(x.stil("C3").font, "MS Sans Serif");
    EXPECT_EQ(x.stil("C3").marime, 12);
    EXPECT_EQ(x.stil("C3").jos, "thin");
    EXPECT_EQ(x.valoare("B4"), "Primar comuna/oras/municipiu/sector mun.");
    EXPECT_EQ(x.valoare("D4"), "Vadu");
    EXPECT_EQ(x.stil("D4").font, "MS Sans Serif");
    EXPECT_EQ(x.stil("D4").jos, "thin");
    EXPECT_EQ(x.valoare("C7"), "SITUATIA CENTRALIZATOARE");
    EXPECT_TRUE(x.stil("C7").bold);
    EXPECT_EQ(x.stil("C7").marime, 14);
    EXPECT_EQ(x.stil("C7").aliniere, "center");
    EXPECT_EQ(x.valoare("A9"), TextSubtitlu);
    EXPECT_TRUE(x.stil("A9").bold);
    EXPECT_EQ(x.stil("A9").aliniere, "center");
    EXPECT_EQ(x.valoare("D10"), "Perioada");
    EXPECT_EQ(x.stil("D10").aliniere, "right");
    // Only these four merges: the two heading pairs, the subtitle across A to H and the period
    // label.
    EXPECT_EQ(x.imbinari, (QStringList{"B4:C4", "D4:F4", "A9:H9", "E10:F10"}));

    // Column titles and widths.
    const QStringList titluri{TitluNrCrt, TitluTitular, TitluCnp, TitluDispozitie,
                              TitluAdresa, TitluCuantum, TitluLuni, TitluValoare};
    // Requested widths for columns A to H; coloane is keyed from 1, hence c + 1 below.
    const double latimi[] = {4, 20, 13.3, 15.5, 30, 12, 12, 12};
    for (int c = 0; c < 8; ++c) {
        // The column letter comes from 'A' + c, which is enough for the eight columns here.
        const QString ref = QString(QChar(u'A' + c)) + QStringLiteral("12");
        EXPECT_EQ(x.valoare(ref), titluri[c]) << ref.toStdString();
        EXPECT_EQ(x.stil(ref).aliniere, "center") << ref.toStdString();
        EXPECT_TRUE(x.stil(ref).wrap) << ref.toStdString();
        SCOPED_TRACE(c + 1);
        expectLatime(x.coloane.value(c + 1).latime, latimi[c]);
        EXPECT_FALSE(x.coloane.value(c + 1).ascunsa);
    }
    EXPECT_EQ(x.inaltimi.value(12), 110);
    EXPECT_FALSE(x.celula("I12"));

    // Rows: numbers as numbers, the CNP as text.
    const char* randuri[3][8] = {
        {"1", "Popescu Ana", "2800101200011", "125/ 5-3-2009", "Vadu, sat Lunca, nr. 12, ap. 3", "58", "5", "290"},
        {"2", "Albu Dan", "1790202200022", "125/ 5-3-2009", "Deva, sat Crinului, nr. 7", "58", "5", "290"},
        {"3", "Albu Bogdan", "1850505200055", "125/ 5-3-2009", ", sat Lunca, sc. B", "58", "5", "290"},
    };
    for (int r = 0; r < 3; ++r)
        for (int c = 0; c < 8; ++c) {
            const QString ref = QString(QChar(u'A' + c)) + QString::number(13 + r);
            EXPECT_EQ(x.valoare(ref), QString::fromUtf8(randuri[r][c])) << ref.toStdString();
            expectTabel(x.stil(ref), ref.toUtf8().constData());
        }
    // The CNP is a string cell ("s"), so its digits are not read as a number; the order number and
    // the value have no type, which is how numbers are stored.
    EXPECT_EQ(x.celula("C13")->tip, "s");
    EXPECT_EQ(x.celula("A13")->tip, "");
    EXPECT_EQ(x.celula("H13")->tip, "");

    // TOTAL row with the sums and their results; the months get none.
    EXPECT_EQ(x.valoare("B16"), "TOTAL");
    // The totals are formulas over rows 13 to 15 with their results stored as well: 3 × 58 = 174
    // and 3 × 290 = 870.
    EXPECT_EQ(x.celula("F16")->formula, "SUM(F13:F15)");
    EXPECT_EQ(x.valoare("F16"), "174");
    EXPECT_EQ(x.celula("H16")->formula, "SUM(H13:H15)");
    EXPECT_EQ(x.valoare("H16"), "870");
    // The months column G gets neither a sum nor a value.
    EXPECT_EQ(x.valoare("G16"), "");
    for (const char* ref : {"A16", "G16", "H16"})
        expectTabel(x.stil(QString::fromUtf8(ref)), ref);
    EXPECT_EQ(x.stil("A12").sus, "thin");

    // Signature block.
    EXPECT_EQ(x.valoare("E19"), "PRIMAR");
    EXPECT_EQ(x.valoare("E20"), "Ion Popa");
    // Row 17 has no cells; the signature starts at row 19, three rows below the TOTAL.
    EXPECT_FALSE(x.celula("A17"));
}

TEST_F(RegistruTest, ThePayrollHasTheHiddenEmptyDocumentColumnAndTheSignatureColumn)
{
    treiCereri();
    const XlsxCitit x = scrieSiCiteste(RaportStatPlata, situatie());
    EXPECT_EQ(x.valoare("C7"), "STAT DE PLATA");
    EXPECT_TRUE(x.imbinari.contains("A9:H9"));  // the subtitle stays on eight columns
    // In the payroll the document column D is present but hidden and zero wide, and it stays empty
    // in every row.
    EXPECT_TRUE(x.coloane.value(4).ascunsa);
    EXPECT_EQ(x.coloane.value(4).latime, 0);
    // The address moves to column F, and the signature column J is 10 wide.
    expectLatime(x.coloane.value(6).latime, 20);
    expectLatime(x.coloane.value(10).latime, 10);
    EXPECT_EQ(x.valoare("D12"), "SERIE SI NR ACT");
    EXPECT_EQ(x.valoare("J12"), "SEMNATURA");
    const char* rand[] = {"1", "Popescu Ana", "2800101200011", "", "125/ 5-3-2009",
                          "Vadu, sat Lunca, nr. 12, ap. 3", "58", "5", "290", ""};
    for (int c = 0; c < 10; ++c) {
        const QString ref = QString(QChar(u'A' + c)) + QStringLiteral("13");
        EXPECT_EQ(x.valoare(ref), QString::fromUtf8(rand[c])) << ref.toStdString();
        expectTabel(x.stil(ref), ref.toUtf8().constData());
    }
    EXPECT_EQ(x.valoare("D14"), "");
    // With the extra column the sums move to G and I, while the months in H get none.
    EXPECT_EQ(x.celula("G16")->formula, "SUM(G13:G15)");
    EXPECT_EQ(x.valoare("G16"), "174");
    EXPECT_EQ(x.celula("I16")->formula, "SUM(I13:I15)");
    EXPECT_EQ(x.valoare("I16"), "870");
    EXPECT_EQ(x.valoare("H16"), "");
    expectTabel(x.stil("J16"), "J16");
    EXPECT_EQ(x.valoare("E19"), "PRIMAR");
}

TEST_F(RegistruTest, WithoutApplicationsOrTownHallTheTotalsAreZeroAndTheTownHallCellsEmpty)
{
    baza().execute(QStringLiteral("DELETE FROM DatePrimarie"));
    const XlsxCitit x = scrieSiCiteste(RaportSituatie, situatie());
    // With no applications the TOTAL row follows the titles directly, at row 13.
    EXPECT_EQ(x.valoare("A12"), "NR. CRT");
    EXPECT_EQ(x.valoare("B13"), "TOTAL");
    for (const char* ref : {"F13", "H13"}) {
        // A zero is written as a plain value, with no SUM over an empty range.
        EXPECT_EQ(x.valoare(QString::fromUtf8(ref)), "0") << ref;
        EXPECT_EQ(x.celula(QString::fromUtf8(ref))->formula, "") << ref;
    }
    // The signature moves up with the table, to E16.
    EXPECT_EQ(x.valoare("E16"), "PRIMAR");
    EXPECT_EQ(x.valoare("E17"), "");
    EXPECT_EQ(x.valoare("C3"), "");
    EXPECT_EQ(x.valoare("D4"), "");
    EXPECT_EQ(x.stil("C3").jos, "thin");  // the line under the county is there all the same
}

TEST_F(RegistruTest, NumbersKeepTheirDecimalPointUnderARomanianLocale)
{
    // Saves the current C locale so it can be put back after the write.
    const std::string inainte = std::setlocale(LC_ALL, nullptr);
    if (!std::setlocale(LC_ALL, "ro_RO.UTF-8"))
        GTEST_SKIP() << "the ro_RO.UTF-8 locale is not installed (scripts/install-deps.sh generates it)";
    // Makes sure the process locale really uses a decimal comma; otherwise the test would prove
    // nothing.
    ASSERT_EQ(std::string(localeconv()->decimal_point), ",");
    treiCereri();
    const XlsxCitit x = scrieSiCiteste(RaportSituatie, situatie());
    // Restored before the checks, which need no Romanian locale.
    std::setlocale(LC_ALL, inainte.c_str());
    expectLatime(x.coloane.value(3).latime, 13.3);
    expectLatime(x.coloane.value(4).latime, 15.5);
    // No quoted attribute in the sheet XML may hold a number with a decimal comma, such as "13,3".
    EXPECT_FALSE(x.xmlFoaie.contains(QRegularExpression(QStringLiteral("\"[0-9]+,[0-9]+\""))));
    EXPECT_EQ(x.valoare("H16"), "870");
}

namespace {

QByteArray octeti(const QString& cale)
{
    QFile f(cale);
    // A file that cannot be opened reads as empty bytes, which differ from any real workbook.
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// The temporary files a write leaves beside its target (none, once it is over).
QStringList temporare(const QString& folder)
{
    return QDir(folder).entryList({QStringLiteral(".~*")}, QDir::Files | QDir::Hidden);
}

}  // namespace

// An error thrown while the workbook is written, by the library, by the disk or by anything else,
// keeps the workbook there before byte for byte and leaves no temporary file.
TEST_F(RegistruTest, AnErrorWhileTheWorkbookIsWrittenKeepsTheOldOne)
{
    treiCereri();
    const SituatieLemne s = situatie();
    const QString fisier = cale("SituatieLemne.xlsx");
    // A two-month situation gives the existing workbook that every failing case must leave as it
    // was.
    scrieRegistruLemne(fisier, RaportSituatie, situatie(2));
    const QByteArray vechi = octeti(fisier);
    int apeluri = 0;
    // A counting pass: the hook fails nothing and keeps the number of the latest library call, so
    // apeluri ends as the number of calls in a full write.
    files::WorkbookFile::setFaultHook([&apeluri](int apel) {
        apeluri = apel;
        return LXW_NO_ERROR;
    });
    // Written to another file, so the counting write leaves the workbook under test untouched.
    scrieRegistruLemne(cale("proba.xlsx"), RaportSituatie, s);
    files::WorkbookFile::setFaultHook({});
    // More than 50 calls keeps the middle call apart from the first and the last.
    ASSERT_GT(apeluri, 50);

    enum class Eroare { Apel, Exceptie, Disc, Celula };
    struct Caz {
        const char* nume;
        Eroare eroare;
        int la;             // the failing call, or the file-size limit
        const char* spune;  // in the error
    };
    // With, say, 120 calls the middle case fails call 60 and expects the per-cell wording "nu
    // poate fi scrisa", while failing the first or the last call expects the file wording.
    const Caz cazuri[] = {
        {"the first library call fails", Eroare::Apel, 1, "nu a putut fi scris: memoria nu ajunge"},
        {"a cell in the middle fails", Eroare::Apel, apeluri / 2, "nu poate fi scrisa: memoria nu ajunge"},
        {"the close fails", Eroare::Apel, apeluri, "nu a putut fi scris: memoria nu ajunge"},
        {"something else throws mid-write", Eroare::Exceptie, apeluri / 2, "altceva"},
        {"the disk fills up", Eroare::Disc, 2000, "nu a putut fi scris"},
        {"a decision number too long for a cell", Eroare::Celula, 0,
         "celula D13 (randul 13, coloana 4) nu poate fi scrisa: textul are mai mult de 32767 de caractere"},
    };
    for (const Caz& c : cazuri) {
        SCOPED_TRACE(c.nume);
        QString eroare;
        // Returns "scris" on success, the description of a RegistruError, or the text of any other
        // exception, so every case ends in a string to search.
        const auto scrie = [&](const SituatieLemne& situatie) {
            try {
                scrieRegistruLemne(fisier, RaportSituatie, situatie);
                return QStringLiteral("scris");
            } catch (const RegistruError& e) {
                // A RegistruError must carry a nonzero number and tell the clerk that the existing
                // file is unchanged.
                EXPECT_NE(e.number(), 0);
                EXPECT_TRUE(e.description().contains(QStringLiteral("Fisierul existent a ramas neschimbat.")));
                return e.description();
            } catch (const std::exception& e) {
                return QString::fromUtf8(e.what());
            }
        };
        switch (c.eroare) {
        case Eroare::Apel:
            files::WorkbookFile::setFaultHook([&c](int apel) { return apel == c.la ? LXW_ERROR_MEMORY_MALLOC_FAILED : LXW_NO_ERROR; });
            eroare = scrie(s);
            break;
        case Eroare::Exceptie:
            // This hook throws a plain runtime_error instead of returning an error code, so the
            // failure reaches the std::exception handler with its text "altceva".
            files::WorkbookFile::setFaultHook([&c](int apel) {
                if (apel == c.la)
                    throw std::runtime_error("altceva");
                return LXW_NO_ERROR;
            });
            eroare = scrie(s);
            break;
        case Eroare::Disc: {
            // The write runs in a child process with the file-size limit taken from la (2000), so
            // a full disk is simulated without touching the test process; the child's string comes
            // back as bytes.
            const std::optional<QByteArray> dinCopil =
                test_support::runInChild({rlim_t(c.la), false}, [&] { return scrie(s).toUtf8(); });
            ASSERT_TRUE(dinCopil) << "the child did not finish";
            eroare = QString::fromUtf8(*dinCopil);
            break;
        }
        case Eroare::Celula: {
            // A decision number of 33000 digits makes the D13 text longer than the 32767
            // characters a cell can hold.
            SituatieLemne lunga = construiesteSituatie(baza(), 5, QString(33000, u'7'), QDate(2009, 3, 5), {}, {});
            eroare = scrie(lunga);
            break;
        }
        }
        // The hook is cleared after each case so it cannot fail the next case or a later test.
        files::WorkbookFile::setFaultHook({});
        EXPECT_TRUE(eroare.contains(QString::fromUtf8(c.spune))) << eroare.toStdString();
        // Whatever failed, the old workbook must be byte for byte the same and no .~ file may
        // remain.
        EXPECT_TRUE(octeti(fisier) == vechi) << "the old workbook changed";
        EXPECT_EQ(temporare(folder()), QStringList());
    }
}

class ExportTest : public RegistruTest {
protected:
    // Swaps the office launcher for one that records "program arguments" and returns porneste_;
    // the previous launcher is kept in vechi_ for TearDown.
    void SetUp() override
    {
        RegistruTest::SetUp();
        vechi_ = office::setLansator([this](const QString& program, const QStringList& argumente, QString*) {
            pornite_ << program + u' ' + argumente.join(u' ');
            return porneste_;
        });
    }
    void TearDown() override
    {
        // Put back before the base teardown, so no later test starts the recorder.
        office::setLansator(vechi_);
        RegistruTest::TearDown();
    }

    // Form fields as the command receives them; the months are text, so tests can pass "2.5",
    // "300" or "-1".
    CampuriLemne campuri(int tip = TipSituatie, const char* luni = "5") const
    {
        return {tip, QString::fromUtf8(luni), QStringLiteral("125"), QDate(2009, 3, 5), {}, {}};
    }

    // Every start the command asked for, one string per call.
    QStringList pornite_;
    // What the recorder reports to the command; false stands for a program that fails to start.
    bool porneste_ = true;
    office::Lansator vechi_;
};

TEST_F(ExportTest, WritesTheWorkbookToItsFixedNameAndOpensItInTheSpreadsheetProgram)
{
    treiCereri();
    ScriptedPrompts prompts;
    prompts.expectMessage(IntrebareExport, ui::Answer::Yes);
    QStringList ocupat;
    // The busy callback must be switched on and then off around the export.
    const QString scris = comandaExportLemne(baza(), campuri(TipStatPlata, "2.5"), folder(), nullptr,
                                             [&](bool on) { ocupat << (on ? "on" : "off"); });
    EXPECT_EQ(scris, QDir(folder()).filePath("StatPlataLemne.xlsx"));
    EXPECT_EQ(ocupat, (QStringList{"on", "off"}));
    EXPECT_EQ(pornite_, (QStringList{"soffice --calc " + scris}));
    XlsxCitit x;
    ASSERT_TRUE(x.citeste(scris));
    EXPECT_EQ(x.valoare("H13"), "2");  // 2.5 months read as 2
    // 3 rows × 58 × 2 months = 348.
    EXPECT_EQ(x.valoare("I16"), "348");
    // Each report type has its own fixed file name in the folder.
    EXPECT_EQ(caleRegistruLemne(folder(), TipSituatie), QDir(folder()).filePath("SituatieLemne.xlsx"));
}

TEST_F(ExportTest, RefusalsExportNothing)
{
    treiCereri();
    struct Caz {
        const char* nume;
        int tip;
        const char* luni;
        ui::Answer raspuns;
        QString mesaj;
    };
    // Both 300 and -1 months are refused, and 7 is neither report type.
    const Caz cazuri[] = {
        {"answered No", TipSituatie, "5", ui::Answer::No, {}},
        {"mode 7", 7, "5", ui::Answer::Yes, QStringLiteral("Tipul 7, transmis incorect")},
        {"300 months", TipSituatie, "300", ui::Answer::Yes, MesajNrLuni},
        {"-1 months", TipStatPlata, "-1", ui::Answer::Yes, MesajNrLuni},
    };
    for (const Caz& c : cazuri) {
        SCOPED_TRACE(c.nume);
        ScriptedPrompts prompts;
        prompts.expectMessage(IntrebareExport, c.raspuns);
        if (!c.mesaj.isEmpty())
            prompts.expectMessage(c.mesaj);
        // A refusal returns an empty path, starts nothing and leaves no workbook.
        EXPECT_EQ(comandaExportLemne(baza(), campuri(c.tip, c.luni), folder()), QString());
        EXPECT_TRUE(pornite_.isEmpty());
        EXPECT_FALSE(QFile::exists(caleRegistruLemne(folder(), c.tip)));
    }
}

TEST_F(ExportTest, AMissingTownHallRowIsSaidAndTheWorkbookCompleted)
{
    treiCereri();
    baza().execute(QStringLiteral("DELETE FROM DatePrimarie"));
    ScriptedPrompts prompts;
    // The missing town hall is only a warning: the workbook is still written with its totals, and
    // the mayor's name cell is empty.
    prompts.expectMessage(IntrebareExport, ui::Answer::Yes).expectMessage(MesajFaraPrimarie);
    const QString scris = comandaExportLemne(baza(), campuri(), folder());
    XlsxCitit x;
    ASSERT_TRUE(x.citeste(scris));
    EXPECT_EQ(x.valoare("H16"), "870");
    EXPECT_EQ(x.valoare("E20"), "");
}

TEST_F(ExportTest, ASpreadsheetProgramThatDoesNotStartIsSaidWithThePath)
{
    treiCereri();
    porneste_ = false;
    ScriptedPrompts prompts;
    // The message names the saved file with native separators, yet the command still returns an
    // empty path.
    prompts.expectMessage(IntrebareExport, ui::Answer::Yes)
        .expectMessage(QStringLiteral("nu a putut fi pornit. Registrul a fost salvat in ")
                       + QDir::toNativeSeparators(caleRegistruLemne(folder(), TipSituatie)));
    EXPECT_EQ(comandaExportLemne(baza(), campuri(), folder()), QString());
}

// The fixed name may hold a workbook the clerk signed or annotated in the spreadsheet program.
TEST_F(ExportTest, AnExistingWorkbookIsReplacedOnlyWhenTheClerkSaysYes)
{
    treiCereri();
    const QString fisier = caleRegistruLemne(folder(), TipStatPlata);
    const QString intrebare = QStringLiteral("Fisierul ") + QDir::toNativeSeparators(fisier)
        + QStringLiteral(" exista deja. Il inlocuiti?");
    {
        ScriptedPrompts prompts;  // no file yet: no question
        prompts.expectMessage(IntrebareExport, ui::Answer::Yes);
        ASSERT_EQ(comandaExportLemne(baza(), campuri(TipStatPlata, "2"), folder()), fisier);
    }
    // Stands for a workbook the clerk has since changed; a No must leave these bytes as they are.
    const QByteArray semnat = octeti(fisier);
    {
        ScriptedPrompts prompts;
        // The replace question is the second prompt, asked only because the payroll file now
        // exists.
        prompts.expectMessage(IntrebareExport, ui::Answer::Yes).expectMessage(intrebare, ui::Answer::No);
        QStringList ocupat;
        EXPECT_EQ(comandaExportLemne(baza(), campuri(TipStatPlata, "5"), folder(), nullptr,
                                     [&](bool on) { ocupat << (on ? "on" : "off"); }),
                  QString());
        ASSERT_EQ(prompts.seen().size(), 2u);
        EXPECT_EQ(prompts.seen()[1].buttons, ui::Buttons::YesNo);
        EXPECT_EQ(prompts.seen()[1].icon, ui::Icon::Question);
        // Even when the clerk says No, the busy state is switched on and back off.
        EXPECT_EQ(ocupat, (QStringList{"on", "off"}));
    }
    EXPECT_TRUE(octeti(fisier) == semnat) << "No replaced the workbook";
    EXPECT_EQ(pornite_.size(), 1);  // the spreadsheet program did not start again
    EXPECT_EQ(temporare(folder()), QStringList());
    {
        ScriptedPrompts prompts;
        prompts.expectMessage(IntrebareExport, ui::Answer::Yes).expectMessage(intrebare, ui::Answer::Yes);
        // Yes replaces the file, which now shows 5 months instead of 2.
        EXPECT_EQ(comandaExportLemne(baza(), campuri(TipStatPlata, "5"), folder()), fisier);
    }
    XlsxCitit x;
    ASSERT_TRUE(x.citeste(fisier));
    EXPECT_EQ(x.valoare("H13"), "5");
    EXPECT_EQ(pornite_.size(), 2);
    // The situation has a name of its own: the payroll's file does not make it ask.
    ScriptedPrompts prompts;
    prompts.expectMessage(IntrebareExport, ui::Answer::Yes);
    EXPECT_EQ(comandaExportLemne(baza(), campuri(TipSituatie), folder()), caleRegistruLemne(folder(), TipSituatie));
}

TEST_F(ExportTest, AWorkbookThatCannotBeWrittenIsSaidAndTheOldOneKept)
{
    treiCereri();
    const QString fisier = caleRegistruLemne(folder(), TipSituatie);
    {
        ScriptedPrompts prompts;
        prompts.expectMessage(IntrebareExport, ui::Answer::Yes);
        ASSERT_EQ(comandaExportLemne(baza(), campuri(), folder()), fisier);
    }
    const QByteArray vechi = octeti(fisier);
    // Every library call fails with a zip error, after the clerk has agreed to replace the file.
    files::WorkbookFile::setFaultHook([](int) { return LXW_ERROR_ZIP_FILE_OPERATION; });
    ScriptedPrompts prompts;
    prompts.expectMessage(IntrebareExport, ui::Answer::Yes)
        .expectMessage(QStringLiteral("exista deja. Il inlocuiti?"), ui::Answer::Yes)
        .expectMessage(QStringLiteral("Fisierul ") + QDir::toNativeSeparators(fisier) + QStringLiteral(" nu a putut fi scris: ")
                       + QStringLiteral("registrul nu poate fi scris pe disc. Fisierul existent a ramas neschimbat."));
    EXPECT_EQ(comandaExportLemne(baza(), campuri(TipSituatie, "3"), folder()), QString());
    files::WorkbookFile::setFaultHook({});
    ASSERT_EQ(prompts.seen().size(), 3u);
    // The failure is shown with the critical icon.
    EXPECT_EQ(prompts.seen()[2].icon, ui::Icon::Critical);
    EXPECT_TRUE(octeti(fisier) == vechi) << "the old workbook changed";
    EXPECT_EQ(temporare(folder()), QStringList());
    EXPECT_EQ(pornite_.size(), 1);  // nothing half written is opened
}

TEST_F(ExportTest, AFolderThatCannotBeWrittenIsSaid)
{
    treiCereri();
    ScriptedPrompts prompts;
    prompts.expectMessage(IntrebareExport, ui::Answer::Yes).expectMessage(QStringLiteral("nu a putut fi scris"));
    // A folder two levels deep that does not exist cannot take the workbook.
    EXPECT_EQ(comandaExportLemne(baza(), campuri(), QDir(folder()).filePath("lipsa/nicaieri")), QString());
    EXPECT_TRUE(pornite_.isEmpty());
}

// The workbook as the spreadsheet program shows it: converted to PDF by LibreOffice.
TEST_F(RegistruTest, LibreOfficeOpensTheWorkbookWithItsTotals)
{
    // The test needs both LibreOffice and pdftotext on the path and skips without them.
    const QString soffice = QStandardPaths::findExecutable(QStringLiteral("soffice"));
    const QString pdftotext = QStandardPaths::findExecutable(QStringLiteral("pdftotext"));
    if (soffice.isEmpty() || pdftotext.isEmpty())
        GTEST_SKIP() << "soffice or pdftotext missing (scripts/install-deps.sh installs them)";
    treiCereri();
    const QString fisier = cale("lemne.xlsx");
    scrieRegistruLemne(fisier, RaportSituatie, situatie());
    QProcess conversie;
    // A private user profile under the test folder, so the conversion does not use the machine's
    // own LibreOffice profile.
    conversie.start(soffice, {QStringLiteral("-env:UserInstallation=file://") + folder() + QStringLiteral("/lo"),
                              QStringLiteral("--headless"), QStringLiteral("--convert-to"), QStringLiteral("pdf"),
                              QStringLiteral("--outdir"), folder(), fisier});
    ASSERT_TRUE(conversie.waitForFinished(90000));
    const QString pdf = cale("lemne.pdf");
    // No PDF after a finished run means no conversion was possible here, so the test skips and
    // shows LibreOffice's error output.
    if (!QFile::exists(pdf))
        GTEST_SKIP() << "LibreOffice converted nothing (libreoffice-calc missing?): "
                     << conversie.readAllStandardError().toStdString();
    QProcess text;
    // -layout keeps the page's columns, and "-" sends the text to standard output.
    text.start(pdftotext, {QStringLiteral("-layout"), pdf, QStringLiteral("-")});
    ASSERT_TRUE(text.waitForFinished(30000));
    const QString continut = QString::fromUtf8(text.readAllStandardOutput());
    // The converted page must show the title, a name, a CNP, both totals 174 and 870, and the
    // mayor's name.
    for (const char* s : {"SITUATIA CENTRALIZATOARE", "Popescu Ana", "2800101200011", "TOTAL", "174", "870", "Ion Popa"})
        EXPECT_TRUE(continut.contains(QString::fromUtf8(s))) << s << "\n" << continut.toStdString();
}

// Both workbooks on a small list, for a look in the spreadsheet program.
TEST_F(RegistruTest, DISABLED_Sample)
{
    treiCereri();
    // Writes into a fixed folder in the system temp directory; the DISABLED_ prefix means Google
    // Test runs it only when disabled tests are asked for.
    const QString dir = QDir::temp().filePath(QStringLiteral("tarvolin-dialogs"));
    QDir().mkpath(dir);
    scrieRegistruLemne(QDir(dir).filePath(QStringLiteral("SituatieLemne.xlsx")), RaportSituatie, situatie());
    scrieRegistruLemne(QDir(dir).filePath(QStringLiteral("StatPlataLemne.xlsx")), RaportStatPlata, situatie());
}
