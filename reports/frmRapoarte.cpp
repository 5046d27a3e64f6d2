/*
 * Builds the report window on the shared ReportWindow pattern. The constructor places the choice
 * controls beside the pattern's grid commands, and LoadRapoarte fills the report, format and state
 * lists. Only after that is the report choice wired to show or hide the state list. cmdOK_Click
 * maps the report list's position to a builder and runs it through build, which fills the
 * pattern's grid. SetarePagina turns the format and portrait choices into the grid's page setup.
 */
#include "reports/frmRapoarte.h"

#include "reports/ActeExpira.h"
#include "reports/Anexa8.h"
#include "reports/Borderou.h"
#include "reports/ListaCereri.h"
#include "reports/Rapoarte.h"
#include "platform/ui/DesignFonts.h"
#include "platform/ui/Dialogs.h"
#include "platform/ui/FieldBehaviour.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>

namespace reports {

namespace {

payments::ReportWindow::Config configRapoarte()
{
    // Landscape is the starting orientation; SetarePagina applies the portrait box's choice.
    payments::ReportWindow::Config c;
    c.style = StilRapoarte();
    c.orientation = grid::Orientation::Landscape;
    c.exportForm = payments::ReportWindow::ExportForm::SaveDialog;
    c.stem = QStringLiteral("Denumire_");
    return c;
}

// The labels, the portrait box and the buttons are bold in the forms' face; the lists are not.
QLabel* eticheta(const char* nume, const QString& text)
{
    auto* l = new QLabel(text);
    l->setObjectName(QString::fromLatin1(nume));
    l->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    l->setFont(ui::designFont(true));
    return l;
}

QPushButton* buton(const char* nume, const QString& text, const QString& sfat)
{
    auto* b = new QPushButton(text);
    b->setObjectName(QString::fromLatin1(nume));
    b->setToolTip(sfat);
    // Not auto-default, so a button taking focus does not become the dialog's default for Enter.
    b->setAutoDefault(false);
    b->setFont(ui::designFont(true));
    return b;
}

}  // namespace

frmRapoarte::frmRapoarte(db::Database& database, QWidget* parent)
    : ReportWindow(configRapoarte(), parent), database_(database)
{
    setObjectName(QStringLiteral("frmRapoarte"));
    setWindowTitle(QStringLiteral("Rapoarte"));
    if (auto* preview = findChild<QPushButton*>(QStringLiteral("cmdPreview")))
        preview->setToolTip({});

    cboTipRaport_ = new QComboBox;
    cboTipRaport_->setObjectName(QStringLiteral("cboTipRaport"));
    cboTipRaport_->setFont(ui::designFont());
    cboFormatPagina_ = new QComboBox;
    cboFormatPagina_->setObjectName(QStringLiteral("cboFormatPagina"));
    cboFormatPagina_->setFont(ui::designFont());
    chkPortret_ = new QCheckBox(QStringLiteral("Portret"));
    chkPortret_->setObjectName(QStringLiteral("chkPortret"));
    chkPortret_->setFont(ui::designFont(true));
    auto* cmdOK = buton("cmdOK", QStringLiteral("&OK"), {});
    auto* cmdClose = buton("cmdClose", QStringLiteral("&Iesire <Alt-I>"), QStringLiteral("ALT-I: Inchide fereastra"));
    lstStare_ = new QListWidget;
    lstStare_->setObjectName(QStringLiteral("lstStare"));
    lstStare_->setFont(ui::designFont());

    // Every control keeps the place of the window's design (twips), so none moves when the state
    // list shows or hides and a click aimed at "&OK" after a choice still finds it.
    placeOnPanel(2835, {
                           {gridCommand("cmdPrint"), {60, 75, 1050, 405}},
                           {gridCommand("cmdPreview"), {1140, 75, 1485, 405}},
                           {gridCommand("cmdPrintPage"), {60, 540, 1020, 555}},
                           {gridCommand("cmdExport"), {1140, 540, 1485, 405}},
                           {eticheta("Label8", QStringLiteral("Tip Raport:")), {2700, 210, 1005, 225}},
                           {cboTipRaport_, {3705, 120, 4200, 345}},
                           {eticheta("Label9", QStringLiteral("Format pagina")), {2700, 600, 1245, 225}},
                           {cboFormatPagina_, {4005, 540, 900, 345}},
                           {chkPortret_, {5040, 600, 2415, 225}},
                           {cmdOK, {7950, 90, 810, 405}},
                           {cmdClose, {8790, 90, 1695, 405}},
                           {lstStare_, {60, 1170, 3105, 930}},
                       });

    // Tab follows the screen: the choices from the top down, the state list, the grid, then the
    // buttons row by row; the window opens on the report's kind.
    ui::setFocusOrder({cboTipRaport_, cboFormatPagina_, chkPortret_, lstStare_, gridView(), gridCommand("cmdPrint"),
                       gridCommand("cmdPreview"), cmdOK, cmdClose, gridCommand("cmdPrintPage"), gridCommand("cmdExport")});
    cboTipRaport_->setFocus();

    connect(cmdOK, &QPushButton::clicked, this, &frmRapoarte::cmdOK_Click);
    connect(cmdClose, &QPushButton::clicked, this, &QDialog::reject);

    LoadRapoarte();
    // Connected after the load: until the clerk's first choice the state list stays visible.
    connect(cboTipRaport_, &QComboBox::currentIndexChanged, this, &frmRapoarte::cboTipRaport_Change);
    grid().setRedraw(true);
}

void frmRapoarte::LoadRapoarte()
{
    cboTipRaport_->addItems(TexteRapoarte());
    // Index -1 leaves no report chosen, so "&OK" builds nothing until the clerk picks one.
    cboTipRaport_->setCurrentIndex(-1);
    cboFormatPagina_->addItems(FormatePagina());
    cboFormatPagina_->setCurrentIndex(FormatPaginaInitial);
    for (const StareLista& stare : StariCereri(database_)) {
        // Each state becomes an unticked checkable item with its code in Qt::UserRole, which
        // stariBifate reads back with toInt.
        auto* item = new QListWidgetItem(stare.text, lstStare_);
        item->setFlags(item->flags() | Qt::ItemIsUserCheckable);
        item->setData(Qt::UserRole, stare.cod);
        item->setCheckState(Qt::Unchecked);
    }
    // A code list shorter than three states ticks what it has of the two.
    for (int pozitie : StariBifateLaIncarcare)
        if (QListWidgetItem* item = lstStare_->item(pozitie))
            item->setCheckState(Qt::Checked);
}

void frmRapoarte::cboTipRaport_Change(int pozitie)
{
    // Only the two lists of applications show the state list; every other position, -1 included,
    // hides it.
    lstStare_->setVisible(FolosesteStari(pozitie));
}

std::vector<int> frmRapoarte::stariBifate() const
{
    std::vector<int> stari;
    for (int i = 0; i < lstStare_->count(); ++i)
        if (lstStare_->item(i)->checkState() == Qt::Checked)
            stari.push_back(lstStare_->item(i)->data(Qt::UserRole).toInt());
    return stari;
}

void frmRapoarte::SetarePagina()
{
    // With no format chosen, HartieDinPozitie gives nothing and the grid keeps its current paper.
    // An unchecked portrait box means landscape.
    const grid::Paper hartie = HartieDinPozitie(cboFormatPagina_->currentIndex()).value_or(grid().pageSetup().paper);
    payments::SetarePagina(grid(), chkPortret_->isChecked() ? grid::Orientation::Portrait : grid::Orientation::Landscape,
                           hartie);
}

void frmRapoarte::cmdOK_Click()
{
    // The combo position is cast straight to Raport. Position -1 and Anexa 18 fall through to
    // default and build nothing.
    switch (Raport(cboTipRaport_->currentIndex())) {
    case Raport::Anexa7:
        // Each lambda captures by reference, so mesaj() and stariBifate() are read only when build
        // invokes it.
        build([&] { RapBorderou(grid(), database_, TipBorderou::Anexa7, mesaj()); });
        break;
    case Raport::Anexa8:
        build([&] { RapAnexa8(grid(), database_, mesaj()); });
        break;
    case Raport::Anexa14:
        build([&] { RapBorderou(grid(), database_, TipBorderou::Anexa14, mesaj()); });
        break;
    case Raport::ActeExpira:
        build([&] { RapActeExpira(grid(), database_); });
        break;
    case Raport::CereriLuna:
        build([&] { RapListaCereri(grid(), database_, TipLista::InLuna, stariBifate()); });
        break;
    case Raport::CereriToate:
        build([&] { RapListaCereri(grid(), database_, TipLista::Toate, stariBifate()); });
        break;
    default:
        break;  // "Anexa 18 - Plati MVG", or no report chosen: nothing is built
    }
}

void ShowRapoarte(QWidget* parent, db::Database& database)
{
    // The window lives only for the call to ui::execDialog and is destroyed when it returns.
    frmRapoarte window(database, parent);
    ui::execDialog(window);
}

}  // namespace reports
