// The decisions in batch: one page per decision in application order on the grant template, the
// messages of applications without a decision, of empty ranges and unbuilt modes, and the caption
// of the menu item as the run's state.
#include "Anexa2Fereastra.h"
#include "DocumentsFixture.h"

#include "documents/DispozitiiLot.h"
#include "documents/Sablon.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>

using namespace documents;
using namespace doctest;
using testing_support::ScriptedPrompts;

namespace {

// Three applications, each with its own member and family, and decisions on two of them.
class LotTest : public DocumentsTest {
protected:
    void SetUp() override
    {
        DocumentsTest::SetUp();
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
            // The house number is the application number, and the day in February is too.
            adaugaFamilie(c.id, QStringLiteral("Lunca"), QStringLiteral("Morii"), QString::number(c.nr));
            adaugaCerere(c.id, {{QStringLiteral("NrCerere"), c.nr}, {QStringLiteral("MembruID1"), c.id},
                                {QStringLiteral("DataCerere"), QDate(2008, 2, c.nr)}});
        }
        // Decision 501 (action 1) goes on application 3, number 10. Decision 502 (action 2) goes
        // on application 2, number 12. Application 1, number 11, gets none.
        adaugaDispozitie(1, 3, {{QStringLiteral("NrDisp"), 501}, {QStringLiteral("Actiune"), 1}});
        adaugaDispozitie(2, 2, {{QStringLiteral("NrDisp"), 502}, {QStringLiteral("Actiune"), 2}});
    }

    // The choice answered as the dialog would; counts how often it was shown.
    std::function<void()> alegere(Fereastra& f, int32_t mod, int16_t min = 0, int16_t max = 0, bool ok = true)
    {
        // f is captured by reference, so the window must outlive the call. A cancel only clears
        // esteOk and leaves the mode and range as they were.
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
    // How many times the choice was shown in the current test.
    int aratari = 0;
};

TEST_F(LotTest, RangeGivesOnePagePerDecisionInApplicationOrderOnTheGrantTemplate)
{
    Fereastra f;
    {
        ScriptedPrompts prompts;
        prompts.expectMessage(QStringLiteral("Cererea nr 11 nu are dispozitie!"));
        prompts.expectMessage(QStringLiteral("Au fost generate 2 dispozitii!"));
        // Mode 2 with the range 10 to 12 covers all three applications.
        mnuToateDisp_Click(f, alegere(f, 2, 10, 12));
    }
    EXPECT_EQ(f.caption, QLatin1String(CaptionDupaTiparire));
    const QByteArray doc = document(QStringLiteral("Disp.rtf"));
    ASSERT_FALSE(doc.isEmpty());
    EXPECT_TRUE(acoladeEchilibrate(doc));
    // The document must begin with the grant template's header, even for decision 502 with action
    // 2.
    const std::optional<Sablon> acordare = imparteSablon(sablonImplicit(QStringLiteral("acordare.rtf")));
    ASSERT_TRUE(acordare.has_value());
    EXPECT_TRUE(doc.startsWith(acordare->antet));  // the refused one too comes out on the grant template
    EXPECT_TRUE(doc.endsWith('}'));
    // Two decisions give one page break: n decisions, n - 1 breaks.
    EXPECT_EQ(doc.count("\\page "), 1);
    const qsizetype pagina = doc.indexOf("\\page ");
    const qsizetype primul = doc.indexOf("Popescu");
    const qsizetype alDoilea = doc.indexOf("Vasilescu");
    // Popescu (number 10, identifier 3) comes before the break and Vasilescu (number 12,
    // identifier 2) after it. So the order follows the number.
    EXPECT_TRUE(primul > 0 && primul < pagina && pagina < alDoilea) << primul << ' ' << pagina << ' ' << alDoilea;
    EXPECT_FALSE(doc.contains("Ionescu"));
    EXPECT_TRUE(doc.mid(pagina).contains("502"));
    EXPECT_FALSE(doc.mid(pagina).contains("501"));
    ASSERT_EQ(lansari.size(), 1u);
    EXPECT_TRUE(lansari[0].argumente.join(u' ').contains(QStringLiteral("Disp.rtf")));
    // The pattern also matches names that continue past .rtf.
    EXPECT_TRUE(QDir(folderProgram()).entryList({QStringLiteral("*.rtf*")}, QDir::Files).size() == 1)
        << "no temporary file left beside the document";

    // The rest needs soffice to check that the break really makes two pages.
    if (caleSoffice().isEmpty())
        GTEST_SKIP() << "LibreOffice (libreoffice-writer) is not installed: page count not checked";
    QTemporaryDir iesire;
    QString eroare;
    ASSERT_TRUE(convertesteCuLibreOffice({QDir(folderProgram()).filePath(QStringLiteral("Disp.rtf"))},
                                         QStringLiteral("pdf"), iesire.path(), &eroare))
        << eroare.toStdString();
    QProcess info;
    info.start(QStringLiteral("pdfinfo"), {QDir(iesire.path()).filePath(QStringLiteral("Disp.pdf"))});
    // pdfinfo gets up to 30 seconds to read the converted file.
    if (!info.waitForFinished(30000) || info.exitCode() != 0)
        GTEST_SKIP() << "pdfinfo (poppler-utils) did not run";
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
        // A minimum above the maximum selects nothing, yet the caption still ends as after
        // printing.
        prompts.expectMessage(QStringLiteral("Nu exista nici o dispozitie de tiparit. Faceti o alta selectie!"));
        mnuToateDisp_Click(f, alegere(f, 2, 20, 10));
        EXPECT_EQ(f.caption, QLatin1String(CaptionDupaTiparire));
    }
    // Modes 1 and 3 only say they are not built yet, and the caption is left as it was.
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
        // Mode 4 with the fixture's applications finds no decision to print.
        mnuToateDisp_Click(f, alegere(f, 4));
        EXPECT_EQ(f.caption, QLatin1String(CaptionDupaTiparire));
    }
    {
        SCOPED_TRACE("cancelled");
        Fereastra f;
        ScriptedPrompts prompts;
        // A cancel shows no message and leaves the caption alone.
        mnuToateDisp_Click(f, alegere(f, 2, 10, 12, false));
        EXPECT_EQ(f.caption, QLatin1String(CaptionToateDisp));
    }
    {
        SCOPED_TRACE("chosen while it reads Opreste tiparirea");
        Fereastra f;
        // While the caption reads Opreste tiparirea, a click stops the run: the choice is not
        // shown, and the count printed is 0.
        f.caption = QLatin1String(CaptionOpresteTiparirea);
        const int inainte = aratari;
        ScriptedPrompts prompts;
        prompts.expectMessage(QStringLiteral("Au fost generate 0 dispozitii!"));
        mnuToateDisp_Click(f, alegere(f, 2, 10, 12));
        EXPECT_EQ(aratari, inainte);
        EXPECT_EQ(f.caption, QLatin1String(CaptionDupaTiparire));
    }
    EXPECT_TRUE(document(QStringLiteral("Disp.rtf")).isEmpty());
    EXPECT_TRUE(lansari.empty());
}

TEST_F(LotTest, MissingGrantTemplateRestoresTheCaptionAndTheNextClickAsksAgain)
{
    // The assert confirms that the grant template existed before the test deletes it.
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
    // The choice was shown twice: the restored caption lets the second click ask again.
    EXPECT_EQ(aratari, 2);
    EXPECT_TRUE(document(QStringLiteral("Disp.rtf")).isEmpty());
}

TEST_F(LotTest, DatabaseFailureMidRunStillRestoresTheCaption)
{
    // Renaming the families table makes a query during the run fail. The exception reaches the
    // caller, but the caption is still set after printing.
    baza().execute(QStringLiteral("ALTER TABLE Familii RENAME TO FamiliiMutate"));
    Fereastra f;
    EXPECT_THROW(mnuToateDisp_Click(f, alegere(f, 2, 10, 12)), db::DbException);
    EXPECT_EQ(f.caption, QLatin1String(CaptionDupaTiparire));
}
}  // namespace
