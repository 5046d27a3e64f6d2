// Every generated document of a small fixture converted to PDF by LibreOffice, for a look by eye.
// Writes into $TARVOLIN_SHOT_DIR when it is set.
#include "DocumentsFixture.h"

#include "core/settings/Setari.h"
#include "documents/ComenziDocumente.h"
#include "documents/Document.h"

#include <QDir>
#include <QFile>

using namespace documents;
using doctest::DocumentsTest;

namespace {

// Runs only when the output folder is set and soffice is found.
TEST_F(DocumentsTest, EachGeneratedDocumentAsPdf)
{
    const QString folder = qEnvironmentVariable("TARVOLIN_SHOT_DIR");
    if (folder.isEmpty())
        GTEST_SKIP() << "TARVOLIN_SHOT_DIR not set";
    if (doctest::caleSoffice().isEmpty())
        GTEST_SKIP() << "LibreOffice (soffice) is not installed";
    adaugaPrimarie({"Dolj", "4554433", "Lunca", "Ion Primarescu", "Maria Secretaru", "Ana Asistent"});
    adaugaMembru(1, QStringLiteral("\u0218tef\u0103nescu"), QStringLiteral("Ion"), QStringLiteral("1800101000000"));
    adaugaFamilie(1, QStringLiteral("Lunca"), QStringLiteral("Morii"), QStringLiteral("7"), {}, QStringLiteral("2"));
    adaugaCerere(1, {{"NrCerere", 12}, {"DataCerere", "2008-03-02"}, {"Stare", 2}, {"NrMembrii", 3},
                     {"DataStare", "2008-03-05"}, {"MembruID1", 1}, {"VenitTotal", 1205000}, {"VenitMinim", 2520000},
                     {"Plata", 1315000}, {"Cuantum", 1512000}, {"NrLucratori", 1}, {"DePlata", 1512000}});
    core::setari().LunaSetata = 3;
    core::setari().AnSetat = 2008;
    // One row, with application 1 selected and a fixed date.
    const SelectieLista selectie{1, 1, QDate(2008, 3, 20)};
    QStringList fisiere;
    // The commands reuse one file name per kind, so each result is copied out under its own name
    // before the next command.
    const auto pastreaza = [&](const char* generat, const QString& nume) {
        const QString tinta = QDir(folder).filePath(nume);
        QFile::remove(tinta);
        ASSERT_TRUE(QFile::copy(QDir(folderProgram()).filePath(QLatin1String(generat)), tinta));
        fisiere << tinta;
    };
    cmdFisa_Click(selectie);
    pastreaza(FisierFisa, QStringLiteral("Fisa.rtf"));
    // The name for action n is at index n - 1.
    const char* actiuni[] = {"acordare", "respingere", "modificare", "suspendare", "incetare"};
    for (int actiune = 1; actiune <= 5; ++actiune) {
        // The decisions are cleared each time, so the application has exactly one decision with
        // the current action.
        baza().execute(QStringLiteral("DELETE FROM Dispozitii"));
        adaugaDispozitie(1, 1, {{"Actiune", actiune}, {"NrDisp", 30 + actiune}, {"DataDisp", "2008-03-10"},
                                {"DinData", "2008-04-01"}, {"TipPlata", 1}, {"TipDomiciliu", 1},
                                {"LocPlata", "oficiul postal nr. 2"}, {"PerioadaPlata", "10-15"},
                                {"Motiv", "venitul familiei {sub} nivelul legal"}});
        cmdPrintDisp_Click(selectie);
        pastreaza(FisierDispozitie, QStringLiteral("Disp_%1.rtf").arg(QLatin1String(actiuni[actiune - 1])));
    }
    mnuRapStatistic_Click(selectie);
    pastreaza(FisierRaport, QStringLiteral("Rap.rtf"));
    QString eroare;
    // All the copied documents are converted in one call into the same folder.
    ASSERT_TRUE(doctest::convertesteCuLibreOffice(fisiere, QStringLiteral("pdf"), folder, &eroare)) << eroare.toStdString();
    for (const QString& f : fisiere)
        EXPECT_TRUE(QFile::exists(f.chopped(3) + QStringLiteral("pdf"))) << f.toStdString();
}

}  // namespace
