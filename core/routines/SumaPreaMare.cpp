/*
 * Turns an amount operation that left the currency range into a SumaPreaMare exception whose text
 * names the largest amount.
 */
#include "core/routines/SumaPreaMare.h"

#include <limits>

namespace core {

QString mesajSumaPreaMare()
{
    // The largest raw int64 value, formatted by the currency itself, is the limit quoted.
    return QStringLiteral("Suma este prea mare: cea mai mare suma pe care programul o poate tine este %1 lei.")
        .arg(db::Currency::fromRaw(std::numeric_limits<int64_t>::max()).toPlainString());
}

SumaPreaMare::SumaPreaMare() : std::overflow_error(mesajSumaPreaMare().toStdString()) {}

db::Currency sumaInDomeniu(std::optional<db::Currency> suma)
{
    if (!suma)
        throw SumaPreaMare();
    return *suma;
}

void adunaLaTotal(db::Currency& total, db::Currency suma)
{
    // total is assigned only after sumaInDomeniu returns, so a throw leaves it unchanged.
    total = sumaInDomeniu(total.checkedPlus(suma));
}

}  // namespace core
