// Times the three health-insurance annexes on a large database against the bare work they
// stand on, in interleaved pairs: the same SQLite queries through the C library, the same
// checks of the CNPs, and the same records written with shapelib alone into a working copy that
// is synced and renamed into place, then copied to the annex's own name, as the program writes
// them. Also times the three grid layouts. Run it by hand: bench_health [applications]
#include "BenchApplication.h"
#include "core/settings/Setari.h"
#include "core/startup/Globals.h"
#include "health/ExportSanatate.h"
#include "health/GridAnexe.h"
#include "health/SabloaneSanatate.h"
#include "platform/db/Database.h"
#include "platform/ui/Prompts.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <algorithm>
#include <cmath>
#include <cstdio>
#include <shapefil.h>
#include <sqlite3.h>
#include <string>

namespace {

// A CNP that passes the check, born in `an` (19xx), with a serial.
QString cnp(int primaCifra, int an, int serial)
{
    return bench::withControlDigit(QString::number(primaCifra) + QStringLiteral("%1").arg(an % 100, 2, 10, QLatin1Char('0'))
                                   + QStringLiteral("010112") + QStringLiteral("%1").arg(serial % 1000, 3, 10, QLatin1Char('0')));
}

// The generated town with the contribution rate of March 2010; each titular with a CNP that
// passes the check and a partner beside them, each application in the states 1 to 8 in turn
// (2 is approved, 4 stopped).
void fill(db::Database& database, int applications)
{
    database.execute(QStringLiteral("INSERT INTO StatePlata (An, Luna, ProcSanatate) VALUES (2010, 3, 5.5)"));
    bench::generateApplications(database, applications, [applications](db::Database& d, const bench::GeneratedApplication& a) {
        const int id = a.id, partener = applications + id;
        d.execute(QStringLiteral("UPDATE Membrii SET CNP = ? WHERE MembruID = ?"), {cnp(1, 70 + id % 20, id), a.titular});
        d.execute(QStringLiteral("INSERT INTO Membrii (MembruID, Nume, Prenume, CNP) VALUES (?, ?, ?, ?)"),
                  {partener, a.surname, QStringLiteral("Ana %1").arg(id), cnp(2, 72 + id % 20, id)});
        d.execute(QStringLiteral("INSERT INTO Cereri (CerereID, FamilieID, NrCerere, MembruID1, Stare, Cuantum, DePlata, DataCerere) "
                                 "VALUES (?, ?, ?, ?, ?, ?, ?, ?)"),
                  {id, id, id, a.titular, id % 8 + 1, qlonglong(1000000), qlonglong(id % 500) * 10000 + 2500, QDate(2009, 6, 1)});
        d.execute(QStringLiteral("INSERT INTO CereriMembrii (CerereID, MembruID, RudenieID) VALUES (?, ?, 1)"), {id, a.titular});
        d.execute(QStringLiteral("INSERT INTO CereriMembrii (CerereID, MembruID, RudenieID) VALUES (?, ?, 2)"), {id, partener});
    });
}

// The contribution of the bare run: DePlata (ten-thousandths) * 5.5 / 100, half up to units.
double contributie(sqlite3_int64 dePlata)
{
    return std::floor(double(dePlata) * 5.5 / 100 / 10000 + 0.5);
}

// Whether the code in column `i` passes the check.
bool cnpValid(sqlite3_stmt* st, int i)
{
    return bench::bareCnpValid(bench::columnText(st, i), sqlite3_column_bytes(st, i));
}

// The bare run of one annex: its query through SQLite's C library, the CNPs checked, the
// template copied under a temporary name, the records written with shapelib's own writers, the
// working copy synced and renamed into place, then copied to the annex's name, synced as well.
// Gives the codes that failed the check.
int bare(bench::BareSqlite& db, const QString& templatePath, const QString& workingCopy, const QString& target, int anexa)
{
    static const char* const sql[] = {
        "SELECT M.CNP, M.Nume, M.Prenume, C.DataCerere, C.DePlata FROM (Cereri AS C INNER JOIN Familii AS F "
        "ON F.FamilieID = C.CerereID) INNER JOIN Membrii AS M ON M.MembruID = C.MembruID1 "
        "WHERE C.Stare <> 4 AND C.Cuantum <> 0 AND C.DataCerere < '2010-03-01'",
        "SELECT T.CNP, M.CNP, M.Nume, M.Prenume FROM ((CereriMembrii AS CM INNER JOIN Cereri AS C ON C.CerereID = CM.CerereID) "
        "INNER JOIN Membrii AS M ON M.MembruID = CM.MembruID) LEFT JOIN Membrii AS T ON T.MembruID = C.MembruID1 "
        "WHERE C.Stare = 2 AND CM.RudenieID IN (2, 2)",
        "SELECT DePlata FROM Cereri WHERE Stare = 2",
    };
    sqlite3_stmt* st = db.prepare(sql[anexa]);
    const QString temporary = QFileInfo(workingCopy).absolutePath() + QStringLiteral("/.~bare.dbf");
    QFile::remove(temporary);
    QFile::copy(templatePath, temporary);
    DBFHandle h = DBFOpen(QFile::encodeName(temporary).constData(), "r+b");
    int invalid = 0;
    int row = DBFGetRecordCount(h);
    auto comun = [&](int r) {
        DBFWriteIntegerAttribute(h, r, 0, 3);
        DBFWriteIntegerAttribute(h, r, 1, 2010);
        DBFWriteStringAttribute(h, r, 2, "4567890");
    };
    double suma = 0;
    while (sqlite3_step(st) == SQLITE_ROW) {
        if (anexa == 0) {
            invalid += !cnpValid(st, 0);
            comun(row);
            std::string data = bench::columnText(st, 3);
            data.erase(std::remove(data.begin(), data.end(), '-'), data.end());
            const double c = contributie(sqlite3_column_int64(st, 4));
            DBFWriteStringAttribute(h, row, 3, bench::columnText(st, 0));
            DBFWriteStringAttribute(h, row, 4, bench::columnText(st, 1));
            DBFWriteStringAttribute(h, row, 5, bench::columnText(st, 2));
            DBFWriteStringAttribute(h, row, 6, "TAS");
            DBFWriteAttributeDirectly(h, row, 7, data.data());
            DBFWriteDoubleAttribute(h, row, 8, c);
            DBFWriteDoubleAttribute(h, row, 9, c);
            DBFWriteStringAttribute(h, row, 10, "Ion");
            DBFWriteStringAttribute(h, row, 11, "Primarescu");
            ++row;
        } else if (anexa == 1) {
            invalid += !cnpValid(st, 0);
            invalid += !cnpValid(st, 1);
            comun(row);
            for (int f = 0; f < 4; ++f)
                DBFWriteStringAttribute(h, row, 3 + f, bench::columnText(st, f));
            DBFWriteStringAttribute(h, row, 7, "S");
            DBFWriteStringAttribute(h, row, 8, "Ion");
            DBFWriteStringAttribute(h, row, 9, "Primarescu");
            ++row;
        } else {
            suma += contributie(sqlite3_column_int64(st, 0));
        }
    }
    if (anexa == 2) {
        comun(row);
        DBFWriteStringAttribute(h, row, 3, "12");
        for (int f = 4; f < 8; ++f)
            DBFWriteDoubleAttribute(h, row, f, f < 6 ? suma : 0);
        DBFWriteStringAttribute(h, row, 8, "Ion");
        DBFWriteStringAttribute(h, row, 9, "Primarescu");
    }
    DBFClose(h);
    sqlite3_finalize(st);
    QFile copy(workingCopy);
    if (!bench::syncAndRename(temporary, workingCopy) || !copy.open(QIODevice::ReadOnly)) {
        std::fprintf(stderr, "bare: %s not written\n", qPrintable(workingCopy));
        return invalid;
    }
    const QByteArray bytes = copy.readAll();
    if (!bench::writeFileSynced(target, bytes.constData(), size_t(bytes.size())))
        std::fprintf(stderr, "bare: %s not written\n", qPrintable(target));
    return invalid;
}

constexpr int PairCount = 7;

}  // namespace

int main(int argc, char** argv)
{
    bench::BenchApplication app(argc, argv);
    const int applications = bench::applicationsArgument(argc, argv);

    bench::WorkingMonthDatabase file(3, 2010);
    auto& database = file.database;
    const QString caleBD = file.dir.path();
    const QString radacina = file.diskRoot();
    const health::Anexa anexe[] = {health::Anexa::A2a, health::Anexa::A2b, health::Anexa::A2c};
    for (health::Anexa a : anexe)
        health::ScrieSablon(a, QDir(caleBD).filePath(health::NumeSablon(a)));
    bench::CountingResponder silent;
    ui::setResponder(&silent);

    std::printf("fill of %d applications: %.0f ms\n", applications, bench::millis([&] { fill(*database, applications); }));

    // The files alone: the layout handed to the export does nothing.
    health::ExportSanatate exportSanatate(*database, caleBD, health::Radacina{radacina, true});
    bench::BareSqlite bareDb(file.path, true);
    bool ok = true;
    int invalid = 0;
    const bench::Pairs times = bench::runPairs(
        PairCount,
        [&] {
            for (health::Anexa a : anexe)
                ok = exportSanatate.Exporta(a, QStringLiteral("4567890"), [](const QString&) {}) == health::RezultatExport::Exportat
                    && ok;
        },
        [&] {
            invalid = 0;
            for (int i = 0; i < 3; ++i)
                invalid += bare(bareDb, QDir(caleBD).filePath(health::NumeSablon(anexe[i])), radacina + QStringLiteral("bare_copie.dbf"),
                                radacina + QStringLiteral("bare_%1.dbf").arg(i), i);
        });
    for (int i = 0; i < 3; ++i)
        std::printf("  %s: %lld bytes; the bare run's %lld bytes\n", qPrintable(health::NumeSablon(anexe[i])),
                    QFileInfo(radacina + health::NumeFisierAnexa(anexe[i], 3, 2010, QStringLiteral("4567890"))).size(),
                    QFileInfo(radacina + QStringLiteral("bare_%1.dbf").arg(i)).size());

    grid::ReportGrid g;
    int rows2a = 0, rows2b = 0;
    const double layouts = bench::millis([&] {
        health::AfisAnexa2a(g, *database, QStringLiteral("4567890"));
        rows2a = g.Rows();
        health::AfisAnexa2b(g, *database, QStringLiteral("4567890"));
        rows2b = g.Rows();
        health::AfisAnexa2c(g, *database, QStringLiteral("4567890"), radacina + health::NumeCopieLucru);
    });

    std::printf("export of annexes 2a, 2b, 2c (%s); messages per run: %d; CNPs failing the bare check: %d\n",
                ok ? "written" : "FAILED", silent.count / (PairCount + 1), invalid);
    std::printf("  the three grid layouts (%d and %d rows): %.0f ms\n", rows2a, rows2b, layouts);
    bench::printTableHeader();
    bench::printPairRow(QStringLiteral("health annexes 2a, 2b, 2c (bare: SQLite + CNP checks + shapelib)"), times,
                        bench::ReadGoal);
    ui::setResponder(nullptr);
    core::resetGlobale();
    return ok ? 0 : 1;
}
