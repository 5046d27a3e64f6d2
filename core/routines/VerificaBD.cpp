#include "VerificaBD.h"

#include "core/startup/Globals.h"
#include "platform/com/CreateObject.h"
#include "platform/ui/ErrorReport.h"
#include "platform/ui/Prompts.h"

namespace core {

bool VerificaBD()
{
    kelbrix::FILE_EXIST cod = kelbrix::OtherError;
    try {
        auto fisier = com::createFile();
        cod = fisier->FileExist(caleFisierBD());
    } catch (const com::ComError& e) {
        ui::reportError(e);
        return false;
    }
    switch (cod) {
    case kelbrix::FileExists:
        return true;
    case kelbrix::FileNotExist:
        ui::message(QStringLiteral("Baza de date nu a fost gasita. Probabil nu functioneaza reteaua. Verificati!"));
        return false;
    case kelbrix::PathNotExist:
        ui::message(QStringLiteral("Locatia bazei de date nu e corecta. Probabil nu functioneaza reteaua. Verificati!"));
        return false;
    default:  // the library has shown its own message
        return false;
    }
}

}  // namespace core
