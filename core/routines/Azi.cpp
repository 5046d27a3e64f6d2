/*
 * An invalid (default) fixed date means the system clock.
 */
#include "Azi.h"

namespace core {
namespace {
QDate g_aziFixat;
}

QDate azi()
{
    return g_aziFixat.isValid() ? g_aziFixat : QDate::currentDate();
}

void setAzi(const QDate& date)
{
    g_aziFixat = date;
}

}  // namespace core
