// The situation or the payroll of the heating aid for wood laid out in the report grid: the
// heading, the column titles, one row per application, the TOTAL row with its lines, and the
// mayor's signature block. Widget-free: the window shows the grid, tests read it.
#pragma once

#include "payments/heating/LemneLayout.h"
#include "payments/heating/SituatieLemne.h"
#include "platform/grid/ReportGrid.h"

namespace payments::heating {

// The grid's first rows (counted after the fixed row 0).
inline constexpr int RandTitluriGrid = 12;
inline constexpr int ColoaneGrid = 11;  // the fixed column included

// Styles the grid for a new report (the report windows' InitGrid): clears the report area,
// switches the drawing off and takes the report font FontName0, FontSize0, FontB0.
void initGridLemne(grid::ReportGrid& grid);

// Writes the whole report into a grid that InitGrid has just styled (its drawing off), and
// switches the drawing on when done. The county, locality and mayor stay empty when the town
// hall has no row.
void afisSituatieLemne(grid::ReportGrid& grid, const ModLemne& mod, const SituatieLemne& situatie);

}  // namespace payments::heating
