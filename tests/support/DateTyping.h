// Dates typed as the clerk types them, into a date box of a window or a date cell of an entry
// grid, and the checks that every date box of the program passes: the usual ways of writing a
// date, an impossible date refused with its message while the earlier date stays, and the
// calendar opening at the box's date or at today.
#pragma once

#include "platform/grid/EntryGrid.h"
#include "platform/ui/NullableDateEdit.h"
#include "support/ScriptedPrompts.h"

#include <QApplication>
#include <QCalendarWidget>
#include <QTest>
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

// The clerk goes into the box, types over its text and presses Enter.
inline void typeDate(ui::NullableDateEdit* box, const QString& text)
{
    box->setFocus(Qt::TabFocusReason);
    box->selectAll();
    QTest::keyClicks(box, text);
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

// Types into a cell as the clerk does: the first key opens the editor, the rest go to it, Enter
// writes the cell.
inline void typeIntoCell(grid::EntryGrid& g, int row, int col, const QString& text)
{
    g.selectCell(row, col);
    for (QChar c : text) {
        QWidget* editor = openCellEditor(g);
        QTest::keyClick(editor ? editor : static_cast<QWidget*>(&g), c.toLatin1());
    }
    QWidget* editor = openCellEditor(g);
    QTest::keyClick(editor ? editor : static_cast<QWidget*>(&g), Qt::Key_Return);
    QCoreApplication::processEvents();  // the editor writes its cell from a queued call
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

// What every date box of the program does with what the clerk types and with its calendar.
inline void expectTypableDateBox(ui::NullableDateEdit* box, EmptyDate empty)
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
}

}  // namespace testing_support
