/*
 * Builds the social-inquiry dialog and carries its values between the widgets and the
 * EditorAncheta functions. The constructor builds the controls, then fills the lists, sets the
 * text limits, puts today's date and loads the stored inquiry. campuri() gathers the widgets into
 * a CampuriAncheta, which VerificaAncheta checks and SalveazaAncheta writes for the CerereID read
 * from RecCereri_. The array index of each text box and list is the link with EditorAncheta, so
 * the layout places widgets by meaning, not by index order.
 */
#include "frmAddAnchete.h"

#include "core/routines/Azi.h"
#include "core/startup/Globals.h"
#include "documents/CadruEditor.h"
#include "platform/ui/CodeCombo.h"
#include "platform/ui/Dialogs.h"
#include "platform/ui/ErrorReport.h"
#include "platform/ui/FieldBehaviour.h"
#include "platform/ui/NullableDateEdit.h"
#include "platform/ui/Prompts.h"

#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

namespace documents {

frmAddAnchete::frmAddAnchete(db::RecordSet& RecCereri, QWidget* parent)
    : QDialog(parent), RecCereri_(RecCereri)
{
    setObjectName(QStringLiteral("frmAddAnchete"));
    setWindowTitle(QStringLiteral("Ancheta sociala"));
    buildControls();
    // Order matters here. The lists must be filled before LoadAncheta, so that setCurrentCode
    // finds the stored codes. The limits go in before the texts, so a stored text is cut to its
    // limit. Today's date is set first, so it stays when nothing is stored.
    ui::guarded(
        [this] {
            LoadListeAncheta();
            SetLungimiAncheta();
            dtpData[0]->setDate(core::azi());
            LoadAncheta();
        },
        this, ui::Icon::Critical);
}

void frmAddAnchete::buildControls()
{
    const CadruEditor cadru = construiesteCadru(this, QStringLiteral("Adaugare Ancheta"));
    cmdOK = cadru.cmdOK;
    cmdCancel = cadru.cmdCancel;
    QWidget* corp = cadru.corp;
    // Indexes 0 to NumarTexteAncheta-1 match CampuriAncheta::txtCerere. The grid below uses them
    // out of order; for example, index 18 is the first row.
    for (int i = 0; i < NumarTexteAncheta; ++i) {
        txtCerere[i] = new QLineEdit(corp);
        txtCerere[i]->setObjectName(QStringLiteral("txtCerere_%1").arg(i));
    }
    for (int k = 0; k < NumarListeAncheta; ++k) {
        cboCerere[k] = new ui::CodeCombo(corp);
        cboCerere[k]->setObjectName(QStringLiteral("cboCerere_%1").arg(k));
        cboCerere[k]->setEditable(true);
        cboCerere[k]->setMinimumWidth(180);
    }
    culoareLaFocus(cboCerere);
    dtpData[0] = new ui::NullableDateEdit(corp);
    dtpData[0]->setObjectName(QStringLiteral("dtpData_0"));
    // These boxes sit in narrow cells: the room count (0), the area (1) and the three land areas
    // (10 to 12).
    for (int i : {0, 1, 10, 11, 12})
        txtCerere[i]->setMaximumWidth(80);

    auto* grid = new QGridLayout(corp);
    grid->setHorizontalSpacing(8);
    grid->setVerticalSpacing(4);
    int r = 0;
    grid->addWidget(eticheta(corp, QStringLiteral("Intocmit de:")), r, 0);
    grid->addWidget(txtCerere[18], r, 1, 1, 3);
    grid->addWidget(eticheta(corp, QStringLiteral("Data")), r, 4);
    grid->addWidget(dtpData[0], r++, 5);
    grid->addWidget(eticheta(corp, QStringLiteral("2. Locuinta"), true), r++, 0, 1, 6);
    grid->addWidget(eticheta(corp, QStringLiteral("Tipul locuintei:")), r, 0);
    grid->addWidget(cboCerere[0], r, 1, 1, 3);
    grid->addWidget(eticheta(corp, QStringLiteral("Regim juridic:")), r, 4);
    grid->addWidget(cboCerere[1], r++, 5);
    grid->addWidget(eticheta(corp, QStringLiteral("Nr camere(*):")), r, 0);
    grid->addWidget(txtCerere[0], r, 1);
    grid->addWidget(eticheta(corp, QStringLiteral("Suprafata (mp):")), r, 2);
    grid->addWidget(txtCerere[1], r, 3);
    grid->addWidget(eticheta(corp, QStringLiteral("Incalzire locuinta:")), r, 4);
    grid->addWidget(cboCerere[2], r++, 5);
    grid->addWidget(eticheta(corp, QStringLiteral("Bunuri folosinta indelungata:")), r, 0);
    grid->addWidget(txtCerere[2], r++, 1, 1, 5);
    grid->addWidget(eticheta(corp, QStringLiteral("Conditii de igiena:")), r, 0);
    grid->addWidget(txtCerere[3], r++, 1, 1, 5);
    grid->addWidget(eticheta(corp, QStringLiteral("3. Locuieste impreuna cu alte")), r, 0);
    grid->addWidget(cboCerere[3], r++, 1, 1, 5);
    grid->addWidget(eticheta(corp, QStringLiteral("4. Familia detine in proprietate")), r, 0);
    grid->addWidget(cboCerere[4], r++, 1, 1, 5);
    grid->addWidget(eticheta(corp, QStringLiteral("Cladiri:")), r, 0);
    grid->addWidget(txtCerere[4], r, 1, 1, 3);
    grid->addWidget(eticheta(corp, QStringLiteral("Spatii locative:")), r, 4);
    grid->addWidget(txtCerere[5], r++, 5);
    grid->addWidget(eticheta(corp, QStringLiteral("Alte bunuri:")), r, 0);
    grid->addWidget(txtCerere[6], r++, 1, 1, 5);
    grid->addWidget(eticheta(corp, QStringLiteral("Terenuri"), true), r++, 0, 1, 6);
    // Land row t pairs the type box 7+t with the area box 10+t, so t = 1 uses boxes 8 and 11.
    for (int t = 0; t < 3; ++t) {
        grid->addWidget(eticheta(corp, QStringLiteral("Tip teren:")), r, 0);
        grid->addWidget(txtCerere[7 + t], r, 1, 1, 3);
        grid->addWidget(eticheta(corp, QStringLiteral("Suprafata:")), r, 4);
        grid->addWidget(txtCerere[10 + t], r++, 5);
    }
    // Index and label pairs for the four free-text rows near the bottom of the form.
    const std::pair<int, const char*> jos[] = {
        {13, "5.Starea de sanatate a membrilor"}, {14, "6. Nevoi speciale ale membrilor"},
        {15, "B. Alte aspecte constatate"}, {16, "C.Se propune acordarea ajutorului"}};
    for (const auto& [index, text] : jos) {
        grid->addWidget(eticheta(corp, QLatin1String(text)), r, 0);
        grid->addWidget(txtCerere[index], r++, 1, 1, 5);
    }
    grid->addWidget(eticheta(corp, QStringLiteral("D. Optiunea solicitantului de acordare ajutor:")), r, 0);
    grid->addWidget(cboCerere[5], r++, 1, 1, 5);
    grid->addWidget(eticheta(corp, QStringLiteral("E. Nu se propune acordarea pentru ca")), r, 0);
    grid->addWidget(txtCerere[17], r++, 1, 1, 5);
    grid->setColumnStretch(1, 1);
    grid->setColumnStretch(5, 1);

    resize(760, 560);

    // esteNumarAncheta decides by index which boxes take digits only; the rest get the behaviour
    // with no option.
    for (int i = 0; i < NumarTexteAncheta; ++i)
        ui::FieldBehaviour::install(txtCerere[i],
                                    esteNumarAncheta(i) ? ui::FieldOption::NumbersOnly : ui::FieldOption::None);

    // Tab and Enter follow the form from top to bottom.
    QWidget* ordine[] = {txtCerere[18], dtpData[0], cboCerere[0], cboCerere[1], txtCerere[0], txtCerere[1],
                         cboCerere[2], txtCerere[2], txtCerere[3], cboCerere[3], cboCerere[4], txtCerere[4],
                         txtCerere[5], txtCerere[6], txtCerere[7], txtCerere[10], txtCerere[8], txtCerere[11],
                         txtCerere[9], txtCerere[12], txtCerere[13], txtCerere[14], txtCerere[15], txtCerere[16],
                         cboCerere[5], txtCerere[17], cmdOK, cmdCancel};
    // Chains each control to the next. The land boxes come in row order (7, 10, 8, 11, 9, 12), not
    // index order.
    for (size_t i = 1; i < std::size(ordine); ++i)
        setTabOrder(ordine[i - 1], ordine[i]);
    // The frame's buttons come first among the controls; the window opens on its first field.
    ordine[0]->setFocus();

    connect(cmdOK, &QPushButton::clicked, this, &frmAddAnchete::SaveAncheta);
    connect(cmdCancel, &QPushButton::clicked, this, &frmAddAnchete::cmdCancel_Click);
}

// Read from the record at each call, so load and save use the row the record stands on at that
// moment; toInt yields 0 for Null.
int32_t frmAddAnchete::cerereId() const
{
    return RecCereri_.value(QStringLiteral("CerereID")).toInt();
}

void frmAddAnchete::LoadListeAncheta()
{
    // List k gets the rows listaAncheta returns for k, matching the k of
    // CampuriAncheta::cboCerere.
    for (int k = 0; k < NumarListeAncheta; ++k)
        cboCerere[k]->setRows(listaAncheta(core::BazaDate(), k));
}

void frmAddAnchete::SetLungimiAncheta()
{
    for (int i = 0; i < NumarTexteAncheta; ++i)
        txtCerere[i]->setMaxLength(lungimeAncheta(i));
}

void frmAddAnchete::LoadAncheta()
{
    // The namespace qualifier is needed because this member has the same name; unqualified, the
    // call would resolve to the member itself.
    const std::optional<CampuriAncheta> ancheta = documents::LoadAncheta(core::BazaDate(), cerereId());
    if (!ancheta)
        return;  // the fields stay empty and the date as it was set
    for (int i = 0; i < NumarTexteAncheta; ++i)
        txtCerere[i]->setText(ancheta->txtCerere[i]);
    // An invalid stored date keeps the date the constructor set.
    if (ancheta->DataAncheta.isValid())
        dtpData[0]->setDate(ancheta->DataAncheta);
    // A Null code leaves the list as LoadListeAncheta left it.
    for (int k = 0; k < NumarListeAncheta; ++k)
        if (!ancheta->cboCerere[k].isNull())
            cboCerere[k]->setCurrentCode(ancheta->cboCerere[k]);
}

CampuriAncheta frmAddAnchete::campuri() const
{
    CampuriAncheta c;
    for (int i = 0; i < NumarTexteAncheta; ++i)
        c.txtCerere[i] = txtCerere[i]->text();
    c.DataAncheta = dtpData[0]->date();
    for (int k = 0; k < NumarListeAncheta; ++k) {
        // Both the chosen code and the shown text are kept, so the check can look at what was
        // typed as well as what was matched.
        c.cboCerere[k] = codAles(cboCerere[k], true);
        c.textListe[k] = cboCerere[k]->currentText();
    }
    return c;
}

bool frmAddAnchete::VerificaAncheta()
{
    // On an error, eroare->lista chooses between the list array and the text array, and
    // eroare->index picks the widget that gets the focus.
    const std::optional<EroareAncheta> eroare = documents::VerificaAncheta(campuri());
    if (!eroare)
        return true;
    ui::message(eroare->mesaj, ui::Buttons::Ok, {}, ui::Icon::None, this);
    if (eroare->lista)
        cboCerere[eroare->index]->setFocus();
    else
        txtCerere[eroare->index]->setFocus();
    return false;
}

void frmAddAnchete::SaveAncheta()
{
    // A false result stops the save before anything is checked or written.
    if (!ui::takeTypedDates({dtpData[0]}))
        return;
    if (!VerificaAncheta())
        return;
    // The dialog closes only when the guarded save succeeds; on failure it stays open with the
    // entered values.
    if (ui::guarded([this] { SalveazaAncheta(core::BazaDate(), cerereId(), campuri()); }, this, ui::Icon::Critical))
        accept();
}

void frmAddAnchete::cmdCancel_Click()
{
    reject();
}

void ShowAddAnchete(QWidget* parent, db::RecordSet& RecCereri)
{
    // The dialog lives on the stack for the modal run, so RecCereri must outlive the call.
    frmAddAnchete dialog(RecCereri, parent);
    ui::execDialog(dialog);
}

}  // namespace documents
