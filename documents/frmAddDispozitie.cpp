/*
 * Builds the decision dialog, laid out as the sentence of the decision, and carries its values
 * between the widgets and the EditorDispozitie functions. Three lists hold the action, the
 * residence type and the payment mode. Three sunken labels show the amount, beneficiary and
 * address that documents::LoadDispozitie returns. At OK, the database check, the typed dates and
 * VerificaDispozitie must all pass before SalveazaDispozitie writes the row for the application
 * read from RecCereri_. campCuEroare turns an error's field into the widget that gets the focus.
 */
#include "frmAddDispozitie.h"

#include "core/codes/CodeSets.h"
#include "core/routines/Azi.h"
#include "core/routines/VerificaBD.h"
#include "core/startup/Globals.h"
#include "documents/CadruEditor.h"
#include "documents/TextDocument.h"
#include "platform/ui/CodeCombo.h"
#include "platform/ui/Dialogs.h"
#include "platform/ui/ErrorReport.h"
#include "platform/ui/FieldBehaviour.h"
#include "platform/ui/NullableDateEdit.h"
#include "platform/ui/Prompts.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

namespace documents {

namespace {

// A label that shows data: sunken, so that it reads as a field of the form.
QLabel* afisaj(QWidget* parent, const char* name)
{
    // The sunken panel frame and the minimum height make an empty label still look like a field.
    auto* label = new QLabel(parent);
    label->setObjectName(QLatin1String(name));
    label->setFrameStyle(QFrame::Panel | QFrame::Sunken);
    label->setMinimumHeight(22);
    return label;
}

}  // namespace

// With CustomizeWindowHint only the title hint is kept, so the title bar shows no system buttons.
frmAddDispozitie::frmAddDispozitie(db::RecordSet& RecCereri, QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint), RecCereri_(RecCereri)
{
    setObjectName(QStringLiteral("frmAddDispozitie"));
    setWindowTitle(QStringLiteral("Adaugare dispozitii"));
    buildControls();
    ui::guarded(
        [this] {
            LoadListeDispozitie();
            // The limits are set before LoadDispozitie, so stored texts are cut to them when they
            // are shown.
            txtDispoz[0]->setMaxLength(LungimeNrDisp);
            txtDispoz[1]->setMaxLength(LungimeMotiv);
            txtDispoz[2]->setMaxLength(LungimeLocPlata);
            txtDispoz[3]->setMaxLength(LungimePerioadaPlata);
            // Today's dates remain for a new decision, and wherever a stored date is invalid.
            dtpDispozitie->setDate(core::azi());
            dtpDispoz2->setDate(core::azi());
            LoadDispozitie();
        },
        this, ui::Icon::Critical);
}

void frmAddDispozitie::buildControls()
{
    const CadruEditor cadru = construiesteCadru(this, QStringLiteral("Adaugare Dispozitie"));
    cmdOK = cadru.cmdOK;
    cmdCancel = cadru.cmdCancel;
    QWidget* corp = cadru.corp;
    auto* grid = new QGridLayout(corp);
    grid->setHorizontalSpacing(8);
    grid->setVerticalSpacing(8);
    for (int i = 0; i < 4; ++i) {
        txtDispoz[i] = new QLineEdit(corp);
        txtDispoz[i]->setObjectName(QStringLiteral("txtDispoz_%1").arg(i));
    }
    for (int i = 0; i < 3; ++i) {
        cboDispoz[i] = new ui::CodeCombo(corp);
        cboDispoz[i]->setObjectName(QStringLiteral("cboDispoz_%1").arg(i));
        cboDispoz[i]->setEditable(true);
        cboDispoz[i]->setMinimumWidth(200);
    }
    culoareLaFocus(cboDispoz);
    const auto dataBox = [corp](const char* name) {
        auto* box = new ui::NullableDateEdit(corp);
        box->setObjectName(QLatin1String(name));
        return box;
    };
    dtpDispozitie = dataBox("dtpDispozitie");
    dtpDispoz2 = dataBox("dtpDispoz2");
    lblCuantum = afisaj(corp, "lblCuantum");
    lblBeneficiar = afisaj(corp, "lblBeneficiar");
    lblAdresa = afisaj(corp, "lblAdresa");
    // The reason box is made taller, with its text held at the top-left, so it lines up with its
    // top-aligned label.
    txtDispoz[1]->setMinimumHeight(60);
    txtDispoz[1]->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    txtDispoz[3]->setMaximumWidth(70);

    int r = 0;
    grid->addWidget(eticheta(corp, QStringLiteral("Nr dispozitie:"), true), r, 0);
    grid->addWidget(txtDispoz[0], r, 1);
    grid->addWidget(eticheta(corp, QStringLiteral("Data dispozitie:"), true), r, 2, Qt::AlignRight);
    grid->addWidget(dtpDispozitie, r, 3);
    ++r;
    grid->addWidget(eticheta(corp, QStringLiteral("Incepand cu data de :"), true), r, 0);
    grid->addWidget(dtpDispoz2, r, 1);
    grid->addWidget(cboDispoz[0], r, 2, 1, 2);
    ++r;
    grid->addWidget(eticheta(corp, QStringLiteral("ajutorul social in cuantum de"), true), r, 0);
    grid->addWidget(lblCuantum, r, 1, 1, 3);
    ++r;
    grid->addWidget(eticheta(corp, QStringLiteral("pentru familia"), true), r, 0);
    grid->addWidget(lblBeneficiar, r, 1, 1, 3);
    ++r;
    grid->addWidget(cboDispoz[1], r, 0);
    grid->addWidget(lblAdresa, r, 1, 1, 3);
    ++r;
    grid->addWidget(eticheta(corp, QStringLiteral("din urmatorul motiv"), true), r, 0, Qt::AlignTop);
    grid->addWidget(txtDispoz[1], r, 1, 1, 3);
    ++r;
    grid->addWidget(eticheta(corp, QStringLiteral("Plata se efectueaza prin"), true), r, 0);
    grid->addWidget(cboDispoz[2], r, 1);
    grid->addWidget(txtDispoz[2], r, 2, 1, 2);
    ++r;
    auto* perioada = new QHBoxLayout;
    perioada->addWidget(eticheta(corp, QStringLiteral("in perioada"), true));
    perioada->addWidget(txtDispoz[3]);
    perioada->addWidget(eticheta(corp, QStringLiteral("ale lunii"), true));
    perioada->addStretch();
    grid->addLayout(perioada, r, 0, 1, 4);
    grid->setColumnStretch(1, 1);
    grid->setColumnStretch(3, 1);

    resize(640, 400);

    for (QLineEdit* box : txtDispoz)
        ui::FieldBehaviour::install(box);
    ui::FieldBehaviour::install(txtDispoz[0], ui::FieldOption::NumbersOnly);
    setTabOrder(txtDispoz[0], dtpDispozitie);
    setTabOrder(dtpDispozitie, dtpDispoz2);
    setTabOrder(dtpDispoz2, cboDispoz[0]);
    setTabOrder(cboDispoz[0], cboDispoz[1]);
    setTabOrder(cboDispoz[1], txtDispoz[1]);
    setTabOrder(txtDispoz[1], cboDispoz[2]);
    setTabOrder(cboDispoz[2], txtDispoz[2]);
    setTabOrder(txtDispoz[2], txtDispoz[3]);
    setTabOrder(txtDispoz[3], cmdOK);
    setTabOrder(cmdOK, cmdCancel);
    // The frame's buttons come first among the controls; the window opens on its first field.
    txtDispoz[0]->setFocus();

    connect(cmdOK, &QPushButton::clicked, this, &frmAddDispozitie::cmdOK_Click);
    connect(cmdCancel, &QPushButton::clicked, this, &frmAddDispozitie::cmdCancel_Click);
}

void frmAddDispozitie::LoadListeDispozitie()
{
    namespace Tip = core::codes::Tip;
    // The order of these types matches the cboDispoz indexes: 0 action, 1 residence, 2 payment
    // mode.
    const int tipuri[3] = {Tip::ActiuneDispozitie, Tip::ResedintaDisp, Tip::ModalitatePlata};
    for (int i = 0; i < 3; ++i)
        cboDispoz[i]->setRows(listaDispozitie(core::BazaDate(), tipuri[i]));
}

void frmAddDispozitie::LoadDispozitie()
{
    // The namespace qualifier avoids calling this member itself. Today's date goes in with the
    // application read from the record.
    const AfisareDispozitie afisare = documents::LoadDispozitie(core::BazaDate(), cerereDinRecordSet(RecCereri_), core::azi());
    const CampuriDispozitie& c = afisare.campuri;
    // The amount goes through textNumar, so 231.5 shows as "231.5 lei" or "231,5 lei" depending on
    // the locale.
    lblCuantum->setText(textNumar(afisare.cuantum) + QStringLiteral(" lei"));
    lblBeneficiar->setText(afisare.beneficiar);
    lblAdresa->setText(afisare.adresa);
    // A stored Null leaves a combo's choice as it was and a date box as it was.
    const auto alege = [](ui::CodeCombo* combo, const QVariant& cod) {
        if (!cod.isNull())
            combo->setCurrentCode(cod);
    };
    alege(cboDispoz[0], c.Actiune);
    alege(cboDispoz[1], c.TipDomiciliu);
    alege(cboDispoz[2], c.TipPlata);
    // For a new decision only the list choices are applied; the text boxes stay empty and both
    // dates stay today.
    if (afisare.noua)
        return;
    // From here on, the stored row's values fill the boxes. An invalid date leaves today's date in
    // place.
    txtDispoz[0]->setText(c.NrDisp);
    if (c.DataDisp.isValid())
        dtpDispozitie->setDate(c.DataDisp);
    if (c.DinData.isValid())
        dtpDispoz2->setDate(c.DinData);
    txtDispoz[1]->setText(c.Motiv);
    txtDispoz[2]->setText(c.LocPlata);
    txtDispoz[3]->setText(c.PerioadaPlata);
}

CampuriDispozitie frmAddDispozitie::campuri() const
{
    CampuriDispozitie c;
    c.NrDisp = txtDispoz[0]->text();
    c.DataDisp = dtpDispozitie->date();
    c.DinData = dtpDispoz2->date();
    c.Actiune = codAles(cboDispoz[0], false);
    c.TipDomiciliu = codAles(cboDispoz[1], false);
    c.Motiv = txtDispoz[1]->text();
    c.TipPlata = codAles(cboDispoz[2], false);
    c.LocPlata = txtDispoz[2]->text();
    c.PerioadaPlata = txtDispoz[3]->text();
    return c;
}

QWidget* frmAddDispozitie::campCuEroare(CampDispozitie camp) const
{
    // Each field maps to its widget. A value outside these cases gives nullptr, and
    // VerificaDispozitie then only shows the message.
    switch (camp) {
    case CampDispozitie::NrDisp: return txtDispoz[0];
    case CampDispozitie::DataDisp: return dtpDispozitie;
    case CampDispozitie::DinData: return dtpDispoz2;
    case CampDispozitie::Actiune: return cboDispoz[0];
    case CampDispozitie::TipDomiciliu: return cboDispoz[1];
    case CampDispozitie::TipPlata: return cboDispoz[2];
    }
    return nullptr;
}

bool frmAddDispozitie::VerificaDispozitie()
{
    const std::optional<EroareDispozitie> eroare = documents::VerificaDispozitie(campuri());
    if (!eroare)
        return true;
    ui::message(eroare->mesaj, ui::Buttons::Ok, {}, ui::Icon::None, this);
    if (QWidget* camp = campCuEroare(eroare->camp))
        camp->setFocus();
    return false;
}

void frmAddDispozitie::cmdOK_Click()
{
    // A false result from the database check stops OK before any date or field is read.
    if (!core::VerificaBD())
        return;
    if (!ui::takeTypedDates({dtpDispozitie, dtpDispoz2}))
        return;
    if (!VerificaDispozitie())
        return;
    // The amount and the beneficiary as the application holds them now.
    const bool salvat = ui::guarded(
        [this] { SalveazaDispozitie(core::BazaDate(), cerereDinRecordSet(RecCereri_), campuri()); }, this,
        ui::Icon::Critical);
    if (salvat)
        accept();
}

void frmAddDispozitie::cmdCancel_Click()
{
    reject();
}

void ShowAddDispozitie(QWidget* parent, db::RecordSet& RecCereri)
{
    // The dialog lives on the stack for the modal run, so RecCereri must outlive the call.
    frmAddDispozitie dialog(RecCereri, parent);
    ui::execDialog(dialog);
}

}  // namespace documents
