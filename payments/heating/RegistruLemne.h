// The workbook of the wood-heating situation or payroll: its own layout (8 columns for the
// situation, 10 for the payroll), the heading, one row per application, a TOTAL row whose sums
// are formulas carrying their results, and the mayor's signature block. Written as .xlsx.
#pragma once

#include "payments/heating/SituatieLemne.h"
#include "platform/files/WorkbookFile.h"

#include <QString>

namespace payments::heating {

// Its description names the file, the reason (or the cell refused) and whether an old file stayed.
using RegistruError = files::WorkbookError;

// Fixed rows of the sheet (counted from 1).
inline constexpr int RandTitluriRegistru = 12;
inline constexpr int PrimulRandDateRegistru = 13;

// Writes the workbook of report kind `raport` (1 situation, 11 payroll) to `cale`, replacing
// a file of that name once the new one is complete. Numbers are written with a decimal point
// whatever the locale. Throws RegistruError when the file cannot be written; a file there
// before is then kept byte for byte, whatever was thrown.
void scrieRegistruLemne(const QString& cale, int raport, const SituatieLemne& situatie);

}  // namespace payments::heating
