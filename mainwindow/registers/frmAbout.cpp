/*
 * Builds the about box: an icon, the title, a version line from versionText and two buttons, OK
 * closing the dialog and the other calling StartSysInfo, which searches the searchPaths member and
 * shows a message box when no tool starts. ShowAbout runs the dialog modally on the stack.
 */
#include "frmAbout.h"

#include "SysInfo.h"
#include "platform/ui/DialogButtons.h"
#include "platform/ui/Dialogs.h"
#include "platform/ui/Prompts.h"

#include <QFrame>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QStyle>
#include <QVBoxLayout>
#include <QVersionNumber>

#ifndef TARVOLIN_VERSION
// A build without a version defined shows Versiunea 0.0.0.
#define TARVOLIN_VERSION "0.0.0"
#endif

QString versionText()
{
    // Major, minor and revision, each a plain integer.
    const QVersionNumber v = QVersionNumber::fromString(QStringLiteral(TARVOLIN_VERSION));
    // Segments the string lacks read as 0, so "2.1" shows Versiunea 2.1.0; anything after the
    // third segment is dropped.
    return QStringLiteral("Versiunea %1.%2.%3").arg(v.majorVersion()).arg(v.minorVersion()).arg(v.microVersion());
}

frmAbout::frmAbout(QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint)
{
    setObjectName(QStringLiteral("frmAbout"));
    setWindowTitle(QStringLiteral("Despre programul Razed azazi rodudoze"));

    picIcon = new QLabel(this);
    picIcon->setObjectName(QStringLiteral("picIcon"));
    picIcon->setPixmap(style()->standardIcon(QStyle::SP_MessageBoxInformation).pixmap(32, 32));
    lblTitle = new QLabel(QStringLiteral("Razed azazi rodudoze- 416"), this);
    lblTitle->setObjectName(QStringLiteral("lblTitle"));
    lblTitle->setAlignment(Qt::AlignCenter);
    lblVersion = new QLabel(versionText(), this);
    lblVersion->setObjectName(QStringLiteral("lblVersion"));
    lblVersion->setAlignment(Qt::AlignCenter);
    QFont versionFont(QStringLiteral("MS Sans Serif"));
    versionFont.setPointSize(12);
    versionFont.setBold(true);
    lblVersion->setFont(versionFont);

    auto* line = new QFrame(this);
    line->setFrameShape(QFrame::HLine);
    line->setFrameShadow(QFrame::Sunken);

    cmdOK = new QPushButton(QStringLiteral("&OK"), this);
    cmdOK->setObjectName(QStringLiteral("cmdOK"));
    cmdOK->setToolTip(QStringLiteral("ALT-O: Inchide ferestra"));
    cmdOK->setDefault(true);
    cmdSysInfo = ui::makeButton(this, "cmdSysInfo", QStringLiteral("Informatii despre calculator"),
                                QStringLiteral("Afiseaza o ferestra cu informatii despre sistemul Dvs."));

    auto* top = new QHBoxLayout;
    top->addWidget(picIcon, 0, Qt::AlignTop);
    auto* texts = new QVBoxLayout;
    texts->addWidget(lblTitle);
    texts->addWidget(lblVersion);
    top->addLayout(texts, 1);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(cmdOK);
    buttons->addWidget(cmdSysInfo);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(top);
    layout->addWidget(line);
    layout->addLayout(buttons);
    // The size is fixed at the layout's hint widened to at least 420 pixels: a 300 by 120 hint
    // gives 420 by 120.
    setFixedSize(sizeHint().expandedTo(QSize(420, 0)));

    connect(cmdOK, &QPushButton::clicked, this, &QDialog::accept);
    connect(cmdSysInfo, &QPushButton::clicked, this, &frmAbout::cmdSysInfo_Click);
}

void frmAbout::StartSysInfo()
{
    // searchPaths is read at click time, so a test can set it after construction.
    if (!registers::startSysInfo(searchPaths))
        ui::message(QString::fromLatin1(registers::kSysInfoUnavailable), ui::Buttons::Ok, {}, ui::Icon::None, this);
}

void ShowAbout(QWidget* parent)
{
    frmAbout dialog(parent);
    ui::execDialog(dialog);
}
