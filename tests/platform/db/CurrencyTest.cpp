/*
 * Checks the fixed-point amount type, whose raw value counts ten-thousandths of a unit (1234.5 is
 * raw 12345000). It covers parsing text, rounding to whole numbers and to cents, the text forms,
 * and conversion from doubles, variants and scaled decimals. It also covers exact multiply-divide
 * and the checked sum, difference and product, which give an empty optional instead of passing the
 * 64-bit range. Most tests are tables of cases run in a loop under SCOPED_TRACE, so a failing row
 * names itself. The last test registers the variant conversions before reading a wrapped amount as
 * a plain number.
 */
#include "platform/db/Currency.h"

#include <QVariant>
#include <limits>
#include <optional>
#include <stdexcept>

#include <gtest/gtest.h>

using db::Currency;

namespace db {
// Declared in namespace db so googletest finds it by argument lookup and a failed expectation
// prints the amount as plain text instead of its bytes.
void PrintTo(const Currency& c, std::ostream* os)
{
    *os << c.toPlainString().toStdString();
}
}  // namespace db

TEST(DbCurrency, ParseAcceptsPointOrCommaAndRoundsTheFifthDecimalHalfAway)
{
    // raw is the expected stored value and is checked only when ok is true. Point and comma are
    // both decimal marks, the fifth decimal rounds half away from zero (0.00005 to 1, -0.00005 to
    // -1), the raw maximum is the largest text accepted, and grouping separators or exponents are
    // refused.
    struct Case {
        const char* text;
        bool ok;
        int64_t raw;
    } cases[] = {
        {"1234.5", true, 12345000},
        {"1234,56", true, 12345600},
        {"-3", true, -30000},
        {"+7", true, 70000},
        {" 12.34 ", true, 123400},
        {".5", true, 5000},
        {"5.", true, 50000},
        {"0.00005", true, 1},
        {"0.00004999", true, 0},
        {"-0.00005", true, -1},
        {"1.23456", true, 12346},
        {"922337203685477.5807", true, std::numeric_limits<int64_t>::max()},
        {"922337203685477.5808", false, 0},
        {"", false, 0},
        {"-", false, 0},
        {".", false, 0},
        {"1.2.3", false, 0},
        {"1,234.5", false, 0},
        {"12a", false, 0},
        {"1e3", false, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        // Seeded with -99 so an accepted parse is seen to overwrite it; for a refused text only
        // the return value is checked, not what v holds afterwards.
        Currency v = Currency::fromRaw(-99);
        EXPECT_EQ(Currency::parse(QString::fromLatin1(c.text), &v), c.ok);
        if (c.ok) {
            EXPECT_EQ(v.raw(), c.raw);
        }
    }
}

TEST(DbCurrency, RoundingToWholeNumbers)
{
    // Each raw amount is rounded three ways: half away from zero, half to even (12.5 to 12 but
    // 13.5 to 14), and toward zero. Negative amounts mirror the positive ones.
    struct Case {
        int64_t raw;
        int64_t halfUp, halfEven, truncated;
    } cases[] = {
        {125000, 13, 12, 12},     // 12.5
        {135000, 14, 14, 13},     // 13.5
        {124999, 12, 12, 12},     // 12.4999
        {125001, 13, 13, 12},     // 12.5001
        {-125000, -13, -12, -12}, // -12.5
        {-135000, -14, -14, -13},
        {-124999, -12, -12, -12},
        {5000, 1, 0, 0},          // 0.5
        {15000, 2, 2, 1},         // 1.5
        {0, 0, 0, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.raw);
        const Currency v = Currency::fromRaw(c.raw);
        EXPECT_EQ(v.roundHalfUp(), c.halfUp);
        EXPECT_EQ(v.roundHalfEven(), c.halfEven);
        EXPECT_EQ(v.truncate(), c.truncated);
    }
}

TEST(DbCurrency, TextForms)
{
    // twoDecimals rounds half away at the cent, so raw 1250 (0.125) shows as 0.13, and raw -49
    // shows 0.00 with no sign. plain drops trailing zeros and keeps up to four decimals.
    struct Case {
        int64_t raw;
        const char* twoDecimals;
        const char* plain;
    } cases[] = {
        {12345000, "1234.50", "1234.5"},
        {30000, "3.00", "3"},
        {1234, "0.12", "0.1234"},
        {1250, "0.13", "0.125"},    // half away from zero at the cent
        {-1250, "-0.13", "-0.125"},
        {-49, "0.00", "-0.0049"},   // no "-0.00"
        {0, "0.00", "0"},
        {999950, "100.00", "99.995"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.raw);
        const Currency v = Currency::fromRaw(c.raw);
        EXPECT_EQ(v.toString2(), QString::fromLatin1(c.twoDecimals));
        EXPECT_EQ(v.toPlainString(), QString::fromLatin1(c.plain));
    }
    // roundCents returns an amount rather than text: -0.125 becomes -0.13, that is raw -1300.
    EXPECT_EQ(Currency::fromRaw(-1250).roundCents().raw(), -1300);
}

TEST(DbCurrency, FromDoubleTakesTheDecimalAsWritten)
{
    // fromDouble goes by the decimal the double is written as, not its exact binary value: 1.00005
    // sits just below the half in binary yet gives raw 10001, and 0.1 + 0.2 gives exactly 3000.
    struct Case {
        double v;
        int64_t raw;
    } cases[] = {
        {0.145, 1450},
        {1.00005, 10001},     // the binary value is just below, the written one is the half
        {-1.00005, -10001},
        {0.1 + 0.2, 3000},
        {1234.5678, 12345678},
        {2.675, 26750},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.v);
        EXPECT_EQ(Currency::fromDouble(c.v).raw(), c.raw);
    }
    // A double past the 64-bit range, and NaN, throw overflow_error instead of giving some amount.
    EXPECT_THROW(Currency::fromDouble(1e300), std::overflow_error);
    EXPECT_THROW(Currency::fromDouble(std::numeric_limits<double>::quiet_NaN()), std::overflow_error);
}

TEST(DbCurrency, FromVariant)
{
    EXPECT_EQ(Currency::fromVariant(QVariant::fromValue(Currency::fromRaw(123))).raw(), 123);
    // An empty variant reads as zero.
    EXPECT_EQ(Currency::fromVariant(QVariant()).raw(), 0);
    // A 64-bit integer is the stored form (ten-thousandths), as SUM() over a currency column
    // gives; a plain int is whole units.
    EXPECT_EQ(Currency::fromVariant(QVariant(qlonglong(2500000))).raw(), 2500000);
    EXPECT_EQ(Currency::fromVariant(QVariant(250)).raw(), 2500000);
    // A double and a text with a comma both give 12.5. A text that does not parse reads as zero
    // rather than throwing.
    EXPECT_EQ(Currency::fromVariant(QVariant(12.5)).raw(), 125000);
    EXPECT_EQ(Currency::fromVariant(QVariant(QStringLiteral("12,5"))).raw(), 125000);
    EXPECT_EQ(Currency::fromVariant(QVariant(QStringLiteral("abc"))).raw(), 0);
    // toVariant gives the stored form back.
    EXPECT_EQ(Currency::fromVariant(Currency::fromRaw(77).toVariant()).raw(), 77);
}

TEST(DbCurrency, ExactArithmetic)
{
    // Each case computes raw * num / den, rounded half away from zero. The sign of den counts: raw
    // 5 times 1 over -2 is -2.5, which gives -3.
    struct Case {
        int64_t raw, num, den, expected;
    } cases[] = {
        {1000000, 115, 100, 1150000},        // 100 * 1.15
        {10000, 1, 3, 3333},                 // 1/3
        {20000, 1, 3, 6667},                 // 2/3 rounds up
        {5, 1, 2, 3},                        // 0.00025 half away
        {-5, 1, 2, -3},
        {5, 1, -2, -3},
        // The product passes 2^63 before the division: the intermediate is 128-bit.
        {std::numeric_limits<int64_t>::max(), 3, 3, std::numeric_limits<int64_t>::max()},
        {4000000000000000000LL, 2, 4, 2000000000000000000LL},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.raw);
        EXPECT_EQ(Currency::fromRaw(c.raw).mulDiv(c.num, c.den).raw(), c.expected);
    }
    // A zero divisor throws domain_error; a result past int64, as kMax doubled, throws
    // overflow_error.
    EXPECT_THROW(Currency::fromRaw(1).mulDiv(1, 0), std::domain_error);
    EXPECT_THROW(Currency::fromRaw(std::numeric_limits<int64_t>::max()).mulDiv(2, 1), std::overflow_error);
    // dividedBy takes a whole divisor: 3.0000 over 4 is raw 7500.
    EXPECT_EQ(Currency::fromRaw(30000).dividedBy(4).raw(), 7500);
    // 1.5 * 2.25 = 3.375; 0.0001 * 0.5 = 0.00005 rounds to 0.0001.
    EXPECT_EQ(Currency::fromRaw(15000).times(Currency::fromRaw(22500)).raw(), 33750);
    EXPECT_EQ(Currency::fromRaw(1).times(Currency::fromRaw(5000)).raw(), 1);
    // Comparison and + and - work on the raw value, so adding and then taking away raw 5 leaves
    // exactly 2 units.
    EXPECT_LT(Currency::fromUnits(-1), Currency());
    EXPECT_EQ(Currency::fromUnits(2) + Currency::fromRaw(5) - Currency::fromRaw(5), Currency::fromUnits(2));
}

// Numbers read from files: any scale converts without a crash, and what does not fit is refused.
TEST(DbCurrency, FromDecimalIsExactOrRoundedAndRefusesWhatDoesNotFit)
{
    // An empty raw means fromDecimal refuses the number. units is a decimal with scale digits
    // after the point, so 123455 at scale 5 is 1.23455 and rounds half away to raw 12346. A
    // negative scale multiplies: 5 at scale -2 is 500 units, raw 5000000.
    constexpr int64_t kMax = std::numeric_limits<int64_t>::max();
    struct Case {
        const char* name;
        int64_t units;
        int scale;
        std::optional<int64_t> raw;
    } cases[] = {
        {"whole units", 170, 0, 1700000},
        {"four decimals as stored", 1234567, 4, 1234567},
        {"two decimals", -1250, 2, -125000},
        {"fifth decimal rounds half away", 123455, 5, 12346},
        {"negative rounds half away", -123455, 5, -12346},
        {"eighty decimals round to zero", 1, 80, 0},
        {"a huge scale rounds to zero", kMax, 1000000, 0},
        {"nineteen digits over fifteen decimals", kMax, 15, 92233720},
        {"the largest amount", kMax, 4, kMax},
        {"16 nines as whole units", 9999999999999999, 0, std::nullopt},
        {"the largest whole amount", 922337203685477, 0, 9223372036854770000},
        {"one unit more", 922337203685478, 0, std::nullopt},
        {"zero at any negative scale", 0, -1000, 0},
        {"negative scale", 5, -2, 5000000},
        {"negative scale past the type", 1, -15, std::nullopt},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const std::optional<Currency> v = Currency::fromDecimal(c.units, c.scale);
        // ASSERT rather than EXPECT, so a row whose result is unexpectedly empty stops before the
        // optional is read.
        ASSERT_EQ(v.has_value(), c.raw.has_value());
        if (v) {
            EXPECT_EQ(v->raw(), *c.raw);
        }
    }
}

TEST(DbCurrency, CheckedPlusRefusesATotalPastTheBounds)
{
    constexpr int64_t kMax = std::numeric_limits<int64_t>::max();
    constexpr int64_t kMin = std::numeric_limits<int64_t>::min();
    // checkedPlus gives the exact sum while it fits and nullopt one raw step past either bound;
    // kMax plus kMin fits and is -1.
    EXPECT_EQ(Currency::fromRaw(kMax - 1).checkedPlus(Currency::fromRaw(1)), Currency::fromRaw(kMax));
    EXPECT_EQ(Currency::fromRaw(kMax).checkedPlus(Currency::fromRaw(1)), std::nullopt);
    EXPECT_EQ(Currency::fromRaw(kMin).checkedPlus(Currency::fromRaw(-1)), std::nullopt);
    EXPECT_EQ(Currency::fromRaw(kMax).checkedPlus(Currency::fromRaw(kMin)), Currency::fromRaw(-1));
    // Rows of 900000000000000 (each near the largest amount): the second passes the bounds.
    std::optional<Currency> total = Currency();
    // The cap of 200 ends the loop even if checkedPlus never refused. The first row is raw 9e18,
    // just under the maximum of about 9.22e18, and the second would be 1.8e19, so it stops at 2.
    int rows = 0;
    while (total && rows < 200) {
        total = total->checkedPlus(Currency::fromUnits(900000000000000));
        ++rows;
    }
    EXPECT_FALSE(total.has_value());
    EXPECT_EQ(rows, 2);
}

TEST(DbCurrency, CheckedMinusTimesAndUnitsRefuseWhatPassesTheBounds)
{
    constexpr int64_t kMax = std::numeric_limits<int64_t>::max();
    constexpr int64_t kMin = std::numeric_limits<int64_t>::min();
    // 0 minus kMin would be kMax + 1, so it is refused; -1 minus kMin is exactly kMax.
    EXPECT_EQ(Currency::fromRaw(kMin + 1).checkedMinus(Currency::fromRaw(1)), Currency::fromRaw(kMin));
    EXPECT_EQ(Currency::fromRaw(kMin).checkedMinus(Currency::fromRaw(1)), std::nullopt);
    EXPECT_EQ(Currency::fromRaw(0).checkedMinus(Currency::fromRaw(kMin)), std::nullopt);
    EXPECT_EQ(Currency::fromRaw(-1).checkedMinus(Currency::fromRaw(kMin)), Currency::fromRaw(kMax));

    // checkedTimes multiplies by a whole count. 3e12 units times -250 is -7.5e14 units, which
    // fits. 4e12 times 250 is 1e15 units, raw 1e19, past the maximum of about 9.22e14 units.
    EXPECT_EQ(Currency::fromUnits(3000000000000).checkedTimes(-250), Currency::fromUnits(-750000000000000));
    EXPECT_EQ(Currency::fromUnits(4000000000000).checkedTimes(250), std::nullopt);
    // kMin has no positive counterpart in int64, so negating it is refused, while kMax negates to
    // -kMax.
    EXPECT_EQ(Currency::fromRaw(kMin).checkedTimes(-1), std::nullopt);
    EXPECT_EQ(Currency::fromRaw(kMax).checkedTimes(-1), Currency::fromRaw(-kMax));

    // The largest whole number of units is 922337203685477, raw kMax - 5807, because kMax ends in
    // the digits 5807. On the negative side kMin ends in 5808, so -922337203685477 is raw kMin +
    // 5808 and one unit more is refused.
    EXPECT_EQ(Currency::checkedFromUnits(922337203685477), Currency::fromRaw(kMax - 5807));
    EXPECT_EQ(Currency::checkedFromUnits(922337203685478), std::nullopt);
    EXPECT_EQ(Currency::checkedFromUnits(-922337203685477), Currency::fromRaw(kMin + 5808));
    EXPECT_EQ(Currency::checkedFromUnits(-922337203685478), std::nullopt);
}

TEST(DbCurrency, VariantConversionsForCallersThatReadPlainNumbers)
{
    Currency::registerConversions();
    const QVariant v = QVariant::fromValue(Currency::fromRaw(125000));  // 12.5
    EXPECT_DOUBLE_EQ(v.toDouble(), 12.5);
    EXPECT_EQ(v.toString(), QStringLiteral("12.5"));
    EXPECT_EQ(v.toInt(), 12);  // half to even
    // 13.5 rounds half to even to 14 when read as a long long too.
    EXPECT_EQ(QVariant::fromValue(Currency::fromRaw(135000)).toLongLong(), 14);
    // Wrapped amounts compare by raw value, so one raw step apart is unequal.
    EXPECT_EQ(v, QVariant::fromValue(Currency::fromRaw(125000)));
    EXPECT_NE(v, QVariant::fromValue(Currency::fromRaw(125001)));
}
