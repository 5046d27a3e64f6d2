/*
 * Reads the town hall's details from the DatePrimarie table into a DatePrimarie value, each column
 * taken by its position in the SELECT list.
 */
#include "core/townhall/DatePrimarie.h"

#include "platform/db/Query.h"

namespace core {

DatePrimarie CitesteDatePrimarie(db::Database& database)
{
    DatePrimarie d;
    db::Query q(database, QStringLiteral("SELECT Denumire, Judet, Localitate, Primar, AsSocial, Str, Nr, CodFiscal, CodPostal, OfPostal, "
                                          "CNPAsSocial, Secretar FROM DatePrimarie"));
    q.exec();
    // Only the first row is used. With no row, exista stays false and every text stays empty, so
    // callers test exista before printing.
    if (q.next()) {
        d.exista = true;
        d.Denumire = q.text(0);
        d.Judet = q.text(1);
        d.Localitate = q.text(2);
        d.Primar = q.text(3);
        d.AsSocial = q.text(4);
        d.Str = q.text(5);
        d.Nr = q.text(6);
        d.CodFiscal = q.text(7);
        d.CodPostal = q.text(8);
        d.OfPostal = q.text(9);
        d.CNPAsSocial = q.text(10);
        d.Secretar = q.text(11);
    }
    return d;
}

}  // namespace core
