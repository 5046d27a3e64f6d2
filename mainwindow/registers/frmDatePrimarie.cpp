/*
 * Builds the town-hall data dialog at run time. The constructor lays out an empty rows area above
 * an OK/Cancel band. LoadDatePrimarie then creates one bold label and one line edit for each field
 * that townHallFields reports, filled by position from loadTownHall. The label and box vectors
 * stay index-aligned with that field list, so validation and the focus-out capitalising can
 * address a field by its index. OK runs SaveDatePrimarie, which checks required fields, then
 * numeric fields, and only then writes every text back with saveTownHall; a database error is
 * shown and keeps the dialog open.
 */
#include "frmDatePrimarie.h"

#include "TownHall.h"
#include "core/routines/Functii.h"
#include "platform/ui/FieldBehaviour.h"
#include "platform/ui/Dialogs.h"
#include "platform/ui/Prompts.h"
#include "platform/ui/DialogButtons.h"

#include <QEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

using namespace registers;

namespace {

// Positions in pixels of the form's twips: the first row at top 210, each next one its
// height + 50 lower; labels at left 450 (width 1755), boxes at left 2220 (width 4665).
constexpr int kTop = 14, kRowHeight = 24, kRowStep = 27;
constexpr int kLabelLeft = 30, kLabelWidth = 117, kBoxLeft = 148, kBoxWidth = 311;

}  // namespace

// With CustomizeWindowHint and only WindowTitleHint the window gets a title bar but no system
// close button, so the dialog is closed through its own buttons.
frmDatePrimarie::frmDatePrimarie(db::Database& database, QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint), database_(database)
{
    setObjectName(QStringLiteral("frmDatePrimarie"));
    setWindowTitle(QStringLiteral("Date primarie"));

    rows_ = new QWidget(this);
    QWidget* footer = ui::makeOkCancelBand(this, cmdOK, cmdCancel);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(rows_, 1);
    layout->addWidget(footer);

    connect(cmdOK, &QPushButton::clicked, this, &frmDatePrimarie::cmdOK_Click);
    connect(cmdCancel, &QPushButton::clicked, this, &frmDatePrimarie::cmdCancel_Click);

    // A read failure is shown but the dialog still opens; since both reads happen before any row
    // is built, it then has no rows.
    try {
        LoadDatePrimarie();
    } catch (const db::DbException& e) {
        ui::tell(this, e.error().text());
    }
}

void frmDatePrimarie::LoadDatePrimarie()
{
    const std::vector<TownHallField> fields = townHallFields(database_);
    bool hasRow = false;
    const QStringList values = loadTownHall(database_, &hasRow);
    QFont font(QStringLiteral("MS Sans Serif"));
    font.setPointSizeF(9.75);
    font.setBold(true);
    QWidget* previous = nullptr;
    for (int i = 0; i < int(fields.size()); ++i) {
        auto* label = new QLabel(fields[i].name, rows_);
        label->setObjectName(QStringLiteral("lbl_%1").arg(i));
        label->setFont(font);
        label->setGeometry(kLabelLeft, kTop + i * kRowStep, kLabelWidth, kRowHeight);
        auto* box = new QLineEdit(rows_);
        box->setObjectName(QStringLiteral("txtText_%1").arg(i));
        box->setFont(font);
        box->setGeometry(kBoxLeft, kTop + i * kRowStep, kBoxWidth, kRowHeight);
        // A length of zero or less means no known limit, so the box gets 32767, which is the
        // QLineEdit default maximum.
        box->setMaxLength(fields[i].maxLength > 0 ? fields[i].maxLength : 32767);
        // values.value(i) gives an empty string for an index past the end of the list, so fewer
        // values than fields leave the trailing boxes empty.
        box->setText(values.value(i));
        ui::FieldBehaviour::install(box);
        // The dialog watches each box's events so eventFilter can capitalise its text when it
        // loses focus.
        box->installEventFilter(this);
        // Tab moves through the boxes in field order, each box chained after the one built before
        // it.
        if (previous)
            setTabOrder(previous, box);
        previous = box;
        lbl.push_back(label);
        txtText.push_back(box);
    }
    // The rows continue at the same spacing; the window is sized once for them.
    rows_->setMinimumSize(kBoxLeft + kBoxWidth + 30, kTop + int(fields.size()) * kRowStep + 10);
    // The buttons are chained after the last box only when at least one box exists; with no fields
    // the default tab order stays.
    if (previous) {
        setTabOrder(previous, cmdOK);
        setTabOrder(cmdOK, cmdCancel);
    }
    // The buttons' band comes first among the controls; the window opens on its first box, so
    // that Enter at once moves on instead of saving the data as they stand.
    if (!txtText.empty())
        txtText.front()->setFocus();
}

QStringList frmDatePrimarie::texts() const
{
    QStringList result;
    for (const QLineEdit* box : txtText)
        result << box->text();
    return result;
}

bool frmDatePrimarie::VerificaDatePrimarie()
{
    // A negative index means every required field is filled; otherwise the index names the first
    // empty one, and the bounds test guards the focus call.
    const int missing = firstMissingRequired(texts());
    if (missing < 0)
        return true;
    ui::tell(this, missingRequiredMessage(missing));
    if (missing < int(txtText.size()))
        txtText[missing]->setFocus();
    return false;
}

bool frmDatePrimarie::SaveDatePrimarie()
{
    if (!VerificaDatePrimarie())
        return false;
    try {
        // Numbers are checked only after the required fields pass; a non-negative index names the
        // first box whose text must be numeric, and its label's text goes into the message.
        const int invalid = firstInvalidNumber(database_, texts());
        if (invalid >= 0) {
            ui::tell(this, QStringLiteral("Campul ") + lbl[invalid]->text() + QStringLiteral(" trebuie sa contina un numar"));
            txtText[invalid]->setFocus();
            return false;
        }
        // Nothing is written unless both checks pass; a write failure becomes a message and a
        // false result, so cmdOK_Click keeps the dialog open.
        saveTownHall(database_, texts());
    } catch (const db::DbException& e) {
        ui::tell(this, e.error().text());
        return false;
    }
    return true;
}

void frmDatePrimarie::cmdOK_Click()
{
    if (SaveDatePrimarie())
        accept();
}

void frmDatePrimarie::cmdCancel_Click()
{
    reject();
}

bool frmDatePrimarie::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::FocusOut) {
        for (int i = 0; i < int(txtText.size()); ++i) {
            // Only a non-empty box whose index capitalisedBox accepts is rewritten with
            // core::PrimaMajuscula; the event is then passed on unchanged.
            if (watched == txtText[i] && capitalisedBox(i) && !txtText[i]->text().isEmpty())
                txtText[i]->setText(core::PrimaMajuscula(txtText[i]->text()));
        }
    }
    return QDialog::eventFilter(watched, event);
}

void ShowDatePrimarie(QWidget* parent, db::Database& database)
{
    // The dialog lives on the stack for the modal run, so its widgets are destroyed when this
    // function returns.
    frmDatePrimarie dialog(database, parent);
    ui::execDialog(dialog);
}
