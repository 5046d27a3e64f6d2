#include "payments/frmStatPlata.h"

#include "payments/StatPlata.h"
#include "platform/ui/Dialogs.h"
#include "platform/ui/Prompts.h"

#include <QPushButton>

namespace payments {

namespace {
ReportWindow::Config configStatPlata()
{
    ReportWindow::Config c;
    c.style = StilStatPlata();
    c.orientation = grid::Orientation::Landscape;
    c.exportForm = ReportWindow::ExportForm::FixedFileMessageAfter;
    c.fixedFile = FisierStatPlata();
    c.ordering = OrdonariCereri();
    return c;
}
}  // namespace

frmStatPlata::frmStatPlata(db::Database& database, QWidget* parent)
    : ReportWindow(configStatPlata(), parent), database_(database)
{
    setObjectName(QStringLiteral("frmStatPlata"));
    setWindowTitle(QStringLiteral("Stat de plata"));
    auto* ok = new QPushButton(QStringLiteral("OK"));
    ok->setObjectName(QStringLiteral("cmdExportTre101"));
    ok->setAutoDefault(false);
    auto* exit = new QPushButton(QStringLiteral("Iesire"));
    exit->setObjectName(QStringLiteral("cmdExit"));
    exit->setAutoDefault(false);
    connect(ok, &QPushButton::clicked, this, &frmStatPlata::RapStatPlata);
    connect(exit, &QPushButton::clicked, this, &QDialog::reject);
    addToPanel(ok);
    addToPanel(exit);
    LoadOrdonari();
    InitGrid();
    grid().setRedraw(true);
}

void frmStatPlata::RapStatPlata()
{
    build([&] { payments::RapStatPlata(grid(), database_, ordonare(0), ordonare(1), mesaj()); });
}

void ShowStatPlata(QWidget* parent, db::Database& database)
{
    frmStatPlata window(database, parent);
    ui::execDialog(window);
}

}  // namespace payments
