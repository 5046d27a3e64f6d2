#include "application/BoxValue.h"

#include <limits>

namespace application {
namespace {

bool esteBlanc(QChar c) { return c == u' ' || c == u'\t' || c == u'\n' || c == u'\r'; }

// The leading number as an exact fraction: mantissa / 10^decimale.
struct NumarCitit {
    __int128 mantisa = 0;
    int zecimale = 0;
};

NumarCitit citeste(const QString& text)
{
    NumarCitit n;
    bool negativ = false, semn = false, punct = false;
    for (QChar c : text) {
        if (esteBlanc(c))
            continue;
        if (!semn && n.mantisa == 0 && n.zecimale == 0 && !punct && (c == u'-' || c == u'+')) {
            semn = true;
            negativ = c == u'-';
            continue;
        }
        semn = true;
        if (c == u'.' && !punct) {
            punct = true;
            continue;
        }
        if (c < u'0' || c > u'9')
            break;
        if (n.zecimale >= 18 || n.mantisa > (__int128(1) << 100))
            continue;  // beyond any precision a box can matter for
        n.mantisa = n.mantisa * 10 + (c.unicode() - u'0');
        if (punct)
            ++n.zecimale;
    }
    if (negativ)
        n.mantisa = -n.mantisa;
    return n;
}

bool incape(__int128 zeciMiimi)
{
    return zeciMiimi >= std::numeric_limits<int64_t>::min() && zeciMiimi <= std::numeric_limits<int64_t>::max();
}

__int128 putere10(int n)
{
    __int128 p = 1;
    while (n-- > 0)
        p *= 10;
    return p;
}

}  // namespace

__int128 rotunjesteLaPar(__int128 p, __int128 q)
{
    __int128 t = p / q;            // toward zero
    __int128 rest = p - t * q;
    const bool negativ = rest < 0;
    if (negativ)
        rest = -rest;
    const __int128 dublu = 2 * rest;
    if (dublu > q || (dublu == q && (t % 2 != 0)))
        t += negativ ? -1 : 1;
    return t;
}

__int128 rotunjireInSus(__int128 p, __int128 q)
{
    __int128 t = p / q;
    const __int128 rest = p - t * q;
    if (rest >= 0 && 2 * rest >= q && rest != 0)
        t += 1;
    return t;
}

db::Currency sumaVerificata(__int128 zeciMiimi)
{
    if (!incape(zeciMiimi))
        throw SumaPreaMare();
    return db::Currency::fromRaw(static_cast<int64_t>(zeciMiimi));
}

db::Currency leiVerificati(__int128 lei)
{
    // Past 2^100 lei the product would pass 128 bits; such a figure is past the range anyway.
    if (lei > (__int128(1) << 100) || lei < -(__int128(1) << 100))
        throw SumaPreaMare();
    return sumaVerificata(lei * db::Currency::Scale);
}

std::optional<db::Currency> citesteSuma(const QString& text)
{
    // The mantissa stays below 2^104 and is scaled by 10^4 at most, so the value is exact in 128
    // bits and is compared with the range before it becomes an amount. Digits the mantissa no
    // longer takes are dropped only once the number is far past the range, or beyond the fourth
    // decimal of one that is not.
    const NumarCitit n = citeste(text);
    const __int128 zeciMiimi = n.zecimale <= 4 ? n.mantisa * putere10(4 - n.zecimale)
                                               : rotunjesteLaPar(n.mantisa, putere10(n.zecimale - 4));
    if (!incape(zeciMiimi))
        return std::nullopt;
    return db::Currency::fromRaw(static_cast<int64_t>(zeciMiimi));
}

db::Currency valoareSuma(const QString& text)
{
    const std::optional<db::Currency> suma = citesteSuma(text);
    if (!suma)
        throw SumaPreaMare();
    return *suma;
}

int64_t valoareIntreaga(const QString& text)
{
    const NumarCitit n = citeste(text);
    // The whole-number boxes (numbers of files and applications, counts, codes) take far fewer
    // digits than 64 bits hold.
    return static_cast<int64_t>(rotunjesteLaPar(n.mantisa, putere10(n.zecimale)));
}

QString textSuma(db::Currency suma)
{
    return suma.toPlainString();
}

}  // namespace application

namespace application {

QString textValoare(const QVariant& v)
{
    if (!v.isValid() || v.isNull())
        return {};
    if (v.metaType() == QMetaType::fromType<db::Currency>())
        return v.value<db::Currency>().toPlainString();
    if (v.metaType().id() == QMetaType::Double || v.metaType().id() == QMetaType::Float)
        return QString::number(v.toDouble(), 'g', 15);
    return v.toString();
}

QDate dataValoare(const QVariant& v)
{
    if (!v.isValid() || v.isNull())
        return {};
    if (v.metaType().id() == QMetaType::QDate)
        return v.toDate();
    if (v.metaType().id() == QMetaType::QDateTime)
        return v.toDateTime().date();
    return QDate::fromString(v.toString().left(10), Qt::ISODate);
}

}  // namespace application
