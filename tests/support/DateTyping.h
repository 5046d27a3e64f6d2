// Dates typed as the clerk types them, into a date box of a window or a date cell of an entry
// grid, and the checks that every date box of the program passes: the usual ways of writing a
// date, an impossible date refused with its message while the earlier date stays, the calendar
// opening at the box's date or at today, and the window's command that reads the box pressed
// while the cursor is still in it.
#pragma once

#include "platform/grid/EntryGrid.h"
#include "platform/ui/NullableDateEdit.h"
#include "support/ScriptedPrompts.h"

#include <QAbstractButton>
#include <QApplication>
#include <QCalendarWidget>
#include <QKeySequence>
#include <QLineEdit>
#include <QSignalSpy>
#include <QTest>
#include <functional>
#include <gtest/gtest.h>
#include <ostream>

// Readable dates in failure messages.
inline void PrintTo(const QDate& date, std::ostream* os)
{
    *os << (date.isValid() ? date.toString(Qt::ISODate).toStdString() : std::string("no date"));
}

namespace testing_support {

// Each way of writing 1 December 2026.
inline const char* const UsualDateTexts[] = {"01.12.2026", "1.12.2026", "01122026"};
inline const QDate UsualDate(2026, 12, 1);
// 31 February: each part a number, the whole no date.
inline const char* const ImpossibleDateText = "31.02.2026";

// The clerk goes into the box and types over its text; the cursor stays in the box.
inline void typeWithoutLeaving(QLineEdit* box, const QString& text)
{
    box->setFocus(Qt::TabFocusReason);
    box->selectAll();
    QTest::keyClicks(box, text);
}

// The clerk goes into the box, types over its text and presses Enter.
inline void typeDate(ui::NullableDateEdit* box, const QString& text)
{
    typeWithoutLeaving(box, text);
    QTest::keyClick(box, Qt::Key_Return);
    QCoreApplication::processEvents();
}

// The editor open in the grid, if any.
inline QWidget* openCellEditor(grid::EntryGrid& g)
{
    for (QWidget* w : g.viewport()->findChildren<QWidget*>(Qt::FindDirectChildrenOnly))
        if (w->isVisible())
            return w;
    return nullptr;
}

// Types into a cell as the clerk does: the first key opens the editor, the rest go to it. The
// editor stays open. An editor left open from before is closed first without writing (Escape).
inline void typeIntoCellWithoutLeaving(grid::EntryGrid& g, int row, int col, const QString& text)
{
    if (QWidget* open = openCellEditor(g))
        QTest::keyClick(open, Qt::Key_Escape);
    g.selectCell(row, col);
    for (QChar c : text) {
        QWidget* editor = openCellEditor(g);
        QTest::keyClick(editor ? editor : static_cast<QWidget*>(&g), c.toLatin1());
    }
}

// Types into a cell as the clerk does, and Enter writes the cell.
inline void typeIntoCell(grid::EntryGrid& g, int row, int col, const QString& text)
{
    typeIntoCellWithoutLeaving(g, row, col, text);
    QWidget* editor = openCellEditor(g);
    QTest::keyClick(editor ? editor : static_cast<QWidget*>(&g), Qt::Key_Return);
    QCoreApplication::processEvents();  // the editor writes its cell from a queued call
    QCoreApplication::processEvents();  // and a refused cell is told once the focus settles
}

// A command of a window that reads a date box or date cell: OK, a save, an export.
struct DateCommand {
    QAbstractButton* button = nullptr;
    // Its shortcut (Alt+O); empty where it has none, and the button is then clicked without
    // taking the focus, as a shortcut presses it.
    QKeySequence shortcut;
    // The date the command wrote or used last; null while it has done nothing.
    std::function<QDate()> written;
    // What the command asks or says once it runs with a date, answered in order.
    std::function<void(ScriptedPrompts&)> asksWhenRun = {};
};

// Presses the command while the cursor stays where the clerk typed.
inline void pressCommand(const DateCommand& command)
{
    QSignalSpy clicked(command.button, &QAbstractButton::clicked);
    if (command.shortcut.isEmpty()) {
        command.button->click();
    } else {
        QWidget* typedInto = QApplication::focusWidget();
        ASSERT_NE(typedInto, nullptr);
        QTest::keySequence(typedInto, command.shortcut);
    }
    // A button's own shortcut clicks it once its pressed look has shown.
    if (clicked.isEmpty()) {
        EXPECT_TRUE(clicked.wait()) << "the shortcut did not press " << command.button->objectName().toStdString();
    }
}

// The two ways a clerk's click reaches a button: press and release delivered together, or the
// press handled before the release arrives, as a hand clicks.
enum class Click { AtOnce, Held };

inline void clickCommand(const DateCommand& command, Click click)
{
    if (click == Click::AtOnce) {
        QTest::mouseClick(command.button, Qt::LeftButton);
    } else {
        QTest::mousePress(command.button, Qt::LeftButton);
        QCoreApplication::processEvents();
        QTest::mouseRelease(command.button, Qt::LeftButton);
    }
    // What the click left queued (the refusal of a text left behind) runs before the next key.
    QCoreApplication::processEvents();
}

// The next key the clerk types goes where the focus is; after a refused date that is the box or
// the cell, whose text is selected, so a digit replaces it.
inline void expectNextKeyTypedThere()
{
    QWidget* focus = QApplication::focusWidget();
    ASSERT_NE(focus, nullptr);
    QTest::keyClick(focus, Qt::Key_1);
    auto* typedInto = qobject_cast<QLineEdit*>(QApplication::focusWidget());
    ASSERT_NE(typedInto, nullptr) << "the key went to " << QApplication::focusWidget()->objectName().toStdString();
    EXPECT_EQ(typedInto->text(), QStringLiteral("1"));
}

// Ctrl with a letter as a keyboard sends it: its text is the control character (Ctrl+Z the
// character 26), which no box types.
inline void ctrlKey(QWidget* into, Qt::Key letter)
{
    const QString control(QChar(char16_t(letter - Qt::Key_A + 1)));
    QTest::sendKeyEvent(QTest::Click, into, letter, control, Qt::ControlModifier);
}

inline void activate(QWidget* window)
{
    window->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(window));
}

// A hand click on the window's cancel button ("Renunt <ESC>") right after a text that the box
// refuses when left was typed into a box or cell (`typeInto` leaves the cursor there): a date
// that does not exist, or the `typed` text given. The press takes the focus from the box and
// what that leaves queued runs before the release; the click then closes the window with no
// message, as Escape does, and nothing is written.
inline void expectCancelClickDiscardsTypedText(QWidget* window, const std::function<void(const QString&)>& typeInto,
                                               const std::function<QVariant()>& written,
                                               const QString& typed = QString::fromLatin1(ImpossibleDateText))
{
    auto* cancel = window->findChild<QAbstractButton*>(QStringLiteral("cmdCancel"));
    ASSERT_NE(cancel, nullptr);
    ASSERT_NO_FATAL_FAILURE(activate(window));
    QCoreApplication::processEvents();
    const QVariant before = written();
    typeInto(typed);
    {
        ScriptedPrompts noMessage;
        QTest::mousePress(cancel, Qt::LeftButton);
        QCoreApplication::processEvents();
        QTest::mouseRelease(cancel, Qt::LeftButton);
        QCoreApplication::processEvents();
    }
    EXPECT_FALSE(window->isVisible());
    EXPECT_EQ(written(), before) << "written: " << written().toString().toStdString() << ", before: "
                                 << before.toString().toStdString();
}

// The command pressed right after typing into `typeInto` (the box or the cell's editor, which
// `typeInto` leaves with the focus), by its shortcut and by a click: an impossible date gets its
// message once, the window stays open with the cursor where `expectCursorBack` says, the next key
// typed lands there, and nothing is written; a valid date is the one written.
inline void expectCommandTakesTypedText(QWidget* window, const DateCommand& command,
                                        const std::function<void(const QString&)>& typeInto,
                                        const std::function<void()>& expectCursorBack)
{
    ASSERT_NE(command.button, nullptr);
    ASSERT_NO_FATAL_FAILURE(activate(window));
    // What earlier keys left queued (an Enter moving on as Tab) happens before the clerk types.
    QCoreApplication::processEvents();
    const QDate before = command.written();
    typeInto(QString::fromLatin1(ImpossibleDateText));
    {
        SCOPED_TRACE("an impossible date typed and the command pressed at once");
        ScriptedPrompts prompts;
        prompts.expectMessage(QStringLiteral("\"31.02.2026\" nu este o data corecta"));
        pressCommand(command);
        EXPECT_TRUE(window->isVisible());
        expectCursorBack();
        EXPECT_EQ(command.written(), before);
    }
    for (const Click click : {Click::AtOnce, Click::Held}) {
        SCOPED_TRACE(click == Click::AtOnce ? "an impossible date typed and the command clicked at once"
                                            : "an impossible date typed and the command clicked by hand");
        typeInto(QString::fromLatin1(ImpossibleDateText));
        {
            ScriptedPrompts prompts;
            prompts.expectMessage(QStringLiteral("\"31.02.2026\" nu este o data corecta"));
            clickCommand(command, click);
        }
        EXPECT_TRUE(window->isVisible());
        expectCursorBack();
        EXPECT_EQ(command.written(), before);
        expectNextKeyTypedThere();
    }
    typeInto(QStringLiteral("1.12.2026"));
    {
        SCOPED_TRACE("a date typed and the command pressed at once");
        ScriptedPrompts prompts;
        if (command.asksWhenRun)
            command.asksWhenRun(prompts);
        pressCommand(command);
        EXPECT_EQ(command.written(), UsualDate);
    }
}

// A date cell of an entry grid and the window's command that reads the grid, pressed while the
// cell's editor is still open: an impossible date keeps what the cell held and the cursor on it.
inline void expectCommandTakesTypedCell(grid::EntryGrid& g, int row, int col, const DateCommand& command)
{
    const QString held = g.text(row, col);
    expectCommandTakesTypedText(
        g.window(), command, [&](const QString& text) { typeIntoCellWithoutLeaving(g, row, col, text); },
        [&] {
            EXPECT_EQ(g.text(row, col), held);
            EXPECT_EQ(g.currentRowIndex(), row);
            EXPECT_EQ(g.currentColIndex(), col);
            EXPECT_TRUE(g.selectionModel()->isSelected(g.model()->index(row - 1, col - 1)));
            EXPECT_EQ(openCellEditor(g), nullptr);
            EXPECT_EQ(QApplication::focusWidget(), &g);
        });
}

// Opens the box's calendar with Alt+Down, checks the month and day it shows, and closes it again
// by taking its day with Enter.
inline void expectCalendarOpensAt(ui::NullableDateEdit* box, const QDate& at)
{
    QTest::keyClick(box, Qt::Key_Down, Qt::AltModifier);
    QCalendarWidget* calendar = box->calendarWidget();
    ASSERT_TRUE(calendar->isVisible());
    EXPECT_EQ(calendar->yearShown(), at.year());
    EXPECT_EQ(calendar->monthShown(), at.month());
    EXPECT_EQ(calendar->selectedDate(), at);
    QWidget* days = calendar->focusWidget() ? calendar->focusWidget() : calendar;
    QTest::keyClick(days, Qt::Key_Return);
    EXPECT_FALSE(calendar->isVisible());
    EXPECT_EQ(box->date(), at);
}

enum class EmptyDate { Allowed, Refused };

// What every date box of the program does with what the clerk types and with its calendar, and,
// given the window's command that reads the box, with a date typed just before the command.
inline void expectTypableDateBox(ui::NullableDateEdit* box, EmptyDate empty, const DateCommand& command = {})
{
    ASSERT_NE(box, nullptr);
    const QDate earlier(2020, 5, 5);
    for (const char* typed : UsualDateTexts) {
        SCOPED_TRACE(typed);
        box->setDate(earlier);
        typeDate(box, QString::fromLatin1(typed));
        EXPECT_EQ(box->date(), UsualDate);
        EXPECT_EQ(box->text(), QStringLiteral("01.12.2026"));
    }

    box->setDate(earlier);
    {
        ScriptedPrompts prompts;
        prompts.expectMessage(QStringLiteral("\"31.02.2026\" nu este o data corecta"));
        typeDate(box, QString::fromLatin1(ImpossibleDateText));
    }
    EXPECT_EQ(box->date(), earlier);
    EXPECT_EQ(box->text(), QStringLiteral("05.05.2020"));

    box->selectAll();
    QTest::keyClick(box, Qt::Key_Delete);
    if (empty == EmptyDate::Allowed) {
        QTest::keyClick(box, Qt::Key_Return);
        EXPECT_TRUE(box->isNull());
        expectCalendarOpensAt(box, QDate::currentDate());
    } else {
        ScriptedPrompts prompts;
        prompts.expectMessage(QStringLiteral("Data lipseste"));
        QTest::keyClick(box, Qt::Key_Return);
        EXPECT_EQ(box->date(), earlier);
    }
    box->setDate(UsualDate);
    expectCalendarOpensAt(box, UsualDate);
    if (!command.button)
        return;

    box->setDate(earlier);
    {
        SCOPED_TRACE("an impossible date typed and the box left by Tab");
        ASSERT_NO_FATAL_FAILURE(activate(box->window()));
        typeWithoutLeaving(box, QString::fromLatin1(ImpossibleDateText));
        ScriptedPrompts prompts;
        prompts.expectMessage(QStringLiteral("\"31.02.2026\" nu este o data corecta"));
        QTest::keyClick(box, Qt::Key_Tab);
        QCoreApplication::processEvents();
    }
    EXPECT_EQ(QApplication::focusWidget(), box);
    EXPECT_EQ(box->text(), QStringLiteral("05.05.2020"));
    EXPECT_EQ(box->selectedText(), box->text());
    expectCommandTakesTypedText(
        box->window(), command, [box](const QString& text) { typeWithoutLeaving(box, text); },
        [box, earlier] {
            EXPECT_EQ(QApplication::focusWidget(), box);
            EXPECT_EQ(box->date(), earlier);
            EXPECT_EQ(box->text(), QStringLiteral("05.05.2020"));
            EXPECT_EQ(box->selectedText(), box->text());
        });
}

}  // namespace testing_support
