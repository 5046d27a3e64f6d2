#include "core/schema/Migration.h"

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
        const db::Currency total = suma(cereri, QStringLiteral("VenitPermanent")) +
                                   suma(cereri, QStringLiteral("VenitVanzari")) +
                                   suma(cereri, QStringLiteral("VenitAlte"));
        cereri.Edit();
        cereri.setValue(QStringLiteral("VenitTotal"), QVariant::fromValue(total));
        cereri.Update();
        ++numar;
    }
    return numar;
}

}  // namespace core::schema
