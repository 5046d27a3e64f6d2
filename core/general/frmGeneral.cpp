/*
 * Builds the database-folder dialog in code: a label, a text box with a browse button, and OK and
 * Cancel buttons. In mode 2 the box starts with the CaleBD key of the Generale section as stored
 * in the settings file. OK writes the trimmed folder with ScrieCaleBD, then sets ProgramInchis and
 * accepts. Cancel rejects without writing anything.
 */
#include "frmGeneral.h"

#include "core/routines/Functii.h"
#include "core/settings/Setari.h"
#include "core/startup/Globals.h"
#include "platform/com/CreateObject.h"
#include "platform/ui/ErrorReport.h"
#include "platform/ui/Prompts.h"
#include "platform/ui/DialogButtons.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace core {

QString BrowseForFolder(QWidget* proprietar, const QString& titlu, const QString& folderStart)
{
    // A thin wrapper around ui::folder; the owner widget is passed last.
    return ui::folder(titlu, folderStart, proprietar);
}

frmGeneral::frmGeneral(uint8_t tip, QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint), Tip(tip)
{
    setObjectName(QStringLiteral("frmGeneral"));
    lbl = new QLabel(this);
    lbl->setObjectName(QStringLiteral("lbl"));
    txt = new QLineEdit(this);
    txt->setObjectName(QStringLiteral("txt"));
    txt->setMinimumWidth(360);

    cmdBrowse = ui::makeButton(this, "cmdBrowse", QStringLiteral("Rasfoire ..."));
    cmdOK = ui::makeOkButton(this);
    cmdCancel = ui::makeCancelButton(this);

    auto* rand = new QHBoxLayout;
    rand->addWidget(txt);
    rand->addWidget(cmdBrowse);
    auto* butoane = new QHBoxLayout;
    butoane->addStretch();
    butoane->addWidget(cmdOK);
    butoane->addWidget(cmdCancel);
    auto* tot = new QVBoxLayout(this);
    tot->addWidget(lbl);
    tot->addLayout(rand);
    tot->addLayout(butoane);

    connect(cmdBrowse, &QPushButton::clicked, this, &frmGeneral::AlegeFolderBD);
    connect(cmdOK, &QPushButton::clicked, this, &frmGeneral::cmdOK_Click);
    connect(cmdCancel, &QPushButton::clicked, this, &frmGeneral::cmdCancel_Click);

    // Only Tip 2 sets the title, the label and the starting text; with any other value they stay
    // empty.
    if (Tip == 2) {
        const QString titlu = QStringLiteral("Selectati locatia Bazei de Date");
        setWindowTitle(titlu);
        lbl->setText(titlu);
        // The folder as stored, not as this run uses it.
        ui::guarded([this] {
            auto fisier = com::createFile();
            txt->setText(fisier->ReadKeyINI(fisierSetari(), QStringLiteral("Generale"), QStringLiteral("CaleBD")));
        });
    }
}

void frmGeneral::AlegeFolderBD()
{
    // The programs' folder is where the browser starts, as the clerk would look first.
    const QString ales = BrowseForFolder(this, QStringLiteral("Selectati Folderul/directorul in care este baza de date..."),
                                         folderProgram());
    // An empty result, as after a cancelled browse, keeps whatever the box already holds.
    if (!ales.isEmpty())
        txt->setText(ales);
}

void frmGeneral::cmdOK_Click()
{
    const QString folder = Trim(txt->text());
    // A blank folder skips the write, but the closing message and ProgramInchis still follow.
    if (!folder.isEmpty()) {
        // When the write fails, guarded returns false, so the dialog stays open and ProgramInchis
        // stays false, leaving the clerk free to correct the path.
        if (!ui::guarded([&] { ScrieCaleBD(folder); }))
            return;
    }
    ui::message(QStringLiteral("Programul se va inchide. Dati clic pe OK si reporniti-l din nou"));
    // Set before accept(), so the flag is already true when the dialog's exec returns.
    ProgramInchis = true;
    accept();
}

void frmGeneral::cmdCancel_Click()
{
    reject();
}

}  // namespace core
