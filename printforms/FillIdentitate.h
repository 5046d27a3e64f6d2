// The identity boxes that the request's A1, the inquiry's A1 and the partner's D1 print alike:
// name, first name and CNP one under the other, and the identity document's row with its issuer
// and issue date.
#pragma once

#include "platform/db/Database.h"
#include "platform/db/RecordSet.h"
#include "printforms/DrawTarget.h"

namespace printforms {

// Nume, Prenume and CNP from (x, y), a line of 5 mm apart.
void FillNumeCnp(DrawTarget& target, const db::RecordSet& persoana, double x, double y);

// The document's kind, series and number on the line at `y`, its issuer and issue date 5 mm lower.
// A kind that has no row in its code list is said in a message and its box left empty; an issue
// date that is Null or not after 30.12.1899 (the empty date that older files store) prints nothing.
void FillActIdentitate(DrawTarget& target, db::Database& database, const db::RecordSet& persoana, double x, double y);

// A1's citizenship and identity below the sex marks, as the request and the inquiry print it.
void FillA1Identitate(DrawTarget& target, db::Database& database, const db::RecordSet& titular, double x, double y);

}  // namespace printforms
