/*
 * Implements Currency on an int64 count of ten-thousandths, doing intermediate work in 128 bits so
 * products and rescaled values can be range-checked before they are narrowed; checked() throws
 * overflow_error when a result leaves int64. Text and doubles both come in through parseDecimal,
 * and text goes out through formatRaw. divHalfAway gives the half-away-from-zero rounding used by
 * parsing, mulDiv, times and roundCents, while roundHalfEven serves the whole-number conversions
 * registered for QVariant.
 */
#include "Currency.h"

#include <charconv>
#include <cmath>
#include <limits>
#include <stdexcept>

namespace db {

namespace {

using i128 = __int128;

constexpr int64_t kMax = std::numeric_limits<int64_t>::max();
constexpr int64_t kMin = std::numeric_limits<int64_t>::min();

int64_t checked(i128 v)
{
    if (v > i128(kMax) || v < i128(kMin))
        throw std::overflow_error("Currency overflow");
    return int64_t(v);
}

// n / d with .5 going away from zero; d > 0.
i128 divHalfAway(i128 n, i128 d)
{
    i128 q = n / d;
    i128 r = n % d;
    if (r < 0)
        r = -r;
    // The remainder is taken as a magnitude, so ties go away from zero on both sides: n = -25, d =
    // 10 gives q = -2 and r = 5, and since 10 >= 10 the result is -3.
    if (2 * r >= d)
        q += (n < 0) ? -1 : 1;
    return q;
}

// Parses sign, digits and one decimal separator; the fraction beyond four digits rounds half
// away from zero.
bool parseDecimal(QStringView s, int64_t* raw)
{
    s = s.trimmed();
    if (s.isEmpty())
        return false;
    bool negative = false;
    if (s.front() == u'-' || s.front() == u'+') {
        negative = s.front() == u'-';
        s = s.mid(1);
    }
    i128 units = 0;
    i128 fraction = 0;  // first four decimals
    int fractionDigits = 0;
    bool roundUp = false;
    bool seenSeparator = false;
    bool seenDigit = false;
    for (QChar c : s) {
        if (c == u'.' || c == u',') {
            if (seenSeparator)
                return false;
            seenSeparator = true;
            continue;
        }
        if (c < u'0' || c > u'9')
            return false;
        const int digit = c.unicode() - u'0';
        seenDigit = true;
        if (!seenSeparator) {
            units = units * 10 + digit;
            // Checking after every digit stops long input before units grows without bound; units
            // at most kMax still fits 128 bits once multiplied by Scale.
            if (units > i128(kMax))
                return false;
        } else if (fractionDigits < 4) {
            fraction = fraction * 10 + digit;
            ++fractionDigits;
        } else if (fractionDigits == 4) {
            // Only the fifth decimal decides the rounding and later digits are ignored: "0.12345"
            // gives raw 1235, while "0.123449" gives 1234.
            roundUp = digit >= 5;
            ++fractionDigits;
        }
    }
    if (!seenDigit)
        return false;
    // Short fractions are padded to four digits: "1.5" gives fraction 5, then 5000, so raw is
    // 15000.
    while (fractionDigits < 4) {
        fraction *= 10;
        ++fractionDigits;
    }
    // The rounding step is added to the magnitude before the sign is applied, so "-1.00005"
    // becomes 10001 and then -10001.
    i128 value = units * Currency::Scale + fraction + (roundUp ? 1 : 0);
    if (negative)
        value = -value;
    // The range check comes after the sign is applied, so the most negative raw value can be
    // parsed.
    if (value > i128(kMax) || value < i128(kMin))
        return false;
    *raw = int64_t(value);
    return true;
}

QString formatRaw(int64_t raw, int decimals)
{
    // decimals is 2 or 4; the value is already a multiple of 10^(4 - decimals). Written digit by
    // digit into a buffer: lists and exports write an amount in every row.
    const bool negative = raw < 0;
    // Subtracting in unsigned arithmetic gives the magnitude even for the most negative raw value,
    // whose negation does not fit int64.
    const unsigned long long magnitude = negative ? 0ULL - static_cast<unsigned long long>(raw)
                                                  : static_cast<unsigned long long>(raw);
    unsigned long long units = magnitude / Currency::Scale;
    const unsigned long long fraction = magnitude % Currency::Scale;
    char buffer[32];
    char* const end = buffer + sizeof buffer;
    char* p = end;
    // The decimals first, from the right: two always, or the four without their trailing zeros.
    const unsigned long long digits = decimals == 2 ? fraction / 100 : fraction;
    int count = decimals == 2 ? 2 : 4;
    unsigned long long rest = digits;
    // Trailing zeros are stripped: raw 125000 has fraction 5000, which leaves rest 5 and count 1
    // and gives "12.5"; a fraction of 0 leaves count 0 and no decimal point, as in "3".
    if (decimals != 2)
        for (; count > 0 && rest % 10 == 0; --count)
            rest /= 10;
    if (count > 0) {
        for (int i = 0; i < count; ++i, rest /= 10)
            *--p = char('0' + rest % 10);
        *--p = '.';
    }
    do {
        *--p = char('0' + units % 10);
        units /= 10;
    } while (units != 0);
    if (negative && magnitude != 0)
        *--p = '-';
    return QString::fromLatin1(p, end - p);
}

}  // namespace

void Currency::registerConversions()
{
    // A function-local static is initialised only once, even across threads, so the converters are
    // registered a single time.
    static const bool registered = [] {
        QMetaType::registerConverter<Currency, double>(&Currency::toDouble);
        QMetaType::registerConverter<Currency, QString>(&Currency::toPlainString);
        QMetaType::registerConverter<Currency, qlonglong>([](const Currency& c) { return qlonglong(c.roundHalfEven()); });
        QMetaType::registerConverter<Currency, int>([](const Currency& c) { return int(c.roundHalfEven()); });
        return true;
    }();
    (void)registered;
}

bool Currency::parse(const QString& text, Currency* out)
{
    int64_t raw = 0;
    if (!parseDecimal(text, &raw))
        return false;
    if (out)
        *out = fromRaw(raw);
    return true;
}

Currency Currency::fromDouble(double v)
{
    if (!std::isfinite(v))
        throw std::overflow_error("Currency overflow");
    // The shortest decimal text that reads back as v: 0.145 is taken as written, not as the
    // binary neighbour 0.14499999..., so the rounding at the fourth decimal is the expected one.
    char buffer[64];
    // Without a precision argument, to_chars writes the shortest fixed text that reads back as v;
    // a magnitude too long for the 64-character buffer reports an error here.
    const auto result = std::to_chars(buffer, buffer + sizeof buffer, v, std::chars_format::fixed);
    if (result.ec != std::errc())
        throw std::overflow_error("Currency overflow");
    int64_t raw = 0;
    // Values that fit the buffer but not the type are rejected by parseDecimal's range check.
    if (!parseDecimal(QString::fromLatin1(buffer, int(result.ptr - buffer)), &raw))
        throw std::overflow_error("Currency overflow");
    return fromRaw(raw);
}

std::optional<Currency> Currency::fromDecimal(int64_t units, int scale)
{
    // Below four decimals the value is scaled up; a factor of 10^19 or more overflows any value
    // but zero.
    if (scale < 4) {
        if (units == 0)
            return Currency();
        // For example, fromDecimal(125, 2) uses a factor of 100 and gives raw 12500, which is
        // 1.25.
        if (scale < 4 - 18)
            return std::nullopt;
        i128 factor = 1;
        for (int i = scale; i < 4; ++i)
            factor *= 10;
        const i128 v = i128(units) * factor;
        if (v > i128(kMax) || v < i128(kMin))
            return std::nullopt;
        return fromRaw(int64_t(v));
    }
    // Beyond four decimals the value is rounded; |units| < 10^19, so past 10^20 it rounds to 0
    // and the divisor never needs more than 128 bits.
    if (scale > 4 + 20)
        return Currency();
    i128 divisor = 1;
    for (int i = 4; i < scale; ++i)
        divisor *= 10;
    // Dividing by at least 10 cannot make the magnitude exceed |units|, so the result fits int64
    // without checked(): fromDecimal(123456, 5) gives 12346, which is 1.2346.
    return fromRaw(int64_t(divHalfAway(units, divisor)));
}

Currency Currency::fromVariant(const QVariant& v)
{
    if (!v.isValid() || v.isNull())
        return {};
    if (v.metaType() == QMetaType::fromType<Currency>())
        return v.value<Currency>();
    switch (v.metaType().id()) {
    case QMetaType::Long:
    case QMetaType::LongLong:
    case QMetaType::ULong:
    case QMetaType::ULongLong:
        // The stored form: SUM() over a currency column gives ten-thousandths too.
        return fromRaw(v.toLongLong());
    case QMetaType::Int:
    case QMetaType::UInt:
    case QMetaType::Short:
    case QMetaType::UShort:
    case QMetaType::Char:
    case QMetaType::SChar:
    case QMetaType::UChar:
        return fromUnits(v.toLongLong());
    case QMetaType::Bool:
        return fromUnits(v.toBool() ? 1 : 0);
    case QMetaType::Double:
    case QMetaType::Float:
        return fromDouble(v.toDouble());
    default: {
        Currency c;
        return parse(v.toString(), &c) ? c : Currency();
    }
    }
}

int64_t Currency::roundHalfUp() const
{
    return int64_t(divHalfAway(raw_, Scale));
}

int64_t Currency::roundHalfEven() const
{
    int64_t q = raw_ / Scale;
    int64_t r = raw_ % Scale;
    const int64_t twice = 2 * (r < 0 ? -r : r);
    // Ties go to the even neighbour: raw 25000 (2.5) gives 2, 35000 gives 4, and -25000 gives -2.
    if (twice > Scale || (twice == Scale && (q % 2) != 0))
        q += raw_ < 0 ? -1 : 1;
    return q;
}

int64_t Currency::truncate() const
{
    // Integer division truncates toward zero, so -1.9 gives -1.
    return raw_ / Scale;
}

Currency Currency::roundCents() const
{
    // raw 12345 becomes 123 hundreds and so 1.23, while 12350 becomes 1.24; the multiplication by
    // 100 is checked because rounding up near the bound can pass it.
    return fromRaw(checked(divHalfAway(raw_, 100) * 100));
}

QString Currency::toString2() const
{
    return formatRaw(roundCents().raw(), 2);
}

QString Currency::toPlainString() const
{
    return formatRaw(raw_, 4);
}

std::optional<Currency> Currency::checkedPlus(Currency o) const
{
    int64_t sum = 0;
    if (__builtin_add_overflow(raw_, o.raw_, &sum))
        return std::nullopt;
    return fromRaw(sum);
}

std::optional<Currency> Currency::checkedMinus(Currency o) const
{
    int64_t difference = 0;
    if (__builtin_sub_overflow(raw_, o.raw_, &difference))
        return std::nullopt;
    return fromRaw(difference);
}

std::optional<Currency> Currency::checkedTimes(int64_t n) const
{
    int64_t product = 0;
    if (__builtin_mul_overflow(raw_, n, &product))
        return std::nullopt;
    return fromRaw(product);
}

std::optional<Currency> Currency::checkedFromUnits(int64_t units)
{
    // The units are first stored as raw and then multiplied by Scale, so an overflow of units
    // times 10000 is detected.
    return fromRaw(units).checkedTimes(Scale);
}

Currency Currency::mulDiv(int64_t num, int64_t den) const
{
    if (den == 0)
        throw std::domain_error("Currency division by zero");
    // Both factors are below 2^63, so the 128-bit product cannot overflow; moving the sign of den
    // onto n keeps the divisor positive for divHalfAway. For example, 10 times 1 over 3 is 100000
    // / 3, which gives 33333, or 3.3333.
    i128 n = i128(raw_) * num;
    i128 d = den;
    if (d < 0) {
        n = -n;
        d = -d;
    }
    return fromRaw(checked(divHalfAway(n, d)));
}

Currency Currency::times(Currency o) const
{
    // The raw product carries eight decimals, and dividing by Scale brings it back to four: 1.5
    // times 2.25 is 15000 × 22500 / 10000 = 33750, or 3.375.
    return fromRaw(checked(divHalfAway(i128(raw_) * o.raw_, Scale)));
}

}  // namespace db
