// Today's date for every routine that depends on it, taken from one place so that tests can
// fix the day (the majority check, default dates of new records, file names with the month).
#pragma once

#include <QDate>

namespace core {

// The date of today, or the date fixed by setAzi.
QDate azi();
// Fixes today's date (tests); an invalid date goes back to the system clock.
void setAzi(const QDate& date);

}  // namespace core
