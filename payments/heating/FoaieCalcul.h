// Opening a workbook in the desktop's spreadsheet program (LibreOffice Calc), started with an
// argument list, never through a shell, by the office launcher (tests put their own in its place).
#pragma once

#include <QString>

namespace payments::heating {

inline const QString ProgramCalcul = QStringLiteral("soffice");

// Opens `cale` in the spreadsheet program; false when the program could not be started.
bool deschideInCalcul(const QString& cale);

}  // namespace payments::heating
