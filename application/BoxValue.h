// The value of a box, label or cell: the number its text starts with. Leading blanks are
// skipped, blanks inside the number are ignored, the point is the decimal separator, and a text
// that starts with no number counts as 0. Numbers go back into boxes as plain decimal text.
#pragma once

#include "platform/db/Currency.h"

#include <QDate>
#include <QString>
#include <QVariant>
#include <cstdint>

namespace application {

// The leading number as an amount of four decimals, further decimals rounded half to even.
db::Currency valoareSuma(const QString& text);

// The leading number rounded to a whole number, halves to the even neighbour.
int64_t valoareIntreaga(const QString& text);

// Plain text with a point and as many decimals as needed, at most four ("12.5", "3", "-7").
QString textSuma(db::Currency suma);

// Rounding of an exact quotient p / q (q > 0) to a whole number.
int64_t rotunjesteLaPar(__int128 p, __int128 q);     // halves to the even neighbour
int64_t rotunjireInSus(__int128 p, __int128 q);      // the shared rounding: half up for values
                                                     // of 0 and more, fraction dropped below 0

}  // namespace application

namespace application {

// A stored value as a box shows it: amounts in their plain form, floating numbers in their
// shortest form, empty for Null.
QString textValoare(const QVariant& v);
// A stored date (QDate, QDateTime or ISO text); invalid for Null.
QDate dataValoare(const QVariant& v);

}  // namespace application
