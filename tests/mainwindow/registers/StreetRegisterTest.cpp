// The register of villages and streets, driven through its buttons, its list and its dialog.
#include "core/registers/ProgramFolder.h"
#include "platform/ui/Dialogs.h"
#include "platform/ui/KeySender.h"

#include "mainwindow/registers/StreetRegister.h"
#include "mainwindow/registers/frmSate.h"
#include "support/ScriptedPrompts.h"

#include <QCoreApplication>
#include <QDialog>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPushButton>
#include <QTreeWidget>

using testing_support::ScriptedPrompts;
namespace msg = registers::messages;

namespace {

// The fixture creates only the two tables the register touches: streets keyed by StradaID, and
// families that refer to a street by its name as text.
class StreetRegisterTest : public registers_test::ProgramFolder {
protected:
    void SetUp() override
    {
        ProgramFolder::SetUp();
        database->createTable(QStringLiteral("Strazi"),
                              {{QStringLiteral("StradaID"), db::FieldType::Integer},
                               {QStringLiteral("Denumire"), db::FieldType::Text, 50},
                               {QStringLiteral("LocalitateID"), db::FieldType::Integer}},
                              QStringLiteral("StradaID"));
        // Familii.Strada holds a name, not an id, so the delete check has to compare names.
        database->createTable(QStringLiteral("Familii"),
                              {{QStringLiteral("FamilieID"), db::FieldType::Integer},
                               {QStringLiteral("Strada"), db::FieldType::Text, 50}},
                              QStringLiteral("FamilieID"));
        // A dialog that no test answers would wait for a person: fail instead.
        ui::setDialogRunner([](QDialog&) {
            ADD_FAILURE() << "unexpected dialog";
            // Returning Rejected lets the code under test go on as if the dialog were cancelled,
            // after the failure has been recorded.
            return int(QDialog::Rejected);
        });
    }
    void TearDown() override
    {
        // The failing runner is removed before the base teardown, so it does not reach tests
        // outside this fixture.
        ui::setDialogRunner({});
        ProgramFolder::TearDown();
    }

    void street(int id, const QString& name)
    {
        // LocalitateID is left out of the insert, since none of these tests read it.
        database->execute(QStringLiteral("INSERT INTO Strazi (StradaID, Denumire) VALUES (?, ?)"), {id, name});
    }
    void family(int id, const QString& strada)
    {
        database->execute(QStringLiteral("INSERT INTO Familii (FamilieID, Strada) VALUES (?, ?)"), {id, strada});
    }

    // The dialog is answered by typing each name in turn and pressing OK until one is taken
    // (a refused name keeps it open); a null name, or running out of names, presses Renunt.
    void answerDialog(const QStringList& names)
    {
        // The names are captured by value because the runner is called later, when the register
        // opens its dialog, after this function has returned.
        ui::setDialogRunner([names](QDialog& d) {
            // The cast assumes that every dialog run during these tests is the add or edit dialog.
            auto& dialog = static_cast<frmAdSate&>(d);
            // The caption and the starting text are saved before anything is typed, so a test can
            // check what the dialog opened with, for example the current name when editing.
            lastCaption() = dialog.windowTitle();
            lastText() = dialog.txtText0->text();
            for (const QString& name : names) {
                // A null QString means cancel; a blank but non-null name such as "   " is typed
                // and submitted so the refusal can be tested.
                if (name.isNull()) {
                    dialog.cmdCancel->click();
                    break;
                }
                dialog.txtText0->setText(name);
                dialog.cmdOK->click();
                // A refused name leaves the dialog unaccepted, so the loop goes on and types the
                // next name.
                if (dialog.result() == QDialog::Accepted)
                    break;
            }
            // When every name has been refused, Renunt is pressed so the runner never returns with
            // the dialog still waiting.
            if (dialog.result() != QDialog::Accepted)
                dialog.cmdCancel->click();
            return dialog.result();
        });
    }
    // These are function-local statics because the runner lambda does not capture this; each
    // dialog run overwrites them, and they keep their values from one test to the next.
    static QString& lastCaption() { static QString s; return s; }
    static QString& lastText() { static QString s; return s; }

    static QStringList listed(const frmSate& w)
    {
        QStringList names;
        // Column 1 holds the name; the hidden column 0 holds the StradaID.
        for (int i = 0; i < w.lvwSate->topLevelItemCount(); ++i)
            names << w.lvwSate->topLevelItem(i)->text(1);
        return names;
    }
    static int selected(const frmSate& w)
    {
        QTreeWidgetItem* item = w.lvwSate->currentItem();
        // The result is -1 when there is no current item, or when the current item is not
        // selected.
        return item && item->isSelected() ? w.lvwSate->indexOfTopLevelItem(item) : -1;
    }
    static void select(frmSate& w, int row)
    {
        w.lvwSate->setCurrentItem(w.lvwSate->topLevelItem(row));
    }
    QStringList stored()
    {
        QStringList names;
        // Rows are listed by StradaID, so new entries with larger ids come last.
        db::RecordSet rs(*database, QStringLiteral("SELECT Denumire FROM Strazi ORDER BY StradaID"));
        for (; !rs.EOF(); rs.MoveNext())
            names << rs.value(QStringLiteral("Denumire")).toString();
        return names;
    }
};

TEST_F(StreetRegisterTest, EmptyRegisterAddsItsFirstEntryWithIdentifierOne)
{
    ScriptedPrompts prompts;
    frmSate w(*database);
    EXPECT_EQ(w.windowTitle(), QStringLiteral("Sate / strazi"));
    EXPECT_FALSE(w.cmdEdit->isEnabled());
    EXPECT_FALSE(w.cmdDelete->isEnabled());
    // Edit and Delete are disabled on an empty register, so their handlers are called directly;
    // each one must show its select-first message, in this order.
    prompts.expectMessage(QString::fromLatin1(msg::kSelectForEdit)).expectMessage(QString::fromLatin1(msg::kSelectForDelete));
    w.cmdEdit_Click();
    w.cmdDelete_Click();

    // The padded name is stored without its spaces, as the query below shows.
    answerDialog({QStringLiteral("  Vale Rece  ")});
    w.cmdAdd->click();
    EXPECT_EQ(lastCaption(), QStringLiteral("Adaugare strada / sat"));
    // On an empty table the first entry gets StradaID 1.
    EXPECT_EQ(database->scalar(QStringLiteral("SELECT StradaID FROM Strazi WHERE Denumire = 'Vale Rece'")).toInt(), 1);
    EXPECT_EQ(listed(w), QStringList{QStringLiteral("Vale Rece")});
    EXPECT_EQ(selected(w), 0);
    EXPECT_TRUE(w.cmdEdit->isEnabled());
    EXPECT_TRUE(w.lvwSate->isColumnHidden(0));
    EXPECT_EQ(w.lvwSate->topLevelItem(0)->text(0), QStringLiteral("1"));
}

TEST_F(StreetRegisterTest, AddRefusesBlankAndDuplicateNamesInAnyLetterCase)
{
    street(1, QStringLiteral("Morii"));
    // The ids 1 and 4 leave a gap: the new entry then gets 5 (the largest id + 1), not 3 (the row
    // count + 1).
    street(4, QStringLiteral("O'Neil*?"));
    frmSate w(*database);
    ScriptedPrompts prompts;
    prompts.expectMessage(QString::fromLatin1(msg::kEmptyName))
        .expectMessage(QString::fromLatin1(msg::kNameExists))
        .expectMessage(QString::fromLatin1(msg::kNameExists));
    // "   " is refused as empty, and "MORII" and "o'neil*?" as existing names in another case; the
    // quote and the wildcards in "O'Neil*?" must match only literally.
    answerDialog({QStringLiteral("   "), QStringLiteral("MORII"), QStringLiteral("o'neil*?"), QStringLiteral("Mori*")});
    w.cmdAdd->click();
    // The wildcard stands for itself: "Mori*" is a new name and gets the largest id + 1.
    EXPECT_EQ(stored(), (QStringList{QStringLiteral("Morii"), QStringLiteral("O'Neil*?"), QStringLiteral("Mori*")}));
    EXPECT_EQ(database->scalar(QStringLiteral("SELECT StradaID FROM Strazi WHERE Denumire = 'Mori*'")).toInt(), 5);
    EXPECT_EQ(listed(w).last(), QStringLiteral("Mori*"));
    // The newly added entry, last in id order at row 2, is left selected.
    EXPECT_EQ(selected(w), 2);
}

TEST_F(StreetRegisterTest, CancelledAddChangesNothing)
{
    street(1, QStringLiteral("Morii"));
    frmSate w(*database);
    ScriptedPrompts prompts;
    // A null name presses Renunt at once, so no message is expected.
    answerDialog({QString()});
    w.cmdAdd->click();
    // ESTE_OK is expected to stay false after a cancelled add.
    EXPECT_FALSE(w.ESTE_OK);
    EXPECT_EQ(stored(), QStringList{QStringLiteral("Morii")});
}

TEST_F(StreetRegisterTest, RenameAcceptsItsOwnNameInOtherCaseAndRefusesAnotherEntrysName)
{
    street(1, QStringLiteral("Morii"));
    street(2, QStringLiteral("Garii"));
    frmSate w(*database);
    ScriptedPrompts prompts;
    // Row 1 is Garii: "morii" is refused because it belongs to another entry, while "GARII" is
    // accepted as Garii's own name in other letters.
    select(w, 1);
    prompts.expectMessage(QString::fromLatin1(msg::kNameExists));
    answerDialog({QStringLiteral("morii"), QStringLiteral("GARII")});
    w.cmdEdit->click();
    EXPECT_EQ(lastCaption(), QStringLiteral("Modificare strada / sat"));
    // The edit dialog opens holding the selected entry's current name.
    EXPECT_EQ(lastText(), QStringLiteral("Garii"));
    // The accepted name is stored exactly as typed, in capitals.
    EXPECT_EQ(stored(), (QStringList{QStringLiteral("Morii"), QStringLiteral("GARII")}));
    EXPECT_EQ(listed(w), (QStringList{QStringLiteral("Morii"), QStringLiteral("GARII")}));
    EXPECT_EQ(selected(w), 1) << "the same position stays selected";

    // Renamed to a new name, also through Enter in the list.
    answerDialog({QStringLiteral("Garii Noi")});
    // Return on the list opens the same edit dialog for the selected row, which is still row 1.
    QKeyEvent enter(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier);
    QCoreApplication::sendEvent(w.lvwSate, &enter);
    EXPECT_EQ(stored(), (QStringList{QStringLiteral("Morii"), QStringLiteral("Garii Noi")}));
}

TEST_F(StreetRegisterTest, DeleteIsRefusedWhileAFamilyUsesTheNameInAnyCase)
{
    street(1, QStringLiteral("Morii"));
    // The family stores the name in capitals, and the delete check still matches it, ignoring
    // letter case.
    family(1, QStringLiteral("MORII"));
    frmSate w(*database);
    ScriptedPrompts prompts;
    prompts.expectMessage(QStringLiteral("Strada / satul Morii nu poate fi sters pentru ca face parte din cel putin o cerere"));
    select(w, 0);
    w.cmdDelete->click();
    EXPECT_EQ(stored(), QStringList{QStringLiteral("Morii")});

    // After a rename the families that keep the old name no longer protect the entry.
    answerDialog({QStringLiteral("Morii Vechi")});
    // Once renamed to "Morii Vechi", the entry no longer matches the family's "MORII", so the next
    // delete is allowed after confirmation.
    w.cmdEdit->click();
    prompts.expectMessage(QStringLiteral("Sigur doriti sa stergeti datele satului/strazii Morii Vechi ?"), ui::Answer::Yes);
    select(w, 0);
    w.cmdDelete->click();
    EXPECT_TRUE(stored().isEmpty());
}

TEST_F(StreetRegisterTest, DeleteSelectsTheFollowingRowOrThePreviousOneAtTheEnd)
{
    street(1, QStringLiteral("A"));
    street(2, QStringLiteral("B"));
    street(3, QStringLiteral("C"));
    frmSate w(*database);
    ScriptedPrompts prompts;

    // Answering No to the confirmation leaves all three rows in place.
    prompts.expectMessage(QStringLiteral("Sigur doriti sa stergeti datele satului/strazii B ?"), ui::Answer::No);
    select(w, 1);
    w.cmdDelete->click();
    EXPECT_EQ(stored().size(), 3);

    // Each delete from here on answers Yes to its confirmation.
    prompts.expectMessage(QString(), ui::Answer::Yes);
    select(w, 1);
    w.cmdDelete->click();
    EXPECT_EQ(listed(w), (QStringList{QStringLiteral("A"), QStringLiteral("C")}));
    // Deleting B at row 1 selects the row that follows it, C, now at row 1.
    EXPECT_EQ(selected(w), 1);

    prompts.expectMessage(QString(), ui::Answer::Yes);
    QKeyEvent del(QEvent::KeyPress, Qt::Key_Delete, Qt::NoModifier);
    // The Delete key on the list removes C, the last row, so the selection moves back to A at row
    // 0.
    QCoreApplication::sendEvent(w.lvwSate, &del);
    EXPECT_EQ(listed(w), QStringList{QStringLiteral("A")});
    EXPECT_EQ(selected(w), 0);

    prompts.expectMessage(QString(), ui::Answer::Yes);
    w.cmdDelete->click();
    EXPECT_TRUE(listed(w).isEmpty());
    EXPECT_TRUE(stored().isEmpty());
    // With the list empty, there is nothing to edit or delete, so both buttons are disabled again.
    EXPECT_FALSE(w.cmdEdit->isEnabled());
    EXPECT_FALSE(w.cmdDelete->isEnabled());

    // The register goes on working on the emptied table.
    answerDialog({QStringLiteral("D")});
    w.cmdAdd->click();
    EXPECT_EQ(listed(w), QStringList{QStringLiteral("D")});
}

TEST_F(StreetRegisterTest, RowRemovedElsewhereIsNeitherRenamedNorDeleted)
{
    street(1, QStringLiteral("A"));
    street(2, QStringLiteral("B"));
    frmSate w(*database);
    // The row is removed after the window has loaded its list, so the list still shows B.
    database->execute(QStringLiteral("DELETE FROM Strazi WHERE StradaID = 2"));
    ScriptedPrompts prompts;
    // Editing the vanished row shows kRowGone and reloads the list; no dialog is opened, since the
    // fixture's runner would fail the test.
    prompts.expectMessage(QString::fromLatin1(msg::kRowGone));
    select(w, 1);
    w.cmdEdit->click();
    EXPECT_EQ(listed(w), QStringList{QStringLiteral("A")});
    EXPECT_EQ(stored(), QStringList{QStringLiteral("A")});
}

TEST(StreetNames, CompareWithoutLetterCaseOnly)
{
    // Letter case is ignored, also for non-ASCII letters such as Ş, while a trailing space still
    // makes a different name and _ matches only itself.
    EXPECT_TRUE(registers::sameName(QStringLiteral("Garii"), QStringLiteral("gARII")));
    EXPECT_TRUE(registers::sameName(QStringLiteral("Ştefan"), QStringLiteral("ştefan")));
    EXPECT_FALSE(registers::sameName(QStringLiteral("Garii"), QStringLiteral("Garii ")));
    EXPECT_FALSE(registers::sameName(QStringLiteral("G_rii"), QStringLiteral("Garii")));
}

// Keys typed ahead that reach the list while the dialog it opened is still open run nothing: no
// second dialog over the same row, no delete question under the first.
TEST_F(StreetRegisterTest, KeysReachingTheListUnderItsOpenDialogRunNothing)
{
    street(1, QStringLiteral("Morii"));
    street(2, QStringLiteral("Livezii"));
    frmSate w(*database);
    select(w, 0);
    ScriptedPrompts prompts;  // a question asked fails
    // Any second dialog is counted and rejected at once, so the check below can detect it.
    int dialogs = 0;
    ui::setDialogRunner([&](QDialog& dialog) {
        if (++dialogs > 1)
            return int(QDialog::Rejected);
        // The dialog is made application-modal and shown, so the list lies under an open modal
        // dialog while the keys reach it.
        dialog.setWindowModality(Qt::ApplicationModal);
        dialog.show();
        // Keys aimed at the list itself stay with it under the dialog (a key typed ahead would go
        // on to the dialog); the list's own answer to them is what is tried.
        ui::sendKeys(QStringLiteral("~{delete}"), ui::KeyDelivery::Queued, w.lvwSate);
        // Processing events delivers the queued keys to the list while the dialog is still open.
        QCoreApplication::processEvents();
        dialog.hide();
        return int(QDialog::Rejected);
    });
    QKeyEvent enter(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier);
    QCoreApplication::sendEvent(w.lvwSate, &enter);
    EXPECT_EQ(dialogs, 1);
    // No prompt may have appeared, so the Delete key did not raise a delete question.
    EXPECT_TRUE(prompts.seen().empty());
    EXPECT_EQ(stored(), (QStringList{QStringLiteral("Morii"), QStringLiteral("Livezii")}));
}

}  // namespace
