/*
 * Sets up the payroll window on the shared report frame, with a fixed-file export that names the
 * path after saving. It adds an OK button that builds the list and an Iesire button that closes
 * the dialog.
 */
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
    connect(addButtonToPanel(QStringLiteral("OK"), QStringLiteral("cmdExportTre101"), 0, 0), &QPushButton::clicked, this,
            &frmStatPlata::RapStatPlata);
    connect(addButtonToPanel(QStringLiteral("Iesire"), QStringLiteral("cmdExit"), 1, 0), &QPushButton::clicked, this,
            &QDialog::reject);
    showEmptyReport();
}

void frmStatPlata::RapStatPlata()
{
    // The lambda runs inside build, which shows any failure and keeps the grid; the ordering
    // positions are read at the click.
    build([&] { payments::RapStatPlata(grid(), database_, ordonare(0), ordonare(1), mesaj()); });
}

void ShowStatPlata(QWidget* parent, db::Database& database)
{
    frmStatPlata window(database, parent);
    ui::execDialog(window);
}

}  // namespace payments
