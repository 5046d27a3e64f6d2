// What Database, RecordSet and Transaction share inside the layer.
#pragma once

#include "Database.h"

#include "FieldValues.h"
#include "Statement.h"

#include <QHash>
#include <QString>
#include <memory>

struct sqlite3;

namespace db {

struct Database::Impl {
    QString connectionName;
    QString path;
    sqlite3* handle = nullptr;
    bool inTransaction = false;
    int busyTimeoutMs = Database::DefaultBusyTimeoutMs;

    // What insert and update keep between calls: the column types of each table they wrote
    // (by lower-case column name) and their prepared statements, both valid for one schema version.
    struct WriteCache {
        qint64 schemaVersion = -1;
        QHash<QString, QHash<QString, values::ColumnType>> columnTypes;
        QHash<QString, std::shared_ptr<detail::Statement>> statements;
    } writes;
    std::unique_ptr<detail::Statement> schemaVersion;  // PRAGMA schema_version, prepared once

    // The cache above, emptied first when the schema changed since it was filled.
    WriteCache& writeCache();
    const QHash<QString, values::ColumnType>& columnTypes(Database& database, const QString& table);
    detail::Statement& writeStatement(const QString& sql);
};

}  // namespace db
