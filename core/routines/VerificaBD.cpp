#include "VerificaBD.h"

#include "core/startup/Globals.h"
#include "platform/com/CreateObject.h"
#include "platform/ui/ErrorReport.h"
#include "platform/ui/Prompts.h"

namespace core {

namespace {

// Kept for the life of the process once created: the object holds no state between calls.
com::Ptr<kelbrix::_clsFile>& obiectFisier()
{
    static com::Ptr<kelbrix::_clsFile> fisier;
    if (!fisier)
        fisier = com::createFile();
    return fisier;
}

}  // namespace

void PregatesteVerificaBD()
{
    try {
        obiectFisier();
    } catch (const com::ComError&) {
        // VerificaBD reports it when a command needs the object.
    }
}

bool VerificaBD()
{
    kelbrix::FILE_EXIST cod = kelbrix::OtherError;
    try {
        cod = obiectFisier()->FileExist(caleFisierBD());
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
