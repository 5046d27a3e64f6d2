/*
 * Builds the dwelling dialog: one tick box per dwelling kind, a panel of rooms and area for each
 * of the first six kinds that shows only while its kind is ticked, and four code lists. The
 * constructor lays out the widgets, sets the keyboard order, fills the code lists and then copies
 * the dwelling data of `cerere_` into the widgets. `incarcat_` turns true only after that loading,
 * so ticks set while loading move no focus. `cmdOK_Click` checks every room count first, then
 * writes ticks, rooms, areas and codes back into `cerere_` and accepts. Cancel rejects without
 * touching `cerere_`.
 */
#include "frmAddLocuinta.h"

#include "core/routines/Val.h"
#include "core/codes/CodeLists.h"
#include "core/codes/CodeSets.h"
#include "core/startup/Globals.h"
#include "platform/db/RecordSet.h"
#include "platform/ui/CodeCombo.h"
#include "platform/ui/FieldBehaviour.h"
#include "platform/ui/Prompts.h"
#include "platform/ui/DialogButtons.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace application {

namespace {

// Captions of the kinds, indexed as `MatLocuinte` is; the last two, 6 and 7, get a tick box but no
// rooms or area.
const char* const TextTip[NrTipuriLocuinta] = {"Casa cu curte",       "Casa fara curte",        "Apartament la bloc",
                                               "Locuinta sociala",    "Locuinta de serviciu",   "Locuinta de necesitate",
                                               "Institutionalizat",   "Nu are locuinta"};

struct ListaLocuinta {
    const char* eticheta;
    int tip;
};
namespace Tip = core::codes::Tip;
// Each combo's caption with the code list it shows, in the order of the four codes that
// `LoadLocuinta` reads and `cmdOK_Click` writes: `CodGospodLoc`, `CodRegimJuridLoc`,
// `CodTipIncalzire`, `CodTipLocuinta`.
const ListaLocuinta Liste[4] = {{"Gospodareste", Tip::ModGospodarire},
                                {"Regim juridic", Tip::RegimJuridicLocuinta},
                                {"Tip Incalzire", Tip::TipIncalzireLocuinta},
                                {"Tip Locuinta", Tip::TipLocuinta}};

// The area in its shortest decimal form.
QString textSuprafata(float suprafata)
{
    // 'g' with 7 significant digits, about a float's precision, drops trailing zeros: 12.5f gives
    // "12.5" and 60.0f gives "60".
    return QString::number(double(suprafata), 'g', 7);
}

}  // namespace

frmAddLocuinta::frmAddLocuinta(CerereEditata& cerere, QWidget* parent) : QDialog(parent), cerere_(cerere)
{
    setObjectName(QStringLiteral("frmAddLocuinta"));
    setWindowTitle(QStringLiteral("Adaugare date locuinta"));

    auto* radacina = new QVBoxLayout(this);
    auto* tipuri = new QGridLayout;
    for (int i = 0; i < NrTipuriLocuinta; ++i) {
        chkLocuinta_[i] = new QCheckBox(QString::fromLatin1(TextTip[i]), this);
        chkLocuinta_[i]->setObjectName(QStringLiteral("chkLocuinta_%1").arg(i));
        chkLocuinta_[i]->setLayoutDirection(Qt::RightToLeft);  // the text stands left of the box
        tipuri->addWidget(chkLocuinta_[i], i, 0);
        // `toggled` also fires for the `setChecked` calls of `LoadLocuinta`. Those calls show the
        // panels of ticked kinds, while `incarcat_`, still false, keeps the focus where it is.
        connect(chkLocuinta_[i], &QCheckBox::toggled, this, [this, i] { chkLocuinta_Click(i); });
        // Kinds 6 and 7 stop here, so `picLocuinta_`, `txtNrCamere_` and `txtSuprafata_` have six
        // entries, not `NrTipuriLocuinta`.
        if (i >= 6)
            continue;
        picLocuinta_[i] = new QWidget(this);
        picLocuinta_[i]->setObjectName(QStringLiteral("picLocuinta_%1").arg(i));
        auto* l = new QHBoxLayout(picLocuinta_[i]);
        l->setContentsMargins(0, 0, 0, 0);
        txtNrCamere_[i] = new QLineEdit(picLocuinta_[i]);
        txtNrCamere_[i]->setObjectName(QStringLiteral("txtNrCamere_%1").arg(i));
        txtNrCamere_[i]->setMaximumWidth(50);
        txtSuprafata_[i] = new QLineEdit(picLocuinta_[i]);
        txtSuprafata_[i]->setObjectName(QStringLiteral("txtSuprafata_%1").arg(i));
        txtSuprafata_[i]->setMaximumWidth(70);
        l->addWidget(new QLabel(QStringLiteral("Nr. Camere"), picLocuinta_[i]));
        l->addWidget(txtNrCamere_[i]);
        l->addWidget(new QLabel(QStringLiteral("Suprafata"), picLocuinta_[i]));
        l->addWidget(txtSuprafata_[i]);
        l->addWidget(new QLabel(QStringLiteral("mp"), picLocuinta_[i]));
        l->addStretch();
        ui::FieldBehaviour::installAll({txtNrCamere_[i], txtSuprafata_[i]}, ui::FieldOption::NumbersOnly);
        // The boxes of a kind not ticked keep their room, so nothing moves when they appear.
        QSizePolicy sp = picLocuinta_[i]->sizePolicy();
        sp.setRetainSizeWhenHidden(true);
        picLocuinta_[i]->setSizePolicy(sp);
        // Hidden until its kind is ticked, by the clerk or by `LoadLocuinta`.
        picLocuinta_[i]->hide();
        tipuri->addWidget(picLocuinta_[i], i, 1);
    }
    tipuri->setColumnMinimumWidth(1, 330);
    radacina->addLayout(tipuri);

    auto* coduri = new QGridLayout;
    for (int i = 0; i < 4; ++i) {
        coduri->addWidget(new QLabel(QString::fromLatin1(Liste[i].eticheta), this), i, 0);
        cboLocuinta_[i] = new ui::CodeCombo(this);
        cboLocuinta_[i]->setObjectName(QStringLiteral("cboLocuinta_%1").arg(i));
        cboLocuinta_[i]->setMinimumWidth(250);
        coduri->addWidget(cboLocuinta_[i], i, 1);
    }
    radacina->addLayout(coduri);

    auto* butoane = new QHBoxLayout;
    butoane->addStretch();
    cmdOK_ = ui::makeOkButton(this, QStringLiteral("OK"));
    cmdCancel_ = ui::makeCancelButton(this);
    butoane->addWidget(cmdOK_);
    butoane->addWidget(cmdCancel_);
    radacina->addLayout(butoane);
    connect(cmdOK_, &QPushButton::clicked, this, &frmAddLocuinta::cmdOK_Click);
    ui::pressOnAltO(cmdOK_);
    connect(cmdCancel_, &QPushButton::clicked, this, &QDialog::reject);

    // Enter moves on as Tab does; the keyboard goes down the kinds, each with its boxes.
    ui::FieldBehaviour::enterMovesOn(this);
    QWidget* inainte = nullptr;
    // `inainte` is the widget placed last; each call chains it to the next one, so the whole tab
    // order is built as one sequence.
    auto urmeaza = [&inainte](QWidget* w) {
        if (inainte)
            QWidget::setTabOrder(inainte, w);
        inainte = w;
    };
    for (int i = 0; i < NrTipuriLocuinta; ++i) {
        urmeaza(chkLocuinta_[i]);
        if (i < 6) {
            urmeaza(txtNrCamere_[i]);
            urmeaza(txtSuprafata_[i]);
        }
    }
    // After the kinds and their boxes come the four combos, then OK and Cancel.
    for (QWidget* w : {static_cast<QWidget*>(cboLocuinta_[0]), static_cast<QWidget*>(cboLocuinta_[1]),
                       static_cast<QWidget*>(cboLocuinta_[2]), static_cast<QWidget*>(cboLocuinta_[3]),
                       static_cast<QWidget*>(cmdOK_), static_cast<QWidget*>(cmdCancel_)})
        urmeaza(w);

    // The lists are filled first, so that `setCurrentCode` in `LoadLocuinta` finds the stored
    // codes among the rows.
    LoadListeLocuinta();
    LoadLocuinta();
    incarcat_ = true;
}

void frmAddLocuinta::LoadListeLocuinta()
{
    for (int i = 0; i < 4; ++i)
        cboLocuinta_[i]->setRows(core::codes::RanduriCombo(core::BazaDate(), Liste[i].tip, true));
}

void frmAddLocuinta::LoadLocuinta()
{
    for (int i = 0; i < NrTipuriLocuinta; ++i)
        chkLocuinta_[i]->setChecked(cerere_.MatLocuinte[i].Bifat);
    for (int i = 0; i < 6; ++i) {
        txtNrCamere_[i]->setText(QString::number(cerere_.MatLocuinte[i].NrCamere));
        txtSuprafata_[i]->setText(textSuprafata(cerere_.MatLocuinte[i].Suprafata));
    }
    const uint8_t coduri[4] = {cerere_.CodGospodLoc, cerere_.CodRegimJuridLoc, cerere_.CodTipIncalzire,
                               cerere_.CodTipLocuinta};
    // Code 0 stands for none stored, and the combo stays as `setRows` left it.
    for (int i = 0; i < 4; ++i)
        if (coduri[i] != 0)
            cboLocuinta_[i]->setCurrentCode(coduri[i]);
}

void frmAddLocuinta::chkLocuinta_Click(int index)
{
    // Kinds 6 and 7 have no panel to show or hide.
    if (index >= 6)
        return;
    const bool bifat = chkLocuinta_[index]->isChecked();
    // Hiding keeps the texts of the boxes.
    picLocuinta_[index]->setVisible(bifat);
    // Only a tick the clerk makes after loading moves the focus to the rooms box.
    if (bifat && incarcat_)
        txtNrCamere_[index]->setFocus();
}

void frmAddLocuinta::cmdOK_Click()
{
    // A byte holds the rooms: a larger number is refused before anything is written.
    std::array<int64_t, 6> camere{};
    for (int i = 0; i < 6; ++i) {
        camere[i] = core::ValIntreg(txtNrCamere_[i]->text());
        if (camere[i] < 0 || camere[i] > MaxCamere) {
            ui::message(QStringLiteral("Numarul de camere nu poate fi mai mare de 255"), ui::Buttons::Ok, {},
                        ui::Icon::None, this);
            picLocuinta_[i]->setVisible(true);  // a cleared kind keeps its boxes; show the one to correct
            txtNrCamere_[i]->setFocus();
            return;
        }
    }
    for (int i = 0; i < NrTipuriLocuinta; ++i) {
        Locuinta& l = cerere_.MatLocuinte[i];
        l.Bifat = chkLocuinta_[i]->isChecked();
        if (i >= 6)
            continue;
        // The check above keeps the value within 0..255, so the byte holds it whole.
        l.NrCamere = static_cast<uint8_t>(camere[i]);
        // The area is not range-checked; it takes whatever `core::Val` reads, narrowed to float.
        l.Suprafata = static_cast<float>(core::Val(txtSuprafata_[i]->text()));
    }
    uint8_t* coduri[4] = {&cerere_.CodGospodLoc, &cerere_.CodRegimJuridLoc, &cerere_.CodTipIncalzire,
                          &cerere_.CodTipLocuinta};
    for (int i = 0; i < 4; ++i) {
        const QVariant cod = cboLocuinta_[i]->currentCode();
        *coduri[i] = cod.isNull() ? 0 : static_cast<uint8_t>(cod.toInt());
    }
    accept();
}

void frmAddLocuinta::done(int r)
{
    // Cleared on every kind of closing, so a tick that changes while the dialog goes moves no
    // focus.
    incarcat_ = false;
    QDialog::done(r);
}

}  // namespace application
