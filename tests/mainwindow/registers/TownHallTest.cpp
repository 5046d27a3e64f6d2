// The town hall's data: a box per field, the three required boxes, the save with the first
// rows of Judete and Localitati, and the box behaviour.
#include "core/registers/ProgramFolder.h"

#include "mainwindow/registers/frmDatePrimarie.h"
#include "support/ScriptedPrompts.h"

#include <QApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

using testing_support::ScriptedPrompts;

namespace {

// The fixture builds DatePrimarie with twelve fields in a fixed order, along with empty Judete and
// Localitati tables; the tests index the boxes by that order.
class TownHallTest : public registers_test::ProgramFolder {
protected:
    void SetUp() override
    {
        ProgramFolder::SetUp();
        using db::FieldType;
        // The order sets each box's index: 4 is Nr, 7 is Secretar, 9 is the Byte field
        // TipLocalitate, 10 is CodJudet and 11 is the Memo field Observatii.
        const std::vector<db::FieldDef> fields = {
            {QStringLiteral("Denumire"), FieldType::Text, 50}, {QStringLiteral("Judet"), FieldType::Text, 50},
            {QStringLiteral("Localitate"), FieldType::Text, 50}, {QStringLiteral("Str"), FieldType::Text, 50},
            {QStringLiteral("Nr"), FieldType::Text, 10},        {QStringLiteral("CodFiscal"), FieldType::Text, 20},
            {QStringLiteral("Primar"), FieldType::Text, 50},     {QStringLiteral("Secretar"), FieldType::Text, 50},
            {QStringLiteral("AsSocial"), FieldType::Text, 50},   {QStringLiteral("TipLocalitate"), FieldType::Byte},
            {QStringLiteral("CodJudet"), FieldType::Text, 5},    {QStringLiteral("Observatii"), FieldType::Memo},
        };
        database->createTable(QStringLiteral("DatePrimarie"), fields);
        database->createTable(QStringLiteral("Judete"), {{QStringLiteral("JudetID"), FieldType::Integer},
                                                         {QStringLiteral("Denumire"), FieldType::Text, 50}});
        database->createTable(QStringLiteral("Localitati"), {{QStringLiteral("LocalitateID"), FieldType::Integer},
                                                             {QStringLiteral("Denumire"), FieldType::Text, 50}});
    }

    QVariant first(const QString& sql) { return database->scalar(sql); }
    // Counts the rows of a table through scalar; the table name is concatenated into the query
    // text.
    int rows(const QString& table) { return first(QStringLiteral("SELECT COUNT(*) FROM ") + table).toInt(); }
};

TEST_F(TownHallTest, OneLabelAndBoxPerFieldLimitedToTheFieldsSize)
{
    frmDatePrimarie d(*database);
    EXPECT_EQ(d.windowTitle(), QStringLiteral("Date primarie"));
    ASSERT_EQ(d.txtText.size(), 12u);
    EXPECT_EQ(d.lbl[0]->text(), QStringLiteral("Denumire"));
    EXPECT_EQ(d.lbl[10]->text(), QStringLiteral("CodJudet"));
    // Object names are built from the box index.
    EXPECT_EQ(d.txtText[10]->objectName(), QStringLiteral("txtText_10"));
    EXPECT_EQ(d.txtText[4]->maxLength(), 10);
    EXPECT_EQ(d.txtText[10]->maxLength(), 5);
    // A byte field takes 1 character, the size in bytes, not as many digits as the values it can
    // hold.
    EXPECT_EQ(d.txtText[9]->maxLength(), 1) << "a byte field takes its size in bytes";
    // 32767 is the default QLineEdit limit, so a memo box keeps at least that.
    EXPECT_GE(d.txtText[11]->maxLength(), 32767) << "a memo has no limit";
    for (QLineEdit* box : d.txtText)
        EXPECT_TRUE(box->text().isEmpty());
    // Each row lies under the one before at the same spacing.
    EXPECT_EQ(d.txtText[2]->y() - d.txtText[1]->y(), d.txtText[1]->y() - d.txtText[0]->y());
}

TEST_F(TownHallTest, RefusesUntilTheFirstThreeBoxesHoldText)
{
    frmDatePrimarie d(*database);
    // The dialog is shown and made active so that focus can move; the last check reads the focused
    // widget.
    d.show();
    d.activateWindow();
    QApplication::setActiveWindow(&d);
    struct Step {
        int box;
        const char* text;
        const char* message;  // the refusal after typing it, or nullptr when OK passes
    };
    // The three required boxes are checked in order 0, 1, 2, and the first empty one is named;
    // only spaces count as empty, as the first step shows.
    const Step steps[] = {
        {0, "   ", "Nu puteti salva datele inainte de a introduce denumirea primariei"},
        {0, "Primaria Vale", "Nu puteti salva datele inainte de a introduce denumirea judetului"},
        {1, "Olt", "Nu puteti salva datele inainte de a introduce denumirea localitatii"},
    };
    for (const Step& s : steps) {
        SCOPED_TRACE(s.message);
        // A fresh ScriptedPrompts in each step expects exactly that step's single message.
        ScriptedPrompts prompts;
        prompts.expectMessage(QString::fromLatin1(s.message));
        d.txtText[s.box]->setText(QString::fromLatin1(s.text));
        d.cmdOK->click();
        // A result of 0 means the dialog was not accepted, and no row was written.
        EXPECT_EQ(d.result(), 0);
        EXPECT_EQ(rows(QStringLiteral("DatePrimarie")), 0);
    }
    // After the last refusal, focus is in box 2, the box that was missing.
    EXPECT_EQ(QApplication::focusWidget(), d.txtText[2]);
}

TEST_F(TownHallTest, FirstSaveAddsTheRowAndNamesCountyAndLocality)
{
    ScriptedPrompts prompts;
    {
        frmDatePrimarie d(*database);
        d.txtText[0]->setText(QStringLiteral("Primaria Vale"));
        d.txtText[1]->setText(QStringLiteral("Olt"));
        // Spaces are ignored only when checking whether a box is empty; the locality is saved with
        // its spaces, both in DatePrimarie and in Localitati.
        d.txtText[2]->setText(QStringLiteral(" Vale "));
        d.txtText[9]->setText(QStringLiteral("2"));
        d.txtText[10]->setText(QStringLiteral("OT"));
        d.cmdOK->click();
        EXPECT_EQ(d.result(), QDialog::Accepted);
    }
    EXPECT_EQ(rows(QStringLiteral("DatePrimarie")), 1);
    EXPECT_EQ(first(QStringLiteral("SELECT Localitate FROM DatePrimarie")).toString(), QStringLiteral(" Vale "))
        << "written as typed";
    EXPECT_EQ(first(QStringLiteral("SELECT TipLocalitate FROM DatePrimarie")).toInt(), 2);
    // In an empty table the first county and locality rows get id 1.
    EXPECT_EQ(first(QStringLiteral("SELECT JudetID FROM Judete")).toInt(), 1);
    EXPECT_EQ(first(QStringLiteral("SELECT Denumire FROM Judete")).toString(), QStringLiteral("Olt"));
    EXPECT_EQ(first(QStringLiteral("SELECT LocalitateID FROM Localitati")).toInt(), 1);
    EXPECT_EQ(first(QStringLiteral("SELECT Denumire FROM Localitati")).toString(), QStringLiteral(" Vale "));

    // The next save edits the same rows: the table never gets a second row.
    {
        frmDatePrimarie d(*database);
        // A second dialog loads the saved row into its boxes.
        EXPECT_EQ(d.txtText[0]->text(), QStringLiteral("Primaria Vale"));
        EXPECT_EQ(d.txtText[9]->text(), QStringLiteral("2"));
        // Changing the county renames the single Judete row instead of adding one.
        d.txtText[1]->setText(QStringLiteral("Dolj"));
        d.cmdOK->click();
    }
    EXPECT_EQ(rows(QStringLiteral("DatePrimarie")), 1);
    EXPECT_EQ(rows(QStringLiteral("Judete")), 1);
    EXPECT_EQ(first(QStringLiteral("SELECT Denumire FROM Judete")).toString(), QStringLiteral("Dolj"));
}

TEST_F(TownHallTest, FirstRowsOfCountiesAndLocalitiesAreRenamedNotAdded)
{
    // Judete already has rows 7 and 8: only row 7 takes the new name, and row 8 keeps "Altul".
    database->execute(QStringLiteral("INSERT INTO Judete (JudetID, Denumire) VALUES (7, 'Vechi'), (8, 'Altul')"));
    database->execute(QStringLiteral("INSERT INTO Localitati (LocalitateID, Denumire) VALUES (3, 'Veche')"));
    ScriptedPrompts prompts;
    frmDatePrimarie d(*database);
    d.txtText[0]->setText(QStringLiteral("Primaria"));
    d.txtText[1]->setText(QStringLiteral("Olt"));
    d.txtText[2]->setText(QStringLiteral("Vale"));
    d.cmdOK->click();
    EXPECT_EQ(first(QStringLiteral("SELECT Denumire FROM Judete WHERE JudetID = 7")).toString(), QStringLiteral("Olt"));
    EXPECT_EQ(first(QStringLiteral("SELECT Denumire FROM Judete WHERE JudetID = 8")).toString(), QStringLiteral("Altul"));
    EXPECT_EQ(first(QStringLiteral("SELECT Denumire FROM Localitati WHERE LocalitateID = 3")).toString(), QStringLiteral("Vale"));
    EXPECT_EQ(rows(QStringLiteral("Localitati")), 1);
}

TEST_F(TownHallTest, NumberFieldThatCannotTakeTheTextIsRefused)
{
    ScriptedPrompts prompts;
    prompts.expectMessage(QStringLiteral("Campul TipLocalitate trebuie sa contina un numar"));
    frmDatePrimarie d(*database);
    d.txtText[0]->setText(QStringLiteral("Primaria"));
    d.txtText[1]->setText(QStringLiteral("Olt"));
    d.txtText[2]->setText(QStringLiteral("Vale"));
    // "x" cannot go into the Byte field, so the save stops with a message naming the field and
    // writes nothing, not even to Judete.
    d.txtText[9]->setText(QStringLiteral("x"));
    d.cmdOK->click();
    EXPECT_EQ(d.result(), 0);
    EXPECT_EQ(rows(QStringLiteral("DatePrimarie")), 0);
    EXPECT_EQ(rows(QStringLiteral("Judete")), 0);
}

TEST_F(TownHallTest, LeavingABoxCapitalisesTheNamesBoxesOnly)
{
    frmDatePrimarie d(*database);
    d.show();
    QApplication::setActiveWindow(&d);
    for (int i = 0; i < 8; ++i)
        d.txtText[i]->setText(QStringLiteral("ana maria"));
    for (int i = 0; i < 8; ++i) {
        // Focusing each box and then the next one makes each of boxes 0 to 7 lose focus once; this
        // only works on a shown, active window.
        d.txtText[i]->setFocus();
        d.txtText[i + 1]->setFocus();
    }
    for (int i = 0; i < 8; ++i) {
        // Boxes 4 (Nr) and 7 (Secretar) keep the lower case; the others get only their first
        // letter capitalised, so "ana maria" becomes "Ana maria".
        const bool capitalised = i != 4 && i != 7;
        EXPECT_EQ(d.txtText[i]->text(), capitalised ? QStringLiteral("Ana maria") : QStringLiteral("ana maria")) << i;
    }
}

TEST_F(TownHallTest, EnterMovesToTheNextBoxAndNeverSaves)
{
    ScriptedPrompts prompts;  // a save attempt would show the missing-name message
    frmDatePrimarie d(*database);
    d.show();
    QApplication::setActiveWindow(&d);
    d.txtText[0]->setFocus();
    QKeyEvent enter(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier);
    // Return in box 0 moves focus to box 1 once events are processed, rather than pressing OK.
    QCoreApplication::sendEvent(d.txtText[0], &enter);
    QCoreApplication::processEvents();
    EXPECT_EQ(QApplication::focusWidget(), d.txtText[1]);
    d.txtText.back()->setFocus();
    QKeyEvent enterOnLast(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier);
    // Return in the last box, the memo, does not save either: the dialog stays open and no row is
    // written.
    QCoreApplication::sendEvent(d.txtText.back(), &enterOnLast);
    QCoreApplication::processEvents();
    EXPECT_EQ(d.result(), 0);
    EXPECT_TRUE(d.isVisible());
    EXPECT_EQ(rows(QStringLiteral("DatePrimarie")), 0);
}

TEST_F(TownHallTest, CancelWritesNothing)
{
    ScriptedPrompts prompts;
    frmDatePrimarie d(*database);
    d.txtText[0]->setText(QStringLiteral("Primaria"));
    d.txtText[1]->setText(QStringLiteral("Olt"));
    d.txtText[2]->setText(QStringLiteral("Vale"));
    // Renunt rejects the dialog and writes nothing, even with all three required boxes filled.
    d.cmdCancel->click();
    EXPECT_EQ(d.result(), QDialog::Rejected);
    EXPECT_EQ(rows(QStringLiteral("DatePrimarie")), 0);
    EXPECT_EQ(rows(QStringLiteral("Judete")), 0);
}

}  // namespace
