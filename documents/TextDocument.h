// How numbers and dates are written into the documents.
#pragma once

#include "platform/db/Currency.h"

#include <QDate>
#include <QString>
#include <QVariant>

namespace documents {

// Plain decimal form: no thousands separators, no trailing zeros, the regional decimal
// separator (250 gives "250", 231.5 gives "231.5" or "231,5").
QString textNumar(db::Currency valoare);
QString textNumar(qint64 valoare);
// A column's value as number text; the empty text for Null.
QString textNumarColoana(const QVariant& valoare);

// Two-digit day "." two-digit month "." full year (07.03.2008); the empty text for no date.
QString textData(const QDate& data);

// A text column as it goes into a document: the empty text for Null.
QString textColoana(const QVariant& valoare);

}  // namespace documents
