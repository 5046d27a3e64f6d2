// The town hall's data that lists, reports and documents print in their headings and signature
// rows: the first row of DatePrimarie, or none. Every reader takes it from here.
#pragma once

#include "platform/db/Database.h"

#include <QString>

namespace core {

struct DatePrimarie {
    bool exista = false;  // false when the table has no row
    QString Denumire, Judet, Localitate, Primar, Secretar, AsSocial;
    QString Str, Nr, CodFiscal, CodPostal, OfPostal, CNPAsSocial;  // Null reads as empty
};

// Throws db::DbException when the table cannot be read.
DatePrimarie CitesteDatePrimarie(db::Database& database);

// "Dupa ce iesiti din aceasta fereastra Introduceti datele primariei!"
inline const QString MesajFaraDatePrimarie =
    QStringLiteral("Dupa ce iesiti din aceasta fereastra Introduceti datele primariei!");

}  // namespace core
