// Renders the main window on the database of a folder to a PNG, offscreen; the messages the
// window shows while it loads are printed and answered with OK.
#include "BenchApplication.h"
#include "core/routines/Functii.h"
#include "core/startup/Globals.h"
#include "mainwindow/frmMain.h"
#include "platform/db/Database.h"
#include "platform/ui/Prompts.h"

#include <QDir>
#include <QPixmap>
#include <cstdio>

int main(int argc, char** argv)
{
    bench::BenchApplication app(argc, argv);
    if (argc != 3) {
        std::fprintf(stderr, "usage: grab_mainwindow <database folder> <png>\n");
        return 2;
    }
    bench::PrintingResponder responder;
    ui::setResponder(&responder);
    QFont::insertSubstitution(QStringLiteral("MS Sans Serif"), QStringLiteral("Liberation Sans"));

    const QString folder = QDir(QString::fromLocal8Bit(argv[1])).absolutePath();
    bench::pointGlobalsAt(db::Database::open(folder + QStringLiteral("/Tarvolin.mdb")), folder);
    {
        mainwindow::frmMain window;
        window.setWindowState(Qt::WindowNoState);
        window.resize(1024, 700);
        window.show();
        QApplication::processEvents();
        const bool saved = window.grab().save(QString::fromLocal8Bit(argv[2]));
        std::printf("%s %s\n", saved ? "saved" : "could not save", argv[2]);
    }
    ui::setResponder(nullptr);
    core::resetGlobale();
    return 0;
}
