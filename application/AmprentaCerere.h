// A fingerprint of everything an application's save rewrites: its application and family rows,
// its members with their persons, incomes, dwelling and documents. Taken when the editor opens a
// stored application and taken again inside the save's transaction, it tells whether another
// workstation changed or deleted the application in the meantime.
#pragma once

#include "platform/db/Database.h"

#include <QByteArray>

namespace application {

// Empty when the application is no longer stored.
QByteArray AmprentaCerere(db::Database& baza, int cerereId, int familieId);

}  // namespace application
