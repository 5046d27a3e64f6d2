/*
 * Turns stored values into the text the documents print. Numbers go through Currency's plain form,
 * dates go through textData, and a column value is routed by its QVariant type to one of the two.
 */
#include "TextDocument.h"

#include "core/routines/Functii.h"

#include <QDateTime>
#include <QLocale>

namespace documents {

QString textNumar(db::Currency valoare)
{
    QString text = valoare.toPlainString();
    // Only the '.' of the plain form is swapped, so under a locale with a comma separator 231.5
    // prints as "231,5".
    text.replace(u'.', QLocale().decimalPoint());
    return text;
}

QString textNumar(qint64 valoare)
{
    return QString::number(valoare);
}

QString textNumarColoana(const QVariant& valoare)
{
    if (valoare.isNull() || !valoare.isValid())
        return {};
    if (valoare.metaType() == QMetaType::fromType<db::Currency>())
        return textNumar(valoare.value<db::Currency>());
    // Double and float columns go through Currency so they get its plain form; every other
    // non-Null type is read as a whole number.
    if (valoare.metaType().id() == QMetaType::Double || valoare.metaType().id() == QMetaType::Float)
        return textNumar(db::Currency::fromDouble(valoare.toDouble()));
    return textNumar(valoare.toLongLong());
}

QString textData(const QDate& data)
{
    if (!data.isValid())
        return {};
    return core::DouaCifre(int16_t(data.day())) + u'.' + core::DouaCifre(int16_t(data.month())) + u'.' +
           QString::number(data.year());
}

QString textColoana(const QVariant& valoare)
{
    if (valoare.isNull() || !valoare.isValid())
        return {};
    if (valoare.metaType().id() == QMetaType::QDate)
        return textData(valoare.toDate());
    if (valoare.metaType().id() == QMetaType::QDateTime)
        return textData(valoare.toDateTime().date());
    return valoare.toString();
}

}  // namespace documents
