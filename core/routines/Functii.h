// Small routines that windows all over the program call: month names, two-digit numbers,
// amounts with two decimals, rounding, capitals, name splitting, the root of a path, and the
// splitting of a text into characters.
#pragma once

#include "platform/db/Currency.h"

#include <QString>
#include <QStringList>
#include <array>
#include <cstdint>

namespace core {

// The twelve month names, index 0 = "Ianuarie"; empty texts until InitLuni has run.
const std::array<QString, 12>& NumeLuni();
void InitLuni();
void resetNumeLuni();  // tests: back to the state before start-up

// 7 gives "07", 12 and -5 stay, anything longer than two characters gives "".
QString DouaCifre(int16_t numar);

// Amount with two decimals: 12 -> "12.00", 12.5 -> "12.50", -0.5 -> "-0.50". An amount with
// two or more decimals is written with all of them and the regional decimal separator.
QString FormatSuma(db::Currency suma);
QString FormatSuma(double suma);

// Half up for non-negative values (2.5 -> 3), truncation toward zero for negative ones
// (-2.7 -> -2).
int32_t Rotunjire(double numar);
int32_t Rotunjire(db::Currency numar);

// Without leading and trailing blanks (spaces only; tabs and line ends stay).
QString Trim(const QString& text);

// First character in upper case, the rest unchanged.
QString PrimaMajuscula(const QString& text);

// Splits at the first blank: "A B C" gives "A" and "B C". A text without a blank leaves both
// outputs as they were.
void SplitNumePrenume(const QString& text, QString& nume, QString& prenume);

// The folder where exports for the database's disk go: the mount point of the file system that
// holds `cale` when that mount point is writable, else `cale` itself; always ends with "/".
// A relative or unreachable path shows "CALE setata este incorecta! Sunati la 0700-000000",
// leaves `radacina` as it was and sets `ok` to false.
void RadacinaCale(const QString& cale, QString& radacina, bool& ok);

// One element per character of the text.
void SirLaCaractere(const QString& text, QStringList& caractere);

}  // namespace core
