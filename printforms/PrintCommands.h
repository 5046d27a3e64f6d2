// The print commands of the preview window without the window: which pages each command prints,
// in which order and how many times, and the run of a print document over them.
#pragma once

#include "printforms/FormContext.h"
#include "printforms/PageTable.h"
#include "printforms/PrintJob.h"

#include <QString>
#include <vector>

namespace printforms {

enum class ComandaTiparire {
    Pagina,  // the page shown, with copies
    Impare,  // pages 1, 3, 5, ...
    Pare,    // pages 2, 4, 6, ...
    Toate,   // every page
};

// The page indexes (0-based) of the sheets the command prints, in order: each copy is the whole
// set in page order before the next copy begins. `paginaCurenta` is the index of the page button
// pressed (the one-page command prints it; -1 means none and prints page 1). The copies come
// from the text of "Nr copii": the number it begins with (0 when it begins with none). The
// one-page command rounds it (halves to the even neighbour) and refuses a number that does not
// fit in one byte with error 6, Overflow; the others count whole copies while the copy number
// does not exceed it.
std::vector<int> SecventaPagini(ComandaTiparire comanda, int tip, int paginaCurenta, const QString& copii);

// Draws the pages on the document, each on its own sheet, and ends the document. A failure
// abandons the document (nothing half printed stays open) and passes on to the caller.
void TiparestePagini(PrintJob& job, const PageTable& pagini, int tip, const std::vector<int>& indexuri,
                     const FormContext& context);

}  // namespace printforms
