// Which decision row is an application's decision once it has several: the one that applies
// latest, then the one added last; and, after the bulk generation has added next month's row to
// a decision recorded by hand, the decision document and the decisions in batch print that row.
#include "Anexa2Fereastra.h"
#include "DocumentsFixture.h"

#include "documents/ComenziDocumente.h"
#include "documents/Dispozitie.h"
#include "documents/DispozitiiLot.h"
#include "documents/Document.h"
#include "documents/GenerareDispozitii.h"
#include "documents/UltimaDispozitie.h"

#include <QDir>
#include <QFile>

using namespace documents;
using namespace doctest;
using testing_support::ScriptedPrompts;

namespace {

class UltimaDispozitieTest : public DocumentsTest {
protected:
    void SetUp() override
    {
        DocumentsTest::SetUp();
        // The town hall, member 1, a family and application 1 (number 12, type 1, member 1 as
        // beneficiary, amount 2315000) give both tests one application that has decisions.
        adaugaPrimarie({"Dolj", "4554433", "Lunca", "Ion Primarescu", "Maria Secretaru", "Ana Asistent"});
        adaugaMembru(1, QStringLiteral("Pop"), QStringLiteral("Ion"), QStringLiteral("1800101000000"));
        adaugaFamilie(1, QStringLiteral("Lunca"), QStringLiteral("Morii"), QStringLiteral("7"));
        adaugaCerere(1, {{"NrCerere", 12}, {"TipCerere", 1}, {"MembruID1", 1}, {"Cuantum", 2315000}});
    }
};

// Each case empties Dispozitii, inserts its rows and asks UltimaDispozitie which row belongs to
// application 1; a later start date beats a higher identifier, an equal or missing date falls back
// to the higher identifier, and any dated row beats an undated one.
TEST_F(UltimaDispozitieTest, TheLatestStartDateWinsThenTheLastAddedRow)
{
    // One inserted decision row: its identifier, the application it belongs to, and its start
    // date, where an empty QVariant stores no date.
    struct Rand {
        int id;
        int cerere;
        QVariant dinData;
    };
    const struct {
        const char* name;
        std::vector<Rand> randuri;
        // nullopt means application 1 has no decision at all, so UltimaDispozitie is expected to
        // return nothing.
        std::optional<int> aleasa;
    } cases[] = {
        {"none", {}, std::nullopt},
        {"only another application's", {{3, 2, QStringLiteral("2008-05-01")}}, std::nullopt},
        {"one", {{4, 1, QStringLiteral("2008-02-15")}}, 4},
        {"a later date under a lower identifier",
         {{9, 1, QStringLiteral("2008-02-15")}, {5, 1, QStringLiteral("2008-03-01")}}, 5},
        {"a later row of the generation", {{5, 1, QStringLiteral("2008-02-15")}, {9, 1, QStringLiteral("2008-03-01")}}, 9},
        {"a month generated before the one recorded",
         {{5, 1, QStringLiteral("2008-02-15")}, {9, 1, QStringLiteral("2008-01-01")}}, 5},
        {"the same date: the last added", {{5, 1, QStringLiteral("2008-03-01")}, {9, 1, QStringLiteral("2008-03-01")}}, 9},
        {"a date with its time", {{5, 1, QStringLiteral("2008-03-01 00:00:00")}, {9, 1, QStringLiteral("2008-02-28")}}, 5},
        {"an undated row after a dated one", {{5, 1, QStringLiteral("2008-02-15")}, {9, 1, QVariant()}}, 5},
        {"only undated rows", {{5, 1, QVariant()}, {9, 1, QVariant()}}, 9},
        {"another application's later row", {{5, 1, QStringLiteral("2008-02-15")}, {9, 2, QStringLiteral("2008-06-01")}}, 5},
    };
    // Application 2 has to exist so that its rows can be inserted; the cases then check that those
    // rows are never chosen for application 1, even when their date is later.
    adaugaCerere(2, {{"NrCerere", 13}});
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Emptying the table first keeps one case's rows from deciding the next case.
        baza().execute(QStringLiteral("DELETE FROM Dispozitii"));
        for (const Rand& r : c.randuri)
            adaugaDispozitie(r.id, r.cerere, {{"DinData", r.dinData}, {"Actiune", r.id}});
        QVariant actiune;
        // The third argument receives the chosen row's Actiune; it is checked only when a row is
        // expected.
        EXPECT_EQ(UltimaDispozitie(baza(), 1, &actiune), c.aleasa);
        if (c.aleasa) {
            EXPECT_EQ(actiune.toInt(), *c.aleasa);
        }
    }
}

// A decision recorded by hand (a change, from 15 February), then the generation of March's grant
// decisions: the document and the batch print March's decision.
TEST_F(UltimaDispozitieTest, AfterTheGenerationTheDocumentAndTheBatchPrintTheNewDecision)
{
    // Row 1 is a hand-recorded change (Actiune 3, number 31, dated 10 February, from 15 February)
    // with its own motive, whose text must not reach either printout.
    adaugaDispozitie(1, 1, {{"Actiune", 3}, {"NrDisp", 31}, {"DataDisp", "2008-02-10"}, {"DinData", "2008-02-15"},
                            {"TipPlata", 3}, {"TipDomiciliu", 1}, {"Motiv", "venit nou"}});
    // The March 2008 generation for applications of type 1 starts numbering at 77 and dates its
    // decisions 25 February; only application 1 qualifies, so exactly one row is added.
    const DateGenerare martie{.tipCerere = 1, .start = 77, .dataDisp = QDate(2008, 2, 25), .luna = 3, .an = 2008};
    ASSERT_EQ(GenereazaDispozitii(baza(), martie).generate, 1);

    cmdPrintDisp_Click({1, 1, QDate(2008, 3, 20)});
    const QByteArray decizie = document(QLatin1String(FisierDispozitie));
    // On failure the message shows the last 3000 bytes of the printed document.
    EXPECT_TRUE(decizie.contains("NR. 77 din 25.02.2008")) << decizie.right(3000).toStdString();
    EXPECT_FALSE(decizie.contains("NR. 31"));
    EXPECT_FALSE(decizie.contains("se modific"));  // the grant template of March's row, not the change
    EXPECT_FALSE(decizie.contains("venit nou"));

    // The single document's file is removed so that the batch checks below read only what the
    // batch run writes.
    QFile::remove(QDir(folderProgram()).filePath(QLatin1String(FisierDispozitie)));
    Fereastra f;
    {
        ScriptedPrompts prompts;
        prompts.expectMessage(QStringLiteral("Au fost generate 1 dispozitii!"));
        // The callback fills the batch window as its user would: esteOk accepts it, mod is 2, and
        // min and max are both 12, the NrCerere of application 1.
        mnuToateDisp_Click(f, [&f] {
            f.esteOk = true;
            f.mod = 2;
            f.min = 12;
            f.max = 12;
        });
    }
    const QByteArray lot = document(QLatin1String(FisierDispozitie));
    EXPECT_TRUE(lot.contains("NR. 77 din 25.02.2008"));
    EXPECT_FALSE(lot.contains("NR. 31"));
    EXPECT_FALSE(lot.contains("venit nou"));
}

}  // namespace
