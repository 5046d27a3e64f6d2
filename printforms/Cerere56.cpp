/*
 * Draws the six vertical dividers, 5 mm apart, of an income row's amount cells.
 */
#include "printforms/Cerere56.h"

namespace printforms {

void DrawCaseteSuma(DrawTarget& target, double x, double y1, double y2, int /*thin*/, int /*thick*/)
{
    for (int i = 0; i <= 5; ++i)
        target.Line(x + 5 * i, y1, x + 5 * i, y2);
}

}  // namespace printforms
