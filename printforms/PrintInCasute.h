// Prints a text one character per box: each character with its top-left corner at its own point
// on the line y, in the target's current font. Nothing is cut or wrapped.
#pragma once

#include "printforms/DrawTarget.h"

namespace printforms {

// Left-aligned: character i at x + i * step. Right-aligned: the last character at x and each
// earlier one a step further left. Step 0 prints every character at x (a one-character text is a
// mark). An empty text prints nothing and leaves the print position as it was.
void PrintInCasute(DrawTarget& target, const QString& text, double x, double y, double step, bool rightAlign);

// A mark: the one character at (x, y).
inline void Marcheaza(DrawTarget& target, const QString& mark, double x, double y)
{
    PrintInCasute(target, mark, x, y, 0, false);
}

}  // namespace printforms
