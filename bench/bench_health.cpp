// Times the three health-insurance annexes on a large database against the bare work they
// stand on: the same SQLite queries through the C library and the same records written with
// shapelib alone. Also times the three grid layouts. Run it by hand: bench_health [applications]
#include "BenchApplication.h"
#include "core/routines/Functii.h"
#include "core/schema/SchemaDefinition.h"
#include "core/settings/Setari.h"
#include "core/startup/Globals.h"
#include "health/ExportSanatate.h"
#include "health/GridAnexe.h"
#include "health/SabloaneSanatate.h"
#include "platform/db/Database.h"
#include "platform/ui/Prompts.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QTemporaryDir>
#include <algorithm>
#include <cmath>
#include <cstdio>
#include <shapefil.h>
#include <sqlite3.h>
#include <string>

namespace {

class Silent : public ui::Responder {
public:
    ui::Response respond(const ui::Prompt&) override
    {
        ++count;
        return {};
    }
    int count = 0;
};

// A CNP that passes the check, born in `an` (19xx), with a serial.
QString cnp(int primaCifra, int an, int serial)
{
    QString s = QString::number(primaCifra) + QStringLiteral("%1").arg(an % 100, 2, 10, QLatin1Char('0'))
                + QStringLiteral("010112") + QStringLiteral("%1").arg(serial % 1000, 3, 10, QLatin1Char('0'));
    const char* ponderi = "279146358279";
    int suma = 0;
    for (int i = 0; i < 12; ++i)
        suma += (s[i].unicode() - '0') * (ponderi[i] - '0');
    return s + QString::number(suma % 11 == 10 ? 1 : suma % 11);
}

void fill(db::Database& database, int applications)
{
    db::Transaction transaction(database);
    database.execute(QStringLiteral("INSERT INTO DatePrimarie (Denumire, Judet, Localitate, CodFiscal, CodJudet, Primar) "
                                    "VALUES ('Primaria', 'Cluj', 'Apahida', '4567890', '12', 'Pop Ioan')"));
    database.execute(QStringLiteral("INSERT INTO StatePlata (An, Luna, ProcSanatate) VALUES (2010, 3, 5.5)"));
    for (int id = 1; id <= applications; ++id) {
        const int titular = 2 * id - 1, partener = 2 * id;
        database.execute(QStringLiteral("INSERT INTO Membrii (MembruID, Nume, Prenume, CNP) VALUES (?, ?, ?, ?)"),
                         {titular, QStringLiteral("Popescu%1").arg(id % 300), QStringLiteral("Ion %1").arg(id), cnp(1, 70 + id % 20, id)});
        database.execute(QStringLiteral("INSERT INTO Membrii (MembruID, Nume, Prenume, CNP) VALUES (?, ?, ?, ?)"),
                         {partener, QStringLiteral("Popescu%1").arg(id % 300), QStringLiteral("Ana %1").arg(id), cnp(2, 72 + id % 20, id)});
        database.execute(QStringLiteral("INSERT INTO Familii (FamilieID, Strada) VALUES (?, ?)"), {id, QStringLiteral("Strada %1").arg(id % 97)});
        // States 1 to 8 in turn: 2 is approved, 4 stopped.
        database.execute(QStringLiteral("INSERT INTO Cereri (CerereID, FamilieID, NrCerere, MembruID1, Stare, Cuantum, DePlata, DataCerere) "
                                        "VALUES (?, ?, ?, ?, ?, ?, ?, ?)"),
                         {id, id, id, titular, id % 8 + 1, qlonglong(1000000), qlonglong(id % 500) * 10000 + 2500, QDate(2009, 6, 1)});
        database.execute(QStringLiteral("INSERT INTO CereriMembrii (CerereID, MembruID, RudenieID) VALUES (?, ?, 1)"), {id, titular});
        database.execute(QStringLiteral("INSERT INTO CereriMembrii (CerereID, MembruID, RudenieID) VALUES (?, ?, 2)"), {id, partener});
    }
    transaction.commit();
}

const char* text(sqlite3_stmt* st, int i)
{
    const unsigned char* t = sqlite3_column_text(st, i);
    return t ? reinterpret_cast<const char*>(t) : "";
}

// The contribution of the bare run: DePlata (ten-thousandths) * 5.5 / 100, half up to units.
double contributie(sqlite3_int64 dePlata)
{
    return std::floor(double(dePlata) * 5.5 / 100 / 10000 + 0.5);
}

// The bare run of one annex: its query through SQLite's C library, the template copied, the
// records written with shapelib's own writers.
void bare(sqlite3* db, const QString& templatePath, const QString& target, int anexa)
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
    sqlite3_stmt* st = nullptr;
    sqlite3_prepare_v2(db, sql[anexa], -1, &st, nullptr);
    QFile::remove(target);
    QFile::copy(templatePath, target);
    DBFHandle h = DBFOpen(QFile::encodeName(target).constData(), "r+b");
    int row = DBFGetRecordCount(h);
    auto comun = [&](int r) {
        DBFWriteIntegerAttribute(h, r, 0, 3);
        DBFWriteIntegerAttribute(h, r, 1, 2010);
        DBFWriteStringAttribute(h, r, 2, "4567890");
    };
    double suma = 0;
    while (sqlite3_step(st) == SQLITE_ROW) {
        if (anexa == 0) {
            comun(row);
            std::string data = text(st, 3);
            data.erase(std::remove(data.begin(), data.end(), '-'), data.end());
            const double c = contributie(sqlite3_column_int64(st, 4));
            DBFWriteStringAttribute(h, row, 3, text(st, 0));
            DBFWriteStringAttribute(h, row, 4, text(st, 1));
            DBFWriteStringAttribute(h, row, 5, text(st, 2));
            DBFWriteStringAttribute(h, row, 6, "TAS");
            DBFWriteAttributeDirectly(h, row, 7, data.data());
            DBFWriteDoubleAttribute(h, row, 8, c);
            DBFWriteDoubleAttribute(h, row, 9, c);
            DBFWriteStringAttribute(h, row, 10, "Pop");
            DBFWriteStringAttribute(h, row, 11, "Ioan");
            ++row;
        } else if (anexa == 1) {
            comun(row);
            for (int f = 0; f < 4; ++f)
                DBFWriteStringAttribute(h, row, 3 + f, text(st, f));
            DBFWriteStringAttribute(h, row, 7, "S");
            DBFWriteStringAttribute(h, row, 8, "Pop");
            DBFWriteStringAttribute(h, row, 9, "Ioan");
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
        DBFWriteStringAttribute(h, row, 8, "Pop");
        DBFWriteStringAttribute(h, row, 9, "Ioan");
    }
    DBFClose(h);
    sqlite3_finalize(st);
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
    core::globale().CaleBD = caleBD;
    core::globale().BazaDate = database;
    core::InitLuni();
    core::setari().LunaSetata = 3;
    core::setari().AnSetat = 2010;
    const health::Anexa anexe[] = {health::Anexa::A2a, health::Anexa::A2b, health::Anexa::A2c};
    for (health::Anexa a : anexe)
        health::ScrieSablon(a, QDir(caleBD).filePath(health::NumeSablon(a)));
    Silent silent;
    ui::setResponder(&silent);

    QElapsedTimer timer;
    timer.start();
    fill(*database, applications);
    std::printf("fill of %d applications: %lld ms\n", applications, timer.elapsed());

    // The files alone: the layout handed to the export does nothing.
    health::ExportSanatate exportSanatate(*database, caleBD, health::Radacina{radacina, true});
    qint64 program = 0;
    bool ok = true;
    for (health::Anexa a : anexe) {
        timer.restart();
        ok = exportSanatate.Exporta(a, QStringLiteral("4567890"), [](const QString&) {}) == health::RezultatExport::Exportat && ok;
        const qint64 ms = timer.elapsed();
        program += ms;
        std::printf("  %s: %lld ms, %lld bytes\n", qPrintable(QFileInfo(exportSanatate.ultimulFisier()).fileName()), ms,
                    QFileInfo(exportSanatate.ultimulFisier()).size());
    }

    grid::ReportGrid g;
    timer.restart();
    health::AfisAnexa2a(g, *database, QStringLiteral("4567890"));
    const int rows2a = g.Rows();
    health::AfisAnexa2b(g, *database, QStringLiteral("4567890"));
    const int rows2b = g.Rows();
    health::AfisAnexa2c(g, *database, QStringLiteral("4567890"), radacina + health::NumeCopieLucru);
    const qint64 layouts = timer.elapsed();

    timer.restart();
    sqlite3* db = nullptr;
    sqlite3_open_v2(QFile::encodeName(databasePath).constData(), &db, SQLITE_OPEN_READONLY, nullptr);
    for (int i = 0; i < 3; ++i)
        bare(db, QDir(caleBD).filePath(health::NumeSablon(anexe[i])), radacina + QStringLiteral("bare_%1.dbf").arg(i), i);
    sqlite3_close(db);
    const qint64 bareMs = timer.elapsed();

    std::printf("export of annexes 2a, 2b, 2c (%s): %lld ms; messages: %d\n", ok ? "written" : "FAILED", program, silent.count);
    std::printf("  the three grid layouts (%d and %d rows): %lld ms\n", rows2a, rows2b, layouts);
    std::printf("bare SQLite queries + shapelib writes: %lld ms\n", bareMs);
    std::printf("ratio: %.2f\n", bareMs > 0 ? double(program) / double(bareMs) : 0.0);
    ui::setResponder(nullptr);
    core::resetGlobale();
    return ok ? 0 : 1;
}
