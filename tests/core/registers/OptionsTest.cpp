// The options dialog: every control saved to its key and read back at the next start, the
// font chosen through the prompt service, and the refusals that write nothing.
#include "ProgramFolder.h"

#include "core/options/frmOptiuni.h"
#include "support/ScriptedPrompts.h"

#include <QCheckBox>
#include <QComboBox>
#include <QCoreApplication>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

using testing_support::ScriptedPrompts;

namespace {

// Each test runs in a fresh temporary program folder set up by ProgramFolder, with settings and
// globals reset, so no settings file exists until the dialog writes one. That is why the refusal
// and cancel tests can check that the file is absent.
class OptionsTest : public registers_test::ProgramFolder {
protected:
    // Reads from setariapl.ini, not setari416.ini: the application choice AppWord is kept there
    // under the App section.
    QString apl(const QString& key) { return readIni(QStringLiteral("setariapl.ini"), QStringLiteral("App"), key); }

    // The settings as the next start reads them.
    void restart()
    {
        // Drop the in-memory values first, so that whatever the dialog shows afterwards can only
        // have come from the files that LoadSetari reads.
        core::resetSetari();
        auto file = com::createFile();
        core::LoadSetari(*file);
    }
};

TEST_F(OptionsTest, EveryControlIsSavedToItsKeyAndReadBack)
{
    ScriptedPrompts prompts;
    // One scripted answer for the single cmdFont0 click below. The chosen font is Arial 12, not
    // bold, so FontB0 is written as "0".
    prompts.expectFont(QFont(QStringLiteral("Arial"), 12));
    {
        frmOptiuni d;
        d.chkPermiteCerere->setChecked(true);
        d.chkReteaSetat->setChecked(true);
        d.chkStPlTabelat->setChecked(true);
        d.chkStPlColNrC->setChecked(true);
        d.txtHeightRowStPlata->setText(QStringLiteral("20"));
        // Index 1 is saved as "2" and reads back as "Open Office WRITER". The default index 0
        // saves "1", and text outside the list saves "0".
        d.cboAppWord->setCurrentIndex(1);
        // Index 2 is saved by its text, "NrDispozitie". The default "Nr crt" saves an empty value
        // instead.
        d.cboNrCerereAnexa3->setCurrentIndex(2);
        d.cmdFont0->click();
        // The padded text is written trimmed, as "Sat:".
        d.txtStrSat->setText(QStringLiteral("  Sat:  "));
        d.cboSanatCateg->setCurrentIndex(1);
        // Index 1 of the legal-representative box is written as "2" and reopens as "As Social".
        d.cboSanatReprLegal->setCurrentIndex(1);
        for (QCheckBox* c : {d.chkSanatZecimale, d.chkSanatShowSuspend, d.chkSanatShowAsigurati, d.chkSanat18Ani,
                             d.chkSanatParinti, d.chkSanatAnexa3Sume, d.chkSerieStatPlata, d.chkAnexa2ExportWord})
            c->setChecked(true);
        // Saved as "0", yet it reopens checked.
        d.chkAfisCereri->setChecked(false);
        d.txtAnexa3->setText(QStringLiteral("A3.xlsx"));
        d.txtAnexa4->setText(QStringLiteral("A4.xlsx"));
        d.txtStatPlata->setText(QStringLiteral("SP.xlsx"));
        // OK writes both settings files and closes the dialog as Accepted.
        d.cmdOK->click();
        EXPECT_EQ(d.result(), QDialog::Accepted);
    }

    // One expected entry of setari416.ini: its section, its key and the exact text written.
    struct Key {
        const char* section;
        const char* key;
        const char* value;
    };
    const Key keys[] = {
        {"Ordonari", "NrCerereAnexa3", "NrDispozitie"},
        {"Fonturi", "FontName0", "Arial"},
        {"Fonturi", "FontSize0", "12"},
        {"Fonturi", "FontB0", "0"},
        {"Afisari", "AfisCereri", "0"},
        {"Fisiere", "Anexa3", "A3.xlsx"},
        {"Fisiere", "Anexa4", "A4.xlsx"},
        {"Fisiere", "StatPlata", "SP.xlsx"},
        {"Generale", "AfisSerieStatPlata", "1"},
        {"Generale", "Anexa2ExportWord", "1"},
        {"Generale", "StrSat", "Sat:"},
        {"Generale", "PermiteCerere", "1"},
        {"Generale", "ReteaSetat", "1"},
        {"StPlata", "StPlTabelat", "1"},
        {"StPlata", "StPlColNrC", "1"},
        {"StPlata", "HeightRowStPlata", "20"},
        {"Sanatate", "SanatCateg", "ACC"},
        {"Sanatate", "SanatReprLegal", "2"},
        {"Sanatate", "SanatZecimale", "1"},
        {"Sanatate", "SanatShowSuspend", "1"},
        {"Sanatate", "SanatShowAsigurati", "1"},
        {"Sanatate", "Sanat18Ani", "1"},
        {"Sanatate", "SanatParinti", "1"},
        {"Sanatate", "SanatAnexa3Sume", "1"},
    };
    // The streamed section and key name the entry that failed.
    for (const Key& k : keys)
        EXPECT_EQ(setari416(QString::fromLatin1(k.section), QString::fromLatin1(k.key)), QString::fromLatin1(k.value))
            << k.section << "/" << k.key;
    EXPECT_EQ(apl(QStringLiteral("AppWord")), QStringLiteral("2"));
    // Reading a key the file does not hold gives an empty string.
    EXPECT_EQ(setari416(QStringLiteral("App"), QStringLiteral("AppWord")), QString()) << "AppWord lives in setariapl.ini";

    // Reopen the dialog from the saved files, as at the next start.
    restart();
    frmOptiuni d;
    EXPECT_TRUE(d.chkPermiteCerere->isChecked());
    EXPECT_TRUE(d.chkReteaSetat->isChecked());
    EXPECT_TRUE(d.chkStPlTabelat->isChecked());
    EXPECT_TRUE(d.chkStPlColNrC->isChecked());
    EXPECT_EQ(d.txtHeightRowStPlata->text(), QStringLiteral("20"));
    EXPECT_EQ(d.cboAppWord->currentText(), QStringLiteral("Open Office WRITER"));
    EXPECT_EQ(d.cboNrCerereAnexa3->currentText(), QStringLiteral("NrDispozitie"));
    // The font label reads "name, size" with no style letters, because Arial 12 was chosen plain.
    EXPECT_EQ(d.lblFont10->text(), QStringLiteral("Arial, 12"));
    EXPECT_EQ(d.txtStrSat->text(), QStringLiteral("Sat:"));
    EXPECT_EQ(d.cboSanatCateg->currentText(), QStringLiteral("ACC"));
    EXPECT_EQ(d.cboSanatReprLegal->currentText(), QStringLiteral("As Social"));
    for (QCheckBox* c : {d.chkSanatZecimale, d.chkSanatShowSuspend, d.chkSanatShowAsigurati, d.chkSanat18Ani,
                         d.chkSanatParinti, d.chkSanatAnexa3Sume, d.chkAnexa2ExportWord})
        EXPECT_TRUE(c->isChecked()) << c->objectName().toStdString();
    EXPECT_FALSE(d.chkSerieStatPlata->isChecked()) << "opens cleared whatever the file holds";
    EXPECT_TRUE(d.chkAfisCereri->isChecked()) << "the loader always sets AfisCereri";
    EXPECT_EQ(d.txtAnexa3->text(), QStringLiteral("A3.xlsx"));
    EXPECT_EQ(d.txtAnexa4->text(), QStringLiteral("A4.xlsx"));
    EXPECT_EQ(d.txtStatPlata->text(), QStringLiteral("SP.xlsx"));
}

TEST_F(OptionsTest, DefaultsOpenAsTheyAreOfferedAndSaveUnchanged)
{
    ScriptedPrompts prompts;
    {
        frmOptiuni d;
        EXPECT_EQ(d.windowTitle(), QStringLiteral("Optiuni"));
        // The page widgets are checked with isVisibleTo because the dialog is never shown. Page 0
        // is the one open at first.
        EXPECT_TRUE(d.pic[0]->isVisibleTo(&d));
        EXPECT_FALSE(d.pic[1]->isVisibleTo(&d));
        EXPECT_EQ(d.txtStrSat->text(), QStringLiteral("Str/Sat:"));
        EXPECT_EQ(d.cboNrCerereAnexa3->currentText(), QStringLiteral("Nr crt"));
        EXPECT_EQ(d.cboAppWord->currentText(), QStringLiteral("Microsoft WORD"));
        EXPECT_EQ(d.lblFont10->text(), QStringLiteral("Times New Roman, 10"));
        EXPECT_EQ(d.lblFont0->text(), QStringLiteral("ABCDEFGHIJKLMNOPQRSTUVWXYZ\nabcdefghijklmnopqrstuvwxyz"));
        // The opt buttons switch pages: opt[1] hides pic[0] and shows pic[1].
        d.opt[1]->click();
        EXPECT_FALSE(d.pic[0]->isVisibleTo(&d));
        EXPECT_TRUE(d.pic[1]->isVisibleTo(&d));
        d.cmdOK->click();
    }
    EXPECT_EQ(setari416(QStringLiteral("Generale"), QStringLiteral("StrSat")), QStringLiteral("Str/Sat:"));
    // The default "Nr crt" choice is stored as an empty value.
    EXPECT_EQ(setari416(QStringLiteral("Ordonari"), QStringLiteral("NrCerereAnexa3")), QString());
    EXPECT_EQ(setari416(QStringLiteral("Generale"), QStringLiteral("AfisSerieStatPlata")), QStringLiteral("0"));
    // 36 is the row height offered when nothing has been typed.
    EXPECT_EQ(setari416(QStringLiteral("StPlata"), QStringLiteral("HeightRowStPlata")), QStringLiteral("36"));
    EXPECT_EQ(apl(QStringLiteral("AppWord")), QStringLiteral("1"));
    // OK also updates the settings in memory, not only in the file.
    EXPECT_EQ(core::setari().StrSat, QStringLiteral("Str/Sat:"));
}

TEST_F(OptionsTest, FontChoiceDescribesTheStylesAndWritesThemAs255)
{
    QFont chosen(QStringLiteral("Times New Roman"), 11);
    chosen.setBold(true);
    chosen.setUnderline(true);
    ScriptedPrompts prompts;
    // Two prompts are queued in order: the first click gets Times New Roman 11 bold underlined,
    // and the second click is cancelled.
    prompts.expectFont(chosen);
    prompts.expectFont(std::nullopt);  // a cancelled choice changes nothing
    frmOptiuni d;
    d.cmdFont0->click();
    // Each style that is set adds a letter after the size: B for bold, U for underline.
    EXPECT_EQ(d.lblFont10->text(), QStringLiteral("Times New Roman, 11, B, U"));
    EXPECT_TRUE(d.lblFont0->font().bold());
    d.cmdFont0->click();
    EXPECT_EQ(d.lblFont10->text(), QStringLiteral("Times New Roman, 11, B, U"));
    // The font dialog opens on the dialog's copy.
    EXPECT_EQ(prompts.seen().back().font.pointSize(), 11);
    EXPECT_TRUE(prompts.seen().back().font.bold());
    d.cmdOK->click();
    // A set style is written as 255 and a cleared one as 0, both in the file and in memory.
    EXPECT_EQ(setari416(QStringLiteral("Fonturi"), QStringLiteral("FontB0")), QStringLiteral("255"));
    EXPECT_EQ(setari416(QStringLiteral("Fonturi"), QStringLiteral("FontI0")), QStringLiteral("0"));
    EXPECT_EQ(setari416(QStringLiteral("Fonturi"), QStringLiteral("FontU0")), QStringLiteral("255"));
    EXPECT_EQ(core::setari().FontB0, 255);
    EXPECT_EQ(core::setari().FontSize0, 11);
}

TEST_F(OptionsTest, RefusedValuesWriteNothingAndKeepTheDialogOpen)
{
    struct Refusal {
        int fontSize;
        const char* rowHeight;
        const char* message;
    };
    // Each row trips exactly one rule and keeps the other value valid. Font size must lie within
    // 2..72, and row height within 0..255, so 300 fails while 36 passes.
    const Refusal refusals[] = {
        {1, "36", "Marimea caracterelor nu poate fi mai mica de 2"},
        {80, "36", "Marimea caracterelor nu poate fi mai mare de 72"},
        {10, "300", "Inaltimea randului trebuie sa fie un numar intre 0 si 255"},
    };
    for (const Refusal& r : refusals) {
        SCOPED_TRACE(r.message);
        // Fresh prompts and a fresh dialog for each row, in the same fixture folder. Because
        // nothing is written, the file is still missing on the next row.
        ScriptedPrompts prompts;
        prompts.expectFont(QFont(QStringLiteral("Arial"), r.fontSize));
        prompts.expectMessage(QString::fromLatin1(r.message));
        frmOptiuni d;
        // Moves the order choice off its default, so a save that partly went through would leave
        // NrCerereAnexa3 non-empty in memory.
        d.cboNrCerereAnexa3->setCurrentIndex(1);
        d.txtHeightRowStPlata->setText(QString::fromLatin1(r.rowHeight));
        d.cmdFont0->click();
        d.cmdOK->click();
        // The result is still 0, the value it had before any button was pressed. The message was
        // shown and the dialog did not accept.
        EXPECT_EQ(d.result(), 0);
        EXPECT_EQ(prompts.seen().back().text, QString::fromLatin1(r.message));
        EXPECT_FALSE(QFile::exists(dir.filePath(QStringLiteral("setari416.ini"))));
        EXPECT_TRUE(core::setari().NrCerereAnexa3.isEmpty());
    }
}

// "Notepad" is not in the list, so it is written as "0". "abc" has no leading number, so it reads
// as 0, which lies within 0..255 and is accepted.
TEST_F(OptionsTest, TypedTextsReadByTheirRules)
{
    ScriptedPrompts prompts;
    frmOptiuni d;
    d.cboAppWord->setEditText(QStringLiteral("Notepad"));
    d.txtHeightRowStPlata->setText(QStringLiteral("abc"));
    d.cmdOK->click();
    EXPECT_EQ(apl(QStringLiteral("AppWord")), QStringLiteral("0"));
    EXPECT_EQ(setari416(QStringLiteral("StPlata"), QStringLiteral("HeightRowStPlata")), QStringLiteral("0"));
    EXPECT_EQ(core::setari().HeightRowStPlata, 0);
}

TEST_F(OptionsTest, CancelSavesNothing)
{
    ScriptedPrompts prompts;
    prompts.expectFont(QFont(QStringLiteral("Arial"), 14));
    frmOptiuni d;
    d.chkReteaSetat->setChecked(true);
    d.cmdFont0->click();
    // Cancel throws away both the checkbox and the chosen Arial 14: memory keeps its start-up
    // values and no file is created.
    d.cmdCancel->click();
    EXPECT_EQ(d.result(), QDialog::Rejected);
    EXPECT_EQ(core::setari().ReteaSetat, 0);
    EXPECT_EQ(core::setari().FontName0, QStringLiteral("Times New Roman"));
    EXPECT_FALSE(QFile::exists(dir.filePath(QStringLiteral("setari416.ini"))));
}

}  // namespace

// The window keeps the size it opened at while the clerk goes from page to page, both ways and
// again, so its OK and Renunt buttons stay where they were (on a small screen, on the screen).
TEST_F(OptionsTest, SwitchingPagesKeepsTheWindowsSize)
{
    ScriptedPrompts prompts;
    frmOptiuni d;
    // Shown and exposed, so that isVisible and size reflect a real window rather than an unshown
    // widget.
    d.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&d));
    const QSize opened = d.size();
    // Goes to page 1 and back, twice.
    for (int page : {1, 0, 1, 0}) {
        SCOPED_TRACE(page);
        QTest::mouseClick(d.opt[page], Qt::LeftButton);
        // Lets the pending layout and resize events run before the size is compared.
        QCoreApplication::processEvents();
        EXPECT_TRUE(d.pic[page]->isVisible());
        // 1 - page is the other of the two pages.
        EXPECT_FALSE(d.pic[1 - page]->isVisible());
        EXPECT_EQ(d.size(), opened);
    }
}
