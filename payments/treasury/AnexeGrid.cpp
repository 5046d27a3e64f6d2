/*
 * Lays a FoaieAnexa onto the report grid. scrieTexte sizes the grid to the sheet and copies its
 * texts. Each annex function then sets column widths and alignments, merges the heading rows, and
 * sets row heights, bold and thin lines by the row numbers the sheet builders use. termina then
 * shows the result.
 */
#include "payments/treasury/AnexeGrid.h"

namespace payments {
namespace {

using grid::Align;
using grid::Edge;
using grid::Line;

void scrieTexte(grid::ReportGrid& g, const FoaieAnexa& f)
{
    g.setCols(f.coloane);
    g.setRows(f.numarRanduri());
    // Row 0 and column 0 are the grid's fixed ones, so copying starts at 1; empty cells are
    // skipped rather than written.
    for (int r = 1; r < f.numarRanduri(); ++r)
        for (int c = 1; c < f.coloane; ++c)
            if (!f.celula(r, c).isEmpty())
                g.setText(r, c, f.celula(r, c));
}

// Puts a thin line on the left, right, top and bottom edges of the given range.
void chenarSubtire(grid::Range r)
{
    for (Edge e : {Edge::Left, Edge::Right, Edge::Top, Edge::Bottom})
        r.setBorder(e, Line::Thin);
}

void termina(grid::ReportGrid& g)
{
    g.refresh();
    g.setRedraw(true);
}

}  // namespace

void AsazaAnexa2(grid::ReportGrid& g, const FoaieAnexa& f)
{
    InitGridRanduriNoi(g, StilGridTrezo());
    scrieTexte(g, f);
    // Index 0 of both tables is the fixed column and is never applied; the loop sets columns 1 to
    // 5.
    const int widths[] = {0, 40, 330, 90, 120, 120};
    const Align aligns[] = {Align::General, Align::Right, Align::Left, Align::Right, Align::Right, Align::Right};
    for (int c = 1; c <= 5; ++c) {
        g.setColWidth(c, widths[c]);
        g.setColAlignment(c, aligns[c]);
    }
    g.range(2, 1, 2, 2).merge().setAlignment(Align::Left);
    g.range(3, 1, 3, 5).merge().setAlignment(Align::Left);
    g.range(4, 1, 4, 5).merge().setAlignment(Align::Center).setWrap(true);
    g.range(5, 1, 5, 5).merge().setAlignment(Align::Center).setWrap(true);
    g.setRowHeight(4, 30);
    g.setRowHeight(5, 36);
    g.setRowHeight(7, 70);
    g.range(1, 1, 7, 5).setBold(true);
    chenarSubtire(g.range(7, 1, 7, 5).setWrap(true).setAlignment(Align::Center));
    // A sheet whose file could not be read has randTotal 0 and only its eight heading rows, so
    // only the headings are laid out.
    if (f.randTotal > 0) {
        const int total = f.randTotal;
        // With three titulari, the data rows are 8 to 10, the total row is 11 and the titulari
        // line is 12. Three blank rows follow, and the signature ends at 16, so ultim is 16.
        const int ultim = f.numarRanduri() - 1;
        g.range(f.randCap, 1, total, 5).setWrap(true);
        g.setCellAlignment(total, 2, Align::Right);
        g.range(total + 1, 1, total + 1, 2).merge();
        // The signature text sits in column 4, and merging it with column 5 gives it room.
        g.range(ultim, 4, ultim, 5).merge();
        g.range(total, 1, ultim, 5).setBold(true);
    }
    termina(g);
}

void AsazaAnexa3(grid::ReportGrid& g, const FoaieAnexa& f)
{
    InitGridRanduriNoi(g, StilGridTrezo());
    scrieTexte(g, f);
    const int widths[] = {0, 80, 80, 90, 450};
    const Align aligns[] = {Align::General, Align::Center, Align::Right, Align::Right, Align::Left};
    for (int c = 1; c <= 4; ++c) {
        g.setColWidth(c, widths[c]);
        g.setColAlignment(c, aligns[c]);
    }
    g.range(1, 1, 1, 3).merge().setAlignment(Align::Left);
    g.range(2, 1, 2, 4).merge().setAlignment(Align::Left);
    g.range(3, 1, 3, 4).merge().setAlignment(Align::Left).setBold(true);
    g.setRowHeight(3, 25);
    g.setRowHeight(4, 70);
    chenarSubtire(g.range(4, 1, 4, 4).setWrap(true));
    g.range(4, 1, 4, 3).setAlignment(Align::Center);
    // Each row between the header and the total holds one aid. A 101 row is lower than a 102 row,
    // whose long aid name wraps in column 4.
    for (int r = f.randCap + 1; r < f.randTotal; ++r) {
        g.setRowHeight(r, f.celula(r, 1) == QStringLiteral("101") ? 36 : 55);
        g.range(r, 4, r, 4).setWrap(true);
    }
    // When neither aid had titulari, randTotal - 1 is header row 4, which gets the line again.
    g.range(f.randTotal - 1, 1, f.randTotal - 1, 4).setBorder(Edge::Bottom, Line::Thin);
    g.range(f.randTotal, 1, f.randTotal, 4).setBold(true);
    termina(g);
}

}  // namespace payments
