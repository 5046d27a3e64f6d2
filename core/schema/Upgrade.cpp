#include "core/schema/Upgrade.h"

namespace core::schema {

void ActualizareBD(db::Database&, const QString&) {}

}  // namespace core::schema
