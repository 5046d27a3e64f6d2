/*
 * The treasury export window: a ReportWindow with the Trezo grid style, the code and date boxes
 * above the panel, and the export buttons on it. Each button reads the boxes into CampuriExport,
 * passes them to the ExportTrezo model created at load, and lays the returned annex onto the grid
 * through build. An export that writes its file is followed at once by its Anexa nr. 2 and the
 * final message. Load DBF rebuilds the 101 annex from the file on disk, and Anexa 3 uses the
 * totals of the annexes built so far.
 */
#include "payments/treasury/frmExportTrezo.h"

#include "core/routines/TrimiteTaste.h"
#include "payments/treasury/AnexeGrid.h"
#include "platform/ui/DialogButtons.h"
#include "platform/ui/Dialogs.h"
#include "platform/ui/FieldBehaviour.h"
#include "platform/ui/NullableDateEdit.h"
#include "platform/ui/Prompts.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

namespace payments {
namespace {

QLineEdit* caseta(QWidget* parent, const char* nume)
{
    auto* t = new QLineEdit(parent);
    t->setObjectName(QString::fromLatin1(nume));
    return t;
}

ReportWindow::Config configTrezo()
{
    ReportWindow::Config c;
    c.style = StilGridTrezo();
    c.orientation = OrientareTrezo;
    c.exportForm = ReportWindow::ExportForm::FixedFileMessageBefore;
    // The grid's export goes to the fixed workbook named Trezo.xlsx.
    c.fixedFile = FisierExportFix(QStringLiteral("Trezo.xlsx"));
    return c;
}

}  // namespace

frmExportTrezo::frmExportTrezo(db::Database& bazaDate, const QString& caleBD, QWidget* parent)
    : ReportWindow(configTrezo(), parent)
{
    setObjectName(QStringLiteral("frmExportTrezo"));
    setWindowTitle(QStringLiteral("Export Trezorerie"));

    txtCodJudet_ = caseta(this, "txtCodJudet");
    txtCodFiscal_ = caseta(this, "txtCodFiscal");
    dtpData_ = new ui::NullableDateEdit(this);
    dtpData_->setObjectName(QStringLiteral("dtpData"));
    dtpData_->setDateRequired(true);  // the payment date of every exported row
    // Only the two code boxes are filtered, so Enter moves on from them while the other fields
    // keep their own Enter handling.
    for (QLineEdit* t : {txtCodJudet_, txtCodFiscal_})
        t->installEventFilter(this);

    // Above the panel: the two codes, the payment date, "Iesire".
    auto* sus = new QGridLayout;
    sus->setContentsMargins(9, 9, 9, 0);
    sus->addWidget(new QLabel(QStringLiteral("Cod Judet:"), this), 0, 0);
    sus->addWidget(txtCodJudet_, 0, 1);
    sus->addWidget(new QLabel(QStringLiteral("Cod Fiscal Primarie:"), this), 1, 0);
    sus->addWidget(txtCodFiscal_, 1, 1);
    sus->addWidget(new QLabel(QStringLiteral("Data platii:"), this), 0, 2, Qt::AlignRight);
    sus->addWidget(dtpData_, 0, 3);
    sus->setColumnStretch(4, 1);
    QPushButton* cmdExit = ui::makeButton(this, "cmdExit", QStringLiteral("Iesire"));
    sus->addWidget(cmdExit, 0, 5);
    addAbovePanel(sus);

    // On the panel after the grid commands: the two exports and Anexa 3, with the load under
    // situation 101 and the months under situation 102.
    QPushButton* cmdLoad = ui::makeButton(this, "cmdLoad", QStringLiteral("&Load DBF ..."));
    QPushButton* cmd101 = ui::makeButton(this, "cmdExportTre101", QStringLiteral("Export Trezorerie Raport 101"));
    QPushButton* cmd102 = ui::makeButton(this, "cmdExportTre102", QStringLiteral("Export Trezorerie Raport 102"));
    auto* luni = new QWidget(this);
    auto* randLuni = new QHBoxLayout(luni);
    randLuni->setContentsMargins(0, 0, 0, 0);
    randLuni->addWidget(new QLabel(QStringLiteral("Nr Luni"), luni));
    txtNrLuni_ = caseta(luni, "txtNrLuni");
    // The months box opens at 5, which gives each 102 row 5 × 58 = 290.
    txtNrLuni_->setText(QStringLiteral("5"));
    txtNrLuni_->setMaximumWidth(50);
    randLuni->addWidget(txtNrLuni_);
    randLuni->addStretch();
    QPushButton* cmdExpRap2 = ui::makeButton(this, "cmdExpRap2", QStringLiteral("Export Anexa 3"));
    addToPanel(cmd101, 0, 0);
    addToPanel(cmd102, 0, 1);
    addToPanel(cmdExpRap2, 0, 2);
    addToPanel(cmdLoad, 1, 0);
    addToPanel(luni, 1, 1);

    connect(cmdExit, &QPushButton::clicked, this, &QDialog::accept);
    connect(cmd101, &QPushButton::clicked, this, &frmExportTrezo::cmdExportTre101_Click);
    connect(cmd102, &QPushButton::clicked, this, &frmExportTrezo::cmdExportTre102_Click);
    connect(cmdLoad, &QPushButton::clicked, this, &frmExportTrezo::cmdLoad_Click);
    connect(cmdExpRap2, &QPushButton::clicked, this, &frmExportTrezo::cmdExpRap2_Click);

    // Tab follows the screen: the fields first (the two codes one under the other, the payment
    // date at their right, the months on the panel, then the grid), then the buttons row by row,
    // "Iesire" at the top before the panel's; the window opens on the county code.
    ui::setFocusOrder({txtCodJudet_, txtCodFiscal_, dtpData_, txtNrLuni_, gridView(), cmdExit, gridCommand("cmdPrint"),
                       gridCommand("cmdPreview"), cmd101, cmd102, cmdExpRap2, gridCommand("cmdPrintPage"), gridCommand("cmdExport"),
                       cmdLoad});
    txtCodJudet_->setFocus();

    // The load.
    model_ = std::make_unique<ExportTrezo>(bazaDate, caleBD);
    // The payment date opens at today. The model above has already looked for the root folder;
    // RadacinaCale reports a missing one itself.
    dtpData_->setDate(QDate::currentDate());
}

frmExportTrezo::~frmExportTrezo() = default;

bool frmExportTrezo::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::KeyPress) {
        const int key = static_cast<QKeyEvent*>(event)->key();
        // Enter in a code box is swallowed and replaced by a Tab sent through TrimiteTaste, so the
        // focus moves to the next field in the tab order.
        if (key == Qt::Key_Return || key == Qt::Key_Enter) {
            core::TrimiteTaste(QStringLiteral("{tab}"), false);
            return true;
        }
    }
    return ReportWindow::eventFilter(watched, event);
}

CampuriExport frmExportTrezo::campuri() const
{
    // The boxes are read fresh on each call, so the annex built after an export takes them as they
    // are at that moment.
    return CampuriExport{txtCodJudet_->text(), txtCodFiscal_->text(), dtpData_->date(), txtNrLuni_->text()};
}

void frmExportTrezo::exporta(Situatie s)
{
    // A typed date not yet taken is committed first; when that fails, the click stops with nothing
    // exported.
    if (!ui::takeTypedDates({dtpData_}))
        return;
    // The three box refusals put the focus in the box to correct; Oprit has already shown its
    // message.
    switch (model_->Exporta(s, campuri())) {
    case RezultatExport::LipsaCodJudet: txtCodJudet_->setFocus(); return;
    case RezultatExport::LipsaCodFiscal: txtCodFiscal_->setFocus(); return;
    case RezultatExport::NrLuniGresit: txtNrLuni_->setFocus(); return;
    case RezultatExport::Oprit: return;
    case RezultatExport::Exportat: break;
    }
    // Only a written file reaches this point. Its annex is read back from disk, which also stores
    // the situation's totals for Anexa 3.
    build([&] { AsazaAnexa2(grid(), model_->RapAnexa2Trez(s, campuri())); });
    ui::message(model_->MesajFinal(s), ui::Buttons::Ok, {}, ui::Icon::None, this);
}

void frmExportTrezo::cmdExportTre101_Click()
{
    exporta(Situatie::Ajutor101);
}

void frmExportTrezo::cmdExportTre102_Click()
{
    exporta(Situatie::Incalzire102);
}

void frmExportTrezo::cmdLoad_Click()
{
    if (!ui::takeTypedDates({dtpData_}))
        return;
    // Rebuilds Anexa nr. 2 of situation 101 from the Trez_101.dbf already in the root folder,
    // without exporting.
    build([&] { AsazaAnexa2(grid(), model_->RapAnexa2Trez(Situatie::Ajutor101, campuri())); });
}

void frmExportTrezo::cmdExpRap2_Click()
{
    if (!ui::takeTypedDates({dtpData_}))
        return;
    // Anexa 3 lists only the situations whose annex was built in this window since it opened.
    build([&] { AsazaAnexa3(grid(), model_->RapAnexa3Trez(campuri())); });
}

void ShowExportTrezo(QWidget* parent, db::Database& bazaDate, const QString& caleBD)
{
    // The window lives on the stack for one modal run, so all stored totals go with it when it
    // closes.
    frmExportTrezo f(bazaDate, caleBD, parent);
    ui::execDialog(f);
}

}  // namespace payments
