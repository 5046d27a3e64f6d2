// The two work-hours lists of the working month, built in the work-hours window's grid:
// the internal list "BORDEROU ORE DE MUNCA Legea 416 / 2001" and the external list "ANEXA Nr. 10".
// Both hold the applications that are active (state 2 or 6) with an aid amount and at least one
// worker, whatever their filing date; the working month only names the list.
#pragma once

#include "payments/GridReport.h"
#include "platform/db/Database.h"
#include "platform/grid/ReportGrid.h"

namespace payments {

// The work-hours window's grid style: "Arial", no default row height of its own.
GridStyle StilBorderou();

// The internal list. `mesaj` shows the missing-town-hall-data message and one message for each
// application without a member who can work. Throws db::DbException, and core::SumaPreaMare
// when a total passes the range of an amount.
void RapBorderouOre(grid::ReportGrid& grid, db::Database& database, int ordonare1, int ordonare2, const Mesaj& mesaj);

// The external list; `activitati` goes into every row's last column. `mesaj` as above, plus the
// message for an application whose count of members who can work differs from its NrLucratori.
void RapAnexa10(grid::ReportGrid& grid, db::Database& database, const QString& activitati, int ordonare1,
                int ordonare2, const Mesaj& mesaj);

// The stem of the name the export proposes.
inline const QString StemBorderou = QStringLiteral("Borderou ore munca_");

}  // namespace payments
