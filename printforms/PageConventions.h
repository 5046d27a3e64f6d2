// What every page function does alike: the page origin, and telling the preview from the printer
// at the start of a page (the preview is cleared; the two line widths differ).
#pragma once

#include "printforms/DrawTarget.h"
#include "printforms/FormContext.h"

namespace printforms {

// A page function: draws and fills one whole page on the target. It never starts a new sheet
// nor ends the document; the preview window does.
using PageProc = void (*)(DrawTarget& target, const FormContext& context);

// Line widths in pixels of the target.
struct LineWidths {
    int thin = 1;
    int thick = 2;
};

// The origin of every page, in millimetres from the top-left corner.
struct PageOrigin {
    double MargSus = 10;
    double MargStanga = 25;
};

// Clears a preview target; gives thin 1 / thick 2 on the preview, 3 / 7 on a printer. It sets
// no width on the target.
LineWidths IncepePagina(DrawTarget& target);

// A page that is not built yet: a cleared preview, an empty sheet on the printer.
void PaginaGoala(DrawTarget& target, const FormContext& context);

}  // namespace printforms
