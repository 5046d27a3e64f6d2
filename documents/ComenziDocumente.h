// The document commands of the main window: the calculation sheet, the decision document, the
// statistical report and the two blank forms. Each checks what it needs, fills its template,
// writes the document beside the program and opens it; every failure ends with a message.
// Database errors that a command does not trap itself reach the caller as db::DbException.
#pragma once

#include "documents/SelectieLista.h"

namespace documents {

// "Fisa de calcul".
void cmdFisa_Click(const SelectieLista& selectie);
// "Tiparire Dispozitie".
void cmdPrintDisp_Click(const SelectieLista& selectie);
// "Raport statistic ...", for the working month and year.
void mnuRapStatistic_Click(const SelectieLista& selectie);
// "Listare Cerere goala ..." and "Listare Ancheta goala ...": the blank forms as they are.
void mnuCerereGoala_Click();
void mnuAnchetaGoala_Click();

}  // namespace documents
