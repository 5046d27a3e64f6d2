// "Lista cu Acte care expira in luna curenta": every supporting document that expires in the
// working month of an application with a running right (states 2 and 6), with the document's own
// member, the family's address, the document kind and its dates.
#pragma once

#include "platform/db/Database.h"
#include "platform/grid/ReportGrid.h"

namespace reports {

// Builds the list into `grid` from scratch, ordered by application number, then application and
// document. Throws db::DbException when the database cannot be read.
void RapActeExpira(grid::ReportGrid& grid, db::Database& database);

}  // namespace reports
