#include "Query.h"

#include "DatabaseImpl.h"
#include "FieldValues.h"
#include "Statement.h"

#include <algorithm>
#include <vector>

namespace db {

struct Query::Impl {
    detail::Statement statement;
    std::vector<values::ColumnType> types;  // by position, from the declared column types
    // The current row's values, converted when first read.
    std::vector<QVariant> row;
    std::vector<char> converted;
    bool running = false;

    const QVariant& at(int i)
    {
        if (!converted.at(size_t(i))) {
            row[size_t(i)] = values::fromStorage(statement.column(i), types[size_t(i)]);
            converted[size_t(i)] = 1;
        }
        return row[size_t(i)];
    }

    Impl(sqlite3* handle, const QString& sql) : statement(handle, sql) {}
};

Query::Query(Database& database, const QString& sql) : d(std::make_unique<Impl>(database.d->handle, sql))
{
    const int n = d->statement.columnCount();
    d->types.reserve(n);
    for (int i = 0; i < n; ++i)
        d->types.push_back(values::fromDeclared(d->statement.declaredType(i)));
    d->row.resize(n);
    d->converted.assign(size_t(n), 0);
}

Query::~Query() = default;
Query::Query(Query&&) noexcept = default;
Query& Query::operator=(Query&&) noexcept = default;

void Query::exec(const QVariantList& params)
{
    d->statement.reset();
    d->statement.bind(values::parameters(params));
    d->running = true;
}

bool Query::next()
{
    if (!d->running)
        return false;
    if (!d->statement.step()) {
        d->running = false;
        return false;
    }
    std::fill(d->converted.begin(), d->converted.end(), 0);
    return true;
}

int Query::columnCount() const { return int(d->types.size()); }
QString Query::columnName(int i) const { return d->statement.columnName(i); }

QVariant Query::value(int i) const
{
    return d->at(i);
}

bool Query::isNull(int i) const
{
    const QVariant& v = d->at(i);
    return !v.isValid() || v.isNull();
}

QString Query::text(int i) const
{
    return isNull(i) ? QString() : value(i).toString();
}

qint64 Query::integer(int i) const
{
    return isNull(i) ? 0 : value(i).toLongLong();
}

Currency Query::currency(int i) const
{
    return isNull(i) ? Currency() : Currency::fromVariant(value(i));
}

QVariant Query::stored(int i) const
{
    return d->statement.column(i);
}

QDate Query::date(int i) const
{
    if (isNull(i))
        return {};
    const QVariant& v = d->at(i);
    if (v.metaType().id() == QMetaType::QDateTime)
        return v.toDateTime().date();
    if (v.metaType().id() == QMetaType::QDate)
        return v.toDate();
    return QDate::fromString(v.toString().left(10), Qt::ISODate);
}

}  // namespace db
