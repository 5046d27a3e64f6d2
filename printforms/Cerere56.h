// Shared by the income pages: the column of amount cells of an income row.
#pragma once

#include "printforms/DrawTarget.h"

namespace printforms {

// Six vertical lines 5 mm apart from x, between y1 and y2 (page coordinates), in the target's
// current width; the sixth cell is closed by the caller's box. thin and thick are not used.
void DrawCaseteSuma(DrawTarget& target, double x, double y1, double y2, int thin, int thick);

}  // namespace printforms
