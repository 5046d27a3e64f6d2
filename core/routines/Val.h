// The reading of "the number at the start of a text": leading blanks are skipped, then an
// optional sign, digits and an optional decimal part with a point; anything after that is
// ignored. Empty text and text that does not start with a number read as 0.
#pragma once

#include <QString>
#include <cstdint>

namespace core {

// The leading number as a double (for comparisons such as the day and month of a CNP).
double Val(const QString& text);

// The leading number rounded to a whole number, halves to the even neighbour ("2.5" gives 2,
// "3.5" gives 4). Worked out on the decimal digits, so no binary rounding can tip a half.
int64_t ValIntreg(const QString& text);

}  // namespace core
