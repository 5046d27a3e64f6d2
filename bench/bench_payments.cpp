// Times the payment lists on a generated database: each list built as its window builds it
// (query and grid fill) beside the bare SQLite statements that read the same rows, in
// interleaved pairs; the painting of their pages and of a screenful of the view; and the memory
// the filled grid holds. Run it by hand: bench_payments [applications]
#include "BenchApplication.h"
#include "core/routines/Functii.h"
#include "core/settings/Setari.h"
#include "core/startup/Globals.h"
#include "payments/BorderouOre.h"
#include "payments/StatPlata.h"
#include "platform/db/Database.h"
#include "platform/db/Query.h"
#include "platform/grid/GridPaint.h"

#include <QElapsedTimer>
#include <QFile>
#include <QImage>
#include <QPainter>
#include <algorithm>
#include <cstdio>
#include <functional>

namespace {

// Each application with its state, amounts and hours, and a child beside the titular (the
// titular may be exempt from work).
void fill(db::Database& database, int applications)
{
    bench::generateApplications(database, applications, [applications](db::Database& d, const bench::GeneratedApplication& a) {
        const int id = a.id;
        d.execute(QStringLiteral("INSERT INTO Cereri (CerereID, FamilieID, NrCerere, DataCerere, MembruID1, MembruID2, "
                                 "Stare, NrMembrii, NrLucratori, Cuantum, DePlata, NrOreTeoretic, NrOreLucrate) "
                                 "VALUES (?, ?, ?, ?, ?, 0, ?, 2, 1, ?, ?, ?, ?)"),
                  {id, id, id, QStringLiteral("2008-%1-15").arg(id % 12 + 1, 2, 10, QLatin1Char('0')), a.titular,
                   id % 4 == 3 ? 4 : (id % 4 == 2 ? 6 : 2), qlonglong(id % 500 + 1) * 10000 + 5000,
                   id % 10 ? QVariant(qlonglong(id % 500 + 1) * 10000) : QVariant(), 5 + id % 60, double(id % 50) + 0.5});
        d.execute(QStringLiteral("INSERT INTO CereriMembrii (CerereID, MembruID, RudenieID, Scutit) VALUES (?, ?, 1, ?)"),
                  {id, a.titular, id % 2 == 0});
        const int copil = applications + id;
        d.execute(QStringLiteral("INSERT INTO Membrii (MembruID, Nume, Prenume, CNP) VALUES (?, ?, ?, ?)"),
                  {copil, a.surname, QStringLiteral("Copil%1").arg(id), QStringLiteral("50%1").arg(id, 11, 10, QLatin1Char('0'))});
        d.execute(QStringLiteral("INSERT INTO CereriMembrii (CerereID, MembruID, RudenieID, Scutit) VALUES (?, ?, 3, 0)"),
                  {id, copil});
    });
}

const char* const WorkHoursSql =
    "SELECT Cereri.CerereID, Cereri.NrCerere, Cereri.NrLucratori, Familii.NrDosar, Membrii.Nume, Membrii.Prenume, "
    "Familii.Strada, Familii.Nr, Familii.Sc, Familii.Ap, Membrii.SerieBI, Membrii.NrBI, Membrii.CNP, Cereri.NrMembrii, "
    "Cereri.NrOreTeoretic FROM (Cereri INNER JOIN Familii ON Familii.FamilieID = Cereri.CerereID) "
    "INNER JOIN Membrii ON Membrii.MembruID = Cereri.MembruID1 "
    "WHERE Cereri.Cuantum > 0 AND (Cereri.Stare = 2 OR Cereri.Stare = 6) AND Cereri.NrLucratori > 0";
const char* const MembersSql =
    "SELECT CereriMembrii.CerereID, Membrii.Nume, Membrii.Prenume, Membrii.CNP "
    "FROM (CereriMembrii INNER JOIN Membrii ON Membrii.MembruID = CereriMembrii.MembruID) "
    "INNER JOIN Cereri ON Cereri.CerereID = CereriMembrii.CerereID "
    "WHERE COALESCE(CereriMembrii.Scutit, 0) = 0 AND Cereri.Cuantum > 0 "
    "AND (Cereri.Stare = 2 OR Cereri.Stare = 6) AND Cereri.NrLucratori > 0 "
    "ORDER BY CereriMembrii.CerereID, CereriMembrii.rowid";
const char* const PayrollSql =
    "SELECT Cereri.NrCerere, Membrii.Nume, Membrii.Prenume, Familii.Strada, Familii.Nr, Familii.Sc, Familii.Ap, "
    "Membrii.SerieBI, Membrii.NrBI, Membrii.CNP, Cereri.NrMembrii, Cereri.Cuantum, Cereri.DePlata "
    "FROM (Cereri INNER JOIN Familii ON Familii.FamilieID = Cereri.CerereID) "
    "INNER JOIN Membrii ON Membrii.MembruID = Cereri.MembruID1 "
    "WHERE Cereri.Cuantum <> 0 AND Cereri.Stare = 2 AND Cereri.DataCerere < ?";

// The work-hours lists read the members who can work of all their applications, then the
// applications.
int bareWorkHours(bench::BareSqlite& bare)
{
    bare.readAll(MembersSql);
    return bare.readAll(WorkHoursSql);
}

int barePayroll(bench::BareSqlite& bare, const char* order = "")
{
    return bare.readAll((QByteArray(PayrollSql) + order).constData(), {QStringLiteral("2009-01-01")});
}

long statusKb(const char* key)
{
    QFile f(QStringLiteral("/proc/self/status"));
    if (!f.open(QIODevice::ReadOnly))
        return -1;
    for (const QByteArray& line : f.readAll().split('\n'))
        if (line.startsWith(key))
            return line.mid(int(qstrlen(key))).trimmed().split(' ').value(0).toLong();
    return -1;
}

constexpr int PairCount = 9;

}  // namespace

int main(int argc, char** argv)
{
    bench::BenchApplication app(argc, argv);
    const int applications = bench::applicationsArgument(argc, argv);
    bench::WorkingMonthDatabase file(1, 2009);
    auto& database = file.database;
    fill(*database, applications);
    std::printf("%d applications; working month 1/2009; %d interleaved pairs\n", applications, PairCount);

    bench::BareSqlite bare(file.path, true);
    const auto quiet = [](const QString&) {};
    bench::timeGridReports(
        {
            {"BORDEROU ORE DE MUNCA", [&](grid::ReportGrid& g) { payments::RapBorderouOre(g, *database, -1, -1, quiet); },
             [&] { return bareWorkHours(bare); }},
            {"ANEXA Nr. 10",
             [&](grid::ReportGrid& g) { payments::RapAnexa10(g, *database, QStringLiteral("Curatenie"), -1, -1, quiet); },
             [&] { return bareWorkHours(bare); }},
            {"STAT DE PLATA", [&](grid::ReportGrid& g) { payments::RapStatPlata(g, *database, -1, -1, quiet); },
             [&] { return barePayroll(bare); }},
            {"STAT DE PLATA by Nume", [&](grid::ReportGrid& g) { payments::RapStatPlata(g, *database, 2, -1, quiet); },
             [&] { return barePayroll(bare, " ORDER BY Membrii.Nume"); }},
        },
        PairCount);

    // Memory of a filled grid, and painting the pages of each list.
    grid::ReportGrid anexa10, borderou, stat;
    payments::RapAnexa10(anexa10, *database, QStringLiteral("Curatenie"), -1, -1, quiet);
    payments::RapBorderouOre(borderou, *database, -1, -1, quiet);
    payments::RapStatPlata(stat, *database, -1, -1, quiet);
    std::printf("filled grid (ANEXA Nr. 10, %d rows x %d columns): about %.1f MB held by the cells; "
                "peak resident memory of the whole run %.1f MB\n",
                anexa10.Rows(), anexa10.Cols(), anexa10.approximateBytes() / 1048576.0, statusKb("VmHWM:") / 1024.0);

    const struct {
        const char* name;
        grid::ReportGrid& grid;
        grid::Orientation orientation;
    } painted[] = {
        {"a page of ANEXA Nr. 10 painted", anexa10, grid::Orientation::Landscape},
        {"a page of BORDEROU ORE DE MUNCA painted", borderou, grid::Orientation::Portrait},
        {"a page of STAT DE PLATA painted", stat, grid::Orientation::Landscape},
    };
    std::vector<bench::PaintTimes> paint;
    for (const auto& p : painted) {
        payments::SetarePagina(p.grid, p.orientation);
        paint.push_back(bench::paintPages(p.grid));
        std::printf("%s: %zu pages\n", p.name, paint.back().pages);
    }

    // The view's screenful: the rows in sight, as the window paints them.
    const grid::CellArea screen{5000, 5040, 0, anexa10.Cols() - 1};
    QImage view(QSize(1280, 860), QImage::Format_RGB32);
    bench::PaintTimes screenful;
    for (int i = 0; i <= bench::Draws; ++i) {
        double wall = 0;
        const double cpu = bench::threadCpuMillis([&] {
            wall = bench::millis([&] {
                QPainter p(&view);
                grid::paintArea(p, anexa10, screen, grid::PaintMode::Screen);
            });
        });
        if (i > 0) {  // the first draw of the screen mode loads its fonts
            screenful.cpu.push_back(cpu);
            screenful.wall.push_back(wall);
        }
    }
    std::printf("\n");
    bench::printTableHeader();
    for (size_t i = 0; i < paint.size(); ++i)
        bench::printPaintRow(QString::fromLatin1(painted[i].name), paint[i]);
    bench::printPaintRow(QStringLiteral("a screenful of the view (41 rows of ANEXA Nr. 10) painted"), screenful);

    core::resetGlobale();
    database.reset();
    return 0;
}
