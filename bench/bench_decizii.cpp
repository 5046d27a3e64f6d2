// Times the decisions in batch over 1,000 applications and the bulk generation of decision rows
// over every application of a generated database, each beside bare SQLite (the C library on a
// copy of the same file) doing the same work, in interleaved pairs after one warming run of each:
// for the batch the same queries, the same fill of the template and the same document written
// and synced (the two documents are compared byte for byte); for the generation the same reads
// and inserts in one transaction, the rows of each run removed before the next. Run it by hand:
// bench_decizii [applications]
#include "BareDispozitie.h"
#include "BenchSupport.h"
#include "core/routines/Functii.h"
#include "core/settings/Setari.h"
#include "core/startup/Globals.h"
#include "documents/DispozitiiLot.h"
#include "documents/GenerareDispozitii.h"
#include "platform/db/Database.h"
#include "platform/office/OfficeLauncher.h"
#include "platform/ui/Prompts.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <cstdio>
#include <sqlite3.h>
#include <string>
#include <unordered_set>
#include <vector>

namespace {

constexpr int PrimaDinLot = 10001;  // the batch takes NrCerere 10001 to 11000
constexpr int Lot = 1000;

// Answers every message as a clerk pressing OK or Yes would.
struct Raspunde : ui::Responder {
    int mesaje = 0;
    ui::Response respond(const ui::Prompt& prompt) override
    {
        if (++mesaje <= 3 && qEnvironmentVariableIsSet("BENCH_MESAJE"))
            std::fprintf(stderr, "%s\n", qPrintable(prompt.text));
        return {prompt.buttons == ui::Buttons::YesNo ? ui::Answer::Yes : ui::Answer::Ok, {}, {}};
    }
};

// Applications of both kinds, each with its titular and its family; the applications of the
// batch's range have a decision, all but every fiftieth.
void genereaza(db::Database& baza, int cereri)
{
    int dispozitie = 0;
    bench::generateApplications(baza, cereri, [&](db::Database& d, const bench::GeneratedApplication& a) {
        const int id = a.id;
        const int nr = (id * 7919) % cereri + 1;  // numbers in another order than the identifiers
        d.execute(QStringLiteral("INSERT INTO Cereri (CerereID, FamilieID, NrCerere, DataCerere, MembruID1, Stare, "
                                 "TipCerere, Cuantum, Plata) VALUES (?, ?, ?, ?, ?, 2, ?, ?, ?)"),
                  {id, id, nr, QDate(2008, 1, 1).addDays(id % 300), a.titular, 1 + id % 2, qlonglong(id % 500) * 10000,
                   qlonglong(id % 400) * 10000});
        if (nr >= PrimaDinLot && nr < PrimaDinLot + Lot && nr % 50 != 0)
            d.execute(QStringLiteral("INSERT INTO Dispozitii (DispozitieID, CerereID, NrDisp, DataDisp, DinData, "
                                     "Actiune, TipPlata, TipDomiciliu, LocPlata, PerioadaPlata, Motiv) VALUES "
                                     "(?, ?, ?, '2008-02-01', '2008-02-01', 1, 3, 1, 'casieria', '1-10', 'venit')"),
                      {++dispozitie, id, nr});
    });
}

// The main window's side of the choice: a range of application numbers.
struct Fereastra : documents::IAnexa2Caller {
    bool esteOk = true;
    QString caption;
    void setESTE_OK(bool ok) override { esteOk = ok; }
    bool ESTE_OK() const override { return esteOk; }
    void setModTiparAnexa2(int32_t) override {}
    int32_t modTiparAnexa2() const override { return 2; }
    void setNrActMin(int16_t) override {}
    int16_t nrActMin() const override { return PrimaDinLot; }
    void setNrActMax(int16_t) override {}
    int16_t nrActMax() const override { return PrimaDinLot + Lot - 1; }
    QString captionToateDisp() const override { return caption; }
    void setCaptionToateDisp(const QString& c) override { caption = c; }
};

// The batch on the C library: the applications of the range, each one's decision filled into the
// template's body (an application without one told and left out), the document written and
// synced as the program writes it. Gives the applications told.
int lotBare(bench::BareSqlite& h, const QString& sablon, const QString& iesire)
{
    bench::BareTemplate t;
    if (!bench::readBareTemplate(sablon, t))
        return -1;
    sqlite3_stmt* interval = h.prepare("SELECT CerereID, NrCerere FROM Cereri WHERE NrCerere >= ? AND NrCerere <= ? "
                                       "ORDER BY NrCerere, CerereID");
    std::vector<sqlite3_int64> cereri;
    sqlite3_bind_int64(interval, 1, PrimaDinLot);
    sqlite3_bind_int64(interval, 2, PrimaDinLot + Lot - 1);
    while (sqlite3_step(interval) == SQLITE_ROW)
        cereri.push_back(sqlite3_column_int64(interval, 0));
    sqlite3_finalize(interval);
    bench::BareDecisionFill umplere(h.handle());
    std::vector<std::string> corpuri;
    int spuse = 0;
    std::string corp;
    for (sqlite3_int64 id : cereri) {
        if (!umplere.fill(id, t.body, corp)) {
            ++spuse;
            continue;
        }
        corpuri.push_back(corp);
    }
    const std::string document = bench::assembleBare(t.preamble, corpuri);
    if (!bench::writeFileSynced(iesire, document.data(), document.size()))
        std::fprintf(stderr, "bare: %s not written\n", qPrintable(iesire));
    return spuse;
}

// The generation's reads and writes for one kind, on the C library: one transaction, the
// applications with their "already has one" test, the largest identifier once and an insert per row.
int generareBare(bench::BareSqlite& h, int tip)
{
    sqlite3_exec(h.handle(), "BEGIN IMMEDIATE", nullptr, nullptr, nullptr);
    sqlite3_stmt* existente = h.prepare("SELECT CerereID FROM Dispozitii WHERE (An = ? AND Luna = ?) "
                                            "OR (DinData >= ? AND DinData < ?)");
    sqlite3_bind_int64(existente, 1, 2010);
    sqlite3_bind_int64(existente, 2, 3);
    sqlite3_bind_text(existente, 3, "2010-03-01", -1, SQLITE_STATIC);
    sqlite3_bind_text(existente, 4, "2010-04-01", -1, SQLITE_STATIC);
    std::unordered_set<sqlite3_int64> auDeja;
    while (sqlite3_step(existente) == SQLITE_ROW)
        auDeja.insert(sqlite3_column_int64(existente, 0));
    sqlite3_finalize(existente);
    sqlite3_stmt* cereri = h.prepare("SELECT CerereID, NrCerere, Cuantum FROM Cereri WHERE TipCerere = ? "
                                         "ORDER BY NrCerere, CerereID");
    sqlite3_bind_int64(cereri, 1, tip);
    struct Rand {
        sqlite3_int64 id, cuantum;
    };
    std::vector<Rand> randuri;
    while (sqlite3_step(cereri) == SQLITE_ROW)
        if (!auDeja.count(sqlite3_column_int64(cereri, 0)))
            randuri.push_back({sqlite3_column_int64(cereri, 0), sqlite3_column_int64(cereri, 2)});
    sqlite3_finalize(cereri);
    sqlite3_stmt* maxim = h.prepare("SELECT MAX(DispozitieID) FROM Dispozitii");
    sqlite3_stmt* insereaza = h.prepare("INSERT INTO Dispozitii (DispozitieID, CerereID, NrDisp, DataDisp, DinData, "
                                            "Actiune, Cuantum, An, Luna) VALUES (?, ?, ?, ?, ?, 1, ?, 2010, 3)");
    sqlite3_int64 nr = 1;
    sqlite3_int64 id = 0;
    for (const Rand& r : randuri) {
        // The largest + 1 once, then one more for each row, as the program does.
        if (id == 0) {
            sqlite3_reset(maxim);
            sqlite3_step(maxim);
            id = sqlite3_column_int64(maxim, 0);
        }
        ++id;
        sqlite3_reset(insereaza);
        sqlite3_bind_int64(insereaza, 1, id);
        sqlite3_bind_int64(insereaza, 2, r.id);
        sqlite3_bind_int64(insereaza, 3, nr++);
        sqlite3_bind_text(insereaza, 4, "2010-02-20", -1, SQLITE_STATIC);
        sqlite3_bind_text(insereaza, 5, "2010-03-01", -1, SQLITE_STATIC);
        sqlite3_bind_int64(insereaza, 6, r.cuantum);
        if (sqlite3_step(insereaza) != SQLITE_DONE)
            std::fprintf(stderr, "insert: %s\n", sqlite3_errmsg(h.handle()));
    }
    sqlite3_finalize(maxim);
    sqlite3_finalize(insereaza);
    sqlite3_exec(h.handle(), "COMMIT", nullptr, nullptr, nullptr);
    return int(randuri.size());
}

}  // namespace

int main(int argc, char** argv)
{
    bench::BenchCoreApplication app(argc, argv);
    const int numar = bench::applicationsArgument(argc, argv);

    QTemporaryDir dirBare;
    QTemporaryDir program;
    bench::BenchDatabase file(true);
    const QTemporaryDir& dir = file.dir;
    std::printf("database of %d applications built in %.1f s\n", numar,
                bench::millis([&] { genereaza(*file.database, numar); }) / 1000.0);
    const QString caleBare = dirBare.filePath(QStringLiteral("Tarvolin.mdb"));
    file.database.reset();  // closed before the copy
    QFile::copy(file.path, caleBare);
    auto baza = db::Database::open(file.path);
    QDir(dir.path()).mkdir(QStringLiteral("acte"));
    QFile::copy(QStringLiteral(TARVOLIN_BENCH_ACTE "/acordare.rtf"), dir.filePath(QStringLiteral("acte/acordare.rtf")));
    bench::pointGlobalsAt(baza, dir.path());
    core::setFolderProgram(program.path());
    core::setari().AppWord = 0;  // the document is written and opened by nothing
    office::setLansator([](const QString&, const QStringList&, QString*) { return true; });
    Raspunde raspunde;
    ui::setResponder(&raspunde);
    bench::BareSqlite h(caleBare, false);

    // Decisions in batch.
    constexpr int Perechi = 7;
    Fereastra f;
    const QString sablon = QStringLiteral(TARVOLIN_BENCH_ACTE "/acordare.rtf");
    const QString iesireBare = program.filePath(QStringLiteral("bare.rtf"));
    int spuseBare = 0;
    raspunde.mesaje = 0;
    const bench::Pairs lot = bench::runPairs(
        Perechi, [&] { documents::mnuToateDisp_Click(f, [] {}); }, [&] { spuseBare = lotBare(h, sablon, iesireBare); });
    QFile programului(program.filePath(QStringLiteral("Disp.rtf"))), bare(iesireBare);
    programului.open(QIODevice::ReadOnly);
    bare.open(QIODevice::ReadOnly);
    const QByteArray docProgram = programului.readAll();
    std::printf("batch document: %lld bytes, the bare one %lld bytes, %s; %d messages answered per run, "
                "%d applications without a decision told by the bare run\n",
                qlonglong(docProgram.size()), qlonglong(bare.size()),
                docProgram == bare.readAll() ? "the same bytes" : "THE BYTES DIFFER", raspunde.mesaje / (Perechi + 1),
                spuseBare);

    // Bulk generation over every application: both kinds a run, its rows removed after each run
    // (untimed) so that every run finds the same table.
    documents::RezultatGenerare r1, r2;
    int b = 0;
    const bench::Pairs generare = bench::runTimedPairs(
        Perechi,
        [&] {
            documents::DateGenerare date{1, 1, QDate(2010, 2, 20), 3, 2010};
            const double ms = bench::millis([&] {
                r1 = documents::GenereazaDispozitii(*baza, date);
                date.tipCerere = 2;
                r2 = documents::GenereazaDispozitii(*baza, date);
            });
            baza->execute(QStringLiteral("DELETE FROM Dispozitii WHERE An = 2010 AND Luna = 3"));
            return ms;
        },
        [&] {
            const double ms = bench::millis([&] { b = generareBare(h, 1) + generareBare(h, 2); });
            sqlite3_exec(h.handle(), "DELETE FROM Dispozitii WHERE An = 2010 AND Luna = 3", nullptr, nullptr, nullptr);
            return ms;
        });
    std::printf("bulk generation: %d rows a run (bare %d)\n", r1.generate + r2.generate, b);
    bench::printTableHeader();
    bench::printPairRow(QStringLiteral("decisions in batch, 1,000 applications (Disp.rtf)"), lot, bench::ReadGoal);
    bench::printPairRow(QStringLiteral("bulk generation of decisions, every application"), generare, bench::SaveGoal);

    ui::setResponder(nullptr);
    core::resetGlobale();
    return 0;
}
