// A date box: the clerk types a date the usual ways ("01.12.2026", "1.12.2026", "01122026") or
// picks it from a calendar (the button at its right, Alt+Down or F4). It may hold no date: it
// then shows an empty text and date() gives a null QDate, unless a date is required.
//
// The typed text is judged when the clerk leaves the box or presses Enter: a date is shown again
// as dd.MM.yyyy; a text that is not a date (31.02.2026, or an empty box that must hold a date)
// gets a message, the box shows its earlier date again and the cursor comes back to it with the
// text selected. A command that reads boxes judges their typed text first (takeTypedDates), since
// a button's shortcut leaves the cursor in the box. A click on the window's cancel button discards
// the typed text without a message, as Escape does. The calendar speaks Romanian, whatever the
// desktop's language.
#pragma once

#include <QDate>
#include <QLineEdit>
#include <initializer_list>
#include <optional>

class QCalendarWidget;

namespace ui {

class NullableDateEdit : public QLineEdit {
    Q_OBJECT
public:
    explicit NullableDateEdit(QWidget* parent = nullptr);

    static QString displayFormat();

    // The date the box holds; null when it holds none. Typed text counts as soon as it reads as
    // a date (a command may run before the clerk leaves the box); until then the earlier date.
    QDate date() const;
    // A null or invalid date empties the box.
    void setDate(const QDate& date);
    bool isNull() const { return date().isNull(); }
    void clear();

    // A box that must always hold a date takes an empty text as a wrong date.
    void setDateRequired(bool required) { required_ = required; }
    // Leaving the box, or Enter in it, judges its text. A grid's cell editor leaves that to its
    // grid, which judges the text as it writes the cell (Enter, Tab, a click elsewhere) and
    // forgets it when Escape closes the editor: a message shown from inside the editor would wait
    // while the grid deletes the editor.
    void setJudgedOnLeaving(bool judged) { judgedOnLeaving_ = judged; }

    // Takes the typed text as the box's date; true when it is a date (or an empty text where no
    // date is allowed). Otherwise shows the message, puts the earlier date back and gives false.
    bool takeTypedText();
    // The same without the message: a text that is no date is given back for the caller to
    // report, and the box shows its earlier date again.
    std::optional<QString> takeTypedTextQuietly();

    // Opens the calendar at the box's date, or today when it holds none.
    void showCalendar();
    // The calendar of the drop-down (made at the first call).
    QCalendarWidget* calendarWidget();

signals:
    void dateChanged(const QDate& date);

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;

private:
    // A text left behind that is no date: its message, and the cursor back in the box.
    void refuseLeftText();
    // The date the text reads as (null for an empty text where no date is allowed); none when
    // the text is not a date.
    std::optional<QDate> readText() const;
    void pick(const QDate& date);

    QDate date_;
    bool required_ = false;
    bool judgedOnLeaving_ = true;
    QCalendarWidget* calendar_ = nullptr;
};

// What a command does before it reads its date boxes: the text typed in each becomes its date. A
// button pressed by its shortcut (Alt+O) leaves the cursor in the box, so nothing has judged that
// text yet, and the box would still answer with its earlier date; a button clicked has taken the
// focus, but the box refuses a wrong text only once the click is over. The first box whose text is
// no date has had its message, shows its earlier date and gets the cursor back with its text
// selected: false, and the command writes nothing.
bool takeTypedDates(std::initializer_list<NullableDateEdit*> boxes);

}  // namespace ui
