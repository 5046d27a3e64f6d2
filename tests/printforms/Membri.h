// Members added to the fixture's application: a partner with every field that page 2 prints, and
// children for pages 3 and 4.
#pragma once

#include "platform/db/Database.h"

#include <QString>
#include <QVariant>

namespace pftest {

inline constexpr int PartenerId = 4;

// A person and their row in the fixture's application; the other columns stay Null.
void adaugaMembru(db::Database& d, int membruId, int rudenie, const QString& nume, const QString& prenume);

// The partner (relation 2) with every field filled: a citizen of a non-EU country living abroad,
// with higher studies, rights from abroad, retired and working abroad.
void adaugaPartener(db::Database& d);

// `n` children (relation 3) with MembruID 100 + k for child k = 1..n, inserted last first so that
// the table's order differs from theirs. Child k is named "COPIL" / "NR<k>", every field filled.
void adaugaCopii(db::Database& d, int n);
inline int copilId(int k) { return 100 + k; }

// Sets a column of a member's row of the fixture's application (CereriMembrii) or of the person.
void setMembruCerere(db::Database& d, int membruId, const QString& column, const QVariant& value);
void setPersoanaId(db::Database& d, int membruId, const QString& column, const QVariant& value);

}  // namespace pftest
