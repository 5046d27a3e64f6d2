// The borderouri: kind 1, Anexa 7, the new payment rights (states 2 and 6) whose state date falls
// in the month after the working month; kind 2, Anexa 14, the decisions that change the titular
// or the amount, suspend or stop a right (states 8, 7, 3, 4) dated in the working month. One
// layout: the town hall's block, the delegate's block, a two-row heading, one row per application.
#pragma once

#include "payments/GridReport.h"
#include "platform/db/Database.h"
#include "platform/grid/ReportGrid.h"

namespace reports {

enum class TipBorderou { Anexa7 = 1, Anexa14 = 2 };

// Builds the borderou into `grid` from scratch; rows in application order (CerereID). The
// decision number is that of the application's latest dated decision, or of an undated one when
// it has none dated. `mesaj` shows the missing-town-hall-data message. Throws db::DbException
// when the database cannot be read.
void RapBorderou(grid::ReportGrid& grid, db::Database& database, TipBorderou tip, const payments::Mesaj& mesaj);

}  // namespace reports
