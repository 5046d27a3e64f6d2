// Renders the main window on the database of a folder to a PNG, offscreen, at 1024 x 700 or the
// size given; the messages the window shows while it loads are printed and answered with OK.
#include "BenchApplication.h"
#include "core/routines/Functii.h"
#include "core/startup/Globals.h"
#include "mainwindow/frmMain.h"
#include "platform/db/Database.h"
#include "platform/ui/DesignFonts.h"
#include "platform/ui/Prompts.h"

#include <QDir>
#include <QPixmap>
#include <cstdio>
#include <cstdlib>

int main(int argc, char** argv)
{
    bench::BenchApplication app(argc, argv);
    if (argc != 3 && argc != 5) {
        std::fprintf(stderr, "usage: grab_mainwindow <database folder> <png> [<width> <height>]\n");
        return 2;
    }
    // The window's design size is 718 x 517, how it opens where no window manager maximises it.
    const QSize size = argc == 5 ? QSize(std::atoi(argv[3]), std::atoi(argv[4])) : QSize(1024, 700);
    bench::PrintingResponder responder;
    ui::setResponder(&responder);
    ui::installFontSubstitutions();

    const QString folder = QDir(QString::fromLocal8Bit(argv[1])).absolutePath();
    bench::pointGlobalsAt(db::Database::open(folder + QStringLiteral("/Tarvolin.mdb")), folder);
    {
        mainwindow::frmMain window;
        window.setWindowState(Qt::WindowNoState);
        window.resize(size);
        window.show();
        QApplication::processEvents();
        const bool saved = window.grab().save(QString::fromLocal8Bit(argv[2]));
        std::printf("%s %s\n", saved ? "saved" : "could not save", argv[2]);
    }
    ui::setResponder(nullptr);
    core::resetGlobale();
    return 0;
}
