// Brings an open database up to the current schema at every start: each step tests whether its
// field, table or relation is present and acts only when it is not, so a database that is up to
// date is only read. Then the income categories, the goods and a few code rows are seeded.
#pragma once

#include "platform/db/Database.h"

#include <QString>

namespace core::schema {

// Runs every step in order on `BazaDate`; the seed files are looked up in `CaleBD`. Errors that
// the steps do not handle themselves propagate as db::DbException for the start-up to show; an
// old income total past the range of an amount propagates as core::SumaPreaMare.
void ActualizareBD(db::Database& BazaDate, const QString& CaleBD);

}  // namespace core::schema
