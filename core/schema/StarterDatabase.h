// A new installation's database: the base schema, brought up to date by the same upgrade that
// every start runs, with the rows that a database must carry before the program can work.
#pragma once

#include "platform/db/Database.h"

#include <QString>

namespace core::schema {

inline constexpr int PrimulAnStatePlata = 2008;
inline constexpr int UltimulAnStatePlata = 2050;

// Every DateGen code set (rows already present are left as they are), the first county and
// locality, the six income levels and one StatePlata row per month of the supported years.
void AdaugaRanduriDeStart(db::Database& BazaDate);

// Writes `folder`/Tarvolin.mdb, copying the seed files from `folderSeed` first (a seed file that
// the folder already holds is kept). Never overwrites an existing database: returns false with a
// message in `eroare` then, or on any failure (nothing half built is left under the final name).
bool CreeazaBazaDeStart(const QString& folder, const QString& folderSeed, QString* eroare);

}  // namespace core::schema
