// Times the main window on a large database: the first fill of the list when the window loads,
// and a search by surname. Run it by hand: bench_mainwindow [applications]
#include "BenchApplication.h"
#include "core/routines/Functii.h"
#include "core/schema/SchemaDefinition.h"
#include "core/startup/Globals.h"
#include "mainwindow/frmMain.h"
#include "platform/db/Database.h"
#include "platform/db/RecordSet.h"
#include "mainwindow/ApplicationRows.h"

#include <QElapsedTimer>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTreeWidget>
#include <cstdio>

namespace {

const char* const Surnames[] = {"Pop", "Popescu", "Ionescu", "Munteanu", "Stan", "Dumitru", "Constantin",
                                "Marin", "Tudor", "Stoica", "Gheorghe", "Rusu", "Matei", "Ciobanu", "Florea"};

void fill(db::Database& database, int applications)
{
    db::Transaction transaction(database);
    database.execute(QStringLiteral("INSERT INTO DatePrimarie (Denumire) VALUES ('Primaria Banc')"));
    for (int code = 1; code <= 6; ++code) {
        database.execute(QStringLiteral("INSERT INTO DateGen (Denumire, Tip, DataID, Continut, Ordine) VALUES ('STATUT', 1, ?, ?, ?)"),
                         {code, QStringLiteral("STARE %1").arg(code), code});
    }
    for (int id = 1; id <= applications; ++id) {
        const QString surname = QString::fromLatin1(Surnames[id % std::size(Surnames)]);
        database.execute(QStringLiteral("INSERT INTO Membrii (MembruID, Nume, Prenume, CNP) VALUES (?, ?, ?, ?)"),
                         {id, surname, QStringLiteral("Prenume%1").arg(id), QStringLiteral("18%1").arg(id, 11, 10, QLatin1Char('0'))});
        database.execute(QStringLiteral("INSERT INTO Familii (FamilieID, Strada, Nr) VALUES (?, ?, ?)"),
                         {id, QStringLiteral("Strada %1").arg(id % 200), QString::number(id % 97)});
        database.execute(QStringLiteral(
                             "INSERT INTO Cereri (CerereID, FamilieID, NrCerere, DataCerere, MembruID1, MembruID2, Stare, "
                             "NrMembrii, NrLucratori, Cuantum) VALUES (?, ?, ?, ?, ?, 0, ?, 3, 1, ?)"),
                         {id, id, id, QStringLiteral("2008-%1-15").arg(id % 12 + 1, 2, 10, QLatin1Char('0')), id,
                          id % 6 + 1, qlonglong(id % 500) * 10000});
        database.execute(QStringLiteral("INSERT INTO CereriMembrii (CerereID, MembruID, RudenieID) VALUES (?, ?, 1)"), {id, id});
    }
    transaction.commit();
}

}  // namespace

int main(int argc, char** argv)
{
    bench::BenchApplication app(argc, argv);
    const int applications = argc > 1 ? QString::fromLocal8Bit(argv[1]).toInt() : 30000;

    QTemporaryDir dir;
    auto database = db::Database::create(dir.filePath(QStringLiteral("Tarvolin.mdb")));
    core::schema::CreeazaSchemaCompleta(*database);
    core::globale().NumeBD = QStringLiteral("Tarvolin.mdb");
    core::globale().CaleBD = dir.path();
    core::globale().BazaDate = database;
    core::InitLuni();

    QElapsedTimer timer;
    timer.start();
    fill(*database, applications);
    std::printf("fill of %d applications: %lld ms\n", applications, timer.elapsed());

    // The parts of the load: the record set on the whole table, then the row texts.
    timer.restart();
    {
        db::RecordSet cereri(*database, QStringLiteral("Cereri"));
        const qint64 open = timer.elapsed();
        mainwindow::ApplicationRowReader reader(*database, cereri.RecordCount());
        int rows = 0;
        for (cereri.MoveFirst(); !cereri.EOF(); cereri.MoveNext()) {
            reader.read(cereri);
            ++rows;
        }
        std::printf("  record set on Cereri: %lld ms; row texts of %d rows: %lld ms\n", open, rows,
                    timer.elapsed() - open);
    }

    {
    timer.restart();
    mainwindow::frmMain window;
    const qint64 load = timer.elapsed();
    auto* list = window.findChild<QTreeWidget*>(QStringLiteral("lvwCereri"));
    std::printf("first list load (window load): %lld ms, %d rows\n", load, list->topLevelItemCount());

    window.findChild<QLineEdit*>(QStringLiteral("txtCauta_1"))->setText(QStringLiteral("Pop"));
    timer.restart();
    window.findChild<QPushButton*>(QStringLiteral("cmdCauta"))->click();
    std::printf("search by name \"Pop\" (default ticks): %lld ms, %d rows\n", timer.elapsed(), list->topLevelItemCount());
    }
    // The database goes before the application object does.
    core::resetGlobale();
    database.reset();
    return 0;
}
