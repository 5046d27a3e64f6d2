// Numbers of dBASE files that come from outside (saved annexes, the files at the disk's root)
// read as amounts with the bounds of the amount type: a damaged or foreign file gives an error
// that names its record and field, never a wrapped figure nor a blank shown for a number that
// could not be read.
#pragma once

#include "platform/db/Currency.h"
#include "platform/dbf/TableReader.h"

#include <optional>

namespace dbf {

// The field's value as an amount; nothing for a blank field (spaces or NULs only). Throws
// DbfError from record.fieldError when the field is declared wider or with more decimals than
// a dBASE number has, when its text is not a number, or when the number does not fit an amount.
std::optional<db::Currency> amount(const Record& record, int field);

// Adds `value` to `total`; throws DbfError from record.fieldError when the total would pass the
// bounds of the amount type.
void addToTotal(db::Currency& total, db::Currency value, const Record& record, int field);

}  // namespace dbf
