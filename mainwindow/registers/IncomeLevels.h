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

inline const char* const kIncomeLevelZero = "Nivelul de venit trebuie sa fie diferit de 0 (zero)";
inline const char* const kIncomeLevelNotANumber = "Nivelul de venit trebuie sa fie un numar (cifre si punctul zecimal)";

enum class LevelFault { None, NotANumber, Zero, TooLarge };

// The first box, in box order, whose value cannot be saved, and why.
struct LevelCheck {
    int box = -1;                // -1 when every box is sound
    LevelFault fault = LevelFault::None;
    db::Currency largest;        // TooLarge: the largest level the box's column keeps
    QString message() const;     // what the clerk is told
};

// Reads the seven boxes into `levels` and checks each in box order: its text is a number
// (digits with at most one decimal point; empty or a lone point reads 0), not 0, and no larger
// than its column keeps. Throws db::DbException when the table's columns cannot be read.
LevelCheck checkIncomeLevels(db::Database& database, const IncomeLevelTexts& texts, IncomeLevels& levels);

// The largest level a column of Barem keeps: the range of a whole-number column; for an amount
// column, every ten-thousandth through the double-precision number the level is written as.
db::Currency largestLevel(db::Database& database, const QString& field);

// Writes the seven values to the first six rows in NrPers order, in one transaction: a table
// with fewer than six rows throws db::DbException (NoCurrentRecord) and nothing is written.
void saveIncomeLevels(db::Database& database, const IncomeLevels& levels);

// Shown text of a stored level, with a decimal point as the boxes read it.
QString levelText(const QVariant& stored);

}  // namespace registers
