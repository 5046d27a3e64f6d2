// Dates as the clerk reads and types them, the same on every desktop: day, month and year as
// dd.MM.yyyy, month and day names in Romanian. The desktop's language decides nothing here, so
// a town hall whose computer speaks English still sees and types its dates the Romanian way.
#pragma once

#include <QDate>
#include <QLocale>
#include <QString>

namespace ui {

inline constexpr const char* DateFormat = "dd.MM.yyyy";

// The locale whose month and day names the calendars show.
QLocale romanianLocale();

// "14.09.2026"; the empty text for no date.
QString dateText(const QDate& date);

// What the clerk typed into a date box or cell.
struct TypedDate {
    enum class Kind { Empty, Date, NotADate };
    Kind kind = Kind::Empty;
    QDate date;  // valid only for Kind::Date
};

// Reads "01.12.2026", "1.12.2026", "01122026" (and "/" or "-" in place of the points); only a
// four-digit year between 1900 and 2099, so that a slip of the finger in the year is caught.
TypedDate readTypedDate(const QString& text);

// The message for a text that is not a date (or for an empty box that must hold one).
QString notADateMessage(const QString& typed);

}  // namespace ui
