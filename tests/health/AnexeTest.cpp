// The rules of the annexes (contribution, file names, tax code), the three exports on the small
// town of the fixture with their files read back byte by byte, and the grids of the annexes
// built from the database and loaded back from the saved files.
#include "HealthFixture.h"

#include "health/ExportSanatate.h"
#include "health/GridAnexe.h"
#include "platform/dbf/CreateTable.h"
#include "platform/dbf/DbfError.h"
#include "platform/dbf/RawDbf.h"
#include "platform/dbf/TableWriter.h"
#include "platform/files/WholeRead.h"

#include <QFontMetrics>
#include <QLocale>
#include <cerrno>
#include <functional>
#include <unistd.h>

namespace health_test {
namespace {

using health::Anexa;
using health::ExportSanatate;
using health::RezultatExport;
using testing_support::ScriptedPrompts;

// Amounts are fixed point with four decimals in raw form, so 1700000 is 170, and 5.5% of it is
// 9.35. In these cases zecimale 1 keeps 9.35 as 93500, while zecimale 0 and 2 round half up to a
// whole number: 9.35 gives 9 and 5.5 gives 6.
TEST(ContributieTest, PercentOfDePlataRoundedHalfUpUnlessDecimalsAreKept)
{
    struct Caz {
        int64_t dePlataRaw;
        double procent;
        int zecimale;
        int64_t asteptatRaw;
    };
    const Caz cazuri[] = {
        {1700000, 5.5, 0, 90000},  // 9.35 -> 9
        {1700000, 5.5, 1, 93500},
        {1000000, 5.5, 0, 60000},  // 5.5 -> 6
        {1000000, 5.5, 1, 55000},
        {845000, 10, 0, 80000},    // 8.45 -> 8
        {0, 5.5, 0, 0},
        {1700000, 5.5, 2, 90000},  // a hand-edited setting rounds, as the file does
    };
    for (const Caz& c : cazuri)
        EXPECT_EQ(health::Contributie(db::Currency::fromRaw(c.dePlataRaw), c.procent, c.zecimale).raw(), c.asteptatRaw)
            << c.dePlataRaw << " at " << c.procent << " zecimale " << c.zecimale;
}

// The name is the annex prefix (1A, 1B or 1C), the month in two digits, the year's last two
// digits, an underscore and the tax code as given. March 2009 gives 0309, and year 2500 gives 00.
TEST(NumeFisierTest, AnnexMonthYearAndTaxCode)
{
    EXPECT_EQ(health::NumeFisierAnexa(Anexa::A2a, 3, 2009, "4567890"), "1A_0309_4567890.dbf");
    EXPECT_EQ(health::NumeFisierAnexa(Anexa::A2b, 12, 2010, "4567890"), "1B_1210_4567890.dbf");
    EXPECT_EQ(health::NumeFisierAnexa(Anexa::A2c, 1, 2500, "RO12"), "1C_0100_RO12.dbf");
}

// CodFiscalNenul is true when the code, after any leading blanks, starts with a non-zero number,
// as in "123abc", " 4567890" and "1/../x". CodFiscalPentruNume refuses slashes, backslashes, "..",
// tabs, line ends and other control characters, but accepts a single dot, dashes, underscores,
// inner blanks and letters such as "ă".
TEST(CodFiscalTest, ANumberFirstAndNothingThatLeadsTheFileNameElsewhere)
{
    struct Caz {
        const char* cod;
        bool nenul, pentruNume;
    };
    const Caz cazuri[] = {
        {"4567890", true, true},  {"123abc", true, true},  {"0", false, true},     {"", false, true},
        {"abc", false, true},     {"12 3", true, true},    {" 4567890", true, true}, {"RO 4567890", false, true},
        {"12.", true, true},      {"1-2_3", true, true},   {"1ă", true, true},
        {"../x", false, false},   {"a/b", false, false},   {"1/../x", true, false}, {"1\\x", true, false},
        {"12..3", true, false},   {"..", false, false},    {"12\t3", true, false},  {"12\n", true, false},
        {"1\x7f", true, false},  {"1\u0085", true, false},
    };
    for (const Caz& c : cazuri) {
        EXPECT_EQ(health::CodFiscalNenul(QString::fromUtf8(c.cod)), c.nenul) << c.cod;
        EXPECT_EQ(health::CodFiscalPentruNume(QString::fromUtf8(c.cod)), c.pentruNume) << c.cod;
    }
}

TEST(ReprezentantTest, SplitAtTheFirstBlankOrNothing)
{
    // Both outputs start non-empty to show that each call overwrites them. A name with no blank
    // gives two empty texts rather than leaving the old ones.
    QString n = "x", p = "y";
    health::SplitReprezentant("Pop Ioan Vasile", n, p);
    EXPECT_EQ(n, "Pop");
    EXPECT_EQ(p, "Ioan Vasile");
    health::SplitReprezentant("Pop", n, p);
    EXPECT_EQ(n, "");
    EXPECT_EQ(p, "");
}

TEST(SabloaneSanatateTest, TheShippedTemplatesAreTheOnesTheFieldListsDescribe)
{
    // The templates written by ScrieSablon must match, byte for byte, those kept in the data
    // folder of the tree named by TARVOLIN_SOURCE_DIR. Each must hold no records and exactly as
    // many fields as CampuriSablon lists.
    QTemporaryDir dir;
    const QDir data(QDir(qEnvironmentVariable("TARVOLIN_SOURCE_DIR")).filePath("data"));
    for (Anexa a : {Anexa::A2a, Anexa::A2b, Anexa::A2c}) {
        const QString scris = dir.filePath(health::NumeSablon(a));
        health::ScrieSablon(a, scris);
        const RawDbf nou = RawDbf::read(scris);
        EXPECT_EQ(RawDbf::read(data.filePath(health::NumeSablon(a))).bytes, nou.bytes) << health::NumeSablon(a).toStdString();
        EXPECT_EQ(nou.recordCount, 0);
        EXPECT_EQ(nou.fields.size(), health::CampuriSablon(a).size());
    }
}

class ExportTest : public HealthTest {
protected:
    // Every export case starts with the town hall's data and the fixture's town added to the
    // database.
    void SetUp() override
    {
        HealthTest::SetUp();
        adaugaPrimaria();
        adaugaOrasul();
    }
    void TearDown() override
    {
        files::setReadFaultHook(nullptr);  // a read fault of a test never outlives it
        HealthTest::TearDown();
    }

    RezultatExport exporta(Anexa a, const QString& cod = QStringLiteral("4567890"), bool radacinaBuna = true)
    {
        // The export runs on the fixture database, its folder and the export root. Passing false
        // for radacinaBuna makes it stop with the path message, as the refusal case shows.
        ExportSanatate e(baza(), caleBD(), health::Radacina{radacina(), radacinaBuna});
        // The callback receives the working copy's path, records it in afisate and lays the annex
        // on the grid; the 2c layout also reads that copy.
        return e.Exporta(a, cod, [&](const QString& copie) {
            afisate << copie;
            switch (a) {
            case Anexa::A2a: health::AfisAnexa2a(grid, baza(), cod); break;
            case Anexa::A2b: health::AfisAnexa2b(grid, baza(), cod); break;
            case Anexa::A2c: health::AfisAnexa2c(grid, baza(), cod, copie); break;
            }
        });
    }

    static QString text(const RawDbf& d, int rec, const char* camp)
    {
        // Looks the field up by name, decodes its bytes as Latin-1 and trims the padding. An
        // unknown field fails the test and gives an empty text.
        for (int f = 0; f < d.fields.size(); ++f)
            if (d.fields[f].name == camp)
                return QString::fromLatin1(d.field(rec, f)).trimmed();
        ADD_FAILURE() << "no field " << camp;
        return {};
    }

    // The grid's rows from the first data row, columns 1 to `ultima`, as TAB-joined text.
    QStringList randuri(int primul, int ultima) const { return randuri(grid, primul, ultima); }
    // Reads every row from primul to the grid's last row, joins columns 1 to ultima with '|' and
    // leaves column 0 out. Callers trim the trailing rows with mid.
    static QStringList randuri(const grid::ReportGrid& g, int primul, int ultima)
    {
        QStringList r;
        for (int row = primul; row < g.Rows(); ++row) {
            QStringList cells;
            for (int c = 1; c <= ultima; ++c)
                cells << g.text(row, c);
            r << cells.join(u'|');
        }
        return r;
    }

    grid::ReportGrid grid;
    QStringList afisate;
};

TEST_F(ExportTest, Annex2aListsEveryApplicationNotStoppedWithAnAmountFiledBeforeTheMonth)
{
    // Application 106 has a malformed CNP; the clerk is told, yet its row is still written. The
    // three contributions 9, 6 and 1 add up to the announced 16.
    ScriptedPrompts p;
    p.expectMessage("Cererea 106: Gresit Cnp are CNP-ul incorect.\r\nNotati datele, corectati si refaceti exportul!")
        .expectMessage("Au fost parcurse 3 cereri")
        .expectMessage("Suma: 16")
        .expectMessage("Fisierul 1A_0310_4567890.dbf a fost exportat pe discul " + QDir::toNativeSeparators(radacina()));
    ASSERT_EQ(exporta(Anexa::A2a), RezultatExport::Exportat);

    const RawDbf d = RawDbf::read(fisier("1A_0310_4567890.dbf"));
    ASSERT_EQ(d.recordCount, 3);
    EXPECT_EQ(d.languageDriver, 0xC8);
    EXPECT_EQ(text(d, 0, "CNP"), kCnpTitular1);
    EXPECT_EQ(text(d, 0, "Nume"), "Popescu");
    EXPECT_EQ(text(d, 0, "Cat"), "TAS");
    EXPECT_EQ(text(d, 0, "Ang"), "20100110");
    EXPECT_EQ(text(d, 0, "sdl"), "9.0000");
    EXPECT_EQ(text(d, 0, "svl"), "9.0000");
    EXPECT_EQ(text(d, 0, "Ln"), "3");
    EXPECT_EQ(text(d, 0, "An"), "2010");
    EXPECT_EQ(text(d, 0, "cF"), "4567890");
    EXPECT_EQ(text(d, 0, "nrep"), "Pop");
    EXPECT_EQ(text(d, 0, "prep"), "Ioan Vasile");
    EXPECT_EQ(text(d, 1, "Nume"), "Ionescu");
    EXPECT_EQ(text(d, 1, "sdl"), "6.0000");
    EXPECT_EQ(text(d, 2, "CNP"), "123");  // written as stored, after the message
    EXPECT_EQ(text(d, 2, "sdl"), "1.0000");
    // The working copy holds the same annex; the layout was handed it.
    EXPECT_EQ(RawDbf::read(fisier("bdtempl.dbf")).bytes, d.bytes);
    EXPECT_EQ(afisate, QStringList{fisier("bdtempl.dbf")});

    // The grid: same applications and contributions, the TOTAL row and the signature block.
    EXPECT_EQ(grid.Cols(), 10);
    // Ten columns: rows 9 to 11 hold the applications and row 12 the TOTAL, with the signature
    // block below and 19 rows in all.
    EXPECT_EQ(grid.text(6, 1), "Luna Martie anul 2010");
    EXPECT_EQ(grid.text(2, 3), "Ajutor social Comuna Apahida");
    EXPECT_EQ(grid.text(3, 3), "4567890");
    EXPECT_EQ(randuri(9, 9).mid(0, 4),
              (QStringList{"1|" + kCnpTitular1 + "|Popescu|Ion|TAS|9|9|10.01.2010|",
                           "2|" + kCnpTitular2 + "|Ionescu|Maria|TAS|6|6|01.02.2010|",
                           "3|123|Gresit|Cnp|TAS|1|1|28.02.2010|", "||||TOTAL|16|16||"}));
    EXPECT_EQ(grid.text(13, 7), "Reprezentant legal,");
    EXPECT_EQ(grid.text(14, 6), "Primar, Pop Ioan Vasile");
    // Row 14's signature spans columns 6 to 9: a rectangle at column 6, row 14, four columns wide
    // and one row high.
    EXPECT_EQ(grid.mergedArea(14, 9), QRect(6, 14, 4, 1));
    EXPECT_EQ(grid.Rows(), 19);
    EXPECT_EQ(grid.border(11, 1, grid::Edge::Bottom), grid::Line::Thick);
    EXPECT_EQ(grid.border(9, 5, grid::Edge::Bottom), grid::Line::Thin);
    EXPECT_EQ(grid.border(8, 3, grid::Edge::Top), grid::Line::Thick);
    EXPECT_EQ(grid.border(17, 8, grid::Edge::Bottom), grid::Line::Thin);
    EXPECT_TRUE(grid.effectiveFont(12, 5).bold());
    EXPECT_FALSE(grid.effectiveFont(10, 3).bold());
    EXPECT_TRUE(grid.redraw());
    // The start dates are whole in their column, in the grid's own font (the painter keeps two
    // pixels on each side of a text).
    for (int r = 9; r <= 11; ++r) {
        // Each start date's text width, plus the two pixels kept on each side, must fit within
        // column 8.
        const QFontMetrics metrics(grid.effectiveFont(r, 8));
        EXPECT_LE(metrics.horizontalAdvance(grid.text(r, 8)) + 4, grid.colWidth(8)) << grid.text(r, 8).toStdString();
    }
}

TEST_F(ExportTest, Annex2aWithDecimalsAndAnOrderingFromTheLists)
{
    // With one decimal kept, the first contribution stays 9.35 and the sum is 15.95.
    // Representative setting 2 puts Marin Elena into nrep, prep and the signature in place of Pop
    // Ioan Vasile.
    core::setari().SanatZecimale = 1;
    core::setari().SanatReprLegal = 2;
    ScriptedPrompts p;
    p.expectMessage("Cererea 106").expectMessage("Au fost parcurse 3 cereri").expectMessage("Suma: 15.95").expectMessage("Fisierul");
    ASSERT_EQ(exporta(Anexa::A2a), RezultatExport::Exportat);
    const RawDbf d = RawDbf::read(fisier("1A_0310_4567890.dbf"));
    EXPECT_EQ(text(d, 0, "sdl"), "9.3500");
    EXPECT_EQ(text(d, 0, "nrep"), "Marin");
    EXPECT_EQ(text(d, 0, "prep"), "Elena");

    // Ordered by the street (Strada 6, 5, 1 for applications 1, 2, 6): 106, 102, 101.
    health::AfisAnexa2a(grid, baza(), "4567890", " ORDER BY Familii.Strada");
    // The ordering clause is appended to the selection, so the grid's rows follow the street
    // instead of the default order.
    EXPECT_EQ(grid.text(9, 3), "Gresit");
    EXPECT_EQ(grid.text(10, 3), "Ionescu");
    // Amounts on the grid use the locale's decimal point, while the file keeps a dot.
    EXPECT_EQ(grid.text(11, 6), QString("9.35").replace('.', QLocale().decimalPoint()));
    EXPECT_EQ(grid.text(12, 6), QString("15.95").replace('.', QLocale().decimalPoint()));
    EXPECT_EQ(grid.text(14, 6), "As Social, Marin Elena");
}

TEST_F(ExportTest, Annex2bTakesPartnersOfApprovedApplicationsAndParentsWhenAsked)
{
    {
        // Only the two approved applications with a partner give rows; TipC S marks a partner. The
        // 2b grid's data start at row 11, after its heading rows.
        ScriptedPrompts p;
        p.expectMessage("Au fost parcurse 2 cereri").expectMessage("Fisierul 1B_0310_4567890.dbf");
        ASSERT_EQ(exporta(Anexa::A2b), RezultatExport::Exportat);
        const RawDbf d = RawDbf::read(fisier("1B_0310_4567890.dbf"));
        ASSERT_EQ(d.recordCount, 2);
        EXPECT_EQ(text(d, 0, "CNP"), kCnpTitular1);
        EXPECT_EQ(text(d, 0, "cnpc"), kCnpPartener1);
        EXPECT_EQ(text(d, 0, "Numec"), "Popescu");
        EXPECT_EQ(text(d, 0, "Prenumec"), "Ana");
        EXPECT_EQ(text(d, 0, "TipC"), "S");
        EXPECT_EQ(text(d, 1, "CNP"), kCnpTitular4);
        EXPECT_EQ(text(d, 1, "cnpc"), kCnpMinor4);
        EXPECT_EQ(randuri(11, 6).mid(0, 2), (QStringList{"1|" + kCnpTitular1 + "|" + kCnpPartener1 + "|Popescu|Ana|S",
                                                         "2|" + kCnpTitular4 + "|" + kCnpMinor4 + "|Vasilescu|Ioana|S"}));
        EXPECT_EQ(grid.text(3, 5), "Anexa nr. 2b - Legea 416 / 2001");
        EXPECT_EQ(grid.border(12, 2, grid::Edge::Bottom), grid::Line::Thick);
        EXPECT_EQ(grid.text(14, 5), "Reprezentant legal,");
        EXPECT_EQ(grid.text(15, 5), "Primar, Pop Ioan Vasile");
        EXPECT_EQ(grid.Rows(), 20);
    }
    // Parents join the partners; adults only: the partner born in 2015 is left out.
    core::setari().SanatParinti = 1;
    core::setari().Sanat18Ani = 1;
    ScriptedPrompts p;
    p.expectMessage("Au fost parcurse 2 cereri").expectMessage("Fisierul");
    ASSERT_EQ(exporta(Anexa::A2b), RezultatExport::Exportat);
    const RawDbf d = RawDbf::read(fisier("1B_0310_4567890.dbf"));
    ASSERT_EQ(d.recordCount, 2);
    EXPECT_EQ(text(d, 0, "Prenumec"), "Ana");
    EXPECT_EQ(text(d, 1, "Prenumec"), "Gheorghe");
    EXPECT_EQ(text(d, 1, "TipC"), "P");
    EXPECT_EQ(grid.text(12, 6), "P");
    EXPECT_EQ(grid.text(13, 1), "");  // no third row: the empty row before the signature
}

TEST_F(ExportTest, Annex2cIsOneRowWithTheTotalOfTheApprovedApplications)
{
    // Annex 2c sums the two approved applications into one record. The 12 goes to cas_asig and to
    // the town hall's sdla/svta pair, while the insured persons' pair stays zero.
    ScriptedPrompts p;
    p.expectMessage("Au fost parcurse 2 cereri").expectMessage("Suma: 12").expectMessage("Fisierul 1C_0310_4567890.dbf");
    ASSERT_EQ(exporta(Anexa::A2c), RezultatExport::Exportat);
    const RawDbf d = RawDbf::read(fisier("1C_0310_4567890.dbf"));
    ASSERT_EQ(d.recordCount, 1);
    EXPECT_EQ(text(d, 0, "cas_asig"), "12");
    EXPECT_EQ(text(d, 0, "sdla"), "12.0000");
    EXPECT_EQ(text(d, 0, "svta"), "12.0000");
    EXPECT_EQ(text(d, 0, "sdl_asig"), "0.0000");
    EXPECT_EQ(text(d, 0, "svt_asig"), "0.0000");
    // SanatAnexa3Sume 0: the town hall's total stands in the insured persons' pair.
    EXPECT_EQ(randuri(11, 6).mid(0, 2), (QStringList{"|CAS|0|0|12|12", "|TOTAL|0|0|12|12"}));
    // The 2c grid has eight columns and seventeen rows, with the tax code in heading row 3.
    EXPECT_EQ(grid.Cols(), 8);
    EXPECT_EQ(grid.Rows(), 17);
    EXPECT_EQ(grid.text(3, 1), "CUI/CNP:4567890");
    EXPECT_EQ(grid.text(15, 5), "Primar, Pop Ioan Vasile");
    EXPECT_EQ(grid.border(12, 6, grid::Edge::Bottom), grid::Line::Thick);
    EXPECT_EQ(grid.border(11, 3, grid::Edge::Left), grid::Line::Thick);
    EXPECT_EQ(grid.border(12, 7, grid::Edge::Bottom), grid::Line::None);

    // With SanatAnexa3Sume set to 1 and the grid laid again from the working copy, the 12 moves
    // into the insured persons' pair and the other pair shows 0.
    core::setari().SanatAnexa3Sume = 1;
    health::AfisAnexa2c(grid, baza(), "4567890", fisier("bdtempl.dbf"));
    EXPECT_EQ(randuri(11, 6).mid(0, 2), (QStringList{"|CAS|12|12|0|0", "|TOTAL|12|12|0|0"}));
}

TEST_F(ExportTest, RefusalsTouchNoFile)
{
    // An older annex with the same name is written first; every refusal below must leave its five
    // bytes untouched.
    QFile vechi(fisier("1A_0310_4567890.dbf"));
    ASSERT_TRUE(vechi.open(QIODevice::WriteOnly));
    vechi.write("vechi");
    vechi.close();
    struct Caz {
        const char* cod;
        bool radacinaBuna;
        QString mesaj;
        RezultatExport rezultat;
    };
    // Codes that are not a non-zero number give the plain tax-code message, "../x" included. Codes
    // that pass as numbers but carry a path separator or a control character give
    // MesajCodFiscalNume. A refused root stops the export before the code matters.
    const Caz cazuri[] = {
        {"4567890", false, "Corectati CALEA si abia apoi puteti face exportul!", RezultatExport::Oprit},
        {"abc", true, "Introduceti codul fiscal!", RezultatExport::CodFiscalRefuzat},
        {"0", true, "Introduceti codul fiscal!", RezultatExport::CodFiscalRefuzat},
        {"../x", true, "Introduceti codul fiscal!", RezultatExport::CodFiscalRefuzat},
        {"1/../../x", true, health::MesajCodFiscalNume, RezultatExport::CodFiscalRefuzat},
        {"12/b", true, health::MesajCodFiscalNume, RezultatExport::CodFiscalRefuzat},
        {"12\x01", true, health::MesajCodFiscalNume, RezultatExport::CodFiscalRefuzat},
    };
    for (const Caz& c : cazuri) {
        ScriptedPrompts p;
        p.expectMessage(c.mesaj);
        EXPECT_EQ(exporta(Anexa::A2a, c.cod, c.radacinaBuna), c.rezultat) << c.cod;
    }
    // No percentage for the month, then no town hall: a message, and nothing written.
    baza().execute("DELETE FROM StatePlata WHERE An = 2010 AND Luna = 3");
    {
        // Removing March 2010's percentage row stops 2a, removing the town hall's data stops 2b,
        // and removing the 2a template stops 2a again. Each gives its own message and the result
        // Oprit.
        ScriptedPrompts p;
        p.expectMessage("Adaugati Procentul pentru Sanatate pentru luna si anul setat!");
        EXPECT_EQ(exporta(Anexa::A2a), RezultatExport::Oprit);
    }
    baza().execute("DELETE FROM DatePrimarie");
    {
        ScriptedPrompts p;
        p.expectMessage("Introduceti mai intai datele primariei si abia apoi continuati!");
        EXPECT_EQ(exporta(Anexa::A2b), RezultatExport::Oprit);
    }
    // Missing template.
    QFile::remove(QDir(caleBD()).filePath("anexa2a.dbf"));
    {
        ScriptedPrompts p;
        p.expectMessage("Nu exista baza de date FoxPro pt export");
        EXPECT_EQ(exporta(Anexa::A2a), RezultatExport::Oprit);
    }
    // No refusal reached the layout callback or left a working copy, and the root still holds only
    // the old annex.
    EXPECT_TRUE(afisate.isEmpty());
    EXPECT_FALSE(QFile::exists(fisier("bdtempl.dbf")));
    QFile dupa(fisier("1A_0310_4567890.dbf"));
    ASSERT_TRUE(dupa.open(QIODevice::ReadOnly));
    EXPECT_EQ(dupa.readAll(), "vechi");
    EXPECT_EQ(QDir(radacina()).entryList(QDir::Files), QStringList{"1A_0310_4567890.dbf"});
}

// The annex file that cannot take the working copy's place says why, and the working copy stays.
TEST_F(ExportTest, AnAnnexThatCannotBeWrittenSaysWhy)
{
    const QString anexa = fisier("1A_0310_4567890.dbf");
    // A folder made at the annex's path stops the working copy from taking its place. The export
    // throws a DbfError naming that path, after the three usual messages.
    ASSERT_TRUE(QDir().mkpath(anexa));
    ScriptedPrompts p;
    p.expectMessage("Cererea 106: Gresit Cnp are CNP-ul incorect.\r\nNotati datele, corectati si refaceti exportul!")
        .expectMessage("Au fost parcurse 3 cereri")
        .expectMessage("Suma: 16");
    try {
        exporta(Anexa::A2a);
        ADD_FAILURE() << "written over a folder";
    } catch (const dbf::DbfError& e) {
        EXPECT_EQ(e.message(), "Fisierul " + QDir::toNativeSeparators(anexa)
                                   + " nu a putut fi scris: in locul fisierului este un folder. Fisierul existent a ramas "
                                     "neschimbat.");
    }
    // The folder is left as it was, the working copy keeps its three records, and the root holds
    // nothing else.
    EXPECT_TRUE(QFileInfo(anexa).isDir());
    EXPECT_EQ(RawDbf::read(fisier("bdtempl.dbf")).recordCount, 3);
    EXPECT_EQ(QDir(radacina()).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot),
              QStringList({"1A_0310_4567890.dbf", "bdtempl.dbf"}));
}

// The working copy that cannot be read whole as it is copied into place (it sits on the disk or
// share of the database, which can be lost): the clerk reads why, the annex of the month before
// stays byte for byte, nothing is left beside it and no success is said. Each fault comes once
// the working copy is written, in the step that lays it out on the grid.
TEST_F(ExportTest, AWorkingCopyNotReadWholeLeavesTheOldAnnex)
{
    const QString anexa = fisier("1A_0310_4567890.dbf");
    const QString copie = fisier("bdtempl.dbf");
    const QByteArray vechi = "anexa lunii trecute";
    ASSERT_TRUE(writeFileBytes(anexa, vechi));

    // strica breaks the working copy from inside the layout callback, after the copy is written,
    // and returns the reason that the error message must contain.
    struct Caz {
        const char* nume;
        std::function<QString()> strica;  // the fault; gives the reason the clerk reads
    };
    const Caz cazuri[] = {
        {"a folder in its place", [&] {
             EXPECT_TRUE(QFile::remove(copie));
             EXPECT_TRUE(QDir().mkpath(copie));
             return QStringLiteral("in locul fisierului este un folder");
         }},
        {"the share lost part way", [&] {
             // The hook receives the number of bytes read so far: it answers 0 at the start and
             // ESTALE once any bytes are read.
             files::setReadFaultHook([](qint64 done) { return done > 0 ? ESTALE : 0; });
             return QStringLiteral("legatura cu discul din retea s-a pierdut");
         }},
        {"cut short as it is read", [&] {
             // The size is taken before the hook truncates the copy to 100 bytes on the first
             // read, so the message compares 100 with the full size.
             const qint64 marime = QFileInfo(copie).size();
             files::setReadFaultHook([&](qint64 done) {
                 if (done == 0) {
                     EXPECT_EQ(::truncate(QFile::encodeName(copie).constData(), 100), 0);
                 }
                 return 0;
             });
             return QStringLiteral("au fost cititi doar 100 din cei %1 octeti ai fisierului").arg(marime);
         }},
    };
    for (const Caz& c : cazuri) {
        SCOPED_TRACE(c.nume);
        ScriptedPrompts p;
        p.expectMessage("Cererea 106: Gresit Cnp are CNP-ul incorect.\r\nNotati datele, corectati si refaceti exportul!")
            .expectMessage("Au fost parcurse 3 cereri")
            .expectMessage("Suma: 16");
        ExportSanatate e(baza(), caleBD(), health::Radacina{radacina(), true});
        QString motiv;
        try {
            e.Exporta(Anexa::A2a, "4567890", [&](const QString&) {
                health::AfisAnexa2a(grid, baza(), "4567890");
                motiv = c.strica();
            });
            ADD_FAILURE() << "exported";
        } catch (const dbf::DbfError& eroare) {
            EXPECT_EQ(eroare.message().toStdString(),
                      ("Fisierul " + QDir::toNativeSeparators(anexa) + " nu a putut fi scris: copia de lucru nu poate fi citita ("
                       + motiv + "). Fisierul existent a ramas neschimbat.")
                          .toStdString());
        }
        // The hook is cleared before the checks, so the later reads of this case and of the next
        // case are not faulted.
        files::setReadFaultHook(nullptr);
        // A failed replacement records no last file, the old annex stays byte for byte, and the
        // root holds only that annex and the working copy.
        EXPECT_TRUE(e.ultimulFisier().isEmpty());
        EXPECT_TRUE(fileBytes(anexa) == vechi) << "the old annex changed";
        EXPECT_EQ(QDir(radacina()).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot),
                  QStringList({"1A_0310_4567890.dbf", "bdtempl.dbf"}));
        // The folder case leaves a folder at the copy's path; it is removed so the next case's
        // export can write the copy.
        if (QFileInfo(copie).isDir()) {
            ASSERT_TRUE(QDir(copie).removeRecursively());
        }
    }
}

// A tax code typed with a blank inside is taken as typed: the blank stays in cF and in the name.
TEST_F(ExportTest, ATaxCodeWithABlankInsideNamesTheAnnexAsTyped)
{
    ScriptedPrompts p;
    p.expectMessage("Cererea 106")
        .expectMessage("Au fost parcurse 3 cereri")
        .expectMessage("Suma: 16")
        .expectMessage("Fisierul 1A_0310_45 67890.dbf a fost exportat pe discul ");
    // The blank stays inside the cF field and in the file name, and no other annex file is
    // created.
    ASSERT_EQ(exporta(Anexa::A2a, "45 67890"), RezultatExport::Exportat);
    const RawDbf d = RawDbf::read(fisier("1A_0310_45 67890.dbf"));
    ASSERT_EQ(d.recordCount, 3);
    EXPECT_EQ(text(d, 0, "cF"), "45 67890");
    EXPECT_EQ(QDir(radacina()).entryList({"1A_*"}, QDir::Files), QStringList{"1A_0310_45 67890.dbf"});
}

TEST_F(ExportTest, NoBeneficiariesFor2bAnd2c)
{
    // Moving every application from state 2 to state 1 leaves 2b and 2c with no beneficiary, and
    // each stops with its message.
    baza().execute("UPDATE Cereri SET Stare = 1 WHERE Stare = 2");
    for (Anexa a : {Anexa::A2b, Anexa::A2c}) {
        ScriptedPrompts p;
        p.expectMessage("Nu exista beneficiari ai legii 416");
        EXPECT_EQ(exporta(a), RezultatExport::Oprit);
    }
    // Annex 2a has no such test: an empty selection still gives its file.
    baza().execute("UPDATE Cereri SET Stare = 4");
    // With every application in state 4, 2a still exports a file with zero records. Its grid puts
    // the TOTAL row, showing 0, at row 9, right under the thick heading border.
    ScriptedPrompts p;
    p.expectMessage("Au fost parcurse 0 cereri").expectMessage("Suma: 0").expectMessage("Fisierul");
    EXPECT_EQ(exporta(Anexa::A2a), RezultatExport::Exportat);
    EXPECT_EQ(RawDbf::read(fisier("1A_0310_4567890.dbf")).recordCount, 0);
    EXPECT_EQ(grid.text(9, 5), "TOTAL");
    EXPECT_EQ(grid.text(9, 6), "0");
    EXPECT_EQ(grid.border(8, 1, grid::Edge::Bottom), grid::Line::Thick);
}

TEST_F(ExportTest, SavedFilesLoadBackIntoTheGridsOfTheDatabaseBuild)
{
    // Each annex is exported and its grid read as the reference. The saved file is then loaded
    // into a second grid that already holds 30 rows and stray text. The load must give the same
    // rows, row count, merges and row heights, so it clears whatever was there.
    for (Anexa a : {Anexa::A2a, Anexa::A2b}) {
        ScriptedPrompts p;
        if (a == Anexa::A2a)
            p.expectMessage("Cererea 106").expectMessage("Au fost parcurse").expectMessage("Suma");
        else
            p.expectMessage("Au fost parcurse");
        p.expectMessage("Fisierul");
        ASSERT_EQ(exporta(a), RezultatExport::Exportat);
        const QStringList dinBaza = randuri(1, grid.Cols() - 1);
        const int randuriBaza = grid.Rows();
        grid::ReportGrid alta;
        alta.setRows(30);
        alta.setText(4, 2, "ramas de dinainte");
        const QString salvat = fisier(a == Anexa::A2a ? "1A_0310_4567890.dbf" : "1B_0310_4567890.dbf");
        if (a == Anexa::A2a)
            health::LoadAnexa2a(alta, baza(), "4567890", salvat);
        else
            health::LoadAnexa2b(alta, baza(), "4567890", salvat);
        EXPECT_EQ(randuri(alta, 1, alta.Cols() - 1), dinBaza);
        EXPECT_EQ(alta.Rows(), randuriBaza);
        EXPECT_EQ(alta.mergedArea(4, 5), grid.mergedArea(4, 5));
        EXPECT_EQ(alta.rowHeight(4), grid.rowHeight(4));
    }
    // The other annex's file stops the load at its fields, with the headings laid.
    EXPECT_THROW(health::LoadAnexa2a(grid, baza(), "4567890", fisier("1B_0310_4567890.dbf")), std::exception);
    // Loading the 2b file as a 2a throws only after the headings are laid, which leaves "C.N.P" at
    // row 8.
    EXPECT_EQ(grid.text(8, 2), "C.N.P");
    // A missing file throws as well. Afterwards the root still holds three files: the two annexes
    // and the working copy.
    EXPECT_THROW(health::LoadAnexa2b(grid, baza(), "4567890", fisier("nu_exista.dbf")), std::exception);
    // Loads read the file where it is and leave nothing beside it.
    EXPECT_EQ(QDir(radacina()).entryList(QDir::Files).size(), 3);
}

// Saved annex files damaged after they were written, or written by another program, each
// loaded through its own command: a clear error naming the file (and, for a number or a date,
// its record and field), no crash, and nothing laid as if it were sound: the rows before the
// damaged record stay, as after any failed load, but no row of it and no TOTAL. A header padded
// with NUL bytes, as other writers lay it out, loads every row.
TEST_F(ExportTest, DamagedSavedFilesAreRefusedWithTheirRecordAndField)
{
    // Sound 2a and 2b files are exported first, to serve as the sources of the damaged copies.
    for (Anexa a : {Anexa::A2a, Anexa::A2b}) {
        ScriptedPrompts p;
        p.expectMessage(a == Anexa::A2a ? "Cererea 106" : "Au fost parcurse");
        if (a == Anexa::A2a)
            p.expectMessage("Au fost parcurse").expectMessage("Suma");
        p.expectMessage("Fisierul");
        ASSERT_EQ(exporta(a), RezultatExport::Exportat);
    }
    const QString sound2a = fisier("1A_0310_4567890.dbf"), sound2b = fisier("1B_0310_4567890.dbf");
    const QString stricate = temporar(QStringLiteral("stricate"));
    ASSERT_TRUE(QDir().mkpath(stricate));
    // Every damaged file goes into its own folder, so the export root is left alone.
    const auto cale = [&](const QString& nume) { return QDir(stricate).filePath(nume); };

    // A sound file with some of its bytes changed.
    const auto schimbat = [&](const QString& sound, const QString& nume, const std::function<void(QByteArray&, const RawDbf&)>& schimba) {
        // Copies a sound file's bytes, lets schimba change them with the parsed header at hand,
        // and writes the result into the damaged files' folder under the given name.
        const RawDbf raw = RawDbf::read(sound);
        QByteArray bytes = raw.bytes;
        schimba(bytes, raw);
        EXPECT_TRUE(writeFileBytes(cale(nume), bytes));
        return cale(nume);
    };
    // An annex 2a in the template's layout but for its amount fields, written by the library.
    const auto cuSume = [&](const QString& nume, int latime, int zecimale, int randuri, const dbf::Decimal& suma) {
        // Builds a 2a template whose sdl and svl fields have the given width and decimals, then
        // writes that many identical rows with the given amount through the dBASE library.
        QList<dbf::Field> campuri = health::CampuriSablon(Anexa::A2a);
        for (dbf::Field& c : campuri)
            if (c.name == "sdl" || c.name == "svl") {
                c.width = latime;
                c.decimals = zecimale;
            }
        const QString sablon = cale("sablon.dbf");
        dbf::createTable(sablon, campuri);
        dbf::TableWriter w(sablon, {"CNP", "Nume", "Prenume", "Cat", "sdl", "svl"});
        for (int i = 0; i < randuri; ++i)
            w.add({kCnpTitular1, QString("Popescu"), QString("Ion"), QString("TAS"), suma, suma});
        w.writeTo(cale(nume));
        return cale(nume);
    };

    struct Caz {
        QString nume;
        Anexa anexa;
        QString fisier;
        QString eroare;   // the start of the message; none: loaded like the sound file
        int randuriPuse;  // data rows laid before the error
    };
    // The expected start of a bad-value message: the record number counted from 1, the damaged
    // file's full path, and the field, which is sdl unless another is named.
    const auto inregistrarea = [&](int nr, const QString& nume, const char* rest, const char* camp = "sdl") {
        return QStringLiteral("Inregistrarea %1 a fisierului dBASE %2, campul %3: ").arg(nr).arg(cale(nume), camp) + rest;
    };
    // The descriptors start at byte 32, 32 bytes each, and byte 17 of a descriptor holds its
    // decimal count in the dBASE layout; "N 16,200" shows the width kept while that byte says 200.
    // The nines and the bad date fail in record 2, so record 1 is already laid. The 200 rows of
    // 900000000000000 fail on the running total at record 2.
    std::vector<Caz> cazuri = {
        {"huge decimals, written out", Anexa::A2a, cuSume("zecimale.dbf", 100, 80, 1, {1, 80}),
         inregistrarea(1, "zecimale.dbf", "numarul declarat N 100,80"), 0},
        {"huge decimals in the descriptor", Anexa::A2a,
         schimbat(sound2a, "descriptor.dbf",
                  [](QByteArray& b, const RawDbf& raw) { b[32 + 32 * raw.fieldIndex("sdl") + 17] = char(200); }),
         inregistrarea(1, "descriptor.dbf", "numarul declarat N 16,200"), 0},
        {"16 nines in the second record", Anexa::A2a,
         schimbat(sound2a, "noua.dbf",
                  [](QByteArray& b, const RawDbf& raw) { b.replace(raw.fieldStart(1, raw.fieldIndex("sdl")), 16, "9999999999999999"); }),
         inregistrarea(2, "noua.dbf", "valoarea \"9999999999999999\""), 1},
        {"200 rows of 900000000000000", Anexa::A2a, cuSume("total.dbf", 20, 4, 200, dbf::Decimal::whole(900000000000000)),
         inregistrarea(2, "total.dbf", "totalul"), 1},
        {"a date that is not one in the second record", Anexa::A2a,
         schimbat(sound2a, "data.dbf",
                  [](QByteArray& b, const RawDbf& raw) { b.replace(raw.fieldStart(1, raw.fieldIndex("Ang")), 8, "2010ab01"); }),
         inregistrarea(2, "data.dbf", "valoarea \"2010ab01\" nu este o data", "Ang"), 1},
    };
    // The damaged headers, through both loads.
    const std::pair<const char*, std::function<void(QByteArray&, const RawDbf&)>> antete[] = {
        {"header one byte longer", [](QByteArray& b, const RawDbf& raw) { setUInt16(b, 8, raw.headerLength + 1); }},
        {"header one byte long", [](QByteArray& b, const RawDbf&) { setUInt16(b, 8, 1); }},
        {"record count with its top bit", [](QByteArray& b, const RawDbf&) { b[7] = char(uchar(b[7]) | 0x80); }},
        {"record count one lower", [](QByteArray& b, const RawDbf&) { b[4] = char(uchar(b[4]) - 1); }},
        {"record count one above the file", [](QByteArray& b, const RawDbf&) { b[4] = char(uchar(b[4]) + 1); }},
        {"a field one byte wider than the record",
         [](QByteArray& b, const RawDbf& raw) { b[32 + 16] = char(raw.fields[0].width + 1); }},
    };
    // NUL bytes after the descriptors' terminator, counted in the header length.
    const auto captusit = [](int nuluri) {
        // Inserts nuluri NUL bytes where the header ends and raises the stored header length by
        // the same count, so the records are still found after them.
        return [nuluri](QByteArray& b, const RawDbf& raw) {
            b.insert(raw.headerLength, QByteArray(nuluri, '\0'));
            setUInt16(b, 8, raw.headerLength + nuluri);
        };
    };
    // Each header damage follows the dBASE layout. Bytes 4 to 7 hold the record count, bytes 8 and
    // 9 the header length, and byte 16 of the first descriptor (offset 32+16) that field's width.
    // Each damage must give the damaged-header message before any row is laid.
    for (Anexa a : {Anexa::A2a, Anexa::A2b}) {
        const QString sound = a == Anexa::A2a ? sound2a : sound2b;
        const QString anexa = a == Anexa::A2a ? "2a " : "2b ";
        // At least two records are needed, so that lowering the count still leaves one record and
        // record 2 exists for the bad-value cases.
        ASSERT_GE(RawDbf::read(sound).recordCount, 2);
        for (const auto& [ce, schimba] : antete) {
            const QString stricat = schimbat(sound, anexa + ce + ".dbf", schimba);
            cazuri.push_back({anexa + ce, a, stricat, QStringLiteral("Fisierul dBASE %1 are un antet deteriorat").arg(stricat), 0});
        }
        for (const int nuluri : {1, 40})
            cazuri.push_back({anexa + QString::number(nuluri) + " NUL after the terminator", a,
                              schimbat(sound, anexa + QString::number(nuluri) + " NUL.dbf", captusit(nuluri)), {}, 0});
    }
    const auto incarca = [&](grid::ReportGrid& g, Anexa a, const QString& fisier) {
        if (a == Anexa::A2a)
            health::LoadAnexa2a(g, baza(), "4567890", fisier);
        else
            health::LoadAnexa2b(g, baza(), "4567890", fisier);
    };
    for (const Caz& c : cazuri) {
        SCOPED_TRACE(c.nume.toStdString());
        ScriptedPrompts p;
        grid::ReportGrid g;
        const bool a2a = c.anexa == Anexa::A2a;
        // A case with no expected error must load the same rows as its sound file.
        if (c.eroare.isEmpty()) {
            grid::ReportGrid dinSound;
            incarca(dinSound, c.anexa, a2a ? sound2a : sound2b);
            incarca(g, c.anexa, c.fisier);
            EXPECT_EQ(randuri(g, 1, g.Cols() - 1), randuri(dinSound, 1, dinSound.Cols() - 1));
            continue;
        }
        try {
            incarca(g, c.anexa, c.fisier);
            ADD_FAILURE() << "loaded as sound";
        } catch (const dbf::DbfError& e) {
            EXPECT_TRUE(e.message().startsWith(c.eroare)) << e.what();
        }
        // After a failed load, the grid ends right after the rows laid before the damaged record,
        // and no row holds TOTAL.
        const int primulRand = a2a ? 9 : 11;  // after the headings
        EXPECT_EQ(g.Rows(), primulRand + c.randuriPuse);
        if (c.randuriPuse > 0) {
            EXPECT_EQ(g.text(primulRand, 3), "Popescu");
        }
        for (const QString& rand : randuri(g, 1, g.Cols() - 1))
            EXPECT_FALSE(rand.contains("TOTAL")) << rand.toStdString();
    }
}

}  // namespace
}  // namespace health_test
