// Loading the DateGen code sets: every window and list reads a set through these routines, by the
// category names of CodeSets.h (Tip::StareCerere, Tip::ModalitatePlata, ...), never by a number.
#pragma once

#include "platform/db/Database.h"

#include <QList>
#include <QString>
#include <QVariant>
#include <utility>

namespace core::codes {

struct CodDateGen {
    int cod = 0;    // DataID
    QString text;   // Continut; empty when Null
};

// The rows of one set in their display order (Ordine).
QList<CodDateGen> ListaDateGen(db::Database& baza, int tip);

// The text of one code of a set; empty when the code has no row.
QString TextDateGen(db::Database& baza, int tip, int cod);

// The rows of a set as a code combo takes them (code, text); `litereMici` shows the texts in
// lower case, as the member, income and dwelling dialogs show them.
QList<std::pair<QVariant, QString>> RanduriCombo(db::Database& baza, int tip, bool litereMici = false);

}  // namespace core::codes
