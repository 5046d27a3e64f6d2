// Times the generated documents on a large database: the decision document's fill for one
// application and the statistical report of a month, each beside bare SQLite queries (the C
// library on the same file) that read the same rows. Run it by hand: bench_documents [applications]
#include "BenchApplication.h"
#include "core/routines/Functii.h"
#include "core/startup/Globals.h"
#include "documents/Dispozitie.h"
#include "documents/Document.h"
#include "documents/Inlocuire.h"
#include "documents/RaportStatistic.h"
#include "documents/Sablon.h"
#include "platform/db/Database.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <cstdio>

namespace {

// A simple town: applications filed over 2007 and 2008 in every state, of every family size,
// each with its titular, its family and one decision.
void genereaza(db::Database& baza, int cereri)
{
    const int stari[] = {1, 2, 2, 2, 3, 4, 6, 2};
    bench::generateApplications(baza, cereri, [&](db::Database& d, const bench::GeneratedApplication& a) {
        const int id = a.id;
        const QDate depusa = QDate(2007, 1, 1).addDays(id * 7 % 730);
        const QDate schimbata = depusa.addDays(id % 90);
        d.execute(QStringLiteral("INSERT INTO Cereri (CerereID, FamilieID, NrCerere, DataCerere, MembruID1, Stare, "
                                 "NrMembrii, NrLucratori, Cuantum, Plata, DePlata, DataStare) "
                                 "VALUES (?, ?, ?, ?, ?, ?, ?, 1, ?, ?, ?, ?)"),
                  {id, id, id, depusa, a.titular, stari[id % 8], id % 9, qlonglong(id % 500) * 10000,
                   qlonglong(id % 400) * 10000, qlonglong(id % 450) * 10000, schimbata});
        d.execute(QStringLiteral("INSERT INTO Dispozitii (DispozitieID, CerereID, NrDisp, DataDisp, DinData, Actiune, "
                                 "TipPlata, TipDomiciliu, LocPlata, PerioadaPlata, Motiv) "
                                 "VALUES (?, ?, ?, ?, ?, 1, 3, 1, 'casieria primariei', '1-10', 'venit sub nivel')"),
                  {id, id, id, schimbata, schimbata.addDays(1)});
    });
}

}  // namespace

int main(int argc, char** argv)
{
    bench::BenchApplication app(argc, argv);
    const int cereri = bench::applicationsArgument(argc, argv);

    bench::BenchDatabase file(true);
    const QTemporaryDir& dir = file.dir;
    QTemporaryDir program;
    auto& baza = file.database;
    std::printf("database of %d applications built in %.1f s\n", cereri,
                bench::millis([&] { genereaza(*baza, cereri); }) / 1000.0);

    QDir(dir.path()).mkdir(QStringLiteral("acte"));
    for (const char* nume : {"acordare.rtf", "raport.rtf"})
        QFile::copy(QStringLiteral(TARVOLIN_BENCH_ACTE "/") + QLatin1String(nume),
                    dir.filePath(QStringLiteral("acte/") + QLatin1String(nume)));
    bench::pointGlobalsAt(baza, dir.path());
    core::setFolderProgram(program.path());

    documents::Sablon dispozitie, raport;
    if (!documents::LoadSablon(documents::caleSablon(QStringLiteral("acordare.rtf")), dispozitie) ||
        !documents::LoadSablon(documents::caleSablon(QStringLiteral("raport.rtf")), raport))
        return 1;

    bench::BareSqlite h(file.path, true);

    // The decision of the application in the middle of the file.
    const int id = cereri / 2;
    const double fill = bench::meanUs(500, [&] {
        QByteArray corp = dispozitie.corp;
        documents::FillDispozitie(id, corp);
    });
    const double document = bench::meanUs(200, [&] {
        documents::Sablon s;
        documents::LoadSablon(documents::caleSablon(QStringLiteral("acordare.rtf")), s);
        QByteArray corp = s.corp;
        documents::FillDispozitie(id, corp);
        documents::ScrieDocument(QLatin1String(documents::FisierDispozitie), documents::asambleaza(s.antet, {corp}));
    });
    const auto bareDispozitie = [&] {
        h.readAll("SELECT Judet, CodFiscal, Localitate, Primar, Secretar FROM DatePrimarie", {});
        h.readAll("SELECT NrCerere, DataCerere, Plata, MembruID1, FamilieID FROM Cereri WHERE CerereID = ?", {id});
        h.readAll("SELECT Nume, Prenume, CNP FROM Membrii WHERE MembruID = ?", {id});
        h.readAll("SELECT Localitate, Strada, Nr, Sc, Ap FROM Familii WHERE FamilieID = ?", {id});
        h.readAll("SELECT Actiune, DinData, TipPlata, LocPlata, PerioadaPlata, Motiv, NrDisp, DataDisp, TipDomiciliu "
                  "FROM Dispozitii WHERE CerereID = ? ORDER BY DispozitieID LIMIT 1", {id});
        h.readAll("SELECT Continut FROM DateGen WHERE Tip = ? AND DataID = ?", {12, 3});
        h.readAll("SELECT Continut FROM DateGen WHERE Tip = ? AND DataID = ?", {31, 1});
    };
    const double bareD = bench::meanUs(500, bareDispozitie);
    bench::printRatio("decision fill, one application", fill, bareD, "us", "bare SQLite", 46);
    bench::printRatio("decision: template, fill, write Disp.rtf", document, bareD, "us", "bare SQLite", 46);

    // The statistical report of March 2008.
    const double rap = bench::meanUs(20, [&] {
        QByteArray corp = raport.corp;
        const documents::CifreRaport cifre = documents::CalculRaportStatistic(*baza, 3, 2008);
        corp = documents::inlocuieste(corp, documents::valoriRaportStatistic(*baza, cifre, 3, 2008));
    });
    const double bareScan = bench::meanUs(20, [&] {
        h.readAll("SELECT NrMembrii, Stare, DataCerere, DataStare, DePlata FROM Cereri WHERE Stare IN (2, 3, 4, 6)", {});
        h.readAll("SELECT Localitate, Judet, Primar, AsSocial FROM DatePrimarie", {});
    });
    bench::printRatio("statistical report, one month", rap, bareScan, "us", "bare SQLite", 46);
    core::resetGlobale();  // the database closes while the application object still stands
    return 0;
}
