// A value as the bytes its field stores, and those bytes read back. The numbers are written and
// read here, digit by digit, so the C library's locale never puts a comma into a file.
#pragma once

#include "platform/dbf/CodePage.h"
#include "platform/dbf/Field.h"
#include "platform/dbf/Value.h"

#include <QByteArray>
#include <optional>

namespace dbf {

// The field's bytes for `value`: text in the file's code page (left-aligned, shorter than the
// field allowed), numbers right-aligned with a decimal point, dates as YYYYMMDD, logicals as T
// or F. A Null value gives an empty array (the field's blank). Throws DbfError naming the field
// when the value is of another kind than the field, too long or too wide for it, or has more
// decimals than the field keeps.
QByteArray fieldBytes(const Field& field, const Value& value, const CodePage& codePage);

// A numeric field's text ("  -12.50") as an exact decimal; nothing for a blank or unreadable field.
std::optional<Decimal> parseDecimal(const QByteArray& bytes);

// A date field's YYYYMMDD; an invalid date for a blank or unreadable field.
QDate parseDate(const QByteArray& bytes);

}  // namespace dbf
