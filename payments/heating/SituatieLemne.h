// The list behind the situation and the payroll of the heating aid for wood: every application
// that is not stopped and not yet archived, with its titular and its family's address, the same
// decision text and number of months on every row, the totals, and the town hall's heading.
// The grid and the workbook both lay out what this builds; nothing here needs a window.
#pragma once

#include "platform/db/Currency.h"
#include "platform/db/Database.h"

#include <QDate>
#include <QString>
#include <optional>
#include <vector>

namespace payments::heating {

struct RandLemne {
    int cerereId = 0;
    QString titular;  // Nume, one blank, Prenume
    QString cnp;
    QString act;      // SerieBI, one blank, NrBI
    QString adresa;
};

struct PrimarieLemne {
    bool exista = false;  // DatePrimarie holds a row
    QString judet;
    QString localitate;
    QString primar;
};

struct SituatieLemne {
    int nrLuni = 0;
    QString textDispozitie;
    std::vector<RandLemne> randuri;
    db::Currency totalCuantum;  // 58 for every row
    db::Currency totalValoare;  // months x 58 for every row
    PrimarieLemne primarie;

    // The value of one row: months x 58.
    int valoareRand() const;
};

// The number of months typed in the window: its leading number, a half rounded to the even
// neighbour; nothing when that is outside 0 to 255.
std::optional<int> citesteNrLuni(const QString& text);
// The same, with "Numarul de luni trebuie sa fie intre 0 si 255!" shown when it is refused.
std::optional<int> verificaNrLuni(const QString& text);
inline const QString MesajNrLuni = QStringLiteral("Numarul de luni trebuie sa fie intre 0 si 255!");

// "125/ 5-3-2008": the number as typed, "/ ", then day-month-year without leading zeros.
QString textDispozitie(const QString& nrDispozitie, const QDate& data);

// Localitate, then ", sat " Strada, ", nr. " Nr, ", sc. " Sc, ", ap. " Ap, each only when it
// holds text.
QString adresaTitular(const QString& localitate, const QString& strada, const QString& nr,
                      const QString& sc, const QString& ap);

// The first row of DatePrimarie.
PrimarieLemne citestePrimaria(db::Database& baza);

// The applications of the list in the order of the two ordering lists (their shown texts).
// Throws db::DbException.
std::vector<RandLemne> selectCereriGrid(db::Database& baza, const QString& ordonare1, const QString& ordonare2);

// The whole list. Throws db::DbException.
SituatieLemne construiesteSituatie(db::Database& baza, int nrLuni, const QString& nrDispozitie,
                                   const QDate& dataDispozitie, const QString& ordonare1,
                                   const QString& ordonare2);

}  // namespace payments::heating
