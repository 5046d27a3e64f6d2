#include "frmLogin.h"

#include "core/password/Parola.h"
#include "platform/com/CreateObject.h"
#include "platform/ui/ErrorReport.h"
#include "platform/ui/Prompts.h"
#include "platform/ui/DialogButtons.h"
#include "platform/ui/KeySender.h"

#include <QApplication>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QStyle>

namespace core {

frmLogin::frmLogin(QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::MSWindowsFixedSizeDialogHint)
{
    setObjectName(QStringLiteral("frmLogin"));
    setWindowTitle(QStringLiteral("Login"));

    auto* imagine = new QLabel(this);
    imagine->setPixmap(style()->standardIcon(QStyle::SP_MessageBoxInformation).pixmap(32, 32));
    auto* prompt = new QLabel(QStringLiteral("Introduceti parola:"), this);
    QFont fontPrompt(QStringLiteral("Times New Roman"));
    fontPrompt.setPointSizeF(11.25);
    prompt->setFont(fontPrompt);

    txtPassword = new QLineEdit(this);
    txtPassword->setObjectName(QStringLiteral("txtPassword"));
    txtPassword->setEchoMode(QLineEdit::Password);
    auto* lblParola = new QLabel(QStringLiteral("&Parola:"), this);
    lblParola->setBuddy(txtPassword);

    cmdOK = ui::makeButton(this, "cmdOK", QStringLiteral("&OK <ALT-O>"), QStringLiteral("Alt-O: Validare"));
    cmdCancel = ui::makeCancelButton(this);

    auto* grila = new QGridLayout(this);
    grila->addWidget(imagine, 0, 0, 2, 1, Qt::AlignTop);
    grila->addWidget(prompt, 0, 1, 1, 2);
    grila->addWidget(lblParola, 1, 1);
    grila->addWidget(txtPassword, 1, 2);
    auto* butoane = new QHBoxLayout;
    butoane->addStretch();
    butoane->addWidget(cmdOK);
    butoane->addWidget(cmdCancel);
    grila->addLayout(butoane, 2, 0, 1, 3);
    setFixedSize(sizeHint());

    connect(cmdOK, &QPushButton::clicked, this, &frmLogin::cmdOK_Click);
    connect(cmdCancel, &QPushButton::clicked, this, &frmLogin::cmdCancel_Click);
    connect(txtPassword, &QLineEdit::returnPressed, this, &frmLogin::cmdOK_Click);
}

void frmLogin::cmdOK_Click()
{
    const QString tastat = txtPassword->text();
    if (VerificaParola(tastat)) {
        if (ParolaInClar()) {
            // The password was right; only the stored form could fail to be renewed.
            ui::guarded([&] { ScrieParola(tastat); });
        }
        OK = true;
        accept();
        return;
    }
    ui::message(QStringLiteral("Parola gresita, mai incercati!"), ui::Buttons::Ok, QStringLiteral("Login"));
    // The keys go to the box itself: right after the message no widget has the focus until
    // the desktop gives this window back its own, so keys sent to "the focused widget" would
    // be lost and a retyped password appended to the wrong one.
    txtPassword->setFocus();
    ui::sendKeys(QStringLiteral("{Home}+{End}"), ui::KeyDelivery::Now, txtPassword);
}

void frmLogin::cmdCancel_Click()
{
    OK = false;
    QDialog::reject();
}

void frmLogin::reject()
{
    cmdCancel_Click();
}

}  // namespace core
