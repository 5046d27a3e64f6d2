// The check of a personal numeric code (CNP) and what is derived from one: the sex and whether
// the person is of age.
#pragma once

#include <QString>

namespace core {

// Runs the six tests in order and stops at the first that fails; with `mesaje` the failure is
// shown as "CNP invalid." and its reason, titled "CNP".
bool VerificaCNP(const QString& cnp, bool mesaje);

// Exactly one character from "0" to "9".
bool IsCifra(const QString& text);
// The leading number of the text (0 when there is none) lies within [inferior, superior].
bool IsInInterval(const QString& text, double inferior, double superior);

// "m" for an odd first digit 1 to 7, "f" for an even one 2 to 8, "n" for anything else.
QString SexDinCNP(const QString& cnp);

// True when today (core::azi) is later than the 18th birthday. An invalid code gives false
// after the check's message.
bool EsteMajor(const QString& cnp);

}  // namespace core
