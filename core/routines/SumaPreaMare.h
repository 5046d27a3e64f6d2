// The range of an amount (a whole number of ten-thousandths in 64 bits) and what the clerk is
// told when a figure passes it: an amount typed, an aid worked out, or a total that a report, a
// list, a printed form or an export adds up from stored amounts. A total that would pass the
// range stops its command instead of wrapping to a wrong figure.
#pragma once

#include "platform/db/Currency.h"

#include <QString>
#include <optional>
#include <stdexcept>

namespace core {

// "Suma este prea mare: ..." with the largest amount the program holds.
QString mesajSumaPreaMare();

// Stops a command whose amount passes the range; its text is the message above, so the guard
// that runs a command shows it as it stands.
class SumaPreaMare : public std::overflow_error {
public:
    SumaPreaMare();
};

// The amount, or SumaPreaMare when a checked operation of the currency found none.
db::Currency sumaInDomeniu(std::optional<db::Currency> suma);

// Adds `suma` to the running `total`; a total past the range throws SumaPreaMare and leaves
// `total` as it was.
void adunaLaTotal(db::Currency& total, db::Currency suma);

}  // namespace core
