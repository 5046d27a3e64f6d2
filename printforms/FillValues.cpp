/*
 * Turns a record's column values into what the page fills print. A Null becomes an empty text or
 * an empty optional, a code is read as a trimmed whole number, and a date is turned into six
 * digits.
 */
#include "printforms/FillValues.h"

#include "core/routines/Functii.h"

namespace printforms {

QString TextCamp(const db::RecordSet& rs, const QString& field)
{
    const QVariant v = rs.value(field);
    return v.isNull() ? QString() : v.toString();
}

std::optional<int> Cod(const db::RecordSet& rs, const QString& field)
{
    const QVariant v = rs.value(field);
    if (v.isNull())
        return std::nullopt;
    bool ok = false;
    // Trimming makes " 3 " code 3, while "3a" or "" gives nothing.
    const int code = v.toString().trimmed().toInt(&ok);
    if (!ok)
        return std::nullopt;
    return code;
}

std::optional<bool> DaNu(const db::RecordSet& rs, const QString& field)
{
    const QVariant v = rs.value(field);
    if (v.isNull())
        return std::nullopt;
    bool ok = false;
    const double number = v.toDouble(&ok);
    // A value that converts to a number is yes when non-zero, e.g. "0" is no. Any other value
    // falls back to QVariant's bool conversion.
    return ok ? number != 0 : v.toBool();
}

QString DataEliberare(const QDate& d)
{
    // The year keeps its last two digits, zero-padded: 2004 gives "04" and 2000 gives "00".
    return core::DouaCifre(int16_t(d.day())) + core::DouaCifre(int16_t(d.month())) +
           QStringLiteral("%1").arg(d.year() % 100, 2, 10, QLatin1Char('0'));
}

}  // namespace printforms
