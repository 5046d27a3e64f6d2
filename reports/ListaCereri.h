// The lists of applications in the states ticked in the report window: kind 1 those whose last
// state change fell in the working month, kind 2 all of them.
#pragma once

#include "platform/db/Database.h"
#include "platform/grid/ReportGrid.h"

#include <vector>

namespace reports {

enum class TipLista { InLuna = 1, Toate = 2 };

// Builds the list into `grid` from scratch for the state codes `stari` (the item data of the
// ticked entries; none ticked lists nothing), ordered by application number, then application.
// An application whose titular is missing keeps its row with empty name and CNP. Throws
// db::DbException when the database cannot be read.
void RapListaCereri(grid::ReportGrid& grid, db::Database& database, TipLista tip, const std::vector<int>& stari);

}  // namespace reports
