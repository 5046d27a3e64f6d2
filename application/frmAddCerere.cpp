/*
 * Implements the application editor, one dialog both for a new application (mode 1) and for a
 * stored one (mode 2), with the mode taken from the caller's `Adaug()`. The text boxes mirror a
 * `CalculAjutor` (`calc_`), which holds each box's text: every change goes through `scrieCaseta`
 * into `calc_`, and `sincronizeazaCasete` copies the texts of `calc_` back, so the computed
 * figures follow the typed ones. Members live in `cerere_.MatMembrii`, with one list row per
 * member in the same order. The member, income, goods and dwelling windows open through the
 * replaceable `DialoguriCerere` hooks. `SaveCerere` checks the amounts and the form, computes the
 * aid, asks about the amount to pay, takes the network lock when one is set, writes through
 * `ScrieCerere` and hands fresh record sets to the caller. However the editor closes, `done`
 * empties `cerere_`.
 */
#include "application/frmAddCerere.h"

#include "application/AmprentaCerere.h"
#include "application/BlocareRetea.h"
#include "application/BoxValue.h"
#include "application/CitireCerere.h"
#include "core/routines/Functii.h"
#include "core/routines/ListaMembri.h"
#include "core/routines/VerificaBD.h"
#include "core/routines/Azi.h"
#include "core/settings/Setari.h"
#include "core/codes/CodeLists.h"
#include "core/codes/CodeSets.h"
#include "core/startup/Globals.h"
#include "platform/db/RecordSet.h"
#include "platform/ui/CodeCombo.h"
#include "platform/ui/FieldBehaviour.h"
#include "platform/ui/NullableDateEdit.h"
#include "platform/ui/Dialogs.h"
#include "platform/ui/ErrorReport.h"
#include "platform/ui/ListKeys.h"
#include "platform/ui/Prompts.h"
#include "platform/ui/DialogButtons.h"
#include "platform/ui/Twips.h"
#include "platform/ui/WindowAbove.h"

#include <QApplication>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QTreeWidget>
#include <QValidator>
#include <QVBoxLayout>
#include <initializer_list>
#include <utility>

namespace application {
namespace {

// A function-local static: one set of hooks shared by every editor, built on first use and
// replaced through `setDialoguriCerere`.
DialoguriCerere& dialoguri()
{
    static DialoguriCerere d;
    return d;
}

// Limits what the clerk types; texts the program writes are shown whole, and such a text can
// still be shortened by typing. The box's own check of what it takes (a number box's digits)
// still applies.
class LimitaLungime : public QValidator {
public:
    // Keeps the box's earlier validator so that both apply; the `QPointer` turns null if that
    // validator is destroyed. `lungime_` starts at the box's current length and follows every
    // change of the text.
    LimitaLungime(int maxim, QLineEdit* camp)
        : QValidator(camp), maxim_(maxim), lungime_(camp->text().size()), anterior_(camp->validator())
    {
        connect(camp, &QLineEdit::textChanged, this, [this](const QString& t) { lungime_ = t.size(); });
    }
    State validate(QString& input, int& pozitie) const override
    {
        if (anterior_ && anterior_->validate(input, pozitie) == Invalid)
            return Invalid;
        // A text is refused only when it is over the limit and also longer than the current text.
        // With `maxim_` 9 and a 12-character text written by the program, deleting to 11
        // characters is accepted (11 > 9 but not > 12), and `lungime_` becomes 11, so the text can
        // no longer grow back to 12.
        return input.size() > maxim_ && input.size() > lungime_ ? Invalid : Acceptable;
    }

private:
    int maxim_;
    int lungime_;
    QPointer<const QValidator> anterior_;
};

// An invalid or null variant, as a combo with no code chosen gives, counts as code 0.
int cod(const QVariant& v)
{
    return (!v.isValid() || v.isNull()) ? 0 : v.toInt();
}

// The member's columns of the list, all but the reason for the state.
void scrieRandMembru(QTreeWidgetItem* rand, const Membru& m)
{
    rand->setText(0, QString::number(m.MembruID));
    rand->setText(1, m.Nume);
    rand->setText(2, m.Prenume);
    rand->setText(3, m.CNP);
    rand->setText(4, m.Ocupatie);
    rand->setText(5, m.Rudenie);
    rand->setText(10, m.DataNast);
    rand->setText(11, m.SerieBI);
    rand->setText(12, m.NrBI);
}

// Columns of the member list. `scrieRandMembru` fills 0-5 and 10-12, and `AfisMembruLista` adds 9.
constexpr int ColoaneLista = 13;

}  // namespace

// Moves the current hooks out and the new ones in, and returns the old set so the caller can put
// it back later.
DialoguriCerere setDialoguriCerere(DialoguriCerere d)
{
    DialoguriCerere vechi = std::move(dialoguri());
    dialoguri() = std::move(d);
    return vechi;
}

frmAddCerere::frmAddCerere(IAddCerereCaller& f, QWidget* parent) : QDialog(parent), f_(f)
{
    setObjectName(QStringLiteral("frmAddCerere"));
    setWindowTitle(QStringLiteral("Adaugare cerere"));
    // Closed only by its own buttons.
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint);
    setModal(true);

    // `calc_` is given `cerere_` and the barem, so both exist before it. The controls come after
    // `calc_` because their change handlers call into it.
    barem_ = std::make_unique<BaremDinBaza>(core::BazaDate());
    calc_ = std::make_unique<CalculAjutor>(cerere_, *barem_);
    construiesteControale();

    // 1 builds a new application; 2 modifies the caller's current application row.
    modCerere_ = f_.Adaug();
    if (modCerere_ == 2) {
        try {
            // A missing current row is raised as the same database error as a missing record, so
            // it is reported the same way and the load is marked as failed.
            db::RecordSet* rc = f_.RecCereri();
            if (!rc)
                throw db::DbException(db::DbError{db::JetError::NoCurrentRecord, QStringLiteral("No current record.")});
            chei_.CerereID = rc->value(QStringLiteral("CerereID")).toInt();
            chei_.FamilieID = rc->value(QStringLiteral("FamilieID")).toInt();
        } catch (const db::DbException& e) {
            ui::reportError(e);
            // The keys stay 0. The window still opens, but `SaveCerere` refuses to save.
            incarcareEsuata_ = true;
        }
    }

    try {
        SetLungimiCerere();
        LoadStraziMotive();
        // The code lists are filled before any loading, so `AfisDate` can choose the stored codes
        // among their rows.
        LoadListeCerere();
        InitListaMembri();
        if (modCerere_ == 1) {
            LoadImplicite();
        } else if (modCerere_ == 2 && !incarcareEsuata_) {
            // Taken before the loading: a change made meanwhile is then seen at the save.
            chei_.Amprenta = AmprentaCerere(core::BazaDate(), chei_.CerereID, chei_.FamilieID);
            AfisDate();
            LoadMembrii();
            setWindowTitle(QStringLiteral("Modificare cerere"));
        }
    } catch (const std::exception& e) {
        // The window opens with what it could show; it will not save a partial application.
        ui::reportError(e);
        incarcareEsuata_ = true;
    }
    // A last copy from `calc_` to the boxes, made even when the loading failed.
    sincronizeazaCasete();
}

// Runs the editor modally; it is destroyed when this returns, and the result of `execDialog` is
// passed on.
int AfiseazaAddCerere(IAddCerereCaller& f, QWidget* parent)
{
    frmAddCerere editor(f, parent);
    return ui::execDialog(editor);
}

frmAddCerere::~frmAddCerere()
{
    // As in `done`, the window is dropped from `FieldBehaviour` so that no leave handler runs
    // while it is destroyed.
    ui::FieldBehaviour::forget(this);
}

void frmAddCerere::construiesteControale()
{
    for (int i = 0; i < Caseta::Numar; ++i) {
        auto* t = new QLineEdit(this);
        t->setObjectName(QStringLiteral("txtCerere_%1").arg(i));
        txtCerere_[i] = t;
        // Every change of the text, typed or written, runs the box's change behaviour.
        connect(t, &QLineEdit::textChanged, this, [this, i] { laEditare(i); });
    }
    // The file number, the application number and the street number take digits only.
    for (int i : {0, 1, 2})
        ui::FieldBehaviour::install(txtCerere_[i], ui::FieldOption::NumbersOnly);
    for (int i : {3, 4, 5, 6, 7, 8, 9, 10, 11, 19})
        ui::FieldBehaviour::install(txtCerere_[i]);
    // The amounts and hours typed take the decimal comma as the point.
    for (int i : {Caseta::TotalVenituri, Caseta::DePlata, Caseta::NrOreLucrate})
        ui::FieldBehaviour::install(txtCerere_[i], ui::FieldOption::DecimalComma);
    // The computed figures are locked: they take the focus, in their place on the screen, with
    // the focus colour and their text selected (so they can be copied), but no typing.
    for (int i = Caseta::VenitMembru; i <= Caseta::NrLucratori; ++i) {
        txtCerere_[i]->setReadOnly(true);
        ui::FieldBehaviour::install(txtCerere_[i]);
    }
    for (int i = 0; i < 6; ++i) {
        auto* c = new ui::CodeCombo(this);
        c->setObjectName(QStringLiteral("cboCerere_%1").arg(i));
        c->setEditable(true);
        ui::FieldBehaviour::install(c, ui::FieldOption::ColourOnly);
        cboCerere_[i] = c;
    }
    cboCerere_[3]->setVisible(false);  // "pt acordarea:", hidden with its caption
    // The bank panel (account holder, account, bank) shows only while the payment mode's code is
    // 2. A null code is tested apart, because `toInt` of a null code gives 0, not 2.
    connect(cboCerere_[2], &QComboBox::currentIndexChanged, this, [this] {
        picPlata_->setVisible(cboCerere_[2]->currentCode().toInt() == 2 && !cboCerere_[2]->currentCode().isNull());
    });
    for (int i = 0; i < 2; ++i) {
        auto* d = new ui::NullableDateEdit(this);
        d->setObjectName(QStringLiteral("dtpData_%1").arg(i));
        dtpData_[i] = d;
    }
    // Leaving these widgets runs `laParasire`: the duplicate warnings for the two numbers, the
    // capital letter for the street, and the recomputation for the state combos.
    for (QWidget* w : {static_cast<QWidget*>(txtCerere_[0]), static_cast<QWidget*>(txtCerere_[1]),
                       static_cast<QWidget*>(cboCerere_[0]), static_cast<QWidget*>(cboCerere_[3]),
                       static_cast<QWidget*>(cboCerere_[4])})
        ui::FieldBehaviour::whenLeft(w, this, [this, w] { laParasire(w); });
    // Each amount box, when left, is checked for a number past the range of an amount.
    for (int i : {Caseta::TotalVenituri, Caseta::DePlata, Caseta::NrOreLucrate})
        ui::FieldBehaviour::whenLeft(txtCerere_[i], this, [this, i] { laParasireSuma(i); });
    ui::FieldBehaviour::enterMovesOn(this);
    lblCuantum_ = new QLabel(this);
    lblCuantum_->setObjectName(QStringLiteral("lblCuantum"));
    lblNrOre_ = new QLabel(this);
    lblNrOre_->setObjectName(QStringLiteral("lblNrOre"));

    lvw_ = new QTreeWidget(this);
    lvw_->setObjectName(QStringLiteral("lvw"));
    lvw_->setRootIsDecorated(false);
    lvw_->setSelectionMode(QAbstractItemView::SingleSelection);
    lvw_->installEventFilter(this);
    connect(lvw_, &QTreeWidget::itemDoubleClicked, this, [this] { cmdEdit_Click(); });

    // Connects the click to the given command and hands the button back, so each button is made
    // and wired in one line.
    auto buton = [this](QPushButton* b, void (frmAddCerere::*comanda)()) {
        connect(b, &QPushButton::clicked, this, comanda);
        return b;
    };
    cmdAdd_ = buton(ui::makeButton(this, "cmdAdd", QStringLiteral("&Adaugare membru")), &frmAddCerere::cmdAdd_Click);
    cmdEdit_ = buton(ui::makeButton(this, "cmdEdit", QStringLiteral("&Modificare membru")), &frmAddCerere::cmdEdit_Click);
    cmdDelete_ = buton(ui::makeButton(this, "cmdDelete", QStringLiteral("&Stergere membru")), &frmAddCerere::cmdDelete_Click);
    cmdVenit_ = buton(ui::makeButton(this, "cmdVenit", QStringLiteral("Adauga &Venituri")), &frmAddCerere::cmdVenit_Click);
    cmdBife_ = buton(ui::makeButton(this, "cmdBife", QStringLiteral("Adauga Bunuri")), &frmAddCerere::cmdBife_Click);
    cmdLocuinta_ = buton(ui::makeButton(this, "cmdLocuinta", QStringLiteral("Adauga Locuinta")), &frmAddCerere::cmdLocuinta_Click);
    cmdOK_ = buton(ui::makeOkButton(this, QStringLiteral("OK")), &frmAddCerere::SaveCerere);
    ui::pressOnAltO(cmdOK_);
    cmdCancel_ = buton(ui::makeCancelButton(this), &frmAddCerere::cmdCancel_Click);
    // `actualizeazaButoaneMembri` turns them on again once the list has rows.
    cmdEdit_->setEnabled(false);
    cmdDelete_->setEnabled(false);

    // Layout: numbers and address, payment, amounts, state, members, commands.
    auto* radacina = new QVBoxLayout(this);
    auto* sus = new QGridLayout;
    auto eticheta = [this](const QString& t, const char* nume = nullptr) {
        auto* l = new QLabel(t, this);
        if (nume)
            l->setObjectName(QString::fromLatin1(nume));
        return l;
    };
    int r = 0;
    // One row of the grid: each caption with its box after it, from the first column.
    auto randCasete = [&](std::initializer_list<std::pair<QLabel*, QWidget*>> perechi) {
        int c = 0;
        for (const auto& [titlu, caseta] : perechi) {
            sus->addWidget(titlu, r, c++);
            sus->addWidget(caseta, r, c++);
        }
        ++r;
    };
    randCasete({{eticheta(QStringLiteral("Nr dosar:")), txtCerere_[0]},
                {eticheta(QStringLiteral("Nr cerere:")), txtCerere_[1]},
                {eticheta(QStringLiteral("Data")), dtpData_[0]}});
    sus->addWidget(eticheta(QStringLiteral("ADRESA: Sat/Str:")), r, 0);
    // The street combo spans three columns, and its number box follows after it.
    sus->addWidget(cboCerere_[0], r, 1, 1, 3);
    sus->addWidget(eticheta(QStringLiteral("Nr")), r, 4);
    sus->addWidget(txtCerere_[2], r, 5);
    ++r;
    randCasete({{eticheta(QStringLiteral("Bloc")), txtCerere_[19]},
                {eticheta(QStringLiteral("Sc")), txtCerere_[3]},
                {eticheta(QStringLiteral("Ap")), txtCerere_[4]}});
    randCasete({{eticheta(QStringLiteral("Localitatea(*):")), txtCerere_[5]},
                {eticheta(QStringLiteral("Judetul(*):")), txtCerere_[6]}});
    randCasete({{eticheta(QStringLiteral("Telefon:")), txtCerere_[7]},
                {eticheta(QStringLiteral("Mobil:")), txtCerere_[8]}});
    randCasete({{eticheta(QStringLiteral("Reprezentant legal al")), cboCerere_[1]},
                {eticheta(QStringLiteral("Modalitati de plata:")), cboCerere_[2]}});
    picPlata_ = new QWidget(this);
    picPlata_->setObjectName(QStringLiteral("picPlata"));
    auto* plata = new QHBoxLayout(picPlata_);
    plata->setContentsMargins(0, 0, 0, 0);
    plata->addWidget(eticheta(QStringLiteral("Nume titular cont")));
    plata->addWidget(txtCerere_[9]);
    plata->addWidget(eticheta(QStringLiteral("Numar cont bancar")));
    plata->addWidget(txtCerere_[10]);
    plata->addWidget(eticheta(QStringLiteral("Deschis la banca")));
    plata->addWidget(txtCerere_[11]);
    // The bank panel takes a whole row of the grid and stays hidden until payment mode 2 is
    // chosen.
    sus->addWidget(picPlata_, r, 0, 1, 6);
    picPlata_->setVisible(false);
    ++r;
    randCasete({{eticheta(QStringLiteral("Total venituri")), txtCerere_[12]},
                {eticheta(QStringLiteral("Venit/membru")), txtCerere_[13]},
                {eticheta(QStringLiteral("Nr membrii")), txtCerere_[15]}});
    randCasete({{eticheta(QStringLiteral("Cuantum:")), txtCerere_[14]},
                {eticheta(QStringLiteral("Cuantum fara 15%:"), "lblCuantum1"), lblCuantum_},
                {eticheta(QStringLiteral("Nr Lucratori")), txtCerere_[16]}});
    randCasete({{eticheta(QStringLiteral("Nr ore calculate:"), "lblNrOre1"), lblNrOre_},
                {eticheta(QStringLiteral("Nr ore lucrate:")), txtCerere_[18]},
                {eticheta(QStringLiteral("De plata:")), txtCerere_[17]}});
    sus->addWidget(eticheta(QStringLiteral("Statut cerere:")), r, 0);
    sus->addWidget(cboCerere_[4], r, 1);
    sus->addWidget(dtpData_[1], r, 2);
    sus->addWidget(eticheta(QStringLiteral("Motiv")), r, 3);
    sus->addWidget(cboCerere_[5], r, 4, 1, 2);
    radacina->addLayout(sus);

    auto* membri = new QGroupBox(QStringLiteral("Lista membrilor: "), this);
    auto* lm = new QVBoxLayout(membri);
    lm->addWidget(lvw_);
    auto* bm = new QHBoxLayout;
    bm->addWidget(cmdAdd_);
    bm->addWidget(cmdEdit_);
    bm->addWidget(cmdDelete_);
    lm->addLayout(bm);
    radacina->addWidget(membri);

    auto* jos = new QHBoxLayout;
    jos->addWidget(cmdVenit_);
    jos->addWidget(cmdBife_);
    jos->addWidget(cmdLocuinta_);
    jos->addStretch();
    jos->addWidget(cmdOK_);
    jos->addWidget(cmdCancel_);
    radacina->addLayout(jos);

    // The keyboard follows the screen, frame by frame, top to bottom and left to right.
    const auto t = [this](int i) -> QWidget* { return txtCerere_[i]; };
    ui::setFocusOrder({t(0), t(1), dtpData_[0], cboCerere_[0], t(2), t(19), t(3), t(4), t(5), t(6), t(7), t(8),
                       cboCerere_[1], cboCerere_[2], t(9), t(10), t(11), t(Caseta::TotalVenituri),
                       t(Caseta::VenitMembru), t(Caseta::NrMembrii), t(Caseta::Cuantum), t(Caseta::NrLucratori),
                       t(Caseta::NrOreLucrate), t(Caseta::DePlata), cboCerere_[4], dtpData_[1], cboCerere_[5], lvw_,
                       cmdAdd_, cmdEdit_, cmdDelete_, cmdVenit_, cmdBife_, cmdLocuinta_, cmdOK_, cmdCancel_});
}

void frmAddCerere::SetLungimiCerere()
{
    // The shorter of the box's own limit and the column that stores it.
    struct Limita {
        int index;
        int maxim;
        const char* tabel;
        const char* coloana;
    };
    static const Limita limite[] = {
        {0, 9, nullptr, nullptr},          {1, 9, nullptr, nullptr},
        {2, 10, "Familii", "Nr"},          {19, 0, "Familii", "Bloc"},
        {3, 10, "Familii", "Sc"},          {4, 10, "Familii", "Ap"},
        {5, 50, "Familii", "Localitate"},  {6, 50, "Familii", "Judet"},
        {7, 0, "Familii", "Telefon"},      {8, 0, "Familii", "Mobil"},
        {9, 50, "Cereri", "NumeTitularCont"}, {10, 35, "Cereri", "Cont"},
        {11, 0, "Cereri", "Banca"},        {12, 5, nullptr, nullptr},
        {13, 5, nullptr, nullptr},
    };
    // Gives 0, meaning no column limit, when there is no table or when the column cannot be read.
    auto marimeColoana = [](const char* tabel, const char* coloana) {
        if (!tabel)
            return 0;
        try {
            return core::BazaDate().field(QString::fromLatin1(tabel), QString::fromLatin1(coloana)).size;
        } catch (const db::DbException&) {
            return 0;
        }
    };
    auto limita = [&](QLineEdit* e, int maxim, const char* tabel, const char* coloana) {
        const int col = marimeColoana(tabel, coloana);
        // Both limits known: the smaller wins, so Localitate (50) on a 30-character column gets
        // 30. One of them 0: the other is taken, so Bloc (0) on a 20-character column gets 20, and
        // box 0 (9, no column) gets 9. Both 0: no validator is set.
        const int m = (maxim > 0 && col > 0) ? std::min(maxim, col) : std::max(maxim, col);
        if (m > 0)
            e->setValidator(new LimitaLungime(m, e));
    };
    for (const auto& l : limite)
        limita(txtCerere_[l.index], l.maxim, l.tabel, l.coloana);
    // The editable combos are limited through their line edits.
    limita(cboCerere_[0]->lineEdit(), 50, "Familii", "Strada");
    limita(cboCerere_[4]->lineEdit(), 10, nullptr, nullptr);
    limita(cboCerere_[5]->lineEdit(), 50, "Cereri", "MotivStare");
}

void frmAddCerere::LoadStraziMotive()
{
    // Fills a combo with the table's identifier and `Denumire` of every row.
    auto umple = [](ui::CodeCombo* c, const QString& sql, const QString& id) {
        db::RecordSet rs(core::BazaDate(), sql);
        QList<std::pair<QVariant, QString>> randuri;
        for (; !rs.EOF(); rs.MoveNext())
            randuri.append({rs.value(id), textValoare(rs.value(QStringLiteral("Denumire")))});
        c->setRows(randuri);
    };
    umple(cboCerere_[0], QStringLiteral("SELECT * FROM Strazi"), QStringLiteral("StradaID"));
    umple(cboCerere_[5], QStringLiteral("SELECT * FROM Motive"), QStringLiteral("MotivID"));
}

void frmAddCerere::LoadListeCerere()
{
    namespace Tip = core::codes::Tip;
    // The chosen row is set only when it exists: payment mode goes to the third row only if there
    // are at least three. The state's -1 chooses no row.
    auto umple = [](ui::CodeCombo* c, int tip, int randAles) {
        c->setRows(core::codes::RanduriCombo(core::BazaDate(), tip));
        if (randAles < c->count())
            c->setCurrentIndex(randAles);
    };
    umple(cboCerere_[1], Tip::ReprezentareLegala, 0);
    umple(cboCerere_[2], Tip::ModalitatePlata, 2);
    umple(cboCerere_[4], Tip::StareCerere, -1);
    // An editable combo can keep text after its rows are set, so the state is cleared to no row
    // and no text.
    cboCerere_[4]->setCurrentIndex(-1);
    cboCerere_[4]->setEditText(QString());
}

void frmAddCerere::InitListaMembri()
{
    // The second value is the column width in twips; a width of 0 hides the column, as with ID.
    static const std::pair<const char*, int> coloane[ColoaneLista] = {
        {"ID", 0},           {"Nume", 1500},      {"Prenume", 2000},      {"CNP", 2000},
        {"Ocupatie", 2000},  {"Rudenie", 2000},   {"Venit", 2000},        {"Alte venituri", 2000},
        {"Data Exp.", 2000}, {"Motivul Expirarii", 2000}, {"Data nast.", 2000}, {"Serie", 800},
        {"Numar", 1000},
    };
    QStringList antet;
    for (const auto& c : coloane)
        antet << QString::fromLatin1(c.first);
    lvw_->setColumnCount(ColoaneLista);
    lvw_->setHeaderLabels(antet);
    for (int i = 0; i < ColoaneLista; ++i) {
        lvw_->setColumnWidth(i, ui::px(coloane[i].second));  // widths in twips
        lvw_->setColumnHidden(i, coloane[i].second == 0);
    }
}

void frmAddCerere::LoadImplicite()
{
    // Each default is the value of the first row that the query returns.
    auto primul = [](const QString& sql) { return textValoare(core::BazaDate().scalar(sql)); };
    scrieCaseta(6, primul(QStringLiteral("SELECT Denumire FROM Judete")));
    scrieCaseta(5, primul(QStringLiteral("SELECT Denumire FROM Localitati")));
    // A new application starts with both dates set to today.
    dtpData_[0]->setDate(core::azi());
    dtpData_[1]->setDate(core::azi());
}

void frmAddCerere::AfisDate()
{
    try {
        // `CitesteCerere` also fills `cerere_` and returns the form's data with the codes.
        const CerereCitita r = CitesteCerere(core::BazaDate(), chei_, cerere_);
        const DateFormular& f = r.formular;

        scrieCaseta(0, f.NrDosar);
        scrieCaseta(1, f.NrCerere);
        dtpData_[0]->setDate(f.DataCerere);

        cboCerere_[0]->setEditText(f.Strada);
        scrieCaseta(2, f.Nr);
        scrieCaseta(19, f.Bloc);
        scrieCaseta(3, f.Sc);
        scrieCaseta(4, f.Ap);
        scrieCaseta(5, f.Localitate);
        scrieCaseta(6, f.Judet);
        scrieCaseta(7, f.Telefon);
        scrieCaseta(8, f.Mobil);

        if (r.ReprLegal)
            cboCerere_[1]->setCurrentCode(*r.ReprLegal);
        if (r.ModPlata)
            cboCerere_[2]->setCurrentCode(*r.ModPlata);
        scrieCaseta(9, f.NumeTitularCont);
        scrieCaseta(10, f.Cont);
        scrieCaseta(11, f.Banca);

        // In this order: each write runs the box's change behaviour.
        scrieCaseta(Caseta::TotalVenituri, f.VenitTotal);
        scrieCaseta(Caseta::VenitMembru, f.VenitpeMembru);
        scrieCaseta(Caseta::Cuantum, r.Cuantum);
        scrieCaseta(Caseta::NrMembrii, r.NrMembrii);
        scrieCaseta(Caseta::NrLucratori, f.NrLucratori);
        scrieCaseta(Caseta::NrOreLucrate, f.NrOreLucrate);
        scrieCaseta(Caseta::DePlata, f.DePlata);
        // The two labels are set on `calc_` itself; the copy that follows brings them to the
        // screen.
        calc_->setLblCuantum(r.Plata);
        calc_->setLblNrOre(f.NrOreTeoretic);
        sincronizeazaCasete();

        if (r.Stare)
            cboCerere_[4]->setCurrentCode(*r.Stare);
        dtpData_[1]->setDate(f.DataStare);
        cboCerere_[5]->setEditText(f.MotivStare);
    } catch (const std::exception& e) {
        // A database error is shown with its number and description, any other with its `what()`
        // text. The load is then marked as failed, so the save is refused.
        const auto* d = dynamic_cast<const db::DbException*>(&e);
        ui::message(QStringLiteral("Eroare in AfisDate: ")
                    + (d ? QString::number(d->number()) + u' ' + d->error().description : QString::fromLocal8Bit(e.what())));
        incarcareEsuata_ = true;
    }
    sincronizeazaCasete();
}

void frmAddCerere::LoadMembrii()
{
    // Members are added in stored order; each CNP warning is shown before its member's row is
    // added.
    MembriCititi citite = CitesteMembrii(core::BazaDate(), chei_.CerereID);
    for (size_t i = 0; i < citite.membri.size(); ++i) {
        if (!citite.avertizariCnp[i].isEmpty())
            ui::message(citite.avertizariCnp[i]);
        cerere_.MatMembrii.push_back(std::move(citite.membri[i]));
        // Row i of the list is member i of `MatMembrii`, the match that the member commands rely
        // on when they use `rand - 1`.
        scrieRandMembru(new QTreeWidgetItem(lvw_), cerere_.MatMembrii.back());
    }
    actualizeazaButoaneMembri();
}

void frmAddCerere::AfisMembruLista(int mod)
{
    // An `ElemMat` past the members does nothing.
    if (ElemMat >= cerere_.MatMembrii.size())
        return;
    const Membru& m = cerere_.MatMembrii[ElemMat];
    QTreeWidgetItem* rand = nullptr;
    // Mode 2 rewrites the row at `ElemMat`; any other mode appends a new row for the member.
    if (mod == 2) {
        rand = lvw_->topLevelItem(ElemMat);
        if (!rand)
            return;
    } else {
        rand = new QTreeWidgetItem(lvw_);
    }
    scrieRandMembru(rand, m);
    rand->setText(9, m.MotivStare);
}

void frmAddCerere::Calcule()
{
    // The computation counts the members by the rows of the list; the boxes are refreshed
    // afterwards.
    ui::guarded([&] { calc_->Calcule(lvw_->topLevelItemCount()); });
    sincronizeazaCasete();
}

void frmAddCerere::scrieCaseta(int index, const QString& t)
{
    ui::guarded([&] { calc_->setText(index, t); });
    sincronizeazaCasete();
}

void frmAddCerere::sincronizeazaCasete()
{
    // Only boxes whose text differs are written. The `textChanged` raised by such a write reaches
    // `laEditare`, finds the text equal to that of `calc_` and stops there, so the two cannot
    // loop.
    for (int i = 0; i < Caseta::Numar; ++i)
        if (txtCerere_[i]->text() != calc_->text(i))
            txtCerere_[i]->setText(calc_->text(i));
    lblCuantum_->setText(calc_->lblCuantum());
    lblNrOre_->setText(calc_->lblNrOre());
}

void frmAddCerere::laEditare(int index)
{
    if (!calc_ || txtCerere_[index]->text() == calc_->text(index))
        return;  // the program's own write of the same text
    scrieCaseta(index, txtCerere_[index]->text());
}

int frmAddCerere::randSelectat() const
{
    const auto sel = lvw_->selectedItems();
    if (sel.isEmpty())
        return 0;
    // 1-based, so that 0 can stand for no selection.
    return lvw_->indexOfTopLevelItem(sel.first()) + 1;
}

void frmAddCerere::selecteazaRand(int rand)
{
    // On the first column seen, not on the hidden identifier: the arrows move from there.
    ui::chooseRow(lvw_, rand - 1);
}

void frmAddCerere::actualizeazaButoaneMembri()
{
    const bool are = lvw_->topLevelItemCount() > 0;
    cmdEdit_->setEnabled(are);
    cmdDelete_->setEnabled(are);
}

// The member dialog in mode `mod` (1 adds, 2 modifies); true when it saved.
bool frmAddCerere::deschideMembru(int mod)
{
    Adaug = mod;
    // A dialog that never answers must not leave an earlier True behind.
    ESTE_OK = false;
    // With no member hook set, nothing opens and the result is false.
    if (dialoguri().membru)
        dialoguri().membru(*this);
    return ESTE_OK;
}

// The selected row a member command works on (1-based); 0 when the list is empty, or when no
// row is selected, which the clerk is told with `icon`.
int frmAddCerere::randPentruComanda(ui::Icon icon)
{
    if (lvw_->topLevelItemCount() == 0)
        return 0;
    const int rand = randSelectat();
    if (rand == 0)
        ui::message(QStringLiteral("Selectati o cerere"), ui::Buttons::Ok, {}, icon, this);
    return rand;
}

void frmAddCerere::cmdAdd_Click()
{
    if (!deschideMembru(1))
        return;
    // `Adaug` is 1 here, so a new row is appended, and the selection moves to that last row.
    AfisMembruLista(Adaug);
    if (lvw_->topLevelItemCount() > 0)
        selecteazaRand(lvw_->topLevelItemCount());
    daFocusul(lvw_);
    Calcule();
    actualizeazaButoaneMembri();
}

void frmAddCerere::cmdEdit_Click()
{
    const int rand = randPentruComanda(ui::Icon::Information);
    if (rand == 0)
        return;
    // `ElemMat` tells the member dialog and `AfisMembruLista` which member is meant; it is a byte.
    ElemMat = static_cast<uint8_t>(rand - 1);
    if (deschideMembru(2)) {
        AfisMembruLista(Adaug);
        Calcule();
    }
}

void frmAddCerere::cmdDelete_Click()
{
    const int rand = randPentruComanda(ui::Icon::None);
    if (rand == 0)
        return;
    QTreeWidgetItem* item = lvw_->topLevelItem(rand - 1);
    if (ui::message(QStringLiteral("Sigur doriti sa eliminati datele persoanei ") + item->text(1) + u' '
                        + item->text(2) + QStringLiteral(" din aceasta cerere?"),
                    ui::Buttons::YesNo, {}, ui::Icon::None, this)
        != ui::Answer::Yes)
        return;
    // When the removal from the array fails, the list keeps its row, so rows and members stay
    // matched.
    if (!core::ArrayMembriRemoveAt(cerere_.MatMembrii, static_cast<uint8_t>(rand - 1)))
        return;
    // The row is removed only after its member, keeping row i equal to member i.
    delete lvw_->takeTopLevelItem(rand - 1);
    const int ramase = lvw_->topLevelItemCount();
    // The selection goes to the row that took the deleted one's place, or to the new last row:
    // deleting row 5 of 5 leaves 4 rows, so row 4 is selected.
    if (ramase > 0)
        selecteazaRand(rand > ramase ? ramase : rand);
    actualizeazaButoaneMembri();
    daFocusul(lvw_);
    Calcule();
}

void frmAddCerere::cmdVenit_Click()
{
    // The income dialog works in the application's own mode.
    Adaug = modCerere_;
    if (dialoguri().venituri)
        dialoguri().venituri(*this);
    // A total past the range of an amount is told, and the box keeps the total it showed.
    ui::guarded([&] { calc_->setText(Caseta::TotalVenituri, textSuma(TotalVenituri(cerere_.MatVenituri))); });
    sincronizeazaCasete();
    // After the incomes, the focus goes to OK when OK can be pressed.
    if (cmdOK_->isEnabled())
        daFocusul(cmdOK_);
}

void frmAddCerere::cmdLocuinta_Click()
{
    // The dwelling dialog likewise gets the application's mode.
    Adaug = modCerere_;
    if (dialoguri().locuinta)
        dialoguri().locuinta(*this);
}

void frmAddCerere::cmdBife_Click()
{
    if (dialoguri().bife)
        dialoguri().bife(*this);
}

void frmAddCerere::cmdCancel_Click()
{
    reject();
}

void frmAddCerere::reject()
{
    // Tells the caller nothing was saved, on every path that rejects.
    f_.setESTE_OK(false);
    QDialog::reject();
}

void frmAddCerere::done(int r)
{
    // Whichever way the editor closes, the application being edited is emptied.
    cerere_.Goleste();
    inchis_ = true;
    // The focus moving while the window goes is no leaving of a field.
    ui::FieldBehaviour::forget(this);
    QDialog::done(r);
}

// A plain snapshot of the widgets for `VerificaControale`, which reads no window itself.
FormularValidare frmAddCerere::formularValidare() const
{
    FormularValidare v;
    v.mod = modCerere_;
    v.cerereId = chei_.CerereID;
    v.familieId = chei_.FamilieID;
    v.nrDosar = txtCerere_[0]->text();
    v.nrCerere = txtCerere_[1]->text();
    v.areDataCerere = !dtpData_[0]->isNull();
    v.localitate = txtCerere_[5]->text();
    v.judet = txtCerere_[6]->text();
    v.areReprLegal = !cboCerere_[1]->currentCode().isNull();
    v.areModPlata = !cboCerere_[2]->currentCode().isNull();
    v.areStare = !cboCerere_[4]->currentCode().isNull();
    v.areDataStare = !dtpData_[1]->isNull();
    v.randuriLista = lvw_->topLevelItemCount();
    return v;
}

// The form's data as `ScrieCerere` stores it; a combo with no code chosen gives 0.
DateFormular frmAddCerere::formular() const
{
    DateFormular d;
    d.NrDosar = txtCerere_[0]->text();
    d.NrCerere = txtCerere_[1]->text();
    d.DataCerere = dtpData_[0]->date();
    d.Strada = cboCerere_[0]->currentText();
    d.Nr = txtCerere_[2]->text();
    d.Bloc = txtCerere_[19]->text();
    d.Sc = txtCerere_[3]->text();
    d.Ap = txtCerere_[4]->text();
    d.Localitate = txtCerere_[5]->text();
    d.Judet = txtCerere_[6]->text();
    d.Telefon = txtCerere_[7]->text();
    d.Mobil = txtCerere_[8]->text();
    d.ReprLegal = cod(cboCerere_[1]->currentCode());
    d.ModPlata = cod(cboCerere_[2]->currentCode());
    d.Stare = cod(cboCerere_[4]->currentCode());
    d.MotivStare = cboCerere_[5]->currentText();
    d.DataStare = dtpData_[1]->date();
    d.NumeTitularCont = txtCerere_[9]->text();
    d.Cont = txtCerere_[10]->text();
    d.Banca = txtCerere_[11]->text();
    d.VenitTotal = txtCerere_[Caseta::TotalVenituri]->text();
    d.VenitpeMembru = txtCerere_[Caseta::VenitMembru]->text();
    d.NrLucratori = txtCerere_[Caseta::NrLucratori]->text();
    d.DePlata = txtCerere_[Caseta::DePlata]->text();
    d.NrOreLucrate = txtCerere_[Caseta::NrOreLucrate]->text();
    d.NrOreTeoretic = lblNrOre_->text();
    return d;
}

// Maps a check's field to its widget; `Niciunul` leaves the focus where it is.
void frmAddCerere::focusPe(CampValidare camp)
{
    QWidget* w = nullptr;
    switch (camp) {
    case CampValidare::NrDosar: w = txtCerere_[0]; break;
    case CampValidare::NrCerere: w = txtCerere_[1]; break;
    case CampValidare::DataCerere: w = dtpData_[0]; break;
    case CampValidare::Localitate: w = txtCerere_[5]; break;
    case CampValidare::Judet: w = txtCerere_[6]; break;
    case CampValidare::ReprLegal: w = cboCerere_[1]; break;
    case CampValidare::ModPlata: w = cboCerere_[2]; break;
    case CampValidare::Stare: w = cboCerere_[4]; break;
    case CampValidare::DataStare: w = dtpData_[1]; break;
    case CampValidare::AdaugaMembru: w = cmdAdd_; break;
    case CampValidare::ListaMembri: w = lvw_; break;
    case CampValidare::DePlata: w = txtCerere_[Caseta::DePlata]; break;
    case CampValidare::TotalVenituri: w = txtCerere_[Caseta::TotalVenituri]; break;
    case CampValidare::NrOreLucrate: w = txtCerere_[Caseta::NrOreLucrate]; break;
    case CampValidare::Niciunul: break;
    }
    if (w)
        daFocusul(w);
}

void frmAddCerere::SaveCerere()
{
    // OK judges every amount box itself; a box just left by the click on OK is told of once.
    sumaDeRefuzat_ = -1;
    if (!core::VerificaBD())
        return;
    // A partial load may have left the boxes holding less than the stored application.
    if (incarcareEsuata_) {
        // What was shown is not the whole application; saving it would overwrite the rest.
        ui::message(QStringLiteral("Cererea nu a putut fi incarcata complet, de aceea nu poate fi salvata. "
                                   "Inchideti fereastra si deschideti cererea din nou."));
        return;
    }
    // Typed dates are taken into the date boxes before they are read; false stops the save.
    if (!ui::takeTypedDates({dtpData_[0], dtpData_[1]}))
        return;
    const RezultatValidare sume = VerificaSume(
        {{txtCerere_[Caseta::TotalVenituri]->text(), CampValidare::TotalVenituri, QStringLiteral("Total venituri")},
         {txtCerere_[Caseta::NrOreLucrate]->text(), CampValidare::NrOreLucrate, QStringLiteral("Nr ore lucrate")},
         {txtCerere_[Caseta::DePlata]->text(), CampValidare::DePlata, QStringLiteral("De plata")}});
    // The focus goes where the check points, even before the result is tested, so a refusal leaves
    // the clerk on the box to correct.
    focusPe(sume.focus);
    if (!sume.ok)
        return;
    const RezultatValidare v = VerificaControale(core::BazaDate(), formularValidare(), cerere_.MatMembrii);
    // The application was deleted by another workstation, so the editor closes without saving.
    if (v.inchideEditorul) {
        reject();
        return;
    }
    focusPe(v.focus);
    if (!v.ok)
        return;

    // The figures are stored from the save's own computation; an amount to pay above that aid
    // is asked about before the save's other questions.
    CifreAjutor cifre;
    db::Currency maxim;
    try {
        cifre.Cuantum = calc_->CalcCuantum();
        cifre.VenitMinim = calc_->VenitMinim();
        cifre.Plata = calc_->Plata();
        cifre.Salar = calc_->Salar();
        maxim = calc_->DePlataMaxima();
    } catch (const std::exception& e) {
        ui::reportError(e);
        return;
    }
    // The computation can change the texts of `calc_`, so the boxes are refreshed before "De
    // plata" is read.
    sincronizeazaCasete();
    const RezultatValidare plata = VerificaDePlata(txtCerere_[Caseta::DePlata]->text(), maxim);
    focusPe(plata.focus);
    if (!plata.ok)
        return;

    // The network lock is taken only when `ReteaSetat` is non-zero. It is released explicitly only
    // after a full save; on the other returns it is left to the optional's destruction.
    std::optional<BlocareRetea> blocare;
    if (core::setari().ReteaSetat != 0) {
        blocare.emplace(core::globale().CaleBD);
        if (blocare->stare() == BlocareRetea::Stare::Lipseste) {
            ui::message(QStringLiteral("Fisierul snet.txt lipseste din folderul bazei de date (") + core::globale().CaleBD
                        + QStringLiteral("). Fara el cererea nu poate fi salvata in retea. Verificati!"));
            return;
        }
        if (blocare->stare() == BlocareRetea::Stare::Ocupata) {
            ui::message(QStringLiteral("Tocmai se salveaza pe alt calculator. Asteptati putin si dati 'OK' din nou!"));
            return;
        }
        // "Salvati?" is asked only in network mode, after the lock was found free.
        if (ui::message(QStringLiteral("Salvati?"), ui::Buttons::YesNo, {}, ui::Icon::None, nullptr, ui::Answer::Yes)
            != ui::Answer::Yes)
            return;
    }

    CheiCerere salvata;
    try {
        // A mismatch between the rows and the members is only told; the save goes on.
        if (lvw_->topLevelItemCount() != static_cast<int>(cerere_.MatMembrii.size()))
            ui::message(QStringLiteral("Exceptie Vorn in Calcule: Nr Membrii din lista este diferite de cel din "
                                       "matrice. Sunati la 0700-000000"));
        // A write conflict is shown as a warning with its description; every other error is
        // reported, and the editor stays open with what was entered.
        salvata = ScrieCerere(core::BazaDate(), modCerere_, chei_, formular(), cerere_, cifre);
    } catch (const db::DbException& e) {
        // Nothing of the application was written; the clerk keeps everything entered.
        if (e.number() == db::JetError::WriteConflict)
            ui::message(e.error().description, ui::Buttons::Ok, {}, ui::Icon::Warning, this);
        else
            ui::reportError(e);
        return;
    } catch (const std::exception& e) {
        ui::reportError(e);
        return;
    }

    try {
        // The caller reads the saved row from its record sets.
        f_.setRecCereri(db::RecordSet(core::BazaDate(), QStringLiteral("SELECT * FROM Cereri WHERE CerereID = ?"),
                                      {salvata.CerereID}));
        // The family row is read back only for a new application.
        if (modCerere_ == 1)
            f_.setRecFam(db::RecordSet(core::BazaDate(), QStringLiteral("SELECT * FROM Familii WHERE FamilieID = ?"),
                                       {salvata.FamilieID}));
    } catch (const std::exception& e) {
        // The application is saved; only the caller's view of it could not be refreshed, so the
        // editor closes rather than offer a second save of the same application.
        ui::reportError(e);
        reject();
        return;
    }
    // `ESTE_OK` becomes true only once the save and the refresh both succeeded.
    f_.setESTE_OK(true);
    if (blocare)
        blocare->elibereaza();
    accept();
}

void frmAddCerere::laParasire(QWidget* w)
{
    if (w == txtCerere_[0]) {
        // The duplicate warnings only inform the clerk; a database error there is reported and
        // does not block leaving the box.
        try {
            VerificaNrDosar(core::BazaDate(), modCerere_, chei_.FamilieID, txtCerere_[0]->text());
        } catch (const std::exception& e) {
            ui::reportError(e);
        }
    } else if (w == txtCerere_[1]) {
        try {
            VerificaNrCerere(core::BazaDate(), modCerere_, chei_.CerereID, txtCerere_[1]->text());
        } catch (const std::exception& e) {
            ui::reportError(e);
        }
    } else if (w == cboCerere_[0]) {
        const QString t = cboCerere_[0]->currentText();
        // An empty street is left as it is; any other text gets its capital letter through
        // `core::PrimaMajuscula`.
        if (!t.isEmpty())
            cboCerere_[0]->setEditText(core::PrimaMajuscula(t));
    } else if (w == cboCerere_[3] || w == cboCerere_[4]) {
        try {
            // Leaving either state combo recomputes, and the boxes then show the new figures.
            calc_->LaParasireStatut();
        } catch (const std::exception& e) {
            ui::reportError(e);
        }
        sincronizeazaCasete();
    }
}

// An amount box left with a number past the range of an amount is told of once the focus has
// gone where the clerk sent it: a message in the middle of that move would leave a clicked button
// pressed. OK clicked from the box tells it itself.
void frmAddCerere::laParasireSuma(int index)
{
    // Focus moved by the program, and a number within range, need nothing. Otherwise the box is
    // marked as pending, and the refusal is queued so it runs after the focus move has finished.
    if (focusDeProgram_ || citesteSuma(txtCerere_[index]->text()))
        return;
    sumaDeRefuzat_ = index;
    QMetaObject::invokeMethod(this, [this, index] { refuzaSumaParasita(index); }, Qt::QueuedConnection);
}

void frmAddCerere::refuzaSumaParasita(int index)
{
    if (sumaDeRefuzat_ != index)
        return;  // OK has told it meanwhile
    QLineEdit* caseta = txtCerere_[index];
    // The clerk holds the window's cancel button down: its click discards what was typed, as
    // Escape does, so the refusal waits for the release and is told only if the window stays.
    if (QAbstractButton* renunt = ui::cancelButtonHeldDown(caseta)) {
        connect(
            renunt, &QAbstractButton::released, this,
            [this, index] {
                // On release the check is queued again, so it reruns after the click itself has
                // been handled; `SingleShotConnection` runs it once.
                QMetaObject::invokeMethod(this, [this, index] { refuzaSumaParasita(index); }, Qt::QueuedConnection);
            },
            Qt::SingleShotConnection);
        return;
    }
    sumaDeRefuzat_ = -1;
    // Closed meanwhile, or a dialog opened by the same click is in front: OK tells it later.
    if (inchis_ || !isVisible() || QApplication::activeModalWidget() != this || citesteSuma(caseta->text()))
        return;
    ui::message(mesajSumaPreaMare(), ui::Buttons::Ok, {}, ui::Icon::None, this);
    daFocusul(caseta);
    caseta->selectAll();
}

void frmAddCerere::daFocusul(QWidget* w)
{
    // The focus the program moves is no leaving by the clerk: the box it leaves is judged at OK.
    const bool inainte = focusDeProgram_;
    // The earlier value is restored rather than cleared, so a nested call does not end the outer
    // call's program move.
    focusDeProgram_ = true;
    w->setFocus(Qt::OtherFocusReason);
    focusDeProgram_ = inainte;
}

bool frmAddCerere::eventFilter(QObject* watched, QEvent* event)
{
    // Enter in the member list modifies the selected member, as a double click does.
    if (watched == lvw_ && !inchis_ && event->type() == QEvent::KeyPress) {
        // Both Return and the keypad's Enter are taken; the key is consumed even when the editor
        // does not open.
        const int key = static_cast<QKeyEvent*>(event)->key();
        if (key == Qt::Key_Return || key == Qt::Key_Enter) {
            // Not while a window opened from here is still open: a key typed ahead would open
            // a second member editor under it.
            if (!ui::windowOpenAbove(this))
                cmdEdit_Click();
            return true;
        }
    }
    return QDialog::eventFilter(watched, event);
}

}  // namespace application
