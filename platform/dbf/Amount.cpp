/*
 * Reads a numeric dBASE field as a db::Currency and sums such amounts, turning each reading or
 * overflow problem into the record's own field error. amount checks the declared width and
 * decimals, treats blank bytes as no value, then parses the text with parseDecimal and converts it
 * with Currency::fromDecimal. addToTotal adds with checked addition.
 */
#include "platform/dbf/Amount.h"

#include "platform/dbf/DbfError.h"
#include "platform/dbf/FieldText.h"

namespace dbf {
namespace {

// The widest number dBASE declares, N(20,18); a declaration past it is a damaged header or no
// dBASE number at all, and its digits would not fit the amount's 64 bits.
constexpr int kWidestNumber = 20;
constexpr int kMostDecimals = 18;

// Empty bytes also count as blank, so a zero-width field reads as no value.
bool blank(const QByteArray& bytes)
{
    for (char c : bytes)
        if (c != ' ' && c != '\0')
            return false;
    return true;
}

}  // namespace

std::optional<db::Currency> amount(const Record& record, int field)
{
    const Field& f = record.field(field);
    // The declaration is checked before the bytes, so a damaged header fails even on a record
    // whose field is blank.
    if (f.width > kWidestNumber || f.decimals > kMostDecimals)
        throw record.fieldError(field, QStringLiteral("numarul declarat %1 %2,%3 nu poate fi citit ca suma")
                                           .arg(QChar::fromLatin1(f.type))
                                           .arg(f.width)
                                           .arg(f.decimals));
    QByteArray bytes = record.bytes(field);
    if (blank(bytes))
        return std::nullopt;
    // NUL padding in a non-blank field becomes spaces for the parser: "12.50" followed by two NULs
    // becomes "12.50" and two spaces.
    bytes.replace('\0', ' ');
    const std::optional<Decimal> number = parseDecimal(bytes);
    const std::optional<db::Currency> value =
        number ? db::Currency::fromDecimal(number->units, number->scale) : std::nullopt;
    if (!value)
        throw record.fieldError(field, QStringLiteral("valoarea \"%1\" nu este o suma pe care programul o poate tine")
                                           .arg(QString::fromLatin1(bytes.trimmed())));
    return value;
}

void addToTotal(db::Currency& total, db::Currency value, const Record& record, int field)
{
    const std::optional<db::Currency> sum = total.checkedPlus(value);
    if (!sum)
        throw record.fieldError(field, QStringLiteral("totalul depaseste cea mai mare suma pe care programul o poate tine"));
    // total changes only when the checked sum fits, so after a throw it still holds the last good
    // value.
    total = *sum;
}

}  // namespace dbf
