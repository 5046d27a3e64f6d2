/*
 * Drives frmGeneral while it edits the CaleBD key of setari416.ini in the fixture's program
 * folder. Opening the dialog loads the stored path into its text box, Browse opens a folder prompt
 * that starts in that folder, and OK or Cancel decides what gets written. Each test checks what
 * reaches the file: a cancelled browse, a blank OK and a Cancel all leave the stored path as it
 * was.
 */
#include "../settings/SettingsFixture.h"

#include "core/general/frmGeneral.h"
#include "support/ScriptedPrompts.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

using testing_support::ScriptedPrompts;

namespace {

using FolderBD = core_test::FolderProgram;

TEST_F(FolderBD, BrowserStartsInTheProgramFolderAndACancelKeepsTheText)
{
    scrieFisier(QStringLiteral("setari416.ini"), "[Generale]\r\nCaleBD=/date/vechi\r\n");
    core::frmGeneral dialog(2);
    EXPECT_EQ(dialog.lbl->text(), QStringLiteral("Selectati locatia Bazei de Date"));
    EXPECT_EQ(dialog.txt->text(), QStringLiteral("/date/vechi"));
    ScriptedPrompts script;
    script.expectFile(ui::PromptKind::Folder, QString());  // cancelled
    dialog.cmdBrowse->click();
    EXPECT_EQ(dialog.txt->text(), QStringLiteral("/date/vechi"));
    EXPECT_EQ(script.seen().at(0).text, QStringLiteral("Selectati Folderul/directorul in care este baza de date..."));
    EXPECT_EQ(script.seen().at(0).initial, dir.path());
}

// Three spaces count as blank, so the path is not written, yet ProgramInchis is set and the
// restart message is still shown.
TEST_F(FolderBD, OkWithAnEmptyTextWritesNothingAndStillEnds)
{
    scrieFisier(QStringLiteral("setari416.ini"), "[Generale]\r\nCaleBD=/date/vechi\r\n");
    core::frmGeneral dialog(2);
    dialog.txt->setText(QStringLiteral("   "));
    ScriptedPrompts script;
    script.expectMessage(QStringLiteral("Programul se va inchide. Dati clic pe OK si reporniti-l din nou"));
    dialog.cmdOK->click();
    EXPECT_TRUE(dialog.ProgramInchis);
    EXPECT_EQ(citeste("Generale", "CaleBD"), QStringLiteral("/date/vechi"));
}

// No ini file exists beforehand, and Cancel must not create one even though the text was changed.
TEST_F(FolderBD, CancelWritesNothing)
{
    core::frmGeneral dialog(2);
    dialog.txt->setText(QStringLiteral("/date/noi"));
    dialog.cmdCancel->click();
    EXPECT_FALSE(dialog.ProgramInchis);
    EXPECT_EQ(dialog.result(), QDialog::Rejected);
    EXPECT_FALSE(QFile::exists(dir.filePath(QStringLiteral("setari416.ini"))));
}

}  // namespace
