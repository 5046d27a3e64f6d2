/*
 * The member dialog of the application editor: it adds a member, or modifies the one at ElemMat,
 * in the member list carried by GazdaMembru. The constructor builds the controls, fills the
 * documents grid, sets field lengths, and loads the CNP list and the code lists. Only then does it
 * show today's issue date (add) or the stored member (modify), because AfisMembru needs the lists
 * loaded so that its codes find rows. Leaving the CNP box shows the birth date and may fill
 * identity fields from the database. OK checks the fields, writes the member into the list at its
 * index and sets ESTE_OK; Cancel or any other close clears ESTE_OK.
 */
#include "frmAddMembru.h"

#include "application/frmAddCerere.h"
#include "application/member/GridActe.h"
#include "application/member/MembruLogic.h"
#include "core/routines/Azi.h"
#include "core/routines/Functii.h"
#include "core/routines/ListaMembri.h"
#include "core/settings/Setari.h"
#include "core/codes/CodeLists.h"
#include "core/codes/CodeSets.h"
#include "core/startup/Globals.h"
#include "platform/db/RecordSet.h"
#include "platform/grid/EntryGrid.h"
#include "platform/grid/EntryGridCommands.h"
#include "platform/ui/CodeCombo.h"
#include "platform/ui/FieldBehaviour.h"
#include "platform/ui/KeyboardBehaviour.h"
#include "platform/ui/NullableDateEdit.h"
#include "platform/ui/Prompts.h"
#include "platform/ui/DialogButtons.h"

#include <QCheckBox>
#include <QCloseEvent>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QValidator>
#include <QVBoxLayout>

namespace application {

namespace {

// The DateGen code sets of cboMembru(1) to cboMembru(8).
namespace Tip = core::codes::Tip;
// Entry i belongs to cboMembru_[i]. Entry 0 is the kinship set, used only when the first-member
// rule does not apply.
constexpr int TipListe[9] = {Tip::GradRudenie,          Tip::TipActIdentitate, Tip::TipCetatenie,
                             Tip::ResedintaStrainatate, Tip::StareCivila,      Tip::NivelStudii,
                             Tip::SituatieProfesionala, Tip::DrepturiAsistenta, Tip::StareCerere};

// The series of an identity card: letters a to z are typed as capitals and digits are refused.
std::optional<QChar> literaSerie(QChar c)
{
    // Examples: 'a' gives 'A', '7' gives no value, and '-' stays '-'.
    if (c >= u'0' && c <= u'9')
        return std::nullopt;
    if (c >= u'a' && c <= u'z')
        return c.toUpper();
    return c;
}

class SerieAct : public QValidator {
public:
    using QValidator::QValidator;
    State validate(QString& input, int&) const override
    {
        // With no result the input is Invalid, so the edit is not taken. Otherwise the converted
        // text replaces the input and is Acceptable.
        const std::optional<QString> serie = ui::KeyboardBehaviour::asTyped(input, literaSerie);
        if (!serie)
            return Invalid;
        input = *serie;
        return Acceptable;
    }
};

QList<std::pair<QVariant, QString>> randuriDateGen(int tip)
{
    // Rows of one DateGen set, taken from the application's database, as a combo's code and text.
    return core::codes::RanduriCombo(core::BazaDate(), tip, true);
}

// Rows of a lookup table as stored (no order asked for).
QList<std::pair<QVariant, QString>> randuriTabela(const QString& sql, const QString& cheie)
{
    QList<std::pair<QVariant, QString>> r;
    db::RecordSet rs(core::BazaDate(), sql);
    for (; !rs.EOF(); rs.MoveNext()) {
        const QVariant text = rs.value(QStringLiteral("Denumire"));
        // The key becomes an int code, and a null Denumire becomes an empty text.
        r.append({rs.value(cheie).toInt(), text.isNull() ? QString() : text.toString()});
    }
    return r;
}

// The code of the row whose text is the combo's text; 0 when no row has it.
int codText(const QComboBox* combo)
{
    // The match is exact and case-sensitive on the shown text, so a typed text that differs in
    // case or spacing finds no row and gives 0.
    const int rand = combo->findText(combo->currentText(), Qt::MatchExactly | Qt::MatchCaseSensitive);
    return rand >= 0 ? combo->itemData(rand).toInt() : 0;
}

uint8_t cod8(const QComboBox* combo)
{
    const int cod = codText(combo);
    // Codes outside 0 to 255 are stored as 0 because the member's fields are bytes; for example,
    // 300 gives 0.
    return (cod >= 0 && cod <= 255) ? static_cast<uint8_t>(cod) : 0;
}

// Writes a text into an editable combo, choosing the row that has it.
void scrieText(QComboBox* combo, const QString& text)
{
    const int rand = combo->findText(text, Qt::MatchExactly | Qt::MatchCaseSensitive);
    // When no row has the text, index -1 clears the selection first, and the text is then written
    // into the edit line.
    combo->setCurrentIndex(rand);
    if (rand < 0)
        combo->setEditText(text);
}

QLabel* eticheta(const QString& text, QWidget* parent = nullptr)
{
    auto* l = new QLabel(text, parent);
    l->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    return l;
}

}  // namespace

GazdaMembru gazdaMembru(frmAddCerere& editor)
{
    // Hands the dialog the editor's mode, chosen index, result flag and member list.
    return {editor.Adaug, editor.ElemMat, editor.ESTE_OK, editor.cerere().MatMembrii};
}

frmAddMembru::frmAddMembru(GazdaMembru gazda, QWidget* parent) : QDialog(parent), gazda_(gazda)
{
    // Only the two buttons end the window.
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint);
    setObjectName(QStringLiteral("frmAddMembru"));
    setWindowTitle(QStringLiteral("Adaugare membru nou"));
    construiesteControale();

    // Set before the grid and lists are loaded, since both depend on the mode and the index.
    mod_ = gazda_.Adaug;
    index_ = gazda_.ElemMat;
    InitGridActe(*Grid_, TipuriActe(core::BazaDate()));
    // The member's documents are shown only in modify mode with an index inside the list. Each
    // type's text is looked up per document.
    if (mod_ == 2 && index_ < gazda_.MatMembrii.size())
        AdaugaRanduriActe(*Grid_, LoadActe(gazda_.MatMembrii[index_].MatAdev,
                                          [](int cod) { return TextTipAct(core::BazaDate(), cod); }));
    SetLungimiMembru();
    LoadCNP();
    LoadListeMembru();
    // Add mode starts with today as the issue date. Otherwise the stored member is shown, after
    // the lists so that its codes can be selected.
    if (mod_ == 1)
        dtpData_[0]->setDate(core::azi());
    else
        AfisMembru();
}

frmAddMembru::~frmAddMembru()
{
    // The fields' focus loss while the window goes away is no leaving of a field.
    ui::FieldBehaviour::forget(this);
}

void frmAddMembru::construiesteControale()
{
    auto* radacina = new QVBoxLayout(this);
    auto* antet = new QLabel(QStringLiteral("Adaugare membru nou"), this);
    QFont f = antet->font();
    f.setBold(true);
    f.setPointSize(f.pointSize() + 3);
    antet->setFont(f);
    radacina->addWidget(antet);

    auto* cadru = new QGroupBox(QStringLiteral("Date referitoare la membrii familiei"), this);
    radacina->addWidget(cadru);
    auto* g = new QGridLayout(cadru);

    cboCNP_ = new ui::CodeCombo(cadru);
    cboCNP_->setObjectName(QStringLiteral("cboCNP"));
    cboCNP_->setEditable(true);
    // Indexes 4 and 8 get no box; the loop that installs field behaviour skips the null entries.
    for (int i : {0, 1, 2, 3, 5, 6, 7, 9}) {
        txtMembru_[i] = new QLineEdit(cadru);
        txtMembru_[i]->setObjectName(QStringLiteral("txtMembru_%1").arg(i));
    }
    for (int i = 0; i < 12; ++i) {
        cboMembru_[i] = new ui::CodeCombo(cadru);
        cboMembru_[i]->setObjectName(QStringLiteral("cboMembru_%1").arg(i));
        cboMembru_[i]->setEditable(i >= 9);  // police office, school and reason may be typed
        cboMembru_[i]->setMinimumWidth(140);
    }
    for (int i = 0; i < 2; ++i) {
        dtpData_[i] = new ui::NullableDateEdit(cadru);
        dtpData_[i]->setObjectName(QStringLiteral("dtpData_%1").arg(i));
    }
    const char* textChk[4] = {"Lucreaza in afara Romaniei", "Realizeaza venituri din munca", "Scutit de munca",
                              "Lucrator"};
    for (int i = 0; i < 4; ++i) {
        chkMembru_[i] = new QCheckBox(QString::fromLatin1(textChk[i]), cadru);
        chkMembru_[i]->setObjectName(QStringLiteral("chkMembru_%1").arg(i));
    }
    lblDataNast_ = new QLabel(cadru);
    lblDataNast_->setObjectName(QStringLiteral("lblDataNast"));
    lblDataNast_->setFrameShape(QFrame::Panel);
    lblDataNast_->setFrameShadow(QFrame::Sunken);
    // Room for the longest texts from the start, so that nothing moves when they appear.
    const QFontMetrics fm(lblDataNast_->font());
    lblDataNast_->setMinimumWidth(fm.horizontalAdvance(QStringLiteral("30 Septembrie 2000")) + 12);
    lblVarsta_ = new QLabel(QStringLiteral("Varsta:"), cadru);
    lblVarsta_->setObjectName(QStringLiteral("lblVarsta"));
    lblVarsta_->setMinimumWidth(fm.horizontalAdvance(QStringLiteral("Varsta: 000")) + 4);

    int r = 0;
    g->addWidget(eticheta(QStringLiteral("CNP:")), r, 0);
    g->addWidget(cboCNP_, r, 1);
    g->addWidget(eticheta(QStringLiteral("Data nasterii:")), r, 2);
    g->addWidget(lblDataNast_, r, 3);
    g->addWidget(lblVarsta_, r, 4);
    ++r;
    g->addWidget(eticheta(QStringLiteral("Nume:")), r, 0);
    g->addWidget(txtMembru_[0], r, 1);
    g->addWidget(eticheta(QStringLiteral("Prenume:")), r, 2);
    g->addWidget(txtMembru_[1], r, 3, 1, 2);
    ++r;
    g->addWidget(eticheta(QStringLiteral("Rudenie:")), r, 0);
    g->addWidget(cboMembru_[0], r, 1);
    g->addWidget(eticheta(QStringLiteral("Tip act:")), r, 2);
    g->addWidget(cboMembru_[1], r, 3, 1, 2);
    ++r;
    auto* act = new QHBoxLayout;
    act->addWidget(eticheta(QStringLiteral("Seria:")));
    act->addWidget(txtMembru_[2]);
    txtMembru_[2]->setMaximumWidth(50);
    act->addWidget(eticheta(QStringLiteral("Nr:")));
    act->addWidget(txtMembru_[3]);
    act->addWidget(eticheta(QStringLiteral("Eliberat:")));
    act->addWidget(cboMembru_[9], 1);
    act->addWidget(eticheta(QStringLiteral("Data")));
    act->addWidget(dtpData_[0]);
    g->addLayout(act, r, 0, 1, 5);
    ++r;

    // The panels of an adult and of a child share one place.
    picTitular_ = new QWidget(cadru);
    picTitular_->setObjectName(QStringLiteral("picTitular"));
    auto* gt = new QGridLayout(picTitular_);
    gt->setContentsMargins(0, 0, 0, 0);
    picCetatenie_ = new QWidget(picTitular_);
    picCetatenie_->setObjectName(QStringLiteral("picCetatenie"));
    auto* lc = new QHBoxLayout(picCetatenie_);
    lc->setContentsMargins(0, 0, 0, 0);
    lc->addWidget(eticheta(QStringLiteral("Tara:")));
    // The boxes made above move into the panels, so they hide and show with them.
    txtMembru_[5]->setParent(picCetatenie_);
    lc->addWidget(txtMembru_[5]);
    picResedinta_ = new QWidget(picTitular_);
    picResedinta_->setObjectName(QStringLiteral("picResedinta"));
    auto* lr = new QHBoxLayout(picResedinta_);
    lr->setContentsMargins(0, 0, 0, 0);
    lr->addWidget(eticheta(QStringLiteral("Localitate:")));
    txtMembru_[6]->setParent(picResedinta_);
    lr->addWidget(txtMembru_[6]);
    lr->addWidget(eticheta(QStringLiteral("Tara:")));
    txtMembru_[7]->setParent(picResedinta_);
    lr->addWidget(txtMembru_[7]);
    gt->addWidget(eticheta(QStringLiteral("Cetatenie:")), 0, 0);
    gt->addWidget(cboMembru_[2], 0, 1);
    gt->addWidget(picCetatenie_, 0, 2, 1, 2);
    gt->addWidget(eticheta(QStringLiteral("Resedinta:")), 1, 0);
    gt->addWidget(cboMembru_[3], 1, 1);
    gt->addWidget(picResedinta_, 1, 2, 1, 2);
    gt->addWidget(eticheta(QStringLiteral("Stare civila:")), 2, 0);
    gt->addWidget(cboMembru_[4], 2, 1);
    gt->addWidget(eticheta(QStringLiteral("Studii:")), 2, 2);
    gt->addWidget(cboMembru_[5], 2, 3);
    gt->addWidget(chkMembru_[0], 3, 1, 1, 3);

    picElev_ = new QWidget(cadru);
    picElev_->setObjectName(QStringLiteral("picElev"));
    auto* ge = new QGridLayout(picElev_);
    ge->setContentsMargins(0, 0, 0, 0);
    ge->addWidget(eticheta(QStringLiteral("Unitate scolara:")), 0, 0);
    ge->addWidget(cboMembru_[10], 0, 1, 1, 3);
    ge->addWidget(eticheta(QStringLiteral("Clasa:")), 1, 0);
    ge->addWidget(txtMembru_[9], 1, 1);
    ge->addWidget(chkMembru_[1], 2, 1, 1, 3);
    ge->setRowStretch(3, 1);
    // The pupil panel starts hidden until actualizeazaPanouri decides.
    picElev_->hide();
    // The panels that come and go keep their place, so the fields around them stay put.
    for (QWidget* panou : {picTitular_, picElev_, picCetatenie_, picResedinta_}) {
        QSizePolicy sp = panou->sizePolicy();
        sp.setRetainSizeWhenHidden(true);
        panou->setSizePolicy(sp);
    }
    // Both panels take the same cell, and only one of them is visible at a time.
    g->addWidget(picTitular_, r, 0, 1, 5);
    g->addWidget(picElev_, r, 0, 1, 5);
    ++r;

    g->addWidget(eticheta(QStringLiteral("Profesie:")), r, 0);
    g->addWidget(cboMembru_[6], r, 1);
    g->addWidget(eticheta(QStringLiteral("Beneficiar de alte dr de Asistenta Sociala")), r, 2);
    g->addWidget(cboMembru_[7], r, 3, 1, 2);
    ++r;
    g->addWidget(eticheta(QStringLiteral("Statut membru:")), r, 0);
    auto* stare = new QHBoxLayout;
    stare->addWidget(cboMembru_[8], 1);
    stare->addWidget(dtpData_[1]);
    g->addLayout(stare, r, 1);
    g->addWidget(eticheta(QStringLiteral("Motiv:")), r, 2);
    g->addWidget(cboMembru_[11], r, 3, 1, 2);
    ++r;
    g->addWidget(chkMembru_[2], r, 1);
    g->addWidget(chkMembru_[3], r, 3);

    Grid_ = new grid::EntryGrid(this);
    Grid_->setObjectName(QStringLiteral("Grid"));
    Grid_->setMinimumHeight(120);
    radacina->addWidget(Grid_);
    auto* randuri = new QHBoxLayout;
    cmdAddRand_ = new QPushButton(QStringLiteral("Adauga act"), this);
    cmdAddRand_->setObjectName(QStringLiteral("cmdAddRand"));
    cmdDelRand_ = new QPushButton(QStringLiteral("Sterge rand"), this);
    cmdDelRand_->setObjectName(QStringLiteral("cmdDelRand"));
    // The row buttons are never the dialog's default: Enter belongs to the fields.
    cmdAddRand_->setAutoDefault(false);
    cmdDelRand_->setAutoDefault(false);
    randuri->addWidget(cmdAddRand_);
    randuri->addWidget(cmdDelRand_);
    randuri->addStretch();
    cmdOK_ = ui::makeOkButton(this);
    cmdCancel_ = ui::makeCancelButton(this);
    randuri->addWidget(cmdOK_);
    randuri->addWidget(cmdCancel_);
    radacina->addLayout(randuri);

    // Rows are added empty; SaveActe later drops any that stay empty.
    connect(cmdAddRand_, &QPushButton::clicked, this, [this] { Grid_->addRow(); });
    connect(cmdDelRand_, &QPushButton::clicked, this, [this] { Grid_->removeSelectedRows(); });
    grid::connectCommand(cmdOK_, this, [this] { cmdOK_Click(); });
    connect(cmdCancel_, &QPushButton::clicked, this, &frmAddMembru::cmdCancel_Click);
    // The kinship, citizenship and residence choices change which panels are visible.
    for (int i : {0, 2, 3})
        connect(cboMembru_[i], &QComboBox::currentIndexChanged, this, &frmAddMembru::actualizeazaPanouri);

    for (QLineEdit* t : txtMembru_)
        if (t)
            ui::FieldBehaviour::install(t, t == txtMembru_[3] ? ui::FieldOption::NumbersOnly : ui::FieldOption::None);
    // The validator refuses any input with a digit and turns lower-case letters into capitals.
    txtMembru_[2]->setValidator(new SerieAct(txtMembru_[2]));
    // A paste takes capitals as typed, so that it stays one step of the box's undo.
    ui::KeyboardBehaviour::setTypingRule(txtMembru_[2], literaSerie);
    ui::FieldBehaviour::install(cboCNP_, ui::FieldOption::ColourOnly);
    for (ui::CodeCombo* c : cboMembru_)
        ui::FieldBehaviour::install(c, ui::FieldOption::ColourOnly);
    // Leaving the CNP box runs the CNP checks and lookups in cboCNP_LostFocus.
    ui::FieldBehaviour::whenLeft(cboCNP_, this, [this] { cboCNP_LostFocus(); });
    for (QLineEdit* t : {txtMembru_[0], txtMembru_[1]})
        ui::FieldBehaviour::whenLeft(t, this, [t] {
            if (!t->text().isEmpty())
                t->setText(core::PrimaMajuscula(t->text()));
        });
    ui::FieldBehaviour::enterMovesOn(this);

    // The keyboard follows the screen, top to bottom and left to right.
    const auto t = [this](int i) -> QWidget* { return txtMembru_[i]; };
    const auto c = [this](int i) -> QWidget* { return cboMembru_[i]; };
    ui::setFocusOrder({cboCNP_, t(0), t(1), c(0), c(1), t(2), t(3), c(9), dtpData_[0], c(2), t(5), c(3), t(6), t(7),
                       c(4), c(5), chkMembru_[0], c(10), t(9), chkMembru_[1], c(6), c(7), c(8), dtpData_[1], c(11),
                       chkMembru_[2], chkMembru_[3], Grid_, cmdAddRand_, cmdDelRand_, cmdOK_, cmdCancel_});
}

void frmAddMembru::SetLungimiMembru()
{
    // The CNP is bounded to 13 characters, the length that the birth date, the lookups and the OK
    // check require.
    txtMembru_[0]->setMaxLength(20);
    txtMembru_[1]->setMaxLength(30);
    cboCNP_->lineEdit()->setMaxLength(13);
    txtMembru_[2]->setMaxLength(3);
    txtMembru_[3]->setMaxLength(9);
    // The columns that store these hold 30 characters.
    for (int i : {5, 6, 7})
        txtMembru_[i]->setMaxLength(30);
    txtMembru_[9]->setMaxLength(15);
    cboMembru_[9]->lineEdit()->setMaxLength(30);
    cboMembru_[10]->lineEdit()->setMaxLength(50);
    cboMembru_[11]->lineEdit()->setMaxLength(30);
}

void frmAddMembru::LoadCNP()
{
    QList<std::pair<QVariant, QString>> r;
    // Every stored member's CNP is loaded, with its MembruID as code. membruAles reads that code
    // back from the shown text.
    db::RecordSet rs(core::BazaDate(), QStringLiteral("SELECT MembruID, CNP FROM Membrii"));
    for (; !rs.EOF(); rs.MoveNext()) {
        const QVariant cnp = rs.value(QStringLiteral("CNP"));
        r.append({rs.value(QStringLiteral("MembruID")).toInt(), cnp.isNull() ? QString() : cnp.toString()});
    }
    cboCNP_->setRows(r);
    // The box starts empty rather than on the first CNP.
    cboCNP_->setEditText(QString());
}

void frmAddMembru::LoadListeMembru()
{
    // Police office, school and reason take their rows from their tables. They start empty because
    // their text may be typed.
    cboMembru_[11]->setRows(randuriTabela(QStringLiteral("SELECT MotivID, Denumire FROM Motive"), QStringLiteral("MotivID")));
    cboMembru_[10]->setRows(randuriTabela(QStringLiteral("SELECT ScoalaID, Denumire FROM Scoli"), QStringLiteral("ScoalaID")));
    cboMembru_[9]->setRows(randuriTabela(QStringLiteral("SELECT PolitiaID, Denumire FROM Politii"), QStringLiteral("PolitiaID")));
    for (int c : {9, 10, 11})
        cboMembru_[c]->setEditText(QString());
    // Combos 1 to 8 take their DateGen sets; combo 0 is filled below.
    for (int i = 1; i <= 8; ++i)
        cboMembru_[i]->setRows(randuriDateGen(TipListe[i]));
    // Defaults go by position: the second row for act type and member status, the first row for
    // citizenship and residence, and -1 when the list is too short.
    cboMembru_[1]->setCurrentIndex(cboMembru_[1]->count() > 1 ? 1 : -1);
    cboMembru_[2]->setCurrentIndex(cboMembru_[2]->count() > 0 ? 0 : -1);
    cboMembru_[3]->setCurrentIndex(cboMembru_[3]->count() > 0 ? 0 : -1);
    cboMembru_[8]->setCurrentIndex(cboMembru_[8]->count() > 1 ? 1 : -1);
    // The first member of an application can only be its titular.
    if (mod_ == 1 && gazda_.MatMembrii.empty()) {
        // Only code 1 is offered, and it is selected.
        cboMembru_[0]->setRows({{1, QStringLiteral("TITULARUL")}});
        cboMembru_[0]->setCurrentIndex(0);
    } else {
        // Otherwise the full kinship set is loaded, with nothing selected.
        cboMembru_[0]->setRows(randuriDateGen(TipListe[0]));
    }
    // The panels follow the defaults just set.
    actualizeazaPanouri();
}

void frmAddMembru::AfisMembru()
{
    // An index outside the list shows nothing.
    if (index_ >= gazda_.MatMembrii.size())
        return;
    const core::Membru& m = gazda_.MatMembrii[index_];
    scrieText(cboCNP_, m.CNP);
    lblDataNast_->setText(m.DataNast);
    txtMembru_[0]->setText(m.Nume);
    txtMembru_[1]->setText(m.Prenume);
    // Only kinship codes 1 to 5 are selected; any other code leaves the combo unselected.
    if (m.RudenieID >= 1 && m.RudenieID <= 5)
        cboMembru_[0]->setCurrentCode(m.RudenieID);
    const std::pair<int, uint8_t> coduri[] = {{1, m.TipAct},     {2, m.CetatenieID}, {3, m.ResedintaID},
                                              {4, m.StCivila},   {5, m.Studii},      {6, m.OcupatieID},
                                              {7, m.DrAsSociala}, {8, m.Stare}};
    // A code of 0 means none is stored, so the combo keeps the default from LoadListeMembru.
    for (const auto& [combo, cod] : coduri)
        if (cod != 0)
            cboMembru_[combo]->setCurrentCode(cod);
    txtMembru_[2]->setText(m.SerieBI);
    txtMembru_[3]->setText(m.NrBI);
    txtMembru_[5]->setText(m.TaraCetatenie);
    txtMembru_[6]->setText(m.LocResedinta);
    txtMembru_[7]->setText(m.TaraResedinta);
    txtMembru_[9]->setText(m.Clasa);
    scrieText(cboMembru_[9], m.Eliberat);
    scrieText(cboMembru_[10], m.UScolara);
    scrieText(cboMembru_[11], m.MotivStare);
    // A null stored date leaves the field as it was.
    if (m.DataElib.isValid())
        dtpData_[0]->setDate(m.DataElib);
    if (m.DataStare.isValid())
        dtpData_[1]->setDate(m.DataStare);
    chkMembru_[0]->setChecked(m.LucreazaAfara);
    chkMembru_[1]->setChecked(m.RealizeazaVenit);
    chkMembru_[2]->setChecked(m.Scutit);
    chkMembru_[3]->setChecked(m.Lucrator);
}

void frmAddMembru::actualizeazaPanouri()
{
    // Kinship code 3 shows the pupil panel in place of the adult one. Citizenship or residence
    // code 1 hides the extra fields for country and place.
    const bool elev = cboMembru_[0]->currentCode().toInt() == 3;
    picElev_->setVisible(elev);
    picTitular_->setVisible(!elev);
    picCetatenie_->setVisible(cboMembru_[2]->currentCode().toInt() != 1);
    picResedinta_->setVisible(cboMembru_[3]->currentCode().toInt() != 1);
}

int frmAddMembru::membruAles() const
{
    // The MembruID of the stored CNP whose text is exactly the box's text, or 0 for a CNP that is
    // not stored.
    return codText(cboCNP_);
}

void frmAddMembru::AfisPersoanaBD(const PersoanaBD& p)
{
    txtMembru_[0]->setText(p.Nume);
    txtMembru_[1]->setText(p.Prenume);
    // A missing act type (0) clears the combo's choice.
    cboMembru_[1]->setCurrentCode(p.TipAct == 0 ? QVariant() : QVariant(p.TipAct));
    txtMembru_[2]->setText(p.SerieBI);
    txtMembru_[3]->setText(p.NrBI);
    scrieText(cboMembru_[9], p.Eliberat);
    // Only identity fields are filled; kinship, the other codes and the rest keep what was
    // entered.
    if (p.DataElib.isValid())
        dtpData_[0]->setDate(p.DataElib);
}

void frmAddMembru::AfisDataNasterii(const QString& cnp)
{
    // The age comes from the working year in the settings.
    const DataNasterii d = application::AfisDataNasterii(cnp, core::setari().AnSetat);
    lblDataNast_->setText(d.text);
    // When the date is wrong, the age label keeps its last text.
    if (d.varsta)
        lblVarsta_->setText(QStringLiteral("Varsta: ") + QString::number(*d.varsta));
}

void frmAddMembru::cboCNP_LostFocus()
{
    const QString text = cboCNP_->currentText();
    // The database check runs first, on whatever text the box holds, before the length test.
    VerificaCNPMembru(core::BazaDate(), text, mod_, membruAles());
    // The birth date, the duplicate test and the lookup all need the full 13 characters.
    if (text.size() != 13)
        return;
    AfisDataNasterii(text);
    // If another member of this application already holds the CNP, the focus goes back to the box
    // and nothing is filled.
    if (GasesteDuplicat(gazda_.MatMembrii, text, mod_, index_) >= 0) {
        ui::message(QStringLiteral("CNP-ul acestei persoane se gaseste deja in lista "), ui::Buttons::Ok, {},
                    ui::Icon::None, this);
        cboCNP_->setFocus();
        return;
    }
    const std::optional<PersoanaBD> p = PersoanaDupaCNP(core::BazaDate(), text);
    if (!p)
        return;
    // When modifying, the stored person who is the edited member does not overwrite the fields.
    if (mod_ == 2 && index_ < gazda_.MatMembrii.size() && p->MembruID == gazda_.MatMembrii[index_].MembruID)
        return;
    AfisPersoanaBD(*p);
}

bool frmAddMembru::VerificaMembru()
{
    // Each failed check shows its message, puts the focus on the field at fault and returns false,
    // so only the first failure is shown.
    auto refuza = [this](const char* mesaj, QWidget* camp) {
        ui::message(QString::fromLatin1(mesaj), ui::Buttons::Ok, {}, ui::Icon::None, this);
        camp->setFocus();
        return false;
    };
    const QString cnp = core::Trim(cboCNP_->currentText());
    if (cnp.isEmpty())
        return refuza("Nu puteti salva datele inainte de a introduce CNP-ul", cboCNP_);
    // Only the length is tested here.
    if (cnp.size() != 13)
        return refuza("CNP incorect", cboCNP_);
    if (GasesteDuplicat(gazda_.MatMembrii, cnp, mod_, index_) >= 0)
        return refuza("CNP-ul acestei persoane se gaseste deja in lista ", cboCNP_);
    if (core::Trim(txtMembru_[0]->text()).isEmpty())
        return refuza("Nu puteti salva datele inainte de a introduce Numele", txtMembru_[0]);
    if (core::Trim(txtMembru_[1]->text()).isEmpty())
        return refuza("Nu puteti salva datele inainte de a introduce Prenumele", txtMembru_[1]);
    // Kinship and profession must have a chosen row.
    if (cboMembru_[0]->currentCode().isNull())
        return refuza("Nu puteti salva datele inainte de a introduce Gradul de rudenie", cboMembru_[0]);
    if (cboMembru_[6]->currentCode().isNull())
        return refuza("Nu puteti salva datele inainte de a introduce Profesia", cboMembru_[6]);
    return true;
}

void frmAddMembru::SaveMembru(int index)
{
    // Adding grows the list to hold the index. Modifying writes over the member at an index that
    // cmdOK_Click has checked.
    if (mod_ != 2 && index >= int(gazda_.MatMembrii.size()))
        gazda_.MatMembrii.resize(index + 1);
    core::Membru& m = gazda_.MatMembrii[index];
    // The identifier comes from the CNP box: a stored CNP gives its MembruID, and a new one gives
    // 0.
    m.MembruID = membruAles();
    m.Nume = core::Trim(txtMembru_[0]->text());
    m.Prenume = core::Trim(txtMembru_[1]->text());
    m.CNP = core::Trim(cboCNP_->currentText());
    m.RudenieID = cod8(cboMembru_[0]);
    // Kinship and profession keep their text beside their code.
    m.Rudenie = core::Trim(cboMembru_[0]->currentText());
    m.TipAct = cod8(cboMembru_[1]);
    m.SerieBI = core::Trim(txtMembru_[2]->text());
    m.NrBI = core::Trim(txtMembru_[3]->text());
    m.Eliberat = core::Trim(cboMembru_[9]->currentText());
    m.DataElib = dtpData_[0]->date();
    m.CetatenieID = cod8(cboMembru_[2]);
    m.TaraCetatenie = core::Trim(txtMembru_[5]->text());
    m.ResedintaID = cod8(cboMembru_[3]);
    m.LocResedinta = core::Trim(txtMembru_[6]->text());
    m.TaraResedinta = core::Trim(txtMembru_[7]->text());
    m.StCivila = cod8(cboMembru_[4]);
    m.Studii = cod8(cboMembru_[5]);
    m.OcupatieID = cod8(cboMembru_[6]);
    m.Ocupatie = core::Trim(cboMembru_[6]->currentText());
    m.LucreazaAfara = chkMembru_[0]->isChecked();
    m.UScolara = core::Trim(cboMembru_[10]->currentText());
    m.Clasa = core::Trim(txtMembru_[9]->text());
    m.RealizeazaVenit = chkMembru_[1]->isChecked();
    m.DrAsSociala = cod8(cboMembru_[7]);
    m.Stare = cod8(cboMembru_[8]);
    m.MotivStare = core::Trim(cboMembru_[11]->currentText());
    m.DataStare = dtpData_[1]->date();
    // The birth date is stored as the label's text, which may be "Luna incorecta" or "Zi
    // incorecta" when one of those was shown.
    m.DataNast = core::Trim(lblDataNast_->text());
    m.Lucrator = chkMembru_[3]->isChecked();
    m.Scutit = chkMembru_[2]->isChecked();
    // The grid's rows replace the member's whole document list.
    SaveActe(m, RanduriActe(*Grid_));
}

void frmAddMembru::cmdOK_Click()
{
    // A false result from ui::takeTypedDates keeps the window open before any other check.
    if (!ui::takeTypedDates({dtpData_[0], dtpData_[1]}))
        return;
    if (!VerificaMembru())
        return;
    int index = index_;
    if (mod_ != 2) {
        // A new member goes after the members counted by core::ArrayMembriCount. When 255 are
        // already there it is refused, so the index always fits the byte ElemMat.
        index = core::ArrayMembriCount(gazda_.MatMembrii);
        if (index >= MaxMembri) {
            ui::message(QStringLiteral("O cerere nu poate avea mai mult de 255 de membri"), ui::Buttons::Ok, {},
                        ui::Icon::None, this);
            return;
        }
    } else if (index >= int(gazda_.MatMembrii.size())) {
        // In modify mode, an index outside the list writes nothing and leaves the window open.
        return;
    }
    SaveMembru(index);
    // The index written is passed back through ElemMat, with ESTE_OK set, before the window is
    // accepted.
    gazda_.ElemMat = static_cast<uint8_t>(index);
    gazda_.ESTE_OK = true;
    accept();
}

void frmAddMembru::cmdCancel_Click()
{
    reject();
}

void frmAddMembru::reject()
{
    // Every rejection, whether by Cancel or by Escape, clears ESTE_OK.
    gazda_.ESTE_OK = false;
    QDialog::reject();
}

void frmAddMembru::closeEvent(QCloseEvent* event)
{
    // Closed in another way than by the buttons: nothing written, as with Cancel.
    if (result() != QDialog::Accepted)
        gazda_.ESTE_OK = false;
    QDialog::closeEvent(event);
}

}  // namespace application
