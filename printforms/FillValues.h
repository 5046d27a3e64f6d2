// How a page fill reads the columns it prints: a Null prints nothing, and a code is compared
// with the whole numbers of its set as a number (a text column holding "3" is code 3).
#pragma once

#include "platform/db/RecordSet.h"

#include <QDate>
#include <QString>
#include <optional>

namespace printforms {

// The column's text; an empty text for Null.
QString TextCamp(const db::RecordSet& rs, const QString& field);

// The column as a code; nothing for Null or for a text that is not a whole number.
std::optional<int> Cod(const db::RecordSet& rs, const QString& field);

// A yes/no column: any non-zero value is yes; nothing for Null.
std::optional<bool> DaNu(const db::RecordSet& rs, const QString& field);

// An issue date in the six cells of the form: day, month and the year's last two digits, run
// together ("070304").
QString DataEliberare(const QDate& date);

}  // namespace printforms
