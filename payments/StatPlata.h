// The monthly payroll list of the aid, "STAT DE PLATA Legea 416 / 2001", for the working month:
// one row per approved application with an aid amount, filed before the first day of the
// working month, with a TOTAL row and the signature rows.
#pragma once

#include "payments/GridReport.h"
#include "platform/db/Database.h"
#include "platform/grid/ReportGrid.h"

namespace payments {

// The payroll window's grid style: "Arial", default row height HeightRowStPlata.
GridStyle StilStatPlata();

// Builds the list into `grid` from scratch: the working month and the StPlata settings from the
// process-wide settings, the order from the positions of the two ordering lists. `mesaj` shows
// the missing-town-hall-data message. Throws db::DbException when the database cannot be read,
// and core::SumaPreaMare when a total passes the range of an amount.
void RapStatPlata(grid::ReportGrid& grid, db::Database& database, int ordonare1, int ordonare2, const Mesaj& mesaj);

// The fixed export file of the list ("StatPlata416.xlsx" in the export folder).
QString FisierStatPlata();

}  // namespace payments
