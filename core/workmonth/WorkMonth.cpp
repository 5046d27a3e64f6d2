/*
 * Checks a month and year typed as text against fixed ranges and against the payroll months stored
 * in StatePlata, then sets or reads the working month kept in the settings. A caller runs check,
 * shows message for any refusal and passes the filled WorkMonth to apply. current and
 * statusPanelText read back the stored month and year.
 */
#include "WorkMonth.h"

#include "core/routines/Functii.h"
#include "core/routines/Val.h"
#include "core/settings/Setari.h"

namespace core::workmonth {

Check check(db::Database& database, const QString& monthText, const QString& yearText, WorkMonth* out)
{
    // A fraction never names a month: it fails the StatePlata lookup below, as a month
    // compared with the stored whole numbers.
    const double luna = Val(monthText);
    // The range is written negated, so any value that fails the comparison is refused: "0" and
    // "13" both give BadMonth before the year is even read.
    if (!(luna >= 1 && luna <= 12))
        return Check::BadMonth;
    const double an = Val(yearText);
    if (!(an >= 2008 && an <= 2500))
        return Check::BadYear;
    const int rows = database.scalar(QStringLiteral("SELECT COUNT(*) FROM StatePlata WHERE An = ? AND Luna = ?"),
                                     {an, luna})
                         .toInt();
    if (rows == 0)
        return Check::NoPayrollMonth;
    if (out) {
        out->luna = int(luna);
        out->an = int(an);
    }
    return Check::Ok;
}

QString message(Check check)
{
    switch (check) {
    case Check::Ok: return {};
    case Check::BadMonth: return QStringLiteral("Luna incorecta!");
    case Check::BadYear: return QStringLiteral("An incorect!");
    case Check::NoPayrollMonth: return QStringLiteral("An sau Luna incorecta!");
    }
    return {};
}

void apply(const WorkMonth& month)
{
    ScrieSetare(QStringLiteral("LunaSetata"), month.luna);
    ScrieSetare(QStringLiteral("AnSetat"), month.an);
}

WorkMonth current()
{
    return {setari().LunaSetata, setari().AnSetat};
}

QString statusPanelText()
{
    const WorkMonth m = current();
    // A month outside 1..12 in the settings shows no name instead of indexing past the twelve
    // names. Month 3 and year 2008 give " LUNA ACTIVA: " + NumeLuni()[2] + " 2008 ".
    const QString name = m.luna >= 1 && m.luna <= 12 ? NumeLuni()[m.luna - 1] : QString();
    return QStringLiteral(" LUNA ACTIVA: ") + name + u' ' + QString::number(m.an) + u' ';
}

}  // namespace core::workmonth
