/*
 * Sets up the work-hours window on the shared report frame, with a save-dialog export and the
 * application ordering lists. It lays its own controls on the panel and sends the OK click to one
 * of two report builds, chosen by the check box.
 */
#include "payments/frmBorderou.h"

#include "payments/BorderouOre.h"
#include "platform/ui/Dialogs.h"
#include "platform/ui/Prompts.h"

#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

namespace payments {

namespace {
ReportWindow::Config configBorderou()
{
    ReportWindow::Config c;
    c.style = StilBorderou();
    c.orientation = grid::Orientation::Landscape;
    c.exportForm = ReportWindow::ExportForm::SaveDialog;
    c.stem = StemBorderou;
    c.ordering = OrdonariCereri();
    return c;
}
}  // namespace

frmBorderou::frmBorderou(db::Database& database, QWidget* parent)
    : ReportWindow(configBorderou(), parent), database_(database)
{
    setObjectName(QStringLiteral("frmBorderou"));
    setWindowTitle(QStringLiteral("Borderou ore de munca"));
    chkExtern = new QCheckBox(QStringLiteral("Extern"));
    chkExtern->setObjectName(QStringLiteral("chkExtern"));
    chkExtern->setChecked(true);
    auto* label = new QLabel(QStringLiteral("Activitati prestate:"));
    label->setObjectName(QStringLiteral("lblActivitati"));
    txtActivitati = new QLineEdit;
    txtActivitati->setObjectName(QStringLiteral("txtActivitati"));
    txtActivitati->setMinimumWidth(220);
    // The list's choice above its command, the activities' label above their box.
    addToPanel(chkExtern, 0, 0);
    addToPanel(label, 0, 1);
    addToPanel(txtActivitati, 1, 1);
    // The OK button sits in the second row under the check box, so the choice and its command
    // share column 0.
    connect(addButtonToPanel(QStringLiteral("OK"), QStringLiteral("cmdOK"), 1, 0), &QPushButton::clicked, this,
            &frmBorderou::cmdOK_Click);
    chkExtern->setFocus();  // the first field
    showEmptyReport();
}

void frmBorderou::cmdOK_Click()
{
    // The box is read at each click, so either list can be built any number of times while the
    // window is open.
    if (chkExtern->isChecked())
        RapAnexa10();
    else
        RapBorderouOre();
}

void frmBorderou::RapBorderouOre()
{
    build([&] { payments::RapBorderouOre(grid(), database_, ordonare(0), ordonare(1), mesaj()); });
}

void frmBorderou::RapAnexa10()
{
    // Only the external list uses the activities text, and it is read at the click along with the
    // ordering positions.
    build([&] { payments::RapAnexa10(grid(), database_, txtActivitati->text(), ordonare(0), ordonare(1), mesaj()); });
}

void ShowBorderou(QWidget* parent, db::Database& database)
{
    // The window lives on the stack and keeps a reference to the database, which must outlive the
    // dialog.
    frmBorderou window(database, parent);
    ui::execDialog(window);
}

}  // namespace payments
