// The guaranteed-minimum-income levels (table Barem): six rows by family size, the sixth for
// more than five persons with an amount per person from the sixth on. The rows are read and
// written in NrPers order, never in the order the table happens to store them, since the aid
// computation finds its row by NrPers.
#pragma once

#include "platform/db/Currency.h"
#include "platform/db/Database.h"

#include <QString>
#include <array>

namespace registers {

inline constexpr int kIncomeLevelBoxes = 7;  // Barem of rows 1..6, then BaremPerPers of row 6
using IncomeLevels = std::array<db::Currency, kIncomeLevelBoxes>;

using IncomeLevelTexts = std::array<QString, kIncomeLevelBoxes>;

// Fills the texts of the seven boxes from the first six rows in NrPers order. Throws
// db::DbException (NoCurrentRecord) when the table holds fewer than six rows, the boxes of the
// rows that exist being filled by then.
void loadIncomeLevels(db::Database& database, IncomeLevelTexts& texts);

// A box's text read as a number: the leading digits with at most one decimal point, the rest
// ignored ("12.5.3" reads 12.5; empty text or a lone point read 0).
db::Currency readLevel(const QString& text);

// The first box whose value is 0, or -1.
int firstZeroLevel(const IncomeLevels& levels);

// Writes the seven values to the first six rows in NrPers order, in one transaction: a table
// with fewer than six rows throws db::DbException (NoCurrentRecord) and nothing is written.
void saveIncomeLevels(db::Database& database, const IncomeLevels& levels);

// Shown text of a stored level, with a decimal point as the boxes read it.
QString levelText(const QVariant& stored);

}  // namespace registers
