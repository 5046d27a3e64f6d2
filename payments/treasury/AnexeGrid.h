// The treasury annexes laid out on the report grid: the window's grid style, its page setup
// (A4 portrait) and the widths, merges, heights, bold rows and lines of Anexa nr. 2 and Anexa 3
// around the texts that ExportTrezo builds.
#pragma once

#include "payments/treasury/FoaieAnexa.h"
#include "platform/grid/ReportGrid.h"

namespace payments {

// Clears the grid for a new report, turns its drawing off and sets the report font ("Arial",
// the size and bold of the report font setting).
void InitGridTrezo(grid::ReportGrid& g);
void SetarePaginaTrezo(grid::ReportGrid& g);

// Each starts with InitGridTrezo and ends with the grid refreshed and drawing again.
void AsazaAnexa2(grid::ReportGrid& g, const FoaieAnexa& f);
void AsazaAnexa3(grid::ReportGrid& g, const FoaieAnexa& f);

}  // namespace payments
