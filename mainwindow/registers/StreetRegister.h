// The register of villages and streets (table Strazi): the checks and writes behind the list
// window and its add/rename dialog. Names compare without regard to letter case; every value
// travels as a bound parameter, so apostrophes and wildcards stand for themselves.
#pragma once

#include "platform/db/Database.h"

#include <QString>

namespace registers {

// True when `a` and `b` are the same name in any letter case.
bool sameName(const QString& a, const QString& b);

// The StradaID of the first Strazi row (in table order) named `name` in any letter case, or
// 0 when there is none.
int findStreet(db::Database& database, const QString& name);

// The name check of the add/rename dialog. `name` is already trimmed. `renamedId` is the row
// being renamed (mode 2), 0 when adding.
enum class NameCheck { Ok, Empty, Exists };
NameCheck checkStreetName(db::Database& database, const QString& name, int renamedId);

// True when at least one family's address names this street or village (any letter case).
bool streetInUse(db::Database& database, const QString& name);

}  // namespace registers
