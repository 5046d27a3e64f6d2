/*
 * Turns an exception into message text, preferring database and then library error details over
 * its plain text, and shows it through the prompt service.
 */
#include "ErrorReport.h"

#include "platform/com/CreateObject.h"
#include "platform/db/DbError.h"

namespace ui {

QString errorText(const std::exception& error)
{
    // Database errors are checked first, then library errors; any other exception falls back to
    // its what() text in the local encoding.
    if (const auto* db = dynamic_cast<const db::DbException*>(&error))
        return db->error().text();
    if (const auto* com = dynamic_cast<const com::ComError*>(&error))
        return QString::number(com->number()) + u' ' + com->description() + u' ' + com->source();
    return QString::fromLocal8Bit(error.what());
}

void reportError(const std::exception& error, QObject* parent, Icon icon)
{
    message(errorText(error), Buttons::Ok, {}, icon, parent);
}

}  // namespace ui
