// "Anexa 8 - Situatie Centralizatoare": the running rights (states 2 and 6) with their titular,
// address, amount to pay and bank data, the TOTAL row, and above the table the registration box,
// the town hall delegate's box and the mayor's approval box.
#pragma once

#include "payments/GridReport.h"
#include "platform/db/Database.h"
#include "platform/grid/ReportGrid.h"

namespace reports {

// Builds the report into `grid` from scratch for the working month (labels only: no date selects
// the rows); `mesaj` shows the missing-town-hall-data message. Rows in application order
// (CerereID). Throws db::DbException when the database cannot be read, and core::SumaPreaMare
// when the total passes the range of an amount; the grid keeps what was laid so far.
void RapAnexa8(grid::ReportGrid& grid, db::Database& database, const payments::Mesaj& mesaj);

}  // namespace reports
