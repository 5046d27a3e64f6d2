#include "printforms/FillValues.h"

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
    const int code = v.toString().trimmed().toInt(&ok);
    if (!ok)
        return std::nullopt;
    return code;
}

}  // namespace printforms
