/*
 * Turns the decision-print choice into values handed to the main window: the rows for the month
 * and application-kind lists, the reading of a range box, and aplicaAlegere. aplicaAlegere checks
 * the chosen option and writes mode, bounds and ESTE_OK through IAnexa2Caller.
 */
#include "AlegereTiparire.h"

#include "core/codes/CodeSets.h"
#include "core/routines/Functii.h"
#include "core/routines/Val.h"
#include "core/settings/Setari.h"

#include <QRegularExpression>

namespace documents {

QList<std::pair<QVariant, QString>> randuriLuni()
{
    QList<std::pair<QVariant, QString>> randuri;
    for (int luna = 1; luna <= 12; ++luna)
        randuri.append({luna, core::NumeLuni()[luna - 1]});
    return randuri;
}

QList<std::pair<QVariant, QString>> randuriTipCerere()
{
    return {{core::codes::TipCerere::CuSot, QStringLiteral("cu sot/sotie/etc")},
            {core::codes::TipCerere::Monoparental, QStringLiteral("monoparental")}};
}

std::optional<int16_t> numarInterval(const QString& text)
{
    // Accepts digits with an optional point and decimals, or a point followed by digits; signs,
    // inner blanks and exponents are refused.
    static const QRegularExpression numar(QStringLiteral("^[0-9]+(\\.[0-9]*)?$|^\\.[0-9]+$"));
    const QString curat = text.trimmed();
    if (!numar.match(curat).hasMatch())
        return std::nullopt;
    // Many digits would overflow the reading; such a number is out of range anyway.
    const qsizetype cifreIntregi = curat.indexOf(u'.') < 0 ? curat.size() : curat.indexOf(u'.');
    // Whole digits are those before the point. "1234567" has seven and is refused here, while
    // "40000" passes this step and fails the range test below.
    if (cifreIntregi > 6)
        return std::nullopt;
    const int64_t valoare = core::ValIntreg(curat);
    // ValIntreg gives int64_t, so 32768 and above are refused here instead of wrapping in the
    // int16_t cast.
    if (valoare < 0 || valoare > INT16_MAX)
        return std::nullopt;
    return int16_t(valoare);
}

std::optional<EroareAlegere> aplicaAlegere(const AlegereAnexa2& alegere, IAnexa2Caller& f)
{
    const QString mesajInterval = QStringLiteral("Introduceti un numar intre 0 si 32767!");
    switch (alegere.optiune) {
    case OptiuneTiparire::LunaCererilor: {
        // A null code, as when the combo text names no month, becomes 0 and is refused like any
        // value outside 1..12.
        const int luna = alegere.luna.isNull() ? 0 : alegere.luna.toInt();
        if (luna < 1 || luna > 12)
            return EroareAlegere{CampAlegere::Luna, QStringLiteral("Selectati luna din lista!")};
        // In memory only: the settings file and the status bar keep the month they show.
        core::setari().LunaSetata = uint8_t(luna);
        break;
    }
    case OptiuneTiparire::NrCerere:
    case OptiuneTiparire::NrDispozitie: {
        const std::optional<int16_t> min = numarInterval(alegere.min);
        if (!min)
            return EroareAlegere{CampAlegere::Min, mesajInterval};
        const std::optional<int16_t> max = numarInterval(alegere.max);
        if (!max)
            return EroareAlegere{CampAlegere::Max, mesajInterval};
        f.setNrActMin(*min);
        f.setNrActMax(*max);
        break;
    }
    case OptiuneTiparire::ListaAfisata:
        break;
    }
    // The mode is the enum value plus one: LunaCererilor gives mode 1 and ListaAfisata mode 4,
    // which hands back nothing else.
    f.setModTiparAnexa2(int32_t(alegere.optiune) + 1);
    f.setESTE_OK(true);
    return std::nullopt;
}

}  // namespace documents
