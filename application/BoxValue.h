// The value of a box, label or cell: the number its text starts with. Leading blanks are
// skipped, blanks inside the number are ignored, the point is the decimal separator, and a text
// that starts with no number counts as 0. Numbers go back into boxes as plain decimal text.
#pragma once

#include "core/routines/SumaPreaMare.h"
#include "platform/db/Currency.h"

#include <QDate>
#include <QString>
#include <QVariant>
#include <cstdint>
#include <optional>

namespace application {

// What the clerk is told when an amount typed, or a sum or an aid worked out from amounts,
// passes the range of an amount, and the error that stops such a command: the same as for the
// totals of the reports and exports.
using core::mesajSumaPreaMare;
using core::SumaPreaMare;

// The leading number as an amount of four decimals, further decimals rounded half to even;
// nothing when it lies past the range of an amount.
std::optional<db::Currency> citesteSuma(const QString& text);

// The same, for a text whose number fits; one that does not throws SumaPreaMare.
db::Currency valoareSuma(const QString& text);

// The leading number rounded to a whole number, halves to the even neighbour.
int64_t valoareIntreaga(const QString& text);

// Plain text with a point and as many decimals as needed, at most four ("12.5", "3", "-7").
QString textSuma(db::Currency suma);

// Rounding of an exact quotient p / q (q > 0) to a whole number, in 128 bits: a caller that
// keeps the result in 64 bits checks that it fits.
__int128 rotunjesteLaPar(__int128 p, __int128 q);    // halves to the even neighbour
__int128 rotunjireInSus(__int128 p, __int128 q);     // the shared rounding: half up for values
                                                     // of 0 and more, fraction dropped below 0

// An amount of `zeciMiimi` ten-thousandths, or of whole `lei`, worked out in 128 bits; past the
// range of an amount it throws SumaPreaMare.
db::Currency sumaVerificata(__int128 zeciMiimi);
db::Currency leiVerificati(__int128 lei);

}  // namespace application

namespace application {

// A stored value as a box shows it: amounts in their plain form, floating numbers in their
// shortest form, empty for Null.
QString textValoare(const QVariant& v);
// A stored date (QDate, QDateTime or ISO text); invalid for Null.
QDate dataValoare(const QVariant& v);

}  // namespace application
