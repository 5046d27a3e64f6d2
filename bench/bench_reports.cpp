// Times the reports of the report window on a generated database: each report built as the
// window builds it (query and grid fill) beside the bare SQLite statement that reads the same
// rows, in interleaved pairs, and the painting of the pages of the largest ones. Run it by
// hand: bench_reports [applications]
#include "BenchApplication.h"
#include "core/routines/Functii.h"
#include "core/settings/Setari.h"
#include "core/startup/Globals.h"
#include "platform/db/Database.h"
#include "reports/ActeExpira.h"
#include "reports/Anexa8.h"
#include "reports/Borderou.h"
#include "reports/ListaCereri.h"

#include <cstdio>
#include <functional>

namespace {

QString day(int year, int month, int d)
{
    return QStringLiteral("%1-%2-%3").arg(year).arg(month, 2, 10, QLatin1Char('0')).arg(d, 2, 10, QLatin1Char('0'));
}

// Applications in every state, state dates spread over 2008 and 2009, one or two decisions and
// two supporting documents each.
void fill(db::Database& database, int applications)
{
    int dispozitie = 0, act = 0;
    bench::generateApplications(database, applications, [&](db::Database& d, const bench::GeneratedApplication& a) {
        const int id = a.id;
        const int month = id % 12 + 1;
        d.execute(QStringLiteral("INSERT INTO Cereri (CerereID, FamilieID, NrCerere, DataCerere, MembruID1, Stare, "
                                 "DataStare, NrMembrii, Cuantum, DePlata, TipLocuinta, MotivStare, Cont, Banca) "
                                 "VALUES (?, ?, ?, '2007-05-10', ?, ?, ?, 3, ?, ?, ?, ?, ?, 'BCR')"),
                  {id, id, id, a.titular, (id / 24) % 8 + 1, day(2008 + (id / 12) % 2, month, id % 28 + 1),
                   qlonglong(id % 500 + 1) * 10000 + 5000, id % 10 ? QVariant(qlonglong(id % 500 + 1) * 10000) : QVariant(),
                   id % 3, QStringLiteral("motiv %1").arg(id % 7), QStringLiteral("RO49AAAA1B310075%1").arg(id, 8, 10, QLatin1Char('0'))});
        d.execute(QStringLiteral("INSERT INTO CereriMembrii (CerereID, MembruID, RudenieID) VALUES (?, ?, 1)"), {id, a.titular});
        for (int n = 0; n <= id % 2; ++n)
            d.execute(QStringLiteral("INSERT INTO Dispozitii (DispozitieID, CerereID, NrDisp, DataDisp) VALUES (?, ?, ?, ?)"),
                      {++dispozitie, id, 1000 + dispozitie, day(2008 + (id / 12) % 2, month, n + 1)});
        for (int n = 0; n < 2; ++n)
            d.execute(QStringLiteral("INSERT INTO Adeverinte (AdevID, CerereID, MembruID, TipAdeverinta, NrAdev, "
                                     "DataAdeverinta, DataExpAdev, DataDepunerii) VALUES (?, ?, ?, ?, ?, '2008-01-10', ?, '2008-01-12')"),
                      {++act, id, a.titular, (id + n) % 6 + 1, QString::number(act), day(2009, (id + 5 * n) % 12 + 1, id % 28 + 1)});
    });
}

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

constexpr int PairCount = 9;

}  // namespace

int main(int argc, char** argv)
{
    bench::BenchApplication app(argc, argv);
    const int applications = bench::applicationsArgument(argc, argv);
    bench::WorkingMonthDatabase file(3, 2009);
    auto& database = file.database;
    fill(*database, applications);
    std::printf("%d applications; working month 3/2009; %d interleaved pairs\n", applications, PairCount);

    bench::BareSqlite bare(file.path, true);
    const auto quiet = [](const QString&) {};
    const QByteArray borderou7 = QString::fromLatin1(BorderouSql).arg(QStringLiteral("?, ?")).toUtf8();
    const QByteArray borderou14 = QString::fromLatin1(BorderouSql).arg(QStringLiteral("?, ?, ?, ?")).toUtf8();
    const QByteArray listaLuna = QString::fromLatin1(ListaSql).arg(QStringLiteral(" AND C.DataStare >= ? AND C.DataStare < ?")).toUtf8();
    const QByteArray listaToate = QString::fromLatin1(ListaSql).arg(QString()).toUtf8();
    bench::timeGridReports(
        {
            {"Anexa 7", [&](grid::ReportGrid& g) { reports::RapBorderou(g, *database, reports::TipBorderou::Anexa7, quiet); },
             [&] { return bare.readAll(borderou7.constData(), {2, 6, QStringLiteral("2009-04-01"), QStringLiteral("2009-05-01")}); }},
            {"Anexa 8", [&](grid::ReportGrid& g) { reports::RapAnexa8(g, *database, quiet); },
             [&] { return bare.readAll(Anexa8Sql, {2, 6}); }},
            {"Anexa 14", [&](grid::ReportGrid& g) { reports::RapBorderou(g, *database, reports::TipBorderou::Anexa14, quiet); },
             [&] { return bare.readAll(borderou14.constData(), {8, 7, 3, 4, QStringLiteral("2009-03-01"), QStringLiteral("2009-04-01")}); }},
            {"Acte care expira", [&](grid::ReportGrid& g) { reports::RapActeExpira(g, *database); },
             [&] { return bare.readAll(ActeSql, {2, 6, QStringLiteral("2009-03-01"), QStringLiteral("2009-04-01")}); }},
            {"Lista Cereri - luna",
             [&](grid::ReportGrid& g) { reports::RapListaCereri(g, *database, reports::TipLista::InLuna, {2, 3}); },
             [&] { return bare.readAll(listaLuna.constData(), {2, 3, QStringLiteral("2009-03-01"), QStringLiteral("2009-04-01")}); }},
            {"Lista Cereri - toate",
             [&](grid::ReportGrid& g) { reports::RapListaCereri(g, *database, reports::TipLista::Toate, {2, 3}); },
             [&] { return bare.readAll(listaToate.constData(), {2, 3}); }},
        },
        PairCount);

    // The pages of the largest reports, on A4 across as the window sets them up by default.
    grid::ReportGrid anexa8, toate;
    reports::RapAnexa8(anexa8, *database, quiet);
    reports::RapListaCereri(toate, *database, reports::TipLista::Toate, {2, 3});
    const struct {
        const char* name;
        grid::ReportGrid& grid;
    } painted[] = {
        {"a page of Anexa 8 painted", anexa8},
        {"a page of Lista Cereri - toate painted", toate},
    };
    std::vector<bench::PaintTimes> paint;
    for (const auto& p : painted) {
        payments::SetarePagina(p.grid, grid::Orientation::Landscape);
        paint.push_back(bench::paintPages(p.grid));
        std::printf("%s: %zu pages\n", p.name, paint.back().pages);
    }
    bench::printTableHeader();
    for (size_t i = 0; i < paint.size(); ++i)
        bench::printPaintRow(QString::fromLatin1(painted[i].name), paint[i]);
    core::resetGlobale();
    return 0;
}
