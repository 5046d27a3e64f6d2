// The hub's wiring: which windows of the other folders the main window opens in this build.
#include "mainwindow/MainCommands.h"

#include "application/frmAddCerere.h"
#include "application/member/InstalareDialoguri.h"
#include "core/login/frmParola.h"
#include "platform/ui/Prompts.h"

#include <QWidget>

namespace mainwindow {

MainCommands hubCommands()
{
    MainCommands commands;
    application::InstaleazaDialoguriCerere();
    commands.showAddCerere = [](application::IAddCerereCaller& f) {
        application::AfiseazaAddCerere(f, dynamic_cast<QWidget*>(&f));
    };
    commands.showParola = [](QWidget* parent) {
        core::frmParola dialog(parent);
        ui::execDialog(dialog);
    };
    return commands;
}

}  // namespace mainwindow
