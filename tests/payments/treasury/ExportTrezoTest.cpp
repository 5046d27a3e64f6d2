// The treasury export on a fixture database: which applications each situation takes, the
// values of the rows, the totals and messages, the checks before anything is written, and the
// old file kept whole when an export fails.
#include "TreasuryFixture.h"

#include "platform/dbf/DbfError.h"
#include "platform/dbf/Folder.h"
#include "platform/dbf/TableReader.h"
#include "platform/dbf/TableWriter.h"
#include "payments/treasury/SablonTrezorerie.h"
#include "platform/dbf/RawDbf.h"

namespace treasury_test {
namespace {

using payments::ExportTrezo;
using payments::RezultatExport;
using payments::Situatie;
using testing_support::ScriptedPrompts;

// Returns the whole file, or an empty array when it cannot be opened. The tests use it to compare
// a file before and after a failed export.
QByteArray octeti(const QString& cale)
{
    QFile f(cale);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// Every row of a treasury file as "CodJud|CodFisc|CNP|codajut|NumePren|NrPers|suma|dtplatcrt|data_prel".
QStringList randuriFisier(const QString& cale)
{
    // The fields are taken in table order and trimmed, so blank-padded values compare as empty
    // texts.
    dbf::TableReader t(cale);
    QStringList randuri;
    while (t.next()) {
        QStringList campuri;
        for (int i = 0; i < t.fields().size(); ++i)
            campuri << t.record().text(i).trimmed();
        randuri << campuri.join(u'|');
    }
    return randuri;
}

class ExportTrezoTest : public TreasuryTest {
protected:
    // States 2 go into both files, 4 and Null into neither, the others into 102 only.
    void adaugaFixture()
    {
        // The arguments are id, state, persons, sum, CNP and names. Application 5 has no persons
        // or sum and is written with 0 and 0.0000. Application 6 has a short CNP, and application
        // 7 has one differing from kCnpBun only in its last digit; both are reported as incorrect.
        // The messages number these applications 101 to 108.
        adaugaCerere(1, 2, 3, db::Currency::fromRaw(1005000), kCnpBun, "Popescu", "Ion");
        adaugaCerere(2, 4, 2, db::Currency::fromUnits(80), kCnpBun, "Oprit", "Patru");
        adaugaCerere(3, std::nullopt, 2, db::Currency::fromUnits(80), kCnpBun, "Fara", "Stare");
        adaugaCerere(4, 1, 4, db::Currency::fromUnits(90), kCnpBun2, "Unu", "Stare");
        adaugaCerere(5, 2, std::nullopt, std::nullopt, kCnpBun2, "Gol", "Null");
        adaugaCerere(6, 7, 1, db::Currency::fromUnits(10), QStringLiteral("123"), "Sapte", "Gresit");
        adaugaCerere(7, 2, 2, db::Currency::fromRaw(2502500), QStringLiteral("1800101123451"), "Ionescu", "Maria");
        adaugaCerere(8, 3, 5, db::Currency::fromUnits(70), kCnpBun, "Trei", "Stare");
    }
};

TEST_F(ExportTrezoTest, Situation101TakesApprovedApplicationsAndWritesTheirRowsAndTotals)
{
    adaugaFixture();
    ExportTrezo e(baza(), caleBD());
    {
        ScriptedPrompts p;
        // 101 takes applications 1, 5 and 7, so 3 applications, 3 + 0 + 2 = 5 persons and 100.50 +
        // 0 + 250.25 = 350.75. The CNP message for 107 comes first, yet the application is still
        // written.
        p.expectMessage(QStringLiteral("Cererea 107: Ionescu Maria are CNP-ul incorect.\nNotati datele, corectati si refaceti exportul!"))
            .expectMessage(QStringLiteral("Au fost parcurse 3 cereri"))
            .expectMessage(QStringLiteral("Nr membrii: 5:  Suma: 350.75"));
        EXPECT_EQ(e.Exporta(Situatie::Ajutor101, campuri()), RezultatExport::Exportat);
    }
    EXPECT_EQ(randuriFisier(fisier("Trez_101.dbf")),
              QStringList({"12|4567890|1800101123450|101|Popescu Ion|3|100.5000|20240305|20240305",
                           "12|4567890|2850315123465|101|Gol Null|0|0.0000|20240305|20240305",
                           "12|4567890|1800101123451|101|Ionescu Maria|2|250.2500|20240305|20240305"}));
    // A 101 export creates only its own file.
    EXPECT_FALSE(QFile::exists(fisier("Trez_102.dbf")));
    EXPECT_EQ(e.MesajFinal(Situatie::Ajutor101),
              QStringLiteral("Fisierul Trez_101.dbf a fost exportat pe discul ") + radacina()
                  + QStringLiteral("\nUrmeaza sa il copiati pe un CD sau pe un Stick\n\n"
                                   "Tipariti raportul acesta apoi dati clic pe 'Export Anexa 3' si tipariti-l!"));
}

TEST_F(ExportTrezoTest, Situation102TakesEveryStateButStoppedAndNoneAndPays58AMonth)
{
    adaugaFixture();
    ExportTrezo e(baza(), caleBD());
    ScriptedPrompts p;
    // 102 takes applications 1, 4, 5, 6, 7 and 8, which skips state 4 and the null state. Persons
    // are 3 + 4 + 0 + 1 + 2 + 5 = 15, and the sum is 6 rows × 290 = 1740.
    p.expectMessage(QStringLiteral("Cererea 106: Sapte Gresit are CNP-ul incorect."))
        .expectMessage(QStringLiteral("Cererea 107: Ionescu Maria are CNP-ul incorect."))
        .expectMessage(QStringLiteral("Au fost parcurse 6 cereri"))
        .expectMessage(QStringLiteral("Nr membrii: 15:  Suma: 1740"));
    EXPECT_EQ(e.Exporta(Situatie::Incalzire102, campuri()), RezultatExport::Exportat);
    QStringList cnp;
    for (const QString& r : randuriFisier(fisier("Trez_102.dbf"))) {
        const QStringList c = r.split(u'|');
        EXPECT_EQ(c[3], "102");
        // Each 102 row pays the months from campuri() times 58, here 290 = 5 × 58, whatever the
        // application's own sum.
        EXPECT_EQ(c[6], "290.0000");
        cnp << c[4];
    }
    // Collects the NumePren column; rows follow application order.
    EXPECT_EQ(cnp, QStringList({"Popescu Ion", "Unu Stare", "Gol Null", "Sapte Gresit", "Ionescu Maria", "Trei Stare"}));
}

TEST_F(ExportTrezoTest, TheNumberOfMonthsIsReadAsALeadingNumberRoundedToEvenAndRefusedOutsideARange)
{
    // Both applications are in the 102 file, one with state 1 and one with state 2, so each case
    // writes two rows.
    adaugaCerere(1, 1, 1, db::Currency(), kCnpBun, "A", "B");
    adaugaCerere(2, 2, 1, db::Currency(), kCnpBun2, "C", "D");
    const struct {
        const char* text;
        const char* suma;  // per row; nullptr for a refusal
    } cazuri[] = {
        {"", "0"}, {"abc", "0"}, {" 2.5", "116"}, {"3.5", "232"}, {"255", "14790"}, {"4 luni", "232"},
        {"256", nullptr}, {"-1", nullptr}, {"1e9", "58"},
    };
    for (const auto& caz : cazuri) {
        SCOPED_TRACE(caz.text);
        // The file is removed first so that, for a refusal, the check that no file exists means
        // something.
        QFile::remove(fisier("Trez_102.dbf"));
        ExportTrezo e(baza(), caleBD());
        ScriptedPrompts p;
        if (!caz.suma) {
            p.expectMessage(QStringLiteral("Numarul de luni trebuie sa fie intre 0 si 255!"));
            EXPECT_EQ(e.Exporta(Situatie::Incalzire102, campuri(QString::fromLatin1(caz.text))), RezultatExport::NrLuniGresit);
            EXPECT_FALSE(QFile::exists(fisier("Trez_102.dbf")));
            continue;
        }
        const int suma = QString::fromLatin1(caz.suma).toInt();
        p.expectMessage(QStringLiteral("Au fost parcurse 2 cereri"))
            .expectMessage(QStringLiteral("Nr membrii: 2:  Suma: %1").arg(2 * suma));
        EXPECT_EQ(e.Exporta(Situatie::Incalzire102, campuri(QString::fromLatin1(caz.text))), RezultatExport::Exportat);
        for (const QString& r : randuriFisier(fisier("Trez_102.dbf")))
            EXPECT_EQ(r.split(u'|')[6], QStringLiteral("%1.0000").arg(suma));
    }
}

TEST_F(ExportTrezoTest, TheChecksComeInOrderAndTouchNoFile)
{
    ScriptedPrompts p;
    // No approved application: said before the codes are looked at, and nothing is created.
    adaugaCerere(1, 1, 1, db::Currency(), kCnpBun, "A", "B");
    {
        ExportTrezo e(baza(), caleBD());
        p.expectMessage(QStringLiteral("Nu exista beneficiari ai legii 416"));
        // State 1 is not in 101, so the export stops on the missing beneficiaries even though both
        // codes are empty, and it creates nothing.
        EXPECT_EQ(e.Exporta(Situatie::Ajutor101, {QString(), QString(), QDate(2024, 1, 1), QString()}), RezultatExport::Oprit);
        EXPECT_FALSE(QFile::exists(fisier("Trez_101.dbf")));
    }
    adaugaCerere(2, 2, 1, db::Currency::fromUnits(5), kCnpBun2, "C", "D");
    ExportTrezo e(baza(), caleBD());
    p.expectMessage(QStringLiteral("Introduceti codul judetului!"));
    // With an approved application present, the empty county code is now the first fault, and the
    // fiscal code is checked only after it.
    EXPECT_EQ(e.Exporta(Situatie::Ajutor101, {QString(), QString(), QDate(2024, 1, 1), QString()}),
              RezultatExport::LipsaCodJudet);
    p.expectMessage(QStringLiteral("Introduceti codul fiscal al primariei!"));
    EXPECT_EQ(e.Exporta(Situatie::Ajutor101, {QStringLiteral("12"), QString(), QDate(2024, 1, 1), QString()}),
              RezultatExport::LipsaCodFiscal);
    EXPECT_FALSE(QFile::exists(fisier("Trez_101.dbf")));

    // Codes of blanks pass and are written empty.
    p.expectMessage(QStringLiteral("Au fost parcurse 1 cereri")).expectMessage(QStringLiteral("Nr membrii: 1:  Suma: 5"));
    EXPECT_EQ(e.Exporta(Situatie::Ajutor101, {QStringLiteral("  "), QStringLiteral(" "), QDate(2024, 1, 1), QString()}),
              RezultatExport::Exportat);
    // Codes of spaces are not empty, so they pass the checks and read back empty after trimming.
    EXPECT_TRUE(randuriFisier(fisier("Trez_101.dbf")).at(0).startsWith(QStringLiteral("||2850315123465|101|")));

    // No template: the file of the export before stays as it was.
    const QByteArray inainte = octeti(fisier("Trez_101.dbf"));
    // Removing the template after a successful export shows that a failed export keeps the earlier
    // file byte for byte.
    ASSERT_TRUE(QFile::remove(caleBD() + QStringLiteral("/tbltrez.dbf")));
    p.expectMessage(QStringLiteral("Nu exista baza de date FoxPro pt export"));
    EXPECT_EQ(e.Exporta(Situatie::Ajutor101, campuri()), RezultatExport::Oprit);
    EXPECT_EQ(octeti(fisier("Trez_101.dbf")), inainte);

    // No root folder.
    ExportTrezo::setGasesteRadacina([](const QString&, QString&, bool& ok) { ok = false; });
    ExportTrezo faraRadacina(baza(), caleBD());
    p.expectMessage(QStringLiteral("Corectati CALEA si abia apoi puteti face exportul!"));
    EXPECT_EQ(faraRadacina.Exporta(Situatie::Ajutor101, campuri()), RezultatExport::Oprit);
}

// Faults together: the message is that of the first in the order path, applications, county
// code, fiscal code, template, number of months; and no file is made.
TEST_F(ExportTrezoTest, OfSeveralFaultsTheFirstInTheirOrderIsTold)
{
    // Bit flags, so each case can combine several faults.
    enum Defect { Radacina = 1, Cereri = 2, Judet = 4, Fiscal = 8, Sablon = 16, Luni = 32 };
    const struct {
        const char* name;
        int defecte;
        const char* mesaj;
        RezultatExport rezultat;
    } cazuri[] = {
        {"all", Radacina | Cereri | Judet | Fiscal | Sablon | Luni, "Corectati CALEA si abia apoi puteti face exportul!",
         RezultatExport::Oprit},
        {"all but the path", Cereri | Judet | Fiscal | Sablon | Luni, "Nu exista beneficiari ai legii 416",
         RezultatExport::Oprit},
        {"codes, template, months", Judet | Fiscal | Sablon | Luni, "Introduceti codul judetului!",
         RezultatExport::LipsaCodJudet},
        {"fiscal code, template, months", Fiscal | Sablon | Luni, "Introduceti codul fiscal al primariei!",
         RezultatExport::LipsaCodFiscal},
        {"template and months", Sablon | Luni, "Nu exista baza de date FoxPro pt export", RezultatExport::Oprit},
        {"months alone", Luni, "Numarul de luni trebuie sa fie intre 0 si 255!", RezultatExport::NrLuniGresit},
        {"path and months", Radacina | Luni, "Corectati CALEA si abia apoi puteti face exportul!", RezultatExport::Oprit},
        {"applications and months", Cereri | Luni, "Nu exista beneficiari ai legii 416", RezultatExport::Oprit},
        {"county code and months", Judet | Luni, "Introduceti codul judetului!", RezultatExport::LipsaCodJudet},
        {"fiscal code and months", Fiscal | Luni, "Introduceti codul fiscal al primariei!", RezultatExport::LipsaCodFiscal},
        {"path and template", Radacina | Sablon, "Corectati CALEA si abia apoi puteti face exportul!", RezultatExport::Oprit},
    };
    // Application 1 belongs to neither file, so only application 2's state decides whether 102 has
    // any beneficiary.
    adaugaCerere(1, 4, 1, db::Currency(), kCnpBun, "Oprit", "Patru");  // in neither file
    adaugaCerere(2, 1, 1, db::Currency(), kCnpBun2, "C", "D");
    const QString sablon = caleBD() + QStringLiteral("/tbltrez.dbf");
    const QString mutat = caleBD() + QStringLiteral("/tbltrez.mutat");
    const QString radacina = this->radacina();
    for (const auto& c : cazuri) {
        SCOPED_TRACE(c.name);
        // State 4 excludes application 2 from 102; state 1 keeps it in.
        baza().execute(QStringLiteral("UPDATE Cereri SET Stare = ? WHERE CerereID = 2"), {c.defecte & Cereri ? 4 : 1});
        if (c.defecte & Sablon) {
            // Moving the template aside makes it missing.
            ASSERT_TRUE(QFile::rename(sablon, mutat));
        }
        // The hook always hands back the fixture root and fails only when the path fault is set.
        ExportTrezo::setGasesteRadacina([&c, radacina](const QString&, QString& r, bool& ok) {
            r = radacina;
            ok = !(c.defecte & Radacina);
        });
        // 256 is just past the 0 to 255 range; 5 is valid.
        payments::CampuriExport campuri = this->campuri(c.defecte & Luni ? QStringLiteral("256") : QStringLiteral("5"));
        if (c.defecte & Judet)
            campuri.codJudet.clear();
        if (c.defecte & Fiscal)
            campuri.codFiscal.clear();
        {
            ExportTrezo e(baza(), caleBD());
            ScriptedPrompts p;
            p.expectMessage(QLatin1String(c.mesaj));
            EXPECT_EQ(e.Exporta(Situatie::Incalzire102, campuri), c.rezultat);
        }
        if (c.defecte & Sablon) {
            // The template is restored so the next case starts with it present.
            ASSERT_TRUE(QFile::rename(mutat, sablon));
        }
        // No case, not even the one with only the months wrong, leaves a file in the root.
        EXPECT_EQ(QDir(radacina).entryList(QDir::Files), QStringList());
    }
}

TEST_F(ExportTrezoTest, TheTemplateIsFoundWithoutRegardToCaseAndASecondExportReplacesTheFirst)
{
    // The renamed template is still found, since its name is matched without regard to case.
    ASSERT_TRUE(QFile::rename(caleBD() + QStringLiteral("/tbltrez.dbf"), caleBD() + QStringLiteral("/TBLTREZ.DBF")));
    adaugaCerere(1, 2, 1, db::Currency::fromUnits(5), kCnpBun, "A", "B");
    adaugaCerere(2, 2, 1, db::Currency::fromUnits(7), kCnpBun2, "C", "D");
    ScriptedPrompts p;
    ExportTrezo e(baza(), caleBD());
    p.expectMessage(QStringLiteral("Au fost parcurse 2")).expectMessage(QStringLiteral("Suma: 12"));
    ASSERT_EQ(e.Exporta(Situatie::Ajutor101, campuri()), RezultatExport::Exportat);
    // State 5 takes application 1 out of 101, so the second export has one row.
    baza().execute(QStringLiteral("UPDATE Cereri SET Stare = 5 WHERE CerereID = 1"));
    p.expectMessage(QStringLiteral("Au fost parcurse 1")).expectMessage(QStringLiteral("Suma: 7"));
    ASSERT_EQ(e.Exporta(Situatie::Ajutor101, campuri()), RezultatExport::Exportat);
    EXPECT_EQ(randuriFisier(fisier("Trez_101.dbf")).size(), 1);
    // The header's record count of 1 shows the file was written anew rather than appended to.
    EXPECT_EQ(RawDbf::read(fisier("Trez_101.dbf")).recordCount, 1);
}

// A template whose writer counted a NUL after the descriptors in its header length: the export
// appends after it, keeps it, and the annex reads every row back.
TEST_F(ExportTrezoTest, ATemplateWithNulPaddingInItsHeaderExportsAndReadsBackWhole)
{
    const QString sablon = caleBD() + QStringLiteral("/tbltrez.dbf");
    const RawDbf livrat = RawDbf::read(sablon);
    QByteArray captusit = livrat.bytes;
    // One NUL is inserted after the field descriptors. Offset 8 is the 16-bit header length of the
    // dBASE format, which is raised by one to count it.
    captusit.insert(livrat.headerLength, '\0');
    setUInt16(captusit, 8, livrat.headerLength + 1);
    ASSERT_TRUE(writeFileBytes(sablon, captusit));
    adaugaCerere(1, 2, 1, db::Currency::fromUnits(5), kCnpBun, "A", "B");
    adaugaCerere(2, 2, 3, db::Currency::fromUnits(7), kCnpBun2, "C", "D");
    adaugaPrimaria();
    ScriptedPrompts p;
    ExportTrezo e(baza(), caleBD());
    p.expectMessage(QStringLiteral("Au fost parcurse 2")).expectMessage(QStringLiteral("Suma: 12"));
    ASSERT_EQ(e.Exporta(Situatie::Ajutor101, campuri()), RezultatExport::Exportat);

    const RawDbf scris = RawDbf::read(fisier("Trez_101.dbf"));
    // The export keeps the template's header, padding included, and its records start after the
    // padded length.
    EXPECT_EQ(scris.headerLength, livrat.headerLength + 1);
    EXPECT_EQ(scris.bytes.at(livrat.headerLength), '\0');
    EXPECT_EQ(randuriFisier(fisier("Trez_101.dbf")),
              QStringList({"12|4567890|1800101123450|101|A B|1|5.0000|20240305|20240305",
                           "12|4567890|2850315123465|101|C D|3|7.0000|20240305|20240305"}));
    bool citit = false;
    // The annex reads both rows back across the padding.
    e.RapAnexa2Trez(Situatie::Ajutor101, campuri(), &citit);
    EXPECT_TRUE(citit);
    EXPECT_EQ(e.Totaluri(Situatie::Ajutor101).NrTitulari, 2);
    EXPECT_EQ(e.Totaluri(Situatie::Ajutor101).TotalSuma, db::Currency::fromUnits(12));
}

TEST_F(ExportTrezoTest, AFailureLeavesThePreviousFileUntouched)
{
    adaugaCerere(1, 2, 1, db::Currency::fromUnits(5), kCnpBun, "A", "B");
    ScriptedPrompts p;
    ExportTrezo e(baza(), caleBD());
    p.expectMessage(QStringLiteral("Au fost parcurse 1")).expectMessage(QStringLiteral("Suma: 5"));
    ASSERT_EQ(e.Exporta(Situatie::Ajutor101, campuri()), RezultatExport::Exportat);
    const QByteArray inainte = octeti(fisier("Trez_101.dbf"));
    // Five more applications, with sums 2 to 6, give the next export several rows to write.
    for (int i = 2; i <= 6; ++i)
        adaugaCerere(i, 2, 1, db::Currency::fromUnits(i), kCnpBun, "N", QString::number(i));

    // A value its field does not take is found before anything is written.
    p.expectMessage(QStringLiteral("Fisierul Trez_101.dbf nu a fost exportat pe discul ") + radacina());
    // The 11-character county code is refused before the write begins, and the old file stays byte
    // for byte.
    EXPECT_EQ(e.Exporta(Situatie::Ajutor101, {QStringLiteral("12345678901"), QStringLiteral("1"), QDate(2024, 1, 1), {}}),
              RezultatExport::Oprit);
    EXPECT_EQ(octeti(fisier("Trez_101.dbf")), inainte);

    // A failure halfway through the write.
    dbf::TableWriter::setRowWrittenHook([](int rand) {
        if (rand == 3)
            throw dbf::DbfError(QStringLiteral("Disc plin"));
    });
    p.expectMessage(QStringLiteral("Fisierul Trez_101.dbf nu a fost exportat pe discul ") + radacina() + QStringLiteral("\nDisc plin"));
    EXPECT_EQ(e.Exporta(Situatie::Ajutor101, campuri()), RezultatExport::Oprit);
    // The hook is cleared so later exports in the process write normally.
    dbf::TableWriter::setRowWrittenHook({});
    EXPECT_EQ(octeti(fisier("Trez_101.dbf")), inainte);
    // Listing hidden files too shows that no partial or temporary file is left beside the kept
    // one.
    EXPECT_EQ(QDir(radacina()).entryList(QDir::Files | QDir::Hidden), QStringList({"Trez_101.dbf"}));
}

TEST_F(ExportTrezoTest, AnApplicationWithoutATitularIsReportedAndStillWritten)
{
    adaugaCerere(1, 2, 2, db::Currency::fromUnits(5), QString(), QString(), QString(), true);
    ScriptedPrompts p;
    ExportTrezo e(baza(), caleBD());
    // The blanks where the name would go come from the empty name fields. The application is still
    // written, with an empty CNP and name.
    p.expectMessage(QStringLiteral("Cererea 101:   are CNP-ul incorect."))
        .expectMessage(QStringLiteral("Au fost parcurse 1"))
        .expectMessage(QStringLiteral("Nr membrii: 2:  Suma: 5"));
    ASSERT_EQ(e.Exporta(Situatie::Ajutor101, campuri()), RezultatExport::Exportat);
    EXPECT_EQ(randuriFisier(fisier("Trez_101.dbf")), QStringList({"12|4567890||101||2|5.0000|20240305|20240305"}));
}

TEST(SablonTrezorerie, TheShippedTemplateIsTheOneTheFieldListDescribes)
{
    QTemporaryDir dir;
    const QString facut = dir.filePath(QStringLiteral("tbltrez.dbf"));
    // The template is generated from the field list into a temporary folder.
    payments::ScrieSablonTrezorerie(facut);
    const QString livrat = QDir(qEnvironmentVariable("TARVOLIN_SOURCE_DIR")).filePath(QStringLiteral("data/tbltrez.dbf"));
    // The shipped template must match the generated one byte for byte.
    EXPECT_EQ(octeti(livrat), octeti(facut)) << "run tarvolin-dbftemplates data and commit data/tbltrez.dbf";
    const RawDbf raw = RawDbf::read(livrat);
    // The shipped template has no records, and its language driver byte is fixed too.
    EXPECT_EQ(raw.recordCount, 0);
    EXPECT_EQ(raw.languageDriver, 0xC8);
}

}  // namespace
}  // namespace treasury_test
