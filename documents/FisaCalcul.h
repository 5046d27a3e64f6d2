// The calculation sheet of one application: how its aid was computed, with the issue date and
// the titular.
#pragma once

#include "documents/Inlocuire.h"
#include "platform/db/Currency.h"
#include "platform/db/Database.h"

#include <QByteArray>
#include <QDate>
#include <cstdint>

namespace documents {

inline constexpr char SablonFisa[] = "fisa.rtf";

// The community-work hours of the sheet: amount x 170 / 670, worked out exactly and rounded to
// a whole number with ties to the even one; 0 when the family has no worker.
qint64 oreFisa(db::Currency cuantum, qint64 nrLucratori);

// The sheet's placeholders with their values, in the order they are replaced. `dataFisa` is the
// issue date; an invalid date means today. A column that is empty gives the empty text (the
// increase and the hours count it as 0), as does a missing titular.
TabelInlocuiri valoriFisaCalcul(db::Database& baza, int32_t CerereID, const QDate& dataFisa);

// Fills `corp` for the application; always true.
bool FillFisaCalcul(int32_t CerereID, QByteArray& corp, const QDate& dataFisa);

}  // namespace documents
