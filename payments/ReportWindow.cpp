#include "payments/ReportWindow.h"

#include "core/routines/Azi.h"
#include "payments/GridCommands.h"
#include "platform/db/DbError.h"
#include "platform/grid/XlsxExport.h"
#include "platform/ui/ErrorReport.h"
#include "platform/ui/Prompts.h"
#include "platform/ui/Twips.h"
#include "platform/ui/WaitCursor.h"
#include "platform/ui/WrapButton.h"

#include <QComboBox>
#include <QDir>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

namespace payments {

namespace {

// The buttons of the forms, which take a second line where their designed place is narrow.
QPushButton* button(QWidget* parent, const char* name, const QString& caption, const QString& tip)
{
    auto* b = new ui::WrapButton(caption, parent);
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
    panel_ = new QHBoxLayout(picSus_);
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
    for (QPushButton* b : {cmdPrint, cmdPreview, cmdPrintPage, cmdExport})
        panel_->addWidget(b);

    if (!config_.ordering.empty()) {
        const QString labels[2] = {QStringLiteral("Ordonare 1 dupa:"), QStringLiteral("Ordonare 2 dupa:")};
        for (int i = 0; i < 2; ++i) {
            auto* label = new QLabel(labels[i], picSus_);
            label->setObjectName(QStringLiteral("lblOrd_%1").arg(i));
            cboOrd_[i] = new QComboBox(picSus_);  // a choice only: no typing
            cboOrd_[i]->setObjectName(QStringLiteral("cboOrd_%1").arg(i));
            cboOrd_[i]->setMinimumContentsLength(18);
            panel_->addWidget(label);
            panel_->addWidget(cboOrd_[i]);
        }
    }

    view_ = new grid::ReportGridView(this);
    view_->setObjectName(QStringLiteral("Grid"));
    top->addWidget(view_, 1);
    setWindowState(windowState() | Qt::WindowMaximized);
}

void ReportWindow::addToPanel(QWidget* widget)
{
    Q_ASSERT(panel_);
    widget->setParent(picSus_);
    panel_->addWidget(widget);
}

void ReportWindow::placeOnPanel(int heightTwips, const std::vector<std::pair<QWidget*, QRect>>& places)
{
    // The controls stay on the panel; only the row that moved them goes.
    delete panel_;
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

QPushButton* ReportWindow::addButtonToPanel(const QString& caption, const QString& objectName)
{
    auto* b = new QPushButton(caption);
    b->setObjectName(objectName);
    b->setAutoDefault(false);
    addToPanel(b);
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
        // The fixed name replaces a file of the same name only when the clerk agrees.
        if (QFileInfo::exists(config_.fixedFile)
            && ui::message(QStringLiteral("Fisierul ") + QDir::toNativeSeparators(config_.fixedFile)
                               + QStringLiteral(" exista deja. Il inlocuiti?"),
                           ui::Buttons::YesNo, {}, ui::Icon::Question, this)
                != ui::Answer::Yes)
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
    if (!ui::guarded(report, this))
        grid().setRedraw(true);  // what was built stays on screen
}

Mesaj ReportWindow::mesaj()
{
    return [this](const QString& text) { ui::tell(this, text); };
}

}  // namespace payments
