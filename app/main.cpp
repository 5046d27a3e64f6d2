// The program entry: the application object, the numeric locale, the font substitutions, the
// library's messages through the prompt service, then the start-up.
#include "core/startup/Main.h"
#include "platform/com/CreateObject.h"
#include "platform/ui/Prompts.h"

#include <QApplication>
#include <QFont>
#include <QMainWindow>
#include <clocale>
#include <memory>

namespace {

void mesajBiblioteca(const QString& text, const QString& titlu)
{
    ui::message(text, ui::Buttons::Ok, titlu.isEmpty() ? QStringLiteral("Kelbrix") : titlu);
}

// Stands in for the main window until the real one is plugged in here.
std::unique_ptr<QWidget> fereastraPrincipala()
{
    auto w = std::make_unique<QMainWindow>();
    w->setObjectName(QStringLiteral("frmMain"));
    w->setWindowTitle(QStringLiteral("Tarvolin"));
    return w;
}

}  // namespace

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    // Qt took the numeric locale from the environment; the export libraries must always write
    // a decimal point.
    std::setlocale(LC_NUMERIC, "C");
    QFont::insertSubstitution(QStringLiteral("MS Sans Serif"), QStringLiteral("Liberation Sans"));
    QFont::insertSubstitution(QStringLiteral("Monotype Corsiva"), QStringLiteral("Z003"));
    com::setMessageSink(&mesajBiblioteca);

    std::unique_ptr<QWidget> fereastra = core::Main(&fereastraPrincipala);
    if (!fereastra)
        return 0;
    return app.exec();
}
