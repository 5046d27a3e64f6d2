// What Database, RecordSet and Transaction share inside the layer.
#pragma once

#include "Database.h"

#include <QString>

struct sqlite3;

namespace db {

struct Database::Impl {
    QString connectionName;
    QString path;
    sqlite3* handle = nullptr;
    bool inTransaction = false;
    int busyTimeoutMs = Database::DefaultBusyTimeoutMs;
};

}  // namespace db
