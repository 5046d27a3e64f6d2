/*
 * Command holds one prepared statement together with the connection handle it was prepared on;
 * run() resets the statement, binds the new parameters, steps it to its end and reads the
 * connection's change count.
 */
#include "Command.h"

#include "DatabaseImpl.h"
#include "FieldValues.h"
#include "Statement.h"

#include <sqlite3.h>

namespace db {

struct Command::Impl {
    sqlite3* handle;
    detail::Statement statement;

    Impl(sqlite3* h, const QString& sql) : handle(h), statement(h, sql) {}
};

Command::Command(Database& database, const QString& sql) : d(std::make_unique<Impl>(database.d->handle, sql)) {}

Command::~Command() = default;

int Command::run(const QVariantList& params)
{
    // Resetting first lets a statement that was stepped to its end by the previous run() execute
    // again.
    d->statement.reset();
    d->statement.bind(values::parameters(params));
    while (d->statement.step()) {
    }
    return sqlite3_changes(d->handle);
}

}  // namespace db
