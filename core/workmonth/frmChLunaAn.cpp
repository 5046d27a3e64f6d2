/*
 * Builds the dialog for changing the working month: two text boxes prefilled from the current
 * working month, and two buttons. OK runs the workmonth check. On a refusal it shows the check's
 * message and moves the focus; otherwise it applies the month and closes. ShowChLunaAn runs the
 * dialog modally and returns the status-bar text read after it closes.
 */
#include "frmChLunaAn.h"

#include "WorkMonth.h"
#include "core/settings/Setari.h"
#include "platform/ui/DialogButtons.h"
#include "platform/com/CreateObject.h"
#include "platform/ui/ErrorReport.h"
#include "platform/ui/Dialogs.h"
#include "platform/ui/Prompts.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

// The window flags give a title bar without system buttons, so the dialog is closed through its
// two buttons.
frmChLunaAn::frmChLunaAn(db::Database& database, QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint), database_(database)
{
    setObjectName(QStringLiteral("frmChLunaAn"));
    setWindowTitle(QStringLiteral("Schimbare Luna si An"));

    Label1 = new QLabel(QStringLiteral("Luna"), this);
    Label1->setObjectName(QStringLiteral("Label1"));
    txtLuna = new QLineEdit(this);
    txtLuna->setObjectName(QStringLiteral("txtLuna"));
    Label2 = new QLabel(QStringLiteral("Anul"), this);
    Label2->setObjectName(QStringLiteral("Label2"));
    txtAn = new QLineEdit(this);
    txtAn->setObjectName(QStringLiteral("txtAn"));
    cmdOK = ui::makeButton(this, "cmdOK", QStringLiteral("Setare ca Luna Curenta"));
    cmdCancel = ui::makeButton(this, "cmdCancel", QStringLiteral("Renuntare"));

    auto* grid = new QGridLayout;
    grid->addWidget(Label1, 0, 0);
    grid->addWidget(txtLuna, 0, 1);
    grid->addWidget(Label2, 1, 0);
    grid->addWidget(txtAn, 1, 1);
    auto* buttons = new QHBoxLayout;
    buttons->addWidget(cmdOK);
    buttons->addWidget(cmdCancel);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(grid);
    layout->addLayout(buttons);

    const core::workmonth::WorkMonth current = core::workmonth::current();
    txtLuna->setText(QString::number(current.luna));
    txtAn->setText(QString::number(current.an));

    connect(cmdOK, &QPushButton::clicked, this, &frmChLunaAn::cmdOK_Click);
    connect(cmdCancel, &QPushButton::clicked, this, &frmChLunaAn::cmdCancel_Click);
}

void frmChLunaAn::cmdOK_Click()
{
    using namespace core::workmonth;
    WorkMonth chosen;
    Check result = Check::Ok;
    // When guarded returns false, the click ends with the dialog still open and no month set.
    if (!ui::guarded([&] { result = check(database_, txtLuna->text(), txtAn->text(), &chosen); }, this))
        return;
    // On a refusal the year box gets the focus only for BadYear; a bad month and a month with no
    // payroll rows both send it to the month box.
    if (result != Check::Ok) {
        ui::message(message(result), ui::Buttons::Ok, {}, ui::Icon::None, this);
        (result == Check::BadYear ? txtAn : txtLuna)->setFocus();
        return;
    }
    try {
        apply(chosen);
    } catch (const com::ComError&) {
        // The file could not be written: the month still holds for this run.
        core::setari().LunaSetata = uint8_t(chosen.luna);
        // Both narrowing casts keep the value: a checked month is 1..12 and a checked year is
        // 2008..2500, within uint8_t and int16_t.
        core::setari().AnSetat = int16_t(chosen.an);
    }
    accept();
}

void frmChLunaAn::cmdCancel_Click()
{
    reject();
}

QString ShowChLunaAn(QWidget* parent, db::Database& database)
{
    frmChLunaAn dialog(database, parent);
    ui::execDialog(dialog);
    // Read after the dialog has closed, so after Renuntare the panel shows the month it already
    // had.
    return core::workmonth::statusPanelText();
}
