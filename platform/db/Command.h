// A prepared statement that writes, run as often as needed with new bound parameters: the rows
// of a bulk insert inside one transaction, without preparing the statement for every row.
//
//   db::Transaction t(database);
//   db::Command insert(database, "INSERT INTO Dispozitii (DispozitieID, CerereID) VALUES (?, ?)");
//   for (...) insert.run({id, cerereId});
//   t.commit();
#pragma once

#include "Database.h"

#include <QString>
#include <QVariantList>
#include <memory>

namespace db {

class Command {
public:
    // Prepares `sql`; errors (a missing table or column, a syntax error) throw DbException.
    Command(Database& database, const QString& sql);
    ~Command();

    // Binds the parameters, runs the statement to its end and gives the number of rows changed.
    // Throws DbException as Database::execute does.
    int run(const QVariantList& params = {});

private:
    struct Impl;
    std::unique_ptr<Impl> d;
};

}  // namespace db
