#include "Main.h"

#include "Globals.h"
#include "core/general/frmGeneral.h"
#include "core/login/frmLogin.h"
#include "core/routines/Functii.h"
#include "core/routines/SumaPreaMare.h"
#include "core/schema/Upgrade.h"
#include "core/settings/Setari.h"
#include "platform/com/CreateObject.h"
#include "platform/db/DbError.h"
#include "platform/ui/Dialogs.h"
#include "platform/ui/Prompts.h"

namespace core {
namespace {

// An error that no routine of the start-up handles: its number and description, then the end.
void arataEroare(long numar, const QString& descriere)
{
    ui::message(QString::number(numar) + u' ' + descriere);
}

// Steps 2 to 4: the database folder and the check that the database file is there.
bool gasesteBazaDate(kelbrix::_clsFile& fisier)
{
    Globale& g = globale();
    g.CaleBD = fisier.ReadKeyINI(fisierSetari(), QStringLiteral("Generale"), QStringLiteral("CaleBD"));
    if (g.CaleBD.isEmpty()) {
        g.CaleBD = folderProgram();
        fisier.WriteKeyINI(fisierSetari(), QStringLiteral("Generale"), QStringLiteral("CaleBD"), g.CaleBD);
    }

    switch (fisier.FileExist(caleFisierBD())) {
    case kelbrix::FileExists:
        return true;
    case kelbrix::FileNotExist: {
        const QString intrebare = QStringLiteral("Baza de date ") + g.NumeBD + QStringLiteral(" nu a fost gasita in locatia ")
                                  + g.CaleBD + u'\n' + QStringLiteral("Doriti sa selectati o noua locatie?");
        if (ui::message(intrebare, ui::Buttons::YesNo, QStringLiteral("?")) == ui::Answer::Yes) {
            frmGeneral dialog(2);
            ui::execDialog(dialog);
        }
        return false;  // the new folder takes effect at the next start
    }
    case kelbrix::PathNotExist:
        ui::message(QStringLiteral("Reteaua nu functioneaza sau locatia catre baza de date nu e corecta. Verificati!"));
        return false;
    default:  // the library has shown its own message
        return false;
    }
}

std::unique_ptr<QWidget> porneste(const FabricaFereastraPrincipala& fereastraPrincipala,
                                  const ActualizareSchema& actualizare)
{
    Globale& g = globale();
    g.NumeBD = QStringLiteral("Tarvolin.mdb");

    // The library object of the start-up, released when the start-up ends.
    com::Ptr<kelbrix::_clsFile> fisier = com::createFile();
    if (!gasesteBazaDate(*fisier))
        return nullptr;

    g.BazaDate = db::Database::open(caleFisierBD());
    LoadSetari(*fisier);
    if (actualizare)
        actualizare(*g.BazaDate, g.CaleBD);
    else
        schema::ActualizareBD(*g.BazaDate, g.CaleBD);

    if (!setari().pass.isEmpty()) {
        frmLogin login;
        ui::execDialog(login);
        if (!login.OK)
            return nullptr;
    }

    InitLuni();
    std::unique_ptr<QWidget> fereastra = fereastraPrincipala();
    fereastra->show();
    return fereastra;
}

}  // namespace

std::unique_ptr<QWidget> Main(const FabricaFereastraPrincipala& fereastraPrincipala, const ActualizareSchema& actualizare)
{
    try {
        return porneste(fereastraPrincipala, actualizare);
    } catch (const com::ComError& e) {
        arataEroare(e.number(), e.description());
    } catch (const db::DbException& e) {
        arataEroare(e.number(), e.error().description);
    } catch (const SumaPreaMare&) {
        // An amount past the range (an old income total the upgrade adds up) is told as the
        // program tells it anywhere.
        ui::message(mesajSumaPreaMare());
    } catch (const std::exception& e) {
        arataEroare(5, QString::fromLocal8Bit(e.what()));  // 5: the platform's "invalid call"
    }
    return nullptr;
}

}  // namespace core
