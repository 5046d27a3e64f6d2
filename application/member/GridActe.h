// The documents grid of the member editor: its layout, its style and the type list of its
// drop-down column, and the copying of document rows into it and out of it.
#pragma once

#include "application/member/ActeMembru.h"
#include "platform/grid/EntryGrid.h"

namespace application {

namespace ColoanaAct {
inline constexpr int AdevID = 1, Tip = 2, Nr = 3, DataAdev = 4, DataDep = 5, DataExp = 6;
}

// The column holds the document number; Adeverinte.NrAdev takes 10 characters.
inline constexpr int LungimeNrAdev = 10;

void StilGridActe(grid::EntryGrid& g);
// Seven columns and the header row alone, the widths, kinds and headers, the type list.
void InitGridActe(grid::EntryGrid& g, const QList<std::pair<int, QString>>& tipuri);
void LoadTipActe(grid::EntryGrid& g, const QList<std::pair<int, QString>>& tipuri);
// Appends one grid row per document row.
void AdaugaRanduriActe(grid::EntryGrid& g, const std::vector<RandAct>& randuri);
// The grid's rows below the header, in order.
std::vector<RandAct> RanduriActe(const grid::EntryGrid& g);

}  // namespace application
