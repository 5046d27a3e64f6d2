// Loading the DateGen code sets: every window and list reads a set through these routines, by the
// category names of CodeSets.h (Tip::StareCerere, Tip::ModalitatePlata, ...), never by a number.
#pragma once

#include "platform/db/Database.h"

#include <QHash>
#include <QList>
#include <QString>
#include <QVariant>
#include <optional>
#include <utility>

namespace core::codes {

struct CodDateGen {
    int cod = 0;    // DataID
    QString text;   // Continut; empty when Null
};

// The rows of one set in their display order (Ordine, then code).
QList<CodDateGen> ListaDateGen(db::Database& baza, int tip);

// The text of one code of a set; empty when the code has no row.
QString TextDateGen(db::Database& baza, int tip, int cod);

// The text of one code of a set, or nothing when the code has no row: for a caller that tells a
// missing code from one whose text is empty.
std::optional<QString> TextDateGenGasit(db::Database& baza, int tip, int cod);

// The texts of a whole set by code, for a list that looks up many codes: a code's first row in
// display order; rows without a code are left out, as a lookup of one code never finds them.
// `litereMici` gives the texts in lower case.
QHash<int, QString> TexteDateGen(db::Database& baza, int tip, bool litereMici = false);

// The rows of a set as a code combo takes them (code, text); `litereMici` shows the texts in
// lower case, as the member, income and dwelling dialogs show them.
QList<std::pair<QVariant, QString>> RanduriCombo(db::Database& baza, int tip, bool litereMici = false);

}  // namespace core::codes
