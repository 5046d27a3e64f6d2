// A prepared, forward-only query for lists that only read: prepared once, run as often as needed
// with new bound parameters, its columns read by position. It holds no rows of its own, so a list
// of 30,000 rows costs what the caller keeps of it. Values follow the declared column types (see
// Database.h); a column that is an expression comes back as the engine stores it (integer, real,
// text), so SUM over a CURRENCY column gives ten-thousandths (read it with currency()).
//
//   db::Query q(database, "SELECT CerereID, NrCerere FROM Cereri WHERE Stare = ?");
//   q.exec({2});
//   while (q.next()) use(q.integer(0), q.text(1));
#pragma once

#include "Currency.h"
#include "Database.h"

#include <QByteArrayView>
#include <QString>
#include <QVariant>
#include <QVariantList>
#include <memory>

namespace db {

class Query {
public:
    // Prepares `sql`; errors (a missing table or column, a syntax error) throw DbException.
    Query(Database& database, const QString& sql);
    ~Query();
    Query(Query&&) noexcept;
    Query& operator=(Query&&) noexcept;

    // Binds the parameters and runs the query from its start; a run in progress is abandoned.
    void exec(const QVariantList& params = {});
    // Stands on the next row; false when there is none left.
    bool next();

    int columnCount() const;
    QString columnName(int i) const;

    // The current row's column `i`.
    QVariant value(int i) const;             // null QVariant for Null
    bool isNull(int i) const;
    QString text(int i) const;               // empty for Null
    // text() as UTF-8 bytes, read straight from the engine where it stores the text; valid until
    // the next row. For lists that keep their texts as UTF-8.
    QByteArrayView textUtf8(int i) const;
    qint64 integer(int i) const;             // 0 for Null
    Currency currency(int i) const;          // 0 for Null; a CURRENCY column or a sum over one
    QDate date(int i) const;                 // invalid for Null
    // How the engine stores the column's value in the current row.
    enum class Storage { Integer, Real, Text, Blob, Null };
    Storage storage(int i) const;
    // The column as the engine stores it (qlonglong, double, QString, QByteArray or null), without
    // the declared type's conversion: amounts in ten-thousandths, dates as ISO text, Boolean 0/1.
    QVariant stored(int i) const;

    // Runs `sql` and hands each row to `row`; a shorthand for one-off lists.
    template <typename F>
    static void forEach(Database& database, const QString& sql, const QVariantList& params, F&& row)
    {
        Query q(database, sql);
        q.exec(params);
        while (q.next())
            row(q);
    }

private:
    struct Impl;
    std::unique_ptr<Impl> d;
};

}  // namespace db
