/*
 * Turns a Value into the exact bytes its field stores, and reads numeric and date bytes back.
 * fieldBytes checks the value against the field's type letter and hands numbers to numberBytes,
 * which gets its digits from decimalText. Decimal equality uses the same decimalText, so comparing
 * and writing agree on what a number is. Every refusal is a DbfError built by doesNotFit around
 * describe's text of the value.
 */
#include "platform/dbf/FieldText.h"

#include "platform/dbf/DbfError.h"

#include <cstdlib>

namespace dbf {
namespace {

// The message names the value as describe renders it, then the field's name, type letter, width
// and decimals.
DbfError doesNotFit(const Field& field, const QString& what)
{
    return DbfError(QStringLiteral("Valoarea %1 nu incape in campul %2 (%3 %4,%5)")
                        .arg(what, field.name, QString(QChar::fromLatin1(field.type)))
                        .arg(field.width)
                        .arg(field.decimals));
}

// Renders any value for an error message; a Decimal shows as units and scale, so {1250, 2} gives
// "1250e-2".
QString describe(const Value& value)
{
    if (const auto* t = std::get_if<QString>(&value))
        return QStringLiteral("\"%1\"").arg(*t);
    if (const auto* d = std::get_if<Decimal>(&value))
        return QStringLiteral("%1e-%2").arg(d->units).arg(d->scale);
    if (const auto* d = std::get_if<QDate>(&value))
        return d->toString(Qt::ISODate);
    if (const auto* b = std::get_if<bool>(&value))
        return *b ? QStringLiteral("T") : QStringLiteral("F");
    return QStringLiteral("Null");
}

// The digits of |units| / 10^scale with exactly `decimals` decimals, or nothing when digits
// other than zeros would be cut.
std::optional<QByteArray> decimalText(Decimal d, int decimals)
{
    const bool negative = d.units < 0;
    // The magnitude as digits; the unsigned cast keeps INT64_MIN exact.
    const uint64_t magnitude = negative ? uint64_t(0) - uint64_t(d.units) : uint64_t(d.units);
    QByteArray digits = QByteArray::number(magnitude);
    int scale = d.scale;
    while (scale > decimals) {  // drop trailing zeros only
        if (!digits.endsWith('0'))
            return std::nullopt;
        digits.chop(1);
        --scale;
    }
    digits.append(QByteArray(decimals - scale, '0'));
    // Ensures one digit before the point: {5, 2} at 2 decimals is "5", padded to "005", then
    // "0.05".
    if (digits.size() <= decimals)
        digits.prepend(QByteArray(decimals - digits.size() + 1, '0'));
    if (decimals > 0)
        digits.insert(digits.size() - decimals, '.');
    if (negative && magnitude != 0)
        digits.prepend('-');
    return digits;
}

QByteArray numberBytes(const Field& field, const Value& value)
{
    const auto* d = std::get_if<Decimal>(&value);
    if (!d)
        throw doesNotFit(field, describe(value));
    // A negative scale is refused before any digits are built.
    if (d->scale < 0)
        throw doesNotFit(field, describe(value));
    const std::optional<QByteArray> text = decimalText(*d, field.decimals);
    // Refused when decimals would be lost, e.g. {5, 3} at 2 decimals, or when the text is wider
    // than the field.
    if (!text || text->size() > field.width)
        throw doesNotFit(field, describe(value));
    // Right-aligned: "-12.50" in a field of width 8 gets two leading spaces.
    return QByteArray(field.width - text->size(), ' ') + *text;
}

}  // namespace

bool Decimal::operator==(const Decimal& o) const
{
    // Compared on the text of the larger scale, which needs no wider integer.
    const int scale = std::max(this->scale, o.scale);
    // For {150, 1} and {15, 0} the scale is 1, and both sides become "15.0".
    return decimalText(*this, scale) == decimalText(o, scale);
}

QByteArray fieldBytes(const Field& field, const Value& value, const CodePage& codePage)
{
    // An empty result replaces no bytes, so the space-filled record image keeps its blank.
    if (std::holds_alternative<std::monostate>(value))
        return {};
    switch (field.type) {
    case 'C': {
        const auto* t = std::get_if<QString>(&value);
        if (!t)
            throw doesNotFit(field, describe(value));
        const QByteArray bytes = codePage.encode(*t);
        // An encoding longer than the field, or one holding a NUL byte, is refused; a shorter one
        // is returned unpadded.
        if (bytes.size() > field.width || bytes.contains('\0'))
            throw doesNotFit(field, describe(value));
        return bytes;
    }
    case 'N':
    case 'F':
        return numberBytes(field, value);
    case 'D': {
        const auto* date = std::get_if<QDate>(&value);
        if (!date || field.width != 8)
            throw doesNotFit(field, describe(value));
        // A null QDate is written as the field's blank rather than refused.
        if (!date->isValid())
            return {};
        // Only years 1 to 9999 fit in the four digits of yyyy.
        if (date->year() < 1 || date->year() > 9999)
            throw doesNotFit(field, describe(value));
        return date->toString(QStringLiteral("yyyyMMdd")).toLatin1();
    }
    case 'L': {
        const auto* b = std::get_if<bool>(&value);
        if (!b)
            throw doesNotFit(field, describe(value));
        return *b ? QByteArrayLiteral("T") : QByteArrayLiteral("F");
    }
    default:
        throw DbfError(QStringLiteral("Campul %1 are tipul %2, pe care programul nu il scrie")
                           .arg(field.name, QString(QChar::fromLatin1(field.type))));
    }
}

// Accepts an optional sign, digits and at most one point, so "  -12.50" becomes {-1250, 2}.
std::optional<Decimal> parseDecimal(const QByteArray& bytes)
{
    const QByteArray text = bytes.trimmed();
    if (text.isEmpty())
        return std::nullopt;
    int i = 0;
    bool negative = false;
    if (text[0] == '-' || text[0] == '+') {
        negative = text[0] == '-';
        ++i;
    }
    uint64_t units = 0;
    int scale = 0;
    bool point = false;
    bool anyDigit = false;
    for (; i < text.size(); ++i) {
        const char c = text[i];
        if (c == '.' && !point) {
            point = true;
            continue;
        }
        // A second point reaches this test and is refused as a non-digit.
        if (c < '0' || c > '9')
            return std::nullopt;
        // Checked before multiplying, so units * 10 + 9 cannot wrap.
        if (units > (UINT64_MAX - 9) / 10)
            return std::nullopt;
        units = units * 10 + uint64_t(c - '0');
        anyDigit = true;
        if (point)
            ++scale;
    }
    // A lone sign or point has no digit; a magnitude beyond INT64_MAX is refused rather than
    // negated.
    if (!anyDigit || units > uint64_t(INT64_MAX))
        return std::nullopt;
    return Decimal{negative ? -int64_t(units) : int64_t(units), scale};
}

QDate parseDate(const QByteArray& bytes)
{
    // Only exactly eight bytes can hold yyyyMMdd; other lengths and unreadable text both give an
    // invalid date.
    if (bytes.size() != 8)
        return {};
    return QDate::fromString(QString::fromLatin1(bytes), QStringLiteral("yyyyMMdd"));
}

// The first field whose name matches without regard to case; -1 when none does.
int indexOfField(const QList<Field>& fields, const QString& name)
{
    for (int i = 0; i < fields.size(); ++i)
        if (fields[i].name.compare(name, Qt::CaseInsensitive) == 0)
            return i;
    return -1;
}

}  // namespace dbf
