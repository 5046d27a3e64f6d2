#include "payments/treasury/frmExportTrezo.h"

#include "core/routines/TrimiteTaste.h"
#include "core/routines/Val.h"
#include "payments/treasury/AnexeGrid.h"
#include "platform/grid/GridPrinting.h"
#include "platform/grid/ReportGridView.h"
#include "platform/grid/XlsxExport.h"
#include "platform/ui/Prompts.h"

#include <QDateEdit>
#include <QDir>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace payments {
namespace {

QString& folderExcel()
{
    static QString folder;
    return folder;
}

QPushButton* buton(QWidget* parent, const char* nume, const QString& text, const QString& tooltip = {})
{
    auto* b = new QPushButton(text, parent);
    b->setObjectName(QString::fromLatin1(nume));
    b->setAutoDefault(false);
    if (!tooltip.isEmpty())
        b->setToolTip(tooltip);
    return b;
}

QLineEdit* caseta(QWidget* parent, const char* nume)
{
    auto* t = new QLineEdit(parent);
    t->setObjectName(QString::fromLatin1(nume));
    return t;
}

}  // namespace

void frmExportTrezo::setFolderExcel(const QString& folder)
{
    folderExcel() = folder;
}

frmExportTrezo::frmExportTrezo(db::Database& bazaDate, const QString& caleBD, QWidget* parent)
    : QDialog(parent)
{
    setObjectName(QStringLiteral("frmExportTrezo"));
    setWindowTitle(QStringLiteral("Export Trezorerie"));

    txtCodJudet_ = caseta(this, "txtCodJudet");
    txtCodFiscal_ = caseta(this, "txtCodFiscal");
    txtNrLuni_ = caseta(this, "txtNrLuni");
    txtNrLuni_->setText(QStringLiteral("5"));
    txtNrLuni_->setMaximumWidth(60);
    dtpData_ = new QDateEdit(this);
    dtpData_->setObjectName(QStringLiteral("dtpData"));
    dtpData_->setDisplayFormat(QStringLiteral("dd.MM.yyyy"));
    dtpData_->setCalendarPopup(true);
    for (QLineEdit* t : {txtCodJudet_, txtCodFiscal_})
        t->installEventFilter(this);

    // Top: the two codes, the payment date, "Iesire".
    auto* sus = new QGridLayout;
    sus->addWidget(new QLabel(QStringLiteral("Cod Judet:"), this), 0, 0);
    sus->addWidget(txtCodJudet_, 0, 1);
    sus->addWidget(new QLabel(QStringLiteral("Cod Fiscal Primarie:"), this), 1, 0);
    sus->addWidget(txtCodFiscal_, 1, 1);
    sus->addWidget(new QLabel(QStringLiteral("Data platii:"), this), 0, 2, Qt::AlignRight);
    sus->addWidget(dtpData_, 0, 3);
    sus->setColumnStretch(4, 1);
    QPushButton* cmdExit = buton(this, "cmdExit", QStringLiteral("Iesire"));
    sus->addWidget(cmdExit, 0, 5);

    // The band: the grid commands, then the exports and Anexa 3, the months under 102.
    auto* picSus = new QWidget(this);
    picSus->setObjectName(QStringLiteral("picSus"));
    auto* banda = new QHBoxLayout(picSus);
    banda->setContentsMargins(0, 0, 0, 0);
    QPushButton* cmdPrint = buton(picSus, "cmdPrint", QStringLiteral("&Tiparire"), QStringLiteral("ALT-T: Tiparire"));
    QPushButton* cmdPreview = buton(picSus, "cmdPreview", QStringLiteral("&Vizualizare"),
                                    QStringLiteral("ALT-P: Previzualizare pagina de tiparit"));
    QPushButton* cmdPrintPage = buton(picSus, "cmdPrintPage", QStringLiteral("Tiparire &pagina"),
                                      QStringLiteral("ALT-P: Tiparire pagina"));
    QPushButton* cmdExport = buton(picSus, "cmdExport", QStringLiteral("Export &Excel"),
                                   QStringLiteral("ALT-E: Exportare catre document Excel"));
    QPushButton* cmdLoad = buton(picSus, "cmdLoad", QStringLiteral("&Load DBF ..."));
    QPushButton* cmd101 = buton(picSus, "cmdExportTre101", QStringLiteral("Export Trezorerie Raport 101"));
    QPushButton* cmd102 = buton(picSus, "cmdExportTre102", QStringLiteral("Export Trezorerie Raport 102"));
    QPushButton* cmdExpRap2 = buton(picSus, "cmdExpRap2", QStringLiteral("Export Anexa 3"));
    for (QPushButton* b : {cmdPrint, cmdPreview, cmdPrintPage, cmdExport, cmdLoad})
        banda->addWidget(b, 0, Qt::AlignTop);
    banda->addSpacing(20);
    banda->addWidget(cmd101, 0, Qt::AlignTop);
    auto* coloana102 = new QVBoxLayout;
    coloana102->addWidget(cmd102);
    auto* luni = new QHBoxLayout;
    luni->addWidget(new QLabel(QStringLiteral("Nr Luni"), picSus));
    luni->addWidget(txtNrLuni_);
    luni->addStretch();
    coloana102->addLayout(luni);
    banda->addLayout(coloana102);
    banda->addWidget(cmdExpRap2, 0, Qt::AlignTop);
    banda->addStretch();

    grid_ = new grid::ReportGridView(this);
    grid_->setObjectName(QStringLiteral("Grid"));

    auto* tot = new QVBoxLayout(this);
    tot->addLayout(sus);
    tot->addWidget(picSus);
    tot->addWidget(grid_, 1);

    connect(cmdExit, &QPushButton::clicked, this, &QDialog::accept);
    connect(cmd101, &QPushButton::clicked, this, &frmExportTrezo::cmdExportTre101_Click);
    connect(cmd102, &QPushButton::clicked, this, &frmExportTrezo::cmdExportTre102_Click);
    connect(cmdLoad, &QPushButton::clicked, this, &frmExportTrezo::cmdLoad_Click);
    connect(cmdExpRap2, &QPushButton::clicked, this, &frmExportTrezo::cmdExpRap2_Click);
    connect(cmdPreview, &QPushButton::clicked, this, &frmExportTrezo::cmdPreview_Click);
    connect(cmdPrint, &QPushButton::clicked, this, &frmExportTrezo::cmdPrint_Click);
    connect(cmdPrintPage, &QPushButton::clicked, this, &frmExportTrezo::cmdPrintPage_Click);
    connect(cmdExport, &QPushButton::clicked, this, &frmExportTrezo::cmdExport_Click);

    // The load.
    model_ = std::make_unique<ExportTrezo>(bazaDate, caleBD);
    dtpData_->setDate(QDate::currentDate());
}

frmExportTrezo::~frmExportTrezo() = default;

bool frmExportTrezo::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::KeyPress) {
        const int key = static_cast<QKeyEvent*>(event)->key();
        if (key == Qt::Key_Return || key == Qt::Key_Enter) {
            core::TrimiteTaste(QStringLiteral("{tab}"), false);
            return true;
        }
    }
    return QDialog::eventFilter(watched, event);
}

CampuriExport frmExportTrezo::campuri() const
{
    return CampuriExport{txtCodJudet_->text(), txtCodFiscal_->text(), dtpData_->date(), txtNrLuni_->text()};
}

void frmExportTrezo::exporta(Situatie s)
{
    switch (model_->Exporta(s, campuri())) {
    case RezultatExport::LipsaCodJudet: txtCodJudet_->setFocus(); return;
    case RezultatExport::LipsaCodFiscal: txtCodFiscal_->setFocus(); return;
    case RezultatExport::NrLuniGresit: txtNrLuni_->setFocus(); return;
    case RezultatExport::Oprit: return;
    case RezultatExport::Exportat: break;
    }
    AsazaAnexa2(grid_->model(), model_->RapAnexa2Trez(s, campuri()));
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
    AsazaAnexa2(grid_->model(), model_->RapAnexa2Trez(Situatie::Ajutor101, campuri()));
}

void frmExportTrezo::cmdExpRap2_Click()
{
    AsazaAnexa3(grid_->model(), model_->RapAnexa3Trez(campuri()));
}

void frmExportTrezo::cmdPreview_Click()
{
    SetarePaginaTrezo(grid_->model());
    grid::showPreview(this, grid_->model(), 100);
}

void frmExportTrezo::cmdPrint_Click()
{
    if (ui::message(QStringLiteral("Doriti sa tipariti toate paginile?"), ui::Buttons::YesNo, {}, ui::Icon::Question, this)
        != ui::Answer::Yes)
        return;
    SetarePaginaTrezo(grid_->model());
    grid::printReport(this, grid_->model(), 0);
}

void frmExportTrezo::cmdPrintPage_Click()
{
    const std::optional<QString> raspuns =
        ui::input(QStringLiteral("Introduceti nr paginii pe care doriti sa o tipariti"), QStringLiteral("?"), {}, this);
    const int64_t pagina = core::ValIntreg(raspuns.value_or(QString()));
    // A number the page counter cannot hold is no page; nothing happens, as for 0.
    if (pagina == 0 || pagina < -32768 || pagina > 32767)
        return;
    SetarePaginaTrezo(grid_->model());
    grid::printReport(this, grid_->model(), int(pagina));
}

void frmExportTrezo::cmdExport_Click()
{
    const QString folder = folderExcel().isEmpty() ? QDir::homePath() : folderExcel();
    const QString cale = QDir(folder).filePath(QStringLiteral("Trezo.xlsx"));
    ui::message(QStringLiteral("Se va exporta pe ") + QDir::toNativeSeparators(folder) + QStringLiteral(" in fisierul Trezo.xlsx"),
                ui::Buttons::Ok, {}, ui::Icon::None, this);
    grid::ExportError eroare;
    if (!grid::exportXlsx(grid_->model(), cale, &eroare))
        ui::message(QString::number(eroare.number) + u' ' + eroare.description + QStringLiteral(" frmExportTrezo"),
                    ui::Buttons::Ok, {}, ui::Icon::None, this);
}

void ShowExportTrezo(QWidget* parent, db::Database& bazaDate, const QString& caleBD)
{
    frmExportTrezo f(bazaDate, caleBD, parent);
    f.setWindowState(f.windowState() | Qt::WindowMaximized);
    ui::execDialog(f);
}

}  // namespace payments
