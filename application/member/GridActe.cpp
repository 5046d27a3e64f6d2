/*
 * Sets up the member editor's documents grid and moves document rows into and out of it.
 * InitGridActe runs StilGridActe first, then sets seven columns with only row 0 left, and loads
 * the type list. AdaugaRanduriActe then appends one row per document. RanduriActe reads every row
 * below row 0 back, in the same column order.
 */
#include "GridActe.h"

namespace application {

using grid::CellKind;

// Empties every cell outside row 0 and column 0, then sets the four colours. Painting is held off,
// so the grid redraws once at the end.
void StilGridActe(grid::EntryGrid& g)
{
    g.setUpdatesEnabled(false);
    for (int r = 1; r < g.Rows(); ++r)
        for (int c = 1; c < g.Cols(); ++c)
            g.setText(r, c, QString());
    g.setColours(QColor(90, 158, 214), QColor(110, 180, 230), QColor(148, 190, 231), QColor(231, 235, 247));
    g.setUpdatesEnabled(true);
}

void InitGridActe(grid::EntryGrid& g, const QList<std::pair<int, QString>>& tipuri)
{
    StilGridActe(g);
    // Column 0 lies outside the ColoanaAct indexes; seven columns give room for indexes 1 to 6.
    g.setCols(7);
    // Only row 0 remains, so any earlier document rows are dropped and AdaugaRanduriActe appends
    // after it.
    g.setRows(1);
    // Width 0 hides the identifier column; RanduriActe still reads it back.
    g.setColWidth(ColoanaAct::AdevID, 0);
    g.setColWidth(ColoanaAct::Tip, 190);
    g.setColWidth(ColoanaAct::Nr, 70);
    for (int c : {ColoanaAct::DataAdev, ColoanaAct::DataDep, ColoanaAct::DataExp})
        g.setColWidth(c, 80);
    g.setColKind(ColoanaAct::Tip, CellKind::CodeList);
    for (int c : {ColoanaAct::DataAdev, ColoanaAct::DataDep, ColoanaAct::DataExp})
        g.setColKind(c, CellKind::Date);
    g.setColMaxLength(ColoanaAct::Nr, LungimeNrAdev);
    g.setHeaderText(ColoanaAct::Tip, QStringLiteral("Tip Adeverinta"));
    g.setHeaderText(ColoanaAct::Nr, QStringLiteral("Nr Adev"));
    g.setHeaderText(ColoanaAct::DataAdev, QStringLiteral("Data Adev"));
    g.setHeaderText(ColoanaAct::DataDep, QStringLiteral("Data Dep"));
    g.setHeaderText(ColoanaAct::DataExp, QStringLiteral("Data Exp"));
    LoadTipActe(g, tipuri);
}

void LoadTipActe(grid::EntryGrid& g, const QList<std::pair<int, QString>>& tipuri)
{
    QList<grid::ListEntry> intrari;
    for (const auto& [cod, text] : tipuri)
        intrari.append({text, QString::number(cod)});
    g.setListEntries(ColoanaAct::Tip, intrari);
}

void AdaugaRanduriActe(grid::EntryGrid& g, const std::vector<RandAct>& randuri)
{
    for (const RandAct& r : randuri) {
        g.addRow();
        // addRow appends at the end, so the new row is the last one.
        const int rand = g.Rows() - 1;
        g.setText(rand, ColoanaAct::AdevID, r.AdevID);
        g.setText(rand, ColoanaAct::Tip, r.TipText);
        // Text and code are set apart: the text is what the cell shows, and the code is what
        // SaveActe turns into the document's type.
        g.setCode(rand, ColoanaAct::Tip, r.TipCod);
        g.setText(rand, ColoanaAct::Nr, r.NrAdev);
        g.setDate(rand, ColoanaAct::DataAdev, r.DataAdev);
        g.setDate(rand, ColoanaAct::DataDep, r.DataDep);
        g.setDate(rand, ColoanaAct::DataExp, r.DataExp);
    }
}

std::vector<RandAct> RanduriActe(const grid::EntryGrid& g)
{
    std::vector<RandAct> randuri;
    // Row 0 is the header, so reading starts at 1. Empty rows are returned too, and SaveActe drops
    // them.
    for (int rand = 1; rand < g.Rows(); ++rand) {
        RandAct r;
        r.AdevID = g.text(rand, ColoanaAct::AdevID);
        r.TipText = g.text(rand, ColoanaAct::Tip);
        r.TipCod = g.code(rand, ColoanaAct::Tip);
        r.NrAdev = g.text(rand, ColoanaAct::Nr);
        r.DataAdev = g.date(rand, ColoanaAct::DataAdev);
        r.DataDep = g.date(rand, ColoanaAct::DataDep);
        r.DataExp = g.date(rand, ColoanaAct::DataExp);
        randuri.push_back(r);
    }
    return randuri;
}

}  // namespace application
