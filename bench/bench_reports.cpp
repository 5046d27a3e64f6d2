// Times the reports of the report window on a generated database: each report built as the
// window builds it (query and grid fill) beside the bare SQLite statement that reads the same
// rows and builds the texts of the same cells (compared with the grid's once, before the
// times), in interleaved pairs, and the painting of the pages of the largest ones. Run it by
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

#include <QLocale>
#include <cstdio>
#include <functional>
#include <stdexcept>
#include <string>

namespace {

// A zero-padded ISO date: day(2009, 3, 7) gives "2009-03-07".
QString day(int year, int month, int d)
{
    return QStringLiteral("%1-%2-%3").arg(year).arg(month, 2, 10, QLatin1Char('0')).arg(d, 2, 10, QLatin1Char('0'));
}

// Applications in every state, state dates spread over 2008 and 2009, one or two decisions and
// two supporting documents each.
void fill(db::Database& database, int applications)
{
    // These counters live outside the callback, so decision and document ids stay unique across
    // the whole database rather than per application.
    int dispozitie = 0, act = 0;
    bench::generateApplications(database, applications, [&](db::Database& d, const bench::GeneratedApplication& a) {
        const int id = a.id;
        // Values are derived from the id. For id 14 the month is 3, the state is (14 / 24) % 8 + 1
        // = 1, the state date is 2009-03-15, Cuantum is 15 * 10000 + 5000 = 155000 and DePlata is
        // 150000. DePlata is Null whenever id is a multiple of 10.
        const int month = id % 12 + 1;
        d.execute(QStringLiteral("INSERT INTO Cereri (CerereID, FamilieID, NrCerere, DataCerere, MembruID1, Stare, "
                                 "DataStare, NrMembrii, Cuantum, DePlata, TipLocuinta, MotivStare, Cont, Banca) "
                                 "VALUES (?, ?, ?, '2007-05-10', ?, ?, ?, 3, ?, ?, ?, ?, ?, 'BCR')"),
                  {id, id, id, a.titular, (id / 24) % 8 + 1, day(2008 + (id / 12) % 2, month, id % 28 + 1),
                   qlonglong(id % 500 + 1) * 10000 + 5000, id % 10 ? QVariant(qlonglong(id % 500 + 1) * 10000) : QVariant(),
                   id % 3, QStringLiteral("motiv %1").arg(id % 7), QStringLiteral("RO49AAAA1B310075%1").arg(id, 8, 10, QLatin1Char('0'))});
        d.execute(QStringLiteral("INSERT INTO CereriMembrii (CerereID, MembruID, RudenieID) VALUES (?, ?, 1)"), {id, a.titular});
        // Even ids get one decision and odd ids two, dated the first and second of the
        // application's month.
        for (int n = 0; n <= id % 2; ++n)
            d.execute(QStringLiteral("INSERT INTO Dispozitii (DispozitieID, CerereID, NrDisp, DataDisp) VALUES (?, ?, ?, ?)"),
                      {++dispozitie, id, 1000 + dispozitie, day(2008 + (id / 12) % 2, month, n + 1)});
        // Two documents each, of kinds (id + n) % 6 + 1, expiring in 2009 in months five apart.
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
// %1 is replaced by as many placeholders as the report binds states. The derived table keeps one
// decision per application: the newest by date, with Null dates last, then the highest id. This
// keeps applications with two decisions to a single row.
const char* const BorderouSql =
    "SELECT M.Nume, M.Prenume, M.CNP, F.Strada, F.Nr, F.Bloc, F.Sc, F.Etaj, F.Ap, F.Localitate, C.NrMembrii, "
    "C.TipLocuinta, C.NrCerere, C.Cuantum, C.Stare, D.NrDisp "
    "FROM ((Cereri AS C INNER JOIN Familii AS F ON F.FamilieID = C.FamilieID) INNER JOIN Membrii AS M ON M.MembruID = C.MembruID1) "
    "LEFT JOIN (SELECT CerereID, NrDisp FROM (SELECT CerereID, NrDisp, ROW_NUMBER() OVER (PARTITION BY CerereID "
    "ORDER BY DataDisp IS NULL, DataDisp DESC, DispozitieID DESC) AS Rand FROM Dispozitii) WHERE Rand = 1) AS D "
    "ON D.CerereID = C.CerereID "
    "WHERE C.Stare IN (%1) AND C.DataStare >= ? AND C.DataStare < ? ORDER BY C.CerereID";
// The expiry range is half-open: from the first bound up to, but not including, the second.
const char* const ActeSql =
    "SELECT C.NrCerere, M.Nume, M.Prenume, M.CNP, F.Localitate, F.Strada, F.Nr, F.Sc, F.Ap, A.TipAdeverinta, "
    "A.DataDepunerii, A.DataAdeverinta, A.DataExpAdev, C.MotivStare FROM ((Familii AS F INNER JOIN Cereri AS C ON "
    "F.FamilieID = C.FamilieID) INNER JOIN Adeverinte AS A ON C.CerereID = A.CerereID) LEFT JOIN Membrii AS M ON "
    "M.MembruID = A.MembruID WHERE C.Stare IN (?, ?) AND A.DataExpAdev >= ? AND A.DataExpAdev < ? "
    "ORDER BY C.NrCerere, C.CerereID, A.AdevID";
// %1 is either a state-date range clause or nothing. The last column is true when no titular
// member matches.
const char* const ListaSql =
    "SELECT C.NrCerere, M.Nume, M.Prenume, M.CNP, F.Localitate, F.Strada, F.Nr, F.Bloc, F.Sc, F.Ap, C.Cuantum, "
    "C.MotivStare, M.MembruID IS NULL FROM (Cereri AS C INNER JOIN Familii AS F ON C.FamilieID = F.FamilieID) "
    "LEFT JOIN Membrii AS M ON M.MembruID = C.MembruID1 WHERE C.Stare IN (?, ?)%1 ORDER BY C.NrCerere, C.CerereID";

// ---- the reports' rows, bare ----------------------------------------------------------------

// What the bare reports read once a run besides their rows: the town hall's post office and
// postal code.
struct TownHall {
    std::string ofPostal, codPostal;
};
// Only the first row is read. With no town hall row both texts stay empty.
TownHall townHall(bench::BareSqlite& bare)
{
    TownHall t;
    sqlite3_stmt* st = bare.prepare("SELECT OfPostal, CodPostal FROM DatePrimarie");
    if (sqlite3_step(st) == SQLITE_ROW) {
        t.ofPostal = bench::columnView(st, 0);
        t.codPostal = bench::columnView(st, 1);
    }
    sqlite3_finalize(st);
    return t;
}

// A family's address as the reports write it: the village or town, then the street, number,
// block (when the report has one), staircase and flat that are given.
std::string familyAddress(sqlite3_stmt* st, int localitate, int strada, int nr, int bloc, int sc, int ap)
{
    // A column of -1 leaves that part out, and so does an empty value. A town "X", street "Y",
    // number "3" and nothing else gives "X, str. Y, nr. 3".
    std::string a(bench::columnView(st, localitate));
    const auto part = [&](const char* before, int column) {
        if (column < 0)
            return;
        if (const std::string_view v = bench::columnView(st, column); !v.empty())
            a.append(before).append(v);
    };
    part(", str. ", strada);
    part(", nr. ", nr);
    part(", bl. ", bloc);
    part(", sc. ", sc);
    part(", ap. ", ap);
    return a;
}

// An amount column as the reports write it; "" for Null.
std::string amount(sqlite3_stmt* st, int column, char point)
{
    // A non-Null amount is written by bench::amountText with the given decimal point.
    return sqlite3_column_type(st, column) == SQLITE_NULL ? std::string()
                                                          : bench::amountText(sqlite3_column_int64(st, column), point);
}

// Binds and steps `sql`, handing each row to `row`.
template <typename Row>
void eachRow(bench::BareSqlite& bare, const char* sql, const std::vector<QVariant>& params, Row&& row)
{
    // Row values are read inside `row`, because the statement is finalized once stepping ends.
    sqlite3_stmt* st = bare.prepare(sql);
    bench::bindAll(st, params);
    while (sqlite3_step(st) == SQLITE_ROW)
        row(st);
    sqlite3_finalize(st);
}

// Each row mirrors the Anexa 8 grid's columns: running number, fixed texts, address columns, post
// office and code, the paid amount twice with a blank between, month name, year, account, bank and
// member count.
bench::TextRows bareAnexa8(bench::BareSqlite& bare, int month, int year, char point)
{
    const TownHall t = townHall(bare);
    const std::string luna = bench::monthName(month), an = std::to_string(year);
    bench::TextRows rows;
    sqlite3_int64 total = 0;
    int nr = 1;
    // The application states 2 and 6 are bound to the statement's two placeholders.
    eachRow(bare, Anexa8Sql, {2, 6}, [&](sqlite3_stmt* st) {
        const std::string dePlata = amount(st, 10, point);
        bench::TabRow r;
        r << std::to_string(nr++) << "VMG";
        for (int c = 0; c <= 8; ++c)
            r << bench::columnView(st, c);
        r << "" << bench::columnView(st, 9) << t.ofPostal << t.codPostal << dePlata << "" << dePlata << luna << an << "M"
          << bench::columnView(st, 11) << bench::columnView(st, 12) << bench::columnView(st, 13);
        rows.push_back(r.take());
        // sqlite3_column_int64 reads Null as 0, so rows with no paid amount add nothing to the
        // total.
        total += sqlite3_column_int64(st, 10);
    });
    bench::TabRow r;
    r << "TOTAL";
    // Fourteen blanks after "TOTAL" place the totals under the two amount columns, and the 0 under
    // the blank column between them.
    for (int c = 2; c <= 15; ++c)
        r << "";
    r << bench::amountText(total, point) << "0" << bench::amountText(total, point);
    rows.push_back(r.take());
    return rows;
}

bench::TextRows bareBorderou(bench::BareSqlite& bare, bool anexa7, const char* sql, const std::vector<QVariant>& params,
                             char point)
{
    const TownHall t = townHall(bare);
    bench::TextRows rows;
    int nr = 1;
    eachRow(bare, sql, params, [&](sqlite3_stmt* st) {
        bench::TabRow r;
        r << std::to_string(nr++);
        for (int c = 0; c <= 8; ++c)
            r << bench::columnView(st, c);
        r << "" << bench::columnView(st, 9) << t.ofPostal << t.codPostal;
        const std::string cuantum = amount(st, 13, point);
        if (anexa7) {
            // Housing kind 1 is written "A", 2 is written "B", and any other value is left empty.
            const int tip = sqlite3_column_int(st, 11);
            r << bench::columnView(st, 10) << (tip == 1 ? "A" : tip == 2 ? "B" : "") << bench::columnView(st, 12)
              << bench::columnView(st, 15) << cuantum << "X" << "X" << "X";
        } else {
            r << cuantum << bench::columnView(st, 15);
            // "X" under the state's kind: title changed, amount changed, suspended, stopped.
            const int state = sqlite3_column_int(st, 14);
            // For a matched state, mark blanks are written before its "X". State 3 gives mark 2,
            // so the cells are "", "", "X". Other states add no cells.
            const int mark = state == 8 ? 0 : state == 7 ? 1 : state == 3 ? 2 : state == 4 ? 3 : -1;
            for (int i = 0; i <= mark; ++i)
                r << (i == mark ? "X" : "");
        }
        rows.push_back(r.take());
    });
    rows.emplace_back();  // the closing row
    return rows;
}

bench::TextRows bareActe(bench::BareSqlite& bare, const std::vector<QVariant>& params)
{
    // The document kinds are read once a run from code texts of type 30. Null kinds are written
    // "nesetat" and codes missing from that table "necunoscut".
    const auto kinds = bench::codeTexts(bare.handle(), 30);
    bench::TextRows rows;
    eachRow(bare, ActeSql, params, [&](sqlite3_stmt* st) {
        std::string kind = "nesetat";
        if (sqlite3_column_type(st, 9) != SQLITE_NULL) {
            const auto k = kinds.find(sqlite3_column_int64(st, 9));
            kind = k == kinds.end() ? "necunoscut" : k->second;
        }
        bench::TabRow r;
        r << bench::columnView(st, 0) << bench::columnView(st, 1) << bench::columnView(st, 2) << bench::columnView(st, 3)
          << familyAddress(st, 4, 5, 6, -1, 7, 8) << kind << bench::dateColumn(st, 10) << bench::dateColumn(st, 11)
          << bench::dateColumn(st, 12) << bench::columnView(st, 13);
        rows.push_back(r.take());
    });
    rows.emplace_back();
    return rows;
}

bench::TextRows bareLista(bench::BareSqlite& bare, const char* sql, const std::vector<QVariant>& params, char point)
{
    bench::TextRows rows;
    int nr = 1;
    eachRow(bare, sql, params, [&](sqlite3_stmt* st) {
        std::string name;
        // When no titular is found the name cell stays empty, but the row is still written.
        if (sqlite3_column_int(st, 12) == 0)  // the titular is found
            name.append(bench::columnView(st, 1)).append(" ").append(bench::columnView(st, 2));
        bench::TabRow r;
        r << std::to_string(nr++) << bench::columnView(st, 0) << name << bench::columnView(st, 3)
          << familyAddress(st, 4, 5, 6, 7, 8, 9) << amount(st, 10, point) << bench::columnView(st, 11);
        rows.push_back(r.take());
    });
    rows.emplace_back();
    return rows;
}

constexpr int PairCount = 9;

}  // namespace

int main(int argc, char** argv)
{
    bench::BenchApplication app(argc, argv);
    try {
        // Errors from reading the argument or building the database are reported to stderr, and
        // main then returns 1 after resetting the globals.
        const int applications = bench::applicationsArgument(argc, argv);
        bench::WorkingMonthDatabase file(3, 2009);
        auto& database = file.database;
        fill(*database, applications);
        std::printf("%d applications; working month 3/2009; %d interleaved pairs\n", applications, PairCount);

        bench::BareSqlite bare(file.path, true);
        // The bare texts use the default locale's decimal point, taken as a single Latin-1
        // character.
        const char point = QLocale().decimalPoint().at(0).toLatin1();
        // A message sink for the reports that discards whatever they hand it.
        const auto quiet = [](const QString&) {};
        // Anexa 7 binds two states (2, 6) and Anexa 14 four (8, 7, 3, 4). The placeholder counts
        // here must match those lists.
        const QByteArray borderou7 = QString::fromLatin1(BorderouSql).arg(QStringLiteral("?, ?")).toUtf8();
        const QByteArray borderou14 = QString::fromLatin1(BorderouSql).arg(QStringLiteral("?, ?, ?, ?")).toUtf8();
        const QByteArray listaLuna =
            QString::fromLatin1(ListaSql).arg(QStringLiteral(" AND C.DataStare >= ? AND C.DataStare < ?")).toUtf8();
        const QByteArray listaToate = QString::fromLatin1(ListaSql).arg(QString()).toUtf8();
        // The grids' data rows start under their headings: row 19 in the annexes, row 7 in the lists.
        bench::timeGridReports(
            {
                {"Anexa 7",
                 [&](grid::ReportGrid& g) { reports::RapBorderou(g, *database, reports::TipBorderou::Anexa7, quiet); }, 19,
                 [&] {
                     return bareBorderou(bare, true, borderou7.constData(),
                                         {2, 6, QStringLiteral("2009-04-01"), QStringLiteral("2009-05-01")}, point);
                 }},
                {"Anexa 8", [&](grid::ReportGrid& g) { reports::RapAnexa8(g, *database, quiet); }, 19,
                 [&] { return bareAnexa8(bare, 3, 2009, point); }},
                {"Anexa 14",
                 [&](grid::ReportGrid& g) { reports::RapBorderou(g, *database, reports::TipBorderou::Anexa14, quiet); }, 19,
                 [&] {
                     return bareBorderou(bare, false, borderou14.constData(),
                                         {8, 7, 3, 4, QStringLiteral("2009-03-01"), QStringLiteral("2009-04-01")}, point);
                 }},
                {"Acte care expira", [&](grid::ReportGrid& g) { reports::RapActeExpira(g, *database); }, 7,
                 [&] { return bareActe(bare, {2, 6, QStringLiteral("2009-03-01"), QStringLiteral("2009-04-01")}); }},
                {"Lista Cereri - luna",
                 [&](grid::ReportGrid& g) { reports::RapListaCereri(g, *database, reports::TipLista::InLuna, {2, 3}); }, 7,
                 [&] {
                     return bareLista(bare, listaLuna.constData(),
                                      {2, 3, QStringLiteral("2009-03-01"), QStringLiteral("2009-04-01")}, point);
                 }},
                {"Lista Cereri - toate",
                 [&](grid::ReportGrid& g) { reports::RapListaCereri(g, *database, reports::TipLista::Toate, {2, 3}); }, 7,
                 [&] { return bareLista(bare, listaToate.constData(), {2, 3}, point); }},
            },
            PairCount);

        // The pages of the largest reports, on A4 across as the window sets them up by default.
        grid::ReportGrid anexa8, toate;
        // The two largest reports are built again outside the timings, and only their painting is
        // timed.
        reports::RapAnexa8(anexa8, *database, quiet);
        reports::RapListaCereri(toate, *database, reports::TipLista::Toate, {2, 3});
        // The entries hold references, so the page setup applied in the loop acts on anexa8 and
        // toate themselves.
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
        // paint was filled in the order of painted, so the same index pairs each time with its
        // name.
        for (size_t i = 0; i < paint.size(); ++i)
            bench::printPaintRow(QString::fromLatin1(painted[i].name), paint[i]);
    } catch (const std::exception& e) {
        std::fprintf(stderr, "bench_reports: %s\n", e.what());
        core::resetGlobale();
        return 1;
    }
    core::resetGlobale();
    return 0;
}
