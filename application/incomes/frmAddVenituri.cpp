#include "frmAddVenituri.h"

#include "application/AidCalculator.h"
#include "application/BoxValue.h"
#include "core/settings/Setari.h"
#include "core/codes/CodeLists.h"
#include "core/codes/CodeSets.h"
#include "core/startup/Globals.h"
#include "platform/db/RecordSet.h"
#include "platform/grid/EntryGrid.h"
#include "platform/grid/EntryGridCommands.h"
#include "platform/ui/CodeCombo.h"
#include "platform/ui/DialogButtons.h"
#include "platform/ui/FieldBehaviour.h"
#include "platform/ui/Prompts.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>
#include <utility>

namespace application {

namespace {
const QColor Galben(255, 255, 0);
const QColor GalbenPal(255, 255, 200);
}  // namespace

frmAddVenituri::frmAddVenituri(uint8_t mod, CerereEditata& cerere, QWidget* parent)
    : QDialog(parent), mod_(mod), cerere_(cerere)
{
    // Left only through its two buttons.
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint);
    setObjectName(QStringLiteral("frmAddVenituri"));
    setWindowTitle(QStringLiteral("Venituri"));

    auto* radacina = new QVBoxLayout(this);
    auto* sus = new QHBoxLayout;
    sus->addWidget(new QLabel(QStringLiteral("Gospodareste"), this));
    cboVenit_ = new ui::CodeCombo(this);
    cboVenit_->setObjectName(QStringLiteral("cboVenit_0"));
    cboVenit_->setMinimumWidth(300);
    sus->addWidget(cboVenit_);
    sus->addStretch();
    radacina->addLayout(sus);

    Grid_ = new grid::EntryGrid(this);
    Grid_->setObjectName(QStringLiteral("Grid"));
    Grid_->setMinimumSize(660, 420);
    radacina->addWidget(Grid_);

    auto* jos = new QHBoxLayout;
    lblTotalVenituri_ = new QLabel(this);
    lblTotalVenituri_->setObjectName(QStringLiteral("lblTotalVenituri"));
    QFont f = lblTotalVenituri_->font();
    f.setBold(true);
    lblTotalVenituri_->setFont(f);
    lblTotalVenituri_->setFrameShape(QFrame::Box);
    jos->addWidget(lblTotalVenituri_);
    jos->addStretch();
    cmdOK_ = ui::makeOkButton(this);
    cmdCancel_ = ui::makeCancelButton(this);
    jos->addWidget(cmdOK_);
    jos->addWidget(cmdCancel_);
    radacina->addLayout(jos);

    grid::connectCommand(cmdOK_, this, [this] { cmdOK_Click(); });
    connect(cmdCancel_, &QPushButton::clicked, this, &QDialog::reject);
    ui::FieldBehaviour::enterMovesOn(this);

    LoadGospodarie();
    InitGridVenituri();
    LoadVenituri();

    // Amounts only: no sign, so an amount is never negative.
    Grid_->setKeyFilter([](QChar c) { return (c >= u'0' && c <= u'9') || c == u'.'; });
    connect(Grid_, &grid::EntryGrid::enterPressed, this,
            [this](int rand, int) { Grid_->selectCell(rand, ColoanaVenit::Suma); });
    connect(Grid_, &grid::EntryGrid::rowEntered, this,
            [this](int rand) { Grid_->setCellBackground(rand, ColoanaVenit::Suma, Galben); });
    connect(Grid_, &grid::EntryGrid::cellLeft, this, [this](int vechi, int, int nou, int) {
        Grid_->setCellBackground(vechi, ColoanaVenit::Suma, Qt::white);
        if (nou >= 1)
            Grid_->setCellBackground(nou, ColoanaVenit::Suma, Galben);
        CalcTotalVenituri();
    });
}

void frmAddVenituri::LoadGospodarie()
{
    cboVenit_->setRows(core::codes::RanduriCombo(core::BazaDate(), core::codes::Tip::ModGospodarire, true));
}

void frmAddVenituri::InitGridVenituri()
{
    // The look of the report grids, with their font.
    Grid_->setUpdatesEnabled(false);
    Grid_->setColours(QColor(90, 158, 214), QColor(110, 160, 230), QColor(148, 190, 231), QColor(231, 235, 247));
    const core::Setari& s = core::setari();
    QFont font(s.FontName0, s.FontSize0);
    font.setBold(s.FontB0 != 0);
    Grid_->setFont(font);

    Grid_->setCols(3);
    Grid_->setRows(1);
    Grid_->setColWidth(ColoanaVenit::Denumire, 500);
    Grid_->setColWidth(ColoanaVenit::Suma, 100);
    Grid_->setColAlignment(ColoanaVenit::Denumire, Qt::AlignLeft | Qt::AlignVCenter);
    Grid_->setColAlignment(ColoanaVenit::Suma, Qt::AlignRight | Qt::AlignVCenter);
    Grid_->setColKind(ColoanaVenit::Suma, grid::CellKind::Number);
    // The names are never read back; they are not for typing.
    Grid_->setColReadOnly(ColoanaVenit::Denumire, true);

    db::RecordSet rs(core::BazaDate(), QStringLiteral("SELECT * FROM ListaVenituri ORDER BY CodVenit"));
    if (mod_ == 1 || mod_ == 2) {
        for (; !rs.EOF(); rs.MoveNext()) {
            Grid_->addRow();
            Grid_->setText(Grid_->Rows() - 1, ColoanaVenit::Denumire, rs.value(QStringLiteral("Denumire")).toString());
        }
    }
    if (Grid_->Rows() > 1) {
        Grid_->setRangeBackground(1, ColoanaVenit::Denumire, Grid_->Rows() - 1, ColoanaVenit::Denumire, GalbenPal);
        Grid_->setRangeBackground(1, ColoanaVenit::Suma, Grid_->Rows() - 1, ColoanaVenit::Suma, Qt::white);
        Grid_->setCellBackground(1, ColoanaVenit::Suma, Galben);
    }
    Grid_->selectCell(1, ColoanaVenit::Suma);
    Grid_->setUpdatesEnabled(true);
}

void frmAddVenituri::LoadVenituri()
{
    if (cerere_.CodGospodarire != 0)
        cboVenit_->setCurrentCode(cerere_.CodGospodarire);
    for (int i = 0; i < NrCoduriVenit; ++i)
        Grid_->setText(i + 1, ColoanaVenit::Suma, textSuma(cerere_.MatVenituri[i]));
    // The cells hold the amounts exactly: their total is the exact total of the amounts.
    CalcTotalVenituri();
}

void frmAddVenituri::afiseazaTotal(db::Currency total)
{
    lblTotalVenituri_->setText(QStringLiteral("Total venituri: ") + textSuma(total) + QStringLiteral(" lei"));
}

QStringList frmAddVenituri::texteSume() const
{
    QStringList texte;
    for (int rand = 1; rand <= NrCoduriVenit; ++rand)
        texte << Grid_->text(rand, ColoanaVenit::Suma);
    return texte;
}

void frmAddVenituri::CalcTotalVenituri()
{
    // Added exactly, as the amounts are stored: the total shown is the total that is saved.
    const SumeCitite citite = CitesteSume(texteSume());
    if (citite.gresit < 0) {
        afiseazaTotal(citite.total);
        return;
    }
    // An amount, or a total, past the range of an amount is refused as soon as the cursor has
    // moved on, so that the message and the cursor going back do not break into the move.
    if (refuzand_ || refuzInAsteptare_)
        return;
    refuzInAsteptare_ = true;
    QMetaObject::invokeMethod(
        this,
        [this] {
            // OK has refused the amount meanwhile (pressed before the move was over): its
            // message was this one.
            if (!std::exchange(refuzInAsteptare_, false))
                return;
            const SumeCitite acum = CitesteSume(texteSume());
            if (acum.gresit >= 0)
                refuzaSuma(acum.gresit + 1);
        },
        Qt::QueuedConnection);
}

// The amount of `rand`, or the total up to it, passes the range: the clerk is told, and the
// cursor goes to its cell.
void frmAddVenituri::refuzaSuma(int rand)
{
    // One message for a wrong amount: the refusal still waiting for the cursor's move is this
    // one, and while the message is open, OK pressed ahead by the clerk says nothing more.
    refuzInAsteptare_ = false;
    if (refuzand_)
        return;
    refuzand_ = true;
    ui::message(mesajSumaPreaMare());
    Grid_->selectCell(rand, ColoanaVenit::Suma);
    refuzand_ = false;
    Grid_->setFocus();
}

bool frmAddVenituri::SaveVenituri()
{
    const SumeCitite citite = CitesteSume(texteSume());
    if (citite.gresit >= 0) {
        refuzaSuma(citite.gresit + 1);
        return false;
    }
    for (int i = 0; i < NrCoduriVenit; ++i)
        cerere_.MatVenituri[i] = citite.sume[i];
    const QVariant cod = cboVenit_->currentCode();
    cerere_.CodGospodarire = cod.isNull() ? 0 : static_cast<uint8_t>(cod.toInt());
    return true;
}

void frmAddVenituri::cmdOK_Click()
{
    // An amount that does not fit keeps the dialog open with nothing written back.
    if (!SaveVenituri())
        return;
    accept();
}

}  // namespace application
