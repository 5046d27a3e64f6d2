// The program entry: the application object, the numeric locale, the font substitutions, the
// keyboard layer of every window, the prompt service's dialogs, the library's messages through
// it, then the start-up.
#include "core/startup/Globals.h"
#include "core/startup/Main.h"
#include "mainwindow/frmMain.h"
#include "platform/com/CreateObject.h"
#include "platform/ui/DesignFonts.h"
#include "platform/ui/Dialogs.h"
#include "platform/ui/KeyboardBehaviour.h"
#include "platform/ui/Prompts.h"
#include "platform/ui/RomanianTexts.h"

#include <QApplication>
#include <QMainWindow>
#include <clocale>
#include <memory>

namespace {

void mesajBiblioteca(const QString& text, const QString& titlu)
{
    ui::message(text, ui::Buttons::Ok, titlu.isEmpty() ? QStringLiteral("Kelbrix") : titlu);
}

// The main window, made once the start-up has opened the database.
std::unique_ptr<QWidget> fereastraPrincipala()
{
    return std::make_unique<mainwindow::frmMain>();
}

}  // namespace

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    // Qt took the numeric locale from the environment; the export libraries must always write
    // a decimal point.
    std::setlocale(LC_NUMERIC, "C");
    ui::installFontSubstitutions();
    // Alt keys no command takes, Enter on a button and pastes into one-line boxes, for every window.
    ui::KeyboardBehaviour::install();
    // The standard buttons of the message boxes and common dialogs read in Romanian.
    ui::installRomanianTexts(app);
    ui::installDialogPrompts();
    com::setMessageSink(&mesajBiblioteca);

    std::unique_ptr<QWidget> fereastra = core::Main(&fereastraPrincipala);
    if (!fereastra) {
        core::resetGlobale();
        return 0;
    }
    const int rc = app.exec();
    // The window and the database go while the application object still exists; a database
    // left to the process-wide globals would be closed after it, which crashes the exit.
    fereastra.reset();
    core::resetGlobale();
    return rc;
}
