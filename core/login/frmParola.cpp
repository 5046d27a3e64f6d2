/*
 * Changes or clears the program password. Both actions first check the old password with
 * VerificaParola. OK also needs a non-empty new password, trimmed and typed the same twice. Sterge
 * parola writes an empty password instead. Both actions write through scrie and close the dialog
 * only when the write succeeds; Cancel rejects without writing.
 */
#include "frmParola.h"

#include "core/password/Parola.h"
#include "platform/com/CreateObject.h"
#include "core/routines/Functii.h"
#include "platform/ui/ErrorReport.h"
#include "platform/ui/Prompts.h"
#include "platform/ui/DialogButtons.h"

#include <QFormLayout>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace core {

frmParola::frmParola(QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::MSWindowsFixedSizeDialogHint)
{
    setObjectName(QStringLiteral("frmParola"));
    setWindowTitle(QStringLiteral("Setare parola"));

    // Every password box is built the same way: masked input and its own object name.
    auto camp = [this](const char* nume) {
        auto* e = new QLineEdit(this);
        e->setObjectName(QLatin1String(nume));
        e->setEchoMode(QLineEdit::Password);
        return e;
    };
    txtPassOld = camp("txtPassOld");
    txtPassNew = camp("txtPassNew");
    txtPassRenew = camp("txtPassRenew");
    // The old-password box takes the window's background colour as its base; this changes only how
    // it looks.
    QPalette fundal = txtPassOld->palette();
    fundal.setColor(QPalette::Base, fundal.color(QPalette::Window));
    txtPassOld->setPalette(fundal);

    cmdOK = ui::makeOkButton(this);
    cmdReset = ui::makeButton(this, "cmdReset", QStringLiteral("&Sterge parola"), QStringLiteral("ALT-S: Sterge parola"));
    cmdCancel = ui::makeCancelButton(this);

    auto* formular = new QFormLayout;
    formular->addRow(QStringLiteral("Parola veche:"), txtPassOld);
    formular->addRow(QStringLiteral("Parola noua:"), txtPassNew);
    formular->addRow(QStringLiteral("Rescriere parola noua:"), txtPassRenew);
    auto* butoane = new QHBoxLayout;
    butoane->addWidget(cmdOK);
    butoane->addWidget(cmdReset);
    butoane->addWidget(cmdCancel);
    auto* tot = new QVBoxLayout(this);
    tot->addLayout(formular);
    tot->addLayout(butoane);
    setFixedSize(sizeHint());

    connect(cmdOK, &QPushButton::clicked, this, &frmParola::cmdOK_Click);
    connect(cmdReset, &QPushButton::clicked, this, &frmParola::cmdReset_Click);
    connect(cmdCancel, &QPushButton::clicked, this, &frmParola::cmdCancel_Click);
}

bool frmParola::scrie(const QString& parola)
{
    // Returns the result of guarded, so the callers accept only after ScrieParola has completed.
    return ui::guarded([&] { ScrieParola(parola); });
}

void frmParola::cmdOK_Click()
{
    // The old password is checked exactly as typed, with no trimming, unlike the new ones.
    if (!VerificaParola(txtPassOld->text())) {
        ui::message(QStringLiteral("Parola veche este incorecta!"));
        return;
    }
    // Spaces around the new password are dropped before it is compared and stored: "abc " and "
    // abc" both become "abc".
    const QString noua = Trim(txtPassNew->text());
    if (noua.isEmpty()) {
        ui::message(QStringLiteral("Parola noua inexistenta!"));
        return;
    }
    // Both boxes are trimmed before the comparison, so they match when only the surrounding spaces
    // differ.
    if (Trim(txtPassRenew->text()) != noua) {
        ui::message(QStringLiteral("Parola noua trebuie sa fie la fel in cele doua casute de text!"));
        return;
    }
    if (scrie(noua))
        accept();
}

void frmParola::cmdReset_Click()
{
    if (!VerificaParola(txtPassOld->text())) {
        ui::message(QStringLiteral("Parola veche este incorecta! Pentru a putea sterge parola trebuie sa o scrieti pe ce veche mai intai"));
        return;
    }
    // An empty QString is written as the password, which is how the password is cleared.
    if (scrie(QString()))
        accept();
}

void frmParola::cmdCancel_Click()
{
    reject();
}

}  // namespace core
