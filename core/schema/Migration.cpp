#include "core/schema/Migration.h"

#include "core/routines/SumaPreaMare.h"
#include "platform/db/Currency.h"
#include "platform/db/RecordSet.h"

namespace core::schema {

namespace {

db::Currency suma(const db::RecordSet& rs, const QString& camp) {
    return rs.isNull(camp) ? db::Currency() : db::Currency::fromVariant(rs.value(camp));
}

}  // namespace

int RecalculVenitTotal(db::Database& BazaDate) {
    db::RecordSet cereri(BazaDate, QStringLiteral("Cereri"));
    int numar = 0;
    for (; !cereri.EOF(); cereri.MoveNext()) {
        // Added as every other total is: one past the range of an amount stops the upgrade
        // rather than store a wrapped figure.
        db::Currency total;
        for (const QString& camp : {QStringLiteral("VenitPermanent"), QStringLiteral("VenitVanzari"),
                                   QStringLiteral("VenitAlte")})
            adunaLaTotal(total, suma(cereri, camp));
        cereri.Edit();
        cereri.setValue(QStringLiteral("VenitTotal"), QVariant::fromValue(total));
        cereri.Update();
        ++numar;
    }
    return numar;
}

}  // namespace core::schema
