// The entry grid: addressing from the header row and column, row add and delete, drop-down cells
// that keep a code, date cells, the key filter and the events the dialogs rely on.
#include "platform/grid/EntryGrid.h"
#include "platform/ui/NullableDateEdit.h"
#include "support/DateTyping.h"

#include <QComboBox>
#include <QDialog>
#include <QLineEdit>
#include <QSignalSpy>
#include <QTest>
#include <functional>
#include <gtest/gtest.h>

namespace {

using grid::CellKind;
using grid::EntryGrid;
using testing_support::typeIntoCell;

class EntryGridTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        g.setCols(4);
        g.setRows(1);
        g.setColKind(1, CellKind::Text);
        g.setColKind(2, CellKind::CodeList);
        g.setColKind(3, CellKind::Date);
        g.setListEntries(2, {{QStringLiteral("Finante"), QStringLiteral("2")},
                             {QStringLiteral("Pensie"), QStringLiteral("5")}});
        g.resize(600, 300);
        g.show();
        g.activateWindow();
        g.setFocus();
    }
    EntryGrid g;
};

TEST_F(EntryGridTest, CountsIncludeTheHeaderRowAndColumn)
{
    EXPECT_EQ(g.Rows(), 1);
    EXPECT_EQ(g.Cols(), 4);
    g.addRow(QStringLiteral("a\tb\tc"));
    g.addRow();
    EXPECT_EQ(g.Rows(), 3);
    EXPECT_EQ(g.text(1, 1), "a");
    EXPECT_EQ(g.text(1, 3), "c");
    EXPECT_EQ(g.text(2, 1), "");
    EXPECT_EQ(g.text(9, 9), "");  // outside the grid reads empty
    g.setColWidth(1, 0);
    EXPECT_EQ(g.colWidth(1), 0);
    g.setColWidth(1, 70);
    EXPECT_EQ(g.colWidth(1), 70);
}

TEST_F(EntryGridTest, DeletesTheRowsOfTheSelection)
{
    for (const char* t : {"r1", "r2", "r3", "r4"})
        g.addRow(QString::fromLatin1(t));
    g.clearSelection();
    g.setRangeSelected(QTableWidgetSelectionRange(0, 0, 0, 2), true);
    g.setRangeSelected(QTableWidgetSelectionRange(2, 1, 2, 1), true);
    g.removeSelectedRows();
    ASSERT_EQ(g.Rows(), 3);
    EXPECT_EQ(g.text(1, 1), "r2");
    EXPECT_EQ(g.text(2, 1), "r4");

    g.clearSelection();
    g.setCurrentItem(nullptr);
    g.removeSelectedRows();  // nothing selected, no current row: nothing goes
    EXPECT_EQ(g.Rows(), 3);
}

TEST_F(EntryGridTest, DropDownKeepsTheCodeOfTheChosenEntry)
{
    g.addRow();
    QSignalSpy changed(&g, &EntryGrid::cellContentChanged);
    g.selectCell(1, 2);
    g.edit(g.model()->index(0, 1));
    auto* combo = qobject_cast<QComboBox*>(testing_support::openCellEditor(g));
    ASSERT_NE(combo, nullptr);
    combo->setCurrentIndex(1);
    QTest::keyClick(combo, Qt::Key_Return);
    QCoreApplication::processEvents();
    EXPECT_EQ(g.text(1, 2), "Pensie");
    EXPECT_EQ(g.code(1, 2), "5");
    ASSERT_EQ(changed.count(), 1);
    EXPECT_EQ(changed.at(0).at(0).toInt(), 1);
    EXPECT_EQ(changed.at(0).at(1).toInt(), 2);

    // A loaded code without an entry stays until an entry is chosen.
    g.setText(1, 2, QString());
    g.setCode(1, 2, QStringLiteral("9"));
    EXPECT_EQ(g.code(1, 2), "9");
    g.chooseEntry(1, 2, 0);
    EXPECT_EQ(g.text(1, 2), "Finante");
    EXPECT_EQ(g.code(1, 2), "2");
}

TEST_F(EntryGridTest, DateCellsGiveBackTheDatePutInAndEmptyIsNull)
{
    g.addRow();
    g.setDate(1, 3, QDate(2008, 2, 29));
    EXPECT_EQ(g.text(1, 3), "29.02.2008");
    EXPECT_EQ(g.date(1, 3), QDate(2008, 2, 29));
    g.setDate(1, 3, QDate());
    EXPECT_EQ(g.text(1, 3), "");
    EXPECT_TRUE(g.date(1, 3).isNull());

    g.selectCell(1, 3);
    g.edit(g.model()->index(0, 2));
    auto* editor = qobject_cast<ui::NullableDateEdit*>(testing_support::openCellEditor(g));
    ASSERT_NE(editor, nullptr);
    editor->setDate(QDate(2009, 1, 15));
    QTest::keyClick(editor, Qt::Key_Return);
    QCoreApplication::processEvents();
    EXPECT_EQ(g.date(1, 3), QDate(2009, 1, 15));
}

TEST_F(EntryGridTest, KeyFilterDropsRefusedCharactersAndEnterIsReported)
{
    g.addRow();
    g.setKeyFilter([](QChar c) { return c.isDigit() || c == u'.'; });
    QSignalSpy enter(&g, &EntryGrid::enterPressed);
    typeIntoCell(g, 1, 1, QStringLiteral("a1x2.5-"));
    EXPECT_EQ(g.text(1, 1), "12.5");
    ASSERT_GE(enter.count(), 1);
    EXPECT_EQ(enter.last().at(0).toInt(), 1);
    EXPECT_EQ(enter.last().at(1).toInt(), 1);
}

TEST_F(EntryGridTest, ReadOnlyColumnAndMaxLength)
{
    g.addRow(QStringLiteral("fix"));
    g.setColReadOnly(1, true);
    typeIntoCell(g, 1, 1, QStringLiteral("zz"));
    EXPECT_EQ(g.text(1, 1), "fix");

    g.setColReadOnly(1, false);
    g.setColMaxLength(1, 3);
    typeIntoCell(g, 1, 1, QStringLiteral("abcdef"));
    EXPECT_EQ(g.text(1, 1), "abc");
}

// A command reading the grid while a cell's editor is open writes the cell first; a date cell
// whose text is no date keeps what it held, and the command is told to stop.
TEST_F(EntryGridTest, ACommandWritesTheCellWhoseEditorIsStillOpen)
{
    struct Case {
        int col;
        const char* typed;
        bool written;
        const char* cell;
    };
    const Case cases[] = {{1, "Nr 7", true, "Nr 7"}, {3, "1.12.2026", true, "01.12.2026"}, {3, "31.02.2026", false, "05.05.2020"}};
    g.addRow(QStringLiteral("old\t\t05.05.2020"));
    EXPECT_TRUE(g.commitOpenEditor());  // no editor open: nothing to do
    for (const Case& c : cases) {
        SCOPED_TRACE(c.typed);
        g.setText(1, c.col, c.col == 1 ? QStringLiteral("old") : QStringLiteral("05.05.2020"));
        testing_support::typeIntoCellWithoutLeaving(g, 1, c.col, QString::fromLatin1(c.typed));
        ASSERT_NE(testing_support::openCellEditor(g), nullptr);
        QSignalSpy changed(&g, &EntryGrid::cellContentChanged);
        testing_support::ScriptedPrompts prompts;
        if (!c.written)
            prompts.expectMessage(QStringLiteral("\"31.02.2026\" nu este o data corecta"));
        EXPECT_EQ(g.commitOpenEditor(), c.written);
        EXPECT_EQ(g.text(1, c.col), c.cell);
        EXPECT_EQ(changed.count(), c.written ? 1 : 0);
        EXPECT_EQ(testing_support::openCellEditor(g), nullptr);
        EXPECT_EQ(g.currentColIndex(), c.col);
    }
}

// A date cell left with a text that is no date, by a key or by a click on another cell: its
// message once, the cell keeps what it held, and the cursor stays on it with the focus in the
// grid, so the next key typed opens it again. Escape leaves it quietly.
TEST_F(EntryGridTest, ADateCellLeftWithNoDateKeepsTheCursor)
{
    g.addRow(QStringLiteral("a\t\t05.05.2020"));
    g.addRow(QStringLiteral("b"));
    struct Case {
        const char* way;
        std::function<void()> leave;
    };
    const Case cases[] = {
        {"Enter", [this] { QTest::keyClick(testing_support::openCellEditor(g), Qt::Key_Return); }},
        {"Tab", [this] { QTest::keyClick(testing_support::openCellEditor(g), Qt::Key_Tab); }},
        {"a click on another cell",
         [this] { QTest::mouseClick(g.viewport(), Qt::LeftButton, {}, g.visualRect(g.model()->index(1, 0)).center()); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.way);
        testing_support::typeIntoCellWithoutLeaving(g, 1, 3, QString::fromLatin1(testing_support::ImpossibleDateText));
        ASSERT_NE(testing_support::openCellEditor(g), nullptr);
        {
            testing_support::ScriptedPrompts prompts;
            prompts.expectMessage(QStringLiteral("\"31.02.2026\" nu este o data corecta"));
            c.leave();
            QCoreApplication::processEvents();  // the editor writes its cell from a queued call
            QCoreApplication::processEvents();  // and a refused cell is reported once the focus settles
        }
        EXPECT_EQ(g.text(1, 3), "05.05.2020");
        EXPECT_EQ(g.currentRowIndex(), 1);
        EXPECT_EQ(g.currentColIndex(), 3);
        EXPECT_EQ(testing_support::openCellEditor(g), nullptr);
        EXPECT_EQ(QApplication::focusWidget(), &g);
    }

    // Escape forgets what was typed, without a message.
    testing_support::typeIntoCellWithoutLeaving(g, 1, 3, QString::fromLatin1(testing_support::ImpossibleDateText));
    QTest::keyClick(testing_support::openCellEditor(g), Qt::Key_Escape);
    QCoreApplication::processEvents();
    EXPECT_EQ(g.text(1, 3), "05.05.2020");
    EXPECT_EQ(testing_support::openCellEditor(g), nullptr);
}

// A date cell left by a click that opens a window over the grid's own: no message under that
// window (the cursor would go back to a grid the clerk cannot reach); the command that reads the
// grid once it has closed tells the refusal and stops.
TEST_F(EntryGridTest, ACellRefusedUnderAWindowOpenedOverTheGridIsToldByTheCommandThatReadsIt)
{
    g.addRow(QStringLiteral("a\t\t05.05.2020"));
    testing_support::typeIntoCellWithoutLeaving(g, 1, 3, QString::fromLatin1(testing_support::ImpossibleDateText));
    QWidget* editor = testing_support::openCellEditor(g);
    ASSERT_NE(editor, nullptr);
    testing_support::ScriptedPrompts prompts;  // a message while the window is open fails
    {
        QDialog above(&g);
        above.setWindowModality(Qt::ApplicationModal);
        above.show();
        // The editor's text written, as the click that leaves it writes it.
        QMetaObject::invokeMethod(&g, "commitData", Qt::DirectConnection, Q_ARG(QWidget*, editor));
        QCoreApplication::processEvents();
        QCoreApplication::processEvents();
        EXPECT_TRUE(prompts.seen().empty());
        EXPECT_EQ(g.text(1, 3), "05.05.2020");
    }
    prompts.expectMessage(QStringLiteral("\"31.02.2026\" nu este o data corecta"));
    EXPECT_FALSE(g.commitOpenEditor());
    EXPECT_EQ(g.currentColIndex(), 3);
}

TEST_F(EntryGridTest, MovingTheCursorReportsTheCellLeftAndTheRowEntered)
{
    g.addRow();
    g.addRow();
    g.selectCell(1, 1);
    QSignalSpy left(&g, &EntryGrid::cellLeft);
    QSignalSpy entered(&g, &EntryGrid::rowEntered);
    g.selectCell(2, 3);
    ASSERT_EQ(left.count(), 1);
    EXPECT_EQ(left.at(0), (QList<QVariant>{1, 1, 2, 3}));
    ASSERT_EQ(entered.count(), 1);
    EXPECT_EQ(entered.at(0).at(0).toInt(), 2);
    g.setCellBackground(2, 3, QColor(255, 255, 0));
    EXPECT_EQ(g.cellBackground(2, 3), QColor(255, 255, 0));
    EXPECT_EQ(g.cellBackground(1, 3), QColor(Qt::white));
}

}  // namespace
