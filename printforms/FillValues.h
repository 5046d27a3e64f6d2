// How a page fill reads the columns it prints: a Null prints nothing, and a code is compared
// with the whole numbers of its set as a number (a text column holding "3" is code 3).
#pragma once

#include "platform/db/RecordSet.h"

#include <QString>
#include <optional>

namespace printforms {

// The column's text; an empty text for Null.
QString TextCamp(const db::RecordSet& rs, const QString& field);

// The column as a code; nothing for Null or for a text that is not a whole number.
std::optional<int> Cod(const db::RecordSet& rs, const QString& field);

}  // namespace printforms
