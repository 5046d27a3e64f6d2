// The treasury annexes laid out on the report grid: the widths, merges, heights, bold rows and
// lines of Anexa nr. 2 and Anexa 3 around the texts that ExportTrezo builds, on the grid style
// and page setup of the grid-report pattern.
#pragma once

#include "payments/GridReport.h"
#include "payments/treasury/FoaieAnexa.h"
#include "platform/grid/ReportGrid.h"

namespace payments {

// The treasury window's row of the pattern: "Arial", no default row height, A4 portrait.
inline GridStyle StilGridTrezo() { return {}; }
inline constexpr grid::Orientation OrientareTrezo = grid::Orientation::Portrait;

// Each starts with the pattern's InitGrid and ends with the grid refreshed and drawing again.
void AsazaAnexa2(grid::ReportGrid& g, const FoaieAnexa& f);
void AsazaAnexa3(grid::ReportGrid& g, const FoaieAnexa& f);

}  // namespace payments
