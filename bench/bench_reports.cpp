// Times the reports of the report window on a generated database: each report built as the
// window builds it (query and grid fill) beside the bare SQLite statement that reads the same
// rows. Run it by hand: bench_reports [applications]
#include "BenchApplication.h"
#include "core/routines/Functii.h"
#include "core/schema/SchemaDefinition.h"
#include "core/settings/Setari.h"
#include "core/startup/Globals.h"
#include "platform/db/Database.h"
#include "reports/ActeExpira.h"
#include "reports/Anexa8.h"
#include "reports/Borderou.h"
#include "reports/ListaCereri.h"

#include <QElapsedTimer>
#include <QTemporaryDir>
#include <algorithm>
#include <cstdio>
#include <functional>
#include <sqlite3.h>

namespace {

const char* const Surnames[] = {"Pop", "Popescu", "Ionescu", "Munteanu", "Stan", "Dumitru", "Constantin",
                                "Marin", "Tudor", "Stoica", "Gheorghe", "Rusu", "Matei", "Ciobanu", "Florea"};

QString day(int year, int month, int d)
{
    return QStringLiteral("%1-%2-%3").arg(year).arg(month, 2, 10, QLatin1Char('0')).arg(d, 2, 10, QLatin1Char('0'));
}

// Applications in every state, state dates spread over 2008 and 2009, one or two decisions and
// two supporting documents each.
void fill(db::Database& database, int applications)
{
    db::Transaction transaction(database);
    database.execute(QStringLiteral("INSERT INTO DatePrimarie (Denumire, Judet, Localitate, Str, Nr, Primar, AsSocial, "
                                    "OfPostal, CodPostal, CNPAsSocial) VALUES ('Banc', 'Mures', 'Banc', 'Garii', '3', "
                                    "'Ionescu Vasile', 'Marin Ana', 'Banc 1', '547100', '2750505123456')"));
    int membru = 0, dispozitie = 0, act = 0;
    for (int id = 1; id <= applications; ++id) {
        const QString surname = QString::fromLatin1(Surnames[id % std::size(Surnames)]);
        const int titular = ++membru;
        database.execute(QStringLiteral("INSERT INTO Membrii (MembruID, Nume, Prenume, CNP) VALUES (?, ?, ?, ?)"),
                         {titular, surname, QStringLiteral("Prenume%1").arg(id), QStringLiteral("18%1").arg(id, 11, 10, QLatin1Char('0'))});
        database.execute(QStringLiteral("INSERT INTO Familii (FamilieID, Localitate, Strada, Nr, Bloc, Sc, Etaj, Ap) "
                                        "VALUES (?, 'Banc', ?, ?, ?, ?, ?, ?)"),
                         {id, QStringLiteral("Strada %1").arg(id % 200), QString::number(id % 97),
                          id % 5 ? QVariant() : QVariant(QStringLiteral("B%1").arg(id % 9)), id % 5 ? QVariant() : QVariant("A"),
                          id % 5 ? QVariant() : QVariant("2"), id % 5 ? QVariant() : QVariant(QString::number(id % 40))});
        const int month = id % 12 + 1;
        database.execute(QStringLiteral("INSERT INTO Cereri (CerereID, FamilieID, NrCerere, DataCerere, MembruID1, Stare, "
                                        "DataStare, NrMembrii, Cuantum, DePlata, TipLocuinta, MotivStare, Cont, Banca) "
                                        "VALUES (?, ?, ?, '2007-05-10', ?, ?, ?, 3, ?, ?, ?, ?, ?, 'BCR')"),
                         {id, id, id, titular, (id / 24) % 8 + 1, day(2008 + (id / 12) % 2, month, id % 28 + 1),
                          qlonglong(id % 500 + 1) * 10000 + 5000, id % 10 ? QVariant(qlonglong(id % 500 + 1) * 10000) : QVariant(),
                          id % 3, QStringLiteral("motiv %1").arg(id % 7), QStringLiteral("RO49AAAA1B310075%1").arg(id, 8, 10, QLatin1Char('0'))});
        database.execute(QStringLiteral("INSERT INTO CereriMembrii (CerereID, MembruID, RudenieID) VALUES (?, ?, 1)"), {id, titular});
        for (int d = 0; d <= id % 2; ++d)
            database.execute(QStringLiteral("INSERT INTO Dispozitii (DispozitieID, CerereID, NrDisp, DataDisp) VALUES (?, ?, ?, ?)"),
                             {++dispozitie, id, 1000 + dispozitie, day(2008 + (id / 12) % 2, month, d + 1)});
        for (int a = 0; a < 2; ++a)
            database.execute(QStringLiteral("INSERT INTO Adeverinte (AdevID, CerereID, MembruID, TipAdeverinta, NrAdev, "
                                            "DataAdeverinta, DataExpAdev, DataDepunerii) VALUES (?, ?, ?, ?, ?, '2008-01-10', ?, '2008-01-12')"),
                             {++act, id, titular, (id + a) % 6 + 1, QString::number(act), day(2009, (id + 5 * a) % 12 + 1, id % 28 + 1)});
    }
    transaction.commit();
}

// The bare engine: prepare, bind, step through every row reading every column as text.
struct Bare {
    sqlite3* db = nullptr;
    explicit Bare(const QString& path) { sqlite3_open_v2(path.toUtf8().constData(), &db, SQLITE_OPEN_READONLY, nullptr); }
    ~Bare() { sqlite3_close(db); }

    int run(const char* sql, const std::vector<QVariant>& params)
    {
        sqlite3_stmt* s = nullptr;
        if (sqlite3_prepare_v2(db, sql, -1, &s, nullptr) != SQLITE_OK) {
            std::fprintf(stderr, "bare: %s\n", sqlite3_errmsg(db));
            return -1;
        }
        std::vector<QByteArray> texts;
        texts.reserve(params.size());
        for (size_t i = 0; i < params.size(); ++i) {
            if (params[i].typeId() == QMetaType::Int) {
                sqlite3_bind_int(s, int(i) + 1, params[i].toInt());
            } else {
                texts.push_back(params[i].toString().toUtf8());
                sqlite3_bind_text(s, int(i) + 1, texts.back().constData(), -1, SQLITE_STATIC);
            }
        }
        int rows = 0;
        while (sqlite3_step(s) == SQLITE_ROW) {
            for (int i = 0; i < sqlite3_column_count(s); ++i)
                sqlite3_column_text(s, i);
            ++rows;
        }
        sqlite3_finalize(s);
        return rows;
    }
};

// The statements the reports run, as they run them.
const char* const Anexa8Sql =
    "SELECT M.CNP, M.Nume, M.Prenume, F.Strada, F.Nr, F.Bloc, F.Sc, F.Etaj, F.Ap, F.Localitate, C.DePlata, C.Cont, "
    "C.Banca, C.NrMembrii FROM (Familii AS F INNER JOIN Cereri AS C ON F.FamilieID = C.FamilieID) "
    "INNER JOIN Membrii AS M ON C.MembruID1 = M.MembruID WHERE C.Stare IN (?, ?) ORDER BY C.CerereID";
const char* const BorderouSql =
    "SELECT M.Nume, M.Prenume, M.CNP, F.Strada, F.Nr, F.Bloc, F.Sc, F.Etaj, F.Ap, F.Localitate, C.NrMembrii, "
    "C.TipLocuinta, C.NrCerere, C.Cuantum, C.Stare, D.NrDisp "
    "FROM ((Cereri AS C INNER JOIN Familii AS F ON F.FamilieID = C.FamilieID) INNER JOIN Membrii AS M ON M.MembruID = C.MembruID1) "
    "LEFT JOIN (SELECT CerereID, NrDisp FROM (SELECT CerereID, NrDisp, ROW_NUMBER() OVER (PARTITION BY CerereID "
    "ORDER BY DataDisp IS NULL, DataDisp DESC, DispozitieID DESC) AS Rand FROM Dispozitii) WHERE Rand = 1) AS D "
    "ON D.CerereID = C.CerereID "
    "WHERE C.Stare IN (%1) AND C.DataStare >= ? AND C.DataStare < ? ORDER BY C.CerereID";
const char* const ActeSql =
    "SELECT C.NrCerere, M.Nume, M.Prenume, M.CNP, F.Localitate, F.Strada, F.Nr, F.Sc, F.Ap, A.TipAdeverinta, "
    "A.DataDepunerii, A.DataAdeverinta, A.DataExpAdev, C.MotivStare FROM ((Familii AS F INNER JOIN Cereri AS C ON "
    "F.FamilieID = C.FamilieID) INNER JOIN Adeverinte AS A ON C.CerereID = A.CerereID) LEFT JOIN Membrii AS M ON "
    "M.MembruID = A.MembruID WHERE C.Stare IN (?, ?) AND A.DataExpAdev >= ? AND A.DataExpAdev < ? "
    "ORDER BY C.NrCerere, C.CerereID, A.AdevID";
const char* const ListaSql =
    "SELECT C.NrCerere, M.Nume, M.Prenume, M.CNP, F.Localitate, F.Strada, F.Nr, F.Bloc, F.Sc, F.Ap, C.Cuantum, "
    "C.MotivStare, M.MembruID IS NULL FROM (Cereri AS C INNER JOIN Familii AS F ON C.FamilieID = F.FamilieID) "
    "LEFT JOIN Membrii AS M ON M.MembruID = C.MembruID1 WHERE C.Stare IN (?, ?)%1 ORDER BY C.NrCerere, C.CerereID";

double bestMs(int runs, const std::function<void()>& work)
{
    double best = 1e18;
    for (int i = 0; i < runs; ++i) {
        QElapsedTimer t;
        t.start();
        work();
        best = std::min(best, t.nsecsElapsed() / 1e6);
    }
    return best;
}

}  // namespace

int main(int argc, char** argv)
{
    bench::BenchApplication app(argc, argv);
    const int applications = argc > 1 ? QString::fromLocal8Bit(argv[1]).toInt() : 30000;
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("Tarvolin.mdb"));
    auto database = db::Database::create(path);
    core::schema::CreeazaSchemaCompleta(*database);
    core::globale().BazaDate = database;
    core::InitLuni();
    core::setari().LunaSetata = 3;
    core::setari().AnSetat = 2009;
    fill(*database, applications);
    std::printf("%d applications; working month 3/2009; best of 3 runs\n\n", applications);

    Bare bare(path);
    const auto quiet = [](const QString&) {};
    const QByteArray borderou7 = QString::fromLatin1(BorderouSql).arg(QStringLiteral("?, ?")).toUtf8();
    const QByteArray borderou14 = QString::fromLatin1(BorderouSql).arg(QStringLiteral("?, ?, ?, ?")).toUtf8();
    const QByteArray listaLuna = QString::fromLatin1(ListaSql).arg(QStringLiteral(" AND C.DataStare >= ? AND C.DataStare < ?")).toUtf8();
    const QByteArray listaToate = QString::fromLatin1(ListaSql).arg(QString()).toUtf8();
    struct Report {
        const char* name;
        std::function<void(grid::ReportGrid&)> build;
        std::function<int()> bareRun;
    };
    const Report reports[] = {
        {"Anexa 7", [&](grid::ReportGrid& g) { reports::RapBorderou(g, *database, reports::TipBorderou::Anexa7, quiet); },
         [&] { return bare.run(borderou7.constData(), {2, 6, QStringLiteral("2009-04-01"), QStringLiteral("2009-05-01")}); }},
        {"Anexa 8", [&](grid::ReportGrid& g) { reports::RapAnexa8(g, *database, quiet); },
         [&] { return bare.run(Anexa8Sql, {2, 6}); }},
        {"Anexa 14", [&](grid::ReportGrid& g) { reports::RapBorderou(g, *database, reports::TipBorderou::Anexa14, quiet); },
         [&] { return bare.run(borderou14.constData(), {8, 7, 3, 4, QStringLiteral("2009-03-01"), QStringLiteral("2009-04-01")}); }},
        {"Acte care expira", [&](grid::ReportGrid& g) { reports::RapActeExpira(g, *database); },
         [&] { return bare.run(ActeSql, {2, 6, QStringLiteral("2009-03-01"), QStringLiteral("2009-04-01")}); }},
        {"Lista Cereri - luna", [&](grid::ReportGrid& g) { reports::RapListaCereri(g, *database, reports::TipLista::InLuna, {2, 3}); },
         [&] { return bare.run(listaLuna.constData(), {2, 3, QStringLiteral("2009-03-01"), QStringLiteral("2009-04-01")}); }},
        {"Lista Cereri - toate", [&](grid::ReportGrid& g) { reports::RapListaCereri(g, *database, reports::TipLista::Toate, {2, 3}); },
         [&] { return bare.run(listaToate.constData(), {2, 3}); }},
    };
    std::printf("%-22s %8s %10s %10s %8s\n", "report", "rows", "report ms", "bare ms", "ratio");
    for (const Report& r : reports) {
        int gridRows = 0;
        const double reportMs = bestMs(3, [&] {
            grid::ReportGrid g;
            r.build(g);
            gridRows = g.Rows();
        });
        int bareRows = 0;
        const double bareMs = bestMs(3, [&] { bareRows = r.bareRun(); });
        std::printf("%-22s %8d %10.1f %10.1f %8.2f\n", r.name, bareRows, reportMs, bareMs, reportMs / bareMs);
        (void)gridRows;
    }
    core::resetGlobale();
    return 0;
}
