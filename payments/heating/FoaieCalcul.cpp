/*
 * Starts the spreadsheet program with --calc and the workbook path as separate arguments.
 */
#include "payments/heating/FoaieCalcul.h"

#include "platform/office/OfficeLauncher.h"

namespace payments::heating {

bool deschideInCalcul(const QString& cale)
{
    return office::lanseaza(ProgramCalcul, {QStringLiteral("--calc"), cale});
}

}  // namespace payments::heating
