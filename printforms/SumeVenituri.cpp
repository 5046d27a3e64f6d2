/*
 * Reads the Venituri rows of the context's application once and prints, for each row whose code
 * appears in `randuri`, its amount through PrintInCasute at x = left + XSuma and the y of that
 * code's row. TextSuma turns the currency's plain text into the locale's form by swapping its '.'
 * for the regional decimal point.
 */
#include "printforms/SumeVenituri.h"

#include "platform/db/RecordSet.h"
#include "printforms/FillValues.h"
#include "printforms/PrintInCasute.h"

#include <QLocale>

namespace printforms {

QString TextSuma(db::Currency suma)
{
    QString text = suma.toPlainString();
    // QLocale() is the default locale, so the separator follows whatever locale the program has
    // set as default.
    return text.replace(QLatin1Char('.'), QLocale().decimalPoint());
}

void FillSumeVenituri(DrawTarget& t, const FormContext& context, double left, double top,
                      std::span<const RandSuma> randuri)
{
    db::RecordSet venituri(context.BazaDate(),
                           QStringLiteral("SELECT CodVenit, Valoare FROM Venituri WHERE CerereID = ?"),
                           {context.CerereID()});
    for (; !venituri.EOF(); venituri.MoveNext()) {
        const std::optional<int> cod = Cod(venituri, QStringLiteral("CodVenit"));
        if (!cod || venituri.isNull(QStringLiteral("Valoare")))
            continue;
        for (const RandSuma& r : randuri) {
            // The break stops at the first match, so a code listed twice in `randuri` prints only
            // at its first y.
            if (r.cod == *cod) {
                const db::Currency suma = db::Currency::fromVariant(venituri.value(QStringLiteral("Valoare")));
                PrintInCasute(t, TextSuma(suma), left + XSuma, top + r.y, PasSuma, true);
                break;
            }
        }
    }
}

}  // namespace printforms
