/*
 * The wood-heating report window. The top panel holds the report buttons, the two ordering lists,
 * the months, and the decision number and date, and the grid beneath shows the report.
 * ShowGridLemne sets Tip before Form_Load, which picks the mode, fills the lists and draws the
 * first report. Each list choice then redraws it from the typed fields. The ids shown are kept in
 * cereriGrid_ for archiving, while export hands the same fields to comandaExportLemne.
 */
#include "payments/heating/frmGrid.h"

#include "payments/GridCommands.h"
#include "payments/GridReport.h"
#include "payments/heating/ArhivareLemne.h"
#include "payments/heating/ExportLemne.h"
#include "payments/heating/GridLemne.h"
#include "payments/heating/LemneLayout.h"
#include "payments/heating/OrdonareLemne.h"
#include "payments/heating/SituatieLemne.h"
#include "platform/ui/DesignFonts.h"
#include "platform/ui/Dialogs.h"
#include "platform/ui/ErrorReport.h"
#include "platform/ui/NullableDateEdit.h"
#include "platform/ui/Prompts.h"
#include "platform/ui/Twips.h"
#include "platform/ui/WaitCursor.h"

#include <QComboBox>
#include <QDir>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <limits>
#include <optional>

namespace payments::heating {
namespace {

using ui::px;
// The heights of the top and bottom panels, in the units passed to px. resizeEvent uses them for
// the grid's place too.
constexpr int InaltimePicSus = 1365;
constexpr int InaltimePicJos = 405;
// Pixels between a label's text and the box it names.
constexpr int SpatiuPanaLaCaseta = 2;

}  // namespace

frmGrid::frmGrid(db::Database& baza, QWidget* parent) : QDialog(parent), baza_(baza)
{
    setObjectName(QStringLiteral("frmGrid"));
    setWindowFlag(Qt::WindowMaximizeButtonHint);
    resize(1024, 700);

    picSus_ = new QWidget(this);
    picSus_->setObjectName(QStringLiteral("picSus"));
    // The panel's places were laid out for the forms' face, not the desktop's.
    picSus_->setFont(ui::designFont());
    picJos_ = new QWidget(this);
    picJos_->setObjectName(QStringLiteral("picJos"));
    grid_ = new grid::ReportGridView(this);
    grid_->setObjectName(QStringLiteral("Grid"));

    // The report buttons of every report window.
    buton("cmdPrint", QStringLiteral("&Tiparire"), 60, 60, 1500, 405)->setToolTip(QStringLiteral("ALT-T: Tiparire"));
    buton("cmdPreview", QStringLiteral("&Vizualizare"), 1620, 60, 1500, 405)
        ->setToolTip(QStringLiteral("ALT-P: Previzualizare pagina de tiparit"));
    buton("cmdPrintPage", QStringLiteral("Tiparire &pagina"), 60, 510, 1500, 405)
        ->setToolTip(QStringLiteral("ALT-P: Tiparire pagina"));
    buton("cmdExport", QStringLiteral("Export &Excel"), 1620, 510, 1500, 405)
        ->setToolTip(QStringLiteral("ALT-E: Exportare catre document Excel"));

    lblAnexa3_ = eticheta("lblAnexa3", QStringLiteral("Ordonare 1 dupa:"), 3360, 150, 4860);
    label1_ = eticheta("Label1", QStringLiteral("Ordonare 2 dupa:"), 3360, 510, 4860);
    // The lists start hidden and empty. Form_Load fills and shows them only for a known Tip.
    for (int i = 0; i < 2; ++i) {
        cboOrd_[i] = new QComboBox(picSus_);
        cboOrd_[i]->setObjectName(QStringLiteral("cboOrd_%1").arg(i));
        cboOrd_[i]->setEditable(false);
        cboOrd_[i]->setGeometry(px(4860), px(i == 0 ? 120 : 480), px(2025), px(315));
        cboOrd_[i]->hide();
        // activated fires only on a user's choice. Form_Load's clear and setCurrentIndex(-1)
        // therefore redraw nothing.
        connect(cboOrd_[i], &QComboBox::activated, this, [this] { ui::guarded([this] { cboOrd_Click(); }, this); });
    }
    lblAnexa3_->hide();
    label1_->hide();

    eticheta("Label7", QStringLiteral("Nr Luni:"), 7200, 690, 7920);
    // The default of 5 matches the 5 months that Form_Load draws with, so the first report and the
    // box agree.
    txtNrLuni_ = new QLineEdit(QStringLiteral("5"), picSus_);
    txtNrLuni_->setObjectName(QStringLiteral("txtNrLuni"));
    txtNrLuni_->setGeometry(px(7920), px(630), px(825), px(285));
    eticheta("Label5", QStringLiteral("Nr Dispozitie:"), 6960, 1020, 7920);
    txtNrDisp_ = new QLineEdit(picSus_);
    txtNrDisp_->setObjectName(QStringLiteral("txtNrDisp"));
    txtNrDisp_->setGeometry(px(7920), px(990), px(825), px(285));
    eticheta("Label6", QStringLiteral("Data disp:"), 8820, 1020, 9600);
    dtpDataDisp_ = new ui::NullableDateEdit(picSus_);
    dtpDataDisp_->setObjectName(QStringLiteral("dtpDataDisp"));
    dtpDataDisp_->setDateRequired(true);  // every row's decision text carries it
    dtpDataDisp_->setDate(QDate(2007, 1, 28));
    dtpDataDisp_->setGeometry(px(9600), px(960), px(1455), px(315));

    // Hidden until Form_Load, which shows it only for the situation.
    cmdSave_ = buton("cmdSave", QStringLiteral("&Arhivare"), 6960, 60, 1800, 405);
    cmdSave_->hide();
    QPushButton* cmdClose = buton("cmdClose", QStringLiteral("&Iesire <Alt-I>"), 8790, 60, 1695, 405);
    cmdClose->setToolTip(QStringLiteral("ALT-I: Inchide fereastra"));

    // Buttons are looked up by the object names given to buton. A misspelled name finds no button,
    // and the command would stay unconnected.
    const auto comanda = [this](const char* nume, void (frmGrid::*handler)()) {
        connect(findChild<QPushButton*>(QLatin1String(nume)), &QPushButton::clicked, this,
                [this, handler] { ui::guarded([this, handler] { (this->*handler)(); }, this); });
    };
    comanda("cmdPrint", &frmGrid::cmdPrint_Click);
    comanda("cmdPreview", &frmGrid::cmdPreview_Click);
    comanda("cmdPrintPage", &frmGrid::cmdPrintPage_Click);
    comanda("cmdExport", &frmGrid::cmdExport_Click);
    comanda("cmdSave", &frmGrid::cmdSave_Click);
    connect(cmdClose, &QPushButton::clicked, this, &QDialog::accept);
}

QPushButton* frmGrid::buton(const char* nume, const QString& text, int x, int y, int w, int h)
{
    auto* b = new QPushButton(text, picSus_);
    b->setObjectName(QLatin1String(nume));
    // Without this, a dialog's push buttons become default buttons, and Enter in a text box would
    // press one.
    b->setAutoDefault(false);
    b->setGeometry(px(x), px(y), px(w), px(h));
    return b;
}

QLabel* frmGrid::eticheta(const char* nume, const QString& text, int x, int y, int xCaseta)
{
    auto* l = new QLabel(text, picSus_);
    l->setObjectName(QLatin1String(nume));
    l->move(px(x), px(y));
    l->adjustSize();
    // Where the installed face is a little wider than the designed one, the label moves left
    // just enough to end before its box; it never reaches onto the box.
    const int capat = px(xCaseta) - SpatiuPanaLaCaseta;
    if (l->x() + l->width() > capat)
        l->move(capat - l->width(), l->y());
    return l;
}

// Any Tip other than TipStatPlata gives the situation, including one that modLemne does not know.
int frmGrid::raport() const { return Tip == TipStatPlata ? RaportStatPlata : RaportSituatie; }

void frmGrid::Form_Load()
{
    const std::optional<ModLemne> mod = modLemne(Tip);
    // An unknown Tip leaves the lists and labels hidden and the grid unstyled.
    if (!mod) {
        ui::message(MesajTipNeprecizat, ui::Buttons::Ok, {}, ui::Icon::None, this);
        return;
    }
    setWindowTitle(mod->caption);
    for (QComboBox* cbo : cboOrd_) {
        cbo->clear();
        cbo->addItems(itemeOrdonare());
        // Both lists start blank, so the first draw keeps the order of entry.
        cbo->setCurrentIndex(-1);
        cbo->show();
    }
    cmdSave_->setVisible(!mod->stat);
    lblAnexa3_->show();
    label1_->show();
    // Draws with a fixed 5 rather than reading txtNrLuni_, which holds the same 5 by default.
    AfisSituatieLemne(mod->raport, 5);
}

void frmGrid::AfisSituatieLemne(int raportCerut, int luni)
{
    const ModLemne mod = *modLemne(raportCerut == RaportStatPlata ? TipStatPlata : TipSituatie);
    grid::ReportGrid& g = grid_->model();
    initGridLemne(g);
    // initGridLemne left drawing off. On any failure the grid is refreshed and drawing turned back
    // on before rethrowing, and cereriGrid_ keeps the ids of the previous draw.
    try {
        const SituatieLemne s = construiesteSituatie(baza_, luni, txtNrDisp_->text(), dtpDataDisp_->date(),
                                                     cboOrd_[0]->currentText(), cboOrd_[1]->currentText());
        // A missing town hall only warns. The report is still drawn with an empty county, locality
        // and mayor.
        if (!s.primarie.exista)
            ui::message(MesajFaraPrimarie, ui::Buttons::Ok, {}, ui::Icon::None, this);
        afisSituatieLemne(g, mod, s);
        // Refilled only after the grid is drawn, so it lists exactly the rows shown, in their
        // order.
        cereriGrid_.clear();
        for (const RandLemne& r : s.randuri)
            cereriGrid_.push_back(r.cerereId);
    } catch (...) {
        g.refresh();
        g.setRedraw(true);
        throw;
    }
}

void frmGrid::cboOrd_Click()
{
    if (!modLemne(Tip))
        return;
    // The date is taken before the months are checked. A refused months value shows MesajNrLuni
    // and leaves the grid as it was.
    if (!ui::takeTypedDates({dtpDataDisp_}))
        return;
    const std::optional<int> luni = verificaNrLuni(txtNrLuni_->text());
    if (luni)
        AfisSituatieLemne(raport(), *luni);
}

// Archives the ids of the last successful draw, not a fresh query, so what is archived is what the
// grid shows.
void frmGrid::cmdSave_Click() { comandaArhivare(baza_, cereriGrid_, this); }

void frmGrid::cmdExport_Click()
{
    if (!ui::takeTypedDates({dtpDataDisp_}))
        return;
    const CampuriLemne campuri{Tip,
                               txtNrLuni_->text(),
                               txtNrDisp_->text(),
                               dtpDataDisp_->date(),
                               cboOrd_[0]->currentText(),
                               cboOrd_[1]->currentText()};
    // The callback creates the wait cursor when busy and destroys it when done. One still held is
    // destroyed when this method returns.
    std::optional<ui::WaitCursor> asteptare;
    comandaExportLemne(baza_, campuri, QDir::homePath(), this, [&asteptare](bool ocupat) {
        if (ocupat)
            asteptare.emplace();
        else
            asteptare.reset();
    });
}

// The report is set to landscape for preview and printing.
void frmGrid::SetarePagina() { payments::SetarePagina(Grid(), grid::Orientation::Landscape); }

payments::GridCommands frmGrid::gridCommands()
{
    // The lambda captures this, so the commands must not outlive the window.
    return payments::GridCommands{this, Grid(), [this] { SetarePagina(); }};
}

void frmGrid::cmdPreview_Click() { payments::previewGrid(gridCommands()); }

void frmGrid::cmdPrint_Click() { payments::printGrid(gridCommands(), ui::Icon::None); }

void frmGrid::cmdPrintPage_Click() { payments::printGridPage(gridCommands(), payments::WrongPage::Ignore); }

void frmGrid::resizeEvent(QResizeEvent* event)
{
    QDialog::resizeEvent(event);
    // The grid fills the space between the panels, with margins from px(50) at the sides and
    // px(30) above and below. A window too small for a positive size keeps the grid's old
    // geometry.
    const int latime = width();
    const int inaltime = height();
    picSus_->setGeometry(0, 0, latime, px(InaltimePicSus));
    picJos_->setGeometry(0, inaltime - px(InaltimePicJos), latime, px(InaltimePicJos));
    const int w = latime - px(100);
    const int h = inaltime - px(InaltimePicSus) - px(InaltimePicJos) - px(60);
    if (w > 0 && h > 0)
        grid_->setGeometry(px(50), px(InaltimePicSus) + px(30), w, h);
}

void ShowGridLemne(QWidget* parent, db::Database& baza, int tip)
{
    frmGrid f(baza, parent);
    // Tip must be set before Form_Load, which reads it to pick the mode.
    f.Tip = static_cast<uint8_t>(tip);
    f.TipIncalzire = 1;
    f.setWindowState(Qt::WindowMaximized);
    // The dialog is shown after Form_Load, also when Tip matched no mode.
    ui::guarded([&f] { f.Form_Load(); }, &f);
    ui::execDialog(f);
}

}  // namespace payments::heating
