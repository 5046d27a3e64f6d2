// Money as an exact count of ten-thousandths, as the database's Currency type. All amount
// arithmetic uses it; conversions that round say how.
#pragma once

#include <QString>
#include <QVariant>
#include <compare>
#include <cstdint>
#include <optional>

namespace db {

class Currency {
public:
    static constexpr int64_t Scale = 10000;

    constexpr Currency() = default;
    static constexpr Currency fromRaw(int64_t tenThousandths) { Currency c; c.raw_ = tenThousandths; return c; }
    static constexpr Currency fromUnits(int64_t units) { return fromRaw(units * Scale); }
    // Parses "1234.5", "1234,56", "-3"; more than four decimals are rounded half away from zero.
    // Returns false for text that is not a number.
    static bool parse(const QString& text, Currency* out);
    // From a QVariant, half away from zero at the fourth decimal:
    //   db::Currency          itself
    //   qlonglong (64-bit)    the stored form, ten-thousandths: what toVariant() gives and what
    //                         SQL arithmetic or SUM() over a currency column returns
    //   int (32-bit or less)  whole units: 250 is 250.0000
    //   double, text          units ("12,5" and "12.5" alike); Null or other text gives 0
    // A record set's setValue on a currency field reads its value by the same rule.
    static Currency fromVariant(const QVariant& v);
    static Currency fromDouble(double v);
    // units / 10^scale (a number read from a file), exact up to four decimals and rounded half
    // away from zero beyond; nothing when it does not fit the type.
    static std::optional<Currency> fromDecimal(int64_t units, int scale);

    // Lets a QVariant holding an amount answer toDouble() and toString() (plain text), and
    // toInt()/toLongLong() rounded half to even, as the engine converts an amount to a whole
    // number. Idempotent; opening a database calls it.
    static void registerConversions();

    constexpr int64_t raw() const { return raw_; }
    double toDouble() const { return double(raw_) / Scale; }
    // Stored form: the count of ten-thousandths as an integer.
    QVariant toVariant() const { return QVariant::fromValue<qlonglong>(raw_); }

    // Rounding to a whole number.
    int64_t roundHalfUp() const;     // .5 away from zero
    int64_t roundHalfEven() const;   // .5 to the even neighbour
    int64_t truncate() const;        // toward zero
    // Rounded to two decimals, half away from zero.
    Currency roundCents() const;

    // "1234.56" (always a point, two decimals, half away from zero).
    QString toString2() const;
    // Plain text with as many decimals as needed, at most four ("12.5", "3").
    QString toPlainString() const;

    constexpr Currency operator+(Currency o) const { return fromRaw(raw_ + o.raw_); }
    constexpr Currency operator-(Currency o) const { return fromRaw(raw_ - o.raw_); }
    constexpr Currency operator-() const { return fromRaw(-raw_); }
    Currency& operator+=(Currency o) { raw_ += o.raw_; return *this; }
    Currency& operator-=(Currency o) { raw_ -= o.raw_; return *this; }
    // The sum, or nothing when it would pass the bounds of the type: totals of figures read
    // from outside files are never wrapped.
    std::optional<Currency> checkedPlus(Currency o) const;
    // The difference, the product by a whole number and a count of whole units, each nothing
    // when it would pass the bounds of the type, as checkedPlus.
    std::optional<Currency> checkedMinus(Currency o) const;
    std::optional<Currency> checkedTimes(int64_t n) const;
    static std::optional<Currency> checkedFromUnits(int64_t units);
    constexpr Currency operator*(int64_t n) const { return fromRaw(raw_ * n); }
    // Exact product and quotient rounded half away from zero at the fourth decimal, as the
    // engine's Currency arithmetic does.
    Currency mulDiv(int64_t num, int64_t den) const;
    Currency dividedBy(int64_t n) const { return mulDiv(1, n); }
    Currency times(Currency o) const;  // product of two amounts, rounded at the fourth decimal

    constexpr auto operator<=>(const Currency&) const = default;
    constexpr bool operator==(const Currency&) const = default;

private:
    int64_t raw_ = 0;
};

}  // namespace db

Q_DECLARE_METATYPE(db::Currency)
