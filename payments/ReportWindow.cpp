#include "payments/ReportWindow.h"

#include "core/routines/Azi.h"
#include "core/routines/SumaPreaMare.h"
#include "payments/GridCommands.h"
#include "platform/db/DbError.h"
#include "platform/grid/XlsxExport.h"
#include "platform/ui/DesignFonts.h"
#include "platform/ui/ErrorReport.h"
#include "platform/ui/Prompts.h"
#include "platform/ui/Twips.h"
#include "platform/ui/WaitCursor.h"
#include "platform/ui/WrapButton.h"

#include <QComboBox>
#include <QDir>
#include <QFileInfo>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

namespace payments {

namespace {

// The buttons of the forms, in the forms' bold face, which take a second line where their
// designed place is narrow.
QPushButton* button(QWidget* parent, const char* name, const QString& caption, const QString& tip)
{
    auto* b = new ui::WrapButton(caption, parent);
    b->setFont(ui::designFont(true));
    b->setObjectName(QString::fromLatin1(name));
    if (!tip.isEmpty())
        b->setToolTip(tip);
    b->setAutoDefault(false);
    return b;
}

}  // namespace

ReportWindow::ReportWindow(const Config& config, QWidget* parent) : QDialog(parent), config_(config)
{
    setWindowFlag(Qt::WindowMaximizeButtonHint, true);
    auto* top = top_ = new QVBoxLayout(this);
    top->setContentsMargins(0, 0, 0, 0);
    top->setSpacing(0);
    picSus_ = new QWidget(this);
    picSus_->setObjectName(QStringLiteral("picSus"));
    // The panel in two rows, as the forms have it, so that a maximised window fits a small
    // screen: the grid commands two by two, the ordering lists one under the other, then the
    // window's own controls; spare width stays at the right.
    panelRow_ = new QHBoxLayout(picSus_);
    panel_ = new QGridLayout;
    panelRow_->addLayout(panel_);
    panelRow_->addStretch();
    top->addWidget(picSus_);

    auto* cmdPrint = button(picSus_, "cmdPrint", QStringLiteral("&Tiparire"), QStringLiteral("ALT-T: Tiparire"));
    auto* cmdPreview = button(picSus_, "cmdPreview", QStringLiteral("&Vizualizare"),
                              QStringLiteral("ALT-P: Previzualizare pagina de tiparit"));
    auto* cmdPrintPage = button(picSus_, "cmdPrintPage", QStringLiteral("Tiparire &pagina"),
                                QStringLiteral("ALT-P: Tiparire pagina"));
    auto* cmdExport = button(picSus_, "cmdExport", QStringLiteral("Export &Excel"),
                             QStringLiteral("ALT-E: Exportare catre document Excel"));
    connect(cmdPrint, &QPushButton::clicked, this, &ReportWindow::cmdPrint_Click);
    connect(cmdPreview, &QPushButton::clicked, this, &ReportWindow::cmdPreview_Click);
    connect(cmdPrintPage, &QPushButton::clicked, this, &ReportWindow::cmdPrintPage_Click);
    connect(cmdExport, &QPushButton::clicked, this, &ReportWindow::cmdExport_Click);
    panel_->addWidget(cmdPrint, 0, 0);
    panel_->addWidget(cmdPreview, 0, 1);
    panel_->addWidget(cmdPrintPage, 1, 0);
    panel_->addWidget(cmdExport, 1, 1);
    firstOwnColumn_ = 2;

    if (!config_.ordering.empty()) {
        const QString labels[2] = {QStringLiteral("Ordonare 1 dupa:"), QStringLiteral("Ordonare 2 dupa:")};
        for (int i = 0; i < 2; ++i) {
            auto* label = new QLabel(labels[i], picSus_);
            label->setObjectName(QStringLiteral("lblOrd_%1").arg(i));
            cboOrd_[i] = new QComboBox(picSus_);  // a choice only: no typing
            cboOrd_[i]->setObjectName(QStringLiteral("cboOrd_%1").arg(i));
            cboOrd_[i]->setMinimumContentsLength(18);
            panel_->addWidget(label, i, 2);
            panel_->addWidget(cboOrd_[i], i, 3);
        }
        firstOwnColumn_ = 4;
    }

    view_ = new grid::ReportGridView(this);
    view_->setObjectName(QStringLiteral("Grid"));
    top->addWidget(view_, 1);
    // The window opens on its first field, never on a button (Enter there would print): the grid,
    // unless the window names a field of its own.
    view_->setFocus();
    setWindowState(windowState() | Qt::WindowMaximized);
}

void ReportWindow::addToPanel(QWidget* widget, int row, int column)
{
    Q_ASSERT(panel_);
    widget->setParent(picSus_);
    panel_->addWidget(widget, row, firstOwnColumn_ + column);
}

void ReportWindow::placeOnPanel(int heightTwips, const std::vector<std::pair<QWidget*, QRect>>& places)
{
    // The controls stay on the panel; only the rows that moved them go.
    delete panelRow_;
    panelRow_ = nullptr;
    panel_ = nullptr;
    picSus_->setFixedHeight(ui::px(heightTwips));
    QRect used;
    for (const auto& [control, twips] : places) {
        control->setParent(picSus_);
        control->setGeometry(ui::px(twips));
        used |= control->geometry();
    }
    // The margin at the right as at the left, so the window never covers the last control.
    picSus_->setMinimumWidth(used.isEmpty() ? 0 : used.right() + 1 + used.left());
}

void ReportWindow::addAbovePanel(QLayout* layout)
{
    top_->insertLayout(top_->indexOf(picSus_), layout);
}

void ReportWindow::addBelowPanel(QLayout* layout)
{
    top_->insertLayout(top_->indexOf(picSus_) + 1, layout);
}

QPushButton* ReportWindow::gridCommand(const char* objectName) const
{
    return findChild<QPushButton*>(QLatin1String(objectName));
}

QPushButton* ReportWindow::addButtonToPanel(const QString& caption, const QString& objectName, int row, int column)
{
    auto* b = new QPushButton(caption);
    b->setObjectName(objectName);
    b->setAutoDefault(false);
    addToPanel(b, row, column);
    return b;
}

void ReportWindow::showEmptyReport()
{
    LoadOrdonari();
    InitGrid();
    grid().setRedraw(true);
}

void ReportWindow::InitGrid()
{
    payments::InitGrid(grid(), config_.style);
}

void ReportWindow::SetarePagina()
{
    payments::SetarePagina(grid(), config_.orientation);
}

void ReportWindow::LoadOrdonari()
{
    for (QComboBox* c : cboOrd_)
        if (c) {
            c->clear();
            c->addItems(TexteOrdonari(config_.ordering));
            c->setCurrentIndex(-1);
        }
}

int ReportWindow::ordonare(int list) const
{
    return cboOrd_[list] ? cboOrd_[list]->currentIndex() : -1;
}

GridCommands ReportWindow::gridCommands()
{
    return GridCommands{this, grid(), [this] { SetarePagina(); }};
}

void ReportWindow::cmdPreview_Click() { previewGrid(gridCommands()); }

void ReportWindow::cmdPrint_Click() { printGrid(gridCommands(), ui::Icon::Question); }

void ReportWindow::cmdPrintPage_Click() { printGridPage(gridCommands(), WrongPage::Tell); }

void ReportWindow::saveTo(const QString& path, bool messageAfter)
{
    SetarePagina();  // the workbook prints like the grid
    grid::ExportError error;
    if (!grid::exportXlsx(grid(), path, &error)) {
        ui::message(QString::number(error.number) + u' ' + error.description + QStringLiteral(" Export Excel"),
                    ui::Buttons::Ok, {}, ui::Icon::Critical, this);
        return;
    }
    if (messageAfter)
        ui::tell(this, QStringLiteral("Fisierul a fost exportat in ") + QDir::toNativeSeparators(path));
}

void ReportWindow::cmdExport_Click()
{
    if (config_.exportForm == ExportForm::FixedFileMessageAfter) {
        if (!InlocuireAcceptata(config_.fixedFile, this))
            return;
        saveTo(config_.fixedFile, true);
        return;
    }
    if (config_.exportForm == ExportForm::FixedFileMessageBefore) {
        const QFileInfo file(config_.fixedFile);
        ui::tell(this, QStringLiteral("Se va exporta pe ") + QDir::toNativeSeparators(file.absolutePath())
                           + QStringLiteral(" in fisierul ") + file.fileName());
        saveTo(config_.fixedFile, false);
        return;
    }
    ui::WaitCursor wait;
    const QString path = ui::saveFile(TitluExport, FisierExportPropus(config_.stem, core::azi()), FiltruExcel, this);
    if (path.isEmpty())
        return;  // cancelled: nothing is said
    saveTo(path, true);
}

void ReportWindow::build(const std::function<void()>& report)
{
    const bool built = ui::guarded([&] {
        try {
            report();
        } catch (const core::SumaPreaMare&) {
            // No part of a report whose total cannot be held is left to print or export.
            InitGridRanduriNoi(grid(), config_.style);
            throw;
        }
    }, this);
    if (!built)
        grid().setRedraw(true);  // what was built stays on screen
}

Mesaj ReportWindow::mesaj()
{
    return [this](const QString& text) { ui::tell(this, text); };
}

}  // namespace payments
