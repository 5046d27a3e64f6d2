// Opening a workbook in the desktop's spreadsheet program (LibreOffice Calc), started with an
// argument list, never through a shell. Tests put their own launcher in its place.
#pragma once

#include <QString>
#include <QStringList>
#include <functional>

namespace payments::heating {

// Starts `program` with `arguments` without waiting for it; false when it cannot be started.
using Lansator = std::function<bool(const QString& program, const QStringList& arguments)>;

// Installs a launcher (tests); an empty one restores the real start. Returns the previous one.
Lansator setLansator(Lansator lansator);

inline const QString ProgramCalcul = QStringLiteral("soffice");

// Opens `cale` in the spreadsheet program; false when the program could not be started.
bool deschideInCalcul(const QString& cale);

}  // namespace payments::heating
