// Times the generated documents on a large database, each beside the same work done bare in
// plain C++ over SQLite's C library (the same queries, the same values filled into the same
// template with the same RTF escapes), in interleaved pairs: the decision document's fill for
// one application; the same with the template read and Disp.rtf written and synced; and the
// statistical report of a month (its counts and sums, and its fill). Run it by hand:
// bench_documents [applications]
#include "BareDispozitie.h"
#include "BenchApplication.h"
#include "core/routines/Functii.h"
#include "core/startup/Globals.h"
#include "documents/Dispozitie.h"
#include "documents/Document.h"
#include "documents/Inlocuire.h"
#include "documents/RaportStatistic.h"
#include "documents/Sablon.h"
#include "platform/db/Database.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <array>
#include <cstdio>
#include <cstring>
#include <functional>
#include <string>
#include <vector>

namespace {

// A simple town: applications filed over 2007 and 2008 in every state, of every family size,
// each with its titular, its family and one decision.
void genereaza(db::Database& baza, int cereri)
{
    // Applications are spread over these states by id % 8. Since 2 fills four of the eight slots,
    // half the rows are in state 2. For example, id 9 gives slot 1, which is state 2.
    const int stari[] = {1, 2, 2, 2, 3, 4, 6, 2};
    bench::generateApplications(baza, cereri, [&](db::Database& d, const bench::GeneratedApplication& a) {
        const int id = a.id;
        // The filing day is id * 7 modulo 730 days after 2007-01-01, which keeps it inside 2007
        // and 2008. For example, id 200 gives 1400 % 730 = 670 days, which lands in 2008.
        const QDate depusa = QDate(2007, 1, 1).addDays(id * 7 % 730);
        // The state changes 0 to 89 days after filing, so DataStare is never before DataCerere.
        const QDate schimbata = depusa.addDays(id % 90);
        // NrMembrii is id % 9, so it runs from 0 to 8. Families of 7 and 8 land in the report's
        // sixth row, and those of 0 count only in the totals. Cuantum, Plata and DePlata are whole
        // multiples of 10000.
        d.execute(QStringLiteral("INSERT INTO Cereri (CerereID, FamilieID, NrCerere, DataCerere, MembruID1, Stare, "
                                 "NrMembrii, NrLucratori, Cuantum, Plata, DePlata, DataStare) "
                                 "VALUES (?, ?, ?, ?, ?, ?, ?, 1, ?, ?, ?, ?)"),
                  {id, id, id, depusa, a.titular, stari[id % 8], id % 9, qlonglong(id % 500) * 10000,
                   qlonglong(id % 400) * 10000, qlonglong(id % 450) * 10000, schimbata});
        // Each application gets exactly one decision whose DispozitieID and NrDisp equal its
        // CerereID. It is dated on the state change and takes effect one day later.
        d.execute(QStringLiteral("INSERT INTO Dispozitii (DispozitieID, CerereID, NrDisp, DataDisp, DinData, Actiune, "
                                 "TipPlata, TipDomiciliu, LocPlata, PerioadaPlata, Motiv) "
                                 "VALUES (?, ?, ?, ?, ?, 1, 3, 1, 'casieria primariei', '1-10', 'venit sub nivel')"),
                  {id, id, id, schimbata, schimbata.addDays(1)});
    });
}

// ---- the statistical report, bare -----------------------------------------------------------

// The cells of a row of the report, in the order of its placeholders: counts, and the three sums
// (C6L, D3L, D4L) in ten-thousandths.
constexpr int Cells = 13;
// The names are in the same order as the enum below, so CellNames[k] is the placeholder stem of
// cell k, such as "C6L" for cell 8.
const char* const CellNames[Cells] = {"CL", "CLC", "C1L", "C2L", "CLA", "C3L", "C4L", "C5L", "C6L", "D1L", "D2L", "D3L", "D4L"};
// These indexes address a BareRow and choose the placeholder name.
enum { CL, CLC, C1L, C2L, CLA, C3L, C4L, C5L, C6L, D1L, D2L, D3L, D4L };
// The three sums are written through amountText, and every other cell is written as a plain
// integer count.
bool isSum(int cell)
{
    return cell == C6L || cell == D3L || cell == D4L;
}

using BareRow = std::array<sqlite3_int64, Cells>;

// The counts and sums of the month: rows 1 to 6 by family size, then the totals.
std::array<BareRow, 7> bareStatistics(bench::BareSqlite& h, int month, int year)
{
    // Sixteen bytes hold "YYYY-MM-01" and its terminator for any four-digit year.
    char d0[16], d1[16], y0[16];
    std::snprintf(d0, sizeof d0, "%04d-%02d-01", year, month);
    // d1 is the first day after the month. December rolls over, so month 12 of 2008 gives
    // 2009-01-01.
    std::snprintf(d1, sizeof d1, "%04d-%02d-01", month == 12 ? year + 1 : year, month == 12 ? 1 : month + 1);
    std::snprintf(y0, sizeof y0, "%04d-01-01", year);
    std::array<BareRow, 7> rows{};
    // The dates are read as text so that ISO yyyy-mm-dd strings can be compared with strcmp in
    // date order. Rows in states other than 2, 3, 4 and 6 never reach the counts.
    sqlite3_stmt* st = h.prepare("SELECT NrMembrii, Stare, CAST(DataCerere AS TEXT), CAST(DataStare AS TEXT), DePlata "
                                 "FROM Cereri WHERE Stare IN (2, 3, 4, 6)");
    while (sqlite3_step(st) == SQLITE_ROW) {
        const sqlite3_int64 members = sqlite3_column_int64(st, 0);
        const int state = sqlite3_column_int(st, 1);
        const char* filed = bench::columnText(st, 2);
        const char* changed = bench::columnText(st, 3);
        const sqlite3_int64 toPay = sqlite3_column_int64(st, 4);
        // An empty text counts as no date, and every test built on a missing date is then false.
        const bool hasFiled = *filed != 0, hasChanged = *changed != 0;
        // The month is the half-open window [d0, d1). For March 2008, a date of 2008-03-31 is
        // inside it and 2008-04-01 is not.
        const bool filedFrom = hasFiled && std::strcmp(filed, d0) >= 0;
        const bool filedBeforeEnd = hasFiled && std::strcmp(filed, d1) < 0;
        const bool changedFrom = hasChanged && std::strcmp(changed, d0) >= 0;
        const bool changedBeforeEnd = hasChanged && std::strcmp(changed, d1) < 0;
        const bool changedThisYear = hasChanged && std::strcmp(changed, y0) >= 0;
        const bool changedInMonth = changedFrom && changedBeforeEnd;
        BareRow c{};
        // States 2 and 6 fill every cell except C3L and C4L. State 3 fills only C3L and state 4
        // only C4L. The bool results become 0 or 1 in the counts.
        if (state == 2 || state == 6) {
            c[CL] = filedFrom && filedBeforeEnd;
            c[CLC] = hasFiled && std::strcmp(filed, y0) >= 0;
            c[C1L] = hasChanged && std::strcmp(changed, d0) < 0;
            c[C2L] = filedFrom && changedBeforeEnd;
            c[CLA] = changedThisYear;
            c[C5L] = 1;
            // C6L sums what is to be paid for every application filed before the month ends,
            // including those filed in earlier months.
            c[C6L] = filedBeforeEnd ? toPay : 0;
            c[D1L] = changedInMonth;
            c[D2L] = changedThisYear && changedBeforeEnd;
            c[D3L] = changedInMonth ? toPay : 0;
            // D4L sums DePlata for changes from the start of the year up to the month's end.
            c[D4L] = changedThisYear && changedBeforeEnd ? toPay : 0;
        } else if (state == 3) {
            c[C3L] = changedInMonth;
        } else if (state == 4) {
            c[C4L] = changedInMonth;
        }
        // Each cell is added to the family-size row and always to the totals in rows[6]. A family
        // of 8 goes to rows[5], and one of 0 or fewer goes only to the totals.
        for (int k = 0; k < Cells; ++k) {
            if (members >= 1)
                rows[size_t(std::min<sqlite3_int64>(members, 6) - 1)][size_t(k)] += c[size_t(k)];
            rows[6][size_t(k)] += c[size_t(k)];
        }
    }
    sqlite3_finalize(st);
    return rows;
}

// Gives the text a placeholder takes for one cell: an amount for the three sums, a decimal count
// for the rest.
std::string cellText(const BareRow& row, int cell)
{
    return isSum(cell) ? bench::amountText(row[size_t(cell)]) : std::to_string(row[size_t(cell)]);
}

// The report's body filled with the counts and sums of the month and the town hall's data.
std::string bareStatisticalReport(bench::BareSqlite& h, const std::string& body, int month, int year)
{
    // The months are indexed by month - 1, so month must lie between 1 and 12.
    static const char* const months[] = {"Ianuarie", "Februarie", "Martie",     "Aprilie",   "Mai",      "Iunie",
                                         "Iulie",    "August",    "Septembrie", "Octombrie", "Noiembrie", "Decembrie"};
    const std::array<BareRow, 7> rows = bareStatistics(h, month, year);
    std::vector<bench::BarePlaceholder> values;
    // Each of rows 1 to 6 gives 13 placeholders, such as "#CL1#" through "#D4L6#", for 78 values
    // in all.
    for (int r = 0; r < 6; ++r)
        for (int k = 0; k < Cells; ++k)
            values.push_back({'#' + std::string(CellNames[k]) + std::to_string(r + 1) + '#', cellText(rows[size_t(r)], k)});
    const BareRow& t = rows[6];
    // T1 to T7 take these totals in this order. Here the fourth total is D1L, not C2L.
    const int totals[] = {CL, CLC, C1L, D1L, CLA, C3L, C4L};
    for (int i = 0; i < 7; ++i)
        values.push_back({"#T" + std::to_string(i + 1) + '#', std::to_string(t[size_t(totals[i])])});
    // T8 is the running balance: earlier changes plus this month's, less those moved to states 3
    // and 4.
    values.push_back({"#T8#", std::to_string(t[C1L] + t[D1L] - t[C3L] - t[C4L])});
    values.push_back({"#T9#", bench::amountText(t[C6L])});
    // Only the last four cells, D1L to D4L, have a totals-row placeholder such as "#D3L7#". The
    // two sums among them go through amountText.
    for (int k = Cells - 4; k < Cells; ++k)
        values.push_back({'#' + std::string(CellNames[k]) + "7#", cellText(t, k)});
    // Only the first DatePrimarie row is read. Without one, the four texts stay empty and their
    // placeholders are filled with nothing.
    sqlite3_stmt* townHall = h.prepare("SELECT Localitate, Judet, Primar, AsSocial FROM DatePrimarie");
    std::string townHallText[4];
    if (sqlite3_step(townHall) == SQLITE_ROW)
        for (int i = 0; i < 4; ++i)
            townHallText[i] = bench::columnText(townHall, i);
    sqlite3_finalize(townHall);
    // The date is read once, so that #DATA# and #Data# always carry the same day.
    const std::string today = bench::today();
    values.push_back({"#PRIMARIA#", townHallText[0]});
    values.push_back({"#JUDET#", townHallText[1]});
    values.push_back({"#PRIMAR#", townHallText[2]});
    values.push_back({"#DATA#", today});
    values.push_back({"#Data#", today});
    values.push_back({"#Luna#", months[month - 1]});
    values.push_back({"#Anul#", std::to_string(year)});
    values.push_back({"#Intocmit#", townHallText[3]});
    return bench::fillPlaceholders(body, values);
}

// Each run `times` times, in microseconds a time.
double perCallUs(int times, const std::function<void()>& work)
{
    // The total milliseconds, times 1000, divided by the calls gives microseconds per call. For
    // example, 200 calls in 50 ms give 250 us.
    return bench::millis([&] {
               for (int i = 0; i < times; ++i)
                   work();
           })
        * 1000.0 / times;
}

// This is the number of interleaved program and bare pairs for each measure.
constexpr int PairCount = 9;

}  // namespace

int main(int argc, char** argv)
{
    bench::BenchApplication app(argc, argv);
    const int cereri = bench::applicationsArgument(argc, argv);

    bench::BenchDatabase file(true);
    const QTemporaryDir& dir = file.dir;
    QTemporaryDir program;
    auto& baza = file.database;
    std::printf("database of %d applications built in %.1f s\n", cereri,
                bench::millis([&] { genereaza(*baza, cereri); }) / 1000.0);

    // Both templates are copied into an acte folder of the database's directory before the globals
    // are pointed at that directory.
    QDir(dir.path()).mkdir(QStringLiteral("acte"));
    for (const char* nume : {"acordare.rtf", "raport.rtf"})
        QFile::copy(QStringLiteral(TARVOLIN_BENCH_ACTE "/") + QLatin1String(nume),
                    dir.filePath(QStringLiteral("acte/") + QLatin1String(nume)));
    bench::pointGlobalsAt(baza, dir.path());
    core::setFolderProgram(program.path());

    // The templates are loaded once here for the fill-only pair. The run ends with 1 if either
    // template cannot be read.
    documents::Sablon dispozitie, raport;
    if (!documents::LoadSablon(documents::caleSablon(QStringLiteral("acordare.rtf")), dispozitie) ||
        !documents::LoadSablon(documents::caleSablon(QStringLiteral("raport.rtf")), raport))
        return 1;

    // The bare side opens the same database file through the C library.
    bench::BareSqlite h(file.path, true);
    bench::BareTemplate bareDispozitie, bareRaport;
    if (!bench::readBareTemplate(documents::caleSablon(QStringLiteral("acordare.rtf")), bareDispozitie)
        || !bench::readBareTemplate(documents::caleSablon(QStringLiteral("raport.rtf")), bareRaport))
        return 1;

    // The decision of the application in the middle of the file.
    const int id = cereri / 2;
    // The kept results are compared byte for byte after the pairs.
    QByteArray corpProgram;
    std::string corpBare;
    const bench::Pairs fill = bench::runTimedPairs(
        PairCount,
        [&] {
            return perCallUs(200, [&] {
                // Each call starts from a fresh copy of the unfilled body, since FillDispozitie
                // fills the body it is given.
                corpProgram = dispozitie.corp;
                documents::FillDispozitie(id, corpProgram);
            });
        },
        [&] {
            return perCallUs(200, [&] {
                // The fill object is built inside each call, so its preparation is timed along
                // with the fill.
                bench::BareDecisionFill umplere(h.handle());
                umplere.fill(id, bareDispozitie.body, corpBare);
            });
        });
    std::printf("decision body: %lld bytes, the bare one %zu, %s\n", qlonglong(corpProgram.size()), corpBare.size(),
                corpBare == corpProgram.toStdString() ? "the same bytes" : "THE BYTES DIFFER");

    const QString bareDocument = program.filePath(QStringLiteral("bare.rtf"));
    const bench::Pairs document = bench::runTimedPairs(
        PairCount,
        [&] {
            // Only 20 calls are made here, since each one reads the template, fills, writes and
            // syncs the document.
            return perCallUs(20, [&] {
                documents::Sablon s;
                documents::LoadSablon(documents::caleSablon(QStringLiteral("acordare.rtf")), s);
                QByteArray corp = s.corp;
                documents::FillDispozitie(id, corp);
                documents::ScrieDocument(QLatin1String(documents::FisierDispozitie), documents::asambleaza(s.antet, {corp}));
            });
        },
        [&] {
            return perCallUs(20, [&] {
                bench::BareTemplate t;
                bench::readBareTemplate(documents::caleSablon(QStringLiteral("acordare.rtf")), t);
                bench::BareDecisionFill umplere(h.handle());
                std::string corp;
                umplere.fill(id, t.body, corp);
                const std::string text = bench::assembleBare(t.preamble, {corp});
                bench::writeFileSynced(bareDocument, text.data(), text.size());
            });
        });
    // The documents compared are the ones written by each side's last call.
    QFile programului(documents::caleDocument(QLatin1String(documents::FisierDispozitie))), bare(bareDocument);
    programului.open(QIODevice::ReadOnly);
    bare.open(QIODevice::ReadOnly);
    std::printf("Disp.rtf: %lld bytes, the bare one %lld, %s\n", qlonglong(programului.size()), qlonglong(bare.size()),
                programului.readAll() == bare.readAll() ? "the same bytes" : "THE BYTES DIFFER");

    // The statistical report of March 2008.
    QByteArray raportProgram;
    std::string raportBare;
    // The report runs once per pair instead of through perCallUs, so its times are whole-run
    // milliseconds.
    const bench::Pairs rap = bench::runPairs(
        PairCount,
        [&] {
            // The program computes the month's figures first, turns them into placeholder values,
            // then replaces them in the report body.
            const documents::CifreRaport cifre = documents::CalculRaportStatistic(*baza, 3, 2008);
            raportProgram = documents::inlocuieste(raport.corp, documents::valoriRaportStatistic(*baza, cifre, 3, 2008));
        },
        [&] { raportBare = bareStatisticalReport(h, bareRaport.body, 3, 2008); });
    std::printf("statistical report body: %lld bytes, the bare one %zu, %s\n", qlonglong(raportProgram.size()),
                raportBare.size(), raportBare == raportProgram.toStdString() ? "the same bytes" : "THE BYTES DIFFER");

    bench::printTableHeader();
    // The first two rows are in microseconds per call, as perCallUs gives them.
    bench::printPairRow(QStringLiteral("decision fill, one application"), fill, bench::ReadGoal, "us");
    bench::printPairRow(QStringLiteral("decision: template, fill, write Disp.rtf"), document, bench::ReadGoal, "us");
    bench::printPairRow(QStringLiteral("statistical report, one month"), rap, bench::ReadGoal);
    core::resetGlobale();  // the database closes while the application object still stands
    return 0;
}
