/*
 * Reads the town hall's name, county, locality, mayor and social worker from the first row of
 * DatePrimarie. With no row, the returned value keeps its default-constructed fields.
 */
#include "payments/DatePrimarie.h"

#include "platform/db/Query.h"

namespace payments {

DatePrimarie CitesteDatePrimarie(db::Database& database)
{
    DatePrimarie d;
    db::Query q(database, QStringLiteral("SELECT Denumire, Judet, Localitate, Primar, AsSocial FROM DatePrimarie"));
    q.exec();
    if (q.next()) {
        d.exista = true;
        d.Denumire = q.text(0);
        d.Judet = q.text(1);
        d.Localitate = q.text(2);
        d.Primar = q.text(3);
        d.AsSocial = q.text(4);
    }
    return d;
}

}  // namespace payments
