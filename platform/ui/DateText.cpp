/*
 * Formats dates as dd.MM.yyyy and reads them back from eight bare digits or from day, month and
 * year split by points, slashes or dashes, rejecting any year outside 1900 to 2099.
 */
#include "DateText.h"

#include <QRegularExpression>

namespace ui {
namespace {

constexpr int FirstYear = 1900;
constexpr int LastYear = 2099;

// Null unless the day exists in that month and year and the year lies in the accepted range;
// 29.02.2025 gives null.
QDate dateOf(int day, int month, int year)
{
    const QDate d(year, month, day);
    return d.isValid() && year >= FirstYear && year <= LastYear ? d : QDate();
}

}  // namespace

QLocale romanianLocale()
{
    return QLocale(QLocale::Romanian, QLocale::Romania);
}

QString dateText(const QDate& date)
{
    return date.isValid() ? date.toString(QLatin1String(DateFormat)) : QString();
}

TypedDate readTypedDate(const QString& text)
{
    const QString typed = text.trimmed();
    if (typed.isEmpty())
        return {};
    static const QRegularExpression digitsOnly(QStringLiteral("^(\\d{2})(\\d{2})(\\d{4})$"));
    static const QRegularExpression separated(QStringLiteral("^(\\d{1,2})[./-](\\d{1,2})[./-](\\d{4})$"));
    // The eight-digit form is tried first: "01122026" gives day 01, month 12, year 2026, while
    // "1.12.2026" matches only the separated form.
    for (const QRegularExpression* form : {&digitsOnly, &separated}) {
        const QRegularExpressionMatch m = form->match(typed);
        if (!m.hasMatch())
            continue;
        const QDate d = dateOf(m.captured(1).toInt(), m.captured(2).toInt(), m.captured(3).toInt());
        if (d.isValid())
            return {TypedDate::Kind::Date, d};
        // A text that matched a form but names no real date, such as 31.04.2026, stops here as
        // NotADate.
        break;
    }
    return {TypedDate::Kind::NotADate, {}};
}

QString notADateMessage(const QString& typed)
{
    const QString how = QStringLiteral("Scrieti data ca zz.ll.aaaa, de exemplu 01.12.2026.");
    if (typed.trimmed().isEmpty())
        return QStringLiteral("Data lipseste.\n") + how;
    return u'"' + typed.trimmed() + QStringLiteral("\" nu este o data corecta.\n") + how;
}

}  // namespace ui
