// The template of the treasury files: tbltrez.dbf in the database folder, copied to Trez_101.dbf
// and Trez_102.dbf. Its fields take every value an export writes: the codes as typed, a CNP,
// the aid code, a titular's surname and first names with the blank between them, a member
// count of the database's range, an amount with the database's four decimals, two dates.
#pragma once

#include "platform/dbf/Field.h"

#include <QList>
#include <QString>

namespace payments {

inline const QString NumeSablonTrezorerie = QStringLiteral("tbltrez.dbf");

const QList<dbf::Field>& CampuriTbltrez();

// Writes the template to `path`. Its header date is fixed, so the file a new installation gets
// is always the same bytes. Throws dbf::DbfError.
void ScrieSablonTrezorerie(const QString& path);

}  // namespace payments
