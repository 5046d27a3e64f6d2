// Times the treasury export of situations 101 and 102 on a large database against the bare
// work it stands on, in interleaved pairs: the same SQLite query through the C library, the same
// check of each titular's CNP, and the same records written with shapelib alone, under a
// temporary name, synced and renamed over the file as the program writes it. Run it by hand:
// bench_treasury [applications]
#include "BenchApplication.h"
#include "core/startup/Globals.h"
#include "payments/treasury/ExportTrezo.h"
#include "payments/treasury/SablonTrezorerie.h"
#include "platform/db/Database.h"
#include "platform/ui/Prompts.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <cstdio>
#include <shapefil.h>
#include <sqlite3.h>

namespace {

// The generated town; each titular with a CNP that passes the check, each application in the
// states 1 to 8 in turn: 2 goes into both files, 4 into neither.
void fill(db::Database& database, int applications)
{
    bench::generateApplications(database, applications, [](db::Database& d, const bench::GeneratedApplication& a) {
        const int id = a.id;
        d.execute(QStringLiteral("UPDATE Membrii SET CNP = ? WHERE MembruID = ?"),
                  {bench::withControlDigit(QStringLiteral("180010112%1").arg(id % 1000, 3, 10, QLatin1Char('0'))), a.titular});
        d.execute(QStringLiteral("INSERT INTO Cereri (CerereID, FamilieID, NrCerere, MembruID1, Stare, NrMembrii, DePlata) "
                                 "VALUES (?, ?, ?, ?, ?, ?, ?)"),
                  {id, id, id, a.titular, id % 8 + 1, id % 6 + 1, qlonglong(id % 500) * 10000 + 2500});
    });
}

// The bare run: the query through SQLite's C library, the CNP checked, the template copied
// under a temporary name, the records written with shapelib's own writers, the file synced and
// renamed over the target. Gives the codes that failed the check.
int bare(bench::BareSqlite& db, const QString& templatePath, const QString& target, bool s101)
{
    const char* sql = s101 ? "SELECT C.NrCerere, C.NrMembrii, C.DePlata, M.CNP, M.Nume, M.Prenume FROM Cereri AS C "
                             "LEFT JOIN Membrii AS M ON M.MembruID = C.MembruID1 WHERE C.Stare = 2 ORDER BY C.CerereID"
                           : "SELECT C.NrCerere, C.NrMembrii, C.DePlata, M.CNP, M.Nume, M.Prenume FROM Cereri AS C "
                             "LEFT JOIN Membrii AS M ON M.MembruID = C.MembruID1 WHERE C.Stare <> 4 ORDER BY C.CerereID";
    sqlite3_stmt* st = db.prepare(sql);
    const QString temporary = QFileInfo(target).absolutePath() + QStringLiteral("/.~bare.dbf");
    QFile::remove(temporary);
    QFile::copy(templatePath, temporary);
    DBFHandle h = DBFOpen(QFile::encodeName(temporary).constData(), "r+b");
    int row = DBFGetRecordCount(h);
    int invalid = 0;
    char date[] = "20240305";
    std::string name;
    while (sqlite3_step(st) == SQLITE_ROW) {
        const char* cnp = bench::columnText(st, 3);
        if (!bench::bareCnpValid(cnp, sqlite3_column_bytes(st, 3)))
            ++invalid;
        name = bench::columnText(st, 4);
        name += ' ';
        name += bench::columnText(st, 5);
        DBFWriteStringAttribute(h, row, 0, "12");
        DBFWriteStringAttribute(h, row, 1, "4567890");
        DBFWriteStringAttribute(h, row, 2, cnp);
        DBFWriteStringAttribute(h, row, 3, s101 ? "101" : "102");
        DBFWriteStringAttribute(h, row, 4, name.c_str());
        DBFWriteIntegerAttribute(h, row, 5, sqlite3_column_int(st, 1));
        DBFWriteDoubleAttribute(h, row, 6, s101 ? double(sqlite3_column_int64(st, 2)) / 10000 : 290.0);
        DBFWriteAttributeDirectly(h, row, 7, date);
        DBFWriteAttributeDirectly(h, row, 8, date);
        ++row;
    }
    DBFClose(h);
    sqlite3_finalize(st);
    if (!bench::syncAndRename(temporary, target))
        std::fprintf(stderr, "bare: %s not written\n", qPrintable(target));
    return invalid;
}

constexpr int PairCount = 7;

}  // namespace

int main(int argc, char** argv)
{
    bench::BenchApplication app(argc, argv);
    const int applications = bench::applicationsArgument(argc, argv);

    bench::BenchDatabase file;
    auto& database = file.database;
    const QString caleBD = file.dir.path();
    const QString radacina = file.diskRoot();
    bench::pointGlobalsAt(database, caleBD);
    const QString templatePath = caleBD + u'/' + payments::NumeSablonTrezorerie;
    payments::ScrieSablonTrezorerie(templatePath);
    // The files go to a folder of the run, never to the real root of the disk.
    payments::ExportTrezo::setGasesteRadacina([radacina](const QString&, QString& r, bool& ok) {
        r = radacina;
        ok = true;
    });
    bench::CountingResponder silent;
    ui::setResponder(&silent);

    std::printf("fill of %d applications: %.0f ms\n", applications, bench::millis([&] { fill(*database, applications); }));

    const payments::CampuriExport campuri{QStringLiteral("12"), QStringLiteral("4567890"), QDate(2024, 3, 5), QStringLiteral("5")};
    payments::ExportTrezo exportTrezo(*database, caleBD);
    bench::BareSqlite bareDb(file.path, true);
    bool ok = true;
    int invalid = 0;
    const bench::Pairs times = bench::runPairs(
        PairCount,
        [&] {
            ok = exportTrezo.Exporta(payments::Situatie::Ajutor101, campuri) == payments::RezultatExport::Exportat && ok;
            ok = exportTrezo.Exporta(payments::Situatie::Incalzire102, campuri) == payments::RezultatExport::Exportat && ok;
        },
        [&] {
            invalid = bare(bareDb, templatePath, radacina + QStringLiteral("bare_101.dbf"), true)
                + bare(bareDb, templatePath, radacina + QStringLiteral("bare_102.dbf"), false);
        });
    const double annexes = bench::millis([&] {
        exportTrezo.RapAnexa2Trez(payments::Situatie::Ajutor101, campuri);
        exportTrezo.RapAnexa2Trez(payments::Situatie::Incalzire102, campuri);
    });

    const auto size = [&](const char* f) { return QFileInfo(radacina + QString::fromLatin1(f)).size(); };
    std::printf("export 101 + 102 (%s): rows 101: %d, rows 102: %d; messages per run: %d; CNPs failing the bare check: %d\n",
                ok ? "written" : "FAILED", exportTrezo.Totaluri(payments::Situatie::Ajutor101).NrTitulari,
                exportTrezo.Totaluri(payments::Situatie::Incalzire102).NrTitulari, silent.count / (PairCount + 1), invalid);
    std::printf("  both Anexa nr. 2 read back from the files: %.0f ms\n", annexes);
    std::printf("  files %lld and %lld bytes; the bare run's %lld and %lld\n", size("Trez_101.dbf"), size("Trez_102.dbf"),
                size("bare_101.dbf"), size("bare_102.dbf"));
    bench::printTableHeader();
    bench::printPairRow(QStringLiteral("treasury export 101 + 102 (bare: SQLite + CNP check + shapelib)"), times,
                        bench::ReadGoal);
    ui::setResponder(nullptr);
    payments::ExportTrezo::setGasesteRadacina({});
    core::resetGlobale();  // the database closes before the application object goes
    return ok ? 0 : 1;
}
