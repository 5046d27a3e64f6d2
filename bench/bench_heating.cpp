// Times the wood-heating situation and its workbook on a large database, each beside the same
// work done bare in interleaved pairs: the listing query stepped through SQLite's own API with
// the rows' texts built as the situation builds them (compared with the program's once), and
// the same cells written with libxlsxwriter alone. The situation laid out in the report grid has
// no bare counterpart: it is the program's own time. Run it by hand: bench_heating [applications]
#include "BenchApplication.h"
#include "payments/heating/GridLemne.h"
#include "payments/heating/RegistruLemne.h"
#include "payments/heating/SituatieLemne.h"
#include "platform/db/Database.h"

#include <cstdio>
#include <sqlite3.h>
#include <stdexcept>
#include <string>
#include <vector>
#include <xlsxwriter.h>

using namespace payments::heating;

namespace {

void fill(db::Database& database, int applications)
{
    bench::generateApplications(database, applications, [](db::Database& d, const bench::GeneratedApplication& a) {
        d.execute(QStringLiteral("INSERT INTO Cereri (CerereID, FamilieID, NrCerere, MembruID1, Stare) VALUES (?, ?, ?, ?, ?)"),
                  {a.id, a.id, a.id, a.titular, a.id % 50 == 0 ? 4 : 2});
    });
}

const char* const ListingSql =
    "SELECT c.CerereID, m.Nume, m.Prenume, m.CNP, m.SerieBI, m.NrBI, f.Localitate, f.Strada, f.Nr, f.Sc, f.Ap"
    " FROM (Cereri c INNER JOIN Membrii m ON m.MembruID = c.MembruID1)"
    " LEFT JOIN Familii f ON f.FamilieID = c.FamilieID"
    " WHERE c.Stare <> 4 AND (c.CentralizatorID IS NULL OR c.CentralizatorID = 0) ORDER BY c.rowid";

struct BareRow {
    std::string name, cnp, card, address;
};

// The bare query: stepped to the end, each row's texts built as the situation writes them: the
// titular's name, the CNP, the identity card, and the address with the parts that are given.
std::vector<BareRow> bareQuery(const QString& path)
{
    std::vector<BareRow> rows;
    bench::BareSqlite bare(path, true);
    sqlite3_stmt* st = bare.prepare(ListingSql);
    while (sqlite3_step(st) == SQLITE_ROW) {
        BareRow r;
        r.name.append(bench::columnView(st, 1)).append(" ").append(bench::columnView(st, 2));
        r.cnp = bench::columnView(st, 3);
        r.card.append(bench::columnView(st, 4)).append(" ").append(bench::columnView(st, 5));
        r.address = bench::columnView(st, 6);
        const char* const before[] = {", sat ", ", nr. ", ", sc. ", ", ap. "};
        for (int i = 0; i < 4; ++i)
            if (const std::string_view v = bench::columnView(st, 7 + i); !v.empty())
                r.address.append(before[i]).append(v);
        rows.push_back(std::move(r));
    }
    sqlite3_finalize(st);
    return rows;
}

bench::TextRows texts(const std::vector<BareRow>& rows)
{
    bench::TextRows lines;
    for (const BareRow& r : rows)
        lines.push_back(r.name + '\t' + r.cnp + '\t' + r.card + '\t' + r.address);
    return lines;
}

bench::TextRows texts(const std::vector<RandLemne>& rows)
{
    bench::TextRows lines;
    for (const RandLemne& r : rows)
        lines.push_back((r.titular + u'\t' + r.cnp + u'\t' + r.act + u'\t' + r.adresa).toStdString());
    return lines;
}

// The same cells with libxlsxwriter alone: the data rows, their lines and the two sums.
void bareWorkbook(const std::string& path, const std::vector<BareRow>& rows)
{
    lxw_workbook* wb = workbook_new(path.c_str());
    lxw_worksheet* ws = workbook_add_worksheet(wb, nullptr);
    lxw_format* cell = workbook_add_format(wb);
    format_set_border(cell, LXW_BORDER_THIN);
    const std::string decision = "125/ 5-3-2009";
    lxw_row_t r = 12;
    for (const BareRow& row : rows) {
        worksheet_write_number(ws, r, 0, double(r - 11), cell);
        worksheet_write_string(ws, r, 1, row.name.c_str(), cell);
        worksheet_write_string(ws, r, 2, row.cnp.c_str(), cell);
        worksheet_write_string(ws, r, 3, decision.c_str(), cell);
        worksheet_write_string(ws, r, 4, row.address.c_str(), cell);
        worksheet_write_number(ws, r, 5, 58, cell);
        worksheet_write_number(ws, r, 6, 5, cell);
        worksheet_write_number(ws, r, 7, 290, cell);
        ++r;
    }
    const std::string f1 = "=SUM(F13:F" + std::to_string(r) + ")";
    const std::string f2 = "=SUM(H13:H" + std::to_string(r) + ")";
    worksheet_write_formula_num(ws, r, 5, f1.c_str(), cell, 58.0 * rows.size());
    worksheet_write_formula_num(ws, r, 7, f2.c_str(), cell, 290.0 * rows.size());
    workbook_close(wb);
}

}  // namespace

int main(int argc, char** argv)
{
    bench::BenchApplication app(argc, argv);
    const int applications = bench::applicationsArgument(argc, argv);

    bench::BenchDatabase file;
    const QTemporaryDir& dir = file.dir;
    auto& database = file.database;
    fill(*database, applications);
    const QString book = dir.filePath(QStringLiteral("lemne.xlsx"));
    const std::string bareBook = dir.filePath(QStringLiteral("bare.xlsx")).toStdString();

    const auto listing = [&] {
        return construiesteSituatie(*database, 5, QStringLiteral("125"), QDate(2009, 3, 5), {}, {});
    };
    constexpr int PairCount = 7;
    try {
        bench::requireSameTexts(QStringLiteral("wood heating"), texts(listing().randuri), texts(bareQuery(file.path)));
    } catch (const std::exception& e) {
        std::fprintf(stderr, "bench_heating: %s\n", e.what());
        return 1;
    }
    std::size_t listed = 0;
    std::vector<BareRow> bareRows;
    const bench::Pairs list = bench::runPairs(
        PairCount, [&] { listed = listing().randuri.size(); }, [&] { bareRows = bareQuery(file.path); });
    const bench::Pairs workbook = bench::runPairs(
        PairCount, [&] { scrieRegistruLemne(book, RaportSituatie, listing()); },
        [&] { bareWorkbook(bareBook, bareQuery(file.path)); });
    grid::ReportGrid g;
    std::vector<double> grid;
    for (int i = 0; i < PairCount; ++i)
        grid.push_back(bench::millis([&] {
            const SituatieLemne s = listing();
            initGridLemne(g);
            afisSituatieLemne(g, *modLemne(TipSituatie), s);
        }));

    std::printf("wood-heating situation, %d applications (%zu listed, bare %zu, the same texts); grid cells hold about %zu KB\n",
                applications, listed, bareRows.size(), g.approximateBytes() / 1024);
    bench::printTableHeader();
    bench::printPairRow(QStringLiteral("wood heating: listing and rows"), list, bench::ReadGoal);
    bench::printOwnRow(QStringLiteral("wood heating: situation in the report grid (no bare counterpart)"), grid,
                       bench::Goal::none());
    bench::printPairRow(QStringLiteral("wood heating: workbook, query and write (bare: query + libxlsxwriter)"), workbook,
                        bench::ReadGoal);
    return 0;
}
