// The amounts of the income pages: each income code of a page has the y of its amount, and the
// fill prints the application's amount of that code right-aligned in the six amount cells.
#pragma once

#include "platform/db/Currency.h"
#include "printforms/DrawTarget.h"
#include "printforms/FormContext.h"

#include <QString>
#include <span>

namespace printforms {

// Where the amount of an income code stands: y below the page origin.
struct RandSuma {
    int cod;
    double y;
};

// The text of an amount as the clerk's settings write it: the whole digits without grouping and,
// only when there is a fraction, the regional decimal separator and the fraction without
// trailing zeros; a leading minus; no currency sign.
QString TextSuma(db::Currency suma);

// Prints the amounts of the application's Venituri rows whose code has a row in `randuri`, in the
// order the table gives them: the last character at (left + 160, top + y), each earlier one 5 mm
// further left, in the target's current font. Rows of other codes, and a Null amount, print
// nothing.
void FillSumeVenituri(DrawTarget& target, const FormContext& context, double left, double top,
                      std::span<const RandSuma> randuri);

// The x of the last character of an amount, from the page's left origin.
inline constexpr double XSuma = 160;
inline constexpr double PasSuma = 5;

}  // namespace printforms
