// The one value that the upgrade recomputes: an older database kept an application's income in
// three fields, which the total replaces.
#pragma once

#include "platform/db/Database.h"

namespace core::schema {

// Sets Cereri.VenitTotal of every application to VenitPermanent + VenitVanzari + VenitAlte (an
// empty amount counts as 0) and returns the number of applications. The caller runs it in the
// same transaction that removes the three fields, so it can never run twice on the same data. A
// total past the range of an amount throws core::SumaPreaMare; the caller's transaction then
// takes back the totals already written.
int RecalculVenitTotal(db::Database& BazaDate);

}  // namespace core::schema
