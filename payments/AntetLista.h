// The frame that the monthly payment lists (the payroll list, the internal work-hours list)
// share: their columns, the heading of rows 1 to 7 (country, county, town hall, the list's title,
// the working month, the column titles) and the two signature rows at the end.
#pragma once

#include "payments/DatePrimarie.h"
#include "payments/GridReport.h"
#include "platform/grid/ReportGrid.h"

#include <optional>
#include <vector>

namespace payments {

struct ColoanaLista {
    QString titlu;
    int latime;
    std::optional<grid::Align> aliniere;  // none: the grid's own
};

struct AntetLista {
    QString titlu;          // row 5
    int coloaneJudet = 2;   // rows 3 and 4 are merged over columns 1 to this
    int coloaneTitlu = 7;   // rows 5 and 6 are merged over columns 1 to this
};

// Widths and alignments of the columns from 1 on.
void ColoaneLista(grid::ReportGrid& g, const std::vector<ColoanaLista>& coloane);

// The heading in rows 1 to 7 for the working month, bold, the column titles wrapped inside a
// thin frame. Without town hall data `mesaj` says so and the county and town hall lines stay
// bare.
void ScrieAntetLista(grid::ReportGrid& g, const DatePrimarie& primarie, const Mesaj& mesaj,
                     const std::vector<ColoanaLista>& coloane, const AntetLista& antet);

// Where a signature stands: its first column and the last one it is merged to (the same: no merge).
struct LocSemnatura {
    int prima;
    int ultima;
};

// Two rows added at the end: "Primar," and "Asistent social,", then their names.
void ScrieSemnaturi(grid::ReportGrid& g, const DatePrimarie& primarie, LocSemnatura primar, LocSemnatura asistent);

}  // namespace payments
