#include "Query.h"

#include "DatabaseImpl.h"
#include "FieldValues.h"
#include "Statement.h"

#include <algorithm>
#include <charconv>
#include <optional>
#include <vector>

namespace db {

struct Query::Impl {
    detail::Statement statement;
    std::vector<values::ColumnType> types;  // by position, from the declared column types
    // The current row's values, converted when first read.
    std::vector<QVariant> row;
    std::vector<char> converted;
    // The UTF-8 of the current row's texts that the engine does not hold as text.
    std::vector<QByteArray> utf8;
    bool running = false;

    const QVariant& at(int i)
    {
        if (!converted.at(size_t(i))) {
            row[size_t(i)] = values::fromStorage(statement.column(i), types[size_t(i)]);
            converted[size_t(i)] = 1;
        }
        return row[size_t(i)];
    }

    // The text of column i as UTF-8 where it reads straight from the engine: a text in a text
    // column, a whole number in a number or text column, nothing (an empty text) for Null.
    // Nothing for the other forms, whose text is that of their converted value.
    std::optional<QByteArrayView> storedText(int i);

    // The decimal digits of `n` in column i's own buffer, which keeps its room from row to row.
    QByteArrayView number(int i, long long n)
    {
        QByteArray& buffer = utf8[size_t(i)];
        buffer.resize(24);
        const auto end = std::to_chars(buffer.data(), buffer.data() + buffer.size(), n).ptr;
        buffer.resize(end - buffer.data());
        return buffer;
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
    d->utf8.resize(size_t(n));
}

namespace {

using Engine = detail::Statement::Storage;

// Columns whose stored text or integer reads back as that text or number, unconverted.
bool holdsText(const values::ColumnType& type)
{
    return !type.typed || type.type == FieldType::Text || type.type == FieldType::Memo;
}

bool wholeNumber(const values::ColumnType& type)
{
    return type.typed && (type.type == FieldType::Byte || type.type == FieldType::Integer || type.type == FieldType::Long);
}

// "2008-03-10" (what the layer stores) read digit by digit; nothing for any other form, which
// Qt's ISO reading then takes.
std::optional<QDate> plainIsoDate(QByteArrayView text)
{
    if (text.size() < 10 || text[4] != '-' || text[7] != '-')
        return std::nullopt;
    int parts[3] = {0, 0, 0};
    const int starts[3] = {0, 5, 8}, lengths[3] = {4, 2, 2};
    for (int p = 0; p < 3; ++p)
        for (int k = 0; k < lengths[p]; ++k) {
            const char c = text[starts[p] + k];
            if (c < '0' || c > '9')
                return std::nullopt;
            parts[p] = parts[p] * 10 + (c - '0');
        }
    return QDate(parts[0], parts[1], parts[2]);
}

}  // namespace

std::optional<QByteArrayView> Query::Impl::storedText(int i)
{
    const values::ColumnType& type = types.at(size_t(i));
    switch (statement.storage(i)) {
    case Engine::Null:
        return QByteArrayView();
    case Engine::Text:
        if (holdsText(type))
            return statement.utf8(i);
        break;
    case Engine::Integer:
        if (wholeNumber(type))
            return number(i, int(statement.integer(i)));
        if (holdsText(type))
            return number(i, statement.integer(i));
        break;
    default:
        break;
    }
    return std::nullopt;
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

// The typed readers below take the common cases (a text in a text column, a whole number in a
// number column, an amount in ten-thousandths) straight from the engine, without building the
// converted QVariant that a list of thousands of rows would pay for in every cell; every other
// case goes through value() and comes out as it always did.

bool Query::isNull(int i) const
{
    d->types.at(size_t(i));  // a column that is not there throws, as value() does
    return d->statement.storage(i) == Engine::Null;
}

QString Query::text(int i) const
{
    if (const std::optional<QByteArrayView> stored = d->storedText(i))
        return QString::fromUtf8(*stored);
    return value(i).toString();
}

QByteArrayView Query::textUtf8(int i) const
{
    if (const std::optional<QByteArrayView> stored = d->storedText(i))
        return *stored;
    d->utf8[size_t(i)] = value(i).toString().toUtf8();
    return d->utf8[size_t(i)];
}

qint64 Query::integer(int i) const
{
    const values::ColumnType& type = d->types.at(size_t(i));
    switch (d->statement.storage(i)) {
    case Engine::Null:
        return 0;
    case Engine::Integer:
        if (wholeNumber(type))
            return int(d->statement.integer(i));
        if (!type.typed)
            return d->statement.integer(i);
        break;
    default:
        break;
    }
    return value(i).toLongLong();
}

Currency Query::currency(int i) const
{
    const values::ColumnType& type = d->types.at(size_t(i));
    switch (d->statement.storage(i)) {
    case Engine::Null:
        return Currency();
    case Engine::Integer:
        // An amount column, or an expression over one (SUM gives ten-thousandths too).
        if (!type.typed || type.type == FieldType::Currency)
            return Currency::fromRaw(d->statement.integer(i));
        break;
    default:
        break;
    }
    return Currency::fromVariant(value(i));
}

Query::Storage Query::storage(int i) const
{
    d->types.at(size_t(i));
    switch (d->statement.storage(i)) {
    case Engine::Integer: return Query::Storage::Integer;
    case Engine::Real: return Query::Storage::Real;
    case Engine::Text: return Query::Storage::Text;
    case Engine::Blob: return Query::Storage::Blob;
    case Engine::Null: break;
    }
    return Query::Storage::Null;
}

QVariant Query::stored(int i) const
{
    return d->statement.column(i);
}

QDate Query::date(int i) const
{
    const values::ColumnType& type = d->types.at(size_t(i));
    const Engine storage = d->statement.storage(i);
    if (storage == Engine::Null)
        return {};
    if (storage == Engine::Text) {
        // An ISO date; only a date column's text with a time goes through the date-time reading.
        const QByteArrayView utf8 = d->statement.utf8(i);
        if (!(type.typed && type.type == FieldType::Date && utf8.size() >= 19)) {
            if (const std::optional<QDate> plain = plainIsoDate(utf8))
                return *plain;
            return QDate::fromString(d->statement.text(i).left(10), Qt::ISODate);
        }
    }
    const QVariant& v = d->at(i);
    if (v.metaType().id() == QMetaType::QDateTime)
        return v.toDateTime().date();
    if (v.metaType().id() == QMetaType::QDate)
        return v.toDate();
    return QDate::fromString(v.toString().left(10), Qt::ISODate);
}

}  // namespace db
