// The rows that every database needs and that older databases may lack: the income categories
// and the goods from their seed files in the database folder, and twelve code rows of DateGen.
#pragma once

#include "platform/db/Database.h"

#include <QString>

namespace core::schema {

void IncarcaListaVenituri(db::Database& BazaDate, const QString& CaleBD);
void IncarcaBife(db::Database& BazaDate, const QString& CaleBD);
void IncarcaDateGen(db::Database& BazaDate);

}  // namespace core::schema
