/*
 * Starts a page by telling the preview from the printer; the empty page only does this.
 */
#include "printforms/PageConventions.h"

namespace printforms {

LineWidths IncepePagina(DrawTarget& target)
{
    // Only the preview is cleared, and it also gets thinner lines.
    if (target.isPreview()) {
        target.Cls();
        return {1, 2};
    }
    return {3, 7};
}

void PaginaGoala(DrawTarget& target, const FormContext& /*context*/)
{
    IncepePagina(target);
}

}  // namespace printforms
