// The templates of the three annex files, anexa2a.dbf, anexa2b.dbf and anexa2c.dbf in the
// database folder: their fields in the order of the annex files, with types and sizes that take
// every value an export writes (a CNP, names of the database's size, the tax code as the town
// hall's data keeps it, amounts with the database's four decimals).
#pragma once

#include "health/AnexeSanatate.h"
#include "platform/dbf/Field.h"

#include <QList>

namespace health {

const QList<dbf::Field>& CampuriSablon(Anexa anexa);

// Writes the template of `anexa` to `path`. Its header date is fixed, so a new installation
// always gets the same bytes. Throws dbf::DbfError.
void ScrieSablon(Anexa anexa, const QString& path);

}  // namespace health
