/*
 * Builds the four dialog openers and hands them to setDialoguriCerere. Each opener builds its
 * dialog on the editor's application, with the editor as parent, and runs it through
 * ui::execDialog.
 */
#include "InstalareDialoguri.h"

#include "application/dwelling/frmAddLocuinta.h"
#include "application/frmAddCerere.h"
#include "application/goods/frmBife.h"
#include "application/incomes/frmAddVenituri.h"
#include "application/member/frmAddMembru.h"
#include "platform/ui/Dialogs.h"
#include "platform/ui/Prompts.h"

namespace application {

void InstaleazaDialoguriCerere()
{
    DialoguriCerere d;
    d.membru = [](frmAddCerere& editor) {
        frmAddMembru dialog(gazdaMembru(editor), &editor);
        ui::execDialog(dialog);
    };
    d.venituri = [](frmAddCerere& editor) {
        // The editor's Adaug becomes the incomes dialog's mode, so the dialog lists categories
        // only for 1 or 2.
        frmAddVenituri dialog(editor.Adaug, editor.cerere(), &editor);
        ui::execDialog(dialog);
    };
    d.locuinta = [](frmAddCerere& editor) {
        frmAddLocuinta dialog(editor.cerere(), &editor);
        dialog.f = &editor;
        ui::execDialog(dialog);
    };
    d.bife = [](frmAddCerere& editor) {
        // The goods dialog gets only the application's SirBife, not the whole application.
        frmBife dialog(editor.cerere().SirBife, &editor);
        ui::execDialog(dialog);
    };
    setDialoguriCerere(std::move(d));
}

}  // namespace application
