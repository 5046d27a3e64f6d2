/*
 * Builds the dialog that chooses how decisions are printed, with a second panel for bulk
 * generation. The left panel's options and fields are read by alegere() into an AlegereAnexa2.
 * aplicaAlegere checks it and acts on the caller f_; an error keeps the dialog open with the focus
 * on the bad field. The right panel's fields are read by parametriGenerare() into
 * GenerareDispozitii, which may name a field to focus. Every reject, whether by Cancel or Escape,
 * first calls setESTE_OK(false) on the caller. ShowToateDisp hands ShowAnexa2 to
 * mnuToateDisp_Click as the step that opens the dialog.
 */
#include "frmAnexa2.h"

#include "core/routines/Azi.h"
#include "documents/DispozitiiLot.h"
#include "platform/ui/CodeCombo.h"
#include "platform/ui/DialogButtons.h"
#include "platform/ui/Dialogs.h"
#include "platform/ui/FieldBehaviour.h"
#include "platform/ui/NullableDateEdit.h"
#include "platform/ui/OptionKeys.h"
#include "platform/ui/Prompts.h"

#include <QButtonGroup>
#include <QComboBox>
#include <QFrame>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

namespace documents {

namespace {

QLineEdit* caseta(QWidget* parent, const char* name)
{
    auto* box = new QLineEdit(parent);
    box->setObjectName(QLatin1String(name));
    return box;
}

// An editable code list with a minimum width, shared by the month, year, request-type and
// generation-month lists.
ui::CodeCombo* listaCoduri(QWidget* parent, const QString& name, int latime)
{
    auto* combo = new ui::CodeCombo(parent);
    combo->setObjectName(name);
    combo->setEditable(true);
    combo->setMinimumWidth(latime);
    return combo;
}

}  // namespace

// Only the title hint is kept, so the title bar shows no system buttons. Form_Load runs after
// buildControls because it fills widgets that must already exist.
frmAnexa2::frmAnexa2(IAnexa2Caller& f, QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint), f_(f)
{
    setObjectName(QStringLiteral("frmAnexa2"));
    setWindowTitle(QStringLiteral("Selectati modul de tiparire a dispozitiilor"));
    buildControls();
    Form_Load();
}

void frmAnexa2::buildControls()
{
    // Left panel: the print choice.
    auto* stanga = new QWidget(this);
    auto* stangaLayout = new QVBoxLayout(stanga);
    auto* fraOptiuni = new QGroupBox(stanga);
    fraOptiuni->setObjectName(QStringLiteral("fraOptiuni"));
    auto* grid = new QGridLayout(fraOptiuni);
    // Each option's button id is its index, the same value that alegere() casts to
    // OptiuneTiparire.
    auto* grup = new QButtonGroup(this);
    const char* const texte[4] = {"Toate cererile din luna:", "Cererile de la Nr Cerere:",
                                  "Cererile de la Nr Dispozitie:", "Cererile afisate in lista"};
    for (int i = 0; i < 4; ++i) {
        opt[i] = new QRadioButton(QLatin1String(texte[i]), fraOptiuni);
        opt[i]->setObjectName(QStringLiteral("opt_%1").arg(i));
        grup->addButton(opt[i], i);
        // The lambda passes the option's index, so one handler serves all four buttons.
        connect(opt[i], &QRadioButton::clicked, this, [this, i] { opt_Click(i); });
    }
    cboLuna = listaCoduri(fraOptiuni, QStringLiteral("cboLuna"), 130);
    txtCerereMin = caseta(fraOptiuni, "txtCerereMin");
    txtCerereMax = caseta(fraOptiuni, "txtCerereMax");
    txtDispozitieMin = caseta(fraOptiuni, "txtDispozitieMin");
    txtDispozitieMax = caseta(fraOptiuni, "txtDispozitieMax");
    for (QLineEdit* box : {txtCerereMin, txtCerereMax, txtDispozitieMin, txtDispozitieMax}) {
        box->setMinimumWidth(70);
        box->setMaximumWidth(90);
        ui::FieldBehaviour::install(box);  // any text: the range is checked at OK
    }
    grid->addWidget(opt[0], 0, 0);
    grid->addWidget(cboLuna, 0, 1, 1, 3);
    grid->addWidget(opt[1], 1, 0);
    grid->addWidget(txtCerereMin, 1, 1);
    grid->addWidget(new QLabel(QStringLiteral("la Nr Cerere:"), fraOptiuni), 1, 2);
    grid->addWidget(txtCerereMax, 1, 3);
    grid->addWidget(opt[2], 2, 0);
    grid->addWidget(txtDispozitieMin, 2, 1);
    grid->addWidget(new QLabel(QStringLiteral("la Nr Dispozitie:"), fraOptiuni), 2, 2);
    grid->addWidget(txtDispozitieMax, 2, 3);
    grid->addWidget(opt[3], 3, 0, 1, 4);
    // An option chosen with the arrow keys puts the focus in its first field, as its click does.
    ui::clickOptionsByArrowKeys(*grup);

    // Three lists that no command reads.
    auto* altele = new QGridLayout;
    cboTipIncalzire = new QComboBox(stanga);
    cboTipIncalzire->setObjectName(QStringLiteral("cboTipIncalzire"));
    cboAn = listaCoduri(stanga, QStringLiteral("cboAn"), 100);
    cboCuantum = new QComboBox(stanga);
    cboCuantum->setObjectName(QStringLiteral("cboCuantum"));
    altele->addWidget(new QLabel(QStringLiteral("Cererile cu:"), stanga), 0, 0);
    altele->addWidget(cboTipIncalzire, 0, 1);
    altele->addWidget(new QLabel(QStringLiteral("Perioada:"), stanga), 1, 0);
    altele->addWidget(cboAn, 1, 1);
    altele->addWidget(new QLabel(QStringLiteral("Cereri cu cuantum:"), stanga), 2, 0);
    altele->addWidget(cboCuantum, 2, 1);
    altele->setColumnStretch(1, 1);

    auto* butoane = new QHBoxLayout;
    // The buttons sit inside the left panel, under the print choice they act on, not at the foot
    // of the window.
    cmdOK = ui::makeOkButton(stanga);
    cmdOK->setToolTip(QStringLiteral("Alt-O: Selecteaza modul de tiparire"));
    cmdCancel = ui::makeCancelButton(stanga);
    cmdCancel->setToolTip(QStringLiteral("ESC sau ALT-R: Inchide fereastra"));
    butoane->addWidget(cmdOK);
    butoane->addStretch();
    butoane->addWidget(cmdCancel);
    stangaLayout->addWidget(fraOptiuni);
    stangaLayout->addLayout(altele);
    stangaLayout->addStretch();
    stangaLayout->addLayout(butoane);

    auto* linie = new QFrame(this);
    linie->setObjectName(QStringLiteral("linVerticala"));
    linie->setFrameShape(QFrame::VLine);
    linie->setFrameShadow(QFrame::Sunken);

    // Right panel: the bulk generation.
    auto* dreapta = new QWidget(this);
    auto* dreaptaLayout = new QGridLayout(dreapta);
    auto* titlu = new QLabel(QStringLiteral("Generare automata dispozitii"), dreapta);
    titlu->setObjectName(QStringLiteral("lblGenerare"));
    QFont font = titlu->font();
    font.setBold(true);
    titlu->setFont(font);
    cboTipCerere = listaCoduri(dreapta, QStringLiteral("cboTipCerere"), 150);
    dtpData[0] = new ui::NullableDateEdit(dreapta);
    dtpData[0]->setObjectName(QStringLiteral("dtpData_0"));
    cboDispoz[1] = listaCoduri(dreapta, QStringLiteral("cboDispoz_1"), 150);
    txtDispoz[1] = caseta(dreapta, "txtDispoz_1");
    txtDispoz[0] = caseta(dreapta, "txtDispoz_0");
    // The year box takes at most 4 characters and the starting decision number at most 8.
    txtDispoz[1]->setMaxLength(4);
    txtDispoz[0]->setMaxLength(8);
    cmdGenerate = ui::makeButton(dreapta, "cmdGenerate", QStringLiteral("Genereaza"));
    int r = 0;
    dreaptaLayout->addWidget(titlu, r++, 0, 1, 2);
    dreaptaLayout->addWidget(new QLabel(QStringLiteral("Tip Cerere:"), dreapta), r, 0);
    dreaptaLayout->addWidget(cboTipCerere, r++, 1);
    dreaptaLayout->addWidget(new QLabel(QStringLiteral("Data Cerere:"), dreapta), r, 0);
    dreaptaLayout->addWidget(dtpData[0], r++, 1);
    dreaptaLayout->addWidget(new QLabel(QStringLiteral("Incepand cu luna:"), dreapta), r, 0);
    dreaptaLayout->addWidget(cboDispoz[1], r++, 1);
    dreaptaLayout->addWidget(new QLabel(QStringLiteral("anul:"), dreapta), r, 0);
    dreaptaLayout->addWidget(txtDispoz[1], r++, 1);
    dreaptaLayout->addWidget(new QLabel(QStringLiteral("Incepand cu nr dispozitie:"), dreapta), r, 0);
    dreaptaLayout->addWidget(txtDispoz[0], r++, 1);
    // A stretch row pushes the Genereaza button to the bottom of the panel.
    dreaptaLayout->setRowStretch(r++, 1);
    dreaptaLayout->addWidget(cmdGenerate, r, 0, 1, 2, Qt::AlignRight);

    auto* layout = new QHBoxLayout(this);
    layout->addWidget(stanga, 3);
    layout->addWidget(linie);
    layout->addWidget(dreapta, 2);

    // Tab follows the screen panel by panel, top to bottom and left to right, then the buttons:
    // the options with their fields, the three lists under them, the generation's fields, then
    // OK, Renunt and Genereaza.
    ui::setFocusOrder({opt[0], cboLuna, opt[1], txtCerereMin, txtCerereMax, opt[2], txtDispozitieMin, txtDispozitieMax,
                       opt[3], cboTipIncalzire, cboAn, cboCuantum, cboTipCerere, dtpData[0], cboDispoz[1], txtDispoz[1],
                       txtDispoz[0], cmdOK, cmdCancel, cmdGenerate});

    connect(cmdOK, &QPushButton::clicked, this, &frmAnexa2::cmdOK_Click);
    connect(cmdCancel, &QPushButton::clicked, this, &frmAnexa2::cmdCancel_Click);
    connect(cmdGenerate, &QPushButton::clicked, this, &frmAnexa2::cmdGenerate_Click);
}

void frmAnexa2::Form_Load()
{
    // The month list starts on the current month, so the first option works without a choice.
    cboLuna->setRows(randuriLuni());
    cboLuna->setCurrentCode(core::azi().month());
    cboAn->clear();
    cboCuantum->addItem(QLatin1String(CuantumNeacordare));
    cboCuantum->addItem(QLatin1String(CuantumAcordare));
    cboTipCerere->setRows(randuriTipCerere());
    // The request type and the generation month start with nothing chosen, so the user must pick
    // them.
    cboTipCerere->setCurrentIndex(-1);
    cboDispoz[1]->setRows(randuriLuni());
    cboDispoz[1]->setCurrentIndex(-1);
    dtpData[0]->setDate(core::azi());

    // Option 0 starts checked with every field disabled; clicking an option enables its fields.
    opt[0]->setChecked(true);
    cboLuna->setEnabled(false);
    for (QLineEdit* box : {txtCerereMin, txtCerereMax, txtDispozitieMin, txtDispozitieMax})
        box->setEnabled(false);
}

void frmAnexa2::opt_Click(int index)
{
    // Every field is disabled first, then only the chosen option's fields are enabled and focused.
    // Option 3 has no fields, so it enables none.
    opt[index]->setChecked(true);
    cboLuna->setEnabled(false);
    for (QLineEdit* box : {txtCerereMin, txtCerereMax, txtDispozitieMin, txtDispozitieMax})
        box->setEnabled(false);
    switch (index) {
    case 0:
        cboLuna->setEnabled(true);
        cboLuna->setFocus();
        break;
    case 1:
        txtCerereMin->setEnabled(true);
        txtCerereMax->setEnabled(true);
        txtCerereMin->setFocus();
        break;
    case 2:
        txtDispozitieMin->setEnabled(true);
        txtDispozitieMax->setEnabled(true);
        txtDispozitieMin->setFocus();
        break;
    default:
        break;
    }
}

AlegereAnexa2 frmAnexa2::alegere() const
{
    AlegereAnexa2 a;
    // If no option is checked, a.optiune keeps the default it has in AlegereAnexa2.
    for (int i = 0; i < 4; ++i)
        if (opt[i]->isChecked()) {
            a.optiune = OptiuneTiparire(i);
            break;
        }
    // A typed text counts when it is the name of a month of the list.
    a.luna = cboLuna->currentCode();
    if (a.luna.isNull()) {
        // Matching with MatchFixedString ignores letter case, and the text is trimmed first, so "
        // MAI " finds a row shown as "Mai".
        const int rand = cboLuna->findText(cboLuna->currentText().trimmed(), Qt::MatchFixedString);
        if (rand >= 0)
            a.luna = cboLuna->codeAt(rand);
    }
    // min and max come only from the chosen option's pair; the other options leave them empty.
    if (a.optiune == OptiuneTiparire::NrCerere) {
        a.min = txtCerereMin->text();
        a.max = txtCerereMax->text();
    } else if (a.optiune == OptiuneTiparire::NrDispozitie) {
        a.min = txtDispozitieMin->text();
        a.max = txtDispozitieMax->text();
    }
    return a;
}

ParametriGenerare frmAnexa2::parametriGenerare() const
{
    ParametriGenerare p;
    p.tipCerere = cboTipCerere->currentCode();
    p.start = txtDispoz[0]->text();
    p.dataDisp = dtpData[0]->date();
    p.luna = cboDispoz[1]->currentCode();
    p.an = txtDispoz[1]->text();
    return p;
}

void frmAnexa2::cmdOK_Click()
{
    const AlegereAnexa2 a = alegere();
    const std::optional<EroareAlegere> eroare = aplicaAlegere(a, f_);
    if (eroare) {
        ui::message(eroare->mesaj, ui::Buttons::Ok, {}, ui::Icon::None, this);
        // The focus goes to cboLuna unless the error names Min or Max, in which case the chosen
        // option's range box gets it.
        QWidget* camp = cboLuna;
        const bool cerere = a.optiune == OptiuneTiparire::NrCerere;
        if (eroare->camp == CampAlegere::Min)
            camp = cerere ? txtCerereMin : txtDispozitieMin;
        else if (eroare->camp == CampAlegere::Max)
            camp = cerere ? txtCerereMax : txtDispozitieMax;
        // The field may be disabled (cboLuna is disabled after Form_Load even with option 0
        // checked), and a disabled widget cannot take the focus.
        camp->setEnabled(true);
        camp->setFocus();
        return;
    }
    accept();
}

void frmAnexa2::cmdCancel_Click()
{
    reject();
}

void frmAnexa2::reject()
{
    // Escape also goes through this override, so the caller's flag is cleared on every close
    // except OK.
    f_.setESTE_OK(false);
    QDialog::reject();
}

void frmAnexa2::cmdGenerate_Click()
{
    // A false result stops the generation before its fields are read.
    if (!ui::takeTypedDates({dtpData[0]}))
        return;
    // Nothing returned means there is no field to point at. Either way the dialog stays open for
    // another generation or print choice.
    const std::optional<CampGenerare> camp = GenerareDispozitii(parametriGenerare());
    if (!camp)
        return;
    switch (*camp) {
    case CampGenerare::TipCerere: cboTipCerere->setFocus(); break;
    case CampGenerare::Start: txtDispoz[0]->setFocus(); break;
    case CampGenerare::DataDisp: dtpData[0]->setFocus(); break;
    case CampGenerare::Luna: cboDispoz[1]->setFocus(); break;
    case CampGenerare::An: txtDispoz[1]->setFocus(); break;
    }
}

void ShowAnexa2(QWidget* parent, IAnexa2Caller& f)
{
    frmAnexa2 dialog(f, parent);
    ui::execDialog(dialog);
}

void ShowToateDisp(QWidget* parent, IAnexa2Caller& f)
{
    // mnuToateDisp_Click decides whether the dialog opens: it runs the lambda only when it needs
    // the choice.
    mnuToateDisp_Click(f, [&] { ShowAnexa2(parent, f); });
}

}  // namespace documents
