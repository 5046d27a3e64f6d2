// The statistical report of a working month: applications by family size, the movement of their
// states in the month and since the year's start, the amounts to pay, and the town hall's data.
#pragma once

#include "documents/Inlocuire.h"
#include "platform/db/Currency.h"
#include "platform/db/Database.h"

#include <QByteArray>
#include <QDate>
#include <array>
#include <cstdint>

namespace documents {

inline constexpr char SablonRaport[] = "raport.rtf";
inline constexpr char MesajBalantaRaport[] = "ERR. Col 8 nu e corecta sau col 3";

// The thirteen cells of a family-size row, in the order they are filled.
struct CeluleRaport {
    qint64 CL = 0;           // active, filed in the month
    qint64 CLC = 0;          // active, filed since the year's start
    qint64 C1L = 0;          // active, state changed before the month
    qint64 C2L = 0;          // active, filed from the month on and changed before its end
    qint64 CLA = 0;          // active, changed since the year's start
    qint64 C3L = 0;          // suspended in the month
    qint64 C4L = 0;          // stopped in the month
    qint64 C5L = 0;          // active now
    db::Currency C6L;        // to pay, active, filed before the month's end
    qint64 D1L = 0;          // active, changed in the month
    qint64 D2L = 0;          // active, changed from the year's start to the month's end
    db::Currency D3L;        // to pay, active, changed in the month
    db::Currency D4L;        // to pay, active, changed from the year's start to the month's end

    // C1L + C2L - C3L - C4L, which C5L must equal.
    qint64 balanta() const { return C1L + C2L - C3L - C4L; }
};

// Rows 1 to 6 by family size (6: more than five members), and the totals over every
// application, those without a size included.
struct CifreRaport {
    std::array<CeluleRaport, 6> randuri;
    CeluleRaport total;
};

// Counts and sums of the month `luna` of `an` over Cereri; a sum past the range of an amount
// throws core::SumaPreaMare.
CifreRaport CalculRaportStatistic(db::Database& baza, uint8_t luna, int16_t an);

// The report's placeholders with their values, in the order they are replaced: the six rows,
// the totals, then the header from the first row of DatePrimarie, the month and today.
// Throws db::DbException (NoCurrentRecord) when DatePrimarie holds no row.
TabelInlocuiri valoriRaportStatistic(db::Database& baza, const CifreRaport& cifre, uint8_t luna, int16_t an);

// Fills `corp` for the month; shows the balance message for every row whose active count does
// not balance (the filling goes on). True when done; a database error throws. A sum past the
// range of an amount shows the range message and gives false: no document is written.
bool InlocuireRaportStatistic(QByteArray& corp, uint8_t luna, int16_t an);

}  // namespace documents
