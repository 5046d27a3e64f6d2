// The workbook of the wood-heating situation or payroll: its own layout (8 columns for the
// situation, 10 for the payroll), the heading, one row per application, a TOTAL row whose sums
// are formulas carrying their results, and the mayor's signature block. Written as .xlsx.
#pragma once

#include "payments/heating/SituatieLemne.h"

#include <QString>
#include <stdexcept>

namespace payments::heating {

class RegistruError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// Fixed rows of the sheet (counted from 1).
inline constexpr int RandTitluriRegistru = 12;
inline constexpr int PrimulRandDateRegistru = 13;

// Writes the workbook of report kind `raport` (1 situation, 11 payroll) to `cale`, replacing
// a file of that name. Numbers are written with a decimal point whatever the locale. Throws
// RegistruError when the file cannot be written.
void scrieRegistruLemne(const QString& cale, int raport, const SituatieLemne& situatie);

}  // namespace payments::heating
