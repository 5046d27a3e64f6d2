// The hub's wiring: which windows of the other folders the main window opens in this build.
#include "mainwindow/MainCommands.h"

#include "application/frmAddCerere.h"
#include "core/login/frmParola.h"
#include "platform/ui/Prompts.h"

#include <QWidget>

namespace mainwindow {

MainCommands hubCommands()
{
    MainCommands commands;
    commands.showAddCerere = [](application::IAddCerereCaller& f) {
        application::frmAddCerere editor(f, dynamic_cast<QWidget*>(&f));
        ui::execDialog(editor);
    };
    commands.showParola = [](QWidget* parent) {
        core::frmParola dialog(parent);
        ui::execDialog(dialog);
    };
    return commands;
}

}  // namespace mainwindow
