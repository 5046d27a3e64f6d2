// Times the generated documents on a large database: the decision document's fill for one
// application and the statistical report of a month, each beside bare SQLite queries (the C
// library on the same file) that read the same rows. Run it by hand: bench_documents [applications]
#include "BenchApplication.h"
#include "core/routines/Functii.h"
#include "core/schema/SchemaDefinition.h"
#include "core/schema/StarterDatabase.h"
#include "core/startup/Globals.h"
#include "documents/Dispozitie.h"
#include "documents/Document.h"
#include "documents/Inlocuire.h"
#include "documents/RaportStatistic.h"
#include "documents/Sablon.h"
#include "platform/db/Database.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QTemporaryDir>
#include <cstdio>
#include <functional>
#include <sqlite3.h>

namespace {

// A simple town: applications filed over 2007 and 2008 in every state, of every family size,
// each with its titular, its family and one decision.
void genereaza(db::Database& baza, int cereri)
{
    db::Transaction tranzactie(baza);
    baza.execute(QStringLiteral("INSERT INTO DatePrimarie (Denumire, Judet, CodFiscal, Localitate, Primar, Secretar, "
                                "AsSocial) VALUES ('Primaria Lunca', 'Dolj', '4554433', 'Lunca', 'Ion Primarescu', "
                                "'Maria Secretaru', 'Ana Asistent')"));
    const int stari[] = {1, 2, 2, 2, 3, 4, 6, 2};
    for (int id = 1; id <= cereri; ++id) {
        const QDate depusa = QDate(2007, 1, 1).addDays(id * 7 % 730);
        const QDate schimbata = depusa.addDays(id % 90);
        baza.execute(QStringLiteral("INSERT INTO Membrii (MembruID, Nume, Prenume, CNP) VALUES (?, ?, ?, ?)"),
                     {id, QStringLiteral("Nume%1").arg(id % 400), QStringLiteral("Prenume%1").arg(id),
                      QStringLiteral("%1800101%2").arg(1 + id % 2).arg(id % 1000000, 6, 10, QLatin1Char('0'))});
        baza.execute(QStringLiteral("INSERT INTO Familii (FamilieID, Localitate, Strada, Nr, Ap) VALUES (?, ?, ?, ?, ?)"),
                     {id, QStringLiteral("Lunca"), QStringLiteral("Strada %1").arg(id % 200), QString::number(id % 97),
                      QString::number(id % 20)});
        baza.execute(QStringLiteral("INSERT INTO Cereri (CerereID, FamilieID, NrCerere, DataCerere, MembruID1, Stare, "
                                    "NrMembrii, NrLucratori, Cuantum, Plata, DePlata, DataStare) "
                                    "VALUES (?, ?, ?, ?, ?, ?, ?, 1, ?, ?, ?, ?)"),
                     {id, id, id, depusa, id, stari[id % 8], id % 9, qlonglong(id % 500) * 10000,
                      qlonglong(id % 400) * 10000, qlonglong(id % 450) * 10000, schimbata});
        baza.execute(QStringLiteral("INSERT INTO Dispozitii (DispozitieID, CerereID, NrDisp, DataDisp, DinData, Actiune, "
                                    "TipPlata, TipDomiciliu, LocPlata, PerioadaPlata, Motiv) "
                                    "VALUES (?, ?, ?, ?, ?, 1, 3, 1, 'casieria primariei', '1-10', 'venit sub nivel')"),
                     {id, id, id, schimbata, schimbata.addDays(1)});
    }
    tranzactie.commit();
}

// Runs `pas` `ori` times and gives the mean in microseconds.
double medie(int ori, const std::function<void()>& pas)
{
    pas();  // warm the caches once
    QElapsedTimer t;
    t.start();
    for (int i = 0; i < ori; ++i)
        pas();
    return double(t.nsecsElapsed()) / 1000.0 / ori;
}

// A bare statement on the C library: prepared, bound as text or integer, stepped to the end,
// every column read.
void bare(sqlite3* h, const char* sql, const std::vector<QVariant>& parametri)
{
    sqlite3_stmt* s = nullptr;
    sqlite3_prepare_v2(h, sql, -1, &s, nullptr);
    for (size_t i = 0; i < parametri.size(); ++i) {
        if (parametri[i].metaType().id() == QMetaType::QString) {
            const QByteArray b = parametri[i].toString().toUtf8();
            sqlite3_bind_text(s, int(i + 1), b.constData(), int(b.size()), SQLITE_TRANSIENT);
        } else {
            sqlite3_bind_int64(s, int(i + 1), parametri[i].toLongLong());
        }
    }
    volatile qint64 suma = 0;
    while (sqlite3_step(s) == SQLITE_ROW)
        for (int c = 0; c < sqlite3_column_count(s); ++c)
            suma = suma + sqlite3_column_bytes(s, c);
    sqlite3_finalize(s);
}

void linie(const char* ce, double noi, double bareUs)
{
    std::printf("%-46s %10.1f us   bare SQLite %10.1f us   ratio %5.2f\n", ce, noi, bareUs, noi / bareUs);
}

}  // namespace

int main(int argc, char** argv)
{
    bench::BenchApplication app(argc, argv);
    const int cereri = argc > 1 ? QString::fromLocal8Bit(argv[1]).toInt() : 30000;

    QTemporaryDir dir;
    QTemporaryDir program;
    const QString cale = dir.filePath(QStringLiteral("Tarvolin.mdb"));
    auto baza = db::Database::create(cale);
    core::schema::CreeazaSchemaCompleta(*baza);
    core::schema::AdaugaRanduriDeStart(*baza);
    QElapsedTimer t;
    t.start();
    genereaza(*baza, cereri);
    std::printf("database of %d applications built in %.1f s\n", cereri, t.elapsed() / 1000.0);

    QDir(dir.path()).mkdir(QStringLiteral("acte"));
    for (const char* nume : {"acordare.rtf", "raport.rtf"})
        QFile::copy(QStringLiteral(TARVOLIN_BENCH_ACTE "/") + QLatin1String(nume),
                    dir.filePath(QStringLiteral("acte/") + QLatin1String(nume)));
    core::globale().NumeBD = QStringLiteral("Tarvolin.mdb");
    core::globale().CaleBD = dir.path();
    core::globale().BazaDate = baza;
    core::setFolderProgram(program.path());
    core::InitLuni();

    documents::Sablon dispozitie, raport;
    if (!documents::LoadSablon(documents::caleSablon(QStringLiteral("acordare.rtf")), dispozitie) ||
        !documents::LoadSablon(documents::caleSablon(QStringLiteral("raport.rtf")), raport))
        return 1;

    sqlite3* h = nullptr;
    sqlite3_open_v2(cale.toUtf8().constData(), &h, SQLITE_OPEN_READONLY, nullptr);

    // The decision of the application in the middle of the file.
    const int id = cereri / 2;
    const double fill = medie(500, [&] {
        QByteArray corp = dispozitie.corp;
        documents::FillDispozitie(id, corp);
    });
    const double document = medie(200, [&] {
        documents::Sablon s;
        documents::LoadSablon(documents::caleSablon(QStringLiteral("acordare.rtf")), s);
        QByteArray corp = s.corp;
        documents::FillDispozitie(id, corp);
        documents::ScrieDocument(QLatin1String(documents::FisierDispozitie), documents::asambleaza(s.antet, {corp}));
    });
    const auto bareDispozitie = [&] {
        bare(h, "SELECT Judet, CodFiscal, Localitate, Primar, Secretar FROM DatePrimarie", {});
        bare(h, "SELECT NrCerere, DataCerere, Plata, MembruID1, FamilieID FROM Cereri WHERE CerereID = ?", {id});
        bare(h, "SELECT Nume, Prenume, CNP FROM Membrii WHERE MembruID = ?", {id});
        bare(h, "SELECT Localitate, Strada, Nr, Sc, Ap FROM Familii WHERE FamilieID = ?", {id});
        bare(h, "SELECT Actiune, DinData, TipPlata, LocPlata, PerioadaPlata, Motiv, NrDisp, DataDisp, TipDomiciliu "
                "FROM Dispozitii WHERE CerereID = ? ORDER BY DispozitieID LIMIT 1", {id});
        bare(h, "SELECT Continut FROM DateGen WHERE Tip = ? AND DataID = ?", {12, 3});
        bare(h, "SELECT Continut FROM DateGen WHERE Tip = ? AND DataID = ?", {31, 1});
    };
    const double bareD = medie(500, bareDispozitie);
    linie("decision fill, one application", fill, bareD);
    linie("decision: template, fill, write Disp.rtf", document, bareD);

    // The statistical report of March 2008.
    const double rap = medie(20, [&] {
        QByteArray corp = raport.corp;
        const documents::CifreRaport cifre = documents::CalculRaportStatistic(*baza, 3, 2008);
        corp = documents::inlocuieste(corp, documents::valoriRaportStatistic(*baza, cifre, 3, 2008));
    });
    const double bareScan = medie(20, [&] {
        bare(h, "SELECT NrMembrii, Stare, DataCerere, DataStare, DePlata FROM Cereri WHERE Stare IN (2, 3, 4, 6)", {});
        bare(h, "SELECT Localitate, Judet, Primar, AsSocial FROM DatePrimarie", {});
    });
    linie("statistical report, one month", rap, bareScan);
    sqlite3_close(h);
    core::resetGlobale();  // the database closes while the application object still stands
    return 0;
}
