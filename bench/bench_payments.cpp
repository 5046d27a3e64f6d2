// Times the payment lists on a generated database: each list built as its window builds it
// (query and grid fill) beside the bare SQLite statements that read the same rows and build the
// texts of the same cells (compared with the grid's once, before the times), in interleaved
// pairs; the painting of their pages and of a screenful of the view; and the memory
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
#include <QLocale>
#include <QPainter>
#include <algorithm>
#include <cstdio>
#include <functional>
#include <stdexcept>
#include <string>
#include <unordered_map>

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

const char* const Anexa10Sql =
    "SELECT Cereri.CerereID, Cereri.NrCerere, Cereri.NrLucratori, Membrii.Nume, Membrii.Prenume, Membrii.CNP, "
    "Cereri.NrOreTeoretic, Cereri.NrOreLucrate FROM (Cereri INNER JOIN Familii ON Familii.FamilieID = Cereri.CerereID) "
    "INNER JOIN Membrii ON Membrii.MembruID = Cereri.MembruID1 "
    "WHERE Cereri.Cuantum > 0 AND (Cereri.Stare = 2 OR Cereri.Stare = 6) AND Cereri.NrLucratori > 0";

// ---- the lists' rows, bare -----------------------------------------------------------------

// The members who can work of an application: how many, and the first of them.
struct Workers {
    int count = 0;
    std::string nume, prenume, cnp;
};

// The work-hours lists read the members who can work of all their applications first.
std::unordered_map<sqlite3_int64, Workers> bareWorkers(bench::BareSqlite& bare)
{
    std::unordered_map<sqlite3_int64, Workers> workers;
    sqlite3_stmt* st = bare.prepare(MembersSql);
    while (sqlite3_step(st) == SQLITE_ROW) {
        Workers& w = workers[sqlite3_column_int64(st, 0)];
        if (w.count++ == 0) {
            w.nume = bench::columnView(st, 1);
            w.prenume = bench::columnView(st, 2);
            w.cnp = bench::columnView(st, 3);
        }
    }
    sqlite3_finalize(st);
    return workers;
}

// "Strada 3, nr. 7, sc. A, ap. 2": the parts that are given.
std::string address(sqlite3_stmt* st, int strada)
{
    std::string a(bench::columnView(st, strada));
    const char* const before[] = {", nr. ", ", sc. ", ", ap. "};
    for (int i = 0; i < 3; ++i)
        if (const std::string_view v = bench::columnView(st, strada + 1 + i); !v.empty())
            a.append(before[i]).append(v);
    return a;
}

// "  Nume Prenume", as the lists set the name in.
std::string indentedName(sqlite3_stmt* st, int nume)
{
    return std::string("  ").append(bench::columnView(st, nume)).append(" ").append(bench::columnView(st, nume + 1));
}

std::string identityCard(sqlite3_stmt* st, int serie)
{
    return std::string(bench::columnView(st, serie)).append(" ").append(bench::columnView(st, serie + 1));
}

// The lists' message about an application's workers, written as the lists write it and handed
// to a responder that shows nothing, as the program's are in this bench: gives its length.
size_t message(sqlite3_stmt* st, const std::string& rest)
{
    const std::string text = std::string("Cererea nr ").append(bench::columnView(st, 1)).append(" are ").append(
        bench::columnView(st, 2)) + rest;
    return text.size();
}

// What the bare lists' messages came to, so that building them is not left out.
size_t notes = 0;

// BORDEROU ORE DE MUNCA: each application with its hours and days, then the totals.
bench::TextRows bareWorkHours(bench::BareSqlite& bare, char point)
{
    const auto workers = bareWorkers(bare);
    bench::TextRows rows;
    sqlite3_int64 totalHours = 0, totalDays = 0;
    int nr = 1;
    sqlite3_stmt* st = bare.prepare(WorkHoursSql);
    while (sqlite3_step(st) == SQLITE_ROW) {
        if (!workers.count(sqlite3_column_int64(st, 0)))
            notes += message(st, ". Verificati pentru ca aici nu apare niciunul");
        const bool noHours = sqlite3_column_type(st, 14) == SQLITE_NULL;
        const double hours = sqlite3_column_double(st, 14);
        const sqlite3_int64 exact = bench::hoursRaw(hours);
        totalHours += exact;
        totalDays += bench::eighth(exact);
        bench::TabRow r;
        r << std::to_string(nr++) << bench::columnView(st, 3) << indentedName(st, 4) << address(st, 6)
          << identityCard(st, 10) << bench::columnView(st, 12) << bench::columnView(st, 13);
        if (!noHours)
            r << bench::hoursText(hours, point) << bench::amountText(bench::centsHalfEven(bench::eighth(exact)), point);
        rows.push_back(r.take());
    }
    sqlite3_finalize(st);
    bench::TabRow total;
    total << "" << "" << "" << "" << "TOTAL" << "" << "" << bench::amountText(totalHours, point)
          << bench::amountText(bench::centsHalfEven(totalDays), point);
    rows.push_back(total.take());
    return rows;
}

// ANEXA Nr. 10: each application's titular beside its first member who can work, with the hours.
bench::TextRows bareAnexa10(bench::BareSqlite& bare, const char* activities, char point)
{
    const auto workers = bareWorkers(bare);
    bench::TextRows rows;
    int nr = 1;
    sqlite3_stmt* st = bare.prepare(Anexa10Sql);
    while (sqlite3_step(st) == SQLITE_ROW) {
        const auto w = workers.find(sqlite3_column_int64(st, 0));
        const Workers none;
        const Workers& worker = w == workers.end() ? none : w->second;
        if (w == workers.end())
            notes += message(st, " lucratori. Verificati, pentru ca aici nu apare niciunul");
        else if (w->second.count != sqlite3_column_int(st, 2))
            notes += message(st, "lucratori, insa nu exista decat " + std::to_string(w->second.count)
                                     + " membrii apti de munca. Verificati!");
        bench::TabRow r;
        r << std::to_string(nr++) << std::string("  ").append(bench::columnView(st, 3)) << bench::columnView(st, 4)
          << bench::columnView(st, 5) << worker.nume << worker.prenume << worker.cnp;
        for (int c : {6, 7})
            r << (sqlite3_column_type(st, c) == SQLITE_NULL ? std::string() : bench::hoursText(sqlite3_column_double(st, c), point));
        r << activities;
        rows.push_back(r.take());
    }
    sqlite3_finalize(st);
    rows.emplace_back();  // the closing row
    return rows;
}

// STAT DE PLATA: each application with its amounts, then the totals; with the column of the
// application's number when the settings ask for it.
bench::TextRows barePayroll(bench::BareSqlite& bare, bool numberColumn, char point, const char* order = "")
{
    bench::TextRows rows;
    sqlite3_int64 computed = 0, toPay = 0;
    int nr = 1;
    sqlite3_stmt* st = bare.prepare((QByteArray(PayrollSql) + order).constData());
    bench::bindAll(st, {QStringLiteral("2009-01-01")});
    while (sqlite3_step(st) == SQLITE_ROW) {
        const auto amount = [&](int c) {
            return sqlite3_column_type(st, c) == SQLITE_NULL ? std::string()
                                                             : bench::amountText(sqlite3_column_int64(st, c), point);
        };
        const std::string dePlata = amount(12);
        bench::TabRow r;
        r << std::to_string(nr++);
        if (numberColumn)
            r << bench::columnView(st, 0);
        r << indentedName(st, 1) << address(st, 3) << identityCard(st, 7) << bench::columnView(st, 9)
          << bench::columnView(st, 10) << amount(11) << dePlata << dePlata;
        rows.push_back(r.take());
        computed += sqlite3_column_int64(st, 11);
        toPay += sqlite3_column_int64(st, 12);
    }
    sqlite3_finalize(st);
    bench::TabRow total;
    for (int c = 1; c < 5 + (numberColumn ? 1 : 0); ++c)
        total << "";
    total << "TOTAL" << "" << bench::amountText(computed, point) << bench::amountText(toPay, point)
          << bench::amountText(toPay, point);
    rows.push_back(total.take());
    return rows;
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
    const char point = QLocale().decimalPoint().at(0).toLatin1();
    const bool numberColumn = core::setari().StPlColNrC == 1;
    const auto quiet = [](const QString&) {};
    // The lists' data rows start under their headings: row 8, row 10 in ANEXA Nr. 10.
    try {
        bench::timeGridReports(
            {
                {"BORDEROU ORE DE MUNCA", [&](grid::ReportGrid& g) { payments::RapBorderouOre(g, *database, -1, -1, quiet); }, 8,
                 [&] { return bareWorkHours(bare, point); }},
                {"ANEXA Nr. 10",
                 [&](grid::ReportGrid& g) { payments::RapAnexa10(g, *database, QStringLiteral("Curatenie"), -1, -1, quiet); }, 10,
                 [&] { return bareAnexa10(bare, "Curatenie", point); }},
                {"STAT DE PLATA", [&](grid::ReportGrid& g) { payments::RapStatPlata(g, *database, -1, -1, quiet); }, 8,
                 [&] { return barePayroll(bare, numberColumn, point); }},
                {"STAT DE PLATA by Nume", [&](grid::ReportGrid& g) { payments::RapStatPlata(g, *database, 2, -1, quiet); }, 8,
                 [&] { return barePayroll(bare, numberColumn, point, " ORDER BY Membrii.Nume"); }},
            },
            PairCount);
        std::printf("the bare lists' messages: %zu characters\n", notes);
    } catch (const std::exception& e) {
        std::fprintf(stderr, "bench_payments: %s\n", e.what());
        core::resetGlobale();
        return 1;
    }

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
