// The hub's wiring: which windows of the other folders the main window opens in this build.
#include "mainwindow/MainCommands.h"

#include "application/frmAddCerere.h"
#include "application/member/InstalareDialoguri.h"
#include "core/login/frmParola.h"
#include "core/maintenance/frmMentenanta.h"
#include "core/options/frmOptiuni.h"
#include "core/startup/Globals.h"
#include "core/workmonth/frmChLunaAn.h"
#include "documents/ComenziDocumente.h"
#include "documents/frmAddAnchete.h"
#include "documents/frmAddDispozitie.h"
#include "documents/frmAnexa2.h"
#include "mainwindow/registers/frmAbout.h"
#include "mainwindow/registers/frmBaremBun.h"
#include "mainwindow/registers/frmDatePrimarie.h"
#include "mainwindow/registers/frmSate.h"
#include "mainwindow/frmMain.h"
#include "payments/heating/frmGrid.h"
#include "platform/ui/Dialogs.h"
#include "printforms/frmPrint.h"
#include "payments/frmBorderou.h"
#include "payments/frmStatPlata.h"
#include "reports/frmRapoarte.h"
#include "payments/treasury/frmExportTrezo.h"
#include "health/frmSanatate.h"
#include "platform/ui/Prompts.h"

#include <QWidget>

namespace mainwindow {

// Fills each command this build wires; endProgram is left empty, and frmMain then supplies its own
// default for it.
MainCommands hubCommands()
{
    MainCommands commands;
    // The editor's member, incomes, dwelling and goods commands open their dialogs.
    application::InstaleazaDialoguriCerere();
    commands.showAddCerere = [](application::IAddCerereCaller& f) {
        // The editor needs the caller both as its interface and as the parent widget; dynamic_cast
        // gives a null parent when the caller is not a QWidget.
        application::AfiseazaAddCerere(f, dynamic_cast<QWidget*>(&f));
    };
    // Each dialog gets the program's database through core::BazaDate() when it is opened, not when
    // the command is built.
    commands.showDatePrimarie = [](QWidget* parent) { ShowDatePrimarie(parent, core::BazaDate()); };
    commands.showBarem = [](QWidget* parent) { ShowBaremBun(parent, core::BazaDate()); };
    commands.showSate = [](QWidget* parent) { ShowSate(parent, core::BazaDate()); };
    // The main window writes its working-month panel again itself once the dialog has closed.
    commands.showChLunaAn = [](QWidget* parent) { ShowChLunaAn(parent, core::BazaDate()); };
    commands.showParola = [](QWidget* parent) {
        // The password dialog lives on the stack for the modal run and is destroyed when the
        // lambda returns.
        core::frmParola dialog(parent);
        ui::execDialog(dialog);
    };
    commands.showMentenanta = [](QWidget* parent) { ShowMentenanta(parent, core::BazaDate()); };
    commands.showOptiuni = [](QWidget* parent) { ShowOptiuni(parent); };
    commands.showAbout = [](QWidget* parent) { ShowAbout(parent); };
    commands.showPrint = [](frmMain& f, int tip) {
        // The context is built anew for each print; its lambdas capture the main window by
        // reference, so they can be used only while that window exists.
        printforms::FormContext context;
        context.database = &core::BazaDate();
        // Read anew at every use, as the pages do.
        context.cerereId = [&f] {
            // cerereId is read from the record set opened by the last row command, Null when none
            // is open; cerereIdLista is the list's current selection, which can be another row.
            db::RecordSet* cereri = f.RecCereri();
            return cereri ? cereri->value(QStringLiteral("CerereID")) : QVariant();
        };
        context.cerereIdLista = [&f] {
            const std::optional<int> id = f.selectedCerereId();
            return id ? QVariant(*id) : QVariant();
        };
        printforms::ShowPrint(&f, tip, context);
    };
    commands.showBorderou = [](QWidget* parent) { payments::ShowBorderou(parent, core::BazaDate()); };
    commands.showStatPlata = [](QWidget* parent) { payments::ShowStatPlata(parent, core::BazaDate()); };
    // Plain functions of the documents folder are assigned directly, their signatures matching the
    // command types.
    commands.showAddDispozitie = documents::ShowAddDispozitie;
    commands.cmdFisa = documents::cmdFisa_Click;
    commands.cmdPrintDisp = documents::cmdPrintDisp_Click;
    commands.mnuRapStatistic = documents::mnuRapStatistic_Click;
    commands.mnuCerereGoala = documents::mnuCerereGoala_Click;
    commands.mnuAnchetaGoala = documents::mnuAnchetaGoala_Click;
    commands.showRapoarte = [](QWidget* parent) { reports::ShowRapoarte(parent, core::BazaDate()); };
    commands.showGridLemne = [](QWidget* parent, int tip) {
        payments::heating::ShowGridLemne(parent, core::BazaDate(), tip);
    };
    commands.showAddAnchete = documents::ShowAddAnchete;
    commands.mnuToateDisp = documents::ShowToateDisp;
    commands.showExportTrezo = [](QWidget* parent) {
        // The treasury export and the health report also receive the database path from the
        // globals.
        payments::ShowExportTrezo(parent, core::BazaDate(), core::globale().CaleBD);
    };
    commands.showSanatate = [](QWidget* parent) { health::ShowSanatate(parent, core::BazaDate(), core::globale().CaleBD); };
    return commands;
}

}  // namespace mainwindow
