/*
 * Reads the application's ids through callbacks at each call, so a page sees the row selected at
 * that moment. An absent or null id throws NoCurrentRecord. forApplication fixes both ids to one
 * number.
 */
#include "printforms/FormContext.h"

#include "platform/db/DbError.h"

namespace printforms {

namespace {

int readId(const std::function<QVariant()>& source)
{
    // An unset callback counts as no record.
    const QVariant id = source ? source() : QVariant();
    if (id.isNull() || !id.isValid())
        throw db::DbException({db::JetError::NoCurrentRecord, QStringLiteral("No current record."),
                               QStringLiteral("DAO.Field")});
    return id.toInt();
}

}  // namespace

int FormContext::CerereID() const
{
    return readId(cerereId);
}

int FormContext::CerereIDLista() const
{
    // Without a list callback, the current application stands in.
    return readId(cerereIdLista ? cerereIdLista : cerereId);
}

db::Database& FormContext::BazaDate() const
{
    // The database pointer starts as nullptr, so it must be set before any page runs.
    return *database;
}

FormContext FormContext::forApplication(db::Database& database, int id)
{
    FormContext context;
    context.database = &database;
    // The id is captured by value, so the context outlives the caller's variable.
    context.cerereId = [id] { return QVariant(id); };
    context.cerereIdLista = context.cerereId;
    return context;
}

}  // namespace printforms
