// The two ordering lists of the wood-heating window and the order they give to its listing. The
// texts of the lists reach the query only through a fixed map from entry to column.
#pragma once

#include <QString>
#include <QStringList>

namespace payments::heating {

inline const QString OrdineaIntroducerii = QStringLiteral("Ordinea introducerii datelor");

// The entries of both lists, "Ordinea introducerii datelor" first.
QStringList itemeOrdonare();

// The ORDER BY clause (with its leading blank) for the entries shown by the two lists; an empty
// text or "Ordinea introducerii datelor" in the first list leaves the second unread. The
// decision number is typed in the window and is the same on every row, so ordering by it keeps
// the rows as they are and the second list still decides. Rows that compare equal keep the
// order of entry.
QString clauzaOrdonare(const QString& lista1, const QString& lista2);

}  // namespace payments::heating
