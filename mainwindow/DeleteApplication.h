// Deleting an application: its persons that no other application uses, then everything that
// hangs on the application, the application and its family. All of it in one transaction, so a
// failure leaves the database as it was.
#pragma once

#include "platform/db/Database.h"

namespace mainwindow {

struct DeleteOutcome {
    int personsDeleted = 0;
};

// Throws db::DbException on any failure; nothing is deleted then. The dependent rows are
// deleted explicitly, so the result does not rely on the relations the database holds.
DeleteOutcome deleteApplication(db::Database& database, int cerereId);

}  // namespace mainwindow
