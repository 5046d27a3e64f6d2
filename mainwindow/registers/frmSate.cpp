/*
 * Runs the village and street register. frmSate keeps one RecordSet over Strazi for as long as it
 * is open, fills a list from it with a hidden StradaID column, and drives frmAdSate for adding and
 * renaming. Before opening the dialog, frmSate sets Adaug and, for a rename, positions Rec on the
 * chosen row. The dialog reads both in its constructor, writes through the same RecordSet and
 * reports success by setting ESTE_OK. Edit and delete first check in the table that the row still
 * exists. Enter and Delete on the list act like the buttons unless another window is open above.
 */
#include "frmSate.h"

#include "StreetRegister.h"
#include "platform/ui/Band.h"
#include "platform/ui/DialogButtons.h"
#include "platform/ui/Dialogs.h"
#include "platform/ui/ListKeys.h"
#include "platform/ui/Prompts.h"
#include "platform/ui/WindowAbove.h"

#include <QApplication>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QStyle>
#include <QTreeWidget>
#include <QVBoxLayout>

using namespace registers;

// ---------------------------------------------------------------- frmSate

frmSate::frmSate(db::Database& database, QWidget* parent) : QDialog(parent), database_(database)
{
    setObjectName(QStringLiteral("frmSate"));
    setWindowTitle(QStringLiteral("Sate / strazi"));
    setSizeGripEnabled(true);

    QWidget* header = ui::makeBand(this);
    auto* picture = new QLabel(header);
    picture->setPixmap(style()->standardIcon(QStyle::SP_DirHomeIcon).pixmap(32, 32));
    lblTitlu = new QLabel(QStringLiteral("Evidenta sate si strazi"), header);
    lblTitlu->setObjectName(QStringLiteral("lblTitlu"));
    QFont title(QStringLiteral("Times New Roman"));
    title.setPointSizeF(15.75);
    title.setBold(true);
    lblTitlu->setFont(title);
    lblTitlu->setStyleSheet(QStringLiteral("color: #000080; background: transparent;"));
    auto* headerLayout = new QHBoxLayout(header);
    headerLayout->addWidget(picture);
    headerLayout->addWidget(lblTitlu, 1);

    lvwSate = new QTreeWidget(this);
    lvwSate->setObjectName(QStringLiteral("lvwSate"));
    lvwSate->setRootIsDecorated(false);
    lvwSate->setSelectionMode(QAbstractItemView::SingleSelection);
    lvwSate->setSortingEnabled(false);
    // The list's key presses go through eventFilter, so Enter edits and Delete removes the current
    // row.
    lvwSate->installEventFilter(this);

    QWidget* footer = ui::makeBand(this);
    cmdAdd = ui::makeButton(footer, "cmdAdd", QStringLiteral("&Adaugare"), QStringLiteral("ALT-A: Adaugare"));
    cmdEdit = ui::makeButton(footer, "cmdEdit", QStringLiteral("&Modificare"), QStringLiteral("ALT-M: Modificare"));
    cmdDelete = ui::makeButton(footer, "cmdDelete", QStringLiteral("&Stergere"), QStringLiteral("ALT-S: Stergere"));
    cmdClose = ui::makeButton(footer, "cmdClose", QStringLiteral("&Iesire <Alt-I>"), QStringLiteral("ALT-I: Inchide fereastra"));
    auto* footerLayout = new QHBoxLayout(footer);
    footerLayout->addWidget(cmdAdd);
    footerLayout->addWidget(cmdEdit);
    footerLayout->addWidget(cmdDelete);
    footerLayout->addStretch();
    footerLayout->addWidget(cmdClose);

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(header);
    layout->addWidget(lvwSate, 1);
    layout->addWidget(footer);
    resize(420, 420);

    connect(cmdAdd, &QPushButton::clicked, this, &frmSate::cmdAdd_Click);
    connect(cmdEdit, &QPushButton::clicked, this, &frmSate::cmdEdit_Click);
    connect(cmdDelete, &QPushButton::clicked, this, &frmSate::cmdDelete_Click);
    connect(cmdClose, &QPushButton::clicked, this, &frmSate::cmdClose_Click);
    // Double-clicking a row does the same as the Modificare button.
    connect(lvwSate, &QTreeWidget::itemDoubleClicked, this, [this] { cmdEdit_Click(); });

    // Rec must exist before the list is filled, because AfisListaSate reads it; frmAdSate later
    // uses this same object through frmSate::Rec.
    Rec = std::make_unique<db::RecordSet>(database_, QStringLiteral("SELECT * FROM Strazi"));
    InitColoaneSate();
    AfisListaSate();
}

frmSate::~frmSate() = default;

void frmSate::InitColoaneSate()
{
    lvwSate->setColumnCount(2);
    lvwSate->setHeaderLabels({QStringLiteral("ID"), QStringLiteral("Denumire sat /strada")});
    // The identifier travels with each row but is not seen.
    lvwSate->header()->setMinimumSectionSize(0);
    // The zero width is accepted only because the header's minimum section size was lowered to
    // zero just above.
    lvwSate->setColumnWidth(0, 0);
    lvwSate->setColumnHidden(0, true);
    lvwSate->setColumnWidth(1, 133);  // 2000 twips
}

void frmSate::AfisListaSate()
{
    // An empty set gives an empty list with Modificare and Stergere disabled, since they have no
    // row to act on; MoveFirst is not called on an empty set.
    if (Rec->RecordCount() == 0) {
        lvwSate->clear();
        cmdEdit->setEnabled(false);
        cmdDelete->setEnabled(false);
        return;
    }
    Rec->MoveFirst();
    lvwSate->clear();
    // Rows appear in the record set's order; column 0 carries the StradaID that edit and delete
    // later read back with toInt.
    for (; !Rec->EOF(); Rec->MoveNext()) {
        auto* item = new QTreeWidgetItem(lvwSate);
        item->setText(0, Rec->value(QStringLiteral("StradaID")).toString());
        item->setText(1, Rec->value(QStringLiteral("Denumire")).toString());
    }
    cmdEdit->setEnabled(true);
    cmdDelete->setEnabled(true);
}

void frmSate::selectItem(int position)
{
    // On the name, not on the hidden identifier: the arrows move from there.
    ui::chooseRow(lvwSate, position);
}

bool frmSate::positionOn(int stradaId)
{
    // Only the row with the item's identifier may be changed: when another workstation has
    // removed it, say so and show the table as it is now.
    // The set keeps the rows it read, so the table itself is asked whether the row is there.
    const bool stored =
        database_.scalar(QStringLiteral("SELECT COUNT(*) FROM Strazi WHERE StradaID = ?"), {stradaId}).toInt() > 0;
    // Both checks must pass: the table count proves the row still exists, and FindFirst moves Rec
    // onto it so the dialog or Delete acts on that record.
    if (stored && Rec->FindFirst(QStringLiteral("StradaID"), stradaId))
        return true;
    ui::tell(this, QString::fromLatin1(messages::kRowGone));
    // Requery reloads the set from the table, so the rebuilt list no longer shows the vanished
    // row.
    Rec->Requery();
    AfisListaSate();
    return false;
}

void frmSate::cmdAdd_Click()
{
    // Adaug is set before the dialog is built, because frmAdSate reads the mode in its
    // constructor.
    Adaug = 1;
    frmAdSate dialog(this, this);
    ui::execDialog(dialog);
    // ESTE_OK is written by the dialog: true after a save, false through reject; after a cancelled
    // add the list is left as it was.
    if (!ESTE_OK)
        return;
    AfisListaSate();
    // The list is rebuilt from Rec, which now holds the added record, and the cursor goes to its
    // last row.
    selectItem(lvwSate->topLevelItemCount() - 1);
    lvwSate->setFocus();
}

void frmSate::cmdEdit_Click()
{
    Adaug = 2;
    QTreeWidgetItem* item = lvwSate->currentItem();
    // An edit needs a current item that is also selected; a current item left unselected counts as
    // no choice.
    if (!item || !item->isSelected()) {
        ui::tell(this, QString::fromLatin1(messages::kSelectForEdit));
        return;
    }
    // The position is taken before the list is rebuilt, so the same place can be selected
    // afterwards even though the items are new objects.
    const int position = lvwSate->indexOfTopLevelItem(item);
    if (!positionOn(item->text(0).toInt()))
        return;
    frmAdSate dialog(this, this);
    ui::execDialog(dialog);
    // The list is rebuilt whether the dialog saved or was cancelled, so a rename shows at once.
    AfisListaSate();
    lvwSate->setFocus();
    selectItem(position);
}

void frmSate::cmdDelete_Click()
{
    QTreeWidgetItem* item = lvwSate->currentItem();
    if (!item || !item->isSelected()) {
        ui::tell(this, QString::fromLatin1(messages::kSelectForDelete));
        return;
    }
    const QString name = item->text(1);
    try {
        // A street that streetInUse reports as used is refused with a message before any
        // confirmation is asked.
        if (streetInUse(database_, name)) {
            ui::tell(this, QStringLiteral("Strada / satul ") + name
                           + QStringLiteral(" nu poate fi sters pentru ca face parte din cel putin o cerere"));
            return;
        }
        if (ui::message(QStringLiteral("Sigur doriti sa stergeti datele satului/strazii ") + name + QStringLiteral(" ?"),
                        ui::Buttons::YesNo, {}, ui::Icon::Question, this)
            != ui::Answer::Yes)
            return;
        // The position is read after the confirmation; when positionOn finds the row gone it has
        // already rebuilt the list, and the delete stops there.
        const int position = lvwSate->indexOfTopLevelItem(item);
        if (!positionOn(item->text(0).toInt()))
            return;
        // Rec->Delete removes the record Rec is positioned on; the matching list item is then
        // removed directly instead of rebuilding the whole list.
        Rec->Delete();
        delete lvwSate->takeTopLevelItem(position);
        // For example, deleting position 4 of 5 rows leaves 4, so position 3, the new last row, is
        // selected.
        const int remaining = lvwSate->topLevelItemCount();
        if (remaining == 0) {
            // With no rows left the set is requeried and both row buttons disabled, as
            // AfisListaSate does for an empty set.
            Rec->Requery();
            cmdEdit->setEnabled(false);
            cmdDelete->setEnabled(false);
        } else {
            // The row that followed, or the one before when the last row went.
            selectItem(position < remaining ? position : remaining - 1);
        }
        lvwSate->setFocus();
    } catch (const db::DbException& e) {
        // Errors from the in-use check, the delete or the requery become a message; the list is
        // not rebuilt then.
        ui::tell(this, e.error().text());
    }
}

void frmSate::cmdClose_Click()
{
    // Closing goes through accept; ShowSate does not look at the dialog's result.
    accept();
}

bool frmSate::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == lvwSate && event->type() == QEvent::KeyPress) {
        // A key typed ahead that reaches the list while a window opened from here is still open
        // runs nothing: no second dialog over the same row, no question under the dialog.
        const int key = static_cast<QKeyEvent*>(event)->key();
        if (key == Qt::Key_Return || key == Qt::Key_Enter) {
            if (!ui::windowOpenAbove(this))
                cmdEdit_Click();
            // The key is consumed even when blocked, so it never reaches the list's own key
            // handling.
            return true;
        }
        if (key == Qt::Key_Delete) {
            if (!ui::windowOpenAbove(this))
                cmdDelete_Click();
            return true;
        }
    }
    return QDialog::eventFilter(watched, event);
}

// ---------------------------------------------------------------- frmAdSate

frmAdSate::frmAdSate(frmSate* caller, QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint), f(caller)
{
    setObjectName(QStringLiteral("frmAdSate"));
    setWindowTitle(QStringLiteral("Sate / strazi"));

    lblLabel0 = new QLabel(this);
    lblLabel0->setObjectName(QStringLiteral("lblLabel_0"));
    txtText0 = new QLineEdit(this);
    txtText0->setObjectName(QStringLiteral("txtText_0"));
    QFont boxFont(QStringLiteral("MS Sans Serif"));
    boxFont.setPointSizeF(9.75);
    boxFont.setBold(true);
    txtText0->setFont(boxFont);
    lblLabel0->setFont(boxFont);
    cmdOK = new QPushButton(QStringLiteral("&OK <ALT-O>"), this);
    cmdOK->setObjectName(QStringLiteral("cmdOK"));
    // OK is the default button, so Enter in the name box saves; Cancel is kept from becoming the
    // default when it takes focus.
    cmdOK->setDefault(true);
    cmdCancel = new QPushButton(QStringLiteral("&Renunt <ESC>"), this);
    cmdCancel->setObjectName(QStringLiteral("cmdCancel"));
    cmdCancel->setAutoDefault(false);

    auto* buttons = new QHBoxLayout;
    buttons->addWidget(cmdOK);
    buttons->addStretch();
    buttons->addWidget(cmdCancel);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(lblLabel0);
    layout->addWidget(txtText0);
    layout->addLayout(buttons);
    setFixedWidth(380);

    // Load: the caller's mode and record set.
    mode_ = f->Adaug;
    // A raw pointer to the caller's set is kept; frmSate owns it and outlives this dialog, which
    // runs modally inside frmSate's handlers.
    rec_ = f->Rec.get();
    lblLabel0->setText(QStringLiteral("Nume strada / sat"));
    if (mode_ == 1) {
        setWindowTitle(QStringLiteral("Adaugare strada / sat"));
    } else if (mode_ == 2) {
        setWindowTitle(QStringLiteral("Modificare strada / sat"));
        // For a rename, positionOn has already put Rec on the chosen row, so its Denumire fills
        // the box.
        txtText0->setText(rec_->value(QStringLiteral("Denumire")).toString());
    }
    SetLungimiStrada();

    connect(cmdOK, &QPushButton::clicked, this, &frmAdSate::cmdOK_Click);
    connect(cmdCancel, &QPushButton::clicked, this, &frmAdSate::cmdCancel_Click);
}

void frmAdSate::SetLungimiStrada()
{
    cmdOK->setToolTip(QStringLiteral("Clic aici pentru a salva datele"));
    cmdCancel->setToolTip(QStringLiteral("Clic aici pentru a renunta"));
    txtText0->setToolTip(QStringLiteral("Denumirea strazii / satului poate fi de maxim 50 de caractere alfanumerice"));
    // Typing stops at 50 characters, the limit the tooltip above states.
    txtText0->setMaxLength(50);
}

bool frmAdSate::VerificaStrada()
{
    const QString name = txtText0->text().trimmed();
    // The record's own StradaID goes to checkStreetName only for a rename; for an add the value is
    // 0.
    const int renamed = mode_ == 2 ? rec_->value(QStringLiteral("StradaID")).toInt() : 0;
    NameCheck result = NameCheck::Ok;
    if (mode_ == 1 || mode_ == 2 || name.isEmpty())
        result = checkStreetName(f->database(), name, renamed);
    if (result == NameCheck::Ok)
        return true;
    // Any result other than Ok and Empty is reported as a name that already exists.
    ui::tell(this, QString::fromLatin1(result == NameCheck::Empty ? messages::kEmptyName : messages::kNameExists));
    txtText0->setFocus();
    return false;
}

void frmAdSate::cmdOK_Click()
{
    // editing is true only between AddNew or Edit and a finished Update, so the handler cancels an
    // update only while one is pending.
    bool editing = false;
    try {
        if (!VerificaStrada())
            return;
        const QString name = txtText0->text().trimmed();
        db::Database& database = f->database();
        if (mode_ == 1) {
            // The identifier is taken and the row written under one lock, so two workstations
            // never take the same number.
            db::Transaction transaction(database);
            // The id comes from nextId inside the transaction, and commit is reached only after
            // Update has succeeded.
            const int id = database.nextId(QStringLiteral("Strazi"), QStringLiteral("StradaID"));
            rec_->AddNew();
            editing = true;
            rec_->setValue(QStringLiteral("StradaID"), id);
            rec_->setValue(QStringLiteral("Denumire"), name);
            rec_->Update();
            editing = false;
            transaction.commit();
        } else {
            // A rename writes only Denumire, on the row Rec was positioned on, outside any
            // transaction.
            rec_->Edit();
            editing = true;
            rec_->setValue(QStringLiteral("Denumire"), name);
            rec_->Update();
            editing = false;
        }
    } catch (const db::DbException& e) {
        if (editing)
            rec_->CancelUpdate();
        ui::tell(this, e.error().text());
        return;
    }
    // The caller's flag turns true only after a successful write; the validation return above
    // leaves it untouched.
    f->ESTE_OK = true;
    accept();
}

void frmAdSate::cmdCancel_Click()
{
    reject();
}

// Overriding reject makes Escape and the Renunt button both report false to the caller.
void frmAdSate::reject()
{
    f->ESTE_OK = false;
    QDialog::reject();
}

void ShowSate(QWidget* parent, db::Database& database)
{
    // The register lives on the stack for its modal run, and Rec is released with it.
    frmSate window(database, parent);
    ui::execDialog(window);
}
