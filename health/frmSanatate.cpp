/*
 * Builds the health-report window on top of the shared report window and routes its buttons to
 * exporting and loading. The constructor places six buttons and the tax-code field, creates the
 * ExportSanatate model, loads the ordering lists and fills the tax code from the town hall's
 * stored data. exporta gives the model a callback that lays out the chosen annex on the grid.
 * incarca asks for a saved file and lays it out through build. ShowSanatate resolves the root
 * folder first, because the constructor needs it.
 */
#include "health/frmSanatate.h"

#include "core/routines/Functii.h"
#include "health/GridAnexe.h"
#include "platform/db/Query.h"
#include "platform/ui/DialogButtons.h"
#include "platform/ui/Dialogs.h"
#include "platform/ui/ErrorReport.h"
#include "platform/ui/Prompts.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

namespace health {
namespace {

// Style and orientation come from GridAnexe.h, so preview and print match the layouts, and every
// export goes to one fixed workbook file.
payments::ReportWindow::Config configSanatate()
{
    payments::ReportWindow::Config c;
    c.style = StilGridSanatate();
    c.orientation = OrientareSanatate;
    c.exportForm = payments::ReportWindow::ExportForm::FixedFileMessageAfter;
    c.fixedFile = payments::FisierExportFix(QStringLiteral("ExpSanatate.xlsx"));
    c.ordering = payments::OrdonariCereri();
    return c;
}

}  // namespace

frmSanatate::frmSanatate(db::Database& baza, const QString& caleBD, const Radacina& radacina, QWidget* parent)
    : payments::ReportWindow(configSanatate(), parent), baza_(baza)
{
    setObjectName(QStringLiteral("frmSanatate"));
    setWindowTitle(QStringLiteral("Rapoarte Sanatate"));

    QPushButton* cmdAnexa2a = ui::makeButton(this, "cmdAnexa2a", QStringLiteral("Anexa 2a"));
    QPushButton* cmdAnexa2b = ui::makeButton(this, "cmdAnexa2b", QStringLiteral("Anexa 2b"));
    QPushButton* cmdAnexa2c = ui::makeButton(this, "cmdAnexa2c", QStringLiteral("Anexa 2c"));
    QPushButton* cmdLoad = ui::makeButton(this, "cmdLoad", QStringLiteral("Load B..."));
    QPushButton* cmdExit = ui::makeButton(this, "cmdExit", QStringLiteral("Iesire"));
    QPushButton* cmdLoadA = ui::makeButton(this, "cmdLoadA", QStringLiteral("Load A..."));
    // In the designed columns: 2a over 2b, 2c over "Load B...", "Iesire" over "Load A...".
    addToPanel(cmdAnexa2a, 0, 0);
    addToPanel(cmdAnexa2b, 1, 0);
    addToPanel(cmdAnexa2c, 0, 1);
    addToPanel(cmdLoad, 1, 1);
    addToPanel(cmdExit, 0, 2);
    addToPanel(cmdLoadA, 1, 2);

    auto* cod = new QHBoxLayout;
    cod->setContentsMargins(9, 3, 9, 3);
    auto* label2 = new QLabel(QStringLiteral("Cod Fiscal"), this);
    label2->setObjectName(QStringLiteral("Label2"));
    txtCodFiscal_ = new QLineEdit(this);
    txtCodFiscal_->setObjectName(QStringLiteral("txtCodFiscal"));
    txtCodFiscal_->setMaximumWidth(160);
    cod->addWidget(label2);
    cod->addWidget(txtCodFiscal_);
    cod->addStretch();
    addBelowPanel(cod);
    txtCodFiscal_->setFocus();  // the window's one field opens with the cursor

    connect(cmdAnexa2a, &QPushButton::clicked, this, &frmSanatate::cmdAnexa2a_Click);
    connect(cmdAnexa2b, &QPushButton::clicked, this, &frmSanatate::cmdAnexa2b_Click);
    connect(cmdAnexa2c, &QPushButton::clicked, this, &frmSanatate::cmdAnexa2c_Click);
    connect(cmdLoad, &QPushButton::clicked, this, &frmSanatate::cmdLoad_Click);
    connect(cmdLoadA, &QPushButton::clicked, this, &frmSanatate::cmdLoadA_Click);
    connect(cmdExit, &QPushButton::clicked, this, &QDialog::accept);

    // The load.
    model_ = std::make_unique<ExportSanatate>(baza_, caleBD, radacina);
    // The ordering lists are loaded before the town-hall read, so a failure of that read, caught
    // by guarded, still leaves them filled.
    LoadOrdonari();
    ui::guarded([&] {
        const Primarie p = CitestePrimaria(baza_);
        // Without stored town-hall data the field stays empty and the user is only told; the
        // window still opens.
        if (!p.date.exista)
            ui::tell(this, QStringLiteral("Introduceti mai intai datele primariei si abia apoi continuati!"));
        else
            txtCodFiscal_->setText(p.CodFiscal);
    }, this);
}

frmSanatate::~frmSanatate() = default;

void frmSanatate::exporta(Anexa anexa)
{
    // Starts as Oprit, so a throw inside guarded before Exporta returns leaves a result that does
    // not move the focus.
    RezultatExport rezultat = RezultatExport::Oprit;
    // The text is read once, so the export and the layout callback both use the same tax code.
    const QString codFiscal = txtCodFiscal_->text();
    ui::guarded([&] {
        // Exporta calls the callback with the path of the working copy; only 2c reads that path,
        // and only 2a turns the two ordering choices into a clause.
        rezultat = model_->Exporta(anexa, codFiscal, [&](const QString& copieLucru) {
            switch (anexa) {
            case Anexa::A2a:
                AfisAnexa2a(grid(), baza_, codFiscal, payments::ClauzaOrdonare(payments::OrdonariCereri(), ordonare(0), ordonare(1)));
                break;
            case Anexa::A2b: AfisAnexa2b(grid(), baza_, codFiscal); break;
            case Anexa::A2c: AfisAnexa2c(grid(), baza_, codFiscal, copieLucru); break;
            }
        }, this);
    }, this);
    grid().setRedraw(true);  // a layout stopped halfway still shows what it laid
    // A refused tax code sends the cursor back to the field so it can be corrected.
    if (rezultat == RezultatExport::CodFiscalRefuzat)
        txtCodFiscal_->setFocus();
}

void frmSanatate::cmdAnexa2a_Click()
{
    exporta(Anexa::A2a);
}

void frmSanatate::cmdAnexa2b_Click()
{
    exporta(Anexa::A2b);
}

void frmSanatate::cmdAnexa2c_Click()
{
    exporta(Anexa::A2c);
}

void frmSanatate::incarca(bool anexa2a)
{
    const QString fisier = ui::openFile(QStringLiteral("Load Baza de Date ..."), payments::FolderExport(),
                                        QStringLiteral("Fisier fox (*.dbf)"), this);
    if (fisier.isEmpty())
        return;  // cancelled: the grid stays as it was
    const QString codFiscal = txtCodFiscal_->text();
    build([&] {
        if (anexa2a)
            LoadAnexa2a(grid(), baza_, codFiscal, fisier);
        else
            LoadAnexa2b(grid(), baza_, codFiscal, fisier);
    });
}

void frmSanatate::cmdLoadA_Click()
{
    incarca(true);
}

void frmSanatate::cmdLoad_Click()
{
    incarca(false);
}

void ShowSanatate(QWidget* parent, db::Database& baza, const QString& caleBD)
{
    Radacina radacina;
    // RadacinaCale fills both the path and the flag telling whether it was found; the window is
    // built either way.
    core::RadacinaCale(caleBD, radacina.cale, radacina.corecta);
    frmSanatate f(baza, caleBD, radacina, parent);
    ui::execDialog(f);
}

}  // namespace health
