// The date box: dates typed the usual ways, a text that is no date refused with the earlier date
// kept, the calendar by its button, and what is typed counting before the clerk leaves the box.
#include "platform/ui/DateText.h"
#include "platform/ui/NullableDateEdit.h"
#include "support/DateTyping.h"

#include <QAbstractButton>
#include <QCalendarWidget>
#include <QDialog>
#include <QSignalSpy>
#include <QToolButton>
#include <gtest/gtest.h>

namespace {

using testing_support::EmptyDate;

TEST(NullableDateEdit, TakesTypedDatesAndRefusesWhatIsNoDate)
{
    ui::NullableDateEdit box;
    box.show();
    testing_support::expectTypableDateBox(&box, EmptyDate::Allowed);

    ui::NullableDateEdit required;
    required.setDateRequired(true);
    required.show();
    testing_support::expectTypableDateBox(&required, EmptyDate::Refused);
}

TEST(NullableDateEdit, ReadsTheUsualFormsAndOnlyRealDatesOfItsYears)
{
    using Kind = ui::TypedDate::Kind;
    struct Case {
        const char* typed;
        Kind kind;
        QDate date;
    };
    const Case cases[] = {
        {"01.12.2026", Kind::Date, QDate(2026, 12, 1)}, {"1.2.2026", Kind::Date, QDate(2026, 2, 1)},
        {"29022028", Kind::Date, QDate(2028, 2, 29)},   {"01/12/2026", Kind::Date, QDate(2026, 12, 1)},
        {" 1-12-2026 ", Kind::Date, QDate(2026, 12, 1)}, {"", Kind::Empty, {}},
        {"  ", Kind::Empty, {}},                         {"29.02.2027", Kind::NotADate, {}},
        {"31.04.2026", Kind::NotADate, {}},              {"1.13.2026", Kind::NotADate, {}},
        {"0.1.2026", Kind::NotADate, {}},                {"1.12.26", Kind::NotADate, {}},
        {"1122026", Kind::NotADate, {}},                 {"01.12.0226", Kind::NotADate, {}},
        {"01.12.2126", Kind::NotADate, {}},              {"1..12.2026", Kind::NotADate, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.typed);
        const ui::TypedDate read = ui::readTypedDate(QString::fromLatin1(c.typed));
        EXPECT_EQ(read.kind, c.kind);
        EXPECT_EQ(read.date, c.date);
    }
}

TEST(NullableDateEdit, TheButtonOpensTheCalendarAndAClickedDayIsTheDate)
{
    ui::NullableDateEdit box;
    box.setDate(QDate(2026, 9, 14));
    box.show();
    QSignalSpy changed(&box, &ui::NullableDateEdit::dateChanged);
    auto* button = box.findChild<QToolButton*>();
    ASSERT_NE(button, nullptr);
    button->click();
    QCalendarWidget* calendar = box.calendarWidget();
    ASSERT_TRUE(calendar->isVisible());
    EXPECT_EQ(calendar->monthShown(), 9);
    emit calendar->clicked(QDate(2026, 9, 21));
    EXPECT_FALSE(calendar->isVisible());
    EXPECT_EQ(box.date(), QDate(2026, 9, 21));
    EXPECT_EQ(box.text(), QStringLiteral("21.09.2026"));
    EXPECT_EQ(changed.count(), 1);

    // F4 opens it too; Escape closes it and leaves the date.
    QTest::keyClick(&box, Qt::Key_F4);
    ASSERT_TRUE(calendar->isVisible());
    QTest::keyClick(calendar->focusWidget() ? calendar->focusWidget() : calendar, Qt::Key_Escape);
    EXPECT_FALSE(calendar->isVisible());
    EXPECT_EQ(box.date(), QDate(2026, 9, 21));
}

TEST(NullableDateEdit, ATypedDateCountsBeforeTheClerkLeavesAndOnlyDateCharactersGoIn)
{
    ui::NullableDateEdit box;
    box.setDate(QDate(2020, 5, 5));
    box.selectAll();
    QTest::keyClicks(&box, QStringLiteral("1.12.2026"));
    EXPECT_EQ(box.date(), QDate(2026, 12, 1));  // a command run now reads what the clerk sees
    box.selectAll();
    QTest::keyClicks(&box, QStringLiteral("3x1 a.1b2.2026"));
    EXPECT_EQ(box.text(), QStringLiteral("31.12.2026"));
    box.selectAll();
    QTest::keyClicks(&box, QStringLiteral("31.1"));
    EXPECT_EQ(box.date(), QDate(2020, 5, 5));  // half a date: still the date it held

    // Leaving the box judges the text as Enter does, once the focus has gone where it was sent.
    box.show();
    testing_support::ScriptedPrompts prompts;
    prompts.expectMessage(QStringLiteral("\"31.1\" nu este o data corecta"));
    QFocusEvent out(QEvent::FocusOut, Qt::TabFocusReason);
    QApplication::sendEvent(&box, &out);
    QCoreApplication::processEvents();
    EXPECT_EQ(box.text(), QStringLiteral("05.05.2020"));
}

// A box left by a click that opens a window over the box's own: no message under that window
// (its focus would go back to a box the clerk cannot reach); the text stays as typed, and the
// command that reads the box once that window has closed judges it.
TEST(NullableDateEdit, ABoxLeftForAWindowOpenedOverItsOwnIsJudgedByTheCommandThatReadsIt)
{
    QDialog window;
    auto* box = new ui::NullableDateEdit(&window);
    box->setDate(QDate(2020, 5, 5));
    window.show();
    box->setFocus();
    box->selectAll();
    QTest::keyClicks(box, QStringLiteral("31.1"));
    testing_support::ScriptedPrompts prompts;  // a message while the window is open fails
    {
        QDialog above(&window);
        above.setWindowModality(Qt::ApplicationModal);
        above.show();
        QFocusEvent out(QEvent::FocusOut, Qt::MouseFocusReason);
        QApplication::sendEvent(box, &out);
        QCoreApplication::processEvents();
        EXPECT_TRUE(prompts.seen().empty());
        EXPECT_EQ(box->text(), QStringLiteral("31.1"));
    }
    prompts.expectMessage(QStringLiteral("\"31.1\" nu este o data corecta"));
    EXPECT_FALSE(ui::takeTypedDates({box}));
    EXPECT_EQ(box->text(), QStringLiteral("05.05.2020"));
}

}  // namespace
