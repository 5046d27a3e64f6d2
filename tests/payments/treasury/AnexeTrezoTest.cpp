// The annex reports of the treasury window as the texts of their grid rows: Anexa nr. 2 read
// back from a written file, the totals it leaves on the window, and Anexa 3 built from them.
#include "TreasuryFixture.h"

#include "core/routines/SumaPreaMare.h"
#include "payments/treasury/SablonTrezorerie.h"
#include "platform/dbf/RawDbf.h"
#include "platform/dbf/TableWriter.h"

namespace treasury_test {
namespace {

using payments::ExportTrezo;
using payments::FoaieAnexa;
using payments::RezultatExport;
using payments::Situatie;
using testing_support::ScriptedPrompts;

// Returns row r of the sheet without its first cell, so every expected list below has one text
// fewer than f.coloane: the 6 columns of Anexa 2 compare as 5 texts and the 5 columns of Anexa 3
// as 4.
QStringList rand(const FoaieAnexa& f, int r)
{
    return f.randuri.at(r).mid(1);
}

class AnexeTrezoTest : public TreasuryTest {
protected:
    // fromRaw counts ten-thousandths, so 1005000 is 100.50 lei and 2502500 is 250.25. Applications
    // 1 and 3 have state 2 and go into both files. Application 2 has state 5 and goes into 102
    // only. That gives 101 two titulars, 5 persons and 350.75, and gives 102 three rows.
    void SetUp() override
    {
        TreasuryTest::SetUp();
        adaugaPrimaria();
        adaugaCerere(1, 2, 3, db::Currency::fromRaw(1005000), kCnpBun, "Popescu", "Ion");
        adaugaCerere(2, 5, 4, db::Currency::fromUnits(90), kCnpBun2, "Unu", "Stare");
        adaugaCerere(3, 2, 2, db::Currency::fromRaw(2502500), kCnpBun2, "Ionescu", "Maria");
    }

    // The two prompts are scripted in the order the export shows them. ASSERT_EQ in a void helper
    // returns from the helper only, so a failed export does not stop the calling test.
    void exporta(ExportTrezo& e, Situatie s)
    {
        ScriptedPrompts p;
        p.expectMessage(QStringLiteral("Au fost parcurse")).expectMessage(QStringLiteral("Nr membrii"));
        ASSERT_EQ(e.Exporta(s, campuri(QStringLiteral("2"))), RezultatExport::Exportat);
    }

    // A file at the root as another program might leave it: `randuri` records whose fields suma
    // and NrPers hold these bytes.
    void scrieFisier(const QString& nume, int randuri, const QByteArray& suma, const QByteArray& persoane)
    {
        // A fresh template gets `randuri` records that fill only NumePren. The written file is
        // then read raw so the two fields can be patched byte by byte.
        const QString sablon = temporar(QStringLiteral("sablon.dbf"));
        payments::ScrieSablonTrezorerie(sablon);
        dbf::TableWriter w(sablon, {"NumePren"});
        for (int i = 0; i < randuri; ++i)
            w.add({QStringLiteral("Titular %1").arg(i + 1)});
        w.writeTo(fisier(nume));
        const RawDbf raw = RawDbf::read(fisier(nume));
        QByteArray bytes = raw.bytes;
        for (int r = 0; r < randuri; ++r) {
            // replace() overwrites exactly suma.size() bytes with the same number of bytes, so the
            // file length, header and record count stay as the writer left them.
            bytes.replace(raw.fieldStart(r, raw.fieldIndex("suma")), suma.size(), suma);
            bytes.replace(raw.fieldStart(r, raw.fieldIndex("NrPers")), persoane.size(), persoane);
        }
        // The fatal assertion only leaves this helper, which is why its callers wrap it in
        // ASSERT_NO_FATAL_FAILURE.
        ASSERT_TRUE(writeFileBytes(fisier(nume), bytes));
    }
};

TEST_F(AnexeTrezoTest, Anexa2ListsTheTitularsOfTheFileWithItsTotals)
{
    ExportTrezo e(baza(), caleBD());
    exporta(e, Situatie::Ajutor101);
    bool citit = false;
    // The pointer receives whether the file was read. The annex is built from Trez_101.dbf as
    // exporta wrote it.
    const FoaieAnexa f = e.RapAnexa2Trez(Situatie::Ajutor101, campuri(), &citit);
    EXPECT_TRUE(citit);
    EXPECT_EQ(f.coloane, 6);
    EXPECT_EQ(rand(f, 1), QStringList({"", "", "", "", "Anexa nr. 2"}));
    EXPECT_EQ(rand(f, 2)[0], "Judetul: 12 Judetul Cluj");
    EXPECT_EQ(rand(f, 3)[0], "Unitatea administrativ-teritoriala:   4567890 CONSILIUL LOCAL AL COMUNEI Apahida");
    EXPECT_EQ(rand(f, 4)[0], "Situatia 101  - AJUTORUL SOCIAL");
    EXPECT_TRUE(rand(f, 5)[0].endsWith(" pentru care se vireaza sumele in data de 05-03-2024"));
    // QStringList(5) is five empty texts, a blank spacer row.
    EXPECT_EQ(rand(f, 6), QStringList(5));
    // randCap is the index of the column-heading row and randTotal that of the first total row.
    // Data rows lie strictly between them.
    EXPECT_EQ(f.randCap, 7);
    EXPECT_EQ(rand(f, 7), QStringList({"Nr. Crt.", "Nume si prenume titular de drept", "Numar membrii familie/copii",
                                       "CNP", "Plati efectuate in luna raportata (lei)"}));
    // Only the state-2 applications appear, in application order, with names indented by four
    // spaces and sums with two decimals.
    EXPECT_EQ(rand(f, 8), QStringList({"1", "    Popescu Ion", "3", kCnpBun, "100.50"}));
    EXPECT_EQ(rand(f, 9), QStringList({"2", "    Ionescu Maria", "2", kCnpBun2, "250.25"}));
    EXPECT_EQ(f.randTotal, 10);
    // 5 persons is 3 + 2, and 350.75 is 100.50 + 250.25.
    EXPECT_EQ(rand(f, 10), QStringList({"", "total cod ajutor 101, cu: ", "5", "", "350.75"}));
    EXPECT_EQ(rand(f, 11), QStringList({"2 titulari/   Total platiti in data     -     05-03-2024:", "", "5", "", "350.75"}));
    for (int r = 12; r <= 14; ++r)
        EXPECT_EQ(rand(f, r), QStringList(5));
    EXPECT_EQ(rand(f, 15), QStringList({"", "", "", "Ordonator de credite,", ""}));
    EXPECT_EQ(f.numarRanduri(), 16);

    const payments::TotaluriSituatie& t = e.Totaluri(Situatie::Ajutor101);
    // Reading the file leaves its totals on the window: 3507500 ten-thousandths is the 350.75 of
    // the total row.
    EXPECT_EQ(t.TotalSuma, db::Currency::fromRaw(3507500));
    EXPECT_EQ(t.TotalPers, 5);
    EXPECT_EQ(t.NrTitulari, 2);

    // Built again from the file (the load button): the same totals, not twice them, and the
    // headings follow the boxes as they are now.
    const payments::CampuriExport altele{QStringLiteral("CJ"), QStringLiteral("99"), QDate(2024, 12, 1), {}};
    const FoaieAnexa g = e.RapAnexa2Trez(Situatie::Ajutor101, altele);
    EXPECT_EQ(rand(g, 2)[0], "Judetul: CJ Judetul Cluj");
    // A second read replaces the totals instead of adding to them; a doubled 700.50 would fail
    // here.
    EXPECT_EQ(rand(g, 10), rand(f, 10));
    EXPECT_EQ(e.Totaluri(Situatie::Ajutor101).TotalSuma, db::Currency::fromRaw(3507500));
    EXPECT_EQ(e.Totaluri(Situatie::Ajutor101).NrTitulari, 2);
}

TEST_F(AnexeTrezoTest, Anexa3SummarisesTheAnnexesBuiltSinceTheWindowOpened)
{
    ExportTrezo e(baza(), caleBD());
    // Before any Anexa 2 is built there are no situation rows, so the total row follows the
    // headings directly at row 5 with zeros.
    FoaieAnexa f = e.RapAnexa3Trez(campuri());
    EXPECT_EQ(f.coloane, 5);
    EXPECT_EQ(rand(f, 1)[0], "12     Judetul Cluj");
    EXPECT_EQ(rand(f, 2)[0], " 4567890       CONSILIUL LOCAL AL COMUNEI Apahida");
    EXPECT_EQ(rand(f, 3)[0], "Data Trezor: 05-03-2024");
    EXPECT_EQ(rand(f, 4), QStringList({"Ajutor Tip/Cod", "Nr titulari", "Suma totala/ajutor (lei)", "Denumire ajutor"}));
    EXPECT_EQ(f.randTotal, 5);
    EXPECT_EQ(rand(f, 5), QStringList({"Total: ", "0", "0.00", ""}));

    // Each Anexa 2 call reads its situation's file and stores its totals. Anexa 3 lists only
    // situations whose totals were stored this way.
    exporta(e, Situatie::Ajutor101);
    e.RapAnexa2Trez(Situatie::Ajutor101, campuri());
    exporta(e, Situatie::Incalzire102);
    e.RapAnexa2Trez(Situatie::Incalzire102, campuri());
    f = e.RapAnexa3Trez(campuri());
    EXPECT_EQ(rand(f, 5), QStringList({"101", "2", "350.75", " - Ajutorul Social"}));
    EXPECT_EQ(rand(f, 6)[0], "102");
    EXPECT_EQ(rand(f, 6)[1], "3");
    // 348.00 is 3 rows × 116, where 116 is the 2 months from exporta at 58 each.
    EXPECT_EQ(rand(f, 6)[2], "348.00");
    EXPECT_TRUE(rand(f, 6)[3].endsWith("in perioada sezonultui rece ptr.familiile si persoanele singure beneficiare de ajutor social"));
    // 5 titulars is 2 + 3, and 698.75 is 350.75 + 348.00.
    EXPECT_EQ(rand(f, 7), QStringList({"Total: ", "5", "698.75", ""}));

    // Loading the 101 file again leaves the 102 totals as they were.
    e.RapAnexa2Trez(Situatie::Ajutor101, campuri());
    // Loading the 101 file again replaces only the 101 totals.
    EXPECT_EQ(e.Totaluri(Situatie::Incalzire102).NrTitulari, 3);
    EXPECT_EQ(rand(e.RapAnexa3Trez(campuri()), 7), rand(f, 7));
}

TEST_F(AnexeTrezoTest, AnEmptyFileGivesZeroTotalsAndNoRowInAnexa3)
{
    ExportTrezo e(baza(), caleBD());
    exporta(e, Situatie::Ajutor101);
    e.RapAnexa2Trez(Situatie::Ajutor101, campuri());
    // The bare template overwrites the exported file, leaving a table with no records.
    payments::ScrieSablonTrezorerie(fisier("Trez_101.dbf"));
    const FoaieAnexa f = e.RapAnexa2Trez(Situatie::Ajutor101, campuri());
    // With no data rows the total row comes right after the headings at row 7.
    EXPECT_EQ(f.randTotal, 8);
    EXPECT_EQ(rand(f, 8), QStringList({"", "total cod ajutor 101, cu: ", "0", "", "0.00"}));
    EXPECT_TRUE(rand(f, 9)[0].startsWith("0 titulari/"));
    EXPECT_EQ(e.Totaluri(Situatie::Ajutor101).NrTitulari, 0);
    // A situation with zero titulars gets no row, so row 5 is already the grand total.
    EXPECT_EQ(rand(e.RapAnexa3Trez(campuri()), 5)[0], "Total: ");
}

TEST_F(AnexeTrezoTest, AMissingFileStopsAfterTheHeadingsAndKeepsTheTotals)
{
    ExportTrezo e(baza(), caleBD());
    exporta(e, Situatie::Ajutor101);
    e.RapAnexa2Trez(Situatie::Ajutor101, campuri());
    // The file must exist for the earlier build and then vanish before the second one.
    ASSERT_TRUE(QFile::remove(fisier("Trez_101.dbf")));
    ScriptedPrompts p;
    p.expectMessage(QStringLiteral("Fisierul Trez_101.dbf nu poate fi citit de pe discul ") + radacina());
    bool citit = true;
    const FoaieAnexa f = e.RapAnexa2Trez(Situatie::Ajutor101, campuri(), &citit);
    EXPECT_FALSE(citit);
    // Only rows 0 to 7, the headings, are built, and randTotal 0 marks that no total row exists.
    EXPECT_EQ(f.numarRanduri(), 8);
    EXPECT_EQ(f.randTotal, 0);
    // The totals of the earlier successful read stay in place.
    EXPECT_EQ(e.Totaluri(Situatie::Ajutor101).NrTitulari, 2);
}

// A file at the root is outside data: its sums and person counts are added with the bounds of
// their types, and a total that would pass them stops the annex like an unreadable file.
TEST_F(AnexeTrezoTest, TotalsPastTheirBoundsStopAfterTheHeadingsAndKeepTheTotals)
{
    struct Caz {
        const char* nume;
        int randuri;
        QByteArray suma, persoane;  // the bytes of every record's fields
        QString eroare;
    };
    // Two records of 900000000000000 each reach 1.8e15, past the largest amount, at record 2. For
    // persons, 2147 × 999999 = 2146997853 still fits a signed 32-bit int, while 2148 × 999999 =
    // 2147997852 does not, so the error names record 2148.
    const Caz cazuri[] = {
        {"sums near the largest amount", 2, " 900000000000000", "     1",
         "Inregistrarea 2 a fisierului dBASE " + fisier("Trez_101.dbf") + ", campul suma: totalul"},
        {"person counts past 32 bits", 2200, "          1.0000", "999999",
         "Inregistrarea 2148 a fisierului dBASE " + fisier("Trez_101.dbf") + ", campul NrPers: numarul de persoane"},
    };
    for (const Caz& c : cazuri) {
        SCOPED_TRACE(c.nume);
        ExportTrezo e(baza(), caleBD());
        exporta(e, Situatie::Ajutor101);
        e.RapAnexa2Trez(Situatie::Ajutor101, campuri());
        ASSERT_NO_FATAL_FAILURE(scrieFisier(QStringLiteral("Trez_101.dbf"), c.randuri, c.suma, c.persoane));

        ScriptedPrompts p;
        // The error text follows the unreadable-file message after a newline and names the record
        // and the field.
        p.expectMessage(QStringLiteral("Fisierul Trez_101.dbf nu poate fi citit de pe discul ") + radacina() + u'\n'
                        + c.eroare);
        bool citit = true;
        const FoaieAnexa f = e.RapAnexa2Trez(Situatie::Ajutor101, campuri(), &citit);
        EXPECT_FALSE(citit);
        // The annex stops after the 8 heading rows, as for a missing file.
        EXPECT_EQ(f.numarRanduri(), 8);
        // The totals are those from the valid export before the patch, untouched by the partial
        // sums.
        EXPECT_EQ(e.Totaluri(Situatie::Ajutor101).TotalSuma, db::Currency::fromRaw(3507500));
        EXPECT_EQ(e.Totaluri(Situatie::Ajutor101).TotalPers, 5);
    }
}

// Each situation's total fits an amount and Anexa 3 adds the two: a sum past the range stops it
// with the range error, and the totals stay for the next annexes.
TEST_F(AnexeTrezoTest, Anexa3WhoseGrandTotalPassesTheRangeStops)
{
    ExportTrezo e(baza(), caleBD());
    // Each file holds one record of 900000000000000, which fits on its own; only their sum in
    // Anexa 3 exceeds the range.
    ASSERT_NO_FATAL_FAILURE(scrieFisier(QStringLiteral("Trez_101.dbf"), 1, " 900000000000000", "     1"));
    ASSERT_NO_FATAL_FAILURE(scrieFisier(QStringLiteral("Trez_102.dbf"), 1, " 900000000000000", "     1"));
    e.RapAnexa2Trez(Situatie::Ajutor101, campuri());
    e.RapAnexa2Trez(Situatie::Incalzire102, campuri());
    EXPECT_THROW(e.RapAnexa3Trez(campuri()), core::SumaPreaMare);
    // The exception leaves the stored totals as they were, so a later Anexa 3 can use them.
    EXPECT_EQ(e.Totaluri(Situatie::Ajutor101).TotalSuma, db::Currency::fromUnits(900000000000000));

    ASSERT_NO_FATAL_FAILURE(scrieFisier(QStringLiteral("Trez_102.dbf"), 1, "          2.5000", "     1"));
    e.RapAnexa2Trez(Situatie::Incalzire102, campuri());
    // Row 7 is the total after rows 5 and 6: 900000000000000 + 2.50.
    EXPECT_EQ(rand(e.RapAnexa3Trez(campuri()), 7)[2], "900000000000002.50");
}

TEST_F(AnexeTrezoTest, WithoutTownHallDataBothAnnexesSayItAndKeepTheBareLabels)
{
    // SetUp added the town hall data, so it is deleted here before the window is built.
    baza().execute(QStringLiteral("DELETE FROM DatePrimarie"));
    ExportTrezo e(baza(), caleBD());
    exporta(e, Situatie::Ajutor101);
    ScriptedPrompts p;
    // The prompt comes while the annex is built, and the same prompt is expected again for Anexa
    // 3.
    p.expectMessage(QStringLiteral("Dupa ce iesiti din aceasta fereastra Introduceti datele primariei!"));
    const FoaieAnexa a2 = e.RapAnexa2Trez(Situatie::Ajutor101, campuri());
    EXPECT_EQ(rand(a2, 2)[0], "Judetul:");
    EXPECT_EQ(rand(a2, 3)[0], "Unitatea administrativ-teritoriala:");
    // Missing town hall data changes only the labels; the data and total rows keep their places.
    EXPECT_EQ(a2.randTotal, 10);
    p.expectMessage(QStringLiteral("Dupa ce iesiti din aceasta fereastra Introduceti datele primariei!"));
    const FoaieAnexa a3 = e.RapAnexa3Trez(campuri());
    EXPECT_EQ(rand(a3, 1)[0], "Judetul:");
    EXPECT_EQ(rand(a3, 2)[0], "CONSILIUL LOCAL AL COMUNEI");
}

}  // namespace
}  // namespace treasury_test
