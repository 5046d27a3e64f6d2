// The windows of other folders that the main window opens. The hub fills what has been built
// (hubCommands); a command left empty keeps its button or menu item shown but disabled. Tests
// put their own stand-ins here.
#pragma once

#include <functional>

class QWidget;

namespace application { class IAddCerereCaller; }
namespace db { class RecordSet; }
namespace documents { struct SelectieLista; class IAnexa2Caller; }

namespace mainwindow {

class frmMain;

struct MainCommands {
    // The application editor, modal; it reads and answers through the caller.
    std::function<void(application::IAddCerereCaller& caller)> showAddCerere;

    // Registers and settings dialogs, modal over `parent`.
    using Dialog = std::function<void(QWidget* parent)>;
    Dialog showDatePrimarie;
    Dialog showBarem;
    Dialog showSate;
    Dialog showChLunaAn;
    Dialog showParola;
    Dialog showMentenanta;
    Dialog showOptiuni;
    Dialog showAbout;
    // Report windows of the menu "Rapoarte".
    Dialog showBorderou;
    Dialog showStatPlata;
    Dialog showRapoarte;

    // The print-preview window of the printed forms, modal over the main window: `tip` 1 the
    // application form, 2 the social inquiry. The pages read the application from `f`.
    std::function<void(frmMain& f, int tip)> showPrint;
    // The decision editor, modal over `parent`, on the application that `recCereri` stands on.
    std::function<void(QWidget* parent, db::RecordSet& recCereri)> showAddDispozitie;
    // The document commands; they read the list and the sheet's date from `selectie`.
    using DocumentCommand = std::function<void(const documents::SelectieLista& selectie)>;
    DocumentCommand cmdFisa;
    DocumentCommand cmdPrintDisp;
    DocumentCommand mnuRapStatistic;
    std::function<void()> mnuCerereGoala;
    std::function<void()> mnuAnchetaGoala;
    // The inquiry editor (behind the hidden button), as the decision editor.
    std::function<void(QWidget* parent, db::RecordSet& recCereri)> showAddAnchete;
    // "Generare dispozitii ...": the decision-print choice, answering in `f`, then the batch.
    std::function<void(QWidget* parent, documents::IAnexa2Caller& f)> mnuToateDisp;

    // The wood-heating window, modal over `parent`, in mode `tip` (3 situation, 5 payroll).
    std::function<void(QWidget* parent, int tip)> showGridLemne;
    Dialog showExportTrezo;  // "Export Trezorerie ..."
    Dialog showSanatate;     // "Rap sanatate ..." (the item stays hidden)

    // Ends the program at once (the exit commands after a Yes).
    std::function<void()> endProgram;
};

// Everything this build can open.
MainCommands hubCommands();

}  // namespace mainwindow
