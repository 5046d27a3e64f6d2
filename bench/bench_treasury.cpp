// Times the treasury export of situations 101 and 102 on a large database against the bare
// work it stands on: the same SQLite query through the C library and the same records written
// with shapelib alone, on the same files. Run it by hand: bench_treasury [applications]
#include "BenchApplication.h"
#include "core/schema/SchemaDefinition.h"
#include "core/startup/Globals.h"
#include "payments/treasury/ExportTrezo.h"
#include "payments/treasury/SablonTrezorerie.h"
#include "platform/db/Database.h"
#include "platform/ui/Prompts.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QTemporaryDir>
#include <cstdio>
#include <shapefil.h>
#include <sqlite3.h>

namespace {

// Answers every message with OK and counts them, so that the export runs unattended.
class Silent : public ui::Responder {
public:
    ui::Response respond(const ui::Prompt&) override
    {
        ++count;
        return {};
    }
    int count = 0;
};

// A CNP that passes the check: born 1 January 1980, county 12, the serial, the control digit.
QString cnp(int serial)
{
    QString s = QStringLiteral("180010112%1").arg(serial % 1000, 3, 10, QLatin1Char('0'));
    const char* weights = "279146358279";
    int sum = 0;
    for (int i = 0; i < 12; ++i)
        sum += (s[i].unicode() - '0') * (weights[i] - '0');
    const int control = sum % 11 == 10 ? 1 : sum % 11;
    return s + QString::number(control);
}

void fill(db::Database& database, int applications)
{
    db::Transaction transaction(database);
    database.execute(QStringLiteral("INSERT INTO DatePrimarie (Denumire, Judet, Localitate) VALUES ('Primaria', 'Cluj', 'Apahida')"));
    for (int id = 1; id <= applications; ++id) {
        database.execute(QStringLiteral("INSERT INTO Membrii (MembruID, Nume, Prenume, CNP) VALUES (?, ?, ?, ?)"),
                         {id, QStringLiteral("Popescu%1").arg(id % 300), QStringLiteral("Prenume %1").arg(id), cnp(id)});
        database.execute(QStringLiteral("INSERT INTO Familii (FamilieID) VALUES (?)"), {id});
        // States 1 to 8 in turn: 2 goes into both files, 4 into neither.
        database.execute(QStringLiteral("INSERT INTO Cereri (CerereID, FamilieID, NrCerere, MembruID1, Stare, NrMembrii, DePlata) "
                                        "VALUES (?, ?, ?, ?, ?, ?, ?)"),
                         {id, id, id, id, id % 8 + 1, id % 6 + 1, qlonglong(id % 500) * 10000 + 2500});
    }
    transaction.commit();
}

// The bare run: the query through SQLite's C library, the template copied, the records
// written with shapelib's own writers.
void bare(const QString& databasePath, const QString& templatePath, const QString& target, bool s101)
{
    sqlite3* db = nullptr;
    sqlite3_open_v2(QFile::encodeName(databasePath).constData(), &db, SQLITE_OPEN_READONLY, nullptr);
    sqlite3_stmt* st = nullptr;
    const char* sql = s101 ? "SELECT C.NrCerere, C.NrMembrii, C.DePlata, M.CNP, M.Nume, M.Prenume FROM Cereri AS C "
                             "LEFT JOIN Membrii AS M ON M.MembruID = C.MembruID1 WHERE C.Stare = 2 ORDER BY C.CerereID"
                           : "SELECT C.NrCerere, C.NrMembrii, C.DePlata, M.CNP, M.Nume, M.Prenume FROM Cereri AS C "
                             "LEFT JOIN Membrii AS M ON M.MembruID = C.MembruID1 WHERE C.Stare <> 4 ORDER BY C.CerereID";
    sqlite3_prepare_v2(db, sql, -1, &st, nullptr);
    QFile::remove(target);
    QFile::copy(templatePath, target);
    DBFHandle h = DBFOpen(QFile::encodeName(target).constData(), "r+b");
    int row = DBFGetRecordCount(h);
    char date[] = "20240305";
    while (sqlite3_step(st) == SQLITE_ROW) {
        std::string name = reinterpret_cast<const char*>(sqlite3_column_text(st, 4));
        name += ' ';
        name += reinterpret_cast<const char*>(sqlite3_column_text(st, 5));
        DBFWriteStringAttribute(h, row, 0, "12");
        DBFWriteStringAttribute(h, row, 1, "4567890");
        DBFWriteStringAttribute(h, row, 2, reinterpret_cast<const char*>(sqlite3_column_text(st, 3)));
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
    sqlite3_close(db);
}

}  // namespace

int main(int argc, char** argv)
{
    bench::BenchApplication app(argc, argv);
    const int applications = argc > 1 ? QString::fromLocal8Bit(argv[1]).toInt() : 30000;

    QTemporaryDir dir;
    QDir(dir.path()).mkpath(QStringLiteral("bd"));
    QDir(dir.path()).mkpath(QStringLiteral("radacina"));
    const QString caleBD = dir.filePath(QStringLiteral("bd"));
    const QString radacina = dir.filePath(QStringLiteral("radacina")) + u'/';
    const QString databasePath = caleBD + QStringLiteral("/Tarvolin.mdb");
    auto database = db::Database::create(databasePath);
    core::schema::CreeazaSchemaCompleta(*database);
    core::globale().NumeBD = QStringLiteral("Tarvolin.mdb");
    core::globale().CaleBD = caleBD;
    core::globale().BazaDate = database;
    const QString templatePath = caleBD + u'/' + payments::NumeSablonTrezorerie;
    payments::ScrieSablonTrezorerie(templatePath);
    // The files go to a folder of the run, never to the real root of the disk.
    payments::ExportTrezo::setGasesteRadacina([radacina](const QString&, QString& r, bool& ok) {
        r = radacina;
        ok = true;
    });
    Silent silent;
    ui::setResponder(&silent);

    QElapsedTimer timer;
    timer.start();
    fill(*database, applications);
    std::printf("fill of %d applications: %lld ms\n", applications, timer.elapsed());

    const payments::CampuriExport campuri{QStringLiteral("12"), QStringLiteral("4567890"), QDate(2024, 3, 5), QStringLiteral("5")};
    payments::ExportTrezo exportTrezo(*database, caleBD);
    timer.restart();
    const bool ok101 = exportTrezo.Exporta(payments::Situatie::Ajutor101, campuri) == payments::RezultatExport::Exportat;
    const bool ok102 = exportTrezo.Exporta(payments::Situatie::Incalzire102, campuri) == payments::RezultatExport::Exportat;
    const qint64 program = timer.elapsed();

    timer.restart();
    exportTrezo.RapAnexa2Trez(payments::Situatie::Ajutor101, campuri);
    exportTrezo.RapAnexa2Trez(payments::Situatie::Incalzire102, campuri);
    const qint64 annexes = timer.elapsed();

    timer.restart();
    bare(databasePath, templatePath, radacina + QStringLiteral("bare_101.dbf"), true);
    bare(databasePath, templatePath, radacina + QStringLiteral("bare_102.dbf"), false);
    const qint64 bareMs = timer.elapsed();

    const auto size = [&](const char* f) { return QFileInfo(radacina + QString::fromLatin1(f)).size(); };
    std::printf("export 101 + 102 (%s): %lld ms; rows 101: %d, rows 102: %d; messages: %d\n",
                ok101 && ok102 ? "written" : "FAILED", program, exportTrezo.Totaluri(payments::Situatie::Ajutor101).NrTitulari,
                exportTrezo.Totaluri(payments::Situatie::Incalzire102).NrTitulari, silent.count);
    std::printf("  both Anexa nr. 2 read back from the files: %lld ms\n", annexes);
    std::printf("bare SQLite query + shapelib writes: %lld ms (files %lld and %lld bytes; ours %lld and %lld)\n", bareMs,
                size("bare_101.dbf"), size("bare_102.dbf"), size("Trez_101.dbf"), size("Trez_102.dbf"));
    std::printf("ratio: %.2f\n", bareMs > 0 ? double(program) / double(bareMs) : 0.0);
    ui::setResponder(nullptr);
    payments::ExportTrezo::setGasesteRadacina({});
    core::resetGlobale();  // the database closes before the application object goes
    return ok101 && ok102 ? 0 : 1;
}
