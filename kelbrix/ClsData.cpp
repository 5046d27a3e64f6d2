/*
 * Takes dates apart into day, month and year numbers and writes them out as Romanian names or as
 * digit strings separated by dashes. Two fixed tables supply the month names and the weekday names
 * with their two-letter abbreviations. Weekdays are numbered from Sunday = 1, both when ZiSaptRo
 * indexes its table and in the value ExtrageZi returns.
 */
#include "ClsData.h"

#include <array>

namespace kelbrix {
namespace {

const std::array<QString, 12> LuniAn = {
    QStringLiteral("Ianuarie"), QStringLiteral("Februarie"), QStringLiteral("Martie"),
    QStringLiteral("Aprilie"),  QStringLiteral("Mai"),       QStringLiteral("Iunie"),
    QStringLiteral("Iulie"),    QStringLiteral("August"),    QStringLiteral("Septembrie"),
    QStringLiteral("Octombrie"), QStringLiteral("Noiembrie"), QStringLiteral("Decembrie"),
};

struct Weekday {
    QString name;
    QString abbreviation;
};

// Numbered from Sunday = 1.
const std::array<Weekday, 7> ZileSaptamana = {{
    {QStringLiteral("Duminica"), QStringLiteral("du")},
    {QStringLiteral("Luni"), QStringLiteral("lu")},
    {QStringLiteral("Marti"), QStringLiteral("ma")},
    {QStringLiteral("Miercuri"), QStringLiteral("mi")},
    {QStringLiteral("Joi"), QStringLiteral("jo")},
    {QStringLiteral("Vineri"), QStringLiteral("vi")},
    {QStringLiteral("Sambata"), QStringLiteral("sa")},
}};

// QDate counts Monday = 1 .. Sunday = 7.
int weekdayFromSunday(const QDate& d)
{
    // Example: Monday gives 1 % 7 + 1 = 2 and Sunday gives 7 % 7 + 1 = 1, which matches the order
    // of the table.
    return d.dayOfWeek() % 7 + 1;
}

QString twoDigits(int n)
{
    // Pads with zeros to two characters, so 5 becomes "05"; a number with three or more digits is
    // not cut.
    return QStringLiteral("%1").arg(n, 2, 10, QLatin1Char('0'));
}

}  // namespace

unsigned char ClsData::Zi(const QDate& D) { return static_cast<unsigned char>(D.day()); }

// An empty date has no names; the tables are not indexed with it.
QString ClsData::ZiSaptRo(const QDate& D) { return D.isValid() ? ZileSaptamana[weekdayFromSunday(D) - 1].name : QString(); }

unsigned char ClsData::Luna(const QDate& D) { return static_cast<unsigned char>(D.month()); }

QString ClsData::LunaRO(const QDate& D) { return D.isValid() ? LuniAn[D.month() - 1] : QString(); }

short ClsData::An(const QDate& D) { return static_cast<short>(D.year()); }

QString ClsData::Data_Nr(const QDate& D)
{
    return twoDigits(D.day()) + u'-' + twoDigits(D.month()) + u'-' + QString::number(D.year());
}

QString ClsData::Data_NrMic(const QDate& D)
{
    // Keeps only the last two characters of the year: 5 March 2008 reads "05-03-08".
    return twoDigits(D.day()) + u'-' + twoDigits(D.month()) + u'-' + QString::number(D.year()).right(2);
}

QString ClsData::Data_Sir(const QDate& D)
{
    if (!D.isValid())
        return {};
    return QString::number(D.day()) + u' ' + LuniAn[D.month() - 1] + u' ' + QString::number(D.year());
}

// The comparison is case-sensitive: "ma" gives 3, while "Ma" or any unknown text gives 0.
unsigned char ClsData::ExtrageZi(const QString& Zi)
{
    for (std::size_t i = 0; i < ZileSaptamana.size(); ++i)
        if (ZileSaptamana[i].abbreviation == Zi)
            return static_cast<unsigned char>(i + 1);
    return 0;
}

}  // namespace kelbrix
