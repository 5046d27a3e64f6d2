// The selections both work-hours lists share.
#pragma once

#include <QString>

namespace payments {

// The applications of the work-hours lists joined to their family and titular (active, with
// aid and workers; no date enters the selection), with the given columns and order clause.
QString SelectieCereriCuLucratori(const QString& columns, const QString& order);

// Surname, first name and CNP of the members of one application (the one bound parameter) who
// are not exempt from community work, in the order of the application's member list.
QString SelectieMembriApti();

}  // namespace payments
