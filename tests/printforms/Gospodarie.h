// What pages 5 to 8 read besides the application: the dwelling kinds of DateGen, the goods of
// Bife as the starter data has them, and the application's dwelling rows and incomes.
#pragma once

#include "platform/db/Currency.h"
#include "platform/db/Database.h"

#include <QVariant>

namespace pftest {

// The first `n` dwelling kinds of the starter code list (in place of any there are).
void adaugaTipuriLocuinta(db::Database& d, int n = 8);

// The 29 goods of the starter file bife.txt, NrBifa 1 to 29.
void adaugaBunuri(db::Database& d);

// A dwelling row and an income row of the fixture's application.
void adaugaLocuinta(db::Database& d, int cod, const QVariant& camere, const QVariant& suprafata);
void adaugaVenit(db::Database& d, int cod, const QVariant& valoare);

// The amount the full fixture declares for income code `cod`: 1000 + cod.
inline db::Currency sumaDeTest(int cod) { return db::Currency::fromUnits(1000 + cod); }

// Everything pages 5 to 8 print: dwelling kinds and goods, the household codes, the dwelling's
// regime, heating and type, three dwelling rows, goods ticked at positions 1, 5, 13 and 29, and an
// amount for every income code 1 to 80.
void completeazaGospodaria(db::Database& d);

}  // namespace pftest
