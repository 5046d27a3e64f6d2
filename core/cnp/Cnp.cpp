/*
 * Checks a 13-digit personal code rule by rule: length, digits only, month, day for that month,
 * county code, then the weighted control digit. motivRespingere returns the text for the first
 * rule that fails, or an empty string when all pass. VerificaCNP turns that text into a result and
 * can show it as a message. SexDinCNP reads only the first digit, and EsteMajor validates the code
 * before deriving the birth date from it.
 */
#include "Cnp.h"

#include "core/routines/Azi.h"
#include "core/routines/Val.h"
#include "platform/ui/Prompts.h"

#include <array>

namespace core {
namespace {

// Does no bounds or digit check, so callers must have confirmed the length and the digits first.
int cifra(const QString& cnp, int pozitie)  // 1-based, as the digits are numbered
{
    return cnp[pozitie - 1].unicode() - u'0';
}

// Any month outside 2, 4, 6, 9 and 11 gets 31; it is only reached after the month passed its 1 to
// 12 check.
int ultimaZi(int luna)
{
    switch (luna) {
    case 2: return 29;  // no leap-year test: the 29th always passes
    case 4: case 6: case 9: case 11: return 30;
    default: return 31;
    }
}

bool cifraControlCorecta(const QString& cnp)
{
    static constexpr std::array<int, 12> ponderi = {2, 7, 9, 1, 4, 6, 3, 5, 8, 2, 7, 9};
    int suma = 0;
    for (int i = 0; i < 12; ++i)
        suma += cifra(cnp, i + 1) * ponderi[i];
    // Example: a weighted sum of 98 gives 98 % 11 = 10, which counts as control digit 1.
    int control = suma % 11;
    if (control == 10)
        control = 1;
    return control == cifra(cnp, 13);
}

// The checks run in order because cifra, used by the later checks, relies on the earlier length
// and digit checks having passed.
QString motivRespingere(const QString& cnp)
{
    if (cnp.size() != 13)
        return QStringLiteral("Nr caractere insuficiente");
    for (int i = 0; i < 13; ++i)
        if (!IsCifra(cnp.mid(i, 1)))
            return QStringLiteral("Codul numeric personal nu este un numar");
    if (!IsInInterval(cnp.mid(3, 2), 1, 12))
        return QStringLiteral("LUNA nasterii din CNP nu este una valida.");
    // The upper bound comes from the month digits, so month 02 accepts days 01 to 29.
    if (!IsInInterval(cnp.mid(5, 2), 1, ultimaZi(cifra(cnp, 4) * 10 + cifra(cnp, 5))))
        return QStringLiteral("ZIUA nasterii din CNP nu este una valida.");
    const QString judet = cnp.mid(7, 2);
    if (!IsInInterval(judet, 1, 47) && judet != u"51" && judet != u"52" && judet != u"99")
        return QStringLiteral("CNP-ul e posibil sa aiba codul judetului incorect.");
    if (!cifraControlCorecta(cnp))
        return QStringLiteral("CNP-ul e posibil sa aiba codul judetului incorect.");
    return {};
}

}  // namespace

bool IsCifra(const QString& text)
{
    return text.size() == 1 && text[0].unicode() >= 48 && text[0].unicode() <= 57;
}

bool IsInInterval(const QString& text, double inferior, double superior)
{
    const double valoare = Val(text);
    return inferior <= valoare && valoare <= superior;
}

bool VerificaCNP(const QString& cnp, bool mesaje)
{
    const QString motiv = motivRespingere(cnp);
    if (motiv.isEmpty())
        return true;
    if (mesaje)
        ui::message(QStringLiteral("CNP invalid.\n") + motiv, ui::Buttons::Ok, QStringLiteral("CNP"));
    return false;
}

QString SexDinCNP(const QString& cnp)
{
    if (cnp.isEmpty() || !IsCifra(cnp.left(1)))
        return QStringLiteral("n");
    const int prima = cifra(cnp, 1);
    // Odd first digits 1 to 7 read as "m" and even ones 2 to 8 as "f"; 0 and 9 fall through to
    // "n".
    if (prima >= 1 && prima <= 7 && prima % 2 == 1)
        return QStringLiteral("m");
    if (prima >= 2 && prima <= 8 && prima % 2 == 0)
        return QStringLiteral("f");
    return QStringLiteral("n");
}

bool EsteMajor(const QString& cnp)
{
    if (!VerificaCNP(cnp, true))
        return false;
    int secol = 20;
    switch (cifra(cnp, 1)) {
    case 1: case 2: secol = 19; break;
    case 3: case 4: secol = 18; break;
    case 5: case 6: secol = 20; break;
    default:
        ui::message(QStringLiteral("A aparut o exceptie la calculul anului de nastere. Contactati Calderix: 0700-000000"));
        secol = 20;
    }
    // Example: code "1750312…" gives century 19 and year 1975.
    const int an = secol * 100 + cifra(cnp, 2) * 10 + cifra(cnp, 3);
    const int luna = cifra(cnp, 4) * 10 + cifra(cnp, 5);
    const int zi = cifra(cnp, 6) * 10 + cifra(cnp, 7);
    // A day past the month's end moves into the next month (29 February + 18 years).
    const QDate majorat = QDate(an + 18, luna, 1).addDays(zi - 1);
    // Strictly after, so on the exact date of majority the result is still false.
    return azi() > majorat;
}

}  // namespace core
