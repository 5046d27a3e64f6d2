// The document commands end to end on a fixture: their checks and messages, the document written
// beside the program, and the program started to open it (recorded, never run).
#include "DocumentsFixture.h"

#include "core/routines/SumaPreaMare.h"
#include "core/settings/Setari.h"
#include "core/startup/Globals.h"
#include "documents/ComenziDocumente.h"
#include "documents/Document.h"
#include "documents/Sablon.h"

#include <QDir>
#include <QFile>
#include <QRegularExpression>
#include <limits>

using namespace documents;
using doctest::DocumentsTest;

namespace {

// The fixture has one town hall, one member, one family and two applications. Application 1
// (number 12) has a state, dates, an amount and one worker; application 2 (number 13) has only its
// number and member. Each test adds whatever decisions it needs.
class ComenziTest : public DocumentsTest {
protected:
    void SetUp() override
    {
        DocumentsTest::SetUp();
        adaugaPrimarie({"Dolj", "4554433", "Lunca", "Ion Primarescu", "Maria Secretaru", "Ana Asistent"});
        // The surname has letters outside Latin-1, so the documents must write them as RTF Unicode
        // escapes. The sheet test looks for those escapes.
        adaugaMembru(1, QStringLiteral("\u0218tef\u0103nescu"), QStringLiteral("Ion"), QStringLiteral("1800101000000"));
        adaugaFamilie(1, QStringLiteral("Lunca"), QStringLiteral("Morii"), QStringLiteral("7"));
        adaugaCerere(1, {{"NrCerere", 12}, {"DataCerere", "2008-03-02"}, {"Stare", 2}, {"NrMembrii", 1},
                         {"DataStare", "2008-03-05"}, {"MembruID1", 1}, {"Cuantum", 2500000}, {"NrLucratori", 1}});
        // Application 2 gets no decision here. The first test relies on that for the message
        // naming number 13.
        adaugaCerere(2, {{"NrCerere", 13}, {"MembruID1", 1}});
    }

    // A list of two rows with the given application selected, or none, and a fixed date. That date
    // shows up as 20.03.2008 in the calculation sheet.
    SelectieLista selectie(std::optional<int> cerere) { return {2, cerere, QDate(2008, 3, 20)}; }
    // This is the full path of a generated document in the program folder, in the same form the
    // recorded launches carry it.
    QString cale(const char* nume) const { return QDir(folderProgram()).filePath(QLatin1String(nume)); }
};

TEST_F(ComenziTest, ChecksBeforeAnyDocument)
{
    // A row count of zero with an application still selected: all three commands must return
    // without a message.
    const SelectieLista goala{0, 1, {}};
    cmdFisa_Click(goala);          // an empty list: nothing at all
    cmdPrintDisp_Click(goala);
    mnuRapStatistic_Click(goala);
    {
        testing_support::ScriptedPrompts p;
        // All three commands refuse a missing selection with the same message.
        for (int i = 0; i < 3; ++i)
            p.expectMessage(QStringLiteral("Selecati mai intai o cerere!"));
        cmdFisa_Click(selectie(std::nullopt));
        cmdPrintDisp_Click(selectie(std::nullopt));
        mnuRapStatistic_Click(selectie(std::nullopt));
    }
    {
        // Application 99 has no row, so both commands report the row as not found. Application 2
        // exists but has no decision, and the message names its number 13, not its identifier 2.
        testing_support::ScriptedPrompts p;
        p.expectMessage(QStringLiteral("Randul curent nu a fost gasit. Dati clic pe Cauta!"))
            .expectMessage(QStringLiteral("Randul curent nu a fost gasit. Dati clic pe Cauta!"))
            .expectMessage(QStringLiteral("Cererea 13 nu are dispozitie!"));
        cmdFisa_Click(selectie(99));
        cmdPrintDisp_Click(selectie(99));
        cmdPrintDisp_Click(selectie(2));
    }
    // An action without a template: nothing written, nothing said.
    adaugaDispozitie(1, 2, {{"Actiune", 0}});
    cmdPrintDisp_Click(selectie(2));
    // The launches are only recorded in lansari, so none happened.
    EXPECT_TRUE(lansari.empty());
    EXPECT_TRUE(QDir(folderProgram()).entryList(QDir::Files).isEmpty());
}

TEST_F(ComenziTest, CalculationSheetIsWrittenAndOpenedByTheDesktop)
{
    cmdFisa_Click(selectie(1));
    const QByteArray doc = document(QLatin1String(FisierFisa));
    // The generated RTF must have as many closing braces as opening ones.
    EXPECT_TRUE(doctest::acoladeEchilibrate(doc));
    EXPECT_TRUE(doc.contains("Cererea nr. 12 din 02.03.2008"));
    EXPECT_TRUE(doc.contains("{\\uc1\\u536S}tef{\\uc1\\u259a}nescu Ion"));
    EXPECT_TRUE(doc.contains("20.03.2008"));
    EXPECT_FALSE(doc.contains("##"));
    ASSERT_EQ(lansari.size(), 1u);
    EXPECT_EQ(lansari[0].program, QStringLiteral("xdg-open"));
    // The sheet goes to the desktop opener, with the document's full path as its only argument.
    EXPECT_EQ(lansari[0].argumente, QStringList{cale(FisierFisa)});
    // Whatever AppWord says.
    core::setari().AppWord = 2;
    cmdFisa_Click(selectie(1));
    EXPECT_EQ(lansari.back().program, QStringLiteral("xdg-open"));
}

TEST_F(ComenziTest, DecisionFollowsItsActionAndTheAppWordSetting)
{
    adaugaDispozitie(1, 1, {{"Actiune", 3}, {"NrDisp", 77}, {"DataDisp", "2008-03-10"}, {"DinData", "2008-04-01"},
                            {"TipPlata", 3}, {"TipDomiciliu", 2}});
    struct Case {
        int appWord;
        const char* program;  // empty: nothing started
        const char* mesaj;    // empty: nothing said
    };
    // 1 opens the decision with xdg-open and 2 with soffice. 3 says the variant is unfinished and
    // starts nothing. 7 starts nothing and says nothing.
    const Case cases[] = {
        {1, "xdg-open", ""},
        {2, "soffice", ""},
        {3, "", "Aceasta varianta nu e finalizata!"},
        {7, "", ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.appWord);
        // The previous case's document and launches are cleared, so each case is checked on its
        // own output.
        QFile::remove(cale(FisierDispozitie));
        lansari.clear();
        core::setari().AppWord = uint8_t(c.appWord);
        testing_support::ScriptedPrompts p;
        if (*c.mesaj)
            p.expectMessage(QLatin1String(c.mesaj));
        cmdPrintDisp_Click(selectie(1));
        // The document is written in every case; action 3 is the change of the amount.
        const QByteArray doc = document(QLatin1String(FisierDispozitie));
        EXPECT_TRUE(doc.contains("se modific\\u259a la"));
        EXPECT_TRUE(doc.contains("NR. 77 din 10.03.2008"));
        // The address comes from the fixture family's locality, street and number.
        EXPECT_TRUE(doc.contains("cu resedinta in Lunca, str. Morii, nr. 7"));
        EXPECT_TRUE(doctest::acoladeEchilibrate(doc));
        // No #Name# placeholder may be left unreplaced in the decision.
        EXPECT_FALSE(QString::fromLatin1(doc).contains(QRegularExpression(QStringLiteral("#[A-Za-z]+#"))));
        if (*c.program) {
            ASSERT_EQ(lansari.size(), 1u);
            EXPECT_EQ(lansari[0].program, QLatin1String(c.program));
            // The path comes last, because soffice gets --writer before it.
            EXPECT_EQ(lansari[0].argumente.last(), cale(FisierDispozitie));
            if (c.appWord == 2) {
                EXPECT_EQ(lansari[0].argumente.first(), QStringLiteral("--writer"));
            }
        } else {
            EXPECT_TRUE(lansari.empty());
        }
    }
}

TEST_F(ComenziTest, AWordProcessorThatCannotStartIsReportedAndTheDocumentStays)
{
    adaugaDispozitie(1, 1, {{"Actiune", 1}, {"NrDisp", 5}});
    // Every recorded launch now reports that the program could not start.
    lansareReusita = false;
    core::setari().AppWord = 2;
    {
        testing_support::ScriptedPrompts p;
        // For soffice the error code 429 and the program's name are preceded by a hint to set the
        // application correctly.
        p.expectMessage(QStringLiteral("Setati corect aplicatia pentru deschiderea rtf-ului: MS Word sau Oppen Office "
                                       "Writer\n429 Programul soffice nu a putut fi pornit"));
        cmdPrintDisp_Click(selectie(1));
    }
    // The document was written before the launch, so it is still there after the launch fails.
    EXPECT_FALSE(document(QLatin1String(FisierDispozitie)).isEmpty());
    {
        testing_support::ScriptedPrompts p;
        // Through xdg-open, the same failure gives only the code and the program, without the
        // hint.
        p.expectMessage(QStringLiteral("429 Programul xdg-open nu a putut fi pornit"));
        cmdFisa_Click(selectie(1));
    }
}

TEST_F(ComenziTest, TheSecondDocumentReplacesTheFirst)
{
    adaugaDispozitie(1, 1, {{"Actiune", 1}, {"NrDisp", 5}});
    adaugaDispozitie(2, 2, {{"Actiune", 2}, {"NrDisp", 6}});
    cmdPrintDisp_Click(selectie(1));
    // Both decisions are written under the same file name, so the second overwrites the first.
    cmdPrintDisp_Click(selectie(2));
    const QByteArray doc = document(QLatin1String(FisierDispozitie));
    EXPECT_TRUE(doc.contains("NR. 6 din"));
    EXPECT_FALSE(doc.contains("NR. 5 din"));
    // Nothing but the document is left in the folder (no temporary file).
    EXPECT_EQ(QDir(folderProgram()).entryList(QDir::Files), QStringList{QLatin1String(FisierDispozitie)});
}

TEST_F(ComenziTest, AFailedWriteKeepsThePreviousDocument)
{
    adaugaDispozitie(1, 1, {{"Actiune", 1}, {"NrDisp", 5}});
    cmdPrintDisp_Click(selectie(1));
    const QByteArray inainte = document(QLatin1String(FisierDispozitie));
    ASSERT_FALSE(inainte.isEmpty());
    // A folder that cannot take the new file (a missing one stands for a read-only one).
    const QString lipsa = QDir(folderProgram()).filePath(QStringLiteral("lipsa"));
    // Pointing the program folder at the missing subfolder makes the next write fail.
    core::setFolderProgram(lipsa);
    {
        testing_support::ScriptedPrompts p;
        // The reason in the clerk's words, never the system's English.
        p.expectMessage(QStringLiteral("Fisierul ") + QDir(lipsa).filePath(QLatin1String(FisierDispozitie)) +
                        QStringLiteral(" nu a putut fi scris: folderul nu exista."));
        cmdPrintDisp_Click(selectie(1));
    }
    // The original folder is restored so that document() reads the earlier file again.
    core::setFolderProgram(folderProgram());
    // The earlier decision is unchanged, byte for byte.
    EXPECT_EQ(document(QLatin1String(FisierDispozitie)), inainte);
}

TEST_F(ComenziTest, MissingTemplateWritesNothing)
{
    // The report template is deleted from the acte subfolder of the database folder.
    QFile::remove(QDir(folderBD()).filePath(QStringLiteral("acte/raport.rtf")));
    testing_support::ScriptedPrompts p;
    p.expectMessage(QStringLiteral("Fisierul ") + QDir(folderBD()).filePath(QStringLiteral("acte/raport.rtf")) +
                    QStringLiteral(" nu exita"));
    mnuRapStatistic_Click(selectie(1));
    // An empty array means no report file was written.
    EXPECT_TRUE(document(QLatin1String(FisierRaport)).isEmpty());
    EXPECT_TRUE(lansari.empty());
}

// Two approved applications of the month whose amount to pay is the largest amount: the report's
// sums pass the range of an amount, so it says the range message and writes and opens nothing.
TEST_F(ComenziTest, AStatisticalSumPastTheRangeWritesNoDocument)
{
    // March 2008 is the working month, the month of the fixture's dates.
    core::setari().LunaSetata = 3;
    core::setari().AnSetat = 2008;
    // The largest raw value a Currency can hold, as a query parameter.
    const QVariant maxima = db::Currency::fromRaw(std::numeric_limits<int64_t>::max()).toVariant();
    adaugaCerere(3, {{"NrCerere", 14}, {"DataCerere", "2008-03-02"}, {"Stare", 2}, {"NrMembrii", 1},
                     {"DataStare", "2008-03-05"}, {"MembruID1", 1}, {"DePlata", maxima}});
    // Application 1 gets the same amount, so the two together pass what one amount can hold.
    baza().execute(QStringLiteral("UPDATE Cereri SET DePlata = ? WHERE CerereID = 1"), {maxima});
    {
        testing_support::ScriptedPrompts p;
        p.expectMessage(core::mesajSumaPreaMare());
        mnuRapStatistic_Click(selectie(1));
        // done() confirms that the range message really came.
        EXPECT_TRUE(p.done());
    }
    EXPECT_TRUE(document(QLatin1String(FisierRaport)).isEmpty());
    EXPECT_TRUE(lansari.empty());
}

TEST_F(ComenziTest, StatisticalReportOfTheWorkingMonth)
{
    core::setari().LunaSetata = 3;
    core::setari().AnSetat = 2008;
    mnuRapStatistic_Click(selectie(1));
    const QByteArray doc = document(QLatin1String(FisierRaport));
    // Month 3 is written out by its Romanian name.
    EXPECT_TRUE(doc.contains("luna Martie anul 2008"));
    // Here the pattern also catches placeholders with digits in their names.
    EXPECT_FALSE(QString::fromLatin1(doc).contains(QRegularExpression(QStringLiteral("#[A-Za-z0-9]+#"))));
    ASSERT_EQ(lansari.size(), 1u);
    EXPECT_EQ(lansari[0].program, QStringLiteral("xdg-open"));
}

TEST_F(ComenziTest, BlankFormsOpenAsTheyAre)
{
    // Each blank form is written into the program folder as a minimal RTF file.
    for (const char* nume : {FisierCerereGoala, FisierAnchetaGoala}) {
        QFile f(cale(nume));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write("{\\rtf1 }");
    }
    mnuCerereGoala_Click();
    mnuAnchetaGoala_Click();
    // Each form is opened in the order its menu item was chosen.
    ASSERT_EQ(lansari.size(), 2u);
    EXPECT_EQ(lansari[0].argumente, QStringList{cale(FisierCerereGoala)});
    EXPECT_EQ(lansari[1].argumente, QStringList{cale(FisierAnchetaGoala)});
    // A missing form is reported, and nothing is started.
    QFile::remove(cale(FisierCerereGoala));
    testing_support::ScriptedPrompts p;
    // The message starts with code 53.
    p.expectMessage(QStringLiteral("53 Fisierul nu exista"));
    mnuCerereGoala_Click();
    // The launch count stays at 2, so nothing new started.
    EXPECT_EQ(lansari.size(), 2u);
}

}  // namespace
