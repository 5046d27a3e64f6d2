// The main window driven through its controls, on a small database.
#include "MainFixture.h"
#include "platform/ui/Dialogs.h"

#include "core/settings/Setari.h"
#include "application/frmAddCerere.h"
#include "mainwindow/frmMain.h"
#include "platform/db/RecordSet.h"
#include "platform/ui/NullableDateEdit.h"
#include "support/DateTyping.h"
#include "support/LayoutChecks.h"
#include "support/RealMessageBoxes.h"
#include "support/ScriptedPrompts.h"

#include <QAction>
#include <QApplication>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QSignalSpy>
#include <QStyleOptionViewItem>
#include <QSignalSpy>
#include <QTest>
#include <QTreeView>

#include <gtest/gtest.h>

using mwtest::Application;
using mwtest::MainDb;
using mwtest::Person;
using testing_support::RealMessageBoxes;
using testing_support::ScriptedPrompts;

namespace {

// Column 1 of lvwCereri shows the application number. Column 0, which is hidden, holds the
// CerereID that the tests read back to reach the database.
constexpr int ColNr = 1;

// Each test opens windows on a fresh database that holds the town hall and eight applications of
// one member each. Every prompt a test does not script fails it.
class MainWindowTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        // With the town-hall row present, the caption shows its name and the add command is
        // available. Tests that need the other case delete this row.
        data.addPrimarie(QStringLiteral("Primaria Testeni"));
        // Surnames chosen around the prefix "pop", a quote, and the LIKE wildcards.
        const Person persons[] = {
            {1, "Pop", "Ion", "1800101000011"},      {2, "Popa", "Maria", "2800202000022"},
            {3, "popescu", "Ana", "1800303000033"},  {4, "Apopei", "Dan", "1900404000044"},
            {5, "O'Brien", "Sean", "1700505000055"}, {6, "100%Real", "Test", "1600606000066"},
            {7, "A_b", "Unu", "1500707000077"},      {8, "Axb", "Doi", "1800108000088"},
        };
        for (const Person& p : persons)
            data.addPerson(p);
        // Number 10 * id, state by id: 1->2, 2->3, 3->4, 4->5, 5->6, 6->1, 7->2, 8->2.
        const int states[] = {2, 3, 4, 5, 6, 1, 2, 2};
        // In each application the id, the titular and the only member coincide, and the number is
        // 10 * id, so number 80 is application 8.
        for (int id = 1; id <= 8; ++id) {
            Application a{id, 10 * id, id, {id}};
            a.stare = states[id - 1];
            data.addApplication(a);
        }
    }

    // When the caller supplied no endProgram, one that counts into programEnds is put in, so the
    // exit tests can see it run without ending the process.
    std::unique_ptr<mainwindow::frmMain> open(mainwindow::MainCommands commands = {})
    {
        if (!commands.endProgram)
            commands.endProgram = [this] { ++programEnds; };
        auto window = std::make_unique<mainwindow::frmMain>(std::move(commands));
        return window;
    }

    // A missing child records a failure that names it, but the caller still gets nullptr back.
    template <typename T>
    static T* control(QWidget* window, const char* name)
    {
        T* found = window->findChild<T*>(QLatin1String(name));
        EXPECT_NE(found, nullptr) << name;
        return found;
    }

    // Reads the number column from top to bottom, so the result reflects both the search filter
    // and the sort order.
    static QStringList numbers(QWidget* window)
    {
        QStringList result;
        auto* list = control<QTreeView>(window, "lvwCereri");
        for (int i = 0; i < rows(list); ++i)
            result << cell(list, i, ColNr);
        return result;
    }

    static int rows(QTreeView* list) { return list->model()->rowCount(); }
    static QString cell(QTreeView* list, int row, int column)
    {
        return list->model()->index(row, column).data().toString();
    }
    static void selectRow(QTreeView* list, int row) { list->setCurrentIndex(list->model()->index(row, ColNr)); }
    // The selected row, or -1.
    static int selectedRow(QTreeView* list)
    {
        // No selected row and several selected rows both give -1.
        const QModelIndexList selected = list->selectionModel()->selectedRows();
        return selected.size() == 1 ? selected.first().row() : -1;
    }

    // Every row is set explicitly, so an empty list clears the default ticks too.
    static void tickOnly(QWidget* window, QList<int> rows)
    {
        auto* stari = control<QListWidget>(window, "lstStare");
        for (int i = 0; i < stari->count(); ++i)
            stari->item(i)->setCheckState(rows.contains(i) ? Qt::Checked : Qt::Unchecked);
    }

    // Only the press is delivered, synchronously and to this widget alone, without a release.
    static void press(QWidget* target, int key)
    {
        QKeyEvent event(QEvent::KeyPress, key, Qt::NoModifier);
        QApplication::sendEvent(target, &event);
    }

    // Constructed before any window, so the globals already point at this database when a window
    // loads.
    MainDb data;
    int programEnds = 0;
    ScriptedPrompts unexpected;  // any prompt a test does not script fails it instead of waiting
};

TEST_F(MainWindowTest, LoadListsEveryApplicationWithCaptionCountAndStatusBar)
{
    auto w = open();
    // The caption is a fixed prefix followed by the town-hall name. Without a town hall, the name
    // is replaced by the text checked in WithoutTownHall.
    EXPECT_EQ(w->windowTitle(), QStringLiteral("Razed azazi rodudoze-416: Primaria Testeni"));
    EXPECT_EQ(numbers(w.get()).size(), 8);
    // The count label has three forms: "N cereri", " o cerere" for one row and " Nu exista nici o
    // cerere" for none, the last two with a leading blank.
    EXPECT_EQ(control<QLabel>(w.get(), "lblRezul")->text(), QStringLiteral("8 cereri"));
    EXPECT_TRUE(control<QPushButton>(w.get(), "cmdDelete")->isEnabled());
    // The date comes from the day fixed by the fixture.
    EXPECT_EQ(control<QLabel>(w.get(), "sbrMain_Panel1")->text(), QStringLiteral(" 14 Martie 2008 "));
    // The working month is January 2008 although today is in March, so it does not come from
    // today's date.
    EXPECT_EQ(control<QLabel>(w.get(), "sbrMain_Panel4")->text(), QStringLiteral(" LUNA ACTIVA: Ianuarie 2008 "));
    // The default ticks: the second and third states by Ordine.
    auto* stari = control<QListWidget>(w.get(), "lstStare");
    ASSERT_EQ(stari->count(), 8);
    // The default ticks are rows 1 and 2, which are states 2 and 3. The first list on opening
    // still shows all eight applications, whatever their state.
    for (int i = 0; i < stari->count(); ++i)
        EXPECT_EQ(stari->item(i)->checkState() == Qt::Checked, i == 1 || i == 2) << i;
    // The two hidden menu items and the hidden inquiry button.
    EXPECT_FALSE(control<QAction>(w.get(), "mnuStatePlata")->isVisible());
    EXPECT_FALSE(control<QAction>(w.get(), "mnuRapSanatate")->isVisible());
    EXPECT_FALSE(control<QPushButton>(w.get(), "cmdAncheta")->isVisibleTo(w.get()));
    EXPECT_TRUE(control<QAction>(w.get(), "mnuExit2")->isEnabled());
    // Column 0 is kept only for looking rows up by CerereID.
    EXPECT_TRUE(control<QTreeView>(w.get(), "lvwCereri")->isColumnHidden(0));
}

TEST_F(MainWindowTest, SearchThroughTheBoxesAndTicks)
{
    // box selects txtCauta_N by its index: 0 is CNP, 1 surname, 2 first name and 3 number.
    struct Case {
        const char* name;
        int box;            // txtCauta index, -1 for none
        QString text;
        QList<int> ticks;   // lstStare rows (Ordine order: state = row + 1)
        QStringList expected;
    };
    // Expected numbers are 10 * id of the matching applications. "18001" matches 1800101000011 (id
    // 1) and 1800108000088 (id 8), while 1800303000033 differs at the fifth digit. "pop" is a
    // prefix test, so Apopei is left out. Ticks {2, 3} are states 3 and 4, ids 2 and 3. Tick {1}
    // is state 2 (ids 1, 7 and 8), and with "pop" only id 1 remains. "A_" keeps Axb out, so the
    // underscore is not a wildcard.
    const Case cases[] = {
        {"CNP prefix", 0, "18001", {}, {"10", "80"}},
        {"surname prefix, any case", 1, "pop", {}, {"10", "20", "30"}},
        {"surname in upper case", 1, "POPE", {}, {"30"}},
        {"apostrophe", 1, "O'B", {}, {"50"}},
        {"percent typed is literal", 1, "100%", {}, {"60"}},
        {"underscore typed is literal", 1, "A_", {}, {"70"}},
        {"first name", 2, "ma", {}, {"20"}},
        {"number", 3, "40", {}, {"40"}},
        {"number with blanks", 3, " 40 ", {}, {"40"}},
        {"ticked states only", -1, "", {2, 3}, {"20", "30"}},
        {"prefix and state", 1, "pop", {1}, {"10"}},
        {"nothing: every application in number order", -1, "", {}, {"10", "20", "30", "40", "50", "60", "70", "80"}},
    };
    // A new window per case starts from the default ticks, which tickOnly then overwrites, and
    // from empty boxes.
    for (const Case& c : cases) {
        auto w = open();
        tickOnly(w.get(), c.ticks);
        if (c.box >= 0)
            control<QLineEdit>(w.get(), QStringLiteral("txtCauta_%1").arg(c.box).toLatin1().constData())->setText(c.text);
        QTest::mouseClick(control<QPushButton>(w.get(), "cmdCauta"), Qt::LeftButton);
        // Matches come out in number order in every case.
        EXPECT_EQ(numbers(w.get()), c.expected) << c.name;
        // The boxes are emptied after a search; the ticks stay.
        for (int i = 0; i < 4; ++i)
            EXPECT_TRUE(control<QLineEdit>(w.get(), QStringLiteral("txtCauta_%1").arg(i).toLatin1().constData())->text().isEmpty());
    }
}

// Adds application 9 (number 90). Each query differs from the stored names only in letter case or
// in how its Romanian letters carry their diacritics, and each must find this one application.
TEST_F(MainWindowTest, NameSearchIgnoresCaseAndDiacriticsOfRomanianLetters)
{
    data.addPerson({9, QStringLiteral("Ștefănescu"), QStringLiteral("Țurcanu Ioana"), "1800109000099"});
    Application a{9, 90, 9, {9}};
    a.stare = 2;
    data.addApplication(a);
    const struct {
        int box;
        QString text;
    } cases[] = {{1, QStringLiteral("ștef")}, {1, QStringLiteral("STEF")}, {1, QStringLiteral("ŞTEFĂ")},
                 {2, QStringLiteral("turc")}, {2, QStringLiteral("ȚURCANU I")}};
    for (const auto& c : cases) {
        auto w = open();
        control<QLineEdit>(w.get(), QStringLiteral("txtCauta_%1").arg(c.box).toLatin1().constData())->setText(c.text);
        QTest::mouseClick(control<QPushButton>(w.get(), "cmdCauta"), Qt::LeftButton);
        EXPECT_EQ(numbers(w.get()), QStringList{QStringLiteral("90")}) << c.text.toStdString();
        // One row, so the singular label with its leading blank.
        EXPECT_EQ(control<QLabel>(w.get(), "lblRezul")->text(), QStringLiteral(" o cerere"));
    }
}

TEST_F(MainWindowTest, DefaultTicksListOnlyTheirStates)
{
    auto w = open();
    QTest::mouseClick(control<QPushButton>(w.get(), "cmdCauta"), Qt::LeftButton);
    // The default ticks are states 2 and 3. State 2 gives ids 1, 7 and 8, and state 3 gives id 2,
    // hence numbers 10, 20, 70 and 80.
    EXPECT_EQ(numbers(w.get()), (QStringList{"10", "20", "70", "80"}));
    EXPECT_EQ(control<QLabel>(w.get(), "lblRezul")->text(), QStringLiteral("4 cereri"));
}

TEST_F(MainWindowTest, NumberThatIsNoNumberReportsAndKeepsListAndBoxes)
{
    auto w = open();
    auto* box = control<QLineEdit>(w.get(), "txtCauta_3");
    // Box 3 takes a number, and "abc" is not one.
    box->setText(QStringLiteral("abc"));
    {
        ScriptedPrompts prompts;
        prompts.expectMessage(QStringLiteral("Eroare: "));
        control<QPushButton>(w.get(), "cmdCauta")->click();
    }
    // A failed search keeps the list of eight rows and leaves the box as typed, while a successful
    // one empties the boxes.
    EXPECT_EQ(numbers(w.get()).size(), 8);
    EXPECT_EQ(box->text(), QStringLiteral("abc"));
}

TEST_F(MainWindowTest, EmptySearchResultDisablesRowButtonsAndSaysSo)
{
    auto w = open();
    // No surname starts with "Zzz".
    control<QLineEdit>(w.get(), "txtCauta_1")->setText(QStringLiteral("Zzz"));
    control<QPushButton>(w.get(), "cmdCauta")->click();
    EXPECT_TRUE(numbers(w.get()).isEmpty());
    EXPECT_EQ(control<QLabel>(w.get(), "lblRezul")->text(), QStringLiteral(" Nu exista nici o cerere"));
    EXPECT_FALSE(control<QPushButton>(w.get(), "cmdDelete")->isEnabled());
    // Enter and Delete on the empty list do nothing (no prompt expected).
    ScriptedPrompts prompts;
    // A fresh ScriptedPrompts with nothing scripted fails the test if either key asks a question
    // or shows a message.
    press(control<QTreeView>(w.get(), "lvwCereri"), Qt::Key_Delete);
    press(control<QTreeView>(w.get(), "lvwCereri"), Qt::Key_Return);
}

TEST_F(MainWindowTest, RowColoursFollowTheState)
{
    auto w = open();
    auto* list = control<QTreeView>(w.get(), "lvwCereri");
    for (int i = 0; i < rows(list); ++i) {
        // The state is looked up through the hidden CerereID, so the check does not depend on row
        // order.
        const int stare = data.count(QStringLiteral("SELECT Stare FROM Cereri WHERE CerereID = ?"), {cell(list, i, 0).toInt()});
        // All 13 columns of a row must carry the same colour.
        for (int column = 0; column < 13; ++column) {
            const QVariant colour = list->model()->index(i, column).data(Qt::ForegroundRole);
            // States 3, 4 and 5 are red and states 2 and 6 black. Any other state, here state 1 of
            // application 6, sets no colour at all.
            if (stare == 3 || stare == 4 || stare == 5)
                EXPECT_EQ(colour.value<QColor>(), QColor(255, 0, 0)) << "state " << stare;
            else if (stare == 2 || stare == 6)
                EXPECT_EQ(colour.value<QColor>(), QColor(0, 0, 0)) << "state " << stare;
            else
                EXPECT_FALSE(colour.isValid()) << "state " << stare;  // the list's own text colour
        }
    }
}

TEST_F(MainWindowTest, ColumnClickSortsByTextAndNrCerereSearchesAgain)
{
    auto w = open();
    w->show();
    auto* list = control<QTreeView>(w.get(), "lvwCereri");
    const auto clickHeader = [list](int column) {
        QHeaderView* header = list->header();
        // Clicking five pixels inside the section hits that header and not its border with the
        // previous one.
        const QPoint at(header->sectionViewportPosition(column) + 5, header->height() / 2);
        QTest::mouseClick(header->viewport(), Qt::LeftButton, Qt::NoModifier, at);
    };
    clickHeader(3);  // Solicitant, as text
    QStringList names;
    for (int i = 0; i < rows(list); ++i)
        names << cell(list, i, 3);
    QStringList sorted = names;
    std::sort(sorted.begin(), sorted.end());
    EXPECT_EQ(names, sorted);
    // The names are compared as plain strings. "100%Real Test" starts with a digit, and digits
    // come before letters in that order.
    EXPECT_EQ(names.first(), QStringLiteral("100%Real Test"));

    // With no ticks, the search that the number header starts returns every application.
    tickOnly(w.get(), {});
    // A click on the number header searches again instead of sorting text, so the order returns to
    // number order.
    clickHeader(ColNr);
    EXPECT_EQ(numbers(w.get()), (QStringList{"10", "20", "30", "40", "50", "60", "70", "80"}));
}

TEST_F(MainWindowTest, DeleteKeyAsksAndRemovesTheApplication)
{
    data.addPerson({9, "Shared", "Person", "1800109000099"});
    // Person 9 joins applications 2 and 3, and addDependants then gives that person a certificate
    // in each.
    data.db().execute(QStringLiteral("INSERT INTO CereriMembrii (CerereID, MembruID, RudenieID) VALUES (2, 9, 4), (3, 9, 4)"));
    data.addDependants(2, {2, 9});
    data.addDependants(3, {3, 9});

    auto w = open();
    auto* list = control<QTreeView>(w.get(), "lvwCereri");
    // The list loads in number order, so row 1 is application 2.
    selectRow(list, 1);  // number 20, application 2

    {
        ScriptedPrompts prompts;
        // Answering No leaves both the list and the database as they were.
        prompts.expectMessage(QStringLiteral("Sigur doriti sa stergeti cererea 20 ?"), ui::Answer::No);
        press(list, Qt::Key_Delete);
    }
    EXPECT_EQ(rows(list), 8);
    EXPECT_EQ(data.count(QStringLiteral("SELECT COUNT(*) FROM Cereri WHERE CerereID = 2")), 1);

    {
        ScriptedPrompts prompts;
        prompts.expectMessage(QStringLiteral("Sigur doriti sa stergeti cererea 20 ?"), ui::Answer::Yes);
        press(list, Qt::Key_Delete);
    }
    EXPECT_EQ(rows(list), 7);
    // The row below moves up to index 1 and becomes the selection.
    EXPECT_EQ(cell(list, selectedRow(list), ColNr), QStringLiteral("30"));  // moved up into its place
    EXPECT_EQ(control<QLabel>(w.get(), "lblRezul")->text(), QStringLiteral("7 cereri"));

    const QVariantList two{2};
    for (const char* table : {"Cereri", "CereriMembrii", "Venituri", "Locuinte", "Adeverinte", "Dispozitii", "Anchete"})
        EXPECT_EQ(data.count(QStringLiteral("SELECT COUNT(*) FROM %1 WHERE CerereID = ?").arg(QLatin1String(table)), two), 0) << table;
    EXPECT_EQ(data.count(QStringLiteral("SELECT COUNT(*) FROM Familii WHERE FamilieID = 2")), 0);
    // The titular was only in this application; the shared person stays with the other one.
    EXPECT_EQ(data.count(QStringLiteral("SELECT COUNT(*) FROM Membrii WHERE MembruID = 2")), 0);
    // Person 9 is still a member of application 3, so the row stays, together with that
    // application's certificate.
    EXPECT_EQ(data.count(QStringLiteral("SELECT COUNT(*) FROM Membrii WHERE MembruID = 9")), 1);
    EXPECT_EQ(data.count(QStringLiteral("SELECT COUNT(*) FROM CereriMembrii WHERE MembruID = 9 AND CerereID = 3")), 1);
    EXPECT_EQ(data.count(QStringLiteral("SELECT COUNT(*) FROM Adeverinte WHERE MembruID = 9 AND CerereID = 3")), 1);
}

// The delete question has No as its default button: Enter on it, after the Delete key in the
// list or Alt+S, deletes nothing and keeps the selection.
TEST_F(MainWindowTest, DeleteQuestionDefaultsToNoSoEnterDeletesNothing)
{
    auto w = open();
    w->show();
    w->activateWindow();
    // The window must really be active, or the access key Alt+S is not delivered as a shortcut.
    ASSERT_TRUE(QTest::qWaitForWindowActive(w.get()));
    auto* list = control<QTreeView>(w.get(), "lvwCereri");
    QSignalSpy buttonPressed(control<QPushButton>(w.get(), "cmdDelete"), &QPushButton::clicked);
    const struct {
        const char* how;
        Qt::Key key;
        Qt::KeyboardModifiers modifiers;
    } ways[] = {{"the Delete key", Qt::Key_Delete, Qt::NoModifier}, {"Alt+S", Qt::Key_S, Qt::AltModifier}};
    for (const auto& way : ways) {
        SCOPED_TRACE(way.how);
        selectRow(list, 1);
        list->setFocus();
        {
            ScriptedPrompts prompts;
            prompts.expectEnter(QStringLiteral("Sigur doriti sa stergeti cererea 20 ?"));
            // keyClick goes through the application, so Alt+S reaches the delete button's access
            // key.
            QTest::keyClick(list, way.key, way.modifiers);
            // The access key presses the button while the key is processed.
            if (way.modifiers & Qt::AltModifier) {
                // The spy counts over both ways. A count of one after Alt+S therefore also shows
                // that the Delete key in the list ran the command without clicking the button.
                EXPECT_EQ(buttonPressed.count(), 1);
            }
            ASSERT_EQ(prompts.seen().size(), 1u);
            // Delete defaults to No, while the exit question defaults to Yes.
            EXPECT_EQ(prompts.seen()[0].defaultAnswer, ui::Answer::No);
            EXPECT_EQ(prompts.seen()[0].icon, ui::Icon::Question);
        }
        EXPECT_EQ(rows(list), 8);
        EXPECT_EQ(cell(list, selectedRow(list), ColNr), QStringLiteral("20"));
        EXPECT_EQ(data.count(QStringLiteral("SELECT COUNT(*) FROM Cereri WHERE CerereID = 2")), 1);
        EXPECT_EQ(data.count(QStringLiteral("SELECT COUNT(*) FROM CereriMembrii WHERE CerereID = 2")), 1);
    }
    // The same on the question box itself.
    {
        // Return is pressed on a real question box here, so the box's own default button decides
        // the answer.
        RealMessageBoxes question(Qt::Key_Return);
        // The row selected by the loop is still row 1, number 20.
        QTest::keyClick(list, Qt::Key_Delete);
        EXPECT_EQ(question.shown(), QStringList{QStringLiteral("Sigur doriti sa stergeti cererea 20 ?")});
    }
    EXPECT_EQ(rows(list), 8);
    EXPECT_EQ(data.count(QStringLiteral("SELECT COUNT(*) FROM Cereri WHERE CerereID = 2")), 1);
}

TEST_F(MainWindowTest, DeletingLastAndOnlyRowsSelectsAboveThenDisables)
{
    auto w = open();
    auto* list = control<QTreeView>(w.get(), "lvwCereri");
    // No selection: the selection message.
    list->clearSelection();
    {
        ScriptedPrompts prompts;
        // Without a selection, this message comes instead of the delete question.
        prompts.expectMessage(QStringLiteral("Selectati o cerere"));
        control<QPushButton>(w.get(), "cmdDelete")->click();
    }
    // The last row: the row above is selected.
    selectRow(list, 7);
    {
        ScriptedPrompts prompts;
        prompts.expectMessage(QStringLiteral("Sigur doriti sa stergeti cererea 80 ?"), ui::Answer::Yes);
        control<QPushButton>(w.get(), "cmdDelete")->click();
    }
    // When the last row goes, the row above it becomes the selection.
    EXPECT_EQ(cell(list, selectedRow(list), ColNr), QStringLiteral("70"));
    // Down to one row, then none.
    for (int guard = 0; guard < 8 && rows(list) > 0; ++guard) {
        selectRow(list, 0);
        ScriptedPrompts prompts;
        // The number changes on each pass, so only the common start of the question is given.
        prompts.expectMessage(QStringLiteral("Sigur doriti sa stergeti cererea"), ui::Answer::Yes);
        control<QPushButton>(w.get(), "cmdDelete")->click();
        // Before the last delete the label shows the singular form.
        if (rows(list) == 1) {
            EXPECT_EQ(control<QLabel>(w.get(), "lblRezul")->text(), QStringLiteral(" o cerere"));
        }
    }
    EXPECT_EQ(control<QLabel>(w.get(), "lblRezul")->text(), QStringLiteral(" Nu exista nici o cerere"));
    EXPECT_FALSE(control<QPushButton>(w.get(), "cmdDelete")->isEnabled());
    EXPECT_EQ(data.count(QStringLiteral("SELECT COUNT(*) FROM Cereri")), 0);
}

TEST_F(MainWindowTest, DeleteOfAnApplicationGoneMeanwhileSaysNotFound)
{
    auto w = open();
    auto* list = control<QTreeView>(w.get(), "lvwCereri");
    selectRow(list, 0);
    // The row is deleted without the window knowing, so the list still shows it.
    data.db().execute(QStringLiteral("DELETE FROM Cereri WHERE CerereID = ?"), {cell(list, 0, 0).toInt()});
    ScriptedPrompts prompts;
    prompts.expectMessage(QStringLiteral("Randul curent nu a fost gasit. Dati clic pe Cauta!"));
    control<QPushButton>(w.get(), "cmdDelete")->click();
    // The command reports the row as not found and does not reload the list.
    EXPECT_EQ(rows(list), 8);
}

TEST_F(MainWindowTest, ExitAsksAndEndsOnlyOnYes)
{
    auto w = open();
    {
        ScriptedPrompts prompts;
        prompts.expectMessage(QStringLiteral("Sigur vreti sa parasiti programul?"), ui::Answer::No);
        control<QPushButton>(w.get(), "cmdExit")->click();
    }
    // No leaves the program running and the list untouched.
    EXPECT_EQ(programEnds, 0);
    EXPECT_EQ(numbers(w.get()).size(), 8);
    for (const char* item : {"mnuExit", "mnuExit2"}) {
        ScriptedPrompts prompts;
        prompts.expectMessage(QStringLiteral("Sigur vreti sa parasiti programul?"), ui::Answer::Yes);
        control<QAction>(w.get(), item)->trigger();
        // A menu item triggered from the bar does its work in a posted event, so posted events are
        // flushed before the checks.
        QApplication::sendPostedEvents();  // the bar's own item runs once the bar has closed
        EXPECT_EQ(prompts.seen().at(0).defaultAnswer, ui::Answer::Yes);
    }
    // One call per Yes answer.
    EXPECT_EQ(programEnds, 2);
}

// "Iesire" chosen with the keys and answered No leaves everything as it was: the focus goes back
// to the box the clerk was typing in, and the next keys reach it. Both items: the menu bar's own
// and the one of "Date generale".
TEST_F(MainWindowTest, ExitAnsweredNoGivesTheFocusBackWhereItWas)
{
    auto w = open();
    w->show();
    // Focus and access keys work only in the active window.
    QApplication::setActiveWindow(w.get());
    auto* box = control<QLineEdit>(w.get(), "txtCauta_1");
    // Keys go to an open menu, otherwise to the control with the focus.
    const auto keys = [] {
        QWidget* popup = QApplication::activePopupWidget();
        return popup ? popup : QApplication::focusWidget();
    };
    const struct {
        const char* item;
        QList<Qt::Key> toItem;  // after Alt, which puts the keys on the first menu
    } ways[] = {{"mnuExit2", {Qt::Key_Left}}, {"mnuExit", {Qt::Key_Down, Qt::Key_Up}}};
    for (const auto& way : ways) {
        SCOPED_TRACE(way.item);
        box->setFocus();
        box->setText(QStringLiteral("Pop"));
        {
            // Escape answers the real question with "Nu".
            RealMessageBoxes question(Qt::Key_Escape);  // "Nu"
            QTest::keyClick(box, Qt::Key_Alt);
            for (Qt::Key key : way.toItem)
                QTest::keyClick(keys(), key);
            QTest::keyClick(keys(), Qt::Key_Return);
            // The item's posted work runs here, so the question appears before it is checked.
            QApplication::processEvents();
            EXPECT_EQ(question.shown(), QStringList{QStringLiteral("Sigur vreti sa parasiti programul?")});
        }
        EXPECT_EQ(programEnds, 0);
        // The desktop gives the window back its focus once the question has gone.
        QApplication::setActiveWindow(w.get());
        // The focus returns to the search box, not to the menu bar.
        EXPECT_EQ(QApplication::focusWidget(), box);
        QTest::keyClicks(keys(), QStringLiteral("escu"));
        // The typed text is kept, and the next keys reach the box.
        EXPECT_EQ(box->text(), QStringLiteral("Popescu"));
    }
}

// Without the town hall's data "Cerere noua" is disabled, and so is its access key Alt+A; the key
// A in the list still calls the add command.
TEST_F(MainWindowTest, WithoutTownHallTheCaptionSaysSoAndOnlyTheKeyAAdds)
{
    // Without a town-hall row the window asks for the data, changes its caption and disables
    // "Cerere noua".
    data.db().execute(QStringLiteral("DELETE FROM DatePrimarie"));
    int editorOpened = 0;
    mainwindow::MainCommands commands;
    commands.showAddCerere = [&](application::IAddCerereCaller& f) { ++editorOpened; f.setESTE_OK(false); };
    ScriptedPrompts prompts;
    // The prompt comes while the window is being constructed, so it is scripted before open.
    prompts.expectMessage(QStringLiteral("Introduceti datele primariei!"));
    auto w = open(commands);
    EXPECT_EQ(w->windowTitle(), QStringLiteral("Razed azazi rodudoze-416: Nu exista date!"));
    EXPECT_FALSE(control<QPushButton>(w.get(), "cmdAdd")->isEnabled());
    w->show();
    QApplication::setActiveWindow(w.get());
    auto* list = control<QTreeView>(w.get(), "lvwCereri");
    list->setFocus();
    // Alt+A is the access key of the disabled button, so nothing opens.
    QTest::keyClick(list, Qt::Key_A, Qt::AltModifier);
    EXPECT_EQ(editorOpened, 0);
    // A plain A in the list, or Shift+A, calls the add command directly, even with the button
    // disabled.
    QTest::keyClick(list, Qt::Key_A);
    EXPECT_EQ(editorOpened, 1);
    QTest::keyClick(list, Qt::Key_A, Qt::ShiftModifier);
    EXPECT_EQ(editorOpened, 2);
}

// Alt with a key that no command of the window takes types nothing into the search boxes; the
// window's access keys still work from them.
TEST_F(MainWindowTest, AltKeysNoCommandTakesTypeNothingInTheSearchBoxesAndAccessKeysStillWork)
{
    int editorOpened = 0;
    mainwindow::MainCommands commands;
    commands.showAddCerere = [&](application::IAddCerereCaller& f) { ++editorOpened; f.setESTE_OK(false); };
    auto w = open(commands);
    w->show();
    w->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(w.get()));
    // Boxes 1 to 3 are checked, and the focus ends in box 3.
    for (int i : {1, 2, 3}) {
        SCOPED_TRACE(i);
        auto* box = control<QLineEdit>(w.get(), QStringLiteral("txtCauta_%1").arg(i).toLatin1().constData());
        box->setFocus(Qt::TabFocusReason);
        QTest::keyClicks(box, QStringLiteral("12"));
        // Alt+O, Alt+X and Alt+7 match no command here, and they must neither type into the box
        // nor move the focus.
        QTest::keyClick(box, Qt::Key_O, Qt::AltModifier);
        QTest::keyClick(box, Qt::Key_X, Qt::AltModifier);
        QTest::keyClick(box, Qt::Key_7, Qt::AltModifier);
        EXPECT_EQ(box->text(), QStringLiteral("12"));
        EXPECT_EQ(QApplication::focusWidget(), box);
    }
    auto* add = control<QPushButton>(w.get(), "cmdAdd");
    QSignalSpy pressed(add, &QPushButton::clicked);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_A, Qt::AltModifier);
    // The click from the access key can arrive later, so the spy waits for it.
    if (pressed.isEmpty()) {
        EXPECT_TRUE(pressed.wait());
    }
    EXPECT_EQ(editorOpened, 1);
    // The access key types nothing into the box it came from.
    EXPECT_EQ(control<QLineEdit>(w.get(), "txtCauta_3")->text(), QStringLiteral("12"));
}

// A stand-in for the application editor: adds application 20 with a new titular, or renames
// the applicant of the edited one, and reports through the caller as the editor does.
class FakeEditor {
public:
    explicit FakeEditor(MainDb& data) : data_(data) {}
    // When false, each call reports a cancelled editor and writes nothing.
    bool save = true;
    int opened = 0;
    // The caller's Adaug() as it was during the last call: 1 for add and 2 for edit in these
    // tests.
    uint8_t lastMode = 0;

    void operator()(application::IAddCerereCaller& f)
    {
        ++opened;
        lastMode = f.Adaug();
        if (!save) {
            f.setESTE_OK(false);
            return;
        }
        // Add mode inserts person 20 and application 20 with number 5 and state 4, then hands back
        // a record set of that one row.
        if (f.Adaug() == 1) {
            data_.addPerson({20, "Nou", "Venit", "2900120000020"});
            Application a{20, 5, 20, {20}};
            a.stare = 4;
            data_.addApplication(a);
            f.setRecCereri(db::RecordSet(data_.db(), QStringLiteral("SELECT * FROM Cereri WHERE CerereID = 20")));
        } else {
            // Edit mode reads the id from the caller's current record, sets number 99 and state 3,
            // and hands back the reloaded row.
            const int id = f.RecCereri()->value(QStringLiteral("CerereID")).toInt();
            data_.db().execute(QStringLiteral("UPDATE Cereri SET NrCerere = 99, Stare = 3 WHERE CerereID = ?"), {id});
            f.setRecCereri(db::RecordSet(data_.db(), QStringLiteral("SELECT * FROM Cereri WHERE CerereID = ?"), {id}));
        }
        // With ESTE_OK true the window takes the returned record into the list.
        f.setESTE_OK(true);
    }

private:
    MainDb& data_;
};

TEST_F(MainWindowTest, AddAppendsTheSavedRowSelectedAndEditRewritesTheSelectedRow)
{
    FakeEditor editor(data);
    mainwindow::MainCommands commands;
    commands.showAddCerere = [&editor](application::IAddCerereCaller& f) { editor(f); };
    auto w = open(commands);
    auto* list = control<QTreeView>(w.get(), "lvwCereri");

    // A key press on the list starts the add command without any button.
    press(list, Qt::Key_A);
    EXPECT_EQ(editor.lastMode, 1);
    // The new row is appended at the end, although its number 5 would sort first.
    ASSERT_EQ(rows(list), 9);
    EXPECT_EQ(control<QLabel>(w.get(), "lblRezul")->text(), QStringLiteral("9 cereri"));  // the rows shown
    EXPECT_EQ(selectedRow(list), 8);
    EXPECT_EQ(cell(list, 8, ColNr), QStringLiteral("5"));
    // State 4 colours the new row red.
    EXPECT_EQ(list->model()->index(8, 1).data(Qt::ForegroundRole).value<QColor>(), QColor(255, 0, 0));

    selectRow(list, 2);
    // Return on a row opens the editor on it in edit mode.
    press(list, Qt::Key_Return);
    EXPECT_EQ(editor.lastMode, 2);
    // The window's mode goes back to 0 once the editor has returned.
    EXPECT_EQ(w->Adaug(), 0);
    EXPECT_EQ(rows(list), 9);
    EXPECT_EQ(cell(list, 2, ColNr), QStringLiteral("99"));
    EXPECT_EQ(selectedRow(list), 2);

    // Cancelling the editor leaves the list as it was.
    editor.save = false;
    control<QPushButton>(w.get(), "cmdEdit")->click();
    EXPECT_EQ(cell(list, 2, ColNr), QStringLiteral("99"));
    EXPECT_EQ(w->Adaug(), 0);
    // Add, edit and the cancelled edit.
    EXPECT_EQ(editor.opened, 3);
}

TEST_F(MainWindowTest, CountAfterAnAddToAnEmptySearchResultTellsTheRowShown)
{
    FakeEditor editor(data);
    mainwindow::MainCommands commands;
    commands.showAddCerere = [&editor](application::IAddCerereCaller& f) { editor(f); };
    auto w = open(commands);
    control<QLineEdit>(w.get(), "txtCauta_1")->setText(QStringLiteral("Zzz"));
    control<QPushButton>(w.get(), "cmdCauta")->click();
    ASSERT_EQ(control<QLabel>(w.get(), "lblRezul")->text(), QStringLiteral(" Nu exista nici o cerere"));
    control<QPushButton>(w.get(), "cmdAdd")->click();
    ASSERT_EQ(rows(control<QTreeView>(w.get(), "lvwCereri")), 1);
    // The label counts the rows shown, one after the add, and not the applications in the
    // database.
    EXPECT_EQ(control<QLabel>(w.get(), "lblRezul")->text(), QStringLiteral(" o cerere"));
}

TEST_F(MainWindowTest, HeadersAndStatesAreReadableWhole)
{
    auto w = open();
    w->show();
    QApplication::processEvents();
    auto* list = control<QTreeView>(w.get(), "lvwCereri");
    const QFontMetrics fm = list->header()->fontMetrics();
    for (int i = 0; i < list->model()->columnCount(); ++i) {
        if (!list->isColumnHidden(i)) {
            // Every visible column must be wider than its header text in the header's own font.
            EXPECT_GT(list->columnWidth(i),
                      fm.horizontalAdvance(list->model()->headerData(i, Qt::Horizontal).toString())) << i;
        }
    }
    // The state list shows whole rows only.
    auto* stari = control<QListWidget>(w.get(), "lstStare");
    const int rand = stari->sizeHintForRow(0);
    ASSERT_GT(rand, 0);
    // The visible height inside the frame must be a whole number of rows. For example, rows of 16
    // pixels and a frame of 1 need a height of 2 + 16k.
    EXPECT_EQ((stari->height() - 2 * stari->frameWidth()) % rand, 0);
}

// A date of every month, the longest month names included, shows whole in its designed width.
TEST_F(MainWindowTest, TheDateColumnShowsWholeDates)
{
    // Ids 101 to 112 get numbers 101 to 112 and a date on the 28th of each month, all with person
    // 1 as titular.
    for (int month = 1; month <= 12; ++month) {
        Application a{100 + month, 100 + month, 1, {1}};
        // Month 9 gives "2026-09-28", padded to two digits.
        a.dataCerere = QStringLiteral("2026-%1-28").arg(month, 2, 10, QLatin1Char('0'));
        data.addApplication(a);
    }
    auto w = open();
    w->show();
    QApplication::processEvents();
    constexpr int ColData = 2;
    auto* list = control<QTreeView>(w.get(), "lvwCereri");
    // The room the list's cell needs for each date, margins included.
    QStyleOptionViewItem option;
    option.initFrom(list);
    option.font = list->font();
    // In number order the twelve new rows come last, so September is fourth from the end: 12 - 9 +
    // 1 = 4.
    ASSERT_EQ(cell(list, rows(list) - 4, ColData), QStringLiteral("28 Septembrie 2026"));
    for (int row = rows(list) - 12; row < rows(list); ++row) {
        const QModelIndex date = list->model()->index(row, ColData);
        // The width the delegate asks for includes the cell margins, so this is stricter than a
        // text-width check.
        EXPECT_LE(list->itemDelegate()->sizeHint(option, date).width(), list->columnWidth(ColData))
            << date.data().toString().toStdString();
    }
}

// At the window's design size (10770 x 7755 twips: how it opens where no window manager
// maximises it) and at a maximised size, no control lies on another or outside its frame, and
// every text is whole in the fonts a clerk sees.
TEST_F(MainWindowTest, NoControlLiesOnAnotherAndEveryTextIsWholeFromTheDesignSizeUp)
{
    auto w = open();
    // 10770 x 7755 twips at 15 twips per pixel gives 718 x 517 pixels.
    for (const QSize size : {QSize(718, 517), QSize(1280, 800)})
        EXPECT_TRUE(testing_support::noFaults(testing_support::layoutFaultsAt(*w, size))) << size.width();
}

// Renders the window at its design size, for a look by eye.
TEST_F(MainWindowTest, DISABLED_ScreenshotAtTheDesignSize)
{
    // gtest skips this test because of its DISABLED_ prefix, so it runs only when asked for.
    auto w = open();
    testing_support::layoutFaultsAt(*w, QSize(718, 517));
    EXPECT_FALSE(testing_support::saveScreenshot(*w, QStringLiteral("frmMain-718x517")).isEmpty());
}

TEST_F(MainWindowTest, CommandsWithoutTheirWindowStayDisabled)
{
    auto w = open();
    // With empty MainCommands, every command whose function is unset stays disabled, while search
    // needs none.
    for (const char* name : {"cmdAdd", "cmdEdit", "cmdAnexa1", "cmdPrintAncheta", "cmdDisp", "cmdPrintDisp", "cmdFisa"})
        EXPECT_FALSE(control<QPushButton>(w.get(), name)->isEnabled()) << name;
    EXPECT_TRUE(control<QPushButton>(w.get(), "cmdCauta")->isEnabled());
}

TEST_F(MainWindowTest, DecisionEditorAndDocumentCommandsWorkOnTheSelectedApplication)
{
    mainwindow::MainCommands commands;
    int editorOpened = 0;
    QVariant editorCerere;
    commands.showAddDispozitie = [&](QWidget*, db::RecordSet& recCereri) {
        ++editorOpened;
        editorCerere = recCereri.value(QStringLiteral("CerereID"));
    };
    std::vector<documents::SelectieLista> seen;
    // One recorder serves the three commands, so each must hand over the same selection data.
    const auto record = [&seen](const documents::SelectieLista& selectie) { seen.push_back(selectie); };
    commands.cmdFisa = record;
    commands.cmdPrintDisp = record;
    commands.mnuRapStatistic = record;
    auto w = open(commands);
    for (const char* name : {"cmdDisp", "cmdPrintDisp", "cmdFisa"})
        EXPECT_TRUE(control<QPushButton>(w.get(), name)->isEnabled()) << name;

    {
        ScriptedPrompts prompts;
        prompts.expectMessage(QStringLiteral("Selectati o cerere"));
        control<QPushButton>(w.get(), "cmdDisp")->click();
    }
    EXPECT_EQ(editorOpened, 0);

    auto* list = control<QTreeView>(w.get(), "lvwCereri");
    selectRow(list, 2);
    // The CerereID of the selected row, compared later with what the commands receive.
    const std::optional<int> selected = w->selectedCerereId();
    ASSERT_TRUE(selected.has_value());
    control<QPushButton>(w.get(), "cmdDisp")->click();
    EXPECT_EQ(editorOpened, 1);
    EXPECT_EQ(editorCerere.toInt(), *selected);

    // The sheet date set here travels in each selection.
    w->dtpDataFisa()->setDate(QDate(2009, 1, 5));
    control<QPushButton>(w.get(), "cmdFisa")->click();
    control<QPushButton>(w.get(), "cmdPrintDisp")->click();
    control<QAction>(w.get(), "mnuRapStatistic")->trigger();
    ASSERT_EQ(seen.size(), 3u);
    for (const documents::SelectieLista& s : seen) {
        // randuri is the number of rows shown in the list.
        EXPECT_EQ(s.randuri, rows(list));
        EXPECT_EQ(s.cerereSelectata, selected);
        EXPECT_EQ(s.dataFisa, QDate(2009, 1, 5));
    }
}

TEST_F(MainWindowTest, InquiryEditorAndBatchOfDecisionsReachTheWindow)
{
    mainwindow::MainCommands commands;
    QVariant inquiryCerere;
    commands.showAddAnchete = [&](QWidget*, db::RecordSet& recCereri) {
        inquiryCerere = recCereri.value(QStringLiteral("CerereID"));
    };
    documents::IAnexa2Caller* caller = nullptr;
    // The batch command receives the window itself as its caller, and writes its print mode, act
    // number range, OK flag and new caption back into it.
    commands.mnuToateDisp = [&](QWidget*, documents::IAnexa2Caller& f) {
        caller = &f;
        f.setModTiparAnexa2(2);
        f.setNrActMin(10);
        f.setNrActMax(12);
        f.setESTE_OK(true);
        f.setCaptionToateDisp(QStringLiteral("Opreste tiparirea"));
    };
    auto w = open(commands);
    auto* ancheta = control<QPushButton>(w.get(), "cmdAncheta");
    // Hidden but enabled, so a programmatic click still runs its command.
    EXPECT_FALSE(ancheta->isVisibleTo(w.get()));
    EXPECT_TRUE(ancheta->isEnabled());
    selectRow(control<QTreeView>(w.get(), "lvwCereri"), 1);
    ancheta->click();
    EXPECT_EQ(inquiryCerere.toInt(), w->selectedCerereId().value_or(-1));

    auto* item = control<QAction>(w.get(), "mnuToateDisp");
    EXPECT_EQ(item->text(), QStringLiteral("Generare dispozitii ..."));
    item->trigger();
    // The window is the caller, so the values below are read from it.
    EXPECT_EQ(caller, static_cast<documents::IAnexa2Caller*>(w.get()));
    EXPECT_EQ(w->ModTiparAnexa2, 2);
    EXPECT_EQ(w->NrActMin, 10);
    EXPECT_EQ(w->NrActMax, 12);
    EXPECT_TRUE(w->ESTE_OK());
    // The caption that the command set replaces the item's text.
    EXPECT_EQ(item->text(), QStringLiteral("Opreste tiparirea"));
}

}  // namespace

namespace {

TEST_F(MainWindowTest, DeleteFailureShowsItsMessageAndChangesNothing)
{
    // The trigger aborts any Familii delete, so the delete of the application fails partway
    // through.
    data.db().execute(QStringLiteral(
        "CREATE TRIGGER refuz BEFORE DELETE ON Familii BEGIN SELECT RAISE(ABORT, 'refuzat'); END"));
    auto w = open();
    auto* list = control<QTreeView>(w.get(), "lvwCereri");
    selectRow(list, 0);
    {
        ScriptedPrompts prompts;
        prompts.expectMessage(QStringLiteral("Sigur doriti sa stergeti cererea 10 ?"), ui::Answer::Yes);
        // The failure is reported with a message naming the "Delete Cereri" step, after the Yes
        // answer.
        prompts.expectMessage(QStringLiteral("Eroare Calderix din \"Delete Cereri\" "));
        control<QPushButton>(w.get(), "cmdDelete")->click();
    }
    // Both the list and the database stay as they were, because the partial delete is undone.
    EXPECT_EQ(rows(list), 8);
    EXPECT_EQ(data.count(QStringLiteral("SELECT COUNT(*) FROM Membrii WHERE MembruID = 1")), 1);
    EXPECT_EQ(data.count(QStringLiteral("SELECT COUNT(*) FROM Cereri WHERE CerereID = 1")), 1);
}

TEST_F(MainWindowTest, CalculationSheetDateStartsAtToday)
{
    auto w = open();
    // The starting date is the day fixed by the fixture.
    EXPECT_EQ(w->dtpDataFisa()->date(), QDate(2008, 3, 14));
    EXPECT_EQ(w->dtpDataFisa()->displayFormat(), QStringLiteral("dd.MM.yyyy"));
}

TEST_F(MainWindowTest, CalculationSheetDateIsTypedAndTheSheetTakesIt)
{
    mainwindow::MainCommands commands;
    std::optional<QDate> dataFisa;
    commands.cmdFisa = [&dataFisa](const documents::SelectieLista& selectie) { dataFisa = selectie.dataFisa; };
    auto w = open(commands);
    w->show();
    testing_support::expectTypableDateBox(
        w->dtpDataFisa(), testing_support::EmptyDate::Allowed,
        {control<QPushButton>(w.get(), "cmdFisa"), {}, [&dataFisa] { return dataFisa.value_or(QDate()); }});

    // The digits are typed in dd.MM.yyyy order, which gives 5 January 2009.
    testing_support::typeDate(w->dtpDataFisa(), QStringLiteral("05012009"));
    control<QPushButton>(w.get(), "cmdFisa")->click();
    EXPECT_EQ(dataFisa, QDate(2009, 1, 5));
}

}  // namespace

namespace {

TEST_F(MainWindowTest, HubOpensTheApplicationEditorInItsModes)
{
    std::vector<uint8_t> modes;
    // Dialogs are recorded instead of shown, with 0 as their result, and the previous runner is
    // put back before the checks.
    ui::DialogRunner previous = ui::setDialogRunner([&modes](QDialog& dialog) {
        auto* editor = dynamic_cast<application::frmAddCerere*>(&dialog);
        EXPECT_NE(editor, nullptr);
        if (editor)
            modes.push_back(editor->f().Adaug());
        return 0;
    });
    // hubCommands opens the program's real dialogs through the runner.
    mainwindow::MainCommands commands = mainwindow::hubCommands();
    commands.endProgram = [] {};
    mainwindow::frmMain w(commands);
    auto* add = control<QPushButton>(&w, "cmdAdd");
    ASSERT_TRUE(add->isEnabled());
    add->click();
    auto* list = control<QTreeView>(&w, "lvwCereri");
    selectRow(list, 0);
    control<QPushButton>(&w, "cmdEdit")->click();
    ui::setDialogRunner(previous);
    EXPECT_EQ(modes, (std::vector<uint8_t>{1, 2}));
    // The mode goes back to 0 after each editor.
    EXPECT_EQ(w.Adaug(), 0);
}

}  // namespace

namespace {

TEST_F(MainWindowTest, ClickOnARowMakesItTheCurrentApplication)
{
    auto w = open();
    w->show();
    auto* list = control<QTreeView>(w.get(), "lvwCereri");
    // A real mouse click, so the path that makes a row current is exercised.
    QTest::mouseClick(list->viewport(), Qt::LeftButton, Qt::NoModifier, list->visualRect(list->model()->index(2, ColNr)).center());
    ASSERT_NE(w->RecCereri(), nullptr);
    EXPECT_EQ(w->RecCereri()->RecordCount(), 1);
    // RecCereri holds exactly the clicked application, matched through the hidden column 0.
    EXPECT_EQ(w->RecCereri()->value(QStringLiteral("CerereID")).toString(), cell(list, 2, 0));
}

TEST_F(MainWindowTest, TownHallAndWorkingMonthDialogsRefreshCaptionAndStatusBar)
{
    data.db().execute(QStringLiteral("DELETE FROM DatePrimarie"));
    mainwindow::MainCommands commands;
    commands.showAddCerere = [](application::IAddCerereCaller& f) { f.setESTE_OK(false); };
    // The dialog writes a town-hall row, and the window must read it again once the dialog
    // returns.
    commands.showDatePrimarie = [this](QWidget*) { data.addPrimarie(QStringLiteral("Primaria Noua")); };
    // The settings change inside the dialog, and the status bar is refreshed from them.
    commands.showChLunaAn = [](QWidget*) { core::setari().LunaSetata = 12; core::setari().AnSetat = 2009; };
    std::unique_ptr<mainwindow::frmMain> w;
    {
        ScriptedPrompts prompts;
        prompts.expectMessage(QStringLiteral("Introduceti datele primariei!"));
        w = open(commands);
    }
    EXPECT_FALSE(control<QPushButton>(w.get(), "cmdAdd")->isEnabled());
    control<QAction>(w.get(), "mnuDatePrimarie")->trigger();
    EXPECT_EQ(w->windowTitle(), QStringLiteral("Razed azazi rodudoze-416: Primaria Noua"));
    EXPECT_TRUE(control<QPushButton>(w.get(), "cmdAdd")->isEnabled());

    control<QAction>(w.get(), "mnuSetLunaCurenta")->trigger();
    EXPECT_EQ(control<QLabel>(w.get(), "sbrMain_Panel4")->text(), QStringLiteral(" LUNA ACTIVA: Decembrie 2009 "));
}

}  // namespace

namespace {

TEST_F(MainWindowTest, HubMenusOpenTheirDialogs)
{
    QStringList opened;
    ui::DialogRunner previous = ui::setDialogRunner([&opened](QDialog& dialog) {
        opened << QString::fromLatin1(dialog.metaObject()->className());
        return 0;
    });
    // The income-level register reads the six levels when it opens.
    for (int nrPers = 1; nrPers <= 6; ++nrPers) {
        // Six levels of 100 to 600, each multiplied by 10000, bound as 64-bit values.
        data.db().execute(QStringLiteral("INSERT INTO Barem (NrPers, Barem, BaremPerPers) VALUES (?, ?, 0)"),
                          {nrPers, qlonglong(100 * nrPers) * 10000});
    }
    mainwindow::MainCommands commands = mainwindow::hubCommands();
    commands.endProgram = [] {};
    mainwindow::frmMain w(commands);
    const std::pair<const char*, const char*> items[] = {
        {"mnuDatePrimarie", "frmDatePrimarie"}, {"mnuBarem", "frmBaremBun"},     {"mnuSate", "frmSate"},
        {"mnuSetLunaCurenta", "frmChLunaAn"},   {"mnuPassword", "core::frmParola"}, {"mnuMentenanta", "frmMentenanta"},
        {"mnuOptiuni", "frmOptiuni"},           {"mnuAbout", "frmAbout"},
        {"mnuBorderou", "payments::frmBorderou"}, {"mnuBorderouri", "reports::frmRapoarte"},
        {"mnuSitCentrLemne", "payments::heating::frmGrid"}, {"mnuStatPlataInc", "payments::heating::frmGrid"},
        {"mnuExpTrezo", "payments::frmExportTrezo"},
    };
    // Each item must open exactly one dialog of the named class. The two heating items open the
    // same window class.
    for (const auto& [item, dialog] : items) {
        opened.clear();
        auto* action = control<QAction>(&w, item);
        ASSERT_TRUE(action->isEnabled()) << item;
        action->trigger();
        EXPECT_EQ(opened, QStringList{QString::fromLatin1(dialog)}) << item;
    }
    // The payroll list's item stays hidden (and so inactive); its command opens the window.
    opened.clear();
    // The item stays hidden, so its command is called directly.
    commands.showStatPlata(&w);
    EXPECT_EQ(opened, QStringList{QStringLiteral("payments::frmStatPlata")});
    // So does the health window's.
    opened.clear();
    commands.showSanatate(&w);
    EXPECT_EQ(opened, QStringList{QStringLiteral("health::frmSanatate")});
    ui::setDialogRunner(previous);
    // The document commands are part of this build.
    for (const char* item : {"mnuRapStatistic", "mnuCerereGoala", "mnuAnchetaGoala", "mnuToateDisp"})
        EXPECT_TRUE(control<QAction>(&w, item)->isEnabled()) << item;
}

}  // namespace

namespace {

TEST_F(MainWindowTest, TheHeatingItemsOpenTheWoodHeatingWindowInTheirMode)
{
    QList<int> moduri;
    mainwindow::MainCommands commands;
    commands.endProgram = [] {};
    commands.showGridLemne = [&moduri](QWidget*, int tip) { moduri << tip; };
    mainwindow::frmMain w(commands);
    control<QAction>(&w, "mnuSitCentrLemne")->trigger();
    control<QAction>(&w, "mnuStatPlataInc")->trigger();
    // Each heating item passes its own mode to the same window: 3 and 5.
    EXPECT_EQ(moduri, (QList<int>{3, 5}));
}

TEST_F(MainWindowTest, DatabaseFailureInsideACommandIsShownAndTheWindowStays)
{
    auto w = open();
    w->show();
    auto* list = control<QTreeView>(w.get(), "lvwCereri");
    // After the rename, every query on Cereri fails.
    data.db().execute(QStringLiteral("ALTER TABLE Cereri RENAME TO CereriMutate"));
    {
        ScriptedPrompts prompts;
        prompts.expectMessage(QStringLiteral("3078"));
        // The click's failing query is shown in a message, and the window stays open.
        QTest::mouseClick(list->viewport(), Qt::LeftButton, Qt::NoModifier,
                          list->visualRect(list->model()->index(0, ColNr)).center());
    }
    {
        // The search traps its own failure with its own message; list and boxes stay.
        ScriptedPrompts prompts;
        prompts.expectMessage(QStringLiteral("Locatia bazei de date nu e corecta sau reteaua nu functioneaza. Verificati!"));
        control<QLineEdit>(w.get(), "txtCauta_1")->setText(QStringLiteral("Pop"));
        control<QPushButton>(w.get(), "cmdCauta")->click();
    }
    // The failed search keeps the eight rows and the typed text.
    EXPECT_EQ(rows(list), 8);
    EXPECT_EQ(control<QLineEdit>(w.get(), "txtCauta_1")->text(), QStringLiteral("Pop"));
}

}  // namespace
